// The graphics programs' screen (one of the page's two kinds; web/page.js runs the page around
// it).
'use strict';

// The graphics programs' screen: the 640 × 480 picture on a canvas, with a text alternative
// made from the texts the program drew and the panels it has drawn into.
class PictureScreen {
  static width = 640;
  static height = 480;

  // The keys a graphics program reads that type no character: a character, or a zero and the
  // PC scan code. (Tab moves the focus and never reaches the program.)
  static keys = {
    Enter: [13], Escape: [27], Backspace: [8],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63], F6: [0, 64], F7: [0, 65],
    F8: [0, 66], F9: [0, 67], F10: [0, 68], F11: [0, 133], F12: [0, 134],
    Home: [0, 71], ArrowUp: [0, 72], PageUp: [0, 73], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    End: [0, 79], ArrowDown: [0, 80], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
  };

  constructor(canvas, { name, stage }) {
    this.canvas = canvas;
    this.name = name;
    this.stage = stage;
    this.context = canvas.getContext('2d', { alpha: false });
    this.image = this.context.createImageData(PictureScreen.width, PictureScreen.height);
    this.rgba = new Uint32Array(this.image.data.buffer);
    this.captions = []; // the texts of the picture coming next
    this.open = false;
    new ResizeObserver(() => this.fit()).observe(stage);
    this.fit();
  }

  caption(text, wholeScreen, drawnInto) { this.captions.push({ text, wholeScreen, drawnInto }); }

  show(pixels, colours) {
    const mapped = new Uint32Array(16);
    for (let c = 0; c < 16; ++c) {
      const rgb = colours[c];
      mapped[c] = 0xff000000 | (rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16 & 0xff); // RGBA in memory
    }
    for (let i = 0; i < pixels.length; ++i) this.rgba[i] = mapped[pixels[i]];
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

  openWindow() {
    this.context.fillStyle = '#000';
    this.context.fillRect(0, 0, PictureScreen.width, PictureScreen.height);
    this.canvas.setAttribute('aria-label', `${this.name} képe: üres.`);
    this.open = true;
  }

  closeWindow() { this.open = false; }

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
    const ratio = window.devicePixelRatio || 1;
    const room = this.stage.getBoundingClientRect();
    const padding = 2 * parseFloat(getComputedStyle(this.stage).paddingLeft || '0');
    const fitting = Math.min((room.width - padding) / PictureScreen.width, (room.height - padding) / PictureScreen.height);
    const whole = Math.floor(fitting * ratio + 1e-9);
    const scale = whole >= 2 || (whole === 1 && ratio < 2) ? whole / ratio : Math.max(fitting, 0.05);
    this.canvas.style.width = `${PictureScreen.width * scale}px`;
    this.canvas.style.height = `${PictureScreen.height * scale}px`;
    this.canvas.style.imageRendering = scale * ratio >= 1 ? '' : 'auto';
    this.canvas.dataset.scale = String(scale * ratio); // device pixels per picture pixel
  }

  // The characters a graphics program reads for a key (character: the one it types, or null).
  keyBytes(event, character, module) {
    const bytes = PictureScreen.keys[event.key];
    if (bytes) return bytes;
    if (!character) return null;
    const codePoint = character.codePointAt(0);
    const byte = codePoint < 0x80 ? codePoint : module ? module._web_cp437_byte(codePoint) : -1;
    return [byte < 0 ? 63 : byte]; // '?' for a character code page 437 lacks
  }

  scroll() { return false; }

  saveUrl() { return this.canvas.toDataURL('image/png'); }
}

const Screen = PictureScreen;
