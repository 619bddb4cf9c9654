// The pages heard with a real screen reader, Orca, in Firefox and in Chromium (speech.mjs): what a
// blind student hears on opening a page, reading the output line by line and with "read all", at
// each wait, reading the status again, and with the browser's own keys (Alt+Left leaves the page
// from any step). Orca speaks each line as the page shows it, the label or the help never in its
// place; at a wait only what the program wrote or drew since the last one, then the wait; the
// picture in words, once; a practice's answer with its verdict and the next question, once.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { chosenEngines } from './engines.mjs';
import { listenedEngines, startListening } from './speech.mjs';
import { pageUrl } from './support.mjs';

const waitNotice = (wait) => `A program egy billentyű lenyomására vár (${wait}. várakozás).`;

// What Orca says for a line: its text without the line's end; an empty line is "blank".
const asSpoken = (line) => line.replace(/\n$/, '') || 'blank';
const words = (text) => text.split(/\s+/).filter(Boolean).join(' ');
const times = (heard, text) => heard.filter((u) => u.includes(text)).length;

for (const engineName of chosenEngines().filter((name) => listenedEngines.includes(name))) {
  describe(`the pages heard with Orca in ${engineName}`, () => {
    let listener;
    before(async () => { listener = await startListening(engineName); });
    after(async () => { await listener?.close(); });

    const page = (fn, ...args) => listener.engine.call(fn, ...args);
    const screenLines = async () => {
      const lines = await page(() => window.program.screenLines());
      if (lines.at(-1) === '') lines.pop(); // the line the cursor waits on, nothing on it yet
      return lines;
    };
    const heading = () => page(() => document.getElementById('title').textContent);
    const status = () => page(() => document.getElementById('status').textContent);

    // The page at its third wait: three steps of the elimination, their titles, rows and notes.
    async function atThirdWait() {
      await listener.open('elimtrace');
      await listener.hear(['Return', 'Return']);
      assert.equal(await listener.engine.untilWaiting(), true);
      const lines = await screenLines();
      assert.ok(lines.length > 15, `${lines.length} lines`);
      return lines;
    }

    test('elimtrace: arrowing down from the heading speaks every line of the output, each in turn', async () => {
      const lines = await atThirdWait();
      const heard = await listener.hear(['control+Home', ...lines.map(() => 'Down'), 'Down']);
      const first = heard.findIndex((u) => asSpoken(u) === lines[0]);
      assert.ok(first > 0, `the first line, "${lines[0]}", is heard; heard: ${JSON.stringify(heard)}`);
      assert.deepEqual(heard.slice(first, first + lines.length).map(asSpoken), lines.map(asSpoken),
        `each line as it is shown, in order; heard: ${JSON.stringify(heard)}`);
    });

    test('elimtrace: "read all" from the top speaks the whole output, then the status', async () => {
      const lines = await atThirdWait();
      const heard = words((await listener.hear(['control+Home', 'KP_Add'])).join(' '));
      const output = words(lines.join('\n'));
      assert.ok(heard.includes(output), `every line, in order; heard: ${heard}`);
      assert.ok(heard.indexOf(words(waitNotice(3))) > heard.indexOf(output), `the status's text, after the output; heard: ${heard}`);
    });

    test('elimtrace with exact fractions: a fraction is read "3 per 4", its bar seen and not spoken', async () => {
      const system = '1/3 1/2 | 1\n1/4 1/5 | 2\n';
      await listener.open(`${pageUrl('elimtrace')}#adat=${encodeURIComponent(system)}&tort=1&muv=1`);
      await listener.hear(['Return']);
      assert.equal(await listener.engine.untilWaiting(), true);
      const lines = await screenLines();
      const spoken = (line) => words(line.replace(/(?<=\d)\/(?=\d)/g, ' per '));
      assert.ok(lines.some((line) => /\d\/\d/.test(line)), `fractions on the screen: ${JSON.stringify(lines)}`);
      const heard = await listener.hear(['control+Home', ...lines.map(() => 'Down'), 'Down']);
      const first = heard.findIndex((u) => asSpoken(u) === lines[0]);
      assert.ok(first >= 0, `the first line, "${lines[0]}", is heard; heard: ${JSON.stringify(heard)}`);
      assert.deepEqual(heard.slice(first, first + lines.length).map((u) => words(asSpoken(u))), lines.map((l) => spoken(asSpoken(l))),
        `each line, its fractions "p per q"; heard: ${JSON.stringify(heard)}`);
    });

    // Orca's command that reads the status bar (Orca+Enter on the keypad, twice) finds none in any
    // page in Chromium, a page's or its own: there the status is read in browse mode, as above.
    if (engineName === 'firefox') {
      test('elimtrace: the status is read again with the screen reader\'s command that reads the status bar', async () => {
        await atThirdWait();
        const heard = await listener.hear(['Insert+KP_Enter Insert+KP_Enter']);
        assert.ok(heard.includes(waitNotice(3)), `heard: ${JSON.stringify(heard)}`);
      });
    }

    test('elimtrace: on opening, the heading, then the output once (in Chromium too), then the wait; each key only the new lines, then the wait', async () => {
      const opening = await listener.open('elimtrace');
      const title = await heading();
      assert.ok(times(opening, title) >= 1, `the heading; heard: ${JSON.stringify(opening)}`);
      let before = await screenLines();
      assert.equal(times(opening, before[0]), 1, `the output once; heard: ${JSON.stringify(opening)}`);
      for (let wait = 2; wait <= 6; ++wait) {
        const heard = await listener.hear(['Return']);
        assert.equal(await listener.engine.untilWaiting(), true);
        const now = await screenLines();
        assert.deepEqual(now.slice(0, before.length), before);
        const added = now.slice(before.length).join('\n');
        assert.deepEqual(heard.map((u) => u.trimEnd()), [added, waitNotice(wait)],
          `at wait ${wait}, the new lines once, then the wait; heard: ${JSON.stringify(heard)}`);
        before = now;
      }
    });

    test('elimtrace practising: each answer sent from its field is heard once with its verdict and the next question, then the wait; nothing before it again', async () => {
      await listener.open(`${pageUrl('elimtrace')}#gyak=1`);
      assert.equal(await listener.engine.untilWaiting(), true);
      assert.equal(await page(() => document.activeElement?.id), 'practice-answer', 'the field has the keys');
      // A wrong pivot, the right one, then a row not understood: each heard as the answer, the
      // verdict, the question that follows, and the wait, in that order.
      const turns = [
        { keys: ['2', 'Return'], verdict: 'Nem jó:', next: 'A(z) 1. oszlop főeleme melyik sorban van?' },
        { keys: ['1', 'Return'], verdict: 'Jó.', next: '1. sor:' },
        { keys: ['1', 'space', '2', 'Return'], verdict: 'Nem értem:', next: '1. sor:' },
      ];
      const earlier = [];
      for (const [i, { keys, verdict, next }] of turns.entries()) {
        const heard = await listener.hear(keys);
        assert.equal(await listener.engine.untilWaiting(), true);
        const all = heard.join('\n');
        const notice = `A program a válaszodra vár (${i + 2}. várakozás).`;
        assert.equal(all.split(verdict).length - 1, 1, `the verdict once; heard: ${JSON.stringify(heard)}`);
        assert.equal(times(heard, notice), 1, `the wait once; heard: ${JSON.stringify(heard)}`);
        assert.ok(all.indexOf(verdict) < all.lastIndexOf(next) && all.lastIndexOf(next) < all.indexOf(notice),
          `the verdict, the next question, the wait; heard: ${JSON.stringify(heard)}`);
        for (const old of earlier) assert.ok(!all.includes(old), `"${old}", heard before, not again; heard: ${JSON.stringify(heard)}`);
        earlier.push(verdict);
      }
    });

    test('quadplot: on opening, the heading, then the picture described once: its function, interval and range', async () => {
      const heard = await listener.open('quadplot');
      assert.ok(times(heard, await heading()) >= 1, `the heading; heard: ${JSON.stringify(heard)}`);
      const [described] = await screenLines();
      assert.match(described, /^quadplot képe: a szinuszfüggvény \(a kép címe: „Sin fv”\)\. x-intervallum: −3,14 és 3,14 között.* y-tartomány: −1 és 1 között/);
      assert.equal(times(heard, described), 1, `the description, once; heard: ${JSON.stringify(heard)}`);
    });

    test('quadplot: a key speaks the panel it adds, a new stage its function, then the wait; never the whole picture again', async () => {
      await listener.open('quadplot');
      for (let wait = 2; wait <= 4; ++wait) {
        const heard = await listener.hear(['Return']);
        assert.equal(await listener.engine.untilWaiting(), true);
        const news = await page(() => document.getElementById('picture-news').textContent);
        assert.match(news, wait === 4 ? /^Új szakasz: a koszinuszfüggvény .*1\. ábra: a mintavételezett pontok\.$/ : new RegExp(`^${wait}\\. ábra: `));
        assert.deepEqual(heard.map((u) => u.trimEnd()), [news, waitNotice(wait)],
          `at wait ${wait}, what the picture adds, then the wait; heard: ${JSON.stringify(heard)}`);
      }
    });

    // The address once the browser has gone there (a page being left answers no call).
    const arrived = async (check) => {
      for (let tries = 0; tries < 200; ++tries) {
        const href = await page(() => (document.readyState === 'complete' ? location.href : '')).catch(() => '');
        if (href && check(href)) return href;
        await new Promise((resolve) => { setTimeout(resolve, 50); });
      }
      throw new Error('the browser did not get there');
    };

    test('quadplot: Alt+Left leaves the page from its third step, Alt+Right comes back there, and F5 reloads it there: the browser\'s keys never reach the program', async () => {
      await listener.open('quadplot');
      await listener.hear(['Return', 'Return']);
      assert.equal(await listener.engine.untilWaiting(), true);
      assert.equal(await page(() => window.program.step()), 3);
      const left = await listener.hear(['alt+Left']);
      assert.equal(await arrived((href) => !href.includes('quadplot')), 'about:blank', `left the page; heard: ${JSON.stringify(left)}`);
      const back = await listener.hear(['alt+Right']);
      assert.match(await arrived((href) => href.includes('quadplot')), /quadplot\.html#lepes=3$/);
      assert.equal(await listener.engine.untilWaiting(), true);
      assert.equal(await page(() => window.program.step()), 3, `back at its step; heard: ${JSON.stringify(back)}`);
      await page(() => { window.beforeReload = true; });
      const reloaded = await listener.hear(['F5']);
      assert.equal(await listener.engine.untilWaiting(), true);
      assert.equal(await page(() => window.beforeReload), undefined, `a new page; heard: ${JSON.stringify(reloaded)}`);
      assert.equal(await page(() => window.program.step()), 3, 'at the step its address names');
      assert.equal(await status(), waitNotice(3));
    });
  });
}
