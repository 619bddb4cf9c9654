// bench/speech.mjs: how much a blind student hears. Each page heard with the screen reader Orca
// (web/test/speech.mjs) in Firefox and in Chromium: the words Orca speaks on opening the page and
// at each wait, a key (Enter) at a time, to the end of the run. Prints a Markdown table, as
// docs/accessibility.md has it.
//   node bench/speech.mjs [PROGRAM…]
import { namesOf } from '../web/programs.mjs';
import { chosenEngines } from '../web/test/engines.mjs';
import { listenedEngines, startListening } from '../web/test/speech.mjs';

const programs = process.argv.length > 2 ? process.argv.slice(2) : namesOf();
const words = (utterances) => utterances.join(' ').split(/\s+/).filter(Boolean).length;

console.log('| page | engine | on opening | at each wait after a key, in order | in all |');
console.log('|---|---|--:|---|--:|');
for (const engine of chosenEngines().filter((name) => listenedEngines.includes(name))) {
  const listener = await startListening(engine);
  try {
    for (const program of programs) {
      // What the browser says of itself on opening (its address bar, "Loading") is not the page's.
      const opening = (await listener.open(program)).filter((u) => !/^(Search with|Loading\.|Finished loading Omnibox)/.test(u));
      const each = [];
      while (await listener.engine.untilWaiting()) each.push(words(await listener.hear(['Return'])));
      const all = words(opening) + each.reduce((sum, n) => sum + n, 0);
      console.log(`| ${program} | ${engine} | ${words(opening)} | ${each.join(', ')} | ${all} |`);
    }
  } finally {
    await listener.close();
  }
}
