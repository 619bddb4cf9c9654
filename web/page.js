// The page around one program: it starts the program's module, gives it the keys, shows what it
// writes (a terminal) or draws (a canvas), offers the saves, and tells when the run has ended.
// PROGRAM (set by the page before this script) names the program and its kind. The marks
// "key", "wait" and "picture" of the page's performance timeline time a key's arrival, the
// start of each wait and the frame that first shows each picture (bench/web.mjs reads them).
'use strict';

(() => {
  const { name, kind } = PROGRAM;
  const graphics = kind === 'graphics';
  const width = 640;
  const height = 480;

  const screen = document.getElementById('screen');
  const keyButton = document.getElementById('key');
  const saveButton = document.getElementById('save');
  const restartButton = document.getElementById('restart');
  const status = document.getElementById('status');
  const report = document.getElementById('report');

  // The keys a graphics program reads that give no text of their own: a character, or a zero and
  // the PC scan code.
  const specialKeys = {
    Enter: [13], Escape: [27], Backspace: [8], Tab: [9],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63], F6: [0, 64], F7: [0, 65],
    F8: [0, 66], F9: [0, 67], F10: [0, 68], F11: [0, 133], F12: [0, 134],
    Home: [0, 71], ArrowUp: [0, 72], PageUp: [0, 73], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    End: [0, 79], ArrowDown: [0, 80], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
  };
  const keyboardCapacity = 256; // keys typed ahead beyond this are dropped, as a keyboard buffer does

  let run = null; // the run in progress or ended: its keys, its transcript, its module

  // One run of the program: a fresh module, its own keys and transcript.
  class Run {
    constructor() {
      this.keys = [];
      this.arrived = null; // resolves the program's wait for a key
      this.transcript = []; // the bytes written to standard output
      this.ended = false;
      this.host = {
        output: (fd, bytes) => this.output(fd, bytes),
        takeKeys: (count) => this.keys.splice(0, count),
        keysArrived: () => this.keysArrived(),
        nextKey: async () => {
          await this.keysArrived();
          return this.keys.shift();
        },
        clearScreen: () => terminal.write('\x1b[H\x1b[2J'),
        showPicture: (pixels, colours) => showPicture(pixels, colours),
        openWindow: () => openWindow(),
        closeWindow: () => { screen.hidden = true; },
      };
    }

    keysArrived() {
      if (this.keys.length > 0) return Promise.resolve();
      performance.mark('wait');
      return new Promise((resolve) => { this.arrived = resolve; });
    }

    waiting() { return this.arrived !== null; }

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
      if (graphics) {
        report.hidden = false;
        report.textContent += new TextDecoder().decode(bytes);
        return;
      }
      terminal.write(bytes);
      if (fd === 1) this.transcript.push(bytes);
    }
  }

  // The first run's module is made at once: its code compiles while the page sets up the rest.
  const firstRun = new Run();
  const firstModule = createProgram({ page: firstRun.host });

  // The console: a terminal of 80 × 25 that turns "\n" into a new line, as a terminal does.
  let terminal = null;
  if (!graphics) {
    terminal = new Terminal({
      cols: 80, rows: 25, convertEol: true, scrollback: 5000, cursorBlink: false,
      fontFamily: 'ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace', fontSize: terminalFontSize(),
      theme: { background: '#000000', foreground: '#aaaaaa' },
    });
    terminal.open(screen);
    // The terminal takes its keys through a hidden text field; read-only, it still gets every key
    // press but has no caret, whose blinking would repaint the page twice a second while the
    // program waits. (Text composed of several key presses, as with a dead key, does not arrive;
    // the key presses themselves do.)
    screen.querySelector('.xterm-helper-textarea').readOnly = true;
    terminal.onData((data) => run.press([...new TextEncoder().encode(data)]));
  }

  // The canvas: the picture at the largest whole scale of device pixels that fits, centred.
  const context = graphics ? screen.getContext('2d', { alpha: false }) : null;
  const image = graphics ? context.createImageData(width, height) : null;
  const rgba = graphics ? new Uint32Array(image.data.buffer) : null;

  function showPicture(pixels, colours) {
    const mapped = new Uint32Array(16);
    for (let c = 0; c < 16; ++c) {
      const rgb = colours[c];
      mapped[c] = 0xff000000 | (rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16 & 0xff); // RGBA in memory
    }
    for (let i = 0; i < pixels.length; ++i) rgba[i] = mapped[pixels[i]];
    context.putImageData(image, 0, 0);
    requestAnimationFrame(() => performance.mark('picture')); // the frame that shows it
  }

  function openWindow() {
    context.fillStyle = '#000';
    context.fillRect(0, 0, width, height);
    screen.hidden = false;
  }

  function fitCanvas() {
    const stage = document.getElementById('stage');
    const ratio = window.devicePixelRatio || 1;
    const available = stage.getBoundingClientRect();
    const scale = Math.max(1, Math.floor(Math.min(available.width * ratio / width, available.height * ratio / height)));
    screen.style.width = `${width * scale / ratio}px`;
    screen.style.height = `${height * scale / ratio}px`;
    screen.dataset.scale = String(scale);
  }

  // The terminal's font at the largest whole size that fits 80 × 25 into the page.
  function terminalFontSize() {
    const available = document.getElementById('stage').getBoundingClientRect();
    return Math.max(8, Math.min(24, Math.floor(Math.min(available.width / 80 / 0.6, available.height / 25 / 1.2))));
  }

  function fitTerminal() {
    const size = terminalFontSize();
    if (terminal.options.fontSize !== size) terminal.options.fontSize = size;
  }

  new ResizeObserver(graphics ? fitCanvas : fitTerminal).observe(document.getElementById('stage'));

  // Keys: a graphics page reads the keyboard itself; a console page through its terminal.
  if (graphics) {
    document.addEventListener('keydown', (event) => {
      if (event.metaKey || (event.ctrlKey && !event.altKey)) return;
      let bytes = specialKeys[event.key];
      if (!bytes && [...event.key].length === 1) {
        const codePoint = event.key.codePointAt(0);
        const byte = codePoint < 0x80 ? codePoint : run.module ? run.module._web_cp437_byte(codePoint) : -1;
        bytes = [byte < 0 ? 63 : byte]; // '?' for a character code page 437 lacks
      }
      if (!bytes) return; // a modifier alone, or a key with no character
      event.preventDefault();
      run.press(bytes);
    });
  } else {
    const focusTerminal = () => terminal.focus();
    window.addEventListener('focus', focusTerminal);
    document.addEventListener('pointerup', focusTerminal);
  }

  // The key button presses Enter; it never takes the keyboard's focus.
  keyButton.addEventListener('mousedown', (event) => event.preventDefault());
  keyButton.addEventListener('click', () => run.press([13]));

  saveButton.addEventListener('mousedown', (event) => event.preventDefault());
  saveButton.addEventListener('click', () => {
    // At once, inside the click: a browser lets a page start a download only then.
    if (graphics) download(screen.toDataURL('image/png'), `${name}.png`);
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

  restartButton.addEventListener('mousedown', (event) => event.preventDefault());
  restartButton.addEventListener('click', () => start());

  function ended(current, exitStatus) {
    if (run !== current) return;
    current.ended = true;
    status.dataset.exit = String(exitStatus);
    status.textContent = exitStatus === 0
      ? 'A program véget ért (kilépési kód: 0).'
      : `A program hibával állt le (kilépési kód: ${exitStatus}).`;
    restartButton.hidden = false;
    restartButton.focus();
  }

  async function start(current = new Run(), module = null) {
    if (run) run.ended = true;
    run = current;
    delete status.dataset.exit;
    status.textContent = 'A program fut.';
    restartButton.hidden = true;
    report.hidden = true;
    report.textContent = '';
    if (graphics) screen.hidden = true;
    else {
      if (module === null) terminal.reset(); // a restart: the terminal as new
      terminal.focus();
    }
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
    ended(current, exitStatus);
  }

  // For tests and embedding pages: the terminal's lines, the canvas's picture.
  window.program = {
    name,
    kind,
    terminalLines() {
      const buffer = terminal.buffer.active;
      const lines = [];
      for (let y = 0; y < buffer.length; ++y) lines.push(buffer.getLine(y).translateToString(true));
      while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
      return lines;
    },
    // True while the program waits for a key that has not come yet.
    waiting() { return run.waiting(); },
    // True once the run has ended (its status is in #status's data-exit).
    ended() { return run.ended; },
  };

  if (graphics) fitCanvas();
  start(firstRun, firstModule);
})();
