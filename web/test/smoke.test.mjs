// A quick look at a built site wherever it lies, e.g. the web zip unpacked
// (WEB_SITE=FOLDER node --test test/smoke.test.mjs): the index lists the five pages and names this
// version and the licence, and each page, opened from file://, runs to its end by keys with exit
// status 0, no page error and no request beyond its own file.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  exitStatus, indexUrl, keyCounts, openPage, openProgram, pressUntilEnd, startBrowser,
} from './support.mjs';
import { programs } from '../programs.mjs';

const version = execFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../scripts/version'), { encoding: 'utf8' }).trim();

let browser;
before(async () => { browser = await startBrowser(); });
after(async () => { await browser?.close(); });

test('the index page links the five pages and names the version and the MIT licence', async () => {
  const page = await openPage(browser.context, indexUrl());
  const links = await page.$$eval('main a', (anchors) => anchors.map((a) => a.getAttribute('href')));
  assert.deepEqual(links, programs.map(({ name }) => `${name}.html`));
  const footer = await page.textContent('footer');
  assert.ok(footer.includes(`numteach ${version} `) && footer.includes('MIT-licenc'), footer);
  assert.deepEqual([page.errors, page.requests], [[], []]);
  await page.close();
});

for (const { name } of programs) {
  test(`${name} runs to its end by keys, with exit status 0`, async () => {
    const page = await openProgram(browser.context, name);
    assert.equal(await pressUntilEnd(page, () => page.keyboard.press('x')), keyCounts[name]);
    assert.equal(await exitStatus(page), '0');
    assert.deepEqual([page.errors, page.requests], [[], []]);
    await page.close();
  });
}
