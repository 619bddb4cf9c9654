// The five programs as programs/list.tsv lists them (the one list of them): name, kind (console
// or graphics), the keys a run takes, and the line that says what each shows (the Hungarian one;
// the English one after it is the Linux package's). A line that lacks one of these stops
// whoever reads the list, naming the line.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const list = join(dirname(fileURLToPath(import.meta.url)), '../programs/list.tsv');

export const programs = readFileSync(list, 'utf8').split('\n')
  .map((line, index) => ({ line, number: index + 1 }))
  .filter(({ line }) => line && !line.startsWith('#'))
  .map(({ line, number }) => {
    const [name, kind, keys, text] = line.split('\t');
    const fault = !/^[a-z][a-z0-9_]*$/.test(name ?? '') ? 'no program name'
      : !['console', 'graphics'].includes(kind) ? `the kind "${kind ?? ''}" is neither console nor graphics`
        : !/^[1-9]\d*$/.test(keys ?? '') ? `the number of keys "${keys ?? ''}" is not a whole number above 0`
          : !text ? 'no Hungarian line' : null;
    if (fault) throw new Error(`${list}:${number}: ${fault}`);
    return { name, kind, keys: Number(keys), line: text };
  });

// The five together, as the index and the course platform's package name them.
export const siteTitle = 'Numerikus módszerek: öt program';

// The programs' names, in the list's order: all of them, or those of one kind.
export const namesOf = (kind) => programs.filter((p) => !kind || p.kind === kind).map((p) => p.name);

export function isGraphics(name) {
  const program = programs.find((p) => p.name === name);
  if (!program) throw new Error(`${list}: no program ${name}`);
  return program.kind === 'graphics';
}
