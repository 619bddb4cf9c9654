// The picture in words, in plain Hungarian: what the program said it drew, never the picture's
// abbreviations, except its title, quoted as the picture writes it. The picture screen's text
// alternative and news, and the handout's captions, are made of these.
import { article, decimal } from './words.js';

const shows = {
  points: 'a mintavételezett pontok',
  polyline: 'a pontokon átmenő töröttvonal',
  bars: 'oszlopok a pontoktól a vízszintes tengelyig',
  axes: 'csak a koordinátatengelyek, a táblázat méretezése szerint',
};

// The samples outside the y-range, by their x: where each lies; and where the function has no
// value (a gap in the plot, NaN in the table).
export function outside(d) {
  const out = [];
  const gaps = [];
  d.y.forEach((y, i) => {
    if (Number.isNaN(y)) gaps.push(`x = ${decimal(d.x[i])}`);
    else if (!(y >= d.lowest && y <= d.highest)) out.push(`x = ${decimal(d.x[i])} (${y > d.highest ? 'fölötte' : 'alatta'})`);
  });
  const inside = out.length === 0 ? 'minden mintapont a tartományon belül van' : `${out.length} mintapont a tartományon kívül esik: ${someOf(out)}`;
  return gaps.length === 0 ? inside : `${inside}; ${gaps.length} mintapontban a függvénynek nincs értéke, ott a rajz megszakad: ${someOf(gaps)}`;
}

// The first few of a list of places named, and how many more there are.
function someOf(places) {
  const more = places.length > 8 ? `; és még ${places.length - 8}` : '';
  return `${places.slice(0, 8).join('; ')}${more}`;
}

// The table: its interval, step, samples and range.
export function table(d) {
  return `x-intervallum: ${decimal(d.from)} és ${decimal(d.to)} között, lépésköz ${decimal(d.step)}, ` +
    `${d.x.length} mintapont. y-tartomány: ${decimal(d.lowest)} és ${decimal(d.highest)} között`;
}

// The stage: the function, the title, the table (where no sample is drawn, only its size).
export function stage(d) {
  const samples = d.shows === 'axes' ? 'a mintapontok nincsenek kirajzolva' : outside(d);
  return `${article(d.name)} (a kép címe: „${d.title}”). ${table(d)}; ${samples}.`;
}

export function panel(number, d) { return `${number}. ábra: ${d ? shows[d.shows] : 'üres'}.`; }

// A panel nothing has been drawn into: a figure where the picture labels it so ("1.ábra"),
// otherwise a panel, by its number (its label is in the picture's spelling).
export function emptyPanel(number, label) {
  return label === undefined || /^\d+\.ábra$/.test(label) ? panel(number) : `${number}. panel: üres.`;
}

// Every panel of the picture, by number (labels: the panels' labels as drawn, in order).
export function panels(list, labels = []) {
  const newest = list.findLast((p) => p);
  return Array.from({ length: newest.panels }, (_, i) => (list[i + 1] ? panel(i + 1, list[i + 1]) : emptyPanel(i + 1, labels[i])));
}

// The whole picture: the stage of the newest panel, then every panel.
export function picture(name, list, labels = []) {
  return `${name} képe: ${stage(list.findLast((p) => p))} ${panels(list, labels).join(' ')}`;
}

// What a new panel adds; the first of a stage brings the stage with it.
export function added(d) {
  const said = panel(d.panel, d);
  return d.panel === 1 ? `Új szakasz: ${stage(d)} ${said}` : said;
}

// A program that says nothing of what it draws: the texts it drew, and whether each panel has
// been drawn into.
export function captions(name, list) {
  const titles = list.filter((c) => c.wholeScreen).map((c) => `${c.text}.`);
  const drawn = list.filter((c) => !c.wholeScreen).map((c) => `${c.text}: ${c.drawnInto ? 'rajz van benne' : 'üres'}`);
  const parts = [`${name} képe.`, ...titles];
  if (drawn.length) parts.push(`${drawn.join('; ')}.`);
  return parts.join(' ');
}
