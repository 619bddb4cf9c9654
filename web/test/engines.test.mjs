// The pages in each browser engine (WEB_ENGINES: "chromium firefox webkit" by default), through
// the same verbs (engines.mjs): every picture against its golden screen, every text screen
// against the expected transcript up to that wait, the saves byte for byte, the keys each program
// takes from the keyboard, typed ahead and from the key button, the end and a restart, the page
// at a laptop's sizes, and no error in the page. Every program programs/list.tsv lists is run.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';

import { chosenEngines, start } from './engines.mjs';
import {
  assertPicture, decodePng, expectedTranscript, golden, indexUrl, keyCounts, screenLinesOf, unreachableColumns, within,
} from './support.mjs';
import { programs } from '../programs.mjs';

// tests/data/decimals.tsv: a decimal and its double's bits a line.
const decimals = readFileSync(new URL('../../tests/data/decimals.tsv', import.meta.url), 'utf8')
  .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));

// The page's state around the program at its end or during a run.
const pageState = () => ({
  exit: document.getElementById('status').dataset.exit ?? null,
  status: document.getElementById('status').textContent,
  restart: !document.getElementById('restart').hidden,
  key: !document.getElementById('key').hidden,
  report: document.getElementById('report').hidden ? null : document.getElementById('report').textContent,
  screen: !document.getElementById('screen').hidden,
});

// Where the page's parts are at the present size, once the resize has reached the layout.
const layout = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
  const box = (element) => element.getBoundingClientRect().toJSON();
  const screen = document.getElementById('screen');
  resolve({
    viewport: { left: 0, top: 0, right: document.documentElement.clientWidth, bottom: document.documentElement.clientHeight },
    pageWidth: document.documentElement.scrollWidth,
    stage: box(document.getElementById('stage')),
    bar: box(document.getElementById('bar')),
    screen: box(screen),
    scale: screen.dataset.scale ?? null,
    picture: [screen.width, screen.height], // a canvas's size: the picture's, as the program gave it
    scrolls: screen.scrollWidth > screen.clientWidth,
  });
})));

// A laptop's sizes; the last is the engines' own size, left as found. Where narrow, also a
// window 480 px wide, where 80 columns of text do not fit and the text screen scrolls sideways.
async function assertLayout(engine, where, narrow = false) {
  const sizes = [[1366, 768], ...(narrow ? [[480, 768]] : []), [1024, 768]];
  for (const [width, height] of sizes) {
    await engine.setSize(width, height);
    const l = await engine.call(layout);
    const at = `${where}, ${width} × ${height}: ${JSON.stringify(l)}`;
    assert.deepEqual([l.viewport.right, l.viewport.bottom], [width, height], `${at}: the viewport`);
    assert.equal(l.pageWidth, width, `${at}: the page itself never scrolls sideways`);
    assert.ok(within(l.stage, l.viewport) && within(l.screen, l.stage), `${at}: the screen within the stage, within the page`);
    assert.ok(l.screen.bottom <= l.bar.top + 0.5, `${at}: the bar covers nothing of the screen`);
    if (l.scale !== null) {
      assert.deepEqual([l.screen.width, l.screen.height], l.picture.map((side) => side * Number(l.scale)), `${at}: the whole picture at a whole scale`);
      assert.ok(Number.isInteger(Number(l.scale)) && Number(l.scale) >= 1, `${at}: a whole scale`);
    } else {
      assert.deepEqual(await engine.call(unreachableColumns), [], `${at}: every column within reach`);
      if (width === 480) assert.ok(l.scrolls, `${at}: 80 columns do not fit, the text screen scrolls sideways`);
    }
  }
}

// How each program's run goes beyond what every run does: the key that ends each wait; for a
// graphics program the wait whose picture is saved, and whether the run also tries the page at a
// laptop's sizes (a console program's always does; narrow: also where 80 columns do not fit);
// whether a further run tries the special keys, or further restarts. A program not named here
// runs with the key x and its first picture saved.
const variations = {
  quadplot: { key: 'x', savedAt: 6, layout: true },
  quadsketch: { key: 'Enter', savedAt: 11, specialKeys: true },
  elimtrace: { key: 'x', specialKeys: true },
  fittrace: { key: 'Enter', narrow: true },
  fitsilent: { key: '7', restarts: 8 },
};
const runOf = (name) => ({ key: 'x', savedAt: 1, ...variations[name] });
const unknown = Object.keys(variations).filter((name) => !(name in keyCounts));
if (unknown.length) throw new Error(`engines.test.mjs: ${unknown.join(', ')} not in programs/list.tsv`);
const graphicsPrograms = programs.filter((p) => p.kind === 'graphics').map((p) => p.name);
const consolePrograms = programs.filter((p) => p.kind === 'console').map((p) => p.name);

const expected = {};
before(() => {
  for (const name of consolePrograms) expected[name] = expectedTranscript(name);
});

test('a listed program\'s missing expected file fails the test, naming the file and the program', () => {
  const [name] = graphicsPrograms;
  assert.throws(() => golden(name, keyCounts[name] + 1), {
    message: new RegExp(`tests/plotting/golden/${name}-${keyCounts[name] + 1}\\.png: missing, and programs/list\\.tsv lists ${name}`),
  });
});

// quadplot's four stages as the program's settings give them: the function in words, the title
// the picture writes, the interval and step as Hungarian writes them, the samples (from the start,
// a step apart, up to the end), the y-range.
const plotStages = [
  { words: 'a szinuszfüggvény', title: 'Sin fv', from: -Math.PI, to: Math.PI, step: 0.1, n: 63, range: [-1, 1], f: Math.sin },
  { words: 'a koszinuszfüggvény', title: 'Cos fv', from: -Math.PI, to: Math.PI, step: 0.1, n: 63, range: [-1, 1], f: Math.cos },
  { words: 'a négyzetgyökfüggvény', title: 'Négyzetgyök fv', from: 0, to: 100, step: 1, n: 101, range: [0, 10], f: Math.sqrt },
  { words: 'a konstans függvény (3)', title: 'Konstans fv', from: -75, to: 75, step: 1, n: 151, range: [-1, 10], f: () => 3 },
].map((s) => ({ ...s, y: Array.from({ length: s.n }, (_, k) => s.f(s.from + k * s.step)) }));
const hungarian = { [-Math.PI]: '−3,14', [Math.PI]: '3,14', 0.1: '0,1', [-75]: '−75', [-1]: '−1' };
const spoken = (value) => hungarian[value] ?? String(value);
const panelWords = ['a mintavételezett pontok', 'a pontokon átmenő töröttvonal', 'oszlopok a pontoktól a vízszintes tengelyig'];

// A stage in words: its function, its title, its table, and its samples outside the range.
function stageWords(s) {
  const [low, high] = s.range;
  const outside = s.y.filter((y) => y < low || y > high).length;
  return `${s.words} (a kép címe: „${s.title}”). x-intervallum: ${spoken(s.from)} és ${spoken(s.to)} között, ` +
    `lépésköz ${spoken(s.step)}, ${s.n} mintapont. y-tartomány: ${spoken(low)} és ${spoken(high)} között; ` +
    `${outside === 0 ? 'minden mintapont a tartományon belül van' : `${outside} mintapont a tartományon kívül esik`}.`;
}

// Renders a sound in the page and finds its parts apart: the stretches of sound between silences
// of 2 ms or more, each with its length and its pitch (from its rising zero crossings). Samples
// given: they are played as the screen plays a panel, range [low, high]; none: what the page
// has scheduled on the audio context it made last (an OfflineAudioContext put in its place).
async function renderedTrace(samples) {
  let context = window.lastAudio;
  if (samples) {
    context = new OfflineAudioContext(1, 44100 * 4, 44100);
    window.program.playSamples(context, samples);
  }
  const data = (await context.startRendering()).getChannelData(0);
  const rate = context.sampleRate;
  const parts = [];
  let begin = -1;
  let last = -1;
  const close = () => {
    const rising = [];
    for (let i = begin + 1; i <= last; ++i) if (data[i - 1] < 0 && data[i] >= 0) rising.push(i - 1 + data[i - 1] / (data[i - 1] - data[i]));
    parts.push({ seconds: (last - begin + 1) / rate, pitch: rising.length > 1 ? (rising.length - 1) * rate / (rising.at(-1) - rising[0]) : 0 });
    begin = -1;
  };
  for (let i = 0; i < data.length; ++i) {
    if (Math.abs(data[i]) > 1e-4) {
      if (begin < 0) begin = i;
      last = i;
    } else if (begin >= 0 && i - last > rate * 0.002) close();
  }
  if (begin >= 0) close();
  return parts;
}

// The trace follows the samples: a tone for each sample in range, a click (under 10 ms) for each
// outside it, in order; wherever two samples' y differ by a fiftieth of the range, their pitches
// differ the same way.
function assertTrace(parts, y, [low, high], where) {
  const kinds = parts.map((p) => (p.seconds < 0.01 ? 'click' : 'tone'));
  assert.deepEqual(kinds, y.map((v) => (v < low || v > high ? 'click' : 'tone')), `${where}: a tone or a click a sample`);
  for (let i = 0; i < y.length; ++i) {
    for (let j = 0; j < y.length; ++j) {
      if (kinds[i] !== 'tone' || kinds[j] !== 'tone' || y[i] - y[j] < (high - low) / 50) continue;
      assert.ok(parts[i].pitch > parts[j].pitch, `${where}: sample ${i + 1} (y ${y[i]}) above sample ${j + 1} (y ${y[j]}): ${parts[i].pitch} Hz, ${parts[j].pitch} Hz`);
    }
  }
}

for (const engineName of chosenEngines()) {
  describe(engineName, () => {
    let engine;
    before(async () => { engine = await start(engineName); });
    after(async () => { await engine?.close(); });

    // The run has ended well: status 0 in the page, the restart offered, no error anywhere.
    async function assertEnded(where) {
      const state = await engine.call(pageState);
      assert.equal(state.exit, '0', `${where}: the exit status; ${JSON.stringify(state)}`);
      assert.match(state.status, /véget ért.*0/, `${where}: the status says so`);
      assert.deepEqual([state.restart, state.key, state.report], [true, false, null], `${where}: the restart button instead of the key button, no report`);
      assert.deepEqual(await engine.errors(), [], `${where}: no error in the page`);
      return state;
    }

    // Once the program waits after a restart, the keys reach it: the screen has the focus, the
    // restart button that had it having gone (two frames on, when the browser has settled where
    // the focus of a hidden button goes).
    async function assertScreenFocused(where) {
      const active = await engine.call(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
        const element = document.activeElement;
        resolve(element ? `${element.tagName.toLowerCase()}#${element.id}${element.hidden ? ' (hidden)' : ''}` : null);
      }))));
      assert.match(active, /#screen$/, `${where}: the screen has the keyboard's focus`);
    }

    // The programs read the user's decimals with the browser's reader (platform/web/runtime.cpp):
    // each decimal a reader that does not round correctly gets wrong, to the bits that the native
    // programs read and IEEE 754 gives.
    test(`${engineName}: every decimal of tests/data/decimals.tsv to the double the native programs read`, async () => {
      await engine.open('elimtrace');
      const read = await engine.call((list) => list.map((decimal) => {
        const view = new DataView(new ArrayBuffer(8));
        view.setFloat64(0, Number(decimal));
        return view.getBigUint64(0).toString(16).toUpperCase().padStart(16, '0');
      }), decimals.map(([decimal]) => decimal));
      assert.deepEqual(read, decimals.map(([, bits]) => bits));
    });

    for (const name of graphicsPrograms) {
      const run = runOf(name);
      const waits = keyCounts[name];
      test(`${engineName}: ${name}: each of the ${waits} pictures, a save, the keys from the keyboard and the key button, a restart`, async () => {
        await engine.open(name);
        for (let wait = 1; wait <= waits; ++wait) {
          const where = `${engineName}, ${name}, wait ${wait}`;
          assert.equal(await engine.untilWaiting(), true, `${where}: the program ended before it`);
          const pixels = await engine.pixels();
          assertPicture(pixels, name, wait, `${where}: the canvas`);
          if (wait === 1) {
            // The comparison sees a picture that is not the right one, and says where.
            assert.throws(() => assertPicture(pixels, name, 2, `${where}: the canvas`),
              { message: new RegExp(`^${where}: the canvas: differs from the golden screen ${name}-02: \\{"count":[1-9]`) });
            if (run.layout) await assertLayout(engine, where);
          }
          if (wait === run.savedAt) assertPicture(decodePng(await engine.save(), `${where}: the saved PNG`), name, wait, `${where}: the saved PNG`);
          await engine.press(run.key);
        }
        assert.equal(await engine.untilWaiting(), false, `${engineName}, ${name}: ended after key ${waits}`);
        const state = await assertEnded(`${engineName}, ${name}, the end`);
        assert.equal(state.screen, true, `${engineName}, ${name}: the last picture stays at the end`);
        assertPicture(await engine.pixels(), name, waits, `${engineName}, ${name}, the end: the last picture`);
        assert.equal(await engine.text('step'), 'Vége');

        await engine.click('restart');
        assert.equal(await engine.untilWaiting(), true, `${engineName}, ${name}, restarted: the program waits`);
        await assertScreenFocused(`${engineName}, ${name}, restarted`);
        assertPicture(await engine.pixels(), name, 1, `${engineName}, ${name}, restarted: the canvas`);
        assert.equal(await engine.pressUntilEnd(() => engine.click('key')), keyCounts[name], `${engineName}, ${name}: the key button's presses`);
        await assertEnded(`${engineName}, ${name}, restarted, the end`);

        if (run.specialKeys) {
          // A key that types no character comes as two bytes, a zero and its scan code: two waits.
          await engine.click('restart');
          await engine.untilWaiting();
          await assertScreenFocused(`${engineName}, ${name}, restarted again`);
          await engine.press('ArrowUp');
          assert.equal(await engine.untilWaiting(), true, `${engineName}, ${name}, after ArrowUp: the program waits`);
          assertPicture(await engine.pixels(), name, 3, `${engineName}, ${name}, after ArrowUp at wait 1: the canvas`);
          assert.equal(await engine.pressUntilEnd(() => engine.press('F1')), Math.ceil((waits - 2) / 2), `${engineName}, ${name}: F1 ends two waits`);
          await assertEnded(`${engineName}, ${name}, special keys, the end`);
        }
      });
    }

    for (const name of consolePrograms) {
      const run = runOf(name);
      test(`${engineName}: ${name}: the text at each wait, the saved transcript, the keys from the keyboard and the key button, a restart, the layout`, async () => {
        const { whole, atWaits } = expected[name];
        await engine.open(name);
        for (let wait = 1; wait <= keyCounts[name]; ++wait) {
          const where = `${engineName}, ${name}, wait ${wait}`;
          assert.equal(await engine.untilWaiting(), true, `${where}: the program ended before it`);
          assert.deepEqual(await engine.screenLines(), screenLinesOf(atWaits[wait - 1]), `${where}: the text screen against the expected transcript up to that wait`);
          await engine.press(run.key);
        }
        const where = `${engineName}, ${name}`;
        assert.equal(await engine.untilWaiting(), false, `${where}: ended after key ${keyCounts[name]}`);
        await assertEnded(`${where}, the end`);
        assert.deepEqual(await engine.screenLines(), screenLinesOf(whole), `${where}: the text screen at the end`);
        assert.equal((await engine.save()).toString('hex'), whole.toString('hex'), `${where}: the saved transcript, byte for byte`);
        await assertLayout(engine, `${where}, every line written`, !!run.narrow);

        await engine.click('restart');
        assert.equal(await engine.untilWaiting(), true, `${where}, restarted: the program waits`);
        await assertScreenFocused(`${where}, restarted`);
        assert.equal((await engine.save()).toString('hex'), atWaits[0].toString('hex'), `${where}, restarted: a new transcript, up to the first wait`);
        assert.equal(await engine.pressUntilEnd(() => engine.click('key')), keyCounts[name], `${where}: the key button's presses`);
        await assertEnded(`${where}, restarted, the end`);

        // Restarted again and again, each run takes its keys from the keyboard at once.
        for (let restart = 1; restart <= (run.restarts ?? 0); ++restart) {
          await engine.click('restart');
          assert.equal(await engine.untilWaiting(), true, `${where}, restart ${restart}: the program waits`);
          await assertScreenFocused(`${where}, restart ${restart}`);
          assert.equal(await engine.pressUntilEnd(() => engine.press(run.key)), keyCounts[name], `${where}, restart ${restart}: the keys`);
          await assertEnded(`${where}, restart ${restart}, the end`);
        }

        if (run.specialKeys) {
          // An arrow comes as one escape sequence and ends one wait, as does a function key.
          await engine.click('restart');
          await engine.untilWaiting();
          await assertScreenFocused(`${where}, restarted again`);
          await engine.press('ArrowUp');
          assert.equal(await engine.untilWaiting(), true, `${where}, after ArrowUp: the program waits`);
          assert.deepEqual(await engine.screenLines(), screenLinesOf(atWaits[1]), `${where}: after ArrowUp at wait 1, the text at wait 2`);
          assert.equal(await engine.pressUntilEnd(() => engine.press('F6')), keyCounts[name] - 1, `${where}: F6 ends one wait`);
          await assertEnded(`${where}, special keys, the end`);
        }
      });
    }

    test(`${engineName}: each program takes its keys typed ahead: all but the last leave it waiting, the last ends it, and 40 in all do not start it again`, async () => {
      for (const { name } of programs) {
        const where = `${engineName}, ${name}`;
        await engine.open(name);
        assert.equal(await engine.untilWaiting(), true, `${where}: the program waits`);
        await engine.type('k'.repeat(keyCounts[name] - 1));
        assert.equal(await engine.untilWaiting(), true, `${where}: one key short, it still waits`);
        await engine.press('k');
        assert.equal(await engine.untilWaiting(), false, `${where}: the last key typed ahead ends it`);
        await assertEnded(`${where}, typed ahead, the end`);
        await engine.open(name);
        await engine.untilWaiting();
        for (let key = 0; key < 40; ++key) await engine.press(' '); // a student holding Space down
        assert.equal(await engine.untilWaiting(), false, `${where}, 40 Spaces: ended`);
        await assertEnded(`${where}, 40 Spaces, not started again`);
        if (consolePrograms.includes(name)) {
          assert.deepEqual(await engine.screenLines(), screenLinesOf(expected[name].whole), `${where}, 40 Spaces: the whole run on screen`);
        }
      }
    });

    test(`${engineName}: quadplot's picture in words at every wait, each panel added announced once, its curve heard`, async () => {
      await engine.open('quadplot');
      assert.equal(await engine.untilWaiting(), true);
      await engine.call(() => {
        const news = document.getElementById('picture-news');
        window.heard = [];
        new MutationObserver(() => { if (news.textContent) window.heard.push(news.textContent); }).observe(news, { childList: true, characterData: true, subtree: true });
      });
      const expectedNews = [];
      for (let wait = 1; wait <= 12; ++wait) {
        const s = plotStages[Math.floor((wait - 1) / 3)];
        const drawn = (wait - 1) % 3 + 1;
        const panels = [1, 2, 3].map((p) => `${p}. ábra: ${p <= drawn ? panelWords[p - 1] : 'üres'}.`)
          .concat('4. panel: üres.').join(' ');
        const added = `${drawn}. ábra: ${panelWords[drawn - 1]}.`;
        if (wait > 1) expectedNews.push(drawn === 1 ? `Új szakasz: ${stageWords(s)} ${added}` : added);
        const seen = await engine.call(() => ({
          label: document.getElementById('screen').getAttribute('aria-label'),
          listen: !document.getElementById('listen').disabled,
        }));
        assert.equal(seen.label, `quadplot képe: ${stageWords(s)} ${panels}`, `${engineName}, wait ${wait}: the text alternative`);
        assert.equal(seen.listen, true, `${engineName}, wait ${wait}: the curve can be heard`);
        if (wait === 1) {
          // The sine's points, from the button, on an OfflineAudioContext in place of the page's.
          await engine.call(() => {
            window.AudioContext = class extends OfflineAudioContext {
              constructor() { super(1, 44100 * 8, 44100); window.lastAudio = this; }
            };
          });
          await engine.click('listen');
          assert.equal(await engine.call(() => document.getElementById('listen').getAttribute('aria-pressed')), 'true');
          assertTrace(await engine.call(renderedTrace), s.y, s.range, `${engineName}, the sine's trace`);
          await engine.click('listen');
          assert.equal(await engine.call(() => document.getElementById('listen').getAttribute('aria-pressed')), 'false', 'pressed again, it stops');
        }
        await engine.press('x');
      }
      assert.equal(await engine.untilWaiting(), false);
      assert.deepEqual(await engine.call(() => window.heard), expectedNews, `${engineName}: each panel added heard once, in order`);
      // The end keeps the last picture, whose last panel can still be heard.
      const last = plotStages.at(-1);
      assert.equal(await engine.call(() => document.getElementById('listen').disabled), false, `${engineName}: the end's curve can be heard`);
      await engine.click('listen');
      assertTrace(await engine.call(renderedTrace), last.y, last.range, `${engineName}, the last panel's trace at the end`);
      // Samples outside the range: a click each, the rest still in order of pitch.
      const y = [0, 2, -1, 0.5, 5, 1, 0.25, -0.5];
      assertTrace(await engine.call(renderedTrace, { y, lowest: 0, highest: 1 }), y, [0, 1], `${engineName}, samples outside the range`);
      assert.deepEqual(await engine.errors(), []);
    });

    test(`${engineName}: the page's errors are caught: thrown, rejected, written to the console; a failing verb names the engine`, async () => {
      await engine.open(programs[0].name);
      await engine.untilWaiting();
      assert.deepEqual(await engine.errors(), [], `${engineName}, ${programs[0].name}: no error before the probes`);
      await engine.call(() => {
        setTimeout(() => { throw new TypeError('an error nobody catches'); });
        Promise.reject(new Error('a rejection nobody handles'));
        console.error('an error on the console');
      });
      let errors = [];
      for (let tries = 0; tries < 100 && errors.length < 3; ++tries) {
        await sleep(20);
        errors = await engine.errors();
      }
      const where = `${engineName}: ${JSON.stringify(errors)}`;
      assert.equal(errors.length, 3, where);
      // WebKit tells a page opened from file:// only "Script error." of an uncaught error, even
      // of one its own script throws (a file's scripts count as of another origin); the others
      // say what was thrown.
      const thrown = engineName === 'webkit' ? /^uncaught: Script error\.$/ : /^uncaught: .*an error nobody catches/;
      assert.ok(errors.some((e) => thrown.test(e)), `${where}: the error thrown`);
      assert.ok(errors.some((e) => /a rejection nobody handles/.test(e)), `${where}: the rejection`);
      assert.ok(errors.some((e) => /an error on the console/.test(e)), `${where}: console.error`);

      await engine.open(indexUrl());
      assert.deepEqual(await engine.errors(), [], `${engineName}: a page opened anew starts with no errors`);
      await assert.rejects(engine.untilWaiting(300), { message: new RegExp(`^${engineName}: untilWaiting: .*neither waits nor has ended`) });
    });
  });
}
