// What each part of the pages weighs, gzip -9 (the pages as a server or a zip sends them): the
// program's module (emscripten's glue, and its WebAssembly as the page holds it), the page's
// script (the components, web/page/), the head's script, the styles, and the markup; each part
// compressed alone, and the whole page. Prints a Markdown table, as docs/performance.md has it.
//   node web/weigh.mjs [SITE_DIRECTORY]   (build-web/site by default)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { programs } from './programs.mjs';

const site = process.argv[2] ?? join(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../build-web/site');
const kb = (text) => (gzipSync(Buffer.from(text), { level: 9 }).length / 1024).toFixed(1);

console.log('| page | whole | glue | WebAssembly | page script | head script | styles | markup |');
console.log('|---|--:|--:|--:|--:|--:|--:|--:|');
for (const { name } of programs) {
  const html = readFileSync(join(site, `${name}.html`), 'utf8');
  const scripts = [...html.matchAll(/<script>([^]*?)<\/script>/g)].map((m) => m[1]);
  const styles = [...html.matchAll(/<style>([^]*?)<\/style>/g)].map((m) => m[1]).join('');
  const [head, module, page] = scripts;
  const code = module.indexOf('var programCode=');
  const markup = html.replace(/<script>[^]*?<\/script>/g, '').replace(/<style>[^]*?<\/style>/g, '');
  console.log(`| ${name} | ${kb(html)} KB | ${kb(module.slice(0, code))} | ${kb(module.slice(code))} | ${kb(page)} | ${kb(head)} | ${kb(styles)} | ${kb(markup)} |`);
}
