// bench/web.mjs: the web pages in headless Chromium, opened from file:// (build-web/site/, made by
// scripts/build-web): each page's open to first picture and first wait, a key to the next
// picture on the canvas, the CPU of a waiting page, and each page's size raw and compressed; and
// each page opened from a link with data (the fixed example's own, so the run is the same).
// Then in each engine (Chromium, Firefox and WebKit), each page's open to first wait and a key to
// the next picture, side by side. Every engine is driven through web/test/engines.mjs. Prints Markdown tables,
// as docs/performance.md has them.
//   node bench/web.mjs [RUNS]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { gzipSync } from 'node:zlib';

import { isGraphics as graphics, namesOf } from '../web/programs.mjs';
import { engineNames, start } from '../web/test/engines.mjs';
import { keyCounts, pageUrl, site } from '../web/test/support.mjs';

const runs = Number(process.argv[2] ?? 7);
const programs = namesOf();

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;
const marks = (name) => browser.call((n) => performance.getEntriesByName(n).map((e) => e.startTime), name);
// Resolves once the page has marked count pictures.
const pictures = (count) => new Promise((resolve) => {
  const poll = () => (performance.getEntriesByName('picture').length >= count ? resolve() : setTimeout(poll, 1));
  poll();
});

const browser = await start('chromium');

// A link to the page with the fixed example's data (programs/NAME/example.txt) in its address.
const linkWithData = (name) => `${pageUrl(name)}#adat=${encodeURIComponent(readFileSync(new URL(`../programs/${name}/example.txt`, import.meta.url), 'utf8'))}`;

// From the start of navigation to the page: the first wait, and for a graphics page the frame
// that first shows a picture; and the first wait of the page opened from a link with data, each
// such opening right after one without, so that both meet the same load on the machine.
async function opening(name) {
  const waits = [];
  const shown = [];
  const linked = [];
  for (let run = 0; run < runs; ++run) {
    await browser.open(name);
    await browser.untilWaiting();
    waits.push((await marks('wait'))[0]);
    if (graphics(name)) {
      await browser.call(pictures, 1);
      shown.push((await marks('picture'))[0]);
    }
    await browser.open('about:blank'); // a fresh page, not a jump within it
    await browser.open(linkWithData(name));
    await browser.untilWaiting();
    linked.push((await marks('wait'))[0]);
  }
  return { wait: median(waits), picture: graphics(name) ? median(shown) : null, linked: median(linked) };
}

// A key to the frame that shows the next picture, within a stage and across a stage change
// (quadplot's every third key closes the window and draws the next stage).
async function keyToPicture(name) {
  const within = [];
  const across = [];
  for (let run = 0; run < runs; ++run) {
    await browser.open(name);
    for (let key = 1; key < keyCounts[name]; ++key) {
      await browser.untilWaiting();
      await browser.call(pictures, key);
      await browser.press('x');
      await browser.call(pictures, key + 1);
      const [pressed, shown] = [(await marks('key')).at(-1), (await marks('picture')).at(-1)];
      (key % 3 === 0 ? across : within).push(shown - pressed);
    }
  }
  return { within: median(within), across: median(across), presses: within.length + across.length };
}

// The browser's own task time of the page while its program waits for 3 s (median of 3 pages).
async function waitingCpu(name) {
  const figures = [];
  for (let run = 0; run < 3; ++run) figures.push(await waitingCpuOnce(name));
  return median(figures);
}

async function waitingCpuOnce(name) {
  await browser.open(name);
  await browser.untilWaiting();
  // The page's own opening done: its first frames, and the collection of what opening left behind
  // (in the first second it can still take several ms of the 3 s).
  await sleep(1500);
  await browser.devtools('Performance.enable');
  const taskTime = async () => (await browser.devtools('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await taskTime();
  await sleep(3000);
  const used = (await taskTime()) - before;
  await browser.devtools('Performance.disable');
  return used * 1000;
}

console.log(`${browser.version}, headless; ${runs} runs a figure, each a median`);
console.log();
console.log('| page | raw | gzip -9 | open to first picture | open to first wait | from a link with data: to first wait | CPU of a 3 s wait |');
console.log('|---|---|---|---|---|---|---|');
const rows = [];
for (const name of programs) {
  const html = readFileSync(join(site, `${name}.html`));
  const open = await opening(name);
  const cpu = await waitingCpu(name);
  rows.push(`| ${name}.html | ${(html.length / 1024).toFixed(0)} KB | ${(gzipSync(html, { level: 9 }).length / 1024).toFixed(0)} KB | `
    + `${open.picture === null ? '–' : ms(open.picture)} | ${ms(open.wait)} | ${ms(open.linked)} | ${cpu.toFixed(2)} ms |`);
  console.log(rows.at(-1));
}
console.log();
console.log('| page | key to next picture, within a stage | across a stage change | presses |');
console.log('|---|---|---|---|');
for (const name of programs.filter(graphics)) {
  const key = await keyToPicture(name);
  console.log(`| ${name}.html | ${ms(key.within)} | ${ms(key.across)} | ${key.presses} |`);
}
await browser.close();

// In one engine: each page's open to first wait, and for a graphics page a key to the next
// picture (every key of one run but the last), medians, from the page's own marks.
async function inEngine(engineName) {
  const engine = await start(engineName);
  const figures = {};
  const firstWait = () => performance.getEntriesByName('wait')[0].startTime;
  const keyToPicture = () => performance.getEntriesByName('picture').at(-1).startTime - performance.getEntriesByName('key').at(-1).startTime;
  for (const name of programs) {
    const waits = [];
    for (let run = 0; run < runs; ++run) {
      await engine.open(name);
      await engine.untilWaiting();
      waits.push(await engine.call(firstWait));
    }
    const keys = [];
    if (graphics(name)) {
      await engine.open(name);
      for (let key = 1; key < keyCounts[name]; ++key) {
        await engine.untilWaiting();
        await engine.call(pictures, key);
        await engine.press('x');
        await engine.call(pictures, key + 1);
        keys.push(await engine.call(keyToPicture));
      }
    }
    figures[name] = { wait: median(waits), key: keys.length ? median(keys) : null };
  }
  await engine.close();
  return figures;
}

const engines = {};
for (const name of engineNames) engines[name] = await inEngine(name);
console.log();
console.log(`In each engine (${runs} openings a page; a key: the 11 of one run), medians`);
console.log();
console.log(`| page | ${engineNames.map((e) => `${e}: open to first wait`).join(' | ')} | ${engineNames.map((e) => `${e}: key to next picture`).join(' | ')} |`);
console.log(`|---|${engineNames.map(() => '---|').join('')}${engineNames.map(() => '---|').join('')}`);
for (const name of programs) {
  const waits = engineNames.map((e) => ms(engines[e][name].wait));
  const keys = engineNames.map((e) => (engines[e][name].key === null ? '–' : ms(engines[e][name].key)));
  console.log(`| ${name}.html | ${waits.join(' | ')} | ${keys.join(' | ')} |`);
}
