// The page around the program, in Chromium (engines.test.mjs runs every page's pictures,
// transcripts, keys, saves and restarts in each engine): a run-time error's report, a character
// typed beyond ASCII, a page hidden behind another tab, and the picture at a large screen's whole
// scales.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { start } from './engines.mjs';
import { assertPicture } from './support.mjs';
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

  test('resized during a wait, the canvas fills the page at a whole scale, centred, and shows the same picture', async () => {
    const [name] = namesOf('graphics');
    await open(name);
    const layout = () => engine.call(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
      const screen = document.getElementById('screen');
      const box = screen.getBoundingClientRect();
      const stage = document.getElementById('stage').getBoundingClientRect();
      resolve({ scale: Number(screen.dataset.scale), picture: [screen.width, screen.height], width: box.width,
        height: box.height, left: box.left - stage.left, right: stage.right - box.right, stageWidth: stage.width,
        stageHeight: stage.height });
    }))));
    for (const [width, height] of [[700, 600], [1400, 1100], [2000, 1600]]) {
      await engine.setSize(width, height);
      const l = await layout();
      const expected = Math.max(1, Math.floor(Math.min(l.stageWidth / l.picture[0], l.stageHeight / l.picture[1])));
      assert.equal(l.scale, expected, JSON.stringify({ width, height, l }));
      assert.deepEqual([l.width, l.height], l.picture.map((side) => side * expected));
      assert.ok(Math.abs(l.left - l.right) <= 1, 'centred');
      assertPicture(await engine.pixels(), name, 1, `${name}, resized to ${width} × ${height} during the wait`);
    }
    await engine.setSize(1024, 768);
  });
});
