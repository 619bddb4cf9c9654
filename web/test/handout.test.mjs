// The printed handout. In each browser engine (WEB_ENGINES): a console page's handout holds the
// whole run from its first wait on, a picture page's the last picture of each stage (the golden
// screens), own data's too. In Chromium, which alone prints to PDF here: the handout on A4 and on
// US Letter, read back with poppler's tools: every line of the run, none cut, black on white; the
// pictures two to a page; the print button prepares the page and calls the browser's print.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { chosenEngines, start } from './engines.mjs';
import { assertPicture, decodePng, expectedTranscript, pageUrl, screenLinesOf } from './support.mjs';

const folder = mkdtempSync(join(tmpdir(), 'handout-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// The handout once the page has made it: a console page's text, a picture page's figures (each
// its caption and its PNG).
const handoutOf = () => new Promise((resolve) => {
  const look = () => {
    const handout = document.getElementById('handout');
    if (!handout.firstElementChild) return setTimeout(look, 20);
    const pre = handout.querySelector('pre');
    return resolve(pre ? { text: pre.textContent } : {
      figures: [...handout.querySelectorAll('figure')].map((f) => ({ caption: f.querySelector('figcaption').textContent, png: f.querySelector('canvas').toDataURL('image/png') })),
    });
  };
  look();
});

const pngOf = (dataUrl) => decodePng(Buffer.from(dataUrl.replace(/^data:image\/png;base64,/, ''), 'base64'), 'a handout picture');
const stageTitles = ['1. Sin fv', '2. Cos fv', '3. Négyzetgyök fv', '4. Konstans fv'];

for (const engineName of chosenEngines()) {
  describe(`the handout in ${engineName}`, () => {
    let engine;
    before(async () => { engine = await start(engineName); });
    after(async () => { await engine?.close(); });

    test('a console page\'s handout is the whole run, at its first wait already; a picture page\'s, each stage\'s last picture', async () => {
      for (const name of ['elimtrace', 'fittrace']) {
        await engine.open(name);
        await engine.untilWaiting();
        const { text } = await engine.call(handoutOf);
        assert.deepEqual(text.split('\n'), screenLinesOf(expectedTranscript(name).whole), `${engineName}, ${name}`);
      }
      await engine.open('quadplot');
      await engine.untilWaiting();
      const { figures } = await engine.call(handoutOf);
      assert.deepEqual(figures.map((f) => f.caption), stageTitles);
      figures.forEach((f, i) => assertPicture(pngOf(f.png), 'quadplot', 3 * (i + 1), `${engineName}: the handout's picture of stage ${i + 1}`));

      await engine.open('about:blank');
      await engine.open(`${pageUrl('quadplot')}#adat=${encodeURIComponent('x; -1; 1; 0,1; -1; 1; Egyenes\n')}`);
      await engine.untilWaiting();
      const own = await engine.call(handoutOf);
      assert.deepEqual(own.figures.map((f) => f.caption), ['1. Egyenes'], 'one own function, one picture');
      assert.equal(await engine.text('step'), '1. lépés a 3-ból', 'the rehearsal told the waits of a run on the data');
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

  test('a console page prints the whole run on A4 and on US Letter, every line whole, black on white, without the buttons', async () => {
    await engine.open('fittrace');
    await engine.untilWaiting();
    await engine.call(handoutOf);
    const expected = screenLinesOf(expectedTranscript('fittrace').whole).map(words).filter(Boolean);
    for (const paper of Object.keys(papers)) {
      const file = await pdfFile('fittrace', paper);
      const printed = poppler('pdftotext', '-raw', file, '-').split(/\n|\f/).map(words).filter(Boolean);
      assert.deepEqual(printed, expected, `${paper}: the run's lines, each whole, and nothing else`);
      const pages = Number(/^Pages:\s+(\d+)/m.exec(poppler('pdfinfo', file))[1]);
      assert.ok(pages >= 2, `${paper}: ${pages} pages`);
    }
    await engine.devtools('Emulation.setEmulatedMedia', { media: 'print' });
    const printedStyle = await engine.call(() => ({
      colour: getComputedStyle(document.querySelector('#handout pre')).color,
      background: getComputedStyle(document.body).backgroundColor,
      shown: [...document.body.children].filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id || e.tagName),
    }));
    await engine.devtools('Emulation.setEmulatedMedia', { media: '' });
    assert.deepEqual(printedStyle, { colour: 'rgb(0, 0, 0)', background: 'rgb(255, 255, 255)', shown: ['handout'] });
  });

  test('a picture page prints each stage\'s last picture, two to a page, with its title', async () => {
    await engine.open('quadplot');
    await engine.untilWaiting();
    await engine.call(handoutOf);
    for (const paper of Object.keys(papers)) {
      const file = await pdfFile('quadplot', paper);
      const images = poppler('pdfimages', '-list', file).split('\n').slice(2).filter(Boolean).map((line) => line.trim().split(/\s+/));
      assert.deepEqual(images.map(([page, , , width, height]) => [Number(page), Number(width), Number(height)]),
        [[1, 640, 480], [1, 640, 480], [2, 640, 480], [2, 640, 480]], `${paper}: four pictures, two a page, whole`);
      assert.ok(images.every((i) => Number(i[12]) <= 120), `${paper}: at least a quarter of a millimetre a pixel: ${JSON.stringify(images)}`);
      const text = poppler('pdftotext', '-raw', file, '-').split(/\n|\f/).map(words).filter(Boolean);
      assert.deepEqual(text, stageTitles, `${paper}: the titles`);
    }
  });

  test('the print button prepares the handout and calls the browser\'s print', async () => {
    await engine.open(`${pageUrl('elimtrace')}#lepes=3`);
    await engine.untilWaiting();
    await engine.call(() => { window.print = () => { window.printed = document.querySelector('#handout pre')?.textContent; }; });
    await engine.click('print');
    const printed = await engine.call(() => new Promise((resolve) => {
      const look = () => (window.printed !== undefined ? resolve(window.printed) : setTimeout(look, 20));
      look();
    }));
    assert.deepEqual(printed.split('\n'), screenLinesOf(expectedTranscript('elimtrace').whole), 'the whole run, at step 3 too');
  });
});
