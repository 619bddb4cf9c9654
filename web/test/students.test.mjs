// The pages for every student: on phones, tablets, laptops and projectors; by touch; by the
// keyboard alone; with a screen reader; with no network; and under a student's worst treatment
// (a hundred restarts, a thousand keys at once).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import {
  devices, exitStatus, indexUrl, keyCounts, nativeOutput, openPage, openProgram, pageUrl, pressUntilEnd, save,
  screenLinesOf, startBrowser, startDeviceBrowser, unreachableColumns, untilWaiting, within,
} from './support.mjs';
import { isGraphics as graphics, namesOf } from '../programs.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const programs = namesOf();

let browser; // 1024 × 768, downloads allowed
let devicesBrowser;
before(async () => {
  browser = await startBrowser();
  devicesBrowser = await startDeviceBrowser();
});
after(async () => {
  await browser?.close();
  await devicesBrowser?.close();
});

const nativeLines = (name) => screenLinesOf(nativeOutput(name));

// Where the parts of a page are, in CSS pixels of the layout viewport.
function layout(page) {
  return page.evaluate(() => {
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
      buttons: [...document.querySelectorAll('button')].filter((b) => !b.hidden).map((b) => ({ id: b.id, ...box(b) })),
      fontSize: parseFloat(getComputedStyle(screen).fontSize),
      scale: Number(screen.dataset.scale),
      smooth: getComputedStyle(screen).imageRendering === 'auto',
    };
  });
}

describe('on every screen', () => {
  for (const device of Object.keys(devices)) {
    test(`${device}: the whole picture, every column of text within reach, legible, buttons of 44 px beside the screen`, async () => {
      const context = await devicesBrowser.newContext(device);
      for (const name of ['fittrace', 'quadplot']) {
        const page = await openProgram(context, name);
        if (!graphics(name)) await pressUntilEnd(page, () => page.keyboard.press('Enter')); // every line there
        const l = await layout(page);
        const where = `${device}, ${name}: ${JSON.stringify(l)}`;
        assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), l.viewport.width, `the page itself never scrolls sideways; ${where}`);
        for (const button of l.buttons) {
          assert.ok(button.width >= 44 && button.height >= 44, `button ${button.id} is 44 × 44 px at least; ${where}`);
          assert.ok(within(button, { left: 0, top: 0, right: l.viewport.width, bottom: l.viewport.height }), `button ${button.id} on the page; ${where}`);
        }
        if (graphics(name)) {
          assert.ok(within(l.screen, l.stage), `the picture within the page, never cut; ${where}`);
          assert.ok(l.screen.bottom <= l.bar.top + 0.5, `the bar does not cover the picture; ${where}`);
          const room = { width: l.stage.width - 2 * l.stage.padding, height: l.stage.height - 2 * l.stage.padding };
          const fits = Math.min(room.width / 640, room.height / 480);
          if (l.ratio >= 2 && Math.floor(fits * l.ratio) < 2 || Math.floor(fits * l.ratio) === 0) {
            // Only one device pixel per picture pixel fits (or not even one): as large as it fits.
            assert.ok(l.screen.width >= room.width - 1 || l.screen.height >= room.height - 1, `the picture fills its room; ${where}`);
            assert.equal(l.smooth, Math.floor(fits * l.ratio) === 0, `smooth only when scaled down; ${where}`);
          } else {
            assert.equal(l.scale, Math.floor(fits * l.ratio), `the largest whole scale of device pixels; ${where}`);
            assert.equal(l.smooth, false);
          }
        } else {
          assert.ok(l.fontSize >= 12, `the text is 12 px at least; ${where}`);
          assert.ok(within(l.screen, l.stage), `the text screen within the page; ${where}`);
          assert.ok(l.screen.bottom <= l.bar.top + 0.5, `the bar does not cover the text; ${where}`);
          assert.deepEqual(await page.evaluate(unreachableColumns), [], `every character within reach; ${where}`);
        }
        await page.close();
      }
      await context.close();
    });
  }

  test('the large phone: the picture spans 95 % of the width in portrait, and the whole height left in landscape', async () => {
    for (const [device, check] of [['large phone', (l) => l.screen.width >= 0.95 * l.viewport.width],
      ['large phone in landscape', (l) => l.screen.height >= l.stage.height - 2 * l.stage.padding - 1]]) {
      const context = await devicesBrowser.newContext(device);
      const page = await openProgram(context, 'quadsketch');
      const l = await layout(page);
      assert.ok(check(l), `${device}: ${JSON.stringify(l)}`);
      await context.close();
    }
  });

  test('on a 360 px phone the buttons stay on one line, while running and at the end', async () => {
    const context = await devicesBrowser.newContext('small phone');
    for (const name of ['quadplot', 'elimtrace']) {
      const page = await openProgram(context, name);
      for (let stage = 0; stage < 2; ++stage) {
        const { buttons } = await layout(page);
        assert.ok(buttons.length >= 2 && buttons.every((b) => Math.abs(b.top - buttons[0].top) < 1), `${name}: ${JSON.stringify(buttons)}`);
        await pressUntilEnd(page, () => page.tap('#key'));
      }
      await page.close();
    }
    await context.close();
  });
});

describe('by touch', () => {
  test('each program runs to the end by taps on the key button alone on a small phone', async () => {
    const context = await devicesBrowser.newContext('small phone');
    for (const name of programs) {
      const page = await openProgram(context, name);
      assert.equal(await pressUntilEnd(page, () => page.tap('#key')), keyCounts[name], name);
      assert.equal(await exitStatus(page), '0');
      if (!graphics(name)) assert.deepEqual(await page.evaluate(() => window.program.screenLines()), nativeLines(name));
      assert.deepEqual(page.errors, []);
      await page.close();
    }
    await context.close();
  });

  test('pinch zoom is allowed, a double tap does not zoom and does not select on a picture', async () => {
    const context = await devicesBrowser.newContext('small phone');
    const page = await openProgram(context, 'quadplot');
    const viewport = await page.evaluate(() => document.querySelector('meta[name=viewport]').content);
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);
    const styles = await page.evaluate(() => ({
      touch: getComputedStyle(document.body).touchAction,
      select: getComputedStyle(document.getElementById('screen')).userSelect,
    }));
    assert.equal(styles.touch, 'manipulation'); // panning and pinch zoom, no double-tap zoom
    assert.equal(styles.select, 'none');
    await page.tap('#screen');
    await page.tap('#screen');
    assert.equal(await page.evaluate(() => [window.visualViewport.scale, String(window.getSelection())]).then(([s, t]) => `${s}|${t}`), '1|');
    await context.close();
  });
});

describe('by the keyboard alone', () => {
  // The element that has the focus, and whether its focus can be seen.
  const focused = (page) => page.evaluate(() => {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    return { id: element.id || element.tagName, seen: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
  });
  const waitsSoFar = (page) => page.evaluate(() => Number(/\((\d+)\. várakozás\)/.exec(document.getElementById('status').textContent)?.[1] ?? 0));

  for (const name of ['elimtrace', 'quadplot']) {
    test(`${name}: Tab and Shift+Tab move between the screen and the buttons and never reach the program; Enter and Space on a button do only what it does`, async () => {
      const page = await openProgram(browser.context, name);
      assert.deepEqual(await focused(page), { id: 'screen', seen: true }, 'the screen has the focus when the page opens');
      await page.keyboard.press('Tab');
      assert.deepEqual(await focused(page), { id: 'key', seen: true });
      await page.keyboard.press('Tab');
      assert.deepEqual(await focused(page), { id: 'save', seen: true });
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.press('Shift+Tab');
      assert.deepEqual(await focused(page), { id: 'screen', seen: true });
      assert.equal(await waitsSoFar(page), 1, 'no Tab has ended a wait');

      // Save from the keyboard: a download, and no key for the program.
      await page.keyboard.press('Tab');
      await page.keyboard.press('Tab');
      const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
      assert.equal(download.suggestedFilename(), `${name}.${graphics(name) ? 'png' : 'txt'}`);
      assert.equal(await waitsSoFar(page), 1, 'Enter on the save button is not a key for the program');

      // The key button from the keyboard: one key each, for Enter and for Space.
      await page.keyboard.press('Shift+Tab');
      assert.deepEqual(await focused(page), { id: 'key', seen: true });
      await page.keyboard.press('Enter');
      await untilWaiting(page);
      await page.keyboard.press(' ');
      await untilWaiting(page);
      assert.equal(await waitsSoFar(page), 3);

      // Back on the screen, keys go to the program to its end; then the restart button has the
      // focus, and Enter starts the program again, its screen taking the keys.
      await page.keyboard.press('Shift+Tab');
      assert.deepEqual(await focused(page), { id: 'screen', seen: true });
      assert.equal(await pressUntilEnd(page, () => page.keyboard.press('x')), keyCounts[name] - 2);
      assert.deepEqual(await focused(page), { id: 'restart', seen: true });
      await page.keyboard.press('Enter');
      assert.equal(await untilWaiting(page), true);
      assert.deepEqual(await focused(page), { id: 'screen', seen: true });
      assert.equal(await pressUntilEnd(page, () => page.keyboard.press('x')), keyCounts[name]);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  test('the text screen scrolls by Shift with the arrows and Page keys, and the keys stay the program\'s', async () => {
    const context = await devicesBrowser.newContext('small phone');
    const page = await openProgram(context, 'fittrace');
    await pressUntilEnd(page, () => page.keyboard.press('x'));
    const position = () => page.evaluate(() => {
      const s = document.getElementById('screen');
      return { top: s.scrollTop, left: s.scrollLeft, bottom: s.scrollHeight - s.clientHeight, right: s.scrollWidth - s.clientWidth };
    });
    let p = await position();
    assert.ok(p.bottom > 0 && p.right > 0, 'the run is taller and wider than a phone');
    assert.equal(p.top, p.bottom, 'the screen follows the newest line');
    await page.focus('#screen');
    await page.keyboard.press('Shift+Home');
    assert.equal((await position()).top, 0);
    await page.keyboard.press('Shift+PageDown');
    await page.keyboard.press('Shift+ArrowRight');
    p = await position();
    assert.ok(p.top > 0 && p.left > 0, JSON.stringify(p));
    await page.keyboard.press('Shift+End');
    assert.equal((await position()).top, p.bottom);
    await context.close();
  });

  test('the browser\'s shortcuts stay the browser\'s: the text is selected and copied, and no wait ends', async () => {
    const page = await openProgram(browser.context, 'elimtrace');
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.keyboard.press('Control+a');
    await page.keyboard.press('Control+c');
    await page.keyboard.press('Control+f');
    await page.keyboard.press('Escape'); // a key for the program, the find bar being the browser's own
    await untilWaiting(page);
    assert.equal(await waitsSoFar(page), 2, 'only the Escape ended a wait');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.match(copied, /\*\*\*\* Kezdetben\. \*\*\*\*\n {8}A-mátrix {7}=b-vektor\n/);
    await page.close();
  });

  test('the index page\'s links are reached by Tab, seen, 44 px high, and open their page', async () => {
    const page = await openPage(browser.context, indexUrl());
    for (const name of programs) {
      await page.keyboard.press('Tab');
      const link = await page.evaluate(() => {
        const a = document.activeElement;
        const r = a.getBoundingClientRect();
        return { text: a.textContent, height: r.height, width: r.width, outline: getComputedStyle(a).outlineStyle };
      });
      assert.equal(link.text, name);
      assert.ok(link.height >= 44 && link.width >= 44 && link.outline !== 'none', JSON.stringify(link));
    }
    await page.keyboard.press('Shift+Tab');
    await Promise.all([page.waitForURL(/quadplot\.html$/), page.keyboard.press('Enter')]);
    await untilWaiting(page);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});

describe('with a screen reader', () => {
  const axe = async (page) => {
    await page.evaluate(axeSource); // evaluated by the test, outside the page's own policy
    return page.evaluate(async () => {
      const result = await window.axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } });
      return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
  };

  test('axe finds no violation of WCAG 2.1 A and AA on any page, at its first wait and at its end', async () => {
    for (const name of programs) {
      const page = await openProgram(browser.context, name);
      assert.deepEqual(await axe(page), [], `${name}, at its first wait`);
      await pressUntilEnd(page, () => page.keyboard.press('x'));
      assert.deepEqual(await axe(page), [], `${name}, at its end`);
      await page.close();
    }
    const index = await openPage(browser.context, indexUrl());
    assert.deepEqual(await axe(index), [], 'the index page');
    await index.close();
  });

  // The browser's own accessibility tree, as a screen reader gets it.
  async function accessibilityTree(page) {
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const text = (node) => (node.role?.value === 'StaticText' ? node.name.value : (node.childIds ?? []).map((id) => text(byId.get(id))).join(''));
    return nodes.filter((n) => !n.ignored).map((n) => ({ role: n.role?.value, name: n.name?.value ?? '', text: text(n),
      live: n.properties?.find((p) => p.name === 'live')?.value.value }));
  }

  test('a console page\'s text is in the accessibility tree, in a polite log; the status tells each wait', async () => {
    const page = await openProgram(browser.context, 'elimtrace');
    await page.keyboard.press('x');
    await page.keyboard.press('x');
    await untilWaiting(page);
    const tree = await accessibilityTree(page);
    const log = tree.find((n) => n.role === 'log');
    assert.equal(log?.name, 'A program kimenete');
    assert.equal(log.live, 'polite');
    const written = (await save(page)).toString('utf8');
    assert.ok(written.includes('**** A(z) 2 transzformáció után. ****'));
    assert.equal(log.text, written.replaceAll('\r', ''), 'the whole run so far, as written');
    const status = tree.find((n) => n.role === 'status');
    assert.equal(status.text, 'A program egy billentyű lenyomására vár (3. várakozás).');
    assert.equal(status.live, 'polite');
    await page.close();
  });

  test('what a console program writes before a wait is added to the log in one piece', async () => {
    const page = await openProgram(browser.context, 'fittrace');
    const pieces = () => page.evaluate(() => [...document.getElementById('screen').children].map((c) => c.textContent));
    assert.equal((await pieces()).length, 1);
    await page.keyboard.press('x');
    await untilWaiting(page);
    const [first, second] = await pieces();
    const expected = nativeOutput('fittrace').toString('utf8').replaceAll('\r', '');
    assert.ok(expected.startsWith(first + second), 'two pieces, one for each wait, in order');
    assert.ok(second.length > 0);
    await page.close();
  });

  test('the picture has a text alternative: its title, and which panels have been drawn', async () => {
    const page = await openProgram(browser.context, 'quadplot');
    const image = async () => (await accessibilityTree(page)).find((n) => n.role === 'image');
    assert.equal((await image()).name,
      'quadplot képe. Sin fv. 1.ábra: rajz van benne; 2.ábra: üres; 3.ábra: üres; Fejlesztési lehetöség: üres.');
    await page.keyboard.press('x');
    await page.keyboard.press('x');
    await untilWaiting(page);
    assert.match((await image()).name, /1\.ábra: rajz van benne; 2\.ábra: rajz van benne; 3\.ábra: rajz van benne; Fejlesztési lehetöség: üres\.$/);
    await page.keyboard.press('x');
    await untilWaiting(page);
    assert.match((await image()).name, /^quadplot képe\. Cos fv\. 1\.ábra: rajz van benne; 2\.ábra: üres;/, 'the next stage');
    await page.close();

    const sketch = await openProgram(browser.context, 'quadsketch');
    assert.match((await accessibilityTree(sketch)).find((n) => n.role === 'image').name, /^quadsketch képe\. Rajzoló program\. 1\.ábra: rajz van benne;/);
    await sketch.close();
  });

  test('no English on a page, not even for assistive technology', async () => {
    for (const name of ['elimtrace', 'quadplot']) {
      const page = await openProgram(browser.context, name);
      const texts = (await accessibilityTree(page)).flatMap((n) => [n.name]).filter(Boolean);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'hu');
      for (const text of texts) assert.doesNotMatch(text, /\b(terminal|input|image|canvas|output|press|key|save|restart|program output)\b/i, text);
      await page.close();
    }
  });
});

describe('no network', () => {
  test('no page makes a request, and each forbids every connection', async () => {
    for (const url of [...programs.map(pageUrl), indexUrl()]) {
      const page = await openPage(browser.context, url);
      await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 100)));
      if (url !== indexUrl()) {
        await untilWaiting(page);
        await page.keyboard.press('x');
        await untilWaiting(page);
      }
      const policy = await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content);
      assert.match(policy, /default-src 'none'/, url);
      assert.doesNotMatch(policy, /connect-src|'unsafe-inline'|'unsafe-eval'|\*/, url);
      const refused = await page.evaluate(() => fetch('http://127.0.0.1:9/').then(() => 'connected', () => 'refused'));
      assert.equal(refused, 'refused', `${url}: a connection is refused`);
      assert.deepEqual(page.requests, [], `${url}: no request beyond the page itself`);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });
});

describe('robust', () => {
  // The resident memory of the browser's renderer processes, in MB.
  async function rendererMemory() {
    const session = await browser.context.browser().newBrowserCDPSession();
    const { processInfo } = await session.send('SystemInfo.getProcessInfo');
    await session.detach();
    return processInfo.filter((p) => p.type === 'renderer')
      .map((p) => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${p.id}/status`, 'utf8'))[1]) / 1024)
      .reduce((a, b) => a + b, 0);
  }

  test('restarted 100 times in a row from the keyboard, a page stays exact and its memory does not grow', async () => {
    const page = await openProgram(browser.context, 'fitsilent');
    const session = await page.context().newCDPSession(page);
    let settled = 0;
    for (let run = 1; run <= 100; ++run) {
      assert.equal(await pressUntilEnd(page, () => page.keyboard.press('Enter')), keyCounts.fitsilent);
      assert.equal(await exitStatus(page), '0');
      if (run === 20 || run === 100) {
        await session.send('HeapProfiler.collectGarbage');
        if (run === 20) settled = await rendererMemory();
      }
      if (run < 100) await page.keyboard.press('Enter'); // the restart button has the focus
    }
    const grown = await rendererMemory() - settled;
    assert.ok(grown < 16, `the renderers grew by ${grown.toFixed(1)} MB from the 20th run to the 100th`);
    assert.equal((await save(page)).toString('hex'), nativeOutput('fitsilent').toString('hex'));
    assert.deepEqual(await page.evaluate(() => window.program.screenLines()), nativeLines('fitsilent'));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  for (const [name, key] of [['elimtrace', 'F5'], ['quadplot', 'x']]) {
    test(`${name}: 1000 keys (${key}) within a second are queued whole or dropped, and the page stays responsive`, async () => {
      const page = await openProgram(browser.context, name);
      const took = await page.evaluate((k) => {
        const start = performance.now();
        const screen = document.getElementById('screen');
        for (let i = 0; i < 1000; ++i) screen.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true }));
        return performance.now() - start;
      }, key);
      assert.ok(took < 1000, `${took} ms`);
      assert.equal(await untilWaiting(page), false);
      assert.equal(await exitStatus(page), '0');
      if (!graphics(name)) {
        assert.deepEqual(await page.evaluate(() => window.program.screenLines()), nativeLines(name), 'the run is exact');
      }
      const answered = await page.evaluate(() => new Promise((resolve) => {
        const start = performance.now();
        requestAnimationFrame(() => resolve(performance.now() - start));
      }));
      assert.ok(answered < 200, `the next frame came after ${answered} ms`);
      await page.click('#restart');
      assert.equal(await untilWaiting(page), true);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
