// What the page says it shows: the list's line for the fixed example (programs/list.tsv), and for
// the user's own data the same said of them ("Saját 4 × 4-es lineáris egyenletrendszer …"), in
// the heading, the title and the handout.
import { adjective } from './words.js';

// The data's lines that hold something: the equations, points or functions.
const lineCount = (text) => text.split(/\r\n|\r|\n/).filter((line) => line.replace(/#.*/, '').trim()).length;

const ownLines = {
  elimtrace: (n) => `Saját ${n} × ${adjective(n)} lineáris egyenletrendszer Gauss–Jordan-eliminációja lépésről lépésre.`,
  fittrace: (n) => `Parabolák ${n} saját ponton át, mindegyik folytatja az előző meredekségét; a megoldás lépésről lépésre.`,
  fitsilent: (n) => `Parabolákból álló zárt lánc ${n} saját ponton át; csak az eredményt írja ki.`,
  quadplot: (n) => `${n} saját függvény pontokkal, töröttvonallal és oszlopokkal.`,
  quadsketch: (n) => `${n} saját függvény a quadplot képernyőin, más színekkel, minden panelen a táblázat tengelyeivel, mintapontok nélkül.`,
};

// The line for a run on data (bytes, or null for the fixed example).
export function lineFor(name, line, data) {
  if (!data) return line;
  const n = lineCount(new TextDecoder().decode(data));
  return ownLines[name] ? ownLines[name](n) : `Saját adatokkal: ${line}`;
}
