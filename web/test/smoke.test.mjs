// A quick look at a built site wherever it lies, e.g. the web zip unpacked
// (WEB_SITE=FOLDER node --test test/smoke.test.mjs): the index lists the pages and names this
// version and the licence, each page weighs within its budget (gzip -9: a console page 73 KB, a
// picture page 70 KB; a console page carries the exact fractions' integers of any size, some
// 9 KB, and the practice, its checks and the waits for its answers, 6 to 9 KB), and each page, opened from file://, runs to its end by keys with exit
// status 0, no page error and no request beyond its own file.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { start } from './engines.mjs';
import { indexUrl, keyCounts, site } from './support.mjs';
import { programs } from '../programs.mjs';

const version = execFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../scripts/version'), { encoding: 'utf8' }).trim();

let engine;
before(async () => { engine = await start('chromium'); });
after(async () => { await engine?.close(); });

test('the index page links every listed program and names the version and the MIT licence', async () => {
  await engine.open(indexUrl());
  const links = await engine.call(() => [...document.querySelectorAll('main a')].map((a) => a.getAttribute('href')));
  assert.deepEqual(links, programs.map(({ name }) => `${name}.html`));
  const policy = await engine.call(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
  assert.match(policy, /(^|; )script-src 'none'(;|$)/, 'no script, said as the HTML checkers accept it');
  const footer = await engine.call(() => document.querySelector('footer').textContent);
  assert.ok(footer.includes(`numteach ${version} `) && footer.includes('MIT-licenc'), footer);
  assert.deepEqual([await engine.errors(), await engine.requests()], [[], []]);
});

test('each page weighs within its budget, gzip -9: a console page 73 KB, a picture page 70 KB', () => {
  for (const { name, kind } of programs) {
    const weight = gzipSync(readFileSync(join(site, `${name}.html`)), { level: 9 }).length;
    const budget = (kind === 'console' ? 73 : 70) * 1024;
    assert.ok(weight <= budget, `${name}.html: ${weight} bytes, over ${budget}`);
  }
});

for (const { name } of programs) {
  test(`${name} runs to its end by keys, with exit status 0`, async () => {
    await engine.open(name);
    assert.equal(await engine.pressUntilEnd(() => engine.press('x')), keyCounts[name]);
    assert.equal(await engine.exitStatus(), '0');
    assert.deepEqual([await engine.errors(), await engine.requests()], [[], []]);
  });
}
