// The page around one program: it starts the program's module, gives it the keys, shows what it
// writes or draws on its screen, offers the save, and tells when it waits and when the run has
// ended. PROGRAM (set by the page before this script) names the program and its kind.
//
// Screen (web/text-screen.js or web/picture-screen.js, put before this script) is the page's
// kind of screen, a component with the same few members: its markup (static markup, which
// web/build-site.mjs puts into the page), the calls the program makes into it (static calls,
// platform/web/page.h lists them all), write, settle, reset, keyBytes, scroll, saved and text.
// The page's life cycle below knows nothing of the kind. The program runs on the page's thread
// and only yields at a wait: the screen is brought up to date and announced then.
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

  // The browser's keys, never the program's (the programs wait for any key, and no key has a
  // meaning of its own): every combination with Ctrl, Alt or Meta (back, a new tab, copy, find,
  // zoom …), and F5, F11 and F12 (reload, full screen, the developer tools). AltGr, which some
  // systems send as Ctrl+Alt, types a character and stays the program's.
  const browserKeys = ['F5', 'F11', 'F12'];
  const browserKey = (event) => browserKeys.includes(event.key)
    || ((event.ctrlKey || event.altKey || event.metaKey) && !event.getModifierState('AltGraph'));

  // A typed character: a key whose name is one character (not "Enter", "Shift", "Dead" …).
  const typedCharacter = (event) => ([...event.key].length === 1 ? event.key : null);

  let run = null; // the run in progress or ended: its keys, its module

  // One run of the program: a fresh module, its own keys, and its data (bytes, or null for the
  // fixed example), which the program gets under OwnData.dataName.
  class Run {
    constructor(data) {
      this.data = data;
      this.errors = ''; // what it has written to standard error
      this.keys = [];
      this.arrived = null; // resolves the program's wait for a key
      this.waits = 0; // the waits so far
      this.ended = false;
      // The program's calls into the page (Module.page): the run's own, and its screen's, which a
      // run replaced by a restart no longer makes.
      this.host = {
        output: (fd, bytes) => this.output(fd, bytes),
        data: (dataName) => (dataName === OwnData.dataName ? this.data : null),
        takeKeys: (count) => this.keys.splice(0, count),
        keysArrived: () => this.keysArrived(),
        nextKey: async () => {
          await this.keysArrived();
          return this.keys.shift();
        },
      };
      for (const call of Screen.calls) this.host[call] = (...args) => run === this && screen[call](...args);
    }

    // A fresh module for the run, which it starts (its main called by start).
    newModule() {
      return createProgram({ page: this.host, arguments: this.data ? [OwnData.dataName] : [] });
    }

    keysArrived() {
      if (this.keys.length > 0) return Promise.resolve();
      if (run === this) waitBegins(++this.waits);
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

    // What the screen does not show goes into the report below it.
    output(fd, bytes) {
      if (fd === 2) this.errors += new TextDecoder().decode(bytes);
      if (run !== this || screen.write(fd, bytes)) return;
      report.hidden = false;
      report.textContent += new TextDecoder().decode(bytes);
    }
  }

  // The first run's module is made at once, on the data the page's address carries: its code
  // compiles while the page sets up the rest.
  const ownData = new OwnData({ example: PROGRAM.example, run: (data) => start(new Run(data)) });
  const firstRun = new Run(ownData.first());
  const firstModule = firstRun.newModule();

  const screen = new Screen(screenElement, { name, stage });

  // The screen is brought up to date and takes the focus if nothing else has it: the page has
  // just opened, or the restart button that had it is hidden (some browsers move the focus off a
  // hidden button only later, so a hidden one counts as gone).
  function settle() {
    screen.settle();
    const active = document.activeElement;
    const focusGone = !active || active === document.body || active.closest('[hidden]') !== null;
    if (!screenElement.hidden && focusGone) screenElement.focus();
  }

  // The status line: where the run is, and for a while what the student has just done.
  let state = '';
  const say = (text) => { status.textContent = text; };
  function tell(text) {
    state = text;
    say(text);
  }

  function waitBegins(waits) {
    if (waits === 1) ownData.accepted();
    settle();
    tell(`A program egy billentyű lenyomására vár (${waits}. várakozás).`);
    performance.mark('wait');
  }

  // Keys: the screen takes them while it has the focus. Tab and Shift+Tab move the focus, as
  // everywhere on a page, and never reach the program.
  screenElement.addEventListener('keydown', (event) => {
    if (event.key === 'Tab' || event.isComposing || browserKey(event)) return;
    if (screen.scroll(event)) {
      event.preventDefault();
      return;
    }
    if (run.ended) return; // the keys scroll and select as on any page
    const bytes = screen.keyBytes(event, typedCharacter(event), run.module);
    if (!bytes) return; // a modifier alone, or a key with no character
    event.preventDefault();
    run.press(bytes);
  });

  // A click on a button does what the button says and leaves the keyboard's focus where it was
  // (on the screen, for the next key); from the keyboard the buttons are reached with Tab.
  for (const button of [keyButton, saveButton, restartButton, document.getElementById('data-toggle')]) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }

  // The key button presses Enter, for touch screens.
  keyButton.addEventListener('click', () => run.press([13]));

  saveButton.addEventListener('click', () => {
    // At once, inside the click: a browser lets a page start a download only then.
    const { url, fileName } = screen.saved();
    download(url, fileName);
    setTimeout(() => URL.revokeObjectURL(url), 60000); // a blob's; a data: URL stays as it is
    say(`${state} Mentve: ${fileName}.`); // until the status changes
  });

  function download(url, fileName) {
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
  }

  restartButton.addEventListener('click', () => start(new Run(run.data)));

  function ended(current, exitStatus) {
    if (run !== current) return;
    current.ended = true;
    const rejected = exitStatus === 2 && current.waits === 0 && ownData.rejected(current.errors);
    if (!rejected && current.waits === 0) ownData.accepted();
    // The focus stays where it was (the data's field has it at a fault): a key typed ahead past
    // the end, or held down, must not start the run again, so the restart is a deliberate press
    // away. The key button that had it is gone, and the screen takes it.
    keyButton.hidden = true;
    restartButton.hidden = false;
    settle();
    status.dataset.exit = String(exitStatus);
    tell(`${exitStatus === 0 ? 'A program véget ért' : 'A program hibával állt le'} (kilépési kód: ${exitStatus}). `
      + 'Újra az „Újraindítás” gombbal indítható.');
  }

  async function start(current, module = null) {
    if (run) run.ended = true;
    run = current;
    delete status.dataset.exit;
    tell('A program indul.');
    keyButton.hidden = false;
    restartButton.hidden = true;
    report.hidden = true;
    report.textContent = '';
    screen.reset();
    let exitStatus;
    try {
      current.module = await (module ?? current.newModule());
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
    // The screen's text as the page shows it (a picture's: its text alternative), in lines.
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

  start(firstRun, firstModule);
})();
