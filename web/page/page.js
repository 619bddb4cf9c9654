// The page around one program: it starts the program's module, gives it the keys, shows what it
// writes or draws on its screen, offers the save, tells when it waits and when the run has ended,
// and goes back and forth between the run's steps. PROGRAM (set by the page before its script)
// names the program, what it shows, the keys its fixed example takes and the example's text.
//
// The page is made of components, each with its markup, its styles and its behaviour: the
// screen (web/page/text-screen.js or picture-screen.js, behind the same few members), the step
// bar and the menu, the own data's sheet, the switches for the room, the handout and the link to a
// course platform. web/build-site.mjs puts their markup and styles into the page and their
// scripts, bundled, after it. The life cycle below knows nothing of the screen's kind. The
// program runs on the page's thread and only yields at a wait: the screen is brought up to date
// and announced then.
//
// A step is a wait of the program (the N-th wait is step N; one more is the end). The programs
// are deterministic, so the page goes back to a step by running the program afresh with the keys
// that reached it: the new run takes the screen over only once it writes, and runs to the step
// without a pause, so the screen shows the step at once. A run's setup is its data and, on a
// console program's page, the switches of the numbers as on paper (web/page/paper-switches.js).
// The address names the setup and the step (web/page/address.js): a step replaces it, so that the
// browser's Back leaves the page; a run on new data or switches is one entry of the history.
//
// The marks "key", "wait" and "picture" of the page's performance timeline time a key's arrival,
// the start of each wait and the frame that first shows each picture (bench/web.mjs reads them).
import * as Address from './address.js';
import { bindSwitches, switchItems, styles as displayStyles } from './display.js';
import { Handout, markup as handoutMarkup, styles as handoutStyles } from './handout.js';
import { lineFor } from './heading.js';
import { Menu, markup as menuMarkup, styles as menuStyles } from './menu.js';
import { OwnData, markup as ownDataMarkup, styles as ownDataStyles } from './own-data.js';
import { PaperSwitches, markup as paperSwitchesMarkup, plainSetup } from './paper-switches.js';
import { PlatformLink } from './platform.js';
import { markup as practiceMarkup, styles as practiceStyles } from './practice.js';
import { ProgramRun, enter } from './program-run.js';
import { StepBar, markup as stepBarMarkup, styles as stepBarStyles } from './step-bar.js';

// What the help says of the keys that are the browser's (browserKey below).
const browserKeysHelp = 'A Ctrl, az Alt és a Meta billentyűvel leütött kombinációk (például Alt+Bal nyíl: vissza az előző oldalra), valamint az F5, az F11 és az F12 a böngészőé, nem a programé.';

const escape = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('"', '&quot;');

// The page's body for a program: name, line (what it shows); Screen: its kind of screen.
export function pageMarkup(Screen, { name, line }) {
  const items = [
    ...Screen.markup.tools,
    `<button id="save" type="button">${escape(Screen.markup.save)}</button>`,
    '<button id="menu-restart" type="button">Újraindítás</button>',
    '<button id="data-toggle" type="button" aria-expanded="false" aria-controls="own-data">Saját adatok</button>',
    '<button id="print" type="button" title="Az egész futás kinyomtatva (vagy PDF-be mentve)">Nyomtatás</button>',
    ...switchItems({ text: Screen.kind === 'console' }),
    '<button id="help-toggle" type="button" aria-expanded="false" aria-controls="help">Súgó</button>',
  ];
  return `<header id="top">
<h1 id="title"><span class="name">${escape(name)}</span>${line ? `: <span id="line">${escape(line)}</span>` : ''}</h1>
<a id="home" href="index.html">A programok</a>
</header>
<main id="stage">${Screen.markup.screen}</main>
${Screen.kind === 'console' ? practiceMarkup : ''}
<p id="help" hidden>${escape(Screen.markup.help)} ${escape(browserKeysHelp)}</p>
<pre id="report" hidden></pre>
<p id="platform-note" hidden></p>
${ownDataMarkup(Screen.kind === 'console' ? paperSwitchesMarkup() : '')}
${handoutMarkup}
${stepBarMarkup(menuMarkup(items))}`;
}

// The page's own layout: the screen first and largest, the step bar below it (beside it on a
// phone held sideways), the heading above; sizes in rem, so that the browser's zoom and font
// size apply; every control 44 px (2.75rem) at the least.
const layoutStyles = `
html, body { margin: 0; height: 100%; background: var(--ground); color: var(--text); font: 1rem/1.4 system-ui, sans-serif; }
body { display: flex; flex-direction: column; touch-action: manipulation; }
.visually-hidden {
  position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0; overflow: hidden;
  clip: rect(0 0 0 0); white-space: nowrap; border: 0;
}
#top { display: flex; align-items: center; gap: 0.75rem; padding: 0 0.5rem; background: var(--bar); border-bottom: 1px solid var(--line); }
#title { flex: 1; min-width: 0; margin: 0; font-size: 0.9375rem; font-weight: normal; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
#title .name { font-weight: bold; }
#home { display: inline-flex; align-items: center; min-height: 2.75rem; color: var(--text); white-space: nowrap; }
#home:focus-visible { outline: 3px solid var(--focus); outline-offset: 2px; }
#help, #platform-note { margin: 0; padding: 0.375rem 0.5rem; background: var(--bar); border-top: 1px solid var(--line); }
#help[hidden], #platform-note[hidden], #report[hidden], button[hidden] { display: none; }
#stage { flex: 1; min-height: 0; display: flex; overflow: hidden; padding: 0.375rem; }
#report { margin: 0; padding: 0.5em 0.8em; background: var(--report); color: var(--report-text); white-space: pre-wrap; max-height: 30vh; overflow: auto; }
button, #data-file-label {
  box-sizing: border-box; font: inherit; min-height: 2.75rem; min-width: 2.75rem; padding: 0 0.75em; background: var(--button); color: var(--button-text);
  border: 1px solid var(--button-line); border-radius: 0.25rem; user-select: none; -webkit-user-select: none;
}
button:active { background: var(--pressed); }
button:disabled { color: var(--off); border-color: var(--off-line); }
button:focus-visible, #own-data input:focus-visible, #own-data textarea:focus-visible { outline: 3px solid var(--focus); outline-offset: 2px; }

/* A phone held sideways: the screen takes the whole height, the heading and the bar beside it. */
@media (orientation: landscape) and (max-height: 30em) {
  body { display: grid; grid-template-columns: 1fr minmax(0, 14rem); grid-template-rows: auto 1fr auto; }
  #stage { grid-column: 1; grid-row: 1 / -1; padding: 0.25rem; }
  #top, #bar, #help, #report, #platform-note { grid-column: 2; }
  #top { grid-row: 1; flex-direction: column; align-items: stretch; gap: 0; padding-top: 0.25rem; border-bottom: 0; }
  #title { white-space: normal; font-size: 0.8125rem; display: -webkit-box; -webkit-line-clamp: 3; -webkit-box-orient: vertical; }
  #help, #report, #platform-note { grid-row: 2; overflow: auto; }
  #bar { grid-row: 3; flex-direction: column; align-items: stretch; border-top: 0; }
  #steps { flex-wrap: wrap; justify-content: center; }
  #step { order: -1; flex-basis: 100%; max-width: none; }
  #status { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
  #bar #menu-area { margin: 0; display: flex; }
  #menu-toggle { flex: 1; }
}

/* Full screen: the screen and the step bar alone; the status is still read out. */
:root:fullscreen :is(#top, #help, #own-data, #report, #platform-note) { display: none; }
:root:fullscreen #status { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
`;

// The page's styles, with its screen's.
export function pageStyles(screenStyles) {
  return [displayStyles, layoutStyles, screenStyles, practiceStyles, stepBarStyles, menuStyles, ownDataStyles, handoutStyles].join('\n');
}

// The browser's keys, never the program's (the programs wait for any key, and no key has a
// meaning of its own): every combination with Ctrl, Alt or Meta (back, a new tab, copy, find,
// zoom …), and F5, F11 and F12 (reload, full screen, the developer tools). AltGr, which some
// systems send as Ctrl+Alt, types a character and stays the program's.
const browserKeys = ['F5', 'F11', 'F12'];
const browserKey = (event) => browserKeys.includes(event.key)
  || ((event.ctrlKey || event.altKey || event.metaKey) && !event.getModifierState('AltGraph'));

// A typed character: a key whose name is one character (not "Enter", "Shift", "Dead" …).
const typedCharacter = (event) => ([...event.key].length === 1 ? event.key : null);

const enters = (count) => Array.from({ length: Math.max(0, count) }, () => enter);

// The page's life cycle around a screen of this kind.
// Practice: the student's turn (web/page/practice.js), on a console program's page only.
export function startPage(Screen, { Practice = null } = {}) {
  const { name, line, keys: exampleKeys, example } = PROGRAM; // eslint-disable-line no-undef
  const element = (id) => document.getElementById(id);
  const screenElement = element('screen');
  const stage = element('stage');
  const status = element('status'); // the live region, and the run's exit status in its data-exit
  const statusText = element('status-text');
  const report = element('report');

  let run = null; // the run on the screen, in progress or ended

  // A run of the program on the page's screen.
  const pageRun = (setup, { script = [], toEnd = false, newData = false, entry = false } = {}) => {
    const made = new ProgramRun({
      setup, script, toEnd, screen, calls: Screen.calls,
      owns: () => run === made,
      claimed: () => screen.reset(),
      paused: (current) => pauses(current),
      output: (fd, bytes) => {
        if (fd === 1 && setup.practice) practice.wrote(made.decoder.decode(bytes, { stream: true }));
        if (screen.write(fd, bytes)) return;
        report.hidden = false;
        report.textContent += new TextDecoder().decode(bytes);
      },
    });
    made.newData = newData; // data the page has not run before: the sheet hears how they went
    made.entry = entry; // data or switches from the sheet: a new entry of the browser's history
    made.shown = 0; // the step the page has shown
    if (setup.practice) made.decoder = new TextDecoder(); // its output for the practice's feedback
    return made;
  };

  // A course platform's link (none outside one), and where the student left the run there.
  const platform = PlatformLink.connect();
  let opened = Address.read(location.hash);
  if (platform && Address.fields(location.hash).length === 0) {
    const left = platform.resumed();
    opened = { ...Address.read(`#${left.fields}`), step: left.step, answers: left.answers };
  }
  // The setup an address state names: the switches only where the program has them.
  const setupOf = ({ data, fractions, operations, digits, practice }) => (Screen.kind === 'console' ? { data, fractions, operations, digits, practice } : plainSetup(data));

  // The first run's module is made at once, on the data and at the step the page opens at: its
  // code compiles while the page sets up the rest.
  const screen = new Screen(screenElement, { name, stage });
  const resumedAnswers = opened.practice && opened.answers ? opened.answers.slice(0, opened.step - 1) : [];
  const firstRun = pageRun(setupOf(opened), { script: [...resumedAnswers, ...enters(opened.step - 1 - resumedAnswers.length)], newData: true });
  const firstModule = firstRun.newModule();
  new Menu(element('menu-area'));
  const ownData = new OwnData({ example, name, run: (data) => runOn(data), toggle: element('data-toggle') });
  ownData.shows(opened.data);
  const switches = Screen.kind === 'console' ? new PaperSwitches({ changed: (turned) => runWith({ ...run.setup, ...turned }) }) : null;
  switches?.shows(firstRun.setup);
  const bar = new StepBar(element('bar'), { go: (target) => go(target) });
  const practice = Practice ? new Practice({ answer: (bytes) => run.press(bytes, { line: true }) }) : null;
  bindSwitches();

  // Inside a platform's frame or window, the page's link opens a window of its own: the
  // platform's frame stays the platform's.
  if (platform || window.top !== window) Object.assign(element('home'), { target: '_blank', rel: 'noopener' });

  // The heading, the title and the handout say what the program shows on the data run.
  function showHeading(data) {
    const said = lineFor(name, line, data);
    const lineElement = element('line');
    if (lineElement) lineElement.textContent = said;
    document.title = said ? `${name}: ${said}` : name;
  }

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
  let reachedOnce = false;
  reached.then(() => { reachedOnce = true; });
  // Chromium's reader says only "region" as the text screen takes the focus on opening, and, as
  // often as not, drops the lines the screen showed, as news, as the page loaded: there those
  // lines are the screen's description instead, until it first loses the focus or takes a key.
  // (Firefox's reader reads them with the focus, and would hear them twice. Chromium alone has
  // navigator.userAgentData.)
  let describesOpening = Boolean(navigator.userAgentData && screen.describeOpening);
  if (describesOpening) screen.quietOpening();

  // The screen is brought up to date and takes the focus if nothing else has it: the page has
  // just opened, or the button that had it is hidden (some browsers move the focus off a hidden
  // button only later, so a hidden one counts as gone).
  function settle() {
    screen.settle();
    if (describesOpening) screen.describeOpening(); // well before the focus: no change to hear
    describesOpening = false; // on opening only
    reached.then(() => {
      const active = document.activeElement;
      const focusGone = !active || active === document.body || active.closest('[hidden]') !== null;
      if (!screenElement.hidden && focusGone) screenElement.focus();
    });
  }

  // The status line: where the run is, and for a while what the student has just done. Its text
  // is a paragraph within the status: a screen reader finds a status's own text neither in
  // browse mode nor with its command that reads the status bar, only a paragraph's in it.
  let state = '';
  const say = (text) => { statusText.textContent = text; };
  function tell(text) {
    state = text;
    say(text);
  }

  // The number of waits a run on this setup has: the list's for the fixed example, else once a
  // run on it has ended or been rehearsed.
  const runKey = (setup) => Address.write('', setup, { only: Address.withData }).hash.slice(1);
  const waitCounts = new Map([['', exampleKeys]]);
  const waitCount = () => waitCounts.get(runKey(run.setup));
  const counted = (setup, waits) => {
    waitCounts.set(runKey(setup), waits);
    platform?.counted(runKey(setup), waits);
  };

  const showStep = () => bar.show({ step: run.step(), count: waitCount(), ended: run.ended });

  // The handout of a run on the setup, made in a rehearsal once the page has shown its first step
  // (which also tells a run's number of waits on own data); shown while that setup is the run's.
  const handout = new Handout(element('handout'), { name, Screen, line: (data) => lineFor(name, line, data) });
  // A practice's handout has the student's answers (answers: the keys its waits have taken).
  function prepareHandout(setup, answers = []) {
    const base = runKey(setup);
    const key = answers.length ? `${base}|${JSON.stringify(answers)}` : base;
    if (handout.shown !== key) handout.clear(); // never a handout of another setup
    const made = handout.rehearse(setup, key, answers);
    made.then((found) => {
      if (runKey(run.setup) !== base) return;
      if (!answers.length) counted(setup, found.waits);
      handout.show(found, key, setup);
      showStep();
    }, (error) => console.error(error));
    return made;
  }
  element('print').addEventListener('click', async () => {
    await prepareHandout(run.setup, run.setup.practice ? run.taken.map((bytes) => [...bytes]) : []);
    window.print();
  });

  // The address names the data and the step shown: a step replaces it (the browser's Back leaves
  // the page from any step), a run of new data from the sheet adds an entry. Data too long for a
  // link leave the address as it was. A course platform hears of the step too.
  function remember(current) {
    const step = current.step();
    const { hash, fits } = Address.write(location.hash, { ...current.setup, step });
    const url = `${location.href.split('#')[0]}${hash}`;
    if (fits && hash !== location.hash) history[current.entry ? 'pushState' : 'replaceState'](null, '', url);
    current.entry = false;
    ownData.showLink(fits);
    if (platform) {
      const kept = platform.shown(runKey(current.setup), step, waitCount(), current.setup.practice ? current.taken : null);
      const note = element('platform-note');
      note.hidden = kept;
      note.textContent = kept ? '' : 'Ezek az adatok túl hosszúak ahhoz, hogy a tanulási környezet megőrizze őket: a program fut rajtuk, de a következő alkalommal a beépített példa nyílik meg.';
    }
  }

  // The program waits: the page shows the wait once it has been taken in, unless the run has
  // gone on meanwhile (a key typed ahead), and its next wait is shown instead.
  function pauses(current) {
    const wait = current.waits;
    takenIn.then(() => {
      if (run === current && current.waiting() && current.waits === wait) shows(current);
    });
  }

  function accepted(current) {
    if (!current.newData) return;
    current.newData = false;
    ownData.accepted();
    showHeading(current.data);
    setTimeout(() => prepareHandout(current.setup));
  }

  // In a practice, a wait for an answer asks its question (the screen's last line) in the answer
  // field, which takes the focus; the verdict on the answer before goes to the feedback and to
  // the course platform.
  function shows(current) {
    accepted(current);
    settle();
    const asking = current.setup.practice && current.asksLine;
    if (current.setup.practice) {
      const question = () => screen.text().split('\n').filter((l) => l.trim()).at(-1)?.trim() ?? '';
      const judged = asking ? practice.asks(question()) : practice.keyWait();
      if (judged) platform?.answered(judged);
      if (asking) reached.then(() => { if (run === current) practice.focus(); });
    }
    tellAfter(current, asking ? `A program a válaszodra vár (${current.waits}. várakozás).`
      : `A program egy billentyű lenyomására vár (${current.waits}. várakozás).`);
    showStep();
    remember(current);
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
    performance.mark('key');
    run.press(bytes);
  }
  screenElement.addEventListener('keydown', screenKey);

  // A key pressed while nothing has the focus (the page just opened, or a click beside the
  // controls) is the screen's too, which takes the focus with it.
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

  element('save').addEventListener('click', () => {
    // At once, inside the click: a browser lets a page start a download only then.
    const { url, fileName } = screen.saved();
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000); // a blob's; a data: URL stays as it is
    say(`${state} Mentve: ${fileName}.`); // until the status changes
  });

  element('menu-restart').addEventListener('click', () => go('restart'));

  // The help, shown when asked for (a screen reader would otherwise speak it at every focus).
  const helpToggle = element('help-toggle');
  helpToggle.addEventListener('click', () => {
    const help = element('help');
    help.hidden = !help.hidden;
    helpToggle.setAttribute('aria-expanded', String(!help.hidden));
  });

  // The step controls: the first step, one back, one forward (the key), the end, a restart.
  function go(target) {
    if (target === 'restart') start(pageRun(run.setup));
    else if (target === 'forward') {
      performance.mark('key');
      run.press(enter);
    } else goTo({ first: 1, back: run.step() - 1, end: Infinity }[target]);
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
    start(pageRun(run.setup, { script: keys, toEnd: step === Infinity }), null, { quiet: true });
  }

  // The page's own data, from the sheet, with the switches as they are: a new entry of the history.
  function runOn(data) {
    ownData.shows(data);
    start(pageRun({ ...run.setup, ...switches?.value(), data }, { newData: true, entry: true }));
  }

  // A switch turned in the sheet: the same data again with it, as a run from the sheet.
  function runWith(setup) {
    start(pageRun(setup, { newData: true, entry: true }));
  }

  // The address changed (the browser's back or forward between data, or by hand): the data and
  // the step it names.
  function follow() {
    const wanted = setupOf(Address.read(location.hash));
    const step = Address.read(location.hash).step;
    if (Address.sameRun(wanted, run.setup)) {
      goTo(step);
      return;
    }
    ownData.shows(wanted.data);
    start(pageRun(wanted, { script: enters(step - 1), newData: true }));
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
    counted(current.setup, current.waits);
    const rejected = exitStatus === 2 && current.waits === 0 && ownData.rejected(current.errors);
    if (!rejected) accepted(current);
    // The focus stays where it was (the data's field has it at a fault): a key typed ahead past
    // the end, or held down, must not start the run again, so the restart is a deliberate press
    // away. The key button that had it is gone, and the screen takes it.
    bar.running(false);
    if (current.setup.practice) {
      const { judged, score } = practice.ended();
      if (judged) platform?.answered(judged);
      if (score) platform?.scored(score);
    }
    screen.ended();
    settle();
    tellAfter(current, `${exitStatus === 0 ? 'A program véget ért' : 'A program hibával állt le'} (kilépési kód: ${exitStatus}). `
      + 'Újra az „Újraindítás” gombbal indítható.', () => { status.dataset.exit = String(exitStatus); });
    showStep();
    remember(current);
  }

  // The run takes the page over; quiet: a step replayed, which says only where it arrives.
  async function start(current, module = null, { quiet = false } = {}) {
    if (run) run.ended = true;
    run = current;
    switches?.shows(current.setup);
    practice?.reset(Boolean(current.setup.practice));
    delete status.dataset.exit;
    if (!quiet) tell('A program indul.');
    bar.running(true);
    report.hidden = true;
    report.textContent = '';
    let exitStatus;
    try {
      exitStatus = await current.start(module);
      if (exitStatus === null) return;
    } catch (error) {
      report.hidden = false;
      report.textContent += String(error && error.stack || error);
      exitStatus = 1;
    }
    ended(current, exitStatus);
  }

  // For tests and embedding pages.
  window.program = {
    name,
    kind: Screen.kind,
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

  showHeading(opened.data);
  start(firstRun, firstModule);
  return { screen };
}
