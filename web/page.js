// The page around one program: it starts the program's module, gives it the keys, shows what it
// writes (a text screen) or draws (a canvas), offers the saves, and tells when it waits and when
// the run has ended. PROGRAM (set by the page before this script) names the program and its kind.
//
// Each kind of screen is one object with the same few calls (write, clear, settle, keyBytes …),
// so that the page's life cycle below knows nothing of the kind. The program runs on the page's
// thread and only yields at a wait: the screen is brought up to date and announced then.
//
// The marks "key", "wait" and "picture" of the page's performance timeline time a key's arrival,
// the start of each wait and the frame that first shows each picture (bench/web.mjs reads them).
'use strict';

(() => {
  const { name, kind } = PROGRAM;
  const screenElement = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const keyButton = document.getElementById('key');
  const saveButton = document.getElementById('save');
  const restartButton = document.getElementById('restart');
  const status = document.getElementById('status');
  const report = document.getElementById('report');
  const keyboardCapacity = 256; // bytes typed ahead beyond this are dropped, as a keyboard buffer does

  // Modified keys that belong to the browser (copy, find, zoom, a new tab): never the program's.
  // AltGr, which some systems send as Ctrl+Alt, types characters and stays.
  const browserShortcut = (event) => event.metaKey || (event.ctrlKey && !event.altKey);

  // A typed character: a key whose name is one character (not "Enter", "Shift", "Dead" …).
  const typedCharacter = (event) => ([...event.key].length === 1 ? event.key : null);

  // The console programs' screen: 80 columns of text in a scrolling box, as a terminal shows
  // them. A line longer than 80 columns goes on in the next line; "\r" goes back to the start of
  // the line and what follows writes over it. What the program writes before a wait is added to
  // the page in one piece, which a screen reader announces once (the box is a polite log).
  class TextScreen {
    static columns = 80;

    // What a terminal sends for the keys that type no character.
    static keys = {
      Enter: '\r', Backspace: '\x7f', Escape: '\x1b',
      ArrowUp: '\x1b[A', ArrowDown: '\x1b[B', ArrowRight: '\x1b[C', ArrowLeft: '\x1b[D',
      Home: '\x1b[H', End: '\x1b[F', Insert: '\x1b[2~', Delete: '\x1b[3~', PageUp: '\x1b[5~', PageDown: '\x1b[6~',
      F1: '\x1bOP', F2: '\x1bOQ', F3: '\x1bOR', F4: '\x1bOS', F5: '\x1b[15~', F6: '\x1b[17~', F7: '\x1b[18~',
      F8: '\x1b[19~', F9: '\x1b[20~', F10: '\x1b[21~', F11: '\x1b[23~', F12: '\x1b[24~',
    };

    constructor(element) {
      this.element = element;
      this.encoder = new TextEncoder();
      this.clear();
      this.shown = ''; // the text in the page
    }

    clear() {
      this.decoder = new TextDecoder(); // a character split between two writes is joined
      this.lines = [''];
      this.column = 0;
    }

    write(bytes) {
      for (const character of this.decoder.decode(bytes, { stream: true })) this.put(character);
    }

    put(character) {
      const last = this.lines.length - 1;
      const line = this.lines[last];
      if (character === '\n') {
        this.lines.push('');
        this.column = 0;
      } else if (character === '\r') {
        this.column = 0;
      } else if (character === '\t') {
        do this.put(' '); while (this.column % 8 !== 0 && this.column < TextScreen.columns);
      } else if (character === '\b') {
        this.column = Math.max(0, this.column - 1);
      } else if (character >= ' ') {
        if (this.column === TextScreen.columns) { // the cursor waits past the last column: wrap
          this.put('\n');
          this.put(character);
          return;
        }
        this.lines[last] = this.column === line.length ? line + character
          : line.slice(0, this.column).padEnd(this.column) + character + line.slice(this.column + 1);
        ++this.column;
      }
    }

    // The page shows what has been written: what follows the text already shown is added as one
    // piece (announced once); after a clear or a line written over, the text is shown anew.
    settle() {
      const text = this.lines.join('\n');
      if (text === this.shown) return;
      const box = this.element;
      const following = box.scrollTop + box.clientHeight >= box.scrollHeight - 4;
      const piece = document.createElement('span');
      if (text.startsWith(this.shown)) {
        piece.textContent = text.slice(this.shown.length);
        box.append(piece);
      } else {
        piece.textContent = text;
        box.replaceChildren(...(text ? [piece] : []));
      }
      this.shown = text;
      if (following) box.scrollTop = box.scrollHeight; // follows the newest line unless scrolled back
    }

    reset() {
      this.clear();
      this.settle();
    }

    keyBytes(event) {
      const sequence = TextScreen.keys[event.key];
      if (sequence) return [...this.encoder.encode(sequence)];
      const character = typedCharacter(event);
      if (!character) return null;
      return [...this.encoder.encode((event.altKey && !event.ctrlKey ? '\x1b' : '') + character)];
    }

    // Shift with the arrows, Page Up/Down, Home and End scrolls the screen, as in a terminal;
    // true when the key did.
    scroll(event) {
      if (!event.shiftKey) return false;
      const box = this.element;
      const line = parseFloat(getComputedStyle(box).lineHeight) || 20;
      const page = Math.max(line, box.clientHeight - 2 * line);
      const moves = {
        ArrowUp: [0, -line], ArrowDown: [0, line], ArrowLeft: [-4 * line, 0], ArrowRight: [4 * line, 0],
        PageUp: [0, -page], PageDown: [0, page], Home: [0, -box.scrollHeight], End: [0, box.scrollHeight],
      };
      const move = moves[event.key];
      if (!move) return false;
      box.scrollBy(move[0], move[1]);
      return true;
    }

    text() { return this.element.textContent; }
  }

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

    constructor(canvas) {
      this.canvas = canvas;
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
      const parts = [`${name} képe.`, ...titles];
      if (panels.length) parts.push(`${panels.join('; ')}.`);
      this.canvas.setAttribute('aria-label', parts.join(' '));
      this.captions = [];
    }

    openWindow() {
      this.context.fillStyle = '#000';
      this.context.fillRect(0, 0, PictureScreen.width, PictureScreen.height);
      this.canvas.setAttribute('aria-label', `${name} képe: üres.`);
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
      const room = stage.getBoundingClientRect();
      const padding = 2 * parseFloat(getComputedStyle(stage).paddingLeft || '0');
      const fitting = Math.min((room.width - padding) / PictureScreen.width, (room.height - padding) / PictureScreen.height);
      const whole = Math.floor(fitting * ratio + 1e-9);
      const scale = whole >= 2 || (whole === 1 && ratio < 2) ? whole / ratio : Math.max(fitting, 0.05);
      this.canvas.style.width = `${PictureScreen.width * scale}px`;
      this.canvas.style.height = `${PictureScreen.height * scale}px`;
      this.canvas.style.imageRendering = scale * ratio >= 1 ? '' : 'auto';
      this.canvas.dataset.scale = String(scale * ratio); // device pixels per picture pixel
    }

    keyBytes(event, module) {
      const bytes = PictureScreen.keys[event.key];
      if (bytes) return bytes;
      const character = typedCharacter(event);
      if (!character) return null;
      const codePoint = character.codePointAt(0);
      const byte = codePoint < 0x80 ? codePoint : module ? module._web_cp437_byte(codePoint) : -1;
      return [byte < 0 ? 63 : byte]; // '?' for a character code page 437 lacks
    }

    scroll() { return false; }

    saveUrl() { return this.canvas.toDataURL('image/png'); }
  }

  const screen = kind === 'graphics' ? new PictureScreen(screenElement) : new TextScreen(screenElement);

  let run = null; // the run in progress or ended: its keys, its transcript, its module
  let waits = 0; // the waits of the current run so far

  // One run of the program: a fresh module, its own keys and transcript.
  class Run {
    constructor() {
      this.keys = [];
      this.arrived = null; // resolves the program's wait for a key
      this.transcript = []; // the bytes written to standard output
      this.ended = false;
      const current = () => run === this; // a run replaced by a restart no longer shows anything
      this.host = {
        output: (fd, bytes) => this.output(fd, bytes),
        takeKeys: (count) => this.keys.splice(0, count),
        keysArrived: () => this.keysArrived(),
        nextKey: async () => {
          await this.keysArrived();
          return this.keys.shift();
        },
        clearScreen: () => current() && screen.clear(),
        caption: (...args) => current() && screen.caption(...args),
        showPicture: (pixels, colours) => current() && screen.show(pixels, colours),
        openWindow: () => current() && screen.openWindow(),
        closeWindow: () => current() && screen.closeWindow(),
      };
    }

    keysArrived() {
      if (this.keys.length > 0) return Promise.resolve();
      if (run === this) waitBegins();
      return new Promise((resolve) => { this.arrived = resolve; });
    }

    waiting() { return this.arrived !== null; }

    // A key's bytes are queued whole or not at all.
    press(bytes) {
      performance.mark('key');
      if (this.ended || this.keys.length + bytes.length > keyboardCapacity) return;
      this.keys.push(...bytes);
      if (this.arrived) {
        const resolve = this.arrived;
        this.arrived = null;
        resolve();
      }
    }

    output(fd, bytes) {
      if (run !== this) return;
      if (kind === 'graphics') { // a graphics program writes only a run-time error's report
        report.hidden = false;
        report.textContent += new TextDecoder().decode(bytes);
        return;
      }
      screen.write(bytes);
      if (fd === 1) this.transcript.push(bytes.slice());
    }
  }

  // The screen is brought up to date and takes the focus if nothing else has it (the page has
  // just opened, or the restart button that had it has gone).
  function settle() {
    screen.settle();
    const active = document.activeElement;
    if (!screenElement.hidden && (!active || active === document.body)) screenElement.focus();
  }

  function waitBegins() {
    settle();
    ++waits;
    status.textContent = `A program egy billentyű lenyomására vár (${waits}. várakozás).`;
    performance.mark('wait');
  }

  // Keys: the screen takes them while it has the focus. Tab and Shift+Tab move the focus, as
  // everywhere on a page, and never reach the program.
  screenElement.addEventListener('keydown', (event) => {
    if (event.key === 'Tab' || event.isComposing || browserShortcut(event)) return;
    if (screen.scroll(event)) {
      event.preventDefault();
      return;
    }
    if (run.ended) return; // the keys scroll and select as on any page
    const bytes = screen.keyBytes(event, run.module);
    if (!bytes) return; // a modifier alone, or a key with no character
    event.preventDefault();
    run.press(bytes);
  });

  // A click on a button does what the button says and leaves the keyboard's focus where it was
  // (on the screen, for the next key); from the keyboard the buttons are reached with Tab.
  for (const button of [keyButton, saveButton, restartButton]) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }

  // The key button presses Enter, for touch screens.
  keyButton.addEventListener('click', () => run.press([13]));

  saveButton.addEventListener('click', () => {
    // At once, inside the click: a browser lets a page start a download only then.
    if (kind === 'graphics') download(screen.saveUrl(), `${name}.png`);
    else {
      const url = URL.createObjectURL(new Blob(run.transcript, { type: 'text/plain;charset=utf-8' }));
      download(url, `${name}.txt`);
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    }
  });

  function download(url, fileName) {
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
  }

  restartButton.addEventListener('click', () => start());

  function ended(current, exitStatus) {
    if (run !== current) return;
    current.ended = true;
    settle();
    status.dataset.exit = String(exitStatus);
    status.textContent = exitStatus === 0
      ? 'A program véget ért (kilépési kód: 0).'
      : `A program hibával állt le (kilépési kód: ${exitStatus}).`;
    keyButton.hidden = true;
    restartButton.hidden = false;
    restartButton.focus();
  }

  async function start(current = new Run(), module = null) {
    if (run) run.ended = true;
    run = current;
    waits = 0;
    delete status.dataset.exit;
    status.textContent = 'A program indul.';
    keyButton.hidden = false;
    restartButton.hidden = true;
    report.hidden = true;
    report.textContent = '';
    screen.reset();
    let exitStatus;
    try {
      current.module = await (module ?? createProgram({ page: current.host }));
      if (run !== current) return;
      exitStatus = await current.module.ccall('main', 'number', [], [], { async: true });
      current.module._exit(exitStatus); // the exit handlers: what the console holds is written
    } catch (error) {
      if (error && error.name === 'ExitStatus') exitStatus = error.status;
      else {
        report.hidden = false;
        report.textContent += String(error && error.stack || error);
        exitStatus = 1;
      }
    }
    current.module = null; // the module's memory goes with the run
    ended(current, exitStatus);
  }

  // For tests and embedding pages.
  window.program = {
    name,
    kind,
    // The text screen's lines as the page shows them.
    screenLines() {
      const lines = screen.text().split('\n');
      while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
      return lines;
    },
    // True while the program waits for a key that has not come yet.
    waiting() { return run.waiting(); },
    // True once the run has ended (its status is in #status's data-exit).
    ended() { return run.ended; },
  };

  // The first run's module is made at once: its code compiles while the page sets up the rest.
  const firstRun = new Run();
  start(firstRun, createProgram({ page: firstRun.host }));
})();
