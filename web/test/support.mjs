// What the web tests share: where the built pages are, what each program must show (the expected
// transcripts and the golden pictures, from the files every target's tests read), the devices the
// pages are tried on, and checks run in a page. The browsers are driven through engines.mjs.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import pngjs from 'pngjs';

import { probes, programs } from '../programs.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = resolve(process.env.WEB_SITE ?? join(root, 'build-web/site'));
export const testPages = resolve(process.env.WEB_TEST_PAGES ?? join(root, 'build-web/test-pages'));
const expectedTranscripts = join(root, 'tests/expected');
const goldenScreens = join(root, 'tests/plotting/golden');

// A program of the native build (build/, which ./test makes before the pages' tests), for the
// pages' runs to be held against.
export function nativeProgram(name) {
  const path = join(root, 'build/programs', name);
  if (!existsSync(path)) throw new Error(`${path}: missing; the native build (cmake --preset default && cmake --build build) makes it`);
  return path;
}

export const indexUrl = () => pathToFileURL(join(site, 'index.html')).href;

// A program's page; the web tests' own probe programs (tests/web/probes.tsv) have their pages
// apart from the site.
export const pageUrl = (name) => pathToFileURL(join(probes.some((p) => p.name === name) ? testPages : site, `${name}.html`)).href;

// The keys each program reads before it ends.
export const keyCounts = Object.fromEntries(programs.map(({ name, keys }) => [name, keys]));

// A file a listed program's test needs; a clear failure where it is missing.
function needed(path, name, what) {
  if (!existsSync(path)) {
    const program = programs.find((p) => p.name === name);
    throw new Error(`${path}: missing, and programs/list.tsv lists ${name} (${program?.kind}, ${program?.keys} keys): its ${what} is needed`);
  }
  return readFileSync(path);
}

// A console program's expected transcript: the whole run's bytes (a run with every key from an
// empty input), and the bytes on screen at each wait, each a prefix of the whole, as
// tests/expected/NAME.txt gives them: the bytes with a marker "⏸ wait N" and a line end where wait N
// begins (tests/support/expected.h says more). The number of waits is the list's key count.
const waitMarker = Buffer.from('\u23F8 wait ');
export function expectedTranscript(name) {
  const path = join(expectedTranscripts, `${name}.txt`);
  const file = needed(path, name, 'expected transcript');
  const parts = [];
  const waits = [];
  let length = 0;
  for (let at = 0; ;) {
    const found = file.indexOf(waitMarker, at);
    const part = file.subarray(at, found === -1 ? file.length : found);
    parts.push(part);
    length += part.length;
    if (found === -1) break;
    const marker = Buffer.from(`${waitMarker}${waits.length + 1}\n`);
    if (!file.subarray(found, found + marker.length).equals(marker)) {
      throw new Error(`${path}: the marker of wait ${waits.length + 1} is not where a wait's marker is due`);
    }
    waits.push(length);
    at = found + marker.length;
  }
  if (waits.length !== keyCounts[name]) {
    throw new Error(`${path}: ${waits.length} waits, where programs/list.tsv says ${name} takes ${keyCounts[name]} keys`);
  }
  const whole = Buffer.concat(parts);
  return { whole, atWaits: waits.map((bytes) => whole.subarray(0, bytes)) };
}

// The golden picture of a graphics program at a wait (1, 2 …), as PNG bytes.
export const golden = (name, wait) => needed(join(goldenScreens, `${name}-${String(wait).padStart(2, '0')}.png`), name,
  `golden picture at wait ${wait}`);

// A PNG's pixels as RGBA bytes, decoded in node (pngjs), apart from any browser.
export function decodePng(png, what) {
  try {
    const { width, height, data } = pngjs.PNG.sync.read(png);
    return { width, height, data };
  } catch (error) {
    throw new Error(`${what}: not a PNG that can be read: ${error.message}`);
  }
}

const goldenPixels = new Map();
const goldenScreen = (name, wait) => {
  const key = `${name}-${wait}`;
  if (!goldenPixels.has(key)) goldenPixels.set(key, decodePng(golden(name, wait), `the golden screen ${key}`));
  return goldenPixels.get(key);
};

// The pixels that differ between two pictures: their number and the first, for a message.
function difference(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return { size: [actual.width, actual.height], expected: [expected.width, expected.height] };
  }
  let count = 0;
  let first = null;
  for (let i = 0; i < expected.data.length; i += 4) {
    if (actual.data.readUInt32BE(i) !== expected.data.readUInt32BE(i)) {
      ++count;
      first ??= { x: (i / 4) % actual.width, y: Math.floor(i / 4 / actual.width),
        actual: [...actual.data.subarray(i, i + 4)], expected: [...expected.data.subarray(i, i + 4)] };
    }
  }
  return { count, first };
}

// A picture ({ width, height, data }, RGBA: engine.pixels() or a decoded PNG) is the golden one.
export function assertPicture(actual, name, wait, where) {
  const d = difference(actual, goldenScreen(name, wait));
  assert.ok(d.count === 0, `${where}: differs from the golden screen ${name}-${String(wait).padStart(2, '0')}: ${JSON.stringify(d)}`);
}

// A console program's output as the text screen's lines (a carriage return at a line's start
// writes over nothing; no line is longer than the screen).
export function screenLinesOf(bytes) {
  const lines = bytes.toString('utf8').replaceAll('\r', '').split('\n');
  while (lines.length > 0 && lines.at(-1) === '') lines.pop();
  return lines;
}

// The devices the pages are tried on, as the browser sees them (engine.open's device).
const phone = { isMobile: true, hasTouch: true };
export const devices = {
  'small phone': { viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, ...phone },
  'small phone of 1 device pixel per CSS pixel': { viewport: { width: 360, height: 740 }, deviceScaleFactor: 1, ...phone },
  'large phone': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, ...phone },
  'large phone in landscape': { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, ...phone },
  'small phone in landscape': { viewport: { width: 740, height: 360 }, deviceScaleFactor: 2, ...phone },
  tablet: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, ...phone },
  laptop: { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 },
  projector: { viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
};

// In the page (engine.call(unreachableColumns)): every line of the text screen can be brought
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

// The scale the picture takes, in device pixels per picture pixel (web/page/picture-screen.js):
// room, the stage's room in CSS pixels; ratio, device pixels per CSS pixel; fills, in full screen
// or a projector's window. The largest whole scale where that is the rule, else the filling one.
export function expectedScale({ room, picture, ratio, fills }) {
  const filling = Math.min(room.width / picture[0], room.height / picture[1]) * ratio;
  const whole = Math.floor(filling + 1e-9);
  if (fills) return filling - whole < 0.02 ? whole : filling;
  if (ratio < 2) return Math.max(whole, Math.min(filling, 1));
  return whole >= 2 && whole >= 0.85 * filling ? whole : filling;
}

// True when two rectangles share no area (to half a pixel).
export const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;

// True when the rectangle inner lies within outer (to half a pixel).
export const within = (inner, outer) => inner.left >= outer.left - 0.5 && inner.top >= outer.top - 0.5
  && inner.right <= outer.right + 0.5 && inner.bottom <= outer.bottom + 0.5;
