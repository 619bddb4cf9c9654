// The page's address: its fragment names what the page shows, so that a link opens the page
// there. "#adat=…&lepes=4": a small set of named parameters, each read and written by its own
// entry below; a parameter the page does not know stays in the fragment as it was written.
//   adat   the user's own data, their bytes percent-encoded as encodeURIComponent gives them (a
//          teacher may write one by hand: what is not a %XX stays as it is written)
//   tort, muv, jegy  a console program's switches (web/page/paper-switches.js): exact fractions
//          (tort=1), the row operations named (muv=1), N decimals (jegy=N, 2 to 15); fractions
//          have no decimals, so a hand-written link that asks for both gets the fractions
//   gyak   the student's turn (gyak=1: the program's --practice, web/page/practice.js): a link
//          opens the practice at its question, the answers before it left to the program
//   lepes  the step shown: the N-th wait, one more for the end; 1 is left unsaid
// A switch that goes with the data is one more entry (a name, its key in the state, and how its
// value reads and writes); the course platform keeps the same fields (web/page/platform.js).

export const dataLimit = 65536; // the longest data field a link gets; longer data run, but make no link

// Bytes percent-encoded: for UTF-8 text exactly what encodeURIComponent gives; a byte that is no
// part of UTF-8 as %XX as well, so that any file's bytes make a link.
export function encode(bytes) {
  let text = '';
  for (const byte of bytes) {
    const c = String.fromCharCode(byte);
    text += /[A-Za-z0-9\-_.!~*'()]/.test(c) ? c : `%${byte.toString(16).toUpperCase().padStart(2, '0')}`;
  }
  return text;
}

// A field's bytes: %XX is the byte XX; any other character stands for its UTF-8.
export function decode(value) {
  const encoder = new TextEncoder();
  const bytes = [];
  for (const piece of value.split(/(%[0-9A-Fa-f]{2})/)) {
    if (/^%[0-9A-Fa-f]{2}$/.test(piece)) bytes.push(parseInt(piece.slice(1), 16));
    else bytes.push(...encoder.encode(piece));
  }
  return Uint8Array.from(bytes);
}

// The same data: both the fixed example, or the same bytes.
export function sameData(a, b) {
  if (!a || !b) return !a === !b;
  return a.length === b.length && a.every((byte, i) => byte === b[i]);
}

// The parameters, in the order they are written. read: the value from the field's text
// (undefined: as if absent); write: the field's text, or null to leave it out; data: whether
// it belongs with the data (kept by the course platform, and a new entry of the history).
export const parameters = [
  { name: 'adat', key: 'data', data: true, absent: null, read: decode, write: (bytes) => (bytes ? encode(bytes) : null) },
  {
    name: 'tort', key: 'fractions', data: true, absent: false,
    read: (text) => (text === '1' ? true : undefined), write: (on) => (on ? '1' : null),
  },
  {
    name: 'muv', key: 'operations', data: true, absent: false,
    read: (text) => (text === '1' ? true : undefined), write: (on) => (on ? '1' : null),
  },
  {
    name: 'jegy', key: 'digits', data: true, absent: 0,
    read: (text) => (/^([2-9]|1[0-5])$/.test(text) ? Number(text) : undefined), write: (digits) => (digits ? String(digits) : null),
  },
  {
    name: 'gyak', key: 'practice', data: true, absent: false,
    read: (text) => (text === '1' ? true : undefined), write: (on) => (on ? '1' : null),
  },
  {
    name: 'lepes', key: 'step', data: false, absent: 1,
    read: (text) => (/^[1-9][0-9]{0,5}$/.test(text) ? Number(text) : undefined),
    write: (step) => (step > 1 ? String(step) : null),
  },
];

// The fields of a fragment ("#a=1&b=2"), in order, their values as written.
export function fields(hash) {
  return hash.replace(/^#/, '').split('&').filter(Boolean).map((part) => {
    const at = part.indexOf('=');
    return at < 0 ? [part, ''] : [part.slice(0, at), part.slice(at + 1)];
  });
}

// What the fragment asks for: each parameter's value, or its value when absent ({ data, step,
// fractions, operations, digits, practice }).
export function read(hash) {
  const given = new Map(fields(hash));
  const state = {};
  for (const p of parameters) {
    const value = given.has(p.name) ? p.read(given.get(p.name)) : undefined;
    state[p.key] = value === undefined ? p.absent : value;
  }
  if (state.fractions) state.digits = 0;
  return state;
}

// The fragment for this state, the fields of others kept; data too long for a link are left
// out (fits: false). only: the parameters written (all by default).
export function write(hash, state, { only = () => true } = {}) {
  const ours = new Set(parameters.map((p) => p.name));
  const kept = fields(hash).filter(([name]) => !ours.has(name));
  const written = [];
  let fits = true;
  for (const p of parameters.filter(only)) {
    const text = p.write(state[p.key]);
    if (text === null) continue;
    if (p.key === 'data' && text.length > dataLimit) {
      fits = false;
      continue;
    }
    written.push([p.name, text]);
  }
  const all = [...written, ...kept];
  return { hash: all.length ? `#${all.map(([name, value]) => `${name}=${value}`).join('&')}` : '', fits };
}

// The data and the switches that go with them, as the address writes them (without the step):
// what a course platform keeps for the student's return.
export const withData = (p) => p.data;

// Whether two states name the same data and switches.
export function sameRun(a, b) {
  return parameters.filter(withData).every((p) => (p.key === 'data' ? sameData(a.data, b.data) : a[p.key] === b[p.key]));
}
