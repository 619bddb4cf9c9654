// The page around the program, in Chromium (engines.test.mjs runs every page's pictures,
// transcripts, keys, saves and restarts in each engine): a run-time error's report, a character
// typed beyond ASCII, a page hidden behind another tab, the picture at a large screen's whole
// scales, and the picture's words for a function of the user's.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { start } from './engines.mjs';
import { assertPicture, expectedScale } from './support.mjs';
import * as PictureWords from '../page/picture-words.js';
import { adjective, article, decimal, stepWords } from '../page/words.js';
import { namesOf } from '../programs.mjs';

let engine;
before(async () => { engine = await start('chromium'); });
after(async () => { await engine?.close(); });

async function open(name) {
  await engine.open(name);
  assert.equal(await engine.untilWaiting(), true, `${name}: the program waits`);
}

describe('the page around the program', () => {
  // The run-time error report of the web tests' own programs, which store 40000 plus the code of
  // the key pressed into a 16-bit integer: its code, its place and its explanation, which names
  // the value and the range (the explanation's words are the run-time library's to test).
  const rangeError = (value) => `Runtime error 201 at \\$[0-9A-F]{16}: [^\\n]*\\b${value}\\b[^\\n]*-32768\\.\\.32767[^\\n]*\\n`;

  test('a graphics program\'s run-time error shows its report below the picture', async () => {
    await open('graph_range_probe');
    assert.equal(await engine.visible('report'), false);
    await engine.press('x');
    assert.equal(await engine.untilWaiting(), false);
    assert.equal(await engine.exitStatus(), '201');
    assert.match(await engine.text('report'), new RegExp(`^${rangeError(40120)}$`));
    assert.equal(await engine.visible('report'), true);
    assert.equal(await engine.visible('screen'), true, 'the last picture stays in view beside the report');
    assert.deepEqual(await engine.errors(), []);
  });

  test('a run-time error shows its report in the page and ends the run with its status', async () => {
    await open('range_probe');
    await engine.press('x'); // 40000 + 120 stored into a 16-bit integer
    assert.equal(await engine.untilWaiting(), false);
    assert.equal(await engine.exitStatus(), '201');
    assert.match(await engine.text('status'), /hibával.*201/);
    assert.equal(await engine.visible('restart'), true);
    const saved = (await engine.save()).toString('utf8');
    assert.match(saved, new RegExp(`^ready\\nhalf a line${rangeError(40120)}$`), 'what was written before the report, then the report');
    assert.doesNotMatch(saved, /\$0{16}/, 'the report names the place of the check');
    assert.equal((await engine.screenLines()).join('\n'), saved.slice(0, -1).replace(/(.{80})/g, '$1\n'),
      'the screen shows it, wrapped at 80 columns');
    // The half line written before the wait goes on, after it, in the same line on screen.
    const shownLines = await engine.call(() => {
      const text = document.querySelector('#screen pre');
      return Math.round(text.getBoundingClientRect().height / parseFloat(getComputedStyle(text).lineHeight));
    });
    assert.equal(shownLines, (await engine.screenLines()).length, 'as many lines on screen as in the text');
  });

  test('the browser\'s keys stay the browser\'s: any with Ctrl, Alt or Meta, and F5, F11, F12; AltGr types for the program', async () => {
    for (const name of ['elimtrace', 'quadplot']) {
      await open(name);
      // Each key dispatched on the screen: whether the page left it to the browser (not
      // cancelled), and the waits after it.
      const outcome = (init) => engine.call(async (i) => {
        const passed = document.getElementById('screen').dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...i }));
        await new Promise((resolve) => { setTimeout(resolve, 50); });
        return { passed, status: document.getElementById('status').textContent };
      }, init);
      const browsers = [
        { key: 'ArrowLeft', altKey: true }, { key: 'ArrowRight', altKey: true }, { key: 'x', altKey: true },
        { key: 'f', ctrlKey: true }, { key: 'r', ctrlKey: true, shiftKey: true }, { key: 'Home', altKey: true },
        { key: 't', metaKey: true }, { key: 'F5' }, { key: 'F11' }, { key: 'F12' }, { key: 'F5', ctrlKey: true },
      ];
      for (const init of browsers) {
        const { passed, status } = await outcome(init);
        assert.equal(passed, true, `${name}, ${JSON.stringify(init)}: left to the browser`);
        assert.match(status, /\(1\. várakozás\)/, `${name}, ${JSON.stringify(init)}: not the program's`);
      }
      const altGr = await outcome({ key: '@', ctrlKey: true, altKey: true, modifierAltGraph: true });
      assert.equal(altGr.passed, false, `${name}: AltGr+V types @ for the program`);
      assert.equal(await engine.untilWaiting(), true);
      assert.match(await engine.text('status'), /\(2\. várakozás\)/, `${name}: AltGr+V's @ ended a wait`);
      const f6 = await outcome({ key: 'F6' });
      assert.equal(f6.passed, false, `${name}: F6 is the program's`);
    }
  });

  test('a save is confirmed in the status, until the status changes', async () => {
    await open('elimtrace');
    await engine.save();
    assert.equal(await engine.text('status'), 'A program egy billentyű lenyomására vár (1. várakozás). Mentve: elimtrace.txt.');
    await engine.press('x');
    await engine.untilWaiting();
    assert.equal(await engine.text('status'), 'A program egy billentyű lenyomására vár (2. várakozás).');
  });

  test('a key typed as UTF-8 reaches a console program as its CP437 character', async () => {
    await open('range_probe');
    const key = { key: 'é', text: 'é', unmodifiedText: 'é', code: 'Semicolon', windowsVirtualKeyCode: 186 };
    await engine.call(() => document.getElementById('screen').focus());
    await engine.devtools('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
    await engine.devtools('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    assert.equal(await engine.untilWaiting(), false);
    // é is 130 in CP437, a negative char: 40000 - 126 is stored into a 16-bit integer.
    assert.match((await engine.save()).toString('utf8'), new RegExp(rangeError(39874)));
  });

  test('hidden behind another tab during a wait and shown again, it goes on where it was', async () => {
    const [name] = namesOf('graphics');
    await open(name);
    await engine.press('x');
    await engine.untilWaiting();
    await engine.behindAnotherTab(200);
    assertPicture(await engine.pixels(), name, 2, `${name}, shown again at wait 2`);
    await engine.press('x');
    await engine.untilWaiting();
    assertPicture(await engine.pixels(), name, 3, `${name}, wait 3`);
  });

  test('the picture in words: an own function as written, numbers as Hungarian writes them, the samples outside the range by their x', () => {
    const parabola = { x: [-2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2], range: [-1, 2] };
    parabola.y = parabola.x.map((x) => x * x - 1);
    const narrow = { x: Array.from({ length: 21 }, (_, k) => k / 2 - 5), range: [-0.5, 0.25] };
    narrow.y = narrow.x.map((x) => Math.sin(x));
    const numbers = [[0, '0'], [-0, '0'], [0.1, '0,1'], [-Math.PI, '−3,14'], [100, '100'], [2.5, '2,5'], [0.999, '1'],
      [-0.004, '−0,004'], [0.00123, '0,0012'], [1e-9, '0,000000001'], [-1234.567, '−1234,57'], [-0.001, '−0,001']];
    const articles = [['szinuszfüggvény', 'a'], ['x^2 - 1 függvény', 'az'], ['sin(x) függvény', 'a'], ['exp(x) függvény', 'az'],
      ['1/x függvény', 'az'], ['10*x függvény', 'a'], ['1000*x függvény', 'az'], ['5*x függvény', 'az'], ['2*x függvény', 'a'],
      ['(x + 1)^2 függvény', 'az'], ['ln(x) függvény', 'az'], ['log10(x) függvény', 'a'], ['abs(x) függvény', 'az'], ['pi*x függvény', 'a']];
    const table = (t) => ({ x: t.x, y: t.y, lowest: t.range[0], highest: t.range[1] });
    const own = { name: 'x^2 - 1 függvény', title: 'Parabola', panels: 4, from: -2, to: 2, step: 0.5, ...table(parabola) };
    const words = {
      picture: PictureWords.picture('quadplot', [undefined, { ...own, panel: 1, shows: 'points' }, { ...own, panel: 2, shows: 'polyline' }]),
      added: PictureWords.added({ ...own, panel: 2, shows: 'polyline' }),
      narrow: PictureWords.outside(table(narrow)),
      numbers: numbers.map(([n]) => decimal(n)),
      articles: articles.map(([w]) => article(w)),
    };
    // The samples outside, worked out here: x = ±2 give 3, above the range.
    const outside = (t) => t.x.filter((_, i) => t.y[i] < t.range[0] || t.y[i] > t.range[1])
      .map((x) => ({ x, above: t.y[t.x.indexOf(x)] > t.range[1] }));
    const said = (o) => `x = ${String(o.x).replace('-', '−').replace('.', ',')} (${o.above ? 'fölötte' : 'alatta'})`;
    const parabolaOut = outside(parabola);
    assert.equal(parabolaOut.length, 2);
    assert.equal(words.picture, 'quadplot képe: az x^2 - 1 függvény (a kép címe: „Parabola”). x-intervallum: −2 és 2 között, ' +
      'lépésköz 0,5, 9 mintapont. y-tartomány: −1 és 2 között; ' +
      `2 mintapont a tartományon kívül esik: ${parabolaOut.map(said).join('; ')}. ` +
      '1. ábra: a mintavételezett pontok. 2. ábra: a pontokon átmenő töröttvonal. 3. ábra: üres. 4. ábra: üres.');
    assert.equal(words.added, '2. ábra: a pontokon átmenő töröttvonal.');
    const narrowOut = outside(narrow);
    assert.ok(narrowOut.length > 8);
    assert.equal(words.narrow, `${narrowOut.length} mintapont a tartományon kívül esik: ` +
      `${narrowOut.slice(0, 8).map(said).join('; ')}; és még ${narrowOut.length - 8}`, 'the first eight named, the rest counted');
    assert.deepEqual(words.numbers, numbers.map(([, text]) => text));
    assert.deepEqual(words.articles, articles.map(([w, a]) => `${a} ${w}`));
  });

  test('numbers as they are read: "a" or "az", the ending after a count, the adjective, the step', () => {
    // The count, the step words of step 1, and the adjective.
    const table = [
      [1, 'az 1-ből', '1-es'], [2, 'a 2-ből', '2-es'], [3, 'a 3-ból', '3-as'], [4, 'a 4-ből', '4-es'], [5, 'az 5-ből', '5-ös'],
      [6, 'a 6-ból', '6-os'], [7, 'a 7-ből', '7-es'], [8, 'a 8-ból', '8-as'], [9, 'a 9-ből', '9-es'], [10, 'a 10-ből', '10-es'],
      [12, 'a 12-ből', '12-es'], [16, 'a 16-ból', '16-os'], [17, 'a 17-ből', '17-es'], [20, 'a 20-ból', '20-as'],
      [40, 'a 40-ből', '40-es'], [50, 'az 50-ből', '50-es'], [55, 'az 55-ből', '55-ös'], [100, 'a 100-ból', '100-as'],
      [1000, 'az 1000-ből', '1000-es'], [1500, 'az 1500-ból', '1500-as'], [5000, 'az 5000-ből', '5000-es'],
      [10000, 'a 10000-ből', '10000-es'], [1000000, 'az 1000000-ból', '1000000-as'],
    ];
    assert.deepEqual(table.map(([n]) => [n, stepWords(1, n).replace(/^1\. lépés /, ''), adjective(n)]), table);
    assert.equal(stepWords(4), '4. lépés', 'the count not yet known');
  });

  test('quadsketch, which draws the axes alone, says so, and has no curve to play', async () => {
    await open('quadsketch');
    const seen = await engine.call(() => ({
      label: document.getElementById('screen').getAttribute('aria-label'),
      listen: document.getElementById('listen').disabled,
    }));
    assert.equal(seen.label, 'quadsketch képe: a szinuszfüggvény (a kép címe: „Rajzoló program”). x-intervallum: −3,14 és 3,14 között, ' +
      'lépésköz 0,1, 63 mintapont. y-tartomány: −1 és 1 között; a mintapontok nincsenek kirajzolva. ' +
      '1. ábra: csak a koordinátatengelyek, a táblázat méretezése szerint. 2. ábra: üres. 3. ábra: üres. ' +
      '4. panel: üres.');
    assert.equal(seen.listen, true, 'the button is disabled');
  });

  test('resized during a wait, the canvas fills the page at a whole scale (a projector\'s window: the whole height), centred, and shows the same picture', async () => {
    const [name] = namesOf('graphics');
    await open(name);
    assert.match((await engine.screenLines()).join(' '), new RegExp(`^${name} képe`), 'a picture page\'s lines: its text alternative');
    const layout = () => engine.call(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
      const screen = document.getElementById('screen');
      const box = screen.getBoundingClientRect();
      const stage = document.getElementById('stage').getBoundingClientRect();
      resolve({ scale: Number(screen.dataset.scale), picture: [screen.width, screen.height], width: box.width,
        height: box.height, left: box.left - stage.left, right: stage.right - box.right, stageWidth: stage.width,
        stageHeight: stage.height });
    }))));
    // The last is a projector's window: the picture fills the height, whole or not.
    for (const [width, height] of [[760, 680], [1400, 1100], [2000, 1600]]) {
      await engine.setSize(width, height);
      const l = await layout();
      const room = { width: l.stageWidth - 12, height: l.stageHeight - 12 };
      const expected = expectedScale({ room, picture: l.picture, ratio: 1, fills: width >= 1600 });
      assert.ok(Math.abs(l.scale - expected) < 1e-6, JSON.stringify({ width, height, expected, l }));
      assert.ok(Math.abs(l.width - l.picture[0] * expected) < 0.05 && Math.abs(l.height - l.picture[1] * expected) < 0.05, JSON.stringify(l));
      if (width < 1600) assert.ok(Number.isInteger(expected), 'a whole scale');
      else assert.ok(l.height >= l.stageHeight - 13, 'the whole height');
      assert.ok(Math.abs(l.left - l.right) <= 1, 'centred');
      assertPicture(await engine.pixels(), name, 1, `${name}, resized to ${width} × ${height} during the wait`);
    }
    await engine.setSize(1024, 768);
  });
});
