// Puts each program's module, the page's script and styles, and for the console programs the
// terminal, into one HTML file of its own, and writes the index page that lists them.
//   node web/build-site.mjs MODULE_DIRECTORY SITE_DIRECTORY [TEST_PAGE_DIRECTORY]
// With a third directory, the web tests' own programs get their pages there too.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const [modules, site, testPages] = process.argv.slice(2);
if (!modules || !site) {
  console.error('usage: node web/build-site.mjs MODULE_DIRECTORY SITE_DIRECTORY');
  process.exit(2);
}

export const programs = [
  { name: 'elimtrace', kind: 'console', line: 'Egy 3 × 3-as lineáris egyenletrendszer Gauss–Jordan-eliminációja lépésről lépésre.' },
  { name: 'fittrace', kind: 'console', line: 'Három parabola öt ponton át, mindegyik folytatja az előző meredekségét; a megoldás lépésről lépésre.' },
  { name: 'fitsilent', kind: 'console', line: 'Négy parabolából álló zárt lánc öt ponton át; csak az eredményt írja ki.' },
  { name: 'quadplot', kind: 'graphics', line: 'Szinusz, koszinusz, négyzetgyök és konstans függvény pontokkal, töröttvonallal és oszlopokkal.' },
  { name: 'quadsketch', kind: 'graphics', line: 'A quadplot képernyői más színekkel, minden panelen a táblázat tengelyeivel, mintapontok nélkül.' },
];

const read = (path) => readFileSync(path, 'utf8');
const testPrograms = [{ name: 'range_probe', kind: 'console' }, { name: 'graph_range_probe', kind: 'graphics' }];
const modulesOf = (name) => join(modules, testPrograms.some((p) => p.name === name) ? '../tests/web' : '', `${name}.js`);
const script = (text) => `<script>${text.replaceAll('</script', '<\\/script')}</script>`;
const style = (text) => `<style>${text.replaceAll('</style', '<\\/style')}</style>`;
const escape = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');

const xterm = join(here, 'node_modules/@xterm/xterm');
const pageScript = read(join(here, 'page.js'));
const pageStyle = read(join(here, 'page.css'));

function page({ name, kind }) {
  const graphics = kind === 'graphics';
  const screen = graphics
    ? '<canvas id="screen" width="640" height="480" hidden></canvas>'
    : '<div id="screen"></div>';
  const save = graphics ? 'Kép mentése (PNG)' : 'Szöveg mentése';
  return `<!doctype html>
<html lang="hu">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${name}</title>
${graphics ? '' : style(read(join(xterm, 'css/xterm.css')))}
${style(pageStyle)}
</head>
<body>
<main id="stage">${screen}</main>
<pre id="report" hidden></pre>
<footer id="bar">
<button id="key" type="button" title="Egy billentyű lenyomása (Enter)">Billentyű</button>
<button id="save" type="button">${save}</button>
<button id="restart" type="button" hidden>Újraindítás</button>
<span id="status" role="status">A program indul.</span>
</footer>
${graphics ? '' : script(read(join(xterm, 'lib/xterm.js')))}
${script(read(modulesOf(name)))}
${script(`const PROGRAM = ${JSON.stringify({ name, kind })};\n${pageScript}`)}
</body>
</html>
`;
}

function index() {
  const items = programs.map(({ name, line }) => `<li><a href="${name}.html">${name}</a>: ${escape(line)}</li>`);
  return `<!doctype html>
<html lang="hu">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Numerikus módszerek: öt program</title>
<style>body { font: 18px/1.5 system-ui, sans-serif; max-width: 48em; margin: 2em auto; padding: 0 1em; }</style>
</head>
<body>
<h1>Numerikus módszerek: öt program</h1>
<p>Mindegyik program egyetlen fájl: telepítés nélkül, internetkapcsolat nélkül is fut a böngészőben.</p>
<ul>
${items.join('\n')}
</ul>
</body>
</html>
`;
}

mkdirSync(site, { recursive: true });
for (const program of programs) writeFileSync(join(site, `${program.name}.html`), page(program));
writeFileSync(join(site, 'index.html'), index());
if (testPages) {
  mkdirSync(testPages, { recursive: true });
  for (const program of testPrograms) writeFileSync(join(testPages, `${program.name}.html`), page(program));
}
