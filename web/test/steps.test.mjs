// The steps of a run on the pages, in each browser engine (WEB_ENGINES): going to the first
// wait, one back, one forward and to the end shows exactly what the program showed there (the
// expected transcripts and the golden screens), at once and without an empty frame; the address
// names the step and a link opens the page at it, while the browser's Back leaves the page.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { chosenEngines, start } from './engines.mjs';
import { assertPicture, expectedTranscript, keyCounts, pageUrl, screenLinesOf } from './support.mjs';

// Where the page is: the step, its words, the address, the run's state.
const where = () => ({
  step: program.step(),
  words: document.getElementById('step').textContent,
  hash: location.hash,
  ended: program.ended(),
  back: document.getElementById('step-back').getAttribute('aria-disabled'),
  end: document.getElementById('step-end').getAttribute('aria-disabled'),
});

// The frames drawn while a step control is clicked, until the step is told in the status:
// whether each showed the screen with something on it; and the time from the click to the step
// shown on the screen (its "wait" mark; the status follows a moment later).
function framesWhile(id) {
  return new Promise((resolve) => {
    const screen = document.getElementById('screen');
    const frames = [];
    const look = () => frames.push(!screen.hidden && (screen.tagName === 'CANVAS' || screen.textContent.length > 0));
    const started = performance.now();
    const marked = performance.getEntriesByName('wait').length;
    const watch = () => {
      look();
      const shown = performance.getEntriesByName('wait')[marked];
      if (program.waiting() || program.ended()) resolve({ frames, took: (shown?.startTime ?? performance.now()) - started });
      else requestAnimationFrame(watch);
    };
    document.getElementById(id).click();
    requestAnimationFrame(watch);
  });
}

for (const engineName of chosenEngines()) {
  describe(`steps in ${engineName}`, () => {
    let engine;
    before(async () => { engine = await start(engineName); });
    after(async () => { await engine?.close(); });

    const fresh = async (url) => {
      await engine.open('about:blank');
      await engine.open(url);
      await engine.untilWaiting();
    };

    test('elimtrace: back, first, end and forward show the run as it was at each wait; the address and a link follow', async () => {
      const { whole, atWaits } = expectedTranscript('elimtrace');
      const shows = async (step) => {
        const text = step > keyCounts.elimtrace ? whole : atWaits[step - 1];
        assert.deepEqual(await engine.screenLines(), screenLinesOf(text), `${engineName}: the screen at step ${step}`);
        assert.equal((await engine.save()).toString('hex'), text.toString('hex'), `${engineName}: the save at step ${step}`);
      };
      await fresh(pageUrl('elimtrace'));
      assert.deepEqual(await engine.call(where), { step: 1, words: '1. lépés a 6-ból', hash: '', ended: false, back: 'true', end: 'false' });
      for (let key = 0; key < 3; ++key) {
        await engine.press('x');
        await engine.untilWaiting();
      }
      assert.equal((await engine.call(where)).hash, '#lepes=4');
      const back = await engine.call(framesWhile, 'step-back');
      assert.ok(back.frames.every(Boolean), `${engineName}: no empty frame going back: ${JSON.stringify(back)}`);
      assert.ok(back.took < 100, `${engineName}: back in ${back.took} ms`);
      assert.deepEqual(await engine.call(where), { step: 3, words: '3. lépés a 6-ból', hash: '#lepes=3', ended: false, back: 'false', end: 'false' });
      await shows(3);
      await engine.click('key');
      await engine.untilWaiting();
      await shows(4);
      await engine.click('step-end');
      await engine.untilWaiting();
      assert.deepEqual(await engine.call(where), { step: 7, words: 'Vége', hash: '#lepes=7', ended: true, back: 'false', end: 'true' });
      await shows(7);
      await engine.click('step-first');
      await engine.untilWaiting();
      await shows(1);
      assert.equal((await engine.call(where)).hash, '');
      await fresh(`${pageUrl('elimtrace')}#lepes=5`);
      const opened = await engine.call(() => history.length);
      await shows(5);
      await engine.press('x');
      await engine.untilWaiting();
      await shows(6);
      assert.deepEqual(await engine.errors(), []);
      await engine.click('step-end');
      await engine.untilWaiting();

      // The steps replaced the address: the page is one entry of the history, Back leaves it from
      // any step, and Forward comes back to the step last shown.
      assert.equal(await engine.call(() => history.length), opened, 'no entry added by a step');
      await engine.back();
      assert.equal(await engine.call(() => location.href), 'about:blank');
      await engine.forward();
      assert.match(await engine.call(() => location.href), /elimtrace\.html#lepes=7$/);
      assert.equal(await engine.untilWaiting(), false);
      await shows(7);
    });

    test('quadplot: a link to a step shows its picture; back and first too, without a blank frame', async () => {
      await fresh(`${pageUrl('quadplot')}#lepes=5`);
      assertPicture(await engine.pixels(), 'quadplot', 5, `${engineName}: quadplot from a link to step 5`);
      assert.equal((await engine.call(where)).words, '5. lépés a 12-ből');
      const back = await engine.call(framesWhile, 'step-back');
      assert.ok(back.frames.every(Boolean), `${engineName}: no blank frame: ${JSON.stringify(back)}`);
      assertPicture(await engine.pixels(), 'quadplot', 4, `${engineName}: quadplot, one step back`);
      await engine.click('step-first');
      await engine.untilWaiting();
      assertPicture(await engine.pixels(), 'quadplot', 1, `${engineName}: quadplot, the first step`);
      await engine.click('step-end');
      assert.equal(await engine.untilWaiting(), false);
      assert.equal(await engine.exitStatus(), '0');
      assert.deepEqual(await engine.errors(), []);
    });

    // (Firefox driven over WebDriver BiDi gets the keys on a button but makes no click of them, as
    // it does of a user's: the keyboard's part is tried in Chromium and WebKit.)
    const keysActivate = engineName !== 'firefox';
    test('the step controls are reached by Tab and work with Enter and Space; the keys on the screen stay the program\'s', { skip: !keysActivate && 'the driver does not activate buttons by keys' }, async () => {
      await fresh(pageUrl('fittrace'));
      assert.equal((await engine.call(where)).words, '1. lépés a 17-ből');
      await engine.press('x');
      await engine.untilWaiting();
      await engine.press('x');
      await engine.untilWaiting();
      const focusOn = async (id) => {
        for (let tries = 0; tries < 12 && (await engine.call(() => document.activeElement.id)) !== id; ++tries) await engine.press('Tab');
        assert.equal(await engine.call(() => document.activeElement.id), id);
      };
      // The step a key on a control leads to, once the page shows it (a browser may activate a
      // button a moment after the key).
      const stepAfter = async (key, step) => {
        await engine.press(key);
        const reached = await engine.call((s) => new Promise((resolve) => {
          const started = performance.now();
          const look = () => ((program.step() === s && (program.waiting() || program.ended())) || performance.now() - started > 2000
            ? resolve(program.step()) : setTimeout(look, 10));
          look();
        }), step);
        assert.equal(reached, step, `${engineName}: ${key} leads to step ${step}`);
      };
      await focusOn('step-back');
      await stepAfter('Enter', 2);
      await stepAfter(' ', 1);
      await stepAfter(' ', 1); // at the first step, back does nothing
      assert.equal((await engine.call(where)).hash, '');
      await focusOn('step-end');
      await stepAfter('Enter', 18);
      assert.equal(await engine.untilWaiting(), false);
    });
  });
}
