// Hungarian numbers as they are read aloud, and the forms that follow them: the article before a
// number or a word ("a 6", "az 5", "az x^2"), the case ending after a count ("a 6-ból", "a
// 12-ből"), the ending that makes a number an adjective ("3 × 3-as", "4 × 4-es"), and a decimal
// number as Hungarian writes it. One place for the rule, which the step bar, the picture's words
// and the heading all follow.

// Whether a whole number, read aloud, starts with a vowel: egy (1), ezer (1000–1999), egymillió
// (1 000 000 …), öt (5, 50, 500 …); tíz, száz, tízezer and the rest do not.
function readWithVowel(digits) {
  if (digits.startsWith('5')) return true;
  return digits.startsWith('1') && [1, 4, 7, 10].includes(digits.length);
}

// "a" or "az" before words as they are read aloud: "az" before a vowel, before x (iksz), ln
// (el-en) and before a number read with a vowel.
export function article(words) {
  const start = words.replace(/^[\s(]+/, '');
  const number = /^\d+/.exec(start);
  const az = number ? readWithVowel(number[0]) : /^([aáeéiíoóöőuúüűx]|ln)/i.test(start);
  return `${az ? 'az' : 'a'} ${words}`;
}

// The last word a whole number is read with, and so which ending it takes: its last digit that
// is not 0, and the place of that digit.
function lastRead(count) {
  const n = Math.abs(Math.trunc(count));
  if (n === 0) return { digit: 0, place: 0 };
  let place = 0;
  let rest = n;
  while (rest % 10 === 0) {
    rest /= 10;
    place += 1;
  }
  return { digit: rest % 10, place };
}

// The back vowels of the words a number ends with (három, hat, nyolc; húsz, harminc, hatvan,
// nyolcvan; száz; millió): the ending takes a back vowel after them, a front one otherwise.
const backOnes = [3, 6, 8];
const backTens = [2, 3, 6, 8];
function backVowel(count) {
  const { digit, place } = lastRead(count);
  if (place === 0) return backOnes.includes(digit);
  if (place === 1) return backTens.includes(digit);
  if (place === 2) return true; // száz
  return place >= 6 && place < 9; // millió (ezer, milliárd: front)
}

// "6-ból", "12-ből": a count with the ending "from".
export function fromCount(count) { return `${count}-${backVowel(count) ? 'ból' : 'ből'}`; }

// "3-as", "4-es", "5-ös", "6-os": a number made an adjective ("a 3 × 3-as rendszer").
export function adjective(count) {
  const { digit, place } = lastRead(count);
  if (place === 0 && digit === 5) return `${count}-ös`;
  if (place === 0 && digit === 6) return `${count}-os`;
  return `${count}-${backVowel(count) ? 'as' : 'es'}`;
}

// "4. lépés a 6-ból": the step and, where known, how many there are.
export function stepWords(step, count) {
  return count ? `${step}. lépés ${article(fromCount(count))}` : `${step}. lépés`;
}

// A number as Hungarian writes it: a decimal comma, a true minus sign, two decimals (or two
// significant digits below a hundredth), no trailing zeros.
export function decimal(value) {
  const size = Math.abs(value);
  const decimals = size === 0 || size >= 0.01 ? 2 : Math.min(20, 1 - Math.floor(Math.log10(size)));
  let digits = size.toFixed(decimals);
  if (digits.includes('.')) digits = digits.replace(/0+$/, '').replace(/\.$/, '');
  return `${value < 0 && digits !== '0' ? '−' : ''}${digits.replace('.', ',')}`;
}
