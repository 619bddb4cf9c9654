// The printed handout. In each browser engine (WEB_ENGINES): its heading (the program, what it
// shows, own data as written, the date); a console page's handout holds the whole run from its
// first wait on, a picture page's the last picture of each stage (the golden screens in paper's
// colours, while the screen keeps its own) with the stage's title and description, own data's
// too. In Chromium, which alone prints to PDF here: every page's handout on A4 and on US Letter,
// read back with poppler's tools: the heading, every line of the run, none cut, the pictures
// whole, at most two to a page, the page numbers; the print button prepares the page and calls
// the browser's print.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { chosenEngines, start } from './engines.mjs';
import { assertPicture, decodePng, expectedTranscript, golden, pageUrl, screenLinesOf } from './support.mjs';
import { paperColour } from '../page/handout.js';
import { programs } from '../programs.mjs';

const folder = mkdtempSync(join(tmpdir(), 'handout-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// The handout once the page has made it: its heading's lines, a console page's run, a picture
// page's figures (each its caption and its PNG).
const handoutOf = () => new Promise((resolve) => {
  const look = () => {
    const handout = document.getElementById('handout');
    if (!handout.querySelector('.handout-run, figure')) return setTimeout(look, 20);
    const run = handout.querySelector('.handout-run');
    return resolve({
      heading: [...handout.querySelector('.handout-heading').children].map((e) => e.textContent),
      ...(run ? { text: run.textContent } : {
        figures: [...handout.querySelectorAll('figure')].map((f) => ({ caption: f.querySelector('figcaption').textContent, png: f.querySelector('canvas').toDataURL('image/png') })),
      }),
    });
  };
  look();
});

const pngOf = (dataUrl) => decodePng(Buffer.from(dataUrl.replace(/^data:image\/png;base64,/, ''), 'base64'), 'a handout picture');
const stageTitles = ['1. Sin fv', '2. Cos fv', '3. Négyzetgyök fv', '4. Konstans fv'];
const lineOf = (name) => programs.find((p) => p.name === name).line;
const today = /^Nyomtatva: \d{4}\. [a-zá-ű]+ \d{1,2}\.$/;

// The golden picture in paper's colours: each colour mapped as the handout maps it.
function onPaper(name, wait) {
  const picture = decodePng(golden(name, wait), 'a golden screen');
  const data = Buffer.from(picture.data);
  for (let i = 0; i < data.length; i += 4) {
    const rgb = paperColour(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
    data[i] = rgb >> 16 & 0xff;
    data[i + 1] = rgb >> 8 & 0xff;
    data[i + 2] = rgb & 0xff;
  }
  return { ...picture, data };
}

const equalPixels = (a, b) => a.width === b.width && a.height === b.height && a.data.equals(b.data);

// WCAG's contrast of a colour against white.
const contrastOnWhite = ([r, g, b]) => {
  const c = (v) => (v / 255 <= 0.03928 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4);
  return 1.05 / (0.2126 * c(r) + 0.7152 * c(g) + 0.0722 * c(b) + 0.05);
};

test('paper\'s colours: the black ground white, a colour too light for white paper darkened to 3 : 1, its hue kept, the rest as they are', () => {
  assert.equal(paperColour(0x000000), 0xffffff);
  for (const rgb of [0xffffff, 0xffff55, 0x55ff55, 0x55ffff, 0xaaaaaa, 0xff55ff]) {
    const mapped = paperColour(rgb);
    const channels = [mapped >> 16 & 0xff, mapped >> 8 & 0xff, mapped & 0xff];
    const contrast = contrastOnWhite(channels);
    assert.ok(contrast >= 3 && contrast < 3.3, `${rgb.toString(16)} → ${mapped.toString(16)}: ${contrast}`);
    const ratio = (c) => channels[c] / Math.max(1, ...channels);
    const original = [rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff];
    for (let c = 0; c < 3; ++c) assert.ok(Math.abs(ratio(c) - original[c] / Math.max(...original)) < 0.02, 'the hue kept');
  }
  for (const rgb of [0x0000aa, 0xaa0000, 0x00aa00, 0x555555]) assert.equal(paperColour(rgb), rgb, 'dark enough already');
});

for (const engineName of chosenEngines()) {
  describe(`the handout in ${engineName}`, () => {
    let engine;
    before(async () => { engine = await start(engineName); });
    after(async () => { await engine?.close(); });

    test('its heading; a console page\'s whole run at its first wait already; a picture page\'s stages in paper\'s colours, described', async () => {
      for (const name of ['elimtrace', 'fittrace']) {
        await engine.open(name);
        await engine.untilWaiting();
        const { heading, text } = await engine.call(handoutOf);
        assert.deepEqual(heading.slice(0, 2), [name, lineOf(name)]);
        assert.match(heading[2], today);
        assert.deepEqual(text.split('\n'), screenLinesOf(expectedTranscript(name).whole), `${engineName}, ${name}`);
      }
      await engine.open('quadplot');
      await engine.untilWaiting();
      const { figures } = await engine.call(handoutOf);
      assert.deepEqual(figures.map((f) => f.caption.slice(0, f.caption.indexOf(' a'))), stageTitles);
      assert.match(figures[0].caption, /^1\. Sin fv a szinuszfüggvény \(a kép címe: „Sin fv”\)\. x-intervallum: −3,14 és 3,14 között, lépésköz 0,1, 63 mintapont\. y-tartomány: −1 és 1 között; .* 1\. ábra: a mintavételezett pontok\. 2\. ábra: a pontokon átmenő töröttvonal\. 3\. ábra: oszlopok/);
      figures.forEach((f, i) => assert.ok(equalPixels(pngOf(f.png), onPaper('quadplot', 3 * (i + 1))),
        `${engineName}: the handout's picture of stage ${i + 1}: the golden screen in paper's colours`));
      assertPicture(await engine.pixels(), 'quadplot', 1, `${engineName}: the screen keeps its colours`);

      await engine.open('about:blank');
      await engine.open(`${pageUrl('quadplot')}#adat=${encodeURIComponent('x; -1; 1; 0,1; -1; 1; Egyenes\n')}`);
      await engine.untilWaiting();
      const own = await engine.call(handoutOf);
      assert.deepEqual(own.heading.slice(0, 4), ['quadplot', '1 saját függvény pontokkal, töröttvonallal és oszlopokkal.', 'Saját adatok:', 'x; -1; 1; 0,1; -1; 1; Egyenes']);
      assert.deepEqual(own.figures.map((f) => f.caption.slice(0, 11)), ['1. Egyenes '], 'one own function, one picture');
      assert.match(own.figures[0].caption, /az x függvény \(a kép címe: „Egyenes”\)\. x-intervallum: −1 és 1 között, lépésköz 0,1, 21 mintapont\. y-tartomány: −1 és 1 között/);
      assert.equal(await engine.text('step'), '1. lépés a 3-ból', 'the rehearsal told the waits of a run on the data');
      assert.equal(await engine.text('title'), 'quadplot: 1 saját függvény pontokkal, töröttvonallal és oszlopokkal.', 'the heading follows the data');
      assert.deepEqual(await engine.errors(), []);
    });
  });
}

describe('printed (Chromium)', () => {
  let engine;
  before(async () => { engine = await start('chromium'); });
  after(async () => { await engine?.close(); });

  const papers = { A4: { paperWidth: 8.27, paperHeight: 11.69 }, 'US Letter': { paperWidth: 8.5, paperHeight: 11 } };
  const pdfFile = async (name, paper) => {
    const file = join(folder, `${name}-${paper.replace(' ', '')}.pdf`);
    writeFileSync(file, await engine.pdf({ ...papers[paper], printBackground: true }));
    return file;
  };
  const poppler = (tool, ...args) => execFileSync(tool, args, { encoding: 'utf8' });
  const words = (line) => line.trim().split(/\s+/).join(' ');
  const pagesOf = (file) => Number(/^Pages:\s+(\d+)/m.exec(poppler('pdfinfo', file))[1]);

  // Each page's text lines; the heading's on the first; each page's number and the count, "2 / 3",
  // a line of its own (the page's foot, which the PDF may hold before the page's text).
  const pagesText = (file) => poppler('pdftotext', '-raw', file, '-').split('\f').slice(0, -1)
    .map((page) => page.split('\n').map(words).filter(Boolean));
  const numbered = (lines) => lines.filter((line) => /^\d+ \/ \d+$/.test(line));

  for (const { name, kind } of programs) {
    test(`${name}: its handout on A4 and US Letter: the heading, page numbers, ${kind === 'console' ? 'every line of the run whole' : 'every stage\'s picture whole, at most two to a page'}`, async () => {
      await engine.open(name);
      await engine.untilWaiting();
      await engine.call(handoutOf);
      for (const paper of Object.keys(papers)) {
        const file = await pdfFile(name, paper);
        const pages = pagesText(file);
        const count = pagesOf(file);
        assert.equal(pages.length, count);
        pages.forEach((lines, i) => assert.deepEqual(numbered(lines), [`${i + 1} / ${count}`], `${paper}: page ${i + 1}'s number`));
        const texts = pages.map((lines) => lines.filter((line) => !numbered([line]).length));
        const [first] = texts;
        assert.deepEqual(first.slice(0, 2), [name, words(lineOf(name))].map(words), `${paper}: the heading`);
        assert.match(first[2], today);
        const body = texts.flatMap((lines, i) => lines.slice(i === 0 ? 3 : 0));
        if (kind === 'console') {
          const expected = screenLinesOf(expectedTranscript(name).whole).map(words).filter(Boolean);
          assert.deepEqual(body, expected, `${paper}: the run's lines, each whole, and nothing else`);
        } else {
          const images = poppler('pdfimages', '-list', file).split('\n').slice(2).filter(Boolean).map((line) => line.trim().split(/\s+/));
          assert.deepEqual(images.map(([, , , width, height]) => [Number(width), Number(height)]), Array(4).fill([640, 480]), `${paper}: four pictures, whole`);
          const perPage = images.reduce((counts, [page]) => ({ ...counts, [page]: (counts[page] ?? 0) + 1 }), {});
          assert.ok(Object.values(perPage).every((n) => n <= 2), `${paper}: at most two a page: ${JSON.stringify(perPage)}`);
          assert.ok(images.every((i) => Number(i[12]) <= 120), `${paper}: at least 0.21 mm a pixel: ${JSON.stringify(images)}`);
          const captions = body.join(' ');
          const titles = name === 'quadplot' ? stageTitles : stageTitles.map((t) => t.replace(/ .*/, ' Rajzoló program'));
          let at = 0;
          for (const title of titles) {
            const found = captions.indexOf(title, at);
            assert.ok(found >= at, `${paper}: the caption "${title}" in order: ${captions}`);
            at = found + title.length;
          }
        }
      }
    });
  }

  test('printed, a console page is black on white, without the controls', async () => {
    await engine.open('fittrace');
    await engine.untilWaiting();
    await engine.call(handoutOf);
    await engine.devtools('Emulation.setEmulatedMedia', { media: 'print' });
    const printedStyle = await engine.call(() => ({
      colour: getComputedStyle(document.querySelector('#handout .handout-run')).color,
      background: getComputedStyle(document.body).backgroundColor,
      shown: [...document.body.children].filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id || e.tagName),
    }));
    await engine.devtools('Emulation.setEmulatedMedia', { media: '' });
    assert.deepEqual(printedStyle, { colour: 'rgb(0, 0, 0)', background: 'rgb(255, 255, 255)', shown: ['handout'] });
  });

  test('the print button prepares the handout and calls the browser\'s print', async () => {
    await engine.open(`${pageUrl('elimtrace')}#lepes=3`);
    await engine.untilWaiting();
    await engine.call(() => { window.print = () => { window.printed = document.querySelector('#handout .handout-run')?.textContent; }; });
    await engine.click('print');
    const printed = await engine.call(() => new Promise((resolve) => {
      const look = () => (window.printed !== undefined ? resolve(window.printed) : setTimeout(look, 20));
      look();
    }));
    assert.deepEqual(printed.split('\n'), screenLinesOf(expectedTranscript('elimtrace').whole), 'the whole run, at step 3 too');
  });
});
