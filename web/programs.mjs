// The five programs as programs/list.tsv lists them (the one list of them): name, kind (console
// or graphics), the keys a run takes, and the line that says what each shows (the Hungarian one;
// the English one after it is the Linux package's).
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const list = join(dirname(fileURLToPath(import.meta.url)), '../programs/list.tsv');

export const programs = readFileSync(list, 'utf8').split('\n')
  .filter((line) => line && !line.startsWith('#'))
  .map((line) => {
    const [name, kind, keys, text] = line.split('\t');
    return { name, kind, keys: Number(keys), line: text };
  });

// The programs' names, in the list's order: all of them, or those of one kind.
export const namesOf = (kind) => programs.filter((p) => !kind || p.kind === kind).map((p) => p.name);
export const isGraphics = (name) => programs.find((p) => p.name === name).kind === 'graphics';
