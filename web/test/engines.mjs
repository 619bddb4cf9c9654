// The one driver of the web tests: the three browser engines behind the same verbs, so that one
// test runs unchanged in each. Chromium and Firefox through puppeteer-core (Chromium over the
// DevTools protocol, Firefox over WebDriver BiDi), WebKit through Debian's WebKitWebDriver and its
// MiniBrowser, spoken to in classic WebDriver over HTTP, on an Xvfb display of its own.
//
//   const engine = await start('firefox');
//   await engine.open('quadplot');            // a program's page, or a URL
//   await engine.untilWaiting();              // true: it waits for a key; false: it has ended
//   await engine.press('ArrowUp');            // a real key event, as KeyboardEvent.key names it,
//   await engine.press('Shift+Tab');          //   with modifiers before it
//   await engine.type('kkk');                 // a key for each character
//   await engine.click('key');                // a click on the element of that id (an item of the
//                                             //   page's menu: the menu opened first, as a user does)
//   await engine.chooseFile('data-file', path); // a file chosen in the file input of that id
//   await engine.back(); await engine.forward(); // the browser's own Back and Forward
//   await engine.pixels();                    // the canvas: { width, height, data } (RGBA)
//   await engine.screenLines();               // the screen's text, in lines
//   await engine.exitStatus();                // the run's exit status, null while it runs
//   await engine.visible('report');           // whether the element of that id is in view
//   await engine.text('status');              // its text
//   await engine.save();                      // the bytes of the file #save downloads
//   await engine.download(() => …);           // { name, bytes } of the file an action downloads
//   await engine.errors();                    // the page's uncaught errors and console errors
//   await engine.setSize(1366, 768);          // the page's viewport, in CSS pixels
//   await engine.call(fn, ...args);           // fn run in the page, its (awaited) result
//   await engine.close();
//
// What only Chromium can do, through the same engine (elsewhere these verbs throw):
//
//   await engine.open('fittrace', { device: 'small phone' });  // a device's screen and touch
//   await engine.tap('key');                  // a tap on a touch screen
//   await engine.accessibilityTree();         // the tree a screen reader gets
//   await engine.devtools(method, params);    // a DevTools call for the page
//   await engine.browserDevtools(method, params);  // … for the browser
//   await engine.requests();                  // the requests the page made beyond its own file
//   await engine.pdf({ paperWidth, paperHeight }); // the page printed, as PDF bytes (sizes in inches)
//   await engine.behindAnotherTab(200);       // another tab in front for 200 ms
//
// Every engine uses the browser Debian ships; nothing is downloaded.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';

import puppeteer from 'puppeteer-core';

import { devices, pageUrl } from './support.mjs';

export const engineNames = ['chromium', 'firefox', 'webkit'];

// The engines a run tries: WEB_ENGINES, names separated by spaces, all three by default.
export function chosenEngines() {
  const names = (process.env.WEB_ENGINES ?? engineNames.join(' ')).split(/[\s,]+/).filter(Boolean);
  const unknown = names.filter((name) => !engineNames.includes(name));
  if (unknown.length) throw new Error(`WEB_ENGINES: no engine ${unknown.join(', ')} (known: ${engineNames.join(', ')})`);
  return names;
}

export const executables = {
  chromium: () => process.env.CHROMIUM ?? '/usr/bin/chromium',
  firefox: () => process.env.FIREFOX ?? '/usr/bin/firefox-esr',
  webkitDriver: () => process.env.WEBKIT_WEBDRIVER ?? '/usr/bin/WebKitWebDriver',
  // MiniBrowser lives beside the WebKitGTK library's helpers, in a folder named after its API
  // version (webkit2gtk-4.1 in Debian 12, webkitgtk-6.0 later).
  miniBrowser: () => {
    if (process.env.WEBKIT_MINIBROWSER) return process.env.WEBKIT_MINIBROWSER;
    for (const lib of ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib']) {
      if (!existsSync(lib)) continue;
      for (const folder of readdirSync(lib).filter((f) => /^webkit(2)?gtk-[0-9.]+$/.test(f)).sort().reverse()) {
        const path = join(lib, folder, 'MiniBrowser');
        if (existsSync(path)) return path;
      }
    }
    throw new Error('webkit: no MiniBrowser under the WebKitGTK library folder (Debian: libwebkit2gtk-4.1-0)');
  },
};

export const chromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// A Chromium profile in folder that allows several downloads from one page without asking, as a
// teacher who saves several pictures allows them once.
function downloadingProfile(folder) {
  mkdirSync(join(folder, 'Default'), { recursive: true });
  writeFileSync(join(folder, 'Default/Preferences'),
    JSON.stringify({ profile: { default_content_setting_values: { automatic_downloads: 1 } } }));
  return folder;
}

const target = (page) => (/^[a-z]+:/.test(page) ? page : pageUrl(page));

// The files a browser writes while a download is still on its way.
const partial = (file) => /\.(part|crdownload|download)$/.test(file) || file.startsWith('.');

// The one file that has come into folder, once complete: its name and bytes; the folder is
// emptied for the next.
async function downloaded(folder, engine, started, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const files = readdirSync(folder);
    if (files.length > 0 && !files.some(partial)) {
      if (files.length > 1) throw new Error(`${engine}: one save downloaded ${files.length} files: ${files.join(', ')}`);
      const path = join(folder, files[0]);
      const size = statSync(path).size;
      await sleep(20); // a file still being written grows
      if (statSync(path).size === size) {
        const bytes = readFileSync(path);
        rmSync(path);
        return { name: files[0], bytes };
      }
    }
    if (Date.now() > end) throw new Error(`${engine}: no download within ${timeout} ms of ${started}; in ${folder}: ${files.join(', ') || 'nothing'}`);
    await sleep(20);
  }
}

// What the verbs do in the page, the same in every engine; each runs as a function through the
// driver's own script call (which the page's Content-Security-Policy does not restrict).
const inPage = {
  // Resolves once the program waits for a key (true) or has ended (false).
  untilWaiting: (timeout) => new Promise((resolve, reject) => {
    const end = Date.now() + timeout;
    const poll = () => {
      const program = window.program;
      if (program && (program.waiting() || program.ended())) resolve(!program.ended());
      else if (Date.now() > end) reject(new Error(`the program neither waits nor has ended after ${timeout} ms (status: ${document.getElementById('status')?.textContent})`));
      else setTimeout(poll, 5);
    };
    poll();
  }),
  // The canvas's RGBA bytes, as base64 (a string crosses every driver quickly).
  pixels: () => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  },
  screenLines: () => window.program.screenLines(),
  exitStatus: () => document.getElementById('status').dataset.exit ?? null,
  // Whether the element of that id takes room on the page and is not made invisible.
  visible: (id) => {
    const element = document.getElementById(id);
    const box = element.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(element).visibility !== 'hidden';
  },
  text: (id) => document.getElementById(id).textContent,
  // Whether the element of that id is an item of the page's menu while the menu is closed: a user
  // opens the menu first.
  inClosedMenu: (id) => !!document.getElementById(id)?.closest('#menu[hidden]'),
  viewport: () => ({ width: window.innerWidth, height: window.innerHeight }),
  // A recorder of the page's errors, for an engine whose driver does not report them: uncaught
  // errors, unhandled rejections and console.error, kept in the page.
  recordErrors: () => {
    if (window.__engineErrors) return;
    const errors = [];
    window.__engineErrors = errors;
    const text = (value) => (value && value.stack ? `${value.message}\n${value.stack}` : String(value));
    window.addEventListener('error', (event) => errors.push(`uncaught: ${event.error ? text(event.error) : event.message}`));
    window.addEventListener('unhandledrejection', (event) => errors.push(`unhandled rejection: ${text(event.reason)}`));
    const consoleError = console.error;
    console.error = (...args) => {
      errors.push(`console.error: ${args.map(text).join(' ')}`);
      consoleError.apply(console, args);
    };
  },
  recordedErrors: () => window.__engineErrors ?? ['the error recorder is missing'],
};

// What only Chromium can do: elsewhere each of these verbs says so.
const chromiumOnly = ['tap', 'accessibilityTree', 'devtools', 'browserDevtools', 'requests', 'behindAnotherTab', 'pdf'];

// Verbs built on the engine's own few: call(fn, ...args) runs fn in the page and returns its
// (awaited) result; download(action) gives the file that action downloads.
function withCommonVerbs(engine) {
  for (const verb of chromiumOnly) {
    engine[verb] ??= async () => { throw new Error(`only Chromium can do this (${verb})`); };
  }
  return Object.assign(engine, {
    untilWaiting: (timeout = 20000) => engine.call(inPage.untilWaiting, timeout),
    async pixels() {
      const { width, height, base64 } = await engine.call(inPage.pixels);
      return { width, height, data: Buffer.from(base64, 'base64') };
    },
    screenLines: () => engine.call(inPage.screenLines),
    exitStatus: () => engine.call(inPage.exitStatus),
    visible: (id) => engine.call(inPage.visible, id),
    text: (id) => engine.call(inPage.text, id),
    viewport: () => engine.call(inPage.viewport),
    async save() { return (await engine.download(() => engine.click('save'))).bytes; },
    async type(text) {
      for (const character of text) await engine.press(character);
    },
    // Presses key at every wait until the program ends; the number of presses.
    async pressUntilEnd(press = () => engine.press('x')) {
      let presses = 0;
      while (await engine.untilWaiting()) {
        await press();
        if (++presses > 100) throw new Error(`${engine.name}: the program does not end`);
      }
      return presses;
    },
  });
}

// A key with its modifiers, as "Shift+Tab" or "Control+a" names it: the modifiers, then the key.
const chord = (keys) => {
  const parts = keys.length > 1 ? keys.split('+') : [keys];
  return { modifiers: parts.slice(0, -1), key: parts.at(-1) || '+' };
};

const defaultSize = { width: 1024, height: 768, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

// Chromium and Firefox: puppeteer-core drives both, the one over the DevTools protocol, the
// other over WebDriver BiDi. Downloads go to a folder of the engine's own.
async function startPuppeteer(name) {
  const folder = mkdtempSync(join(tmpdir(), `web-engine-${name}-`));
  const downloads = join(folder, 'downloads');
  mkdirSync(downloads);
  let browser;
  if (name === 'chromium') {
    const profile = downloadingProfile(join(folder, 'profile'));
    browser = await puppeteer.launch({
      browser: 'chrome', executablePath: executables.chromium(), headless: true, userDataDir: profile,
      args: chromiumFlags, defaultViewport: null,
    });
    await browser.defaultBrowserContext().setDownloadBehavior({ policy: 'allow', downloadPath: downloads });
  } else {
    browser = await puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: executables.firefox(), headless: true,
      defaultViewport: null,
      extraPrefsFirefox: {
        // Every download straight into the folder (its part file too), never a question.
        'browser.download.folderList': 2,
        'browser.download.dir': downloads,
        'browser.download.useDownloadDir': true,
        'browser.download.always_ask_before_handling_new_types': false,
        'browser.download.start_downloads_in_tmp_dir': false,
        'browser.download.alwaysOpenPanel': false,
        // Back and Forward load a page afresh: puppeteer loses a page that Firefox restores from
        // its back-forward cache, and waits for it in vain.
        'browser.sessionhistory.max_total_viewers': 0,
      },
    });
  }
  const [page = await browser.newPage()] = await browser.pages();
  let size = defaultSize;
  await page.setViewport(size);
  let errors = [];
  let requests = [];
  let opened = null; // the URL last opened
  page.on('pageerror', (error) => errors.push(`uncaught: ${error?.message ?? error}`));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(`console.error: ${message.text()}`); });
  if (name === 'chromium') page.on('request', (request) => { if (request.url() !== opened) requests.push(request.url()); });
  // The DevTools sessions of the page and of the browser, each opened at its first call.
  const sessions = {};
  const session = (which, open) => { sessions[which] ??= open(); return sessions[which]; };
  const engine = {
    name,
    version: await browser.version(),
    // The page opened as on a device (support.mjs's devices; Chromium only), or at the engine's
    // own size; a change of device first leaves the page, which would be loaded again otherwise.
    async open(program, { device = null } = {}) {
      if (device && name !== 'chromium') throw new Error('only Chromium can do this (a device)');
      if (device && !devices[device]) throw new Error(`no device ${device}`);
      const d = devices[device];
      const wanted = !d ? defaultSize : {
        ...d.viewport, deviceScaleFactor: d.deviceScaleFactor ?? 1, isMobile: !!d.isMobile, hasTouch: !!d.hasTouch,
      };
      if (JSON.stringify(wanted) !== JSON.stringify(size)) {
        await page.goto('about:blank');
        await page.setViewport(wanted);
        size = wanted;
      }
      errors = [];
      requests = [];
      opened = target(program);
      await page.goto(opened, { waitUntil: 'load' });
      // The page in the window in front, as a student opens it: headless Chromium gives a page
      // opened after another the window's focus only once it has had a key or a click, and
      // shows no focus on it until then.
      if (name === 'chromium') await page.bringToFront();
    },
    call: (fn, ...args) => page.evaluate(fn, ...args),
    back: () => page.goBack({ waitUntil: 'load' }),
    forward: () => page.goForward({ waitUntil: 'load' }),
    async press(keys) {
      const { modifiers, key } = chord(keys);
      for (const modifier of modifiers) await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      for (const modifier of modifiers.reverse()) await page.keyboard.up(modifier);
    },
    async click(id) {
      if (await page.evaluate(inPage.inClosedMenu, id)) await page.click('#menu-toggle');
      await page.click(`#${id}`);
    },
    chooseFile: async (id, path) => (await page.$(`#${id}`)).uploadFile(path),
    async download(action) {
      await action();
      return downloaded(downloads, name, String(action));
    },
    errors: async () => [...errors],
    async setSize(width, height) {
      size = { ...size, width, height };
      await page.setViewport(size);
    },
    async tap(id) {
      if (await page.evaluate(inPage.inClosedMenu, id)) await page.tap('#menu-toggle');
      await page.tap(`#${id}`);
    },
    // Each node that is not ignored: its role, name, the text of its static text below it, and
    // its live region's politeness.
    async accessibilityTree() {
      const { nodes } = await engine.devtools('Accessibility.getFullAXTree');
      const byId = new Map(nodes.map((n) => [n.nodeId, n]));
      const text = (node) => (node.role?.value === 'StaticText' ? node.name.value : (node.childIds ?? []).map((id) => text(byId.get(id))).join(''));
      return nodes.filter((n) => !n.ignored).map((n) => ({ role: n.role?.value, name: n.name?.value ?? '', text: text(n),
        live: n.properties?.find((p) => p.name === 'live')?.value.value }));
    },
    devtools: async (method, params) => (await session('page', () => page.createCDPSession())).send(method, params),
    browserDevtools: async (method, params) => (await session('browser', () => browser.target().createCDPSession())).send(method, params),
    requests: async () => [...requests],
    pdf: async (paper) => Buffer.from((await engine.devtools('Page.printToPDF', paper)).data, 'base64'),
    async behindAnotherTab(ms) {
      const other = await browser.newPage();
      await other.bringToFront();
      await other.goto('about:blank');
      await sleep(ms);
      await page.bringToFront();
      await other.close();
    },
    async close() {
      await browser.close();
      rmSync(folder, { recursive: true, force: true });
    },
  };
  for (const verb of chromiumOnly) if (name !== 'chromium') delete engine[verb];
  return withCommonVerbs(engine);
}

// The keys WebDriver sends by code point (its "normalised key values"), by KeyboardEvent.key.
const webdriverKeys = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017',
  ...Object.fromEntries(Array.from({ length: 12 }, (_, i) => [`F${i + 1}`, String.fromCharCode(0xE031 + i)])),
};

const freePort = () => new Promise((resolve, reject) => {
  const server = createServer();
  server.on('error', reject);
  server.listen(0, '127.0.0.1', () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});

// A child process that ends with the engine; its output kept for a failure's message.
export function child(command, args, options = {}) {
  const started = spawn(command, args, { stdio: ['ignore', 'pipe', 'pipe'], ...options });
  started.log = '';
  for (const stream of [started.stdout, started.stderr]) {
    stream?.on('data', (data) => { started.log = (started.log + data).slice(-4000); });
  }
  // A command that cannot start (not installed) ends at once, saying so.
  started.exited = new Promise((resolve) => {
    started.on('exit', resolve);
    started.on('error', (error) => { started.failed = error; started.log += String(error); resolve(null); });
  });
  return started;
}

export async function stop(started) {
  if (!started || started.exitCode !== null || started.signalCode !== null) return;
  started.kill('SIGTERM');
  const ended = await Promise.race([started.exited.then(() => true), sleep(3000).then(() => false)]);
  if (!ended) started.kill('SIGKILL');
}

// Xvfb on a display number it picks itself (-displayfd), so that runs side by side never meet.
export async function startXvfb() {
  const xvfb = child('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let number = '';
    xvfb.stdio[3].on('data', (data) => {
      number += data;
      if (number.includes('\n')) resolve(`:${number.trim()}`);
    });
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it started: ${xvfb.log}`)));
  });
  return { xvfb, display };
}

// WebKit: WebKitWebDriver starts MiniBrowser on the Xvfb display; the session is spoken to in
// classic WebDriver. Downloads go where GLib's download folder is, which a HOME and
// XDG_CONFIG_HOME of the engine's own put into a folder of its own.
async function startWebKit() {
  const folder = mkdtempSync(join(tmpdir(), 'web-engine-webkit-'));
  const downloads = join(folder, 'downloads');
  mkdirSync(downloads);
  mkdirSync(join(folder, 'config'));
  writeFileSync(join(folder, 'config/user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${downloads}"\n`);
  const { xvfb, display } = await startXvfb();
  let driver;
  const stopAll = async () => {
    await stop(driver);
    await stop(xvfb);
    rmSync(folder, { recursive: true, force: true });
  };
  try {
    const port = await freePort();
    driver = child(executables.webkitDriver(), [`--port=${port}`, '--host=127.0.0.1'], {
      env: {
        ...process.env, DISPLAY: display, HOME: folder, XDG_CONFIG_HOME: join(folder, 'config'),
        XDG_CACHE_HOME: join(folder, 'cache'), XDG_DATA_HOME: join(folder, 'data'),
        GDK_BACKEND: 'x11', WAYLAND_DISPLAY: '', NO_AT_BRIDGE: '1', WEBKIT_DISABLE_COMPOSITING_MODE: '1',
      },
    });
    const base = `http://127.0.0.1:${port}`;
    const request = async (method, path, body) => {
      const response = await fetch(`${base}${path}`, {
        method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
      });
      const answer = await response.json();
      // An error comes with a status of its own: a script's result may well have an "error" field.
      if (!response.ok) {
        const command = `${method} ${path.replace(/^\/session\/[^/]+/, '') || '/'}`;
        throw new Error(`WebDriver ${command}: ${answer.value?.error}: ${answer.value?.message}`);
      }
      return answer.value;
    };
    for (let tries = 0; ; ++tries) { // the driver listens a moment after it starts
      try {
        await request('GET', '/status');
        break;
      } catch (error) {
        if (tries > 200 || driver.exitCode !== null) throw new Error(`webkit: WebKitWebDriver did not start: ${error.message}\n${driver.log}`);
        await sleep(25);
      }
    }
    const created = await request('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary: executables.miniBrowser(), args: ['--automation'] },
        },
      },
    });
    const session = `/session/${created.sessionId}`;
    const command = (method, path, body) => request(method, `${session}${path}`, body);
    await command('POST', '/timeouts', { script: 60000, pageLoad: 60000, implicit: 0 });
    const element = async (id) => Object.values(await command('POST', '/element', { using: 'css selector', value: `#${id}` }))[0];
    const call = (fn, ...args) => command('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments);`, args });
    const engine = withCommonVerbs({
      name: 'webkit',
      // The error recorder goes in once the page has loaded (classic WebDriver runs no script
      // before the page's own): an error thrown while the page loads is not in it, but the
      // page's report of a failed start is (see #report).
      async open(program, { device = null } = {}) {
        if (device) throw new Error('only Chromium can do this (a device)');
        await command('POST', '/url', { url: target(program) });
        await call(inPage.recordErrors);
      },
      call,
      back: () => command('POST', '/back', {}),
      forward: () => command('POST', '/forward', {}),
      async press(keys) {
        const { modifiers, key } = chord(keys);
        const values = [...modifiers, key].map((k) => webdriverKeys[k] ?? k);
        await command('POST', '/actions', {
          actions: [{ type: 'key', id: 'keyboard', actions: [
            ...values.map((value) => ({ type: 'keyDown', value })),
            ...values.reverse().map((value) => ({ type: 'keyUp', value })),
          ] }],
        });
      },
      // WebKitWebDriver scrolls the page to an element, but not a scrolling box within it. A box
      // that has just opened may still be moving the element when the driver hits its point: then
      // the click is tried again for a second. Once MiniBrowser's download bar has shortened the
      // window (after a save), the driver hit-tests against the window as it was and finds the
      // element covered or out of reach for good: then the element is clicked through the DOM (the
      // controls' places are tested in Chromium, on phones and projectors).
      async click(id) {
        if (await call(inPage.inClosedMenu, id)) await engine.click('menu-toggle');
        for (let tries = 0; ; ++tries) {
          await call((i) => document.getElementById(i)?.scrollIntoView({ block: 'nearest' }), id);
          try {
            return await command('POST', `/element/${await element(id)}/click`, {});
          } catch (error) {
            if (!/element click intercepted|element not interactable/.test(error.message)) throw error;
            if (tries >= 20) return call((i) => document.getElementById(i).click(), id);
            await new Promise((resolve) => { setTimeout(resolve, 50); });
          }
        }
      },
      chooseFile: async (id, path) => command('POST', `/element/${await element(id)}/value`, { text: path }),
      async download(action) {
        await action();
        return downloaded(downloads, 'webkit', String(action));
      },
      errors: () => call(inPage.recordedErrors),
      // The window's outer size less what the viewport shows of it is MiniBrowser's frame.
      async setSize(width, height) {
        let viewport = await engine.viewport();
        for (let tries = 0; tries < 5 && (viewport.width !== width || viewport.height !== height); ++tries) {
          const outer = await command('GET', '/window/rect');
          await command('POST', '/window/rect', {
            width: outer.width + width - viewport.width, height: outer.height + height - viewport.height,
          });
          for (let settle = 0; settle < 50; ++settle) { // the resize reaches the page a moment later
            const now = await engine.viewport();
            if (now.width !== viewport.width || now.height !== viewport.height) break;
            await sleep(20);
          }
          viewport = await engine.viewport();
        }
        if (viewport.width !== width || viewport.height !== height) {
          throw new Error(`webkit: the viewport is ${viewport.width} × ${viewport.height}, not ${width} × ${height}`);
        }
      },
      async close() {
        await command('DELETE', '').catch(() => {});
        await stopAll();
      },
    });
    await engine.setSize(1024, 768);
    return engine;
  } catch (error) {
    await stopAll();
    throw error;
  }
}

// A running engine, its name in every error its verbs throw.
export async function start(name) {
  if (!engineNames.includes(name)) throw new Error(`no engine ${name} (known: ${engineNames.join(', ')})`);
  let engine;
  try {
    engine = name === 'webkit' ? await startWebKit() : await startPuppeteer(name);
  } catch (error) {
    if (error instanceof Error && !error.message.startsWith(`${name}:`)) error.message = `${name}: start: ${error.message}`;
    throw error;
  }
  // The verb the test called is named, not the ones it was made of.
  let depth = 0;
  for (const [verb, fn] of Object.entries(engine)) {
    if (typeof fn !== 'function') continue;
    engine[verb] = async (...args) => {
      ++depth;
      try {
        return await fn(...args);
      } catch (error) {
        if (depth === 1 && error instanceof Error && !error.message.startsWith(`${name}:`)) {
          error.message = `${name}: ${verb}: ${error.message}`;
        }
        throw error;
      } finally {
        --depth;
      }
    };
  }
  return engine;
}
