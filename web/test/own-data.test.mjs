// The pages on the user's own data ("Saját adatok"), in each browser engine (WEB_ENGINES): the
// field's example runs as the fixed example does; typed data run as the Linux program runs them
// from a file, and so does a file opened from the device; the link to the data opens a fresh page
// on them; bad data get the program's message next to the field, which keeps them. In Chromium
// also: a shared link on a phone, the panel's 44 px controls, axe, and no request.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { chosenEngines, start } from './engines.mjs';
import { assertPicture, expectedTranscript, nativeProgram, pageUrl, screenLinesOf, within } from './support.mjs';

const folder = mkdtempSync(join(tmpdir(), 'own-data-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// A data file of these bytes, for the file picker and the Linux program.
let files = 0;
function dataFile(bytes) {
  const path = join(folder, `adat-${++files}.txt`);
  writeFileSync(path, bytes);
  return path;
}

// The Linux program's run on the data (null: the fixed example), its options first, with every
// key from an empty input: its status, its standard output, and its message on standard error
// with the file's name as "adatok" (as the page names the data).
function native(name, bytes, options = []) {
  const file = bytes === null ? null : dataFile(bytes);
  const run = spawnSync(nativeProgram(name), [...options, ...(file ? [file] : [])], { input: '' });
  return { status: run.status, out: run.stdout, err: run.stderr.toString('utf8').replaceAll(file, 'adatok') };
}

// What the Linux program writes on good data.
function nativeRun(name, bytes, options = []) {
  const run = native(name, bytes, options);
  assert.equal(run.status, 0, `${name}: the Linux program on ${JSON.stringify(String(bytes))}: ${run.err}`);
  return run.out;
}

// The program's message on bad data as the page shows it next to the field.
function pageMessage(name, bytes) {
  const run = native(name, bytes);
  assert.equal(run.status, 2, `${name}: the Linux program refuses ${JSON.stringify(String(bytes).slice(0, 40))}`);
  const [, line, column, words] = /^adatok:(\d+):(\d+): (.*)\n$/.exec(run.err) ?? [];
  assert.ok(words, `one line with a place: ${run.err}`);
  return { text: `${line}. sor, ${column}. oszlop: ${words}`, line: Number(line), column: Number(column) };
}

// The panel's state, as a test asks for it.
const panel = () => ({
  open: !document.getElementById('own-data').hidden,
  expanded: document.getElementById('data-toggle').getAttribute('aria-expanded'),
  data: document.getElementById('data').value,
  error: document.getElementById('data-error').textContent,
  invalid: document.getElementById('data').getAttribute('aria-invalid'),
  focus: document.activeElement?.id ?? null,
  cursor: document.getElementById('data').selectionStart,
  link: document.getElementById('data-link').value,
  hash: location.hash,
  exit: document.getElementById('status').dataset.exit ?? null,
});

// Seven lines with a row swap, a fraction, decimal commas, blank and comment lines, a | or none.
const system = '# egy saját rendszer\n\n0 1 2 | 3\n1/3 0,5 -1 | 0,25\n2 0 1 4\n';
const points = '0 1\n1 3\n2 2\n3 0,5\n4 1\n';

for (const engineName of chosenEngines()) {
  describe(`own data in ${engineName}`, () => {
    let engine;
    before(async () => { engine = await start(engineName); });
    after(async () => { await engine?.close(); });

    // The page on the data in its field: the panel opened, the field's text put in (as pasted),
    // the run button pressed.
    // The sheet of own data opened, unless it is open (bad data keep it open).
    async function openSheet() {
      if (!(await engine.call(panel)).open) await engine.click('data-toggle');
    }

    async function runOn(text) {
      await openSheet();
      await engine.call((value) => { document.getElementById('data').value = value; }, text);
      await engine.click('use-data');
    }

    // A file chosen in the panel's picker; returns once the page runs on it (the page reads the
    // file first, then puts its data into the address).
    async function choose(path) {
      const before = (await engine.call(panel)).hash;
      await engine.chooseFile('data-file', path);
      for (let tries = 0; (await engine.call(panel)).hash === before; ++tries) {
        if (tries > 200) throw new Error(`${path}: the page does not run on it`);
        await new Promise((resolve) => { setTimeout(resolve, 25); });
      }
    }

    const runToEnd = async () => {
      await engine.pressUntilEnd(() => engine.press('x'));
      return engine.save();
    };

    test('the field starts with the fixed example\'s text, which runs as the fixed example does', async () => {
      await engine.open('elimtrace');
      await engine.untilWaiting();
      const example = readFileSync(new URL('../../programs/elimtrace/example.txt', import.meta.url), 'utf8');
      const start = await engine.call(panel);
      assert.equal(start.data, example);
      assert.equal(start.open, false);
      assert.equal(start.hash, '');
      await runOn(example);
      assert.equal(await engine.untilWaiting(), true);
      const running = await engine.call(panel);
      assert.equal(running.hash, `#adat=${encodeURIComponent(example)}`, 'the address carries the data');
      assert.equal(running.open, false, 'the panel gives the screen its room back');
      assert.equal(running.focus, 'screen', 'the keys go to the program');
      assert.deepEqual(await runToEnd(), expectedTranscript('elimtrace').whole);

      await engine.open('quadplot');
      await engine.untilWaiting();
      await runOn(await engine.call(() => document.getElementById('data').value));
      assert.equal(await engine.untilWaiting(), true);
      assertPicture(await engine.pixels(), 'quadplot', 1, `${engineName}: quadplot on its example's text, wait 1`);
    });

    // A page opened afresh, not a jump within the page that shows it already.
    async function openFresh(url) {
      await engine.open('about:blank');
      await engine.open(url);
      return engine.untilWaiting();
    }

    test('data typed into the field run as the Linux program runs them from a file; the link opens a fresh page on them', async () => {
      await engine.open('elimtrace');
      await engine.untilWaiting();
      await engine.click('data-toggle');
      assert.equal((await engine.call(panel)).focus, 'data', 'the field takes the focus');
      await engine.press('Control+a');
      await engine.type('2 | 4');
      await engine.click('use-data');
      assert.deepEqual(await runToEnd(), nativeRun('elimtrace', '2 | 4'), 'typed by the keys');

      for (const [name, text] of [['elimtrace', system], ['fittrace', points]]) {
        await engine.open(name);
        await engine.untilWaiting();
        await runOn(text);
        const own = await runToEnd();
        assert.deepEqual(own, nativeRun(name, text), `${name}: the page's run on the data`);
        assert.notDeepEqual(own, expectedTranscript(name).whole, `${name}: not the fixed example`);

        const { link } = await engine.call(panel);
        const end = await engine.call(() => program.step());
        assert.equal(link, `${pageUrl(name)}#adat=${encodeURIComponent(text)}&lepes=${end}`, 'the data, and the step: the end');
        assert.equal(await openFresh(link), false, 'the fresh page opens at the end');
        assert.equal((await engine.call(panel)).data, text, 'the fresh page\'s field holds the data');
        assert.deepEqual(await engine.save(), own, `${name}: the fresh page from the link`);
        assert.equal(await engine.call(() => program.step()), end);
      }
    });

    test('the switches in the sheet run as the Linux program\'s options; they stay with the data in the link and the handout', async () => {
      const switches = () => engine.call(() => ({
        fractions: document.getElementById('fractions').getAttribute('aria-pressed'),
        operations: document.getElementById('operations').getAttribute('aria-pressed'),
        digits: document.getElementById('digits').value,
        open: !document.getElementById('own-data').hidden,
        handout: document.querySelector('.handout-heading')?.textContent ?? '',
      }));
      const digits = (n) => engine.call((value) => {
        const select = document.getElementById('digits');
        select.value = value;
        select.dispatchEvent(new Event('change'));
      }, String(n));
      await openFresh(pageUrl('elimtrace'));
      await engine.click('data-toggle');
      await engine.click('fractions');
      assert.equal(await engine.untilWaiting(), true);
      assert.equal((await engine.call(panel)).hash, '#tort=1', 'the fixed example with fractions');
      assert.equal((await switches()).open, false, 'the sheet gives the screen its room back, as a run of data does');
      assert.deepEqual(await runToEnd(), nativeRun('elimtrace', null, ['--fractions']));

      const steps = [
        [() => runOn(system), ['--fractions'], { fractions: 'true', operations: 'false', digits: '0' }, 'Kapcsolók: pontos törtek.'],
        [async () => { await openSheet(); await engine.click('operations'); }, ['--fractions', '--operations'], { fractions: 'true', operations: 'true', digits: '0' },
          'Kapcsolók: pontos törtek, a sorműveletek megnevezve.'],
        [async () => { await openSheet(); await digits(6); }, ['--operations', '--digits', '6'], { fractions: 'false', operations: 'true', digits: '6' },
          'Kapcsolók: 6 tizedesjegy, a sorműveletek megnevezve.'],
      ];
      for (const [turn, options, pressed, words] of steps) {
        await turn();
        const own = await runToEnd();
        assert.deepEqual(own, nativeRun('elimtrace', system, options), options.join(' '));
        const shown = await switches();
        assert.deepEqual({ fractions: shown.fractions, operations: shown.operations, digits: shown.digits }, pressed, options.join(' '));
        for (let tries = 0; !(await switches()).handout.includes('Kapcsolók'); ++tries) {
          assert.ok(tries < 200, `${options.join(' ')}: the handout's heading names the switches`);
          await new Promise((resolve) => { setTimeout(resolve, 25); });
        }
        assert.ok((await switches()).handout.includes(words), `${(await switches()).handout}`);
      }
      const { link } = await engine.call(panel);
      assert.match(link, /#adat=[^&]+&muv=1&jegy=6&lepes=\d+$/);
      await openFresh(link);
      assert.deepEqual(await engine.save(), nativeRun('elimtrace', system, ['--operations', '--digits', '6']), 'the link opens the same run');
      assert.deepEqual((await switches()).digits, '6');
      // A link written by hand with both: the fractions, which have no decimals.
      await openFresh(`${pageUrl('fitsilent')}#tort=1&jegy=4`);
      assert.deepEqual(await runToEnd(), nativeRun('fitsilent', null, ['--fractions']));
    });

    test('a link written by hand, and the browser\'s back and forward between data', async () => {
      const firstLines = (text) => screenLinesOf(nativeRun('elimtrace', text)).slice(0, 5);
      const shown = async () => (await engine.screenLines()).slice(0, 5);
      await openFresh(`${pageUrl('elimtrace')}#adat=4 | 2%0A`); // spaces as typed, a line end encoded
      assert.deepEqual(await shown(), firstLines('4 | 2\n').slice(0, 3));
      await runOn('1 0 | 5\n0 2 | 6\n');
      await engine.untilWaiting();
      assert.deepEqual(await shown(), firstLines('1 0 | 5\n0 2 | 6\n').slice(0, 4));
      // Once the page has followed the address (the page before goes on waiting until then).
      const go = (way) => engine.call((w) => new Promise((resolve) => {
        window.addEventListener('popstate', () => resolve(), { once: true });
        history[w]();
      }), way);
      await go('back');
      await engine.untilWaiting();
      assert.equal((await engine.call(panel)).data, '4 | 2\n', 'back: the data before');
      assert.deepEqual(await shown(), firstLines('4 | 2\n').slice(0, 3));
      await go('forward');
      await engine.untilWaiting();
      assert.deepEqual(await shown(), firstLines('1 0 | 5\n0 2 | 6\n').slice(0, 4));
    });

    test('typed data are kept in this browser until run; the heading follows the data run; a link copied from a file says where it works', async () => {
      const four = '1 0 0 0 | 1\n0 2 0 0 | 2\n0 0 3 0 | 3\n0 0 0 4 | 4\n';
      await openFresh(pageUrl('elimtrace'));
      await engine.click('data-toggle');
      await engine.press('Control+a');
      await engine.type('4 | 2');
      await openFresh(pageUrl('elimtrace')); // the tab closed and opened again
      assert.equal((await engine.call(panel)).data, '4 | 2', 'kept while not run');
      await runOn(four);
      assert.equal(await engine.untilWaiting(), true);
      const heading = 'elimtrace: Saját 4 × 4-es lineáris egyenletrendszer Gauss–Jordan-eliminációja lépésről lépésre.';
      assert.deepEqual(await engine.call(() => [document.getElementById('title').textContent, document.title]), [heading, heading]);
      await openFresh(pageUrl('elimtrace'));
      assert.equal((await engine.call(panel)).data.startsWith('#'), true, 'run, and no longer kept: the example again');
      await engine.click('data-toggle');
      await engine.click('copy-link');
      for (let tries = 0; !(await engine.text('data-note')); ++tries) {
        assert.ok(tries < 100, 'the note');
        await new Promise((resolve) => { setTimeout(resolve, 20); });
      }
      assert.match(await engine.text('data-note'), /fájlból van megnyitva: a hivatkozás csak ezen az eszközön, ugyanezzel a fájllal működik/);
    });

    test('a file opened from the device runs as the Linux program runs it: Notepad\'s byte-order mark and line ends, and bytes that are no UTF-8', async () => {
      await engine.open('fitsilent');
      await engine.untilWaiting();
      await engine.click('data-toggle');
      const notepad = Buffer.from(`\ufeff${points.replaceAll('\n', '\r\n')}`);
      await choose(dataFile(notepad));
      assert.deepEqual(await runToEnd(), nativeRun('fitsilent', notepad));
      assert.equal((await engine.call(panel)).data, points, 'the field shows its text');

      await engine.click('data-toggle');
      const broken = Buffer.concat([Buffer.from('0 1\n1 '), Buffer.from([0xff]), Buffer.from(' 3\n')]);
      await choose(dataFile(broken));
      assert.equal(await engine.untilWaiting(), false);
      const state = await engine.call(panel);
      assert.equal(state.error, pageMessage('fitsilent', broken).text);
      assert.match(state.error, /„˙” nem szám/, 'no UTF-8: read as Windows-1250, whose 0xFF is "˙"');
      assert.equal(state.data, '0 1\n1 ˙ 3\n', 'the field shows the text the program read');
      assert.equal(state.exit, '2');
      assert.match(state.hash, /^#adat=0%201%0A1%20%FF%203%0A$/, 'its bytes in the link as they are');

      // Saved by Notepad as "ANSI" on a Hungarian Windows, and as "Unicode".
      const comment = '# Hőmérséklet, első mérés\n';
      const ansi = Buffer.concat([Buffer.from('# H\xF5m\xE9rs\xE9klet, els\xF5 m\xE9r\xE9s\n', 'latin1'), Buffer.from(points)]);
      const unicode = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(comment + points, 'utf16le')]);
      for (const bytes of [ansi, unicode]) {
        await openSheet();
        await choose(dataFile(bytes));
        assert.deepEqual(await runToEnd(), nativeRun('fitsilent', bytes));
        assert.equal((await engine.call(panel)).data, comment + points, 'the field shows the text, its accents too');
      }
    });

    // Bad data, each with a word of the message it gets: the page shows the Linux program's
    // message on them, as "LINE. sor, COLUMN. oszlop: …", and the run ends with status 2.
    const bad = [
      ['elimtrace', '', 'üres adat'],
      ['elimtrace', '# csak megjegyzés\n\n', 'üres adat'],
      ['elimtrace', '1 2 | 3\n4 | 5\n', 'kevés együttható'],
      ['elimtrace', '1 2x | 3\n', 'nem szám'],
      ['elimtrace', '1 --1 | 3\n', 'nem szám'],
      ['elimtrace', '1 1..2 | 3\n', 'nem szám'],
      ['elimtrace', '1/0 | 3\n', 'nevezője nulla'],
      ['elimtrace', '1e400 | 3\n', 'túl nagy szám'],
      ['elimtrace', 'nan | 3\n', 'nem szám'],
      ['elimtrace', '1 | inf\n', 'nem szám'],
      ['elimtrace', `${Array.from({ length: 13 }, () => `${'1 '.repeat(13)}| 1`).join('\n')}\n`, 'túl sok ismeretlen'],
      ['elimtrace', '1 2 | 3\n4 5 | 6\n7 8 | 9\n', 'túl sok egyenlet'],
      ['elimtrace', `${'1 '.repeat(600)}| 1\n`, 'túl hosszú sor'],
      ['elimtrace', '1 \u0001 | 3\n', 'bináris adat'],
      ['fittrace', '0 1\n1 4\n', 'kevés pont'],
      ['fittrace', '0 1\n1 4\n2 1\n3 4\n4 1\n5 4\n', 'túl sok pont'],
      ['fitsilent', '0 1\n1 4 2\n2 1\n', 'túl sok szám'],
      ['fitsilent', '0 1\n1\n2 1\n', 'kevés szám'],
      ['quadplot', 'sin(x; -1; 1; 0,1; -1; 1\n', 'zárójel'],
      ['quadplot', 'foo(x); -1; 1; 0,1; -1; 1\n', 'foo'],
      ['quadplot', 'x; -1; 1; 0; -1; 1\n', 'lépésköz'],
      ['quadplot', 'x; 1; -1; 0,1; -1; 1\n', 'üres intervallum'],
      ['quadplot', 'x; -1; 1; 0,1; 1; 1\n', 'üres y-tartomány'],
      ['quadplot', 'x; -1; 1; 0,1; -1\n', 'kevés mező'],
      ['quadplot', 'x; -1; 1; 0,1; -1; 1\n'.repeat(5), 'túl sok függvény'],
      ['quadsketch', 'x; 0; 1000000; 0,001; -1; 1\n', 'túl sok mintapont'],
      ['quadsketch', 'sqrt(x) x; 0; 1; 0,1; 0; 1\n', 'váratlan'],
    ];

    test('bad data: the program\'s message and its place next to the field, which keeps them and takes the focus there', async () => {
      let page = null;
      for (const [name, text, words] of bad) {
        const where = `${name} on ${JSON.stringify(text.slice(0, 40))}`;
        if (page !== name) {
          await engine.open(name);
          await engine.untilWaiting();
          page = name;
        }
        await runOn(text);
        assert.equal(await engine.untilWaiting(), false, `${where}: the run ends`);
        const state = await engine.call(panel);
        assert.equal(state.exit, '2', where);
        const expected = pageMessage(name, text);
        assert.equal(state.error, expected.text, where);
        assert.ok(state.error.includes(words), `${where}: ${state.error}`);
        assert.equal(state.data, text, `${where}: the field keeps the data`);
        assert.equal(state.invalid, 'true', where);
        assert.equal(state.open && state.focus, 'data', `${where}: the field has the focus`);
        const { line, column } = expected;
        const before = text.split('\n').slice(0, line - 1).join('\n');
        const offset = (line > 1 ? before.length + 1 : 0) + [...(text.split('\n')[line - 1] ?? '')].slice(0, column - 1).join('').length;
        assert.equal(state.cursor, offset, `${where}: the cursor at the fault`);
      }
      await engine.open('elimtrace');
      await engine.untilWaiting();
      await runOn('1 | 2\n');
      assert.equal(await engine.untilWaiting(), true);
      const mended = await engine.call(panel);
      assert.deepEqual([mended.error, mended.invalid], ['', null], 'mended data clear the message');
      assert.deepEqual(await engine.errors(), []);
    });

    test('a run-time error on own data ends as the program\'s own, with its explanation', async () => {
      await engine.open('elimtrace');
      await engine.untilWaiting();
      await runOn('1e308 1e308 | 1e308\n-1e308 1e308 | 1e308\n'); // an entry beyond the largest Real
      await engine.pressUntilEnd();
      assert.equal(await engine.exitStatus(), '205');
      const lines = await engine.screenLines();
      const report = lines.slice(lines.findLastIndex((line) => line.startsWith('Runtime error'))).join('');
      assert.match(report, /^Runtime error 205 at \$[0-9A-F]{16}: .*túlcsordulás.*\(kb\. 1,8e308\)$/, 'the report, wrapped at the screen\'s edge');
      assert.equal((await engine.call(panel)).error, '', 'not a fault of the data\'s form');
    });
  });
}

describe('own data on a phone, with a screen reader, without a request (Chromium)', () => {
  const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  let engine;
  before(async () => { engine = await start('chromium'); });
  after(async () => { await engine?.close(); });

  test('a shared link on a small phone runs on its data; the panel\'s controls are 44 px and on the page; axe finds nothing', async () => {
    const link = `${pageUrl('fittrace')}#adat=${encodeURIComponent(points)}`;
    await engine.open(link, { device: 'small phone' });
    assert.equal(await engine.untilWaiting(), true);
    const expected = screenLinesOf(nativeRun('fittrace', points));
    assert.deepEqual((await engine.screenLines()).slice(0, 3), expected.slice(0, 3));
    await engine.tap('data-toggle');
    const boxes = await engine.call(() => {
      const box = (e) => {
        e.scrollIntoView({ block: 'nearest' }); // the panel scrolls where the phone is short
        return e.getBoundingClientRect().toJSON();
      };
      return {
        viewport: { left: 0, top: 0, right: document.documentElement.clientWidth, bottom: document.documentElement.clientHeight },
        width: document.documentElement.scrollWidth,
        controls: [...document.querySelectorAll('#own-data button, #data-file-label, #data-link, #data, #bar button')]
          .filter((e) => e.checkVisibility()).map((e) => ({ id: e.id, ...box(e) })),
        fontSize: parseFloat(getComputedStyle(document.getElementById('data')).fontSize),
      };
    });
    assert.equal(boxes.width, boxes.viewport.right, 'the page never scrolls sideways');
    assert.ok(boxes.fontSize >= 16, 'a phone does not zoom into the field');
    for (const control of boxes.controls) {
      assert.ok(control.width >= 44 && control.height >= 44, `${control.id}: 44 × 44 px at least: ${JSON.stringify(control)}`);
      assert.ok(within(control, boxes.viewport), `${control.id}: on the page: ${JSON.stringify(control)}`);
    }
    // An on-screen keyboard that covers the lower 380 px of the page (as a phone's does, over the
    // page, where the browser keeps the page's size): the sheet sits on what is left, its run
    // button in view there; the keyboard gone, the sheet back at the bottom.
    const keyboard = (covered) => engine.call((c) => {
      const view = window.visualViewport;
      Object.defineProperty(view, 'height', { configurable: true, get: () => window.innerHeight - c });
      view.dispatchEvent(new Event('resize'));
      const run = document.getElementById('use-data').getBoundingClientRect();
      const sheet = document.getElementById('own-data').getBoundingClientRect();
      return { run: run.toJSON(), sheet: sheet.toJSON(), seen: view.height };
    }, covered);
    const typing = await keyboard(380);
    assert.ok(typing.sheet.bottom <= typing.seen + 0.5 && typing.run.bottom <= typing.seen + 0.5 && typing.run.top >= 0,
      `the run button above the keyboard: ${JSON.stringify(typing)}`);
    const done = await keyboard(0);
    assert.ok(Math.abs(done.sheet.bottom - boxes.viewport.bottom) < 0.5, `the sheet at the bottom again: ${JSON.stringify(done)}`);

    await engine.call(axeSource);
    const axe = () => engine.call(async () => {
      const result = await window.axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
      return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(await axe(), [], 'the panel open');
    await engine.call(() => { document.getElementById('data').value = '0 1\n'; });
    await engine.tap('use-data');
    await engine.untilWaiting();
    assert.deepEqual(await axe(), [], 'with a message');
    const tree = await engine.accessibilityTree();
    assert.ok(tree.some((n) => n.role === 'alert' && /^\d+\. sor, \d+\. oszlop: .*kevés pont/.test(n.text)),
      `the message is an alert: ${JSON.stringify(tree.filter((n) => n.role === 'alert'))}`);
    assert.ok(tree.some((n) => n.role === 'textbox' && /adatai/.test(n.name)), 'the field has its label');
    assert.ok(tree.some((n) => n.role === 'button' && n.name === 'Fájl megnyitása…'), 'the file button has its name');
    assert.deepEqual(await engine.requests(), [], 'no request, the fragment never leaves the page');
  });
});
