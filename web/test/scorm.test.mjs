// The SCORM 1.2 package (build-web/dist/numteach-scorm.zip) as a course platform meets it.
// - Its manifest against the content packaging rules: well-formed (read by the browser's XML
//   parser), the ADL SCORM 1.2 metadata, one organisation whose items are the programs' pages, each a
//   SCO, every identifier unique and every reference resolved, every file it names in the zip and
//   every file in the zip named; the pages the web zip's, byte for byte.
// - Its pages in each of the three engines, served over HTTP to a platform's page that gives them
//   the API through scorm-again's SCORM 1.2 run-time (as platforms do, in a window above the
//   page's frame: the parent, or the parent's parent; or in the window that opened the page's
//   window), recording every call and the run-time's last error after it: each page finds the
//   API, initialises and says "incomplete" when it opens, "completed" only once every step of its
//   run has been shown (not by the step control that jumps to the end), keeps it over a step back
//   and a restart, gives the step as the lesson's location and the data as its suspend data,
//   "suspend" as its exit until completed, and commits and finishes when it is left; a second
//   launch resumes at the data and the step; its link never takes the platform's frame; the
//   run-time refuses none of its calls.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, extname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chosenEngines, start } from './engines.mjs';
import { keyCounts } from './support.mjs';
import { programs } from '../programs.mjs';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const dist = resolve(process.env.WEB_DIST ?? join(web, '../build-web/dist'));
const runtime = join(web, 'node_modules/scorm-again/dist/scorm12.js');

const unzipped = (zip) => {
  const folder = mkdtempSync(join(tmpdir(), 'numteach-scorm-'));
  execFileSync('unzip', ['-q', join(dist, zip), '-d', folder]);
  return folder;
};
let scorm;
let webZip;
before(() => {
  scorm = unzipped('numteach-scorm.zip');
  webZip = unzipped('numteach-web.zip');
});
after(() => {
  for (const folder of [scorm, webZip]) if (folder) rmSync(folder, { recursive: true, force: true });
});

// The platform's page: scorm-again's run-time as window.API, each call recorded with its result
// and the last error after it, and the activity in a frame, DEPTH frames below.
const platformPage = (page, depth, kept) => `<!doctype html>
<html lang="hu"><head><meta charset="utf-8"><title>platform</title>
<script src="/scorm12.js"></script>
<script>
const runtime = new Scorm12API({ autocommit: false, logLevel: 5 });
${kept ? `runtime.loadFromJSON(${kept});` : ''}
window.calls = [];
window.API = {};
for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit',
  'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']) {
  window.API[name] = (...args) => {
    const result = runtime[name](...args);
    window.calls.push({ name, args, result: String(result), error: String(runtime.LMSGetLastError()) });
    return result;
  };
}
window.runtime = runtime;
// The activity's page: the innermost frame's window, or the window of its own it was opened in.
window.activity = () => {
  if (window.popup) return window.popup;
  let win = window;
  while (win.document.getElementById('activity')) win = win.document.getElementById('activity').contentWindow;
  return win;
};
</script></head>
<body>${depth === 0
    ? `<button id="open" type="button" onclick="window.popup = window.open('/package/${page}.html', 'activity', 'width=1024,height=700')">open</button>`
    : `<iframe id="activity" title="activity" style="width: 1024px; height: 700px"
  src="${depth > 1 ? `/frame?page=${page}&depth=${depth - 1}` : `/package/${page}.html`}"></iframe>`}</body></html>`;
const framePage = (page, depth) => `<!doctype html><html lang="hu"><head><meta charset="utf-8"><title>frame</title></head>
<body><iframe id="activity" title="activity" style="width: 1000px; height: 680px"
  src="${depth > 1 ? `/frame?page=${page}&depth=${depth - 1}` : `/package/${page}.html`}"></iframe></body></html>`;

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.xml': 'application/xml' };
let server;
let origin;
before(async () => {
  server = createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const page = url.searchParams.get('page') ?? '';
    const depth = Number(url.searchParams.get('depth') ?? 1);
    const send = (type, body) => response.writeHead(200, { 'content-type': type }).end(body);
    const packaged = /^\/package\/([a-z_]+\.(?:html|xml))$/.exec(url.pathname);
    if (url.pathname === '/platform') send(types['.html'], platformPage(page, depth, url.searchParams.get('kept')));
    else if (url.pathname === '/frame') send(types['.html'], framePage(page, depth));
    else if (url.pathname === '/scorm12.js') send(types['.js'], readFileSync(runtime));
    else if (packaged && readdirSync(scorm).includes(packaged[1])) {
      send(types[extname(packaged[1])], readFileSync(join(scorm, packaged[1])));
    } else if (url.pathname === '/favicon.ico') response.writeHead(204).end(); // the platform has none
    else response.writeHead(404).end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});
after(() => server?.close());

// The manifest as the browser's XML parser reads it: a parse error, or what the rules concern.
function readManifest(text) {
  const xml = new DOMParser().parseFromString(text, 'application/xml');
  const fault = xml.getElementsByTagName('parsererror')[0];
  if (fault) return { error: fault.textContent };
  const cp = 'http://www.imsproject.org/xsd/imscp_rootv1p1p2';
  const adlcp = 'http://www.adlnet.org/xsd/adlcp_rootv1p2';
  const all = (node, name) => [...node.getElementsByTagNameNS(cp, name)];
  const text1 = (node, name) => all(node, name)[0]?.textContent ?? null;
  const root = xml.documentElement;
  const organizations = all(root, 'organizations')[0];
  return {
    root: `${root.namespaceURI} ${root.localName}`,
    identifiers: [...xml.querySelectorAll('[identifier]')].map((e) => e.getAttribute('identifier')),
    schema: text1(all(root, 'metadata')[0], 'schema'),
    schemaversion: text1(all(root, 'metadata')[0], 'schemaversion'),
    defaultOrganization: organizations.getAttribute('default'),
    organizations: all(organizations, 'organization').map((o) => ({
      identifier: o.getAttribute('identifier'),
      title: text1(o, 'title'),
      items: all(o, 'item').map((i) => ({ identifierref: i.getAttribute('identifierref'), title: text1(i, 'title') })),
    })),
    resources: all(all(root, 'resources')[0], 'resource').map((r) => ({
      identifier: r.getAttribute('identifier'),
      type: r.getAttribute('type'),
      scormtype: r.getAttributeNS(adlcp, 'scormtype'),
      href: r.getAttribute('href'),
      files: all(r, 'file').map((f) => f.getAttribute('href')),
    })),
  };
}

describe('the SCORM package', () => {
  let engine;
  before(async () => { engine = await start('chromium'); });
  after(async () => { await engine?.close(); });

  test('its manifest follows the content packaging rules and names every file of the zip, and only those', async () => {
    const manifest = await engine.call(readManifest, readFileSync(join(scorm, 'imsmanifest.xml'), 'utf8'));
    assert.equal(manifest.error, undefined, `imsmanifest.xml is not well-formed: ${manifest.error}`);
    assert.equal(manifest.root, 'http://www.imsproject.org/xsd/imscp_rootv1p1p2 manifest');
    assert.deepEqual([manifest.schema, manifest.schemaversion], ['ADL SCORM', '1.2']);
    assert.deepEqual(manifest.identifiers.filter((id, i, ids) => ids.indexOf(id) !== i), [], 'identifiers used twice');

    assert.deepEqual(manifest.organizations.map((o) => o.identifier), [manifest.defaultOrganization]);
    const [organization] = manifest.organizations;
    assert.ok(organization.title, 'the organisation has a title');
    const resources = Object.fromEntries(manifest.resources.map((r) => [r.identifier, r]));
    const launched = organization.items.map(({ identifierref, title }) => {
      const resource = resources[identifierref];
      assert.ok(resource, `an item refers to ${identifierref}, which is no resource`);
      assert.ok(title && title.length <= 200, `${identifierref}: a title of 1 to 200 characters`);
      return [resource.href, resource.scormtype];
    });
    assert.deepEqual(launched, programs.map(({ name }) => [`${name}.html`, 'sco']), 'the programs\' pages, each a SCO, in the list\'s order');

    for (const resource of manifest.resources) {
      assert.equal(resource.type, 'webcontent', resource.identifier);
      assert.ok(['sco', 'asset'].includes(resource.scormtype), `${resource.identifier}: adlcp:scormtype ${resource.scormtype}`);
      assert.ok(resource.files.includes(resource.href), `${resource.identifier}: its href among its files`);
    }
    const named = new Set(manifest.resources.flatMap((r) => r.files));
    const members = readdirSync(scorm).filter((file) => file !== 'imsmanifest.xml');
    assert.deepEqual([...named].sort(), members.sort(), 'the files the manifest names are the zip\'s');
  });

  test('its pages and index are the web zip\'s, byte for byte', () => {
    const pages = ['index.html', ...programs.map(({ name }) => `${name}.html`)];
    for (const page of pages) assert.ok(readFileSync(join(scorm, page)).equals(readFileSync(join(webZip, page))), page);
  });
});

// What the test does in the platform's page.
const inPlatform = {
  // Presses the page's key button at each wait until the run ends; the calls made before the end.
  runToEnd: async () => {
    for (let i = 0; i < 400 && window.activity().document.readyState !== 'complete'; i += 1) {
      await new Promise((r) => setTimeout(r, 25));
    }
    const frame = window.activity();
    const settled = () => frame.program && (frame.program.waiting() || frame.program.ended());
    const until = async (ready) => {
      for (let i = 0; i < 400 && !ready(); i += 1) await new Promise((r) => setTimeout(r, 25));
      if (!ready()) throw new Error('the page neither waits nor ends');
    };
    let presses = 0;
    await until(settled);
    const beforeEnd = window.calls.length;
    while (!frame.program.ended()) {
      frame.document.getElementById('key').click();
      presses += 1;
      await until(() => settled() && (frame.program.ended() || frame.program.waiting()));
      await new Promise((r) => setTimeout(r, 0));
    }
    return { presses, opened: window.calls.slice(0, beforeEnd), exit: frame.document.getElementById('status').dataset.exit };
  },
  // Presses a control of the page (the restart, a step) and waits until the run it starts waits,
  // or, with toEnd, has ended.
  control: async (id, toEnd = false) => {
    const frame = window.activity();
    const settled = () => frame.program && (frame.program.waiting() || frame.program.ended());
    for (let i = 0; i < 400 && !settled(); i += 1) await new Promise((r) => setTimeout(r, 25));
    frame.document.getElementById(id).click();
    const done = () => (toEnd ? frame.program.ended() : frame.program.waiting());
    for (let i = 0; i < 400 && !done(); i += 1) await new Promise((r) => setTimeout(r, 25));
    return done();
  },
  // Runs the page's program on own data from its sheet, and waits until it waits.
  runOn: async (text) => {
    const frame = window.activity();
    for (let i = 0; i < 400 && !(frame.program && frame.program.waiting()); i += 1) await new Promise((r) => setTimeout(r, 25));
    frame.document.getElementById('data').value = text;
    frame.document.getElementById('use-data').click();
    const named = `adat=${encodeURIComponent(text)}`;
    for (let i = 0; i < 400 && !(frame.program.waiting() && frame.location.hash.startsWith(`#${named}`)); i += 1) await new Promise((r) => setTimeout(r, 25));
    return frame.program.waiting();
  },
  // Answers the practice's questions in its field, one at each wait ('' by "Mutasd"), until the
  // run ends, or only the first of them (count).
  practise: async (answers, count = Infinity) => {
    const frame = window.activity();
    const settled = () => frame.program && (frame.program.waiting() || frame.program.ended());
    const until = async (ready) => {
      for (let i = 0; i < 400 && !ready(); i += 1) await new Promise((r) => setTimeout(r, 25));
      if (!ready()) throw new Error('the page neither waits nor ends');
    };
    await until(settled);
    for (let i = 0; !frame.program.ended() && i < count; i += 1) {
      const step = frame.program.step();
      const answer = answers[i] ?? '';
      frame.document.getElementById('practice-answer').value = answer;
      frame.document.getElementById(answer === '' ? 'practice-show' : 'practice-check').click();
      await until(() => settled() && frame.program.step() !== step);
    }
    return frame.document.getElementById('practice-feedback').textContent;
  },
  // What the page shows: its step, its data's field, its note, the link's target.
  page: () => {
    const frame = window.activity();
    return { step: frame.program?.step(), data: frame.document.getElementById('data').value, hash: frame.location.hash,
      note: frame.document.getElementById('platform-note').hidden ? null : frame.document.getElementById('platform-note').textContent,
      home: frame.document.getElementById('home').target };
  },
  // Leaves the page, as the platform does when the student goes on: the frame is navigated away,
  // or the window closed.
  leave: async () => {
    if (window.popup) window.popup.close();
    else document.getElementById('activity').src = 'about:blank';
    for (let i = 0; i < 400 && !window.calls.some((c) => c.name === 'LMSFinish'); i += 1) {
      await new Promise((r) => setTimeout(r, 25));
    }
    const { core } = window.runtime.cmi;
    const exits = window.calls.filter((c) => c.name === 'LMSSetValue' && c.args[0] === 'cmi.core.exit'); // a write-only element
    return { calls: window.calls, status: core.lesson_status, location: core.lesson_location, exit: exits.at(-1)?.args[1], kept: window.runtime.cmi.suspend_data };
  },
};

const setCalls = (calls, element) => calls.filter((c) => c.name === 'LMSSetValue' && c.args[0] === element).map((c) => c.args[1]);
const statusCalls = (calls) => setCalls(calls, 'cmi.core.lesson_status');

for (const engineName of chosenEngines()) {
  describe(`the SCORM package's pages in ${engineName}`, () => {
    let engine;
    before(async () => { engine = await start(engineName); });
    after(async () => { await engine?.close(); });

    // Where the API is found: in the frame's parent, its parent's parent, or the window that opened
    // the page's window.
    const where = ['in a frame of the platform\'s page', 'two frames down', 'in a window the platform\'s page opened'];
    for (const [index, { name }] of programs.entries()) {
      const depth = [1, 2, 0][index % 3];
      test(`${name}, ${where[index % 3]}, reports its opening, its end and its leaving`, async () => {
        await engine.open(`${origin}/platform?page=${name}&depth=${depth}`);
        if (depth === 0) await engine.click('open');
        const run = await engine.call(inPlatform.runToEnd);
        assert.equal(run.exit, '0');
        assert.equal(run.presses, keyCounts[name]);
        assert.deepEqual(run.opened[0], { name: 'LMSInitialize', args: [''], result: 'true', error: '0' }, 'the first call');
        assert.deepEqual(statusCalls(run.opened), ['incomplete'], 'what it says while the program runs');
        assert.deepEqual(setCalls(run.opened, 'cmi.core.exit'), ['suspend'], 'a way out that keeps the data, until completed');
        assert.equal(await engine.call(() => window.activity().document.getElementById('home').target), '_blank', 'its link opens a window of its own');
        if (name === 'elimtrace') {
          assert.equal(await engine.call(inPlatform.control, 'step-back'), true, 'a step back waits');
          assert.equal(await engine.call(inPlatform.control, 'restart'), true, 'the restarted run waits');
        }
        const { calls, status } = await engine.call(inPlatform.leave);
        assert.deepEqual(statusCalls(calls), ['incomplete', 'completed'], 'the status: completed once, at the end, kept over a step back and a restart');
        assert.deepEqual(setCalls(calls, 'cmi.core.exit'), ['suspend', ''], 'completed: a normal way out');
        assert.deepEqual(setCalls(calls, 'cmi.core.lesson_location').slice(0, keyCounts[name] + 1),
          Array.from({ length: keyCounts[name] + 1 }, (_, i) => String(i + 1)), 'each step as the location');
        assert.deepEqual(calls.map((c) => c.name).filter((n) => n === 'LMSInitialize' || n === 'LMSFinish'), ['LMSInitialize', 'LMSFinish']);
        assert.deepEqual(calls.slice(-2).map((c) => c.name), ['LMSCommit', 'LMSFinish'], 'committed, then finished, when left');
        assert.ok(calls.some((c) => c.name === 'LMSSetValue' && c.args[0] === 'cmi.core.session_time'), 'the session time');
        assert.deepEqual(calls.filter((c) => c.error !== '0' || c.result === 'false'), [], 'calls the run-time refused');
        assert.equal(status, 'completed', 'the run-time\'s record');
        assert.deepEqual(await engine.errors(), []);
      });
    }

    test('a page taken to its end by the step control is not completed; once every step has been shown, it is', async () => {
      await engine.open(`${origin}/platform?page=fittrace&depth=1`);
      assert.equal(await engine.call(inPlatform.control, 'step-end', true), true, 'the run has ended');
      assert.equal(await engine.call(inPlatform.control, 'step-first'), true);
      const middle = await engine.call(() => window.calls.slice());
      assert.deepEqual(statusCalls(middle), ['incomplete'], 'the end alone is not every step');
      const run = await engine.call(inPlatform.runToEnd);
      assert.equal(run.presses, keyCounts.fittrace);
      const { calls, status } = await engine.call(inPlatform.leave);
      assert.deepEqual(statusCalls(calls), ['incomplete', 'completed']);
      assert.deepEqual(calls.filter((c) => c.error !== '0' || c.result === 'false'), [], 'calls the run-time refused');
      assert.equal(status, 'completed');
    });

    test('a practice reports each answer the program judged as an interaction, and its score at its end', async () => {
      const kept = JSON.stringify({ core: { entry: 'resume', lesson_status: 'incomplete' }, suspend_data: 'gyak=1' });
      await engine.open(`${origin}/platform?page=elimtrace&depth=1&kept=${encodeURIComponent(kept)}`);
      const feedback = await engine.call(inPlatform.practise, ['2', '1', '1 1/2 1/2 | 2', 'x', '0 2 1 | 4']);
      assert.match(feedback, /Eredmény: 2\/12 jó válasz\.$/);
      const { calls, status } = await engine.call(inPlatform.leave);
      const interactions = [];
      for (const { name, args: [element, value] } of calls) {
        const field = name === 'LMSSetValue' && /^cmi\.interactions\.(\d+)\.(id|type|student_response|result)$/.exec(element);
        if (field) (interactions[Number(field[1])] ??= {})[field[2]] = value;
      }
      const asked = (id, type, student_response, result) => ({ id, type, student_response, result });
      assert.deepEqual(interactions.slice(0, 5), [
        asked('oszlop1-foelem', 'numeric', '2', 'wrong'),
        asked('oszlop1-foelem', 'numeric', '1', 'correct'),
        asked('oszlop1-sor1', 'fill-in', '1 1/2 1/2 | 2', 'correct'),
        asked('oszlop1-sor2', 'fill-in', '0 2 1 | 4', 'wrong'), // "x" was not understood: no interaction
        asked('oszlop1-sor2', 'fill-in', '', 'neutral'), // its second try left to the program
      ]);
      assert.equal(interactions.length, 14, 'twelve questions, two of them answered twice');
      assert.deepEqual(interactions.at(-1), asked('oszlop3-sor3', 'fill-in', '', 'neutral'));
      assert.deepEqual(['min', 'max', 'raw'].map((part) => setCalls(calls, `cmi.core.score.${part}`)), [['0'], ['12'], ['2']]);
      assert.equal(status, 'completed', 'every question shown');
      assert.deepEqual(calls.filter((c) => c.error !== '0' || c.result === 'false'), [], 'calls the run-time refused');
    });

    test('a practice left halfway resumes at its question, with the answers the student gave', async () => {
      const fresh = JSON.stringify({ core: { entry: 'resume', lesson_status: 'incomplete' }, suspend_data: 'gyak=1' });
      await engine.open(`${origin}/platform?page=elimtrace&depth=1&kept=${encodeURIComponent(fresh)}`);
      await engine.call(inPlatform.practise, ['2', '1', '1 1/2 1/2 | 2'], 3);
      const asked = () => engine.call(() => ({
        question: window.activity().document.getElementById('practice-question').textContent,
        screen: window.activity().program.screenLines(),
      }));
      const before = await asked();
      const left = await engine.call(inPlatform.leave);
      assert.deepEqual([left.location, left.kept], ['4', 'gyak=1&valaszok=2%0D,1%0D,1%201%2F2%201%2F2%20%7C%202%0D']);

      const kept = JSON.stringify({ core: { entry: 'resume', lesson_status: 'incomplete', lesson_location: left.location }, suspend_data: left.kept });
      await engine.open(`${origin}/platform?page=elimtrace&depth=1&kept=${encodeURIComponent(kept)}`);
      await engine.call(inPlatform.practise, [], 0);
      const resumed = await asked();
      assert.deepEqual(resumed, before, 'the same question, the screen with the same answers');
      assert.equal(before.question, '2. sor:');
      const { calls } = await engine.call(inPlatform.leave);
      assert.deepEqual(calls.filter((c) => c.error !== '0' || c.result === 'false'), [], 'calls the run-time refused');
    });

    test('a second launch resumes at the data and the step where the student left; data too long to keep run, and the page says so', async () => {
      const system = '4 | 2\n';
      await engine.open(`${origin}/platform?page=elimtrace&depth=1`);
      assert.equal(await engine.call(inPlatform.runOn, system), true);
      for (let press = 0; press < 2; press += 1) assert.equal(await engine.call(inPlatform.control, 'key'), true);
      assert.equal((await engine.call(inPlatform.page)).step, 3);
      const left = await engine.call(inPlatform.leave);
      assert.deepEqual([left.status, left.location, left.exit, left.kept], ['incomplete', '3', 'suspend', `adat=${encodeURIComponent(system)}`]);

      const kept = JSON.stringify({ core: { entry: 'resume', lesson_status: 'incomplete', lesson_location: left.location }, suspend_data: left.kept });
      await engine.open(`${origin}/platform?page=elimtrace&depth=1&kept=${encodeURIComponent(kept)}`);
      assert.equal(await engine.call(inPlatform.control, 'key'), true, 'it waits');
      const resumed = await engine.call(inPlatform.page);
      assert.deepEqual([resumed.step, resumed.data], [4, system], 'at the step after the one it resumed at, on the data kept');

      const long = `${'# egy hosszú megjegyzés sora\n'.repeat(200)}1 | 1\n`;
      assert.equal(await engine.call(inPlatform.runOn, long), true);
      const told = await engine.call(inPlatform.page);
      assert.match(told.note ?? '', /túl hosszúak/);
      const { calls, kept: after } = await engine.call(inPlatform.leave);
      assert.equal(after, '', 'not kept');
      assert.deepEqual(calls.filter((c) => c.error !== '0' || c.result === 'false'), [], 'calls the run-time refused');
    });
  });
}
