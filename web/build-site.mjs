// Puts each program's module and its page into one HTML file of its own, and writes the index
// page that lists them, with the version and the licence in its footer.
//   node web/build-site.mjs --version VERSION MODULE_DIRECTORY SITE_DIRECTORY [TEST_PAGE_DIRECTORY]
// With a third directory, the web tests' own programs get their pages there too. The pages hold
// nothing of the machine or the time they are made at: the same sources give the same bytes.
//
// A page: its components' markup and styles (web/page/, each component one ES module that gives
// them), the head's script (the remembered scheme and size, before the first paint), the
// program's module (emscripten's glue, and its WebAssembly as a string of one character a byte,
// which the page's gzip takes to within 4 % of the bytes' own, where base64 costs a quarter
// more), and the page's script: the components bundled by esbuild (Debian's package) into
// one script for each kind of screen.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { readCall } from './call.mjs';
import { pageMarkup, pageStyles } from './page/page.js';
import { PictureScreen, styles as pictureStyles } from './page/picture-screen.js';
import { TextScreen, styles as textStyles } from './page/text-screen.js';
import { probes, programs, siteTitle } from './programs.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const usage = 'usage: node web/build-site.mjs --version VERSION MODULE_DIRECTORY SITE_DIRECTORY [TEST_PAGE_DIRECTORY]';
const { version, positionals: [modules, site, testPages] } = readCall(usage, 2, 3);

const read = (path) => readFileSync(path, 'utf8');
const modulesOf = (name) => join(modules, probes.some((p) => p.name === name) ? '../tests/web' : '', name);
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

// esbuild, minifying: an entry's bundle (an immediately run function), or a script alone.
const esbuild = (args, input) => execFileSync('esbuild', ['--minify', '--charset=utf8', '--target=es2020', '--log-level=warning', ...args],
  { input, encoding: 'utf8', cwd: here }).replace(/\n$/, '');
const bundle = (entry) => esbuild(['--bundle', '--format=iife', join(here, 'page', entry)]);

// The module's bytes as a JavaScript string of one character (U+0000 to U+00FF) a byte, the
// bytes most frequent in the module written as the 122 characters that take one byte of UTF-8
// and need no escape, the rest as those that take two, and the six that a string cannot hold as
// they are, or an HTML parser would change or end the script at, escaped, for the rarest bytes:
// gzip then takes the string to within 4 % of the bytes' own size. programTable gives, for each
// character's code, the byte it stands for.
const escapes = { 0: '\\x00', 10: '\\n', 13: '\\r', 34: '\\"', 60: '\\x3C', 92: '\\\\' };
const quoted = (codes) => `"${codes.map((c) => escapes[c] ?? String.fromCharCode(c)).join('')}"`;
function byteString(bytes) {
  const counts = new Array(256).fill(0);
  for (const byte of bytes) counts[byte] += 1;
  const byFrequency = [...counts.keys()].sort((a, b) => counts[b] - counts[a] || a - b);
  const all = [...counts.keys()];
  const plain = all.filter((c) => c < 128 && !(c in escapes));
  const codes = [...plain, ...all.filter((c) => c >= 128), ...all.filter((c) => c in escapes)];
  const codeOf = new Array(256);
  const table = new Array(256);
  byFrequency.forEach((byte, rank) => {
    codeOf[byte] = codes[rank];
    table[codes[rank]] = byte;
  });
  return { text: quoted([...bytes].map((byte) => codeOf[byte])), table: quoted(table) };
}
function programModule(name) {
  const { text, table } = byteString(readFileSync(`${modulesOf(name)}.wasm`));
  return `${esbuild([], read(`${modulesOf(name)}.js`))}\nvar programCode=${text},programTable=${table};`;
}

// The fixed example in the data's text, which the sheet starts from (the tests' own programs have none).
const exampleOf = (name) => {
  const file = join(here, '../programs', name, 'example.txt');
  return existsSync(file) ? read(file) : '';
};

const kinds = {
  console: { Screen: TextScreen, styles: textStyles, entry: 'text-page.js' },
  graphics: { Screen: PictureScreen, styles: pictureStyles, entry: 'picture-page.js' },
};
const headScript = bundle('head.js');
const pageScripts = Object.fromEntries(Object.entries(kinds).map(([kind, { entry }]) => [kind, bundle(entry)]));
// The styles, minified by esbuild too.
const minified = (css) => esbuild(['--loader=css'], css);

// The head: headScripts run before the page is first painted, the other scripts (bodyScripts)
// go at the end of the body.
function head(title, headScripts, bodyScripts, styles, description = '') {
  return `<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${policy([...headScripts, ...bodyScripts], styles)}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escape(title)}</title>${description ? `\n<meta name="description" content="${escape(description)}">` : ''}
${headScripts.map(scriptTag).join('\n')}${headScripts.length ? '\n' : ''}${styles.map(styleTag).join('\n')}`;
}

function page({ name, kind, keys, line }) {
  const parts = kinds[kind];
  if (!parts) throw new Error(`programs/list.tsv: ${name}: no screen for the kind "${kind}" (known: ${Object.keys(kinds).join(', ')})`);
  const scripts = [
    inline(programModule(name), 'script'),
    inline(`var PROGRAM=${JSON.stringify({ name, line, keys, example: exampleOf(name) })};\n${pageScripts[kind]}`, 'script'),
  ];
  const style = inline(minified(pageStyles(parts.styles)), 'style');
  return `<!doctype html>
<html lang="hu">
<head>
${head(line ? `${name}: ${line}` : name, [inline(headScript, 'script')], scripts, [style], line)}
</head>
<body class="${kind}">
${pageMarkup(parts.Screen, { name, line })}
${scripts.map(scriptTag).join('\n')}
</body>
</html>
`;
}

function index() {
  // Each link says what its program shows, so that its name alone tells a screen reader's list of
  // links. The index runs no script: it follows the system's colour scheme.
  const items = programs.map(({ name, line }) => `<li><a href="${name}.html"><strong>${name}</strong>: ${escape(line)}</a></li>`);
  const style = `:root { color-scheme: light dark; }
body { font: 1.125rem/1.5 system-ui, sans-serif; max-width: 48em; margin: 2em auto; padding: 0 1em; background: #fff; color: #1a1a1a; }
a { color: #1d4ed8; }
li { margin: 0.5em 0; }
a { display: block; min-height: 44px; box-sizing: border-box; padding: 8px 0.2em; }
a:focus-visible { outline: 3px solid #1d4ed8; outline-offset: 2px; }
footer { margin-top: 2em; font-size: 1rem; }
@media (prefers-color-scheme: dark) {
body { background: #000; color: #ddd; }
a { color: #9ec5ff; }
a:focus-visible { outline-color: #ffd75f; }
}`;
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
