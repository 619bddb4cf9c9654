// What the web tests share: Chromium with a profile of its own, the built pages opened from
// file://, and the checks of a page's picture and saves.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

import { programs } from '../programs.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = resolve(process.env.WEB_SITE ?? join(root, 'build-web/site'));
export const nativePrograms = resolve(process.env.NATIVE_PROGRAMS ?? join(root, 'build/programs'));
export const goldenScreens = join(root, 'tests/plotting/golden');

// The keys each program reads before it ends.
export const keyCounts = Object.fromEntries(programs.map(({ name, keys }) => [name, keys]));

// The devices the pages are tried on, as the browser sees them.
const phone = { isMobile: true, hasTouch: true };
export const devices = {
  'small phone': { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, ...phone },
  'small phone of 1 device pixel per CSS pixel': { viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, ...phone },
  'large phone': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, ...phone },
  'large phone in landscape': { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, ...phone },
  tablet: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, ...phone },
  laptop: { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 },
  projector: { viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
};

// Debian's Chromium, or the one $CHROMIUM names.
export const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';

export const chromiumFlags = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// A Chromium profile in folder that allows several downloads from one page without asking, as a
// teacher who saves several pictures allows them once.
export function downloadingProfile(folder) {
  mkdirSync(join(folder, 'Default'), { recursive: true });
  writeFileSync(join(folder, 'Default/Preferences'),
    JSON.stringify({ profile: { default_content_setting_values: { automatic_downloads: 1 } } }));
  return folder;
}

// Chromium (Debian's) with a fresh profile; close() removes the profile.
export async function startBrowser() {
  const profile = downloadingProfile(mkdtempSync(join(tmpdir(), 'web-test-profile-')));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    args: chromiumFlags,
    acceptDownloads: true,
    viewport: { width: 1024, height: 768 },
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Chromium for pages opened as on a device: a browser whose contexts each take a device's
// screen, pixel density and touch (devices above).
export async function startDeviceBrowser() {
  const browser = await chromium.launch({
    executablePath: chromiumPath, headless: true, args: chromiumFlags,
  });
  return {
    browser,
    newContext: (device) => browser.newContext({ ...devices[device], acceptDownloads: true }),
    close: () => browser.close(),
  };
}

export const indexUrl = () => pathToFileURL(join(site, 'index.html')).href;

export const testPages = resolve(process.env.WEB_TEST_PAGES ?? join(root, 'build-web/test-pages'));

// A program's page; the web tests' own programs have their pages apart from the site.
export const pageUrl = (name) => pathToFileURL(join(name.endsWith('_probe') ? testPages : site, `${name}.html`)).href;

// Opens a program's page and returns once it waits for its first key. The page's errors, and
// every request it makes beyond its own file, are kept in page.errors and page.requests.
export async function openProgram(context, name) {
  const page = await openPage(context, pageUrl(name));
  await untilWaiting(page);
  return page;
}

export async function openPage(context, url) {
  const page = await context.newPage();
  page.errors = [];
  page.requests = [];
  page.on('pageerror', (error) => page.errors.push(error));
  page.on('request', (request) => { if (request.url() !== url) page.requests.push(request.url()); });
  await page.goto(url);
  return page;
}

// Returns once the program waits for a key, or has ended: true when it waits.
export async function untilWaiting(page) {
  await page.waitForFunction(() => window.program && (window.program.waiting() || window.program.ended()));
  return page.evaluate(() => !window.program.ended());
}

export const exitStatus = (page) => page.evaluate(() => document.getElementById('status').dataset.exit ?? null);

// Presses key at every wait until the program ends; returns the number of presses.
export async function pressUntilEnd(page, press) {
  let presses = 0;
  while (await untilWaiting(page)) {
    await press();
    ++presses;
    if (presses > 100) throw new Error('the program does not end');
  }
  return presses;
}

// The native program's output to a pipe, with no keys (every wait ends at the end of input).
export function nativeOutput(name) {
  return execFileSync(join(nativePrograms, name), { input: '', encoding: 'buffer' });
}

// A console program's output as the text screen's lines (a carriage return at a line's start
// writes over nothing; no line is longer than the screen).
export function screenLinesOf(bytes) {
  const lines = bytes.toString('utf8').replaceAll('\r', '').split('\n');
  while (lines.length > 0 && lines.at(-1) === '') lines.pop();
  return lines;
}

// The saved file's bytes after a click on #save.
export async function save(page) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save')]);
  return readFileSync(await download.path());
}

// Decodes a PNG in the page and compares it with the canvas, or with another PNG: the number of
// pixels that differ, and the first of them.
export async function differingPixels(page, png, reference = null) {
  const toUrl = (bytes) => `data:image/png;base64,${Buffer.from(bytes).toString('base64')}`;
  return page.evaluate(async ([url, referenceUrl]) => {
    const decode = async (source) => {
      const image = new Image();
      image.src = source;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const expected = await decode(url);
    const screen = document.getElementById('screen');
    const actual = referenceUrl ? await decode(referenceUrl)
      : { width: screen.width, height: screen.height, data: screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data };
    if (actual.width !== expected.width || actual.height !== expected.height) return { count: -1, size: [actual.width, actual.height] };
    let count = 0;
    let first = null;
    for (let i = 0; i < expected.data.length; i += 4) {
      const same = expected.data[i] === actual.data[i] && expected.data[i + 1] === actual.data[i + 1] && expected.data[i + 2] === actual.data[i + 2];
      if (!same) {
        ++count;
        first ??= { x: (i / 4) % actual.width, y: Math.floor(i / 4 / actual.width) };
      }
    }
    return { count, first };
  }, [toUrl(png), reference ? toUrl(reference) : null]);
}

export const golden = (name, wait) => readFileSync(join(goldenScreens, `${name}-${String(wait).padStart(2, '0')}.png`));

// In the page (page.evaluate(unreachableColumns)): every line of the text screen can be brought
// into view, first and last character: each lies within the box's whole scrolling width, and the
// widest line's last character is in view when the box is scrolled fully right. The places of
// the characters that cannot, as "line:column".
export function unreachableColumns() {
  const screen = document.getElementById('screen');
  const viewLeft = () => screen.getBoundingClientRect().left + screen.clientLeft;
  const characters = []; // [text node, offset, line, column]: each line's first and last
  const walker = document.createTreeWalker(screen, NodeFilter.SHOW_TEXT);
  let line = 0;
  let column = 0;
  let previous = null;
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    for (let i = 0; i < node.data.length; ++i) {
      if (node.data[i] === '\n') {
        if (previous) characters.push(previous);
        ++line;
        column = 0;
        previous = null;
        continue;
      }
      if (column === 0) characters.push([node, i, line, column]);
      previous = [node, i, line, column];
      ++column;
    }
  }
  if (previous) characters.push(previous);
  const rect = ([node, offset]) => {
    const range = document.createRange();
    range.setStart(node, offset);
    range.setEnd(node, offset + 1);
    return range.getBoundingClientRect();
  };
  screen.scrollLeft = 0;
  const left = viewLeft();
  const missing = characters.filter((c) => rect(c).left < left - 0.5 || rect(c).right > left + screen.scrollWidth + 0.5)
    .map(([, , l, c]) => `${l}:${c}`);
  const widest = characters.reduce((a, b) => (b[3] > a[3] ? b : a));
  screen.scrollLeft = screen.scrollWidth;
  if (rect(widest).right > viewLeft() + screen.clientWidth + 0.5) missing.push(`${widest[2]}:${widest[3]} scrolled fully right`);
  screen.scrollLeft = 0;
  return missing;
}

// True when the rectangle inner lies within outer (to half a pixel).
export const within = (inner, outer) => inner.left >= outer.left - 0.5 && inner.top >= outer.top - 0.5
  && inner.right <= outer.right + 0.5 && inner.bottom <= outer.bottom + 0.5;
