// The handout the page prints: a heading (the program, what it shows, the switches on, the
// user's own data as their file holds them, the date), then a console program's whole run, every
// line it writes from the start to the end, or a graphics program's last picture of each stage,
// each with its stage's title and description (the function, its interval, step and range), its
// colours mapped for paper. Page numbers at each page's foot. It is made by a rehearsal, a run of
// its own on the page's data and switches with a key at every wait, apart from the screen; the
// rehearsal also tells how many waits a run on those data has. The print style sheet shows the
// handout alone.
import { inWords } from './paper-switches.js';
import { ProgramRun } from './program-run.js';

export const markup = '<section id="handout" aria-hidden="true"></section>';

// The rehearsal of a run on a setup (its data and switches): the number of waits, the bytes
// written to standard output, and each stage's last picture with what the program said of it.
// script: the keys of its first waits (a practice's answers, so that the handout has the
// student's), a key at every wait beyond.
export async function rehearse(setup, script = []) {
  const found = { waits: 0, output: [], stages: [] };
  let window = null; // the stage on the screen: its size, title, last picture and newest panel's words
  const recorder = {
    openWindow: (width, height) => { window = { width, height, title: '', picture: null, panels: [], labels: [] }; },
    caption: (text, wholeScreen) => {
      if (window && wholeScreen) window.title = text;
      else window?.labels.push(text);
    },
    describe: (drawn) => { if (window) window.panels[drawn.panel] = drawn; },
    clearScreen: () => {},
    showPicture: (pixels, colours) => { if (window) window.picture = { pixels: pixels.slice(), colours }; },
    closeWindow: () => {
      if (window?.picture) found.stages.push(window);
      window = null;
    },
  };
  const run = new ProgramRun({
    setup, script, toEnd: true, screen: recorder, calls: Object.keys(recorder),
    output: (fd, bytes) => { if (fd === 1) found.output.push(bytes.slice()); },
  });
  await run.start();
  found.waits = run.waits;
  return found;
}

// WCAG's relative luminance of a colour 0xRRGGBB, and its contrast against white.
function luminance(rgb) {
  const channel = (c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) + 0.0722 * channel(rgb & 0xff);
}
const contrastOnWhite = (rgb) => 1.05 / (luminance(rgb) + 0.05);

// A colour for paper: the black ground white; a colour too light to read on white (below 3 : 1,
// as a line or a letter in grey) darkened, its hue kept, until it reads; any other as it is.
export function paperColour(rgb) {
  if (rgb === 0) return 0xffffff;
  if (contrastOnWhite(rgb) >= 3) return rgb;
  const scaled = (k) => [16, 8, 0].reduce((sum, shift) => sum | Math.floor((rgb >> shift & 0xff) * k) << shift, 0);
  let low = 0;
  let high = 1;
  for (let i = 0; i < 20; ++i) {
    const k = (low + high) / 2;
    if (contrastOnWhite(scaled(k)) >= 3) low = k;
    else high = k;
  }
  return scaled(low);
}

// A stage's picture on a canvas of its own (no URL: the page loads nothing), in paper's colours.
function paperCanvas({ width, height, picture }, paint) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  const image = context.createImageData(width, height);
  paint(new Uint32Array(image.data.buffer), picture.pixels, Array.from(picture.colours, paperColour));
  context.putImageData(image, 0, 0);
  return canvas;
}

const element = (tag, text, className) => {
  const made = document.createElement(tag);
  if (text !== undefined) made.textContent = text;
  if (className) made.className = className;
  return made;
};

export class Handout {
  // name: the program's; Screen: its kind of screen; line(data): what the program shows on those data.
  constructor(root, { name, Screen, line }) {
    Object.assign(this, { root, name, Screen, line });
    this.made = new Map(); // what each data's rehearsal found, by the data's key
    this.shown = undefined; // the key of the data whose handout is in the page
    window.addEventListener('beforeprint', () => this.date());
  }

  clear() {
    this.root.replaceChildren();
    this.shown = undefined;
  }

  rehearse(setup, key, script = []) {
    if (!this.made.has(key)) this.made.set(key, rehearse(setup, script));
    return this.made.get(key);
  }

  date() {
    const date = this.root.querySelector('.handout-date');
    if (date) date.textContent = `Nyomtatva: ${new Date().toLocaleDateString('hu-HU', { year: 'numeric', month: 'long', day: 'numeric' })}`;
  }

  // The handout of the rehearsal on this setup put into the page, for the print.
  show(found, key, setup) {
    this.shown = key;
    const { data } = setup;
    const heading = element('header', undefined, 'handout-heading');
    heading.append(element('h1', this.name), element('p', this.line(data)));
    if (inWords(setup)) heading.append(element('p', inWords(setup)));
    if (data) heading.append(element('p', 'Saját adatok:'), element('pre', new TextDecoder().decode(data).replace(/\n+$/, ''), 'handout-data'));
    heading.append(element('p', '', 'handout-date'));
    this.root.replaceChildren(heading, ...(this.Screen.kind === 'console' ? [element('pre', this.Screen.textOf(found.output), 'handout-run')]
      : found.stages.map((stage, i) => {
        const figure = element('figure');
        const caption = element('figcaption');
        caption.append(element('strong', `${i + 1}. ${stage.title}`));
        const newest = stage.panels.findLast((p) => p);
        if (newest) caption.append(` ${this.Screen.words.stage(newest)} ${this.Screen.words.panels(stage.panels, stage.labels).join(' ')}`);
        figure.append(paperCanvas(stage, this.Screen.paint), caption);
        return figure;
      })));
    this.date();
  }
}

// Only on paper: black on white; the run in 80 columns of 9 pt, which A4 and US Letter both take
// whole; the pictures 140 mm wide, where a pixel is a quarter of a millimetre and a one-pixel
// line still prints, each kept whole on its page with its caption; the page's number at its foot.
export const styles = `
#handout { display: none; }
@page {
  margin: 12mm 12mm 16mm;
  @bottom-center { content: counter(page) " / " counter(pages); font: 9pt system-ui, sans-serif; }
}
@media print {
  html, body { height: auto; background: #fff; color: #000; }
  body { display: block; }
  body > :not(#handout) { display: none !important; }
  #handout { display: block; }
  .handout-heading { margin-bottom: 5mm; font: 10pt/1.35 system-ui, sans-serif; }
  .handout-heading h1 { margin: 0 0 1mm; font-size: 14pt; }
  .handout-heading p { margin: 0 0 1mm; }
  #handout pre { margin: 0; font: 9pt/1.3 ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, "Liberation Mono", monospace; white-space: pre; color: #000; }
  #handout .handout-data { margin: 0 0 1mm 4mm; }
  #handout figure { margin: 0 0 5mm; break-inside: avoid; }
  #handout canvas { display: block; width: 140mm; height: auto; image-rendering: pixelated; image-rendering: crisp-edges; }
  #handout figcaption { font: 9pt/1.3 system-ui, sans-serif; margin-top: 1.5mm; max-width: 170mm; }
}
`;
