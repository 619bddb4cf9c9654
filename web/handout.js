// The handout the page prints: a console program's whole run, every line it writes from the start
// to the end; a graphics program's last picture of each stage, each with its stage's title. It is
// made by a rehearsal, a run of its own on the page's data with a key at every wait, apart from
// the screen; the rehearsal also tells how many waits a run on those data has. web/page.js runs
// it; the print style sheet (web/page.css) shows the handout alone.
'use strict';

class Handout {
  static markup = '<section id="handout" aria-hidden="true"></section>';

  constructor(element, { name, kind }) {
    this.element = element;
    this.name = name;
    this.kind = kind;
    this.made = new Map(); // what each data's rehearsal found, by the data's address field
    this.shown = undefined; // the key of the data whose handout is in the page
  }

  clear() {
    this.element.replaceChildren();
    this.shown = undefined;
  }

  // The rehearsal of a run on the data (bytes, or null for the fixed example), made once: the
  // number of waits, the bytes written to standard output, and each stage's last picture.
  rehearse(data, key) {
    if (!this.made.has(key)) this.made.set(key, Handout.run(data));
    return this.made.get(key);
  }

  static async run(data) {
    const found = { waits: 0, output: [], stages: [] };
    let window = null; // the stage on the screen: its size, title and last picture
    const host = {
      output: (fd, bytes) => { if (fd === 1) found.output.push(bytes); },
      data: (dataName) => (dataName === OwnData.dataName ? data : null),
      keysArrived: async () => { ++found.waits; },
      takeKeys: () => [13],
      nextKey: async () => {
        ++found.waits;
        return 13;
      },
    };
    for (const call of Screen.calls) host[call] = () => {};
    Object.assign(host, {
      openWindow: (width, height) => { window = { width, height, title: '', picture: null }; },
      caption: (text, wholeScreen) => { if (wholeScreen && window) window.title = text; },
      showPicture: (pixels, colours) => { if (window) window.picture = { pixels: pixels.slice(), colours }; },
      closeWindow: () => {
        if (window?.picture) found.stages.push(window);
        window = null;
      },
    });
    const module = await createProgram({ page: host, arguments: data ? [OwnData.dataName] : [] });
    try {
      module._exit(await module.ccall('main', 'number', [], [], { async: true }));
    } catch (error) {
      if (!(error && error.name === 'ExitStatus')) throw error;
    }
    return found;
  }

  // The handout of the rehearsal on the data of that key put into the page, for the print.
  show(found, key) {
    this.shown = key;
    if (this.kind === 'console') {
      const text = new Screen(document.createElement('pre'), { name: this.name });
      for (const bytes of found.output) text.write(1, bytes);
      const pre = document.createElement('pre');
      pre.textContent = text.lines.join('\n').replace(/\n+$/, '');
      this.element.replaceChildren(pre);
      return;
    }
    this.element.replaceChildren(...found.stages.map((stage, i) => {
      const figure = document.createElement('figure');
      const caption = document.createElement('figcaption');
      caption.textContent = `${i + 1}. ${stage.title}`;
      figure.append(Handout.canvas(stage), caption);
      return figure;
    }));
  }

  // A stage's picture on a canvas of its own (no URL: the page loads nothing).
  static canvas({ width, height, picture }) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    const image = context.createImageData(width, height);
    PictureScreen.paint(new Uint32Array(image.data.buffer), picture.pixels, picture.colours);
    context.putImageData(image, 0, 0);
    return canvas;
  }
}
