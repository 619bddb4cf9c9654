// The graphics programs' screen, one of the page's two kinds of screen: its markup, the calls the
// program makes into it, its keys, its save and its text alternative (web/page.js runs the page
// around it; web/build-site.mjs puts its markup into the page).
'use strict';

// The picture the program draws, on a canvas, with a text alternative made from what the program
// says it drew (the function, its table, what each panel shows), or else from the texts it drew
// and the panels it has drawn into. A panel added is announced once, in a few words; the curve of
// the panel drawn last can be heard. Its size and the keys that type no character come from the
// program when it opens its window.
class PictureScreen {
  // The page's parts of this kind. The screen takes the keys while it has the focus; how, it
  // says to assistive technology. What changes on it is announced in the news, a live region.
  static markup = {
    screen: '<canvas id="screen" tabindex="0" role="img" aria-label="A program képe" hidden></canvas>' +
      '<p id="picture-news" class="visually-hidden" aria-live="polite"></p>',
    help: 'A program a kép kijelölésekor kapja a billentyűket. A Tab a gombokra lép.',
    save: 'Kép mentése (PNG)',
    bar: '<button id="listen" type="button" aria-pressed="false" disabled ' +
      'title="Az utoljára rajzolt ábra mintapontjai hangokként, balról jobbra: minél nagyobb az y, annál magasabb a hang">' +
      'Meghallgatom</button>',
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
    const seconds = PictureSound.play(context, panel);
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
  // the canvas keeps the focus from one stage to the next.
  settle() { this.canvas.hidden = !this.open; }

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

// The picture in words, in plain Hungarian: what the program said it drew, never the picture's
// abbreviations, except its title, quoted as the picture writes it.
const PictureWords = {
  // A number as Hungarian writes it: a decimal comma, a true minus sign, two decimals (or two
  // significant digits below a hundredth), no trailing zeros.
  number(value) {
    const size = Math.abs(value);
    const decimals = size === 0 || size >= 0.01 ? 2 : Math.min(20, 1 - Math.floor(Math.log10(size)));
    let digits = size.toFixed(decimals);
    if (digits.includes('.')) digits = digits.replace(/0+$/, '').replace(/\.$/, '');
    return `${value < 0 && digits !== '0' ? '−' : ''}${digits.replace('.', ',')}`;
  },

  // "a" or "az", as the words are read aloud: "az" before a vowel, before x (iksz), ln (el-en),
  // 1 (egy), 1000–1999 (ezer…) and 5… (öt…).
  article(words) {
    const start = words.replace(/^[\s(]+/, '');
    const az = /^([aáeéiíoóöőuúüűx5]|ln|1(?!\d)|1\d{3}(?!\d))/i.test(start);
    return `${az ? 'az' : 'a'} ${words}`;
  },

  shows: {
    points: 'a mintavételezett pontok',
    polyline: 'a pontokon átmenő töröttvonal',
    bars: 'oszlopok a pontoktól a vízszintes tengelyig',
    axes: 'csak a koordinátatengelyek, a táblázat méretezése szerint',
  },

  // The first few of a list of places named, and how many more there are.
  someOf(places) {
    const more = places.length > 8 ? `; és még ${places.length - 8}` : '';
    return `${places.slice(0, 8).join('; ')}${more}`;
  },

  // The samples outside the y-range, by their x: where each lies; and where the function has no
  // value (a gap in the plot, NaN in the table).
  outside(d) {
    const out = [];
    const gaps = [];
    d.y.forEach((y, i) => {
      if (Number.isNaN(y)) gaps.push(`x = ${this.number(d.x[i])}`);
      else if (!(y >= d.lowest && y <= d.highest)) out.push(`x = ${this.number(d.x[i])} (${y > d.highest ? 'fölötte' : 'alatta'})`);
    });
    const inside = out.length === 0 ? 'minden mintapont a tartományon belül van' : `${out.length} mintapont a tartományon kívül esik: ${this.someOf(out)}`;
    return gaps.length === 0 ? inside : `${inside}; ${gaps.length} mintapontban a függvénynek nincs értéke, ott a rajz megszakad: ${this.someOf(gaps)}`;
  },

  // The stage: the function, the title, the table (where no sample is drawn, only its size).
  stage(d) {
    const samples = d.shows === 'axes' ? 'a mintapontok nincsenek kirajzolva' : this.outside(d);
    return `${this.article(d.name)} (a kép címe: „${d.title}”). ` +
      `x-intervallum: ${this.number(d.from)} és ${this.number(d.to)} között, lépésköz ${this.number(d.step)}, ` +
      `${d.x.length} mintapont. y-tartomány: ${this.number(d.lowest)} és ${this.number(d.highest)} között; ${samples}.`;
  },

  panel(number, d) { return `${number}. ábra: ${d ? this.shows[d.shows] : 'üres'}.`; },

  // A panel nothing has been drawn into: a figure where the picture labels it so ("1.ábra"),
  // otherwise a panel, by its number (its label is in the picture's spelling).
  emptyPanel(number, label) {
    return label === undefined || /^\d+\.ábra$/.test(label) ? this.panel(number) : `${number}. panel: üres.`;
  },

  // The whole picture: the stage of the newest panel, then every panel (labels: the panels'
  // labels as drawn, in order).
  picture(name, panels, labels = []) {
    const newest = panels.findLast((p) => p);
    const each = Array.from({ length: newest.panels }, (_, i) => (panels[i + 1] ? this.panel(i + 1, panels[i + 1]) : this.emptyPanel(i + 1, labels[i])));
    return `${name} képe: ${this.stage(newest)} ${each.join(' ')}`;
  },

  // What a new panel adds; the first of a stage brings the stage with it.
  added(d) {
    const panel = this.panel(d.panel, d);
    return d.panel === 1 ? `Új szakasz: ${this.stage(d)} ${panel}` : panel;
  },

  // A program that says nothing of what it draws: the texts it drew, and whether each panel has
  // been drawn into.
  captions(name, captions) {
    const titles = captions.filter((c) => c.wholeScreen).map((c) => `${c.text}.`);
    const panels = captions.filter((c) => !c.wholeScreen).map((c) => `${c.text}: ${c.drawnInto ? 'rajz van benne' : 'üres'}`);
    const parts = [`${name} képe.`, ...titles];
    if (panels.length) parts.push(`${panels.join('; ')}.`);
    return parts.join(' ');
  },
};

// A panel's samples as sound, left to right, as graphing tools for the blind play a curve: a tone
// a sample, its pitch rising with y over the panel's y-range (two octaves, 220 to 880 Hz), a click
// where a sample lies outside the range, silence where the function has no value; the whole
// curve in about six seconds.
const PictureSound = {
  // Schedules the sound on context (an AudioContext, or an OfflineAudioContext to render it);
  // returns its length in seconds.
  play(context, { y, lowest, highest }) {
    const slot = Math.min(0.12, Math.max(0.04, 6 / y.length)); // seconds a sample
    const tone = slot * 0.7; // and silence between, so that each tone is heard apart
    const start = context.currentTime + 0.05;
    const click = this.click(context);
    y.forEach((value, i) => {
      const at = start + i * slot;
      if (Number.isNaN(value)) return;
      if (!(value >= lowest && value <= highest)) {
        const source = context.createBufferSource();
        source.buffer = click;
        source.connect(context.destination);
        source.start(at);
        return;
      }
      const oscillator = context.createOscillator();
      oscillator.frequency.value = 220 * 4 ** ((value - lowest) / (highest - lowest));
      const gain = context.createGain(); // a soft start and end: no click of its own
      gain.gain.value = 0;
      gain.gain.setValueAtTime(0, at);
      gain.gain.linearRampToValueAtTime(0.25, at + 0.005);
      gain.gain.setValueAtTime(0.25, at + tone - 0.005);
      gain.gain.linearRampToValueAtTime(0, at + tone);
      oscillator.connect(gain).connect(context.destination);
      oscillator.start(at);
      oscillator.stop(at + tone);
    });
    return 0.05 + y.length * slot;
  },

  // A click: 3 ms of a pulse that dies away.
  click(context) {
    const length = Math.round(context.sampleRate * 0.003);
    const buffer = context.createBuffer(1, length, context.sampleRate);
    const data = buffer.getChannelData(0);
    for (let i = 0; i < length; ++i) data[i] = (i % 2 ? -0.5 : 0.5) * (1 - i / length);
    return buffer;
  },
};

const Screen = PictureScreen;
