// The programs as programs/list.tsv lists them, and what each one's folder says of it (its
// about.tsv): the pages' one reader of the list (cmake/programs.cmake is the build's,
// scripts/programs the shell's). A program: its name, kind (console or graphics), the keys a run
// takes, its short name (short: "Gauss–Jordan-elimináció") and what it shows (line), in
// Hungarian. The web tests' own probe programs are listed the same way, in tests/web/probes.tsv,
// without a folder of their own. A line or a folder that lacks a field stops whoever reads it,
// naming the file.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');

// A file's lines that carry data: not empty, no comment.
const dataLines = (file) => readFileSync(file, 'utf8').split('\n')
  .map((line, index) => ({ line, number: index + 1 }))
  .filter(({ line }) => line && !line.startsWith('#'));

// The fields of programs/<name>/about.tsv ("FIELD<tab>TEXT" a line).
function about(name) {
  const file = join(root, 'programs', name, 'about.tsv');
  const fields = Object.fromEntries(dataLines(file).map(({ line }) => line.split('\t')));
  for (const field of ['short_hu', 'summary_hu']) {
    if (!fields[field]) throw new Error(`${file}: no line "${field}<tab>TEXT"`);
  }
  return { short: fields.short_hu, line: fields.summary_hu };
}

// The programs a list names, each with what its folder says where it has one.
function readList(file, { withFolders }) {
  return dataLines(file).map(({ line, number }) => {
    const [name, kind, keys, ...rest] = line.split('\t');
    const fault = !/^[a-z][a-z0-9_]*$/.test(name ?? '') ? 'no program name'
      : !['console', 'graphics'].includes(kind) ? `the kind "${kind ?? ''}" is neither console nor graphics`
        : !/^[1-9]\d*$/.test(keys ?? '') ? `the number of keys "${keys ?? ''}" is not a whole number above 0`
          : rest.length ? 'more than a name, a kind and the keys' : null;
    if (fault) throw new Error(`${file}:${number}: ${fault}`);
    return { name, kind, keys: Number(keys), ...(withFolders ? about(name) : { short: '', line: '' }) };
  });
}

export const programs = readList(join(root, 'programs/list.tsv'), { withFolders: true });
export const probes = readList(join(root, 'tests/web/probes.tsv'), { withFolders: false });

// The programs together, as the index and the course platform's package name them.
export const siteTitle = 'Numerikus módszerek: oktatóprogramok';

// The programs' names, in the list's order: all of them, or those of one kind.
export const namesOf = (kind) => programs.filter((p) => !kind || p.kind === kind).map((p) => p.name);

export function isGraphics(name) {
  const program = programs.find((p) => p.name === name);
  if (!program) throw new Error(`programs/list.tsv: no program ${name}`);
  return program.kind === 'graphics';
}
