// The five pages in Chromium, opened from file://: every picture and transcript exact, the keys
// each program takes however they come, and the page's own life (hidden, resized, ended,
// started again).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  differingPixels, exitStatus, golden, keyCounts, nativeOutput, openProgram, pressUntilEnd, save,
  screenLinesOf, startBrowser, untilWaiting,
} from './support.mjs';
import { namesOf } from '../programs.mjs';

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

const graphicsPrograms = namesOf('graphics');
const consolePrograms = namesOf('console');

// The canvas, and the PNG that #save gives, against the golden screen of that wait.
async function assertScreen(page, name, wait, saving = true) {
  const expected = golden(name, wait);
  assert.deepEqual(await differingPixels(page, expected), { count: 0, first: null }, `${name}, wait ${wait}: the canvas`);
  if (!saving) return;
  assert.deepEqual(await differingPixels(page, expected, await save(page)), { count: 0, first: null },
    `${name}, wait ${wait}: the saved PNG`);
}

describe('graphics pages', () => {
  for (const name of graphicsPrograms) {
    test(`${name}: the picture at each of the 12 waits is the golden screen, on the canvas and saved`, async () => {
      // Two runs, each saving at half of the waits: Chromium starts no more than ten downloads
      // from one page.
      for (const saved of [[1, 6], [7, 12]]) {
        const page = await openProgram(browser.context, name);
        for (let wait = 1; wait <= 12; ++wait) {
          assert.ok(await untilWaiting(page), `${name} ended before wait ${wait}`);
          await assertScreen(page, name, wait, wait >= saved[0] && wait <= saved[1]);
          await page.keyboard.press('x');
        }
        assert.equal(await untilWaiting(page), false);
        assert.equal(await exitStatus(page), '0');
        assert.deepEqual(page.errors, []);
        await page.close();
      }
    });
  }

  test('resized during a wait, the canvas fills the page at a whole scale, centred, and shows the same picture', async () => {
    const page = await openProgram(browser.context, 'quadplot');
    const layout = () => page.evaluate(() => {
      const box = document.getElementById('screen').getBoundingClientRect();
      const stage = document.getElementById('stage').getBoundingClientRect();
      return { scale: Number(document.getElementById('screen').dataset.scale), width: box.width, height: box.height,
        left: box.left - stage.left, right: stage.right - box.right, stageWidth: stage.width, stageHeight: stage.height };
    });
    for (const size of [{ width: 700, height: 600 }, { width: 1400, height: 1100 }, { width: 2000, height: 1600 }]) {
      await page.setViewportSize(size);
      const stage = await page.evaluate(() => document.getElementById('stage').getBoundingClientRect().toJSON());
      const expected = Math.max(1, Math.floor(Math.min(stage.width / 640, stage.height / 480)));
      await page.waitForFunction((scale) => document.getElementById('screen').dataset.scale === String(scale), expected);
      const l = await layout();
      assert.equal(l.scale, expected, JSON.stringify({ size, l }));
      assert.deepEqual([l.width, l.height], [640 * expected, 480 * expected]);
      assert.ok(Math.abs(l.left - l.right) <= 1, 'centred');
      await assertScreen(page, 'quadplot', 1); // resized during the wait: the same picture, the same run
    }
    await page.close();
  });
});

describe('console pages', () => {
  for (const name of consolePrograms) {
    test(`${name}: the text screen shows what the native program writes, and the saved transcript is its output`, async () => {
      const expected = nativeOutput(name);
      const page = await openProgram(browser.context, name);
      assert.equal(await pressUntilEnd(page, () => page.keyboard.press('x')), keyCounts[name]);
      assert.equal(await exitStatus(page), '0');
      assert.equal((await save(page)).toString('hex'), expected.toString('hex'), 'the saved transcript, byte for byte');
      assert.deepEqual(await page.evaluate(() => window.program.screenLines()), screenLinesOf(expected));
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('a transcript saved during a wait is what the program has written so far', async () => {
    const page = await openProgram(browser.context, 'elimtrace');
    const whole = nativeOutput('elimtrace').toString('utf8');
    const saved = (await save(page)).toString('utf8');
    assert.ok(saved.length > 0 && whole.startsWith(saved), saved);
    assert.ok(saved.startsWith('**** Kezdetben. ****\n') && saved.endsWith('  3:  1.00  2.00  2.00 =  5.00\n'),
      'the first wait comes after the system as given');
    await page.close();
  });
});

describe('keys', () => {
  for (const [name, count] of Object.entries(keyCounts)) {
    test(`${name} takes ${count} keys: one by one, all typed ahead, and from the key button`, async () => {
      let page = await openProgram(browser.context, name);
      assert.equal(await pressUntilEnd(page, () => page.keyboard.press('Enter')), count, 'one by one');
      await page.close();

      page = await openProgram(browser.context, name);
      await page.keyboard.type('k'.repeat(count - 1)); // all but the last: the program still waits
      assert.equal(await untilWaiting(page), true, 'one key short');
      await page.keyboard.type('k');
      assert.equal(await untilWaiting(page), false, 'typed ahead');
      assert.equal(await exitStatus(page), '0');
      await page.close();

      page = await openProgram(browser.context, name);
      assert.equal(await pressUntilEnd(page, () => page.click('#key')), count, 'the key button');
      await page.close();
    });
  }

  test('a special key ends two waits of a graphics program and one of a console program', async () => {
    let page = await openProgram(browser.context, 'quadplot');
    await page.keyboard.press('ArrowUp');
    await untilWaiting(page);
    await assertScreen(page, 'quadplot', 3);
    assert.equal(await pressUntilEnd(page, () => page.keyboard.press('F1')) * 2, 10);
    await page.close();

    page = await openProgram(browser.context, 'elimtrace');
    await page.keyboard.press('ArrowUp');
    assert.equal(await pressUntilEnd(page, () => page.keyboard.press('F5')), keyCounts.elimtrace - 1);
    await page.close();
  });
});

describe('the page around the program', () => {
  test('a graphics program\'s run-time error shows its report below the picture', async () => {
    const page = await openProgram(browser.context, 'graph_range_probe');
    assert.equal(await page.isVisible('#report'), false);
    await page.keyboard.press('x');
    assert.equal(await untilWaiting(page), false);
    assert.equal(await exitStatus(page), '201');
    assert.match(await page.textContent('#report'),
      /^Runtime error 201 at \$[0-9A-F]{16}: tartományhiba: a\(z\) 40120 érték kívül esik a\(z\) -32768\.\.32767 tartományon\n$/);
    assert.equal(await page.isVisible('#report'), true);
    assert.equal(await page.isVisible('#screen'), true, 'the last picture stays in view beside the report');
    await page.close();
  });

  test('a key typed as UTF-8 reaches a console program as its CP437 character', async () => {
    const page = await openProgram(browser.context, 'range_probe');
    const session = await page.context().newCDPSession(page);
    const key = { key: 'é', text: 'é', unmodifiedText: 'é', code: 'Semicolon', windowsVirtualKeyCode: 186 };
    await session.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
    await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    assert.equal(await untilWaiting(page), false);
    // é is 130 in CP437, a negative char: 40000 - 126 is stored into a 16-bit integer.
    assert.match((await save(page)).toString('utf8'), /a\(z\) 39874 érték/);
    await page.close();
  });

  test('a run-time error shows its report in the page and ends the run with its status', async () => {
    const page = await openProgram(browser.context, 'range_probe');
    await page.keyboard.press('x'); // 40000 + 120 stored into a 16-bit integer
    assert.equal(await untilWaiting(page), false);
    assert.equal(await exitStatus(page), '201');
    assert.match(await page.textContent('#status'), /hibával.*201/);
    assert.equal(await page.isVisible('#restart'), true);
    const report = /^ready\nhalf a lineRuntime error 201 at \$[0-9A-F]{16}: tartományhiba: a\(z\) 40120 érték kívül esik a\(z\) -32768\.\.32767 tartományon\n$/;
    const saved = (await save(page)).toString('utf8');
    assert.match(saved, report, 'what was written before the report, then the report');
    assert.doesNotMatch(saved, /\$0{16}/, 'the report names the place of the check');
    assert.equal((await page.evaluate(() => window.program.screenLines())).join('\n'),
      saved.slice(0, -1).replace(/(.{80})/g, '$1\n'), 'the screen shows it, wrapped at 80 columns');
    await page.close();
  });

  test('hidden behind another tab during a wait and shown again, it goes on where it was', async () => {
    const page = await openProgram(browser.context, 'quadsketch');
    await page.keyboard.press('x');
    await untilWaiting(page);
    const other = await browser.context.newPage();
    await other.bringToFront();
    await other.goto('about:blank');
    await page.waitForTimeout(200);
    await page.bringToFront();
    await assertScreen(page, 'quadsketch', 2);
    await page.keyboard.press('x');
    await untilWaiting(page);
    await assertScreen(page, 'quadsketch', 3);
    await other.close();
    await page.close();
  });

  for (const name of ['quadplot', 'fitsilent']) {
    test(`${name}: the end says so with the exit status, and a restart runs the program again`, async () => {
      const page = await openProgram(browser.context, name);
      const first = name === 'quadplot' ? null : await save(page);
      assert.equal(await exitStatus(page), null, 'no status while it runs');
      assert.equal(await page.isVisible('#restart'), false);
      await pressUntilEnd(page, () => page.keyboard.press('x'));
      assert.equal(await exitStatus(page), '0');
      assert.match(await page.textContent('#status'), /véget ért.*0/);
      if (name === 'quadplot') assert.equal(await page.isVisible('#screen'), false, 'the window closed at the end');
      await page.click('#restart');
      assert.equal(await untilWaiting(page), true);
      assert.equal(await exitStatus(page), null);
      if (name === 'quadplot') await assertScreen(page, name, 1);
      else assert.equal((await save(page)).toString('hex'), first.toString('hex'), 'a new transcript');
      assert.equal(await pressUntilEnd(page, () => page.keyboard.press('x')), keyCounts[name]);
      assert.equal(await exitStatus(page), '0');
      await page.close();
    });
  }
});
