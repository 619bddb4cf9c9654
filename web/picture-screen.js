// The graphics programs' screen, one of the page's two kinds of screen: its markup, the calls the
// program makes into it, its keys, its save and its text alternative (web/page.js runs the page
// around it; web/build-site.mjs puts its markup into the page).
'use strict';

// The picture the program draws, on a canvas, with a text alternative made from the texts the
// program drew and the panels it has drawn into. Its size and the keys that type no character
// come from the program when it opens its window.
class PictureScreen {
  // The page's parts of this kind. The screen takes the keys while it has the focus; how, it
  // says to assistive technology.
  static markup = {
    screen: '<canvas id="screen" tabindex="0" role="img" aria-label="A program képe" aria-describedby="help" hidden></canvas>',
    help: 'A program a kép kijelölésekor kapja a billentyűket. A Tab a gombokra lép.',
    save: 'Kép mentése (PNG)',
  };

  // The calls the program makes into this screen (platform/web/page.h).
  static calls = ['openWindow', 'closeWindow', 'caption', 'showPicture'];

  constructor(canvas, { name, stage }) {
    this.canvas = canvas;
    this.name = name;
    this.stage = stage;
    this.context = canvas.getContext('2d', { alpha: false });
    this.keys = {}; // the characters of the keys that type none, by KeyboardEvent.key
    this.captions = []; // the texts of the picture coming next
    this.open = false;
    new ResizeObserver(() => this.fit()).observe(stage);
    this.fit();
  }

  // The window opens: a black picture of the program's size, and its keys.
  openWindow(width, height, keys) {
    if (width !== this.canvas.width || height !== this.canvas.height || !this.image) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.image = this.context.createImageData(width, height);
      this.rgba = new Uint32Array(this.image.data.buffer);
      this.fit();
    }
    this.keys = keys;
    this.context.fillStyle = '#000';
    this.context.fillRect(0, 0, width, height);
    this.canvas.setAttribute('aria-label', `${this.name} képe: üres.`);
    this.open = true;
  }

  closeWindow() { this.open = false; }

  caption(text, wholeScreen, drawnInto) { this.captions.push({ text, wholeScreen, drawnInto }); }

  // The picture's colour numbers into an image's pixels (rgba: a Uint32Array over its data).
  static paint(rgba, pixels, colours) {
    const mapped = new Uint32Array(colours.length);
    for (let c = 0; c < colours.length; ++c) {
      const rgb = colours[c];
      mapped[c] = 0xff000000 | (rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16 & 0xff); // RGBA in memory
    }
    for (let i = 0; i < pixels.length; ++i) rgba[i] = mapped[pixels[i]];
  }

  showPicture(pixels, colours) {
    PictureScreen.paint(this.rgba, pixels, colours);
    this.context.putImageData(this.image, 0, 0);
    this.describe();
    requestAnimationFrame(() => performance.mark('picture')); // the frame that shows it
  }

  // "quadplot képe. Szinusz. 1.ábra: rajz van benne; 2.ábra: üres; …"
  describe() {
    const titles = this.captions.filter((c) => c.wholeScreen).map((c) => `${c.text}.`);
    const panels = this.captions.filter((c) => !c.wholeScreen)
      .map((c) => `${c.text}: ${c.drawnInto ? 'rajz van benne' : 'üres'}`);
    const parts = [`${this.name} képe.`, ...titles];
    if (panels.length) parts.push(`${panels.join('; ')}.`);
    this.canvas.setAttribute('aria-label', parts.join(' '));
    this.captions = [];
  }

  // A graphics program writes only a run-time error's report: the page shows it apart from the
  // picture.
  write() { return false; }

  // The window opens and closes within the program's run; the page follows at a wait, so that
  // the canvas keeps the focus from one stage to the next.
  settle() { this.canvas.hidden = !this.open; }

  reset() {
    this.open = false;
    this.settle();
  }

  // The picture as large as the stage allows, never cut. The largest whole number of device
  // pixels per picture pixel where that is at least 2, or where the screen has fewer than 2
  // device pixels per CSS pixel (a laptop's crisp 1:1); on a dense screen where only 1 fits,
  // the largest scale that fits, still nearest-neighbour (its uneven pixels are too small to
  // see there); where not even 1 fits, scaled down smoothly, so that no one-pixel line is lost.
  fit() {
    const { width, height } = this.canvas;
    const ratio = window.devicePixelRatio || 1;
    const room = this.stage.getBoundingClientRect();
    const padding = 2 * parseFloat(getComputedStyle(this.stage).paddingLeft || '0');
    const fitting = Math.min((room.width - padding) / width, (room.height - padding) / height);
    const whole = Math.floor(fitting * ratio + 1e-9);
    const scale = whole >= 2 || (whole === 1 && ratio < 2) ? whole / ratio : Math.max(fitting, 0.05);
    this.canvas.style.width = `${width * scale}px`;
    this.canvas.style.height = `${height * scale}px`;
    this.canvas.style.imageRendering = scale * ratio >= 1 ? '' : 'auto';
    this.canvas.dataset.scale = String(scale * ratio); // device pixels per picture pixel
  }

  // The characters a graphics program reads for a key (character: the one it types, or null):
  // those the program gave for a key that types none, or the typed character's in code page 437.
  keyBytes(event, character, module) {
    const bytes = this.keys[event.key];
    if (bytes) return bytes;
    if (!character) return null;
    const codePoint = character.codePointAt(0);
    const byte = codePoint < 0x80 ? codePoint : module ? module._web_cp437_byte(codePoint) : -1;
    return [byte < 0 ? 63 : byte]; // '?' for a character code page 437 lacks
  }

  scroll() { return false; }

  // The file the save button gives: the picture as a PNG.
  saved() { return { url: this.canvas.toDataURL('image/png'), fileName: `${this.name}.png` }; }

  // The text alternative, as assistive technology gets it.
  text() { return this.canvas.getAttribute('aria-label'); }
}

const Screen = PictureScreen;
