// The pages in the classroom: the light scheme for a lit room and the full screen for the
// projector, in each browser engine (WEB_ENGINES); in Chromium also the system's own setting
// followed, and axe's contrast rules in both schemes.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { chosenEngines, start } from './engines.mjs';
import { assertPicture } from './support.mjs';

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

    // (Headless Firefox grants no full screen.)
    test('full screen shows the screen and the steps alone, the picture at its largest whole scale', { skip: engineName === 'firefox' && 'no full screen in headless Firefox' }, async () => {
      await reopen('quadplot');
      await engine.click('fullscreen');
      const look = await engine.call(() => new Promise((resolve) => {
        const seen = () => {
          if (!document.fullscreenElement) return setTimeout(seen, 20);
          return requestAnimationFrame(() => requestAnimationFrame(() => {
            const shown = (id) => getComputedStyle(document.getElementById(id)).display !== 'none' && !document.getElementById(id).hidden;
            const screen = document.getElementById('screen');
            const stage = document.getElementById('stage').getBoundingClientRect();
            resolve({
              pressed: document.getElementById('fullscreen').getAttribute('aria-pressed'),
              shown: ['screen', 'steps', 'key', 'step-back', 'fullscreen', 'save', 'data-toggle', 'print', 'scheme'].filter(shown),
              scale: Number(screen.dataset.scale),
              fits: Math.floor(Math.min((stage.width - 12) / screen.width, (stage.height - 12) / screen.height)),
            });
          }));
        };
        seen();
      }));
      assert.deepEqual(look.shown, ['screen', 'steps', 'key', 'step-back', 'fullscreen']);
      assert.equal(look.pressed, 'true');
      assert.equal(look.scale, Math.max(1, look.fits), JSON.stringify(look));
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
});
