// The page around one program: it starts the program's module, gives it the keys, shows what it
// writes or draws on its screen, offers the save, tells when it waits and when the run has
// ended, and goes back and forth between the run's steps. PROGRAM (set by the page before this
// script) names the program, its kind and the keys its fixed example takes.
//
// Screen (web/text-screen.js or web/picture-screen.js, put before this script) is the page's
// kind of screen, a component with the same few members: its markup (static markup, which
// web/build-site.mjs puts into the page), the calls the program makes into it (static calls,
// platform/web/page.h lists them all), write, settle, reset, keyBytes, scroll, saved and text.
// The page's life cycle below knows nothing of the kind. The program runs on the page's thread
// and only yields at a wait: the screen is brought up to date and announced then.
//
// A step is a wait of the program (the N-th wait is step N; one more is the end). The programs
// are deterministic, so the page goes back to a step by running the program afresh with the keys
// that reached it: the new run takes the screen over only once it writes, and runs to the step
// without a pause, so the screen shows the step at once. The address carries the data and the
// step (web/address.js).
//
// The marks "key", "wait" and "picture" of the page's performance timeline time a key's arrival,
// the start of each wait and the frame that first shows each picture (bench/web.mjs reads them).
'use strict';

(() => {
  const { name, kind, keys: exampleKeys } = PROGRAM;
  const element = (id) => document.getElementById(id);
  const screenElement = element('screen');
  const stage = element('stage');
  const keyButton = element('key');
  const saveButton = element('save');
  const restartButton = element('restart');
  const status = element('status'); // the live region, and the run's exit status in its data-exit
  const statusText = element('status-text');
  const stepText = element('step');
  const report = element('report');
  const keyboardCapacity = 256; // bytes typed ahead beyond this are dropped, as a keyboard buffer does
  const enter = [13];

  // The browser's keys, never the program's (the programs wait for any key, and no key has a
  // meaning of its own): every combination with Ctrl, Alt or Meta (back, a new tab, copy, find,
  // zoom …), and F5, F11 and F12 (reload, full screen, the developer tools). AltGr, which some
  // systems send as Ctrl+Alt, types a character and stays the program's.
  const browserKeys = ['F5', 'F11', 'F12'];
  const browserKey = (event) => browserKeys.includes(event.key)
    || ((event.ctrlKey || event.altKey || event.metaKey) && !event.getModifierState('AltGraph'));

  // A typed character: a key whose name is one character (not "Enter", "Shift", "Dead" …).
  const typedCharacter = (event) => ([...event.key].length === 1 ? event.key : null);

  let run = null; // the run on the screen, in progress or ended: its keys, its module

  // One run of the program: a fresh module, its data (bytes, or null for the fixed example),
  // which the program gets under OwnData.dataName, and its keys. script: the keys it starts with,
  // one a wait; toEnd: a key at every wait beyond them, to the end.
  class Run {
    constructor(data, { script = [], toEnd = false, newData = false } = {}) {
      this.data = data;
      this.newData = newData; // data the page has not run before: the panel hears how they went
      this.presses = script.map((bytes) => [...bytes]); // the keys waiting, each its bytes
      this.toEnd = toEnd;
      this.taken = []; // what each wait took, in order: the keys that replay the run
      this.errors = ''; // what it has written to standard error
      this.paused = null; // resolves the wait the program pauses at
      this.waits = 0; // the program's waits so far (a key already there ends one at once)
      this.ended = false;
      this.shown = 0; // the step the page has shown
      this.claimed = false; // whether it has the screen yet
      // The program's calls into the page (Module.page): the run's own, and its screen's, which a
      // run replaced by another no longer makes.
      this.host = {
        output: (fd, bytes) => this.output(fd, bytes),
        data: (dataName) => (dataName === OwnData.dataName ? this.data : null),
        keysArrived: () => this.wait(),
        takeKeys: (count) => this.take(count),
        nextKey: async () => {
          await this.wait();
          return this.take(1)[0];
        },
      };
      for (const call of Screen.calls) this.host[call] = (...args) => this.claim() && screen[call](...args);
    }

    // A fresh module for the run, which it starts (its main called by start).
    newModule() {
      return createProgram({ page: this.host, arguments: this.data ? [OwnData.dataName] : [] });
    }

    // The screen is this run's from its first word on (the run before stays in view until then);
    // false once another run has it.
    claim() {
      if (run !== this) return false;
      if (!this.claimed) screen.reset();
      this.claimed = true;
      return true;
    }

    // The program waits for a key: it goes on at once where one is there, else it pauses.
    wait() {
      ++this.waits;
      if (this.presses.length === 0 && this.toEnd) this.presses.push([...enter]);
      if (this.presses.length > 0) return Promise.resolve();
      if (run === this) pauses(this);
      return new Promise((resolve) => { this.paused = resolve; });
    }

    // The key that ends the wait: up to count of its bytes.
    take(count) {
      const key = this.presses[0] ?? [];
      const bytes = key.splice(0, count);
      if (key.length === 0) this.presses.shift();
      this.taken.push(bytes);
      return bytes;
    }

    waiting() { return this.paused !== null; }

    step() { return this.ended ? this.waits + 1 : this.waits; }

    // A key's bytes are queued whole or not at all.
    press(bytes) {
      performance.mark('key');
      if (this.ended || this.presses.flat().length + bytes.length > keyboardCapacity) return;
      this.presses.push([...bytes]);
      if (this.paused) {
        const resolve = this.paused;
        this.paused = null;
        resolve();
      }
    }

    // What the screen does not show goes into the report below it.
    output(fd, bytes) {
      if (fd === 2) this.errors += new TextDecoder().decode(bytes);
      if (!this.claim() || screen.write(fd, bytes)) return;
      report.hidden = false;
      report.textContent += new TextDecoder().decode(bytes);
    }
  }

  // The first run's module is made at once, on the data and at the step the page's address
  // names: its code compiles while the page sets up the rest.
  const ownData = new OwnData({ example: PROGRAM.example, run: (data) => runOn(data) });
  const opened = PageAddress.read(location.hash);
  ownData.shows(opened.data);
  const firstRun = new Run(opened.data, { script: enters(opened.step - 1), newData: true });
  const firstModule = firstRun.newModule();

  const screen = new Screen(screenElement, { name, stage });

  function enters(count) { return Array.from({ length: Math.max(0, count) }, () => enter); }

  // The page as a screen reader takes it in. Once the browser has told it that the page has
  // loaded, it says so and reads the line it starts on, the heading: what the page shows of the
  // program before then it hears twice or not at all. So the first wait is shown once the page has
  // loaded (taken in; the program's module has mostly started by then anyway), and the screen
  // takes the focus a moment later (reached), after the heading has been read. (Timers, not
  // frames: a page opened in a tab behind others draws no frame, yet runs.)
  const afterLoad = (delay) => new Promise((resolve) => {
    const later = () => setTimeout(resolve, delay);
    if (document.readyState === 'complete') later();
    else window.addEventListener('load', later, { once: true });
  });
  const takenIn = afterLoad(0);
  const reached = afterLoad(350);

  // The screen is brought up to date and takes the focus if nothing else has it: the page has
  // just opened, or the button that had it is hidden (some browsers move the focus off a hidden
  // button only later, so a hidden one counts as gone).
  function settle() {
    screen.settle();
    reached.then(() => {
      const active = document.activeElement;
      const focusGone = !active || active === document.body || active.closest('[hidden]') !== null;
      if (!screenElement.hidden && focusGone) screenElement.focus();
    });
  }
  let reachedOnce = false; // whether the page has opened: the screen has had the focus offered
  reached.then(() => { reachedOnce = true; });

  // The status line: where the run is, and for a while what the student has just done. Its text
  // is a paragraph within the status: a screen reader finds a status's own text neither in
  // browse mode nor with its command that reads the status bar, only a paragraph's in it.
  let state = '';
  const say = (text) => { statusText.textContent = text; };
  function tell(text) {
    state = text;
    say(text);
  }

  // The number of waits a run on these data has: the list's for the fixed example, else once a
  // run on them has ended.
  const waitCounts = new Map([[null, exampleKeys]]);
  const dataKey = (data) => (data ? PageAddress.encode(data) : null);
  const waitCount = () => waitCounts.get(dataKey(run.data));

  // "4. lépés a 6-ból": the article and the case ending follow the number as it is read.
  function stepOf(step, count) {
    if (!count) return `${step}. lépés`;
    const lead = String(count);
    const article = /^(1|5)$|^5\d$|^5\d\d$|^1\d\d\d$/.test(lead) ? 'az' : 'a';
    const ones = ['', 'ből', 'ből', 'ból', 'ből', 'ből', 'ból', 'ből', 'ból', 'ből'];
    const tens = ['', 'ből', 'ból', 'ból', 'ből', 'ből', 'ból', 'ből', 'ból', 'ből'];
    const last = count % 10 ? ones[count % 10] : count % 100 ? tens[Math.floor(count / 10) % 10] : count % 1000 ? 'ból' : 'ből';
    return `${step}. lépés ${article} ${count}-${last}`;
  }

  // Where the run is, in the step controls.
  function showStep() {
    const step = run.step();
    stepText.textContent = run.ended ? 'Vége' : stepOf(step, waitCount());
    for (const [id, off] of [['step-first', step === 1], ['step-back', step === 1], ['step-end', run.ended]]) {
      element(id).setAttribute('aria-disabled', String(off));
    }
  }

  // The handout of a run on the data, made in a rehearsal once the page has shown its first step
  // (which also tells a run's number of waits on own data); shown while those data are the run's.
  const handout = new Handout(element('handout'), { name, kind });
  function prepareHandout(data) {
    const key = dataKey(data);
    if (handout.shown !== key) handout.clear(); // never a handout of other data
    const made = handout.rehearse(data, key);
    made.then((found) => {
      if (dataKey(run.data) !== key) return;
      waitCounts.set(key, found.waits);
      handout.show(found, key);
      showStep();
    }, (error) => console.error(error));
    return made;
  }

  element('print').addEventListener('click', async () => {
    await prepareHandout(run.data);
    window.print();
  });

  // The address names the data and the step shown: a new step is a new entry in the browser's
  // history, so that its back and forward buttons go between steps. Data too long for a link
  // leave the address as it was.
  function remember(step) {
    const { hash, fits } = PageAddress.write(location.hash, { data: run.data, step });
    if (fits && hash !== location.hash) history.pushState(null, '', `${location.href.split('#')[0]}${hash}`);
    ownData.showLink(fits);
  }

  // The program waits: the page shows the wait once it has been taken in, unless the run has
  // gone on meanwhile (a key typed ahead), and its next wait is shown instead.
  function pauses(current) {
    const wait = current.waits;
    takenIn.then(() => {
      if (run === current && current.waiting() && current.waits === wait) shows(current);
    });
  }

  function shows(current) {
    if (current.newData) {
      ownData.accepted();
      setTimeout(() => prepareHandout(current.data));
    }
    current.newData = false;
    settle();
    tellAfter(current, `A program egy billentyű lenyomására vár (${current.waits}. várakozás).`);
    showStep();
    remember(current.step());
    performance.mark('wait');
  }

  // The status of a step, a moment after the screen has shown it: a screen reader reads what
  // changes in the order the browser tells it, and a browser tells a page's changes in batches,
  // those of one batch in an order of its own. A moment apart, the wait is heard after what the
  // program wrote or drew. The step is shown once its status is.
  function tellAfter(current, text, told = () => {}) {
    const step = current.step();
    setTimeout(() => {
      if (run !== current || current.step() !== step) return; // gone on: the next step tells
      tell(text);
      current.shown = step;
      told();
    }, 150);
  }

  // Keys: the screen takes them while it has the focus. Tab and Shift+Tab move the focus, as
  // everywhere on a page, and never reach the program.
  function screenKey(event) {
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
  }
  screenElement.addEventListener('keydown', screenKey);

  // A key pressed while nothing has the focus (the page just opened, or a click beside the
  // buttons) is the screen's too, which takes the focus with it.
  document.addEventListener('keydown', (event) => {
    if (event.target !== document.body || screenElement.hidden || event.key === 'Tab' || browserKey(event)) return;
    screenElement.focus();
    screenKey(event);
  });

  // A click on a button does what the button says and leaves the keyboard's focus where it was
  // (on the screen, for the next key); from the keyboard the buttons are reached with Tab.
  for (const button of document.querySelectorAll('#bar button')) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
  }

  // The key button presses Enter, for touch screens.
  keyButton.addEventListener('click', () => run.press(enter));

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

  Scheme.bind(element('scheme'));

  // The help, shown when asked for (a screen reader would otherwise speak it at every focus).
  const helpToggle = element('help-toggle');
  helpToggle.addEventListener('click', () => {
    const help = element('help');
    help.hidden = !help.hidden;
    helpToggle.setAttribute('aria-expanded', String(!help.hidden));
  });

  // Full screen, for the projector: the screen and the steps alone on the whole display (the
  // picture then takes the largest scale that fits, as on any page size).
  const fullscreenButton = element('fullscreen');
  fullscreenButton.hidden = !document.fullscreenEnabled; // a phone's browser may offer none
  fullscreenButton.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  document.addEventListener('fullscreenchange', () => {
    fullscreenButton.setAttribute('aria-pressed', String(document.fullscreenElement !== null));
  });

  // The steps: the first, one back, the end (the key button goes one forward).
  const stepButtons = {
    'step-first': () => 1,
    'step-back': () => run.step() - 1,
    'step-end': () => Infinity,
  };
  for (const [id, target] of Object.entries(stepButtons)) {
    element(id).addEventListener('click', () => {
      if (element(id).getAttribute('aria-disabled') !== 'true') goTo(target());
    });
  }

  // The run at a step: the one on the screen where it is there already or one key away, else a
  // run that replays its keys to the step (Infinity: the end).
  function goTo(step) {
    const at = run.step();
    if (step === at || (step > at && run.ended) || step < 1) return;
    if (step === at + 1 && run.waiting()) {
      run.press(enter);
      return;
    }
    const keys = run.taken.slice(0, step - 1);
    if (step !== Infinity) keys.push(...enters(step - 1 - keys.length));
    start(new Run(run.data, { script: keys, toEnd: step === Infinity }), null, { quiet: true });
  }

  // The page's own data, from the panel.
  function runOn(data) {
    ownData.shows(data);
    start(new Run(data, { newData: true }));
  }

  // The address changed (the browser's back or forward, or by hand): the data and the step it
  // names.
  function follow() {
    const wanted = PageAddress.read(location.hash);
    if (PageAddress.sameData(wanted.data, run.data)) {
      goTo(wanted.step);
      return;
    }
    ownData.shows(wanted.data);
    start(new Run(wanted.data, { script: enters(wanted.step - 1), newData: true }));
  }
  window.addEventListener('popstate', follow);
  window.addEventListener('hashchange', follow);

  function ended(current, exitStatus) {
    if (run !== current) return;
    current.ended = true;
    takenIn.then(() => run === current && showsEnd(current, exitStatus));
  }

  function showsEnd(current, exitStatus) {
    current.claim();
    waitCounts.set(dataKey(current.data), current.waits);
    const rejected = exitStatus === 2 && current.waits === 0 && ownData.rejected(current.errors);
    if (!rejected && current.newData) {
      ownData.accepted();
      prepareHandout(current.data);
    }
    // The focus stays where it was (the data's field has it at a fault): a key typed ahead past
    // the end, or held down, must not start the run again, so the restart is a deliberate press
    // away. The key button that had it is gone, and the screen takes it.
    keyButton.hidden = true;
    restartButton.hidden = false;
    settle();
    tellAfter(current, `${exitStatus === 0 ? 'A program véget ért' : 'A program hibával állt le'} (kilépési kód: ${exitStatus}). `
      + 'Újra az „Újraindítás” gombbal indítható.', () => {
      status.dataset.exit = String(exitStatus);
      window.dispatchEvent(new CustomEvent('program-end', { detail: { exit: exitStatus } })); // for web/scorm.js
    });
    showStep();
    remember(current.step());
  }

  // The run takes the page over; quiet: a step replayed, which says only where it arrives.
  async function start(current, module = null, { quiet = false } = {}) {
    if (run) run.ended = true;
    run = current;
    delete status.dataset.exit;
    if (!quiet) tell('A program indul.');
    keyButton.hidden = false;
    restartButton.hidden = true;
    report.hidden = true;
    report.textContent = '';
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
    // True while the program waits for a key that has not come yet, and the page shows the wait
    // (on opening, once the screen has taken the focus).
    waiting() { return reachedOnce && run.waiting() && run.shown === run.step(); },
    // True once the run has ended and the page shows it (its status is in #status's data-exit).
    ended() { return reachedOnce && run.ended && run.shown === run.step(); },
    // The step shown: the N-th wait, or one more at the end.
    step() { return run.step(); },
  };

  start(firstRun, firstModule);
})();
