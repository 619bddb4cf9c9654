// The graphics programs' screen, one of the page's two kinds of screen (web/page/text-screen.js is
// the other), behind the same few members: its markup, its styles, the calls the program makes
// into it, write, settle, reset, ended, keyBytes, scroll, saved and text.
//
// The picture the program draws, on a canvas, with a text alternative made from what the program
// says it drew (the function, its table, what each panel shows), or else from the texts it drew
// and the panels it has drawn into. A panel added is announced once, in a few words; the curve of
// the panel drawn last can be heard. Its size and the keys that type no character come from the
// program when it opens its window. At the end of the run the last picture stays.
import * as PictureWords from './picture-words.js';
import { playSamples } from './picture-sound.js';

// The picture's colour numbers into an image's pixels (rgba: a Uint32Array over its data).
export function paint(rgba, pixels, colours) {
  const mapped = new Uint32Array(colours.length);
  for (let c = 0; c < colours.length; ++c) {
    const rgb = colours[c];
    mapped[c] = 0xff000000 | (rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16 & 0xff); // RGBA in memory
  }
  for (let i = 0; i < pixels.length; ++i) rgba[i] = mapped[pixels[i]];
}

export class PictureScreen {
  static kind = 'graphics';
  static paint = paint;
  static words = PictureWords; // the pictures in words, for the handout too

  static markup = {
    screen: '<canvas id="screen" tabindex="0" role="img" aria-label="A program képe" hidden></canvas>' +
      '<p id="picture-news" class="visually-hidden" aria-live="polite"></p>',
    help: 'A program a kép kijelölésekor kapja a billentyűket. A Tab a lépésekre és a menüre lép.',
    save: 'Kép mentése (PNG)',
    tools: ['<button id="listen" type="button" aria-pressed="false" disabled ' +
      'title="Az utoljára rajzolt ábra mintapontjai hangokként, balról jobbra: minél nagyobb az y, annál magasabb a hang">' +
      'Meghallgatom</button>'],
  };

  // The calls the program makes into this screen (platform/web/page.h).
  static calls = ['openWindow', 'closeWindow', 'caption', 'describe', 'showPicture'];

  constructor(canvas, { name, stage }) {
    this.canvas = canvas;
    this.name = name;
    this.stage = stage;
    this.context = canvas.getContext('2d', { alpha: false });
    this.keys = {}; // the characters of the keys that type none, by KeyboardEvent.key
    this.captions = []; // the texts of the picture coming next
    this.panels = []; // what the program said of each panel of the picture since it opened, by number
    this.told = null; // the newest of them, not yet shown
    this.pictures = 0; // the pictures shown this run
    this.open = false;
    this.news = document.getElementById('picture-news');
    this.listenButton = document.getElementById('listen');
    this.listening = null; // the sound playing: its context and its end
    this.listenButton.addEventListener('mousedown', (event) => event.preventDefault()); // the keys stay on the picture
    this.listenButton.addEventListener('click', () => (this.listening ? this.stopListening() : this.listen()));
    new ResizeObserver(() => this.fit()).observe(stage);
    document.addEventListener('fullscreenchange', () => this.fit());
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
    this.panels = [];
    this.open = true;
  }

  closeWindow() { this.open = false; }

  caption(text, wholeScreen, drawnInto) { this.captions.push({ text, wholeScreen, drawnInto }); }

  // What the program has just drawn into a panel (platform/graph/graph.h's Description).
  describe(drawn) {
    this.panels[drawn.panel] = drawn;
    this.told = drawn;
  }

  showPicture(pixels, colours) {
    paint(this.rgba, pixels, colours);
    this.context.putImageData(this.image, 0, 0);
    this.tell();
    requestAnimationFrame(() => performance.mark('picture')); // the frame that shows it
  }

  // The text alternative of the picture now shown, and the news of what it adds. The first picture
  // of a run is heard with the picture itself, which takes the focus then.
  tell() {
    const told = this.told;
    this.told = null;
    const described = this.panels.some(Boolean);
    const labels = this.captions.filter((c) => !c.wholeScreen).map((c) => c.text);
    const label = described ? PictureWords.picture(this.name, this.panels, labels) : PictureWords.captions(this.name, this.captions);
    this.canvas.setAttribute('aria-label', label);
    this.captions = [];
    if (told) {
      this.stopListening(); // the sound was the panel before
      if (this.pictures > 0) this.news.textContent = PictureWords.added(told);
      this.listenButton.disabled = told.shows === 'axes';
    }
    this.pictures += 1;
  }

  // The panel drawn last as sound, through the system's audio output; pressed again, or at the
  // next picture, it stops.
  listen() {
    const panel = this.panels.findLast((p) => p && p.shows !== 'axes');
    const Context = window.AudioContext ?? window.webkitAudioContext;
    if (!panel || !Context) return;
    const context = new Context();
    const seconds = playSamples(context, panel);
    this.listening = { context, end: setTimeout(() => this.stopListening(), seconds * 1000 + 100) };
    this.listenButton.setAttribute('aria-pressed', 'true');
  }

  stopListening() {
    if (!this.listening) return;
    clearTimeout(this.listening.end);
    this.listening.context.close?.();
    this.listening = null;
    this.listenButton.setAttribute('aria-pressed', 'false');
  }

  // A graphics program writes only a run-time error's report: the page shows it apart from the
  // picture.
  write() { return false; }

  // The window opens and closes within the program's run; the page follows at a wait, so that
  // the canvas keeps the focus from one stage to the next. Once a picture has been shown, the
  // canvas stays (at the end of the run, the last picture).
  settle() { this.canvas.hidden = !this.open && this.pictures === 0; }

  reset() {
    this.open = false;
    this.panels = [];
    this.told = null;
    this.pictures = 0;
    this.news.textContent = '';
    this.stopListening();
    this.listenButton.disabled = true;
    this.settle();
  }

  // The run has ended: its last picture stays, and its last panel can still be heard.
  ended() { this.settle(); }

  // The picture as large as the stage allows, never cut. In full screen and in a projector's
  // window (100em wide and more) it fills the height or the width: at a whole number of device
  // pixels per picture pixel where that fills it, else at the filling scale, still
  // nearest-neighbour (pixelated). Elsewhere the largest whole number of device pixels per
  // picture pixel, as in the native window: on a laptop's screen (fewer than 2 device pixels per
  // CSS pixel) always; on a dense screen (a phone's, a tablet's) where it is 2 or more and fills
  // at least 85 % of the room, else the filling scale, still nearest-neighbour (its uneven
  // pixels are too small to see there); where not even 1 fits, scaled down smoothly, so that no
  // one-pixel line is lost.
  fit() {
    const { width, height } = this.canvas;
    const ratio = window.devicePixelRatio || 1;
    const room = this.stage.getBoundingClientRect();
    const padding = 2 * parseFloat(getComputedStyle(this.stage).paddingLeft || '0');
    const fitting = Math.min((room.width - padding) / width, (room.height - padding) / height);
    const filling = fitting * ratio; // device pixels per picture pixel that fill the room
    const whole = Math.floor(filling + 1e-9);
    const fills = document.fullscreenElement !== null || matchMedia('(min-width: 100em)').matches;
    let scale = filling; // in device pixels
    if (fills) scale = filling - whole < 0.02 ? whole : filling;
    else if (ratio < 2) scale = Math.max(whole, Math.min(filling, 1));
    else if (whole >= 2 && whole >= 0.85 * filling) scale = whole;
    scale = Math.max(scale, 0.05 * ratio);
    this.canvas.style.width = `${width * scale / ratio}px`;
    this.canvas.style.height = `${height * scale / ratio}px`;
    this.canvas.style.imageRendering = scale >= 1 ? '' : 'auto';
    this.canvas.dataset.scale = String(scale); // device pixels per picture pixel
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

  // The file the save gives: the picture as a PNG.
  saved() { return { url: this.canvas.toDataURL('image/png'), fileName: `${this.name}.png` }; }

  // The text alternative, as assistive technology gets it.
  text() { return this.canvas.getAttribute('aria-label'); }
}

// The picture: sharp pixels unless the page scales it below its own size.
export const styles = `
.graphics #stage { align-items: center; justify-content: center; }
canvas#screen { display: block; image-rendering: pixelated; image-rendering: crisp-edges; user-select: none; -webkit-user-select: none; }
canvas#screen[hidden] { display: none; }
canvas#screen:focus { outline: 3px solid var(--focus); outline-offset: 2px; }
`;
