// The pages for every student: on phones, tablets, laptops and projectors; by touch; by the
// keyboard alone; with a screen reader; with no network; and under a student's worst treatment
// (a hundred restarts, a thousand keys at once).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { start } from './engines.mjs';
import {
  apart, decodePng, devices, expectedScale, expectedTranscript, indexUrl, keyCounts, pageUrl, screenLinesOf, unreachableColumns, within,
} from './support.mjs';
import { isGraphics as graphics, namesOf, programs as programList } from '../programs.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const programs = namesOf();
const [graphicsProgram] = namesOf('graphics');

// Chromium, at 1024 × 768 unless a test opens a page as on a device; downloads allowed.
let engine;
before(async () => { engine = await start('chromium'); });
after(async () => { await engine?.close(); });

// Opens a program's page (as on a device) and returns once it waits for its first key.
async function openProgram(name, device = null) {
  await engine.open(name, { device });
  assert.equal(await engine.untilWaiting(), true, `${name}: the program waits`);
}

const expectedLines = (name) => screenLinesOf(expectedTranscript(name).whole);

// Where the parts of a page are, in CSS pixels of the layout viewport.
// (Two frames on: the picture is fitted to its room before a frame is drawn, and a status that
// has just changed may have changed the bar's height.)
function layout() {
  return engine.call(async () => {
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const box = (element) => (element && !element.hidden ? element.getBoundingClientRect().toJSON() : null);
    const screen = document.getElementById('screen');
    const stage = document.getElementById('stage');
    const padding = parseFloat(getComputedStyle(stage).paddingLeft);
    return {
      viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      ratio: window.devicePixelRatio,
      screen: box(screen),
      stage: { ...box(stage), padding },
      bar: box(document.getElementById('bar')),
      buttons: [...document.querySelectorAll('button')].filter((b) => b.checkVisibility())
        .map((b) => ({ id: b.id, ...box(b) })),
      steps: box(document.getElementById('steps')),
      fontSize: parseFloat(getComputedStyle(screen).fontSize),
      scale: Number(screen.dataset.scale),
      picture: [screen.width, screen.height],
      smooth: getComputedStyle(screen).imageRendering === 'auto',
    };
  });
}


describe('on every screen', () => {
  for (const device of Object.keys(devices)) {
    test(`${device}: the whole picture, every column of text within reach, legible, buttons of 44 px beside the screen`, async () => {
      for (const name of ['fittrace', graphicsProgram]) {
        await openProgram(name, device);
        if (!graphics(name)) await engine.pressUntilEnd(() => engine.press('Enter')); // every line there
        const l = await layout();
        const where = `${device}, ${name}: ${JSON.stringify(l)}`;
        assert.equal(await engine.call(() => document.documentElement.scrollWidth), l.viewport.width, `the page itself never scrolls sideways; ${where}`);
        for (const button of l.buttons) {
          assert.ok(button.width >= 44 && button.height >= 44, `button ${button.id} is 44 × 44 px at least; ${where}`);
          assert.ok(within(button, { left: 0, top: 0, right: l.viewport.width, bottom: l.viewport.height }), `button ${button.id} on the page; ${where}`);
        }
        if (graphics(name)) {
          assert.ok(within(l.screen, l.stage), `the picture within the page, never cut; ${where}`);
          assert.ok(apart(l.screen, l.bar), `the bar does not cover the picture; ${where}`);
          const room = { width: l.stage.width - 2 * l.stage.padding, height: l.stage.height - 2 * l.stage.padding };
          const expected = expectedScale({ room, picture: l.picture, ratio: l.ratio, fills: l.viewport.width >= 1600 });
          assert.ok(Math.abs(l.scale - expected) < 1e-6, `the scale of the rule (${expected}); ${where}`);
          assert.equal(l.smooth, expected < 1, `smooth only when scaled down; ${where}`);
        } else {
          assert.ok(l.fontSize >= 12, `the text is 12 px at least; ${where}`);
          assert.ok(within(l.screen, l.stage), `the text screen within the page; ${where}`);
          assert.ok(apart(l.screen, l.bar), `the bar does not cover the text; ${where}`);
          assert.deepEqual(await engine.call(unreachableColumns), [], `every character within reach; ${where}`);
        }
      }
    });
  }

  test('the large phone: the picture spans 95 % of the width in portrait, and 85 % of the height in landscape', async () => {
    for (const [device, check] of [['large phone', (l) => l.screen.width >= 0.95 * l.viewport.width],
      ['large phone in landscape', (l) => l.screen.height >= 0.85 * l.viewport.height]]) {
      await openProgram(graphicsProgram, device);
      const l = await layout();
      assert.ok(check(l), `${device}: ${JSON.stringify(l)}`);
    }
  });

  // The step bar: one row below the screen at 360 × 740, beside it at 740 × 360 (its controls,
  // 44 px each, side by side in rows of their own there); the screen's room at least 70 % of
  // the height in portrait, the picture at least 85 % of it in landscape; at the first wait and
  // at the end.
  test('a small phone: the screen first and largest, the step bar compact, its controls 44 px', async () => {
    for (const name of [graphicsProgram, 'elimtrace']) {
      for (const device of ['small phone', 'small phone in landscape']) {
        await openProgram(name, device);
        for (let stage = 0; stage < 2; ++stage) {
          const l = await layout();
          const where = `${name}, ${device}, ${stage ? 'the end' : 'the first wait'}: ${JSON.stringify(l)}`;
          const bar = l.buttons.filter((b) => within(b, l.bar));
          assert.deepEqual(bar.map((b) => b.id), stage ? ['step-first', 'step-back', 'restart', 'menu-toggle'] : ['step-first', 'step-back', 'key', 'step-end', 'menu-toggle'], where);
          assert.ok(bar.every((b) => b.width >= 44 && b.height >= 44), where);
          if (device === 'small phone') {
            assert.ok(bar.every((b) => Math.abs(b.top - bar[0].top) < 1), `one row; ${where}`);
            assert.ok((graphics(name) ? l.stage.height : l.screen.height) >= 0.7 * l.viewport.height, `70 % of the height; ${where}`);
          } else if (graphics(name)) {
            assert.ok(l.screen.height >= 0.85 * l.viewport.height, `the picture 85 % of the height; ${where}`);
          } else {
            assert.ok(l.screen.height >= 0.85 * l.viewport.height, `the text 85 % of the height; ${where}`);
          }
          if (stage === 0) await engine.pressUntilEnd(() => engine.tap('key'));
        }
      }
    }
  });
});

describe('by touch', () => {
  test('each program runs to the end by taps on the key button alone on a small phone', async () => {
    for (const name of programs) {
      await openProgram(name, 'small phone');
      assert.equal(await engine.pressUntilEnd(() => engine.tap('key')), keyCounts[name], name);
      assert.equal(await engine.exitStatus(), '0');
      if (!graphics(name)) assert.deepEqual(await engine.screenLines(), expectedLines(name));
      assert.deepEqual(await engine.errors(), []);
    }
  });

  test('pinch zoom is allowed, a double tap does not zoom and does not select on a picture', async () => {
    await openProgram(graphicsProgram, 'small phone');
    const viewport = await engine.call(() => document.querySelector('meta[name=viewport]').content);
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);
    const styles = await engine.call(() => ({
      touch: getComputedStyle(document.body).touchAction,
      select: getComputedStyle(document.getElementById('screen')).userSelect,
    }));
    assert.equal(styles.touch, 'manipulation'); // panning and pinch zoom, no double-tap zoom
    assert.equal(styles.select, 'none');
    await engine.tap('screen');
    await engine.tap('screen');
    assert.equal(await engine.call(() => `${window.visualViewport.scale}|${String(window.getSelection())}`), '1|');
  });
});

describe('lines wider than a phone', () => {
  // The shade of the screen's edges below its text (the darkest of a strip inside each edge, its
  // lightest channel), in the light scheme, where the ground is white.
  const edges = () => engine.devtools('Page.captureScreenshot', { format: 'png' }).then(async ({ data }) => {
    const box = await engine.call(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      const text = document.querySelector('#screen pre').getBoundingClientRect();
      return { left: r.left, right: r.right, top: text.bottom, bottom: r.bottom, width: innerWidth };
    });
    const { width, data: rgba } = decodePng(Buffer.from(data, 'base64'), 'the screenshot');
    box.ratio = width / box.width; // the screenshot's pixels per CSS pixel
    const shade = (fromX, toX) => {
      let darkest = 255;
      for (let y = Math.ceil(box.top * box.ratio) + 10; y < Math.floor(box.bottom * box.ratio) - 10; ++y) {
        for (let x = Math.round(fromX * box.ratio); x < Math.round(toX * box.ratio); ++x) {
          const i = 4 * (y * width + x);
          darkest = Math.min(darkest, Math.max(rgba[i], rgba[i + 1], rgba[i + 2]));
        }
      }
      return darkest;
    };
    // 5 to 7 px in: within the padding, beyond the overlay scroll bar at the right.
    return { left: shade(box.left + 5, box.left + 7), right: shade(box.right - 7, box.right - 5) };
  });

  test('a shadow at the edge past which the lines go on; "Teljes szélesség" shows all 80 columns at once, remembered', async () => {
    await openProgram('fitsilent', 'small phone'); // a few lines, the ground below them
    await engine.call(() => { localStorage.clear(); document.documentElement.dataset.scheme = 'light'; });
    await engine.pressUntilEnd(() => engine.press('x'));
    const scroll = (left) => engine.call((l) => {
      const screen = document.getElementById('screen');
      screen.blur(); // the focus's outline is no shadow
      screen.scrollLeft = l === 'end' ? screen.scrollWidth : 0;
      return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    }, left);
    await scroll(0);
    const atStart = await edges();
    assert.ok(atStart.right < 235 && atStart.left > 250, `at the lines' start, a shadow on the right only: ${JSON.stringify(atStart)}`);
    await scroll('end');
    const atEnd = await edges();
    assert.ok(atEnd.left < 235 && atEnd.right > 250, `at their end, on the left only: ${JSON.stringify(atEnd)}`);

    const fits = () => engine.call(() => {
      const screen = document.getElementById('screen');
      return { fits: screen.scrollWidth <= screen.clientWidth, size: parseFloat(getComputedStyle(screen).fontSize),
        pressed: document.getElementById('fit-width').getAttribute('aria-pressed') };
    });
    assert.deepEqual((await fits()).fits, false);
    await engine.tap('fit-width');
    const whole = await fits();
    assert.deepEqual([whole.fits, whole.pressed], [true, 'true'], JSON.stringify(whole));
    assert.ok(whole.size < 12, 'a smaller font than the scrolling one');
    assert.deepEqual(await engine.call(unreachableColumns), []);
    await openProgram('fitsilent', 'small phone');
    assert.deepEqual((await fits()).pressed, 'true', 'remembered');
    await engine.tap('fit-width');
    await engine.pressUntilEnd(() => engine.press('x'));
    assert.deepEqual(await fits(), { fits: false, size: 12, pressed: 'false' }, 'switched back: the lines run past the edge again');
    assert.deepEqual(await engine.errors(), []);
  });
});

describe('by the keyboard alone', () => {
  // The element that has the focus, and whether its focus can be seen.
  const focused = () => engine.call(() => {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    return { id: element.id || element.tagName, seen: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
  });
  const waitsSoFar = () => engine.call(() => Number(/\((\d+)\. várakozás\)/.exec(document.getElementById('status').textContent)?.[1] ?? 0));

  for (const name of ['elimtrace', graphicsProgram]) {
    test(`${name}: Tab and Shift+Tab move between the screen, the step controls and the menu and never reach the program; Enter and Space on a button do only what it does`, async () => {
      const tabs = async (key, count) => { for (let i = 0; i < count; ++i) await engine.press(key); };
      await openProgram(name);
      assert.deepEqual(await focused(), { id: 'screen', seen: true }, 'the screen has the focus when the page opens');
      for (const id of ['step-first', 'step-back', 'key', 'step-end', 'menu-toggle']) {
        await engine.press('Tab');
        assert.deepEqual(await focused(), { id, seen: true }, 'the step bar in reading order, then the menu');
      }
      await tabs('Shift+Tab', 5);
      assert.deepEqual(await focused(), { id: 'screen', seen: true });
      assert.equal(await waitsSoFar(), 1, 'no Tab has ended a wait');

      // A key while nothing has the focus (a page opened a moment ago, a click beside the
      // buttons) is the program's, and the screen takes the focus with it.
      await engine.call(() => document.activeElement.blur());
      assert.equal((await focused()).id, 'BODY');
      await engine.press('x');
      await engine.untilWaiting();
      assert.equal(await waitsSoFar(), 2, 'the key has ended the wait');
      assert.deepEqual(await focused(), { id: 'screen', seen: true });

      // Save from the keyboard, through the menu: a download, and no key for the program; the
      // menu closes, its button keeping the focus.
      await tabs('Tab', 5);
      await engine.press('Enter');
      assert.equal(await engine.call(() => document.getElementById('menu-toggle').getAttribute('aria-expanded')), 'true');
      for (const id of graphics(name) ? ['listen', 'save'] : ['save']) { // the picture's sound first
        await engine.press('Tab');
        assert.deepEqual(await focused(), { id, seen: true });
      }
      const download = await engine.download(() => engine.press('Enter'));
      assert.equal(download.name, `${name}.${graphics(name) ? 'png' : 'txt'}`);
      assert.equal(await waitsSoFar(), 2, 'Enter on the save button is not a key for the program');
      assert.deepEqual(await focused(), { id: 'menu-toggle', seen: true }, 'the menu closed, its button has the focus');
      await engine.press('Enter');
      await engine.press('Escape');
      assert.deepEqual([await focused(), await engine.call(() => document.getElementById('menu').hidden)],
        [{ id: 'menu-toggle', seen: true }, true], 'Escape closes the menu');

      // The key button from the keyboard: one key each, for Enter and for Space.
      await tabs('Shift+Tab', 2);
      assert.deepEqual(await focused(), { id: 'key', seen: true });
      await engine.press('Enter');
      await engine.untilWaiting();
      await engine.press(' ');
      await engine.untilWaiting();
      assert.equal(await waitsSoFar(), 4);

      // Back on the screen, keys go to the program to its end; the keys after it go nowhere, and
      // the restart button is three Tabs away: Enter on it starts the program again, its screen
      // taking the keys.
      await tabs('Shift+Tab', 3);
      assert.deepEqual(await focused(), { id: 'screen', seen: true });
      assert.equal(await engine.pressUntilEnd(() => engine.press('x')), keyCounts[name] - 3);
      await engine.press('Enter');
      assert.equal(await engine.exitStatus(), '0', 'a key past the end does not start the program again');
      await tabs('Tab', 3);
      assert.deepEqual(await focused(), { id: 'restart', seen: true });
      await engine.press('Enter');
      assert.equal(await engine.untilWaiting(), true);
      assert.deepEqual(await focused(), { id: 'screen', seen: true });
      assert.equal(await engine.pressUntilEnd(() => engine.press('x')), keyCounts[name]);
      assert.deepEqual(await engine.errors(), []);
    });
  }

  test('the text screen scrolls by Shift with the arrows and Page keys, and the keys stay the program\'s', async () => {
    await openProgram('fittrace', 'small phone');
    await engine.pressUntilEnd(() => engine.press('x'));
    const position = () => engine.call(() => {
      const s = document.getElementById('screen');
      return { top: s.scrollTop, left: s.scrollLeft, bottom: s.scrollHeight - s.clientHeight, right: s.scrollWidth - s.clientWidth };
    });
    let p = await position();
    assert.ok(p.bottom > 0 && p.right > 0, 'the run is taller and wider than a phone');
    assert.equal(p.top, p.bottom, 'the screen follows the newest line');
    await engine.call(() => document.getElementById('screen').focus());
    await engine.press('Shift+Home');
    assert.equal((await position()).top, 0);
    await engine.press('Shift+PageDown');
    await engine.press('Shift+ArrowRight');
    p = await position();
    assert.ok(p.top > 0 && p.left > 0, JSON.stringify(p));
    await engine.press('Shift+End');
    assert.equal((await position()).top, p.bottom);
  });

  test('the browser\'s shortcuts stay the browser\'s: the text is selected and copied, and no wait ends', async () => {
    await openProgram('elimtrace');
    await engine.call(() => document.addEventListener('copy', () => { window.copied = String(document.getSelection()); }));
    await engine.press('Control+a');
    await engine.press('Control+c');
    await engine.press('Control+f');
    await engine.press('Escape'); // a key for the program, the find bar being the browser's own
    await engine.untilWaiting();
    assert.equal(await waitsSoFar(), 2, 'only the Escape ended a wait');
    const copied = await engine.call(() => window.copied);
    const [firstWait] = expectedTranscript('elimtrace').atWaits;
    assert.ok(copied.includes(`${screenLinesOf(firstWait).join('\n')}\n`), `the page's text with the screen's at the first wait: ${copied}`);
  });

  test('the index page\'s links are reached by Tab, seen, 44 px high, and open their page', async () => {
    await engine.open(indexUrl());
    for (const name of programs) {
      await engine.press('Tab');
      const link = await engine.call(() => {
        const a = document.activeElement;
        const r = a.getBoundingClientRect();
        return { text: a.textContent, height: r.height, width: r.width, outline: getComputedStyle(a).outlineStyle };
      });
      assert.equal(link.text, `${name}: ${programList.find((p) => p.name === name).line}`, 'the link says what its program shows');
      assert.ok(link.height >= 44 && link.width >= 44 && link.outline !== 'none', JSON.stringify(link));
    }
    await engine.press('Shift+Tab');
    const [opened] = programs.slice(-2);
    await engine.press('Enter');
    for (let tries = 0; !(await engine.call(() => location.pathname).catch(() => '')).endsWith(`/${opened}.html`); ++tries) {
      assert.ok(tries < 500, `the link to ${opened} opens its page`);
      await sleep(10);
    }
    assert.equal(await engine.untilWaiting(), true);
    assert.deepEqual(await engine.errors(), []);
  });
});

describe('with a screen reader', () => {
  const axe = async () => {
    await engine.call(axeSource); // evaluated by the test, outside the page's own policy
    return engine.call(async () => {
      const result = await window.axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
      return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
  };

  test('axe finds no violation of WCAG 2.1 A and AA on any page, at its first wait and at its end', async () => {
    for (const name of programs) {
      await openProgram(name);
      assert.deepEqual(await axe(), [], `${name}, at its first wait`);
      await engine.pressUntilEnd(() => engine.press('x'));
      assert.deepEqual(await axe(), [], `${name}, at its end`);
    }
    await engine.open(indexUrl());
    assert.deepEqual(await axe(), [], 'the index page');
  });

  test('a console page\'s text is in the accessibility tree, in a polite live region of no name within the named screen; the status tells each wait', async () => {
    await openProgram('elimtrace');
    await engine.press('x');
    await engine.press('x');
    await engine.untilWaiting();
    const tree = await engine.accessibilityTree();
    const screen = tree.find((n) => n.role === 'region');
    assert.equal(screen?.name, `elimtrace: ${programList.find((p) => p.name === 'elimtrace').line} A program kimenete`,
      'the page\'s heading, heard as the screen takes the focus on opening, and the screen\'s own name');
    const text = tree.filter((n) => n.live === 'polite' && n.role !== 'status' && n.text === screen.text);
    assert.equal(text.length > 0 && text.every((n) => n.name === '' && n.role !== 'log'), true,
      'the text itself has no name (a screen reader would read the name in place of its first line) and is no log');
    const written = (await engine.save()).toString('utf8');
    assert.equal(written, expectedTranscript('elimtrace').atWaits[2].toString('utf8'), 'what the program has written by its third wait');
    assert.equal(screen.text, written.replaceAll('\r', ''), 'the whole run so far, as written');
    const status = tree.find((n) => n.role === 'status');
    assert.equal(status.text, 'A program egy billentyű lenyomására vár (3. várakozás).');
    assert.equal(status.live, 'polite');
  });

  test('what a console program writes before a wait is added to the text in one piece', async () => {
    await openProgram('fittrace');
    const pieces = () => engine.call(() => [...document.querySelector('#screen pre').children].map((c) => c.textContent));
    assert.equal((await pieces()).length, 1);
    await engine.press('x');
    await engine.untilWaiting();
    const [first, second] = await pieces();
    const { atWaits } = expectedTranscript('fittrace');
    const text = (bytes) => bytes.toString('utf8').replaceAll('\r', '');
    assert.deepEqual([first, second], [text(atWaits[0]), text(atWaits[1]).slice(text(atWaits[0]).length)],
      'two pieces, one for each wait, in order');
    assert.ok(second.length > 0);
  });

  test('the picture has a text alternative: its function, its title, and which panels have been drawn', async () => {
    // "NAME képe: the function (a kép címe: „TITLE”). its table … 1. ábra: what it shows. 2. ábra: üres. …",
    // as assistive technology gets it.
    const alternative = async (name) => {
      const text = (await engine.accessibilityTree()).find((n) => n.role === 'image').name;
      const parts = new RegExp(`^${name} képe: (.+?) \\(a kép címe: „(.+?)”\\)\\. .+?((?: ?\\d\\. (?:ábra|panel): [^.]+\\.)+)$`).exec(text);
      assert.ok(parts, `${name}: ${text}`);
      const panels = [...parts[3].matchAll(/(\d)\. (?:ábra|panel): ([^.]+)\./g)];
      assert.deepEqual(panels.map((p) => Number(p[1])), [1, 2, 3, 4], text);
      return { function: parts[1], title: parts[2], drawn: panels.map((p) => p[2] !== 'üres') };
    };
    // quadplot draws a stage's three panels one a wait, leaves its fourth empty, and begins the
    // next stage, of another function and title, at the fourth wait.
    await openProgram('quadplot');
    const first = await alternative('quadplot');
    assert.deepEqual(first.drawn, [true, false, false, false], JSON.stringify(first));
    await engine.press('x');
    await engine.press('x');
    await engine.untilWaiting();
    const third = await alternative('quadplot');
    assert.deepEqual([third.function, third.title, third.drawn], [first.function, first.title, [true, true, true, false]]);
    await engine.press('x');
    await engine.untilWaiting();
    const next = await alternative('quadplot');
    assert.notEqual(next.title, first.title, 'the next stage');
    assert.notEqual(next.function, first.function, 'the next stage');
    assert.deepEqual(next.drawn.slice(0, 2), [true, false], JSON.stringify(next));

    await openProgram('quadsketch');
    assert.equal((await alternative('quadsketch')).drawn[0], true);
  });

  test('no English on a page, not even for assistive technology', async () => {
    for (const name of ['elimtrace', graphicsProgram]) {
      await openProgram(name);
      const texts = (await engine.accessibilityTree()).flatMap((n) => [n.name]).filter(Boolean);
      assert.equal(await engine.call(() => document.documentElement.lang), 'hu');
      for (const text of texts) assert.doesNotMatch(text, /\b(terminal|input|image|canvas|output|press|key|save|restart|program output)\b/i, text);
    }
  });
});

describe('no network', () => {
  test('no page makes a request, and each forbids every connection', async () => {
    for (const url of [...programs.map(pageUrl), indexUrl()]) {
      await engine.open(url);
      await sleep(100);
      if (url !== indexUrl()) {
        await engine.untilWaiting();
        await engine.press('x');
        await engine.untilWaiting();
      }
      const policy = await engine.call(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content);
      assert.match(policy, /default-src 'none'/, url);
      assert.doesNotMatch(policy, /connect-src|'unsafe-inline'|'unsafe-eval'|\*/, url);
      const refused = await engine.call(() => fetch('http://127.0.0.1:9/').then(() => 'connected', () => 'refused'));
      assert.equal(refused, 'refused', `${url}: a connection is refused`);
      assert.deepEqual(await engine.requests(), [], `${url}: no request beyond the page itself`);
      // The refused connection is reported on the console by the page's policy; nothing else.
      assert.deepEqual((await engine.errors()).filter((e) => !e.includes('http://127.0.0.1:9/')), [], url);
    }
  });
});

describe('robust', () => {
  // The resident memory of the browser's renderer processes, in MB.
  async function rendererMemory() {
    const { processInfo } = await engine.browserDevtools('SystemInfo.getProcessInfo');
    return processInfo.filter((p) => p.type === 'renderer')
      .map((p) => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${p.id}/status`, 'utf8'))[1]) / 1024)
      .reduce((a, b) => a + b, 0);
  }

  test('restarted 100 times in a row from the keyboard, a page stays exact and its memory does not grow', async () => {
    await openProgram('fitsilent');
    let settled = 0;
    for (let run = 1; run <= 100; ++run) {
      assert.equal(await engine.pressUntilEnd(() => engine.press('Enter')), keyCounts.fitsilent);
      assert.equal(await engine.exitStatus(), '0');
      if (run === 20 || run === 100) {
        await engine.devtools('HeapProfiler.collectGarbage');
        if (run === 20) settled = await rendererMemory();
      }
      if (run < 100) for (const key of ['Tab', 'Tab', 'Tab', 'Enter']) await engine.press(key); // the screen, «, ‹, the restart
    }
    const grown = await rendererMemory() - settled;
    assert.ok(grown < 16, `the renderers grew by ${grown.toFixed(1)} MB from the 20th run to the 100th`);
    assert.equal((await engine.save()).toString('hex'), expectedTranscript('fitsilent').whole.toString('hex'));
    assert.deepEqual(await engine.screenLines(), expectedLines('fitsilent'));
    assert.deepEqual(await engine.errors(), []);
  });

  for (const [name, key] of [['elimtrace', 'F6'], [graphicsProgram, 'x']]) {
    test(`${name}: 1000 keys (${key}) within a second are queued whole or dropped, and the page stays responsive`, async () => {
      await openProgram(name);
      const took = await engine.call((k) => {
        const start = performance.now();
        const screen = document.getElementById('screen');
        for (let i = 0; i < 1000; ++i) screen.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true }));
        return performance.now() - start;
      }, key);
      assert.ok(took < 1000, `${took} ms`);
      assert.equal(await engine.untilWaiting(), false);
      assert.equal(await engine.exitStatus(), '0');
      if (!graphics(name)) assert.deepEqual(await engine.screenLines(), expectedLines(name), 'the run is exact');
      const answered = await engine.call(() => new Promise((resolve) => {
        const start = performance.now();
        requestAnimationFrame(() => resolve(performance.now() - start));
      }));
      assert.ok(answered < 200, `the next frame came after ${answered} ms`);
      await engine.click('restart');
      assert.equal(await engine.untilWaiting(), true);
      assert.deepEqual(await engine.errors(), []);
    });
  }
});
