// The pages in the classroom: the light scheme for a lit room and the full screen for the
// projector, in each browser engine (WEB_ENGINES); in Chromium also the system's own setting
// followed, and axe's contrast rules in both schemes.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { chosenEngines, start } from './engines.mjs';
import { assertPicture, expectedScale, expectedTranscript, indexUrl, screenLinesOf, unreachableColumns } from './support.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const scheme = () => ({
  scheme: document.documentElement.dataset.scheme,
  pressed: document.getElementById('scheme').getAttribute('aria-pressed'),
  ground: getComputedStyle(document.body).backgroundColor,
  text: getComputedStyle(document.getElementById('screen')).color,
});

for (const engineName of chosenEngines()) {
  describe(`the room in ${engineName}`, () => {
    let engine;
    before(async () => { engine = await start(engineName); });
    after(async () => { await engine?.close(); });

    const reopen = async (name) => {
      await engine.open('about:blank');
      await engine.open(name);
      await engine.untilWaiting();
    };

    test('the scheme switches between dark on white and white on black, is remembered, and leaves the picture as it is', async () => {
      await reopen('elimtrace');
      const first = await engine.call(scheme);
      const other = first.scheme === 'light' ? 'dark' : 'light';
      await engine.click('scheme');
      const switched = await engine.call(scheme);
      assert.equal(switched.scheme, other);
      assert.equal(switched.pressed, String(other === 'light'));
      assert.deepEqual([switched.ground, switched.text],
        other === 'light' ? ['rgb(255, 255, 255)', 'rgb(0, 0, 0)'] : ['rgb(0, 0, 0)', 'rgb(204, 204, 204)']);
      await reopen('quadplot');
      assert.equal((await engine.call(scheme)).scheme, other, 'remembered in this browser');
      assertPicture(await engine.pixels(), 'quadplot', 1, `${engineName}: the picture in the ${other} scheme`);
      await engine.click('scheme');
      await reopen('quadplot');
      assert.equal((await engine.call(scheme)).scheme, first.scheme);
      assertPicture(await engine.pixels(), 'quadplot', 1, `${engineName}: the picture in the ${first.scheme} scheme`);
      assert.deepEqual(await engine.errors(), []);
    });

    // The text size's steps at 1024 × 768, in CSS pixels where the browser's font size is 16 px;
    // the window fitted to (the whole 80 columns there) first.
    test('the text size: fitted to the window, or a step up to 32 px; remembered; in rem; 80 columns, sideways where they do not fit', async () => {
      await reopen('elimtrace');
      // The size, the choice, and whether a line of 80 columns fits in the screen's width.
      const look = () => engine.call(() => {
        const screen = document.getElementById('screen');
        const line = document.createElement('span');
        line.textContent = '#'.repeat(80);
        screen.querySelector('pre').append(line);
        const style = getComputedStyle(screen);
        const room = screen.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        const fits = line.getBoundingClientRect().width <= room;
        line.remove();
        return { size: parseFloat(style.fontSize), chosen: document.getElementById('text-size').value, fits };
      });
      const choose = (value) => engine.call((v) => {
        const select = document.getElementById('text-size');
        select.value = v;
        select.dispatchEvent(new Event('change', { bubbles: true }));
      }, value);
      assert.deepEqual(await look(), { size: 20, chosen: 'auto', fits: true });
      await engine.pressUntilEnd(() => engine.press('x')); // every line, the widest among them
      assert.deepEqual(await engine.screenLines(), screenLinesOf(expectedTranscript('elimtrace').whole));
      const sizes = [];
      for (const step of ['1', '2', '3', '4']) {
        await choose(step);
        const seen = await look();
        sizes.push(seen.size);
        assert.deepEqual(await engine.call(unreachableColumns), [], `${engineName}: every column within reach at ${seen.size} px`);
        assert.equal(seen.fits, seen.size <= 20, `${engineName}: 80 columns fit up to 20 px, and scroll sideways beyond: ${JSON.stringify(seen)}`);
      }
      assert.deepEqual(sizes, [16, 20, 24, 32]);
      await reopen('fittrace');
      assert.deepEqual(await look(), { size: 32, chosen: '4', fits: false }, 'remembered in this browser');
      await engine.call(() => { document.documentElement.style.fontSize = '20px'; }); // the browser's font size
      assert.equal((await look()).size, 40, 'in rem: the browser\'s font size applies');
      await choose('auto');
      await reopen('elimtrace');
      assert.equal((await look()).chosen, 'auto');
      assert.deepEqual(await engine.errors(), []);
    });

    // (Headless Firefox grants no full screen.)
    test('full screen shows the screen and the step bar alone, the picture filling the height', { skip: engineName === 'firefox' && 'no full screen in headless Firefox' }, async () => {
      await reopen('quadplot');
      await engine.click('fullscreen');
      await engine.click('menu-toggle'); // the menu closed, the full screen kept
      const look = await engine.call(() => new Promise((resolve) => {
        const seen = () => {
          if (!document.fullscreenElement) return setTimeout(seen, 20);
          return requestAnimationFrame(() => requestAnimationFrame(() => {
            const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none' && !document.getElementById(id).hidden;
            const screen = document.getElementById('screen');
            const stage = document.getElementById('stage').getBoundingClientRect();
            const padding = 2 * parseFloat(getComputedStyle(document.getElementById('stage')).paddingLeft);
            resolve({
              pressed: document.getElementById('fullscreen').getAttribute('aria-pressed'),
              shown: ['top', 'screen', 'steps', 'key', 'step-back', 'menu-toggle', 'help'].filter(shown),
              scale: Number(screen.dataset.scale),
              room: { width: stage.width - padding, height: stage.height - padding },
              picture: [screen.width, screen.height],
              height: screen.getBoundingClientRect().height,
            });
          }));
        };
        seen();
      }));
      assert.deepEqual(look.shown, ['screen', 'steps', 'key', 'step-back', 'menu-toggle']);
      assert.equal(look.pressed, 'true');
      const expected = expectedScale({ room: look.room, picture: look.picture, ratio: 1, fills: true });
      assert.ok(Math.abs(look.scale - expected) < 1e-6 && look.height >= Math.min(look.room.height, look.room.width * 0.75) - 1, JSON.stringify(look));
      await engine.click('key');
      await engine.untilWaiting();
      await engine.click('step-back');
      await engine.untilWaiting();
      assertPicture(await engine.pixels(), 'quadplot', 1, `${engineName}: full screen, a step forward and back`);
      await engine.click('fullscreen');
      assert.equal(await engine.call(() => new Promise((resolve) => {
        const gone = () => (document.fullscreenElement ? setTimeout(gone, 20) : resolve(true));
        gone();
      })), true);
    });
  });
}

describe('the system\'s scheme and the contrast (Chromium)', () => {
  let engine;
  before(async () => { engine = await start('chromium'); });
  after(async () => { await engine?.close(); });

  test('with no choice made the page follows the system; axe finds no contrast fault in either scheme', async () => {
    for (const system of ['dark', 'light']) {
      await engine.devtools('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: system }] });
      for (const name of ['fittrace', 'quadplot']) {
        await engine.open('about:blank');
        await engine.open(name);
        await engine.untilWaiting();
        await engine.call(() => localStorage.removeItem('numteach.scheme'));
        await engine.open('about:blank');
        await engine.open(name);
        await engine.untilWaiting();
        assert.equal((await engine.call(scheme)).scheme, system, `${name}: the system's ${system}`);
        await engine.click('data-toggle'); // the panel's controls too
        await engine.call(axeSource);
        const violations = await engine.call(async () => (await window.axe.run(document, {
          runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
        })).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
        assert.deepEqual(violations, [], `${name}, ${system}`);
      }
    }
    await engine.devtools('Emulation.setEmulatedMedia', { features: [] });
  });

  // The browser's zoom at 1024 × 768 device pixels: the CSS viewport narrows, the device pixels a
  // CSS pixel takes grow (as Chromium's zoom does).
  test('the text fitted to the window grows with the browser\'s zoom: 20, 22.5, 24 and 32 device px at 100, 125, 150 and 200 %', async () => {
    const sizes = [];
    for (const zoom of [1, 1.25, 1.5, 2]) {
      await engine.open('about:blank');
      await engine.devtools('Emulation.setDeviceMetricsOverride', { width: Math.round(1024 / zoom), height: Math.round(768 / zoom), deviceScaleFactor: zoom, mobile: false });
      await engine.open('elimtrace');
      await engine.untilWaiting();
      sizes.push(await engine.call(() => parseFloat(getComputedStyle(document.getElementById('screen')).fontSize) * devicePixelRatio));
    }
    await engine.devtools('Emulation.clearDeviceMetricsOverride');
    assert.deepEqual(sizes, [20, 22.5, 24, 32]);
  });

  test('the index follows the system\'s scheme, and axe finds no contrast fault in either', async () => {
    for (const [system, ground] of [['dark', 'rgb(0, 0, 0)'], ['light', 'rgb(255, 255, 255)']]) {
      await engine.devtools('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-color-scheme', value: system }] });
      await engine.open(indexUrl());
      assert.equal(await engine.call(() => getComputedStyle(document.body).backgroundColor), ground, system);
      await engine.call(axeSource);
      const violations = await engine.call(async () => (await window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
      })).violations.map((v) => v.id));
      assert.deepEqual(violations, [], system);
    }
    await engine.devtools('Emulation.setEmulatedMedia', { features: [] });
  });
});
