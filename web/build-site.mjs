// Puts each program's module, the page's script with its kind of screen (text or picture) and the
// page's styles into one HTML file of its own, and writes the index page that lists them, with
// the version and the licence in its footer.
//   node web/build-site.mjs --version VERSION MODULE_DIRECTORY SITE_DIRECTORY [TEST_PAGE_DIRECTORY]
// With a third directory, the web tests' own programs get their pages there too. The pages hold
// nothing of the machine or the time they are made at: the same sources give the same bytes.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runInNewContext } from 'node:vm';

import { readCall } from './call.mjs';
import { probes, programs, siteTitle } from './programs.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const usage = 'usage: node web/build-site.mjs --version VERSION MODULE_DIRECTORY SITE_DIRECTORY [TEST_PAGE_DIRECTORY]';
const { version, positionals: [modules, site, testPages] } = readCall(usage, 2, 3);

const read = (path) => readFileSync(path, 'utf8');
const modulesOf = (name) => join(modules, probes.some((p) => p.name === name) ? '../tests/web' : '', `${name}.js`);
const escape = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('"', '&quot;');

// Inline scripts and styles, each allowed by its hash in the page's Content-Security-Policy, which
// forbids everything else: no request of any kind leaves the page.
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
function policy(scripts, styles) {
  return [
    "default-src 'none'",
    `script-src ${scripts.length ? `${scripts.map(sha256).join(' ')} 'wasm-unsafe-eval'` : "'none'"}`,
    `style-src ${styles.map(sha256).join(' ')}`,
    'img-src data: blob:', // the saved picture, and the tests' decoding of pictures
    "base-uri 'none'", "form-action 'none'",
  ].join('; ');
}
const scriptTag = (text) => `<script>${text}</script>`;
const styleTag = (text) => `<style>${text}</style>`;
// A script's text as it goes inside its tag: "</script" (only ever in a string) written "<\\/script".
const inline = (text, tag) => {
  if (tag === 'script') return text.replaceAll('</script', '<\\/script');
  if (text.includes(`</${tag}`)) throw new Error(`a </${tag} inside an inline ${tag}`);
  return text;
};

// The page's own script and style go without their comment lines (they are for the reader of the
// source, and a third of the weight); a line of our own sources that begins with "//" is always a
// comment, never inside a string.
const script = (file) => read(join(here, file)).replace(/^[ \t]*\/\/.*\n/gm, '');
const pageScript = script('page.js');
// The report to a course platform, in every page: the pages of the SCORM package are the web
// zip's, byte for byte, and a page finds no platform's API outside one and does nothing there.
const scormScript = script('scorm.js');
// The page's address (its fragment), and the own data's panel: their scripts, and the panel's
// markup, which its class gives.
const addressScript = script('address.js');
const ownDataScript = script('own-data.js');
const handoutScript = script('handout.js');
const schemeScript = script('scheme.js');
const handoutMarkup = runInNewContext(`${handoutScript}\nHandout.markup`);
const ownDataMarkup = runInNewContext(`${addressScript}\n${ownDataScript}\nOwnData.markup`);
// The fixed example in the data's text, which the panel starts from (the tests' own programs have none).
const exampleOf = (name) => {
  const file = join(here, '../programs', name, 'example.txt');
  return existsSync(file) ? read(file) : '';
};
// Each kind of screen is one component (its class, with its markup): the page of a program of
// that kind holds its script, and the markup that its class gives.
const screens = Object.fromEntries([['console', 'text-screen.js'], ['graphics', 'picture-screen.js']].map(([kind, file]) => {
  const source = script(file);
  return [kind, { source, markup: runInNewContext(`${source}\nScreen.markup`) }];
}));
const pageStyle = inline(read(join(here, 'page.css')).replace(/\/\*[^]*?\*\/\n?/g, ''), 'style');

// The head: headScripts run before the page is first painted (the colour scheme's), the other
// scripts (bodyScripts) go at the end of the body.
function head(title, headScripts, bodyScripts, styles, description = '') {
  return `<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${policy([...headScripts, ...bodyScripts], styles)}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escape(title)}</title>${description ? `\n<meta name="description" content="${escape(description)}">` : ''}
${headScripts.map(scriptTag).join('\n')}${headScripts.length ? '\n' : ''}${styles.map(styleTag).join('\n')}`;
}

// What the help says of the keys that are the browser's, on every page (web/page.js's browserKey).
const browserKeysHelp = 'A Ctrl, az Alt és a Meta billentyűvel leütött kombinációk (például Alt+Bal nyíl: vissza), valamint az F5, az F11 és az F12 a böngészőé, nem a programé.';

function page({ name, kind, keys, line }) {
  const screen = screens[kind];
  if (!screen) throw new Error(`programs/list.tsv: ${name}: no screen for the kind "${kind}" (known: ${Object.keys(screens).join(', ')})`);
  const scripts = [
    inline(read(modulesOf(name)), 'script'),
    inline(scormScript, 'script'),
    inline(`const PROGRAM = ${JSON.stringify({ name, kind, keys, example: exampleOf(name) })};\n${screen.source}\n${addressScript}\n${ownDataScript}\n${handoutScript}\n${pageScript}`, 'script'),
  ];
  return `<!doctype html>
<html lang="hu">
<head>
${head(line ? `${name}: ${line}` : name, [inline(schemeScript, 'script')], scripts, [pageStyle], line)}
</head>
<body class="${kind}">
<header id="top">
<h1 id="title"><span class="name">${escape(name)}</span>${line ? `: ${escape(line)}` : ''}</h1>
<a id="home" href="index.html">A programok</a>
</header>
<main id="stage">${screen.markup.screen}</main>
<p id="help" hidden>${escape(screen.markup.help)} ${escape(browserKeysHelp)}</p>
<pre id="report" hidden></pre>
${ownDataMarkup}
${handoutMarkup}
<footer id="bar">
<div id="buttons">
<button id="key" type="button" title="Egy billentyű lenyomása (Enter)">Billentyű</button>
<button id="save" type="button">${escape(screen.markup.save)}</button>
<button id="restart" type="button" hidden>Újraindítás</button>
</div>
<div id="steps" role="group" aria-label="Lépések">
<button id="step-first" type="button" title="Az első lépéshez" aria-label="Elejére" aria-disabled="true">«</button>
<button id="step-back" type="button" title="Egy lépéssel vissza" aria-label="Vissza" aria-disabled="true">‹</button>
<span id="step">1. lépés</span>
<button id="step-end" type="button" title="A futás végéhez" aria-label="Végére">»</button>
</div>
<div id="status" role="status"><p id="status-text">A program indul.</p></div>
<div id="tools">${screen.markup.bar ? `\n${screen.markup.bar}` : ''}
<button id="help-toggle" type="button" aria-expanded="false" aria-controls="help">Súgó</button>
<button id="data-toggle" type="button" aria-expanded="false" aria-controls="own-data">Saját adatok</button>
<button id="print" type="button" title="Az egész futás kinyomtatva (vagy PDF-be mentve)">Nyomtatás</button>
<button id="scheme" type="button" aria-pressed="false" title="Sötét szöveg fehér alapon, világos teremhez">Világos</button>
<button id="fullscreen" type="button" aria-pressed="false" title="Csak a képernyő és a lépések, az egész kijelzőn">Teljes képernyő</button>
</div>
</footer>
${scripts.map(scriptTag).join('\n')}
</body>
</html>
`;
}

function index() {
  // Each link says what its program shows, so that its name alone tells a screen reader's list of links.
  const items = programs.map(({ name, line }) => `<li><a href="${name}.html"><strong>${name}</strong>: ${escape(line)}</a></li>`);
  const style = `body { font: 18px/1.5 system-ui, sans-serif; max-width: 48em; margin: 2em auto; padding: 0 1em; }
li { margin: 0.5em 0; }
a { display: block; min-height: 44px; box-sizing: border-box; padding: 8px 0.2em; }
a:focus-visible { outline: 3px solid #1d4ed8; outline-offset: 2px; }
footer { margin-top: 2em; font-size: 16px; }`;
  return `<!doctype html>
<html lang="hu">
<head>
${head(siteTitle, [], [], [style])}
</head>
<body>
<main>
<h1>${escape(siteTitle)}</h1>
<p>Mindegyik program egyetlen fájl: telepítés nélkül, internetkapcsolat nélkül is fut a böngészőben.</p>
<ul>
${items.join('\n')}
</ul>
</main>
<footer>
<p>numteach ${escape(version)} · A programok az MIT-licenc alatt szabadon használhatók, másolhatók és továbbadhatók.</p>
</footer>
</body>
</html>
`;
}

mkdirSync(site, { recursive: true });
for (const program of programs) writeFileSync(join(site, `${program.name}.html`), page(program));
writeFileSync(join(site, 'index.html'), index());
if (testPages) {
  mkdirSync(testPages, { recursive: true });
  for (const program of probes) writeFileSync(join(testPages, `${program.name}.html`), page(program));
}
