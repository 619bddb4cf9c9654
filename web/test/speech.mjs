// The pages heard as a blind student hears them: the screen reader Orca, reading Firefox or
// Chromium on a desktop of its own, keys sent as a user's, and what Orca speaks taken down.
//
//   const listener = await startListening('firefox');   // or 'chromium'
//   await listener.open('elimtrace');        // the page opened and read once on its own
//   await listener.hear(['Down', 'Down']);   // keys pressed one by one (xdotool's names, Orca's
//                                            //   commands among them); what Orca spoke, in order
//   await listener.engine.untilWaiting();    // the page's own verbs (engines.mjs), to wait on it
//   await listener.close();
//
// The desktop: Xvfb, openbox, a D-Bus session and the accessibility bus (at-spi-bus-launcher,
// with org.a11y.Status IsEnabled set, as a desktop sets it when a screen reader is turned on),
// Orca on it, and the browser, on screen, driven through puppeteer-core. Orca speaks through no
// synthesiser: its speech log (every "SPEECH OUTPUT") goes to a file, read here utterance by
// utterance; with no synthesiser to pace it, its "read all" speaks the whole page at once.
// Everything runs in a folder of its own and ends with close().
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import puppeteer from 'puppeteer-core';

import { child, chromiumFlags, executables, startXvfb, stop } from './engines.mjs';
import { pageUrl } from './support.mjs';

export const listenedEngines = ['chromium', 'firefox'];

// Orca's settings for the run, in its user folder: no synthesiser, no braille, no sounds, and its
// speech log into a file, each utterance ended by a NUL (an utterance may hold line breaks). The
// page is not read through on opening, so that every test starts from the same place.
const customizations = `
import logging, os
from orca import settings
settings.speechServerFactory = None
settings.enableBraille = False
settings.enableSound = False
settings.enableKeyEcho = False
settings.enableEchoByCharacter = False
settings.enableEchoByWord = False
settings.sayAllOnLoad = False
settings.pageSummaryOnLoad = False
_log = logging.FileHandler(os.environ['SPEECH_LOG'], encoding='utf-8')
_log.setFormatter(logging.Formatter('%(message)s'))
_log.terminator = '\\0'
logging.getLogger('speech').addHandler(_log)
`;

// Runs a command to its end; its standard output, or an error that carries what it said.
async function run(command, args, env, timeout = 10000) {
  const started = child(command, args, { env });
  let out = '';
  started.stdout.on('data', (data) => { out += data; });
  const code = await Promise.race([started.exited, sleep(timeout).then(() => 'timeout')]);
  if (code !== 0) {
    await stop(started);
    throw new Error(`${command} ${args.join(' ')}: ${code === 'timeout' ? `no end within ${timeout} ms` : `status ${code}`}: ${started.log}`);
  }
  return out;
}

// Whether a child process has ended, or never started.
const gone = (started) => started.exitCode !== null || started.signalCode !== null || !!started.failed;

// Waits until check() gives a value that is not false, null or undefined; that value.
async function until(check, timeout, what) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await check();
    if (value !== false && value !== null && value !== undefined) return value;
    if (Date.now() > end) throw new Error(`${what}: not within ${timeout} ms`);
    await sleep(50);
  }
}

// A D-Bus session bus of its own: its address.
async function startSessionBus(processes, env) {
  const bus = child('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { env });
  processes.push(bus);
  let address = '';
  bus.stdout.on('data', (data) => { address += data; });
  await until(() => address.includes('\n') || (gone(bus) && Promise.reject(new Error(`dbus-daemon: ${bus.log}`))),
    10000, 'the D-Bus session bus');
  return address.trim();
}

// The accessibility bus on the session, turned on as a desktop does for a screen reader.
async function startAccessibilityBus(processes, env) {
  const launcher = ['/usr/libexec/at-spi-bus-launcher', '/usr/lib/at-spi2-core/at-spi-bus-launcher']
    .find((path) => existsSync(path));
  if (!launcher) throw new Error('no at-spi-bus-launcher (Debian: at-spi2-core)');
  processes.push(child(launcher, ['--launch-immediately'], { env }));
  const call = (...args) => run('dbus-send', ['--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus', ...args], env);
  await until(() => call('org.a11y.Bus.GetAddress').then((reply) => reply.includes('unix:'), () => false),
    10000, 'the accessibility bus');
  await call('org.freedesktop.DBus.Properties.Set', 'string:org.a11y.Status', 'string:IsEnabled', 'variant:boolean:true');
}

// What Orca has spoken since the log's start: its utterances, in order.
function utterances(path) {
  if (!existsSync(path)) return [];
  return readFileSync(path, 'utf8').split('\0').slice(0, -1)
    .map((entry) => /^SPEECH OUTPUT: '([\s\S]*)'(?: voice=\S+)?(?: \{.*\})?$/.exec(entry)?.[1] ?? entry);
}

// Orca on the desktop, its speech logged into the folder; resolves once it has spoken. Orca runs
// once per user: while another runs (another test run's), it is tried again, for a while.
async function startOrca(processes, env, folder) {
  const prefs = join(folder, 'orca');
  mkdirSync(prefs);
  writeFileSync(join(prefs, 'orca-customizations.py'), customizations);
  const log = join(folder, 'speech.log');
  const end = Date.now() + 180000;
  for (;;) {
    const orca = child('orca', ['-u', prefs], { env: { ...env, SPEECH_LOG: log } });
    processes.push(orca);
    const started = await until(() => utterances(log).length > 0 || (gone(orca) && 'gone'), 30000,
      `Orca's first words (${orca.log})`);
    if (started === true) return log;
    if (!/already running/.test(orca.log) || Date.now() > end) throw new Error(`Orca ended (${orca.exitCode}): ${orca.log}`);
    await sleep(2000);
  }
}

// The browser on the desktop, with its accessibility turned on: a page of it, through puppeteer.
async function startBrowser(name, env, folder) {
  const common = { executablePath: executables[name](), headless: false, defaultViewport: null, env };
  if (name === 'chromium') {
    // No offer to translate the page, which is in another language than the browser.
    const profile = join(folder, 'chromium');
    mkdirSync(join(profile, 'Default'), { recursive: true });
    writeFileSync(join(profile, 'Default/Preferences'), JSON.stringify({ translate: { enabled: false } }));
    return puppeteer.launch({
      ...common, browser: 'chrome', userDataDir: profile, ignoreDefaultArgs: ['--enable-automation'],
      args: [...chromiumFlags, '--force-renderer-accessibility', '--window-position=0,0', '--window-size=1280,1000'],
    });
  }
  return puppeteer.launch({
    ...common, browser: 'firefox', protocol: 'webDriverBiDi', args: ['--width=1280', '--height=1000'],
    // Back and Forward load a page afresh: the driver loses one restored from Firefox's cache.
    extraPrefsFirefox: { 'browser.sessionhistory.max_total_viewers': 0 },
  });
}

// Quiet for this long after the last utterance, Orca has said all a key makes it say.
const quiet = 800;

export async function startListening(name) {
  if (!listenedEngines.includes(name)) throw new Error(`no engine ${name} to listen to (known: ${listenedEngines.join(', ')})`);
  const folder = mkdtempSync(join(tmpdir(), `speech-${name}-`));
  const processes = [];
  let browser = null;
  const close = async () => {
    await browser?.close().catch(() => {});
    for (const started of processes.reverse()) await stop(started);
    rmSync(folder, { recursive: true, force: true });
  };
  try {
    const home = join(folder, 'home');
    const runtime = join(folder, 'runtime');
    mkdirSync(home);
    mkdirSync(runtime, { mode: 0o700 });
    const env = {
      PATH: process.env.PATH, LANG: 'C.UTF-8', HOME: home, XDG_RUNTIME_DIR: runtime,
      XDG_CONFIG_HOME: join(home, '.config'), XDG_DATA_HOME: join(home, '.local/share'), XDG_CACHE_HOME: join(home, '.cache'),
      GTK_A11Y: 'atspi', ACCESSIBILITY_ENABLED: '1', GNOME_ACCESSIBILITY: '1',
    };
    const { xvfb, display } = await startXvfb();
    processes.push(xvfb);
    env.DISPLAY = display;
    env.DBUS_SESSION_BUS_ADDRESS = await startSessionBus(processes, env);
    processes.push(child('openbox', [], { env }));
    await startAccessibilityBus(processes, env);
    const log = await startOrca(processes, env, folder);
    browser = await startBrowser(name, env, folder);
    const [page = await browser.newPage()] = await browser.pages();
    const xdotool = (...args) => run('xdotool', args, env);

    // The utterances from the mark on: once Orca has begun to speak (or has said nothing for
    // the whole timeout), when it has been quiet for a while.
    let mark = utterances(log).length;
    const heardSinceMark = async (timeout) => {
      const end = Date.now() + timeout;
      let count = mark;
      let still = Date.now();
      for (;;) {
        const now = utterances(log).length;
        if (now !== count) { count = now; still = Date.now(); }
        if ((count > mark && Date.now() - still >= quiet) || Date.now() > end) break;
        await sleep(50);
      }
      const heard = utterances(log).slice(mark);
      mark += heard.length;
      return heard;
    };

    const listener = {
      name,
      engine: {
        call: (fn, ...args) => page.evaluate(fn, ...args),
        untilWaiting: (timeout = 20000) => page.evaluate((limit) => new Promise((resolve, reject) => {
          const end = Date.now() + limit;
          const poll = () => {
            const program = window.program;
            if (program && (program.waiting() || program.ended())) resolve(!program.ended());
            else if (Date.now() > end) reject(new Error(`the program neither waits nor has ended after ${limit} ms`));
            else setTimeout(poll, 5);
          };
          poll();
        }), timeout),
      },
      // Opens the page as a user does, through the address bar, waits for its program's first
      // wait and for Orca to say what it says on opening; that.
      async open(program) {
        const url = /^[a-z]+:/.test(program) ? program : pageUrl(program);
        const opened = () => page.evaluate(() => `${location.href} ${document.readyState}`).catch(() => '');
        for (let attempt = 1; ; ++attempt) {
          await page.goto('about:blank'); // every opening alike, from an empty tab
          await sleep(quiet);
          await heardSinceMark(0); // what was said before is not the opening's
          // The browser's window in front (a notice of the browser's may have taken the focus).
          await xdotool('search', '--onlyvisible', '--pid', String(browser.process().pid), 'windowactivate', '--sync').catch(() => {});
          const before = mark;
          await xdotool('key', '--clearmodifiers', 'ctrl+l');
          await heardSinceMark(5000); // the address bar has the focus once Orca names it
          await xdotool('type', '--delay', '10', url);
          await heardSinceMark(2000);
          await xdotool('key', 'Return');
          try {
            await until(async () => (await opened()) === `${url} complete`, 10000, 'the page');
            break;
          } catch {
            // A key lost on the way: tried once more, from the start.
            if (attempt === 2) throw new Error(`${url}: not opened from the address bar; Orca said: ${JSON.stringify(utterances(log).slice(before))}`);
          }
        }
        await listener.engine.untilWaiting();
        return heardSinceMark(15000);
      },
      // Presses the keys one by one, each after Orca has said all the one before made it say
      // (keys in one string, apart by spaces, are pressed at once one after the other, as a
      // command pressed twice is); what Orca spoke meanwhile.
      async hear(keys, { timeout = 10000 } = {}) {
        const heard = [];
        for (const key of keys) {
          await xdotool('key', '--clearmodifiers', ...key.split(' '));
          heard.push(...await heardSinceMark(timeout));
        }
        return heard;
      },
      everything: () => utterances(log),
      close,
    };
    return listener;
  } catch (error) {
    const logs = processes.filter((p) => p.log).map((p) => `${p.spawnfile}: ${p.log.slice(-600)}`).join('\n');
    await close();
    error.message = `${name}: the screen reader's desktop: ${error.message}${logs ? `\n${logs}` : ''}`;
    throw error;
  }
}
