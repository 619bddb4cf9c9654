// The student's turn on a console program's page ("Gyakorlás", gyak=1 in the address): the
// program (its --practice) asks, and the answer is typed into a field of its own under the screen
// rather than on the screen, which a phone's keyboard and a screen reader take better. The
// question is the field's label (the line the program asks on), the answer goes to the program as
// the keys of a line, as a terminal would send them, and what the program says of it is the
// feedback beside the field. A screen reader hears the verdict and the next question once, with
// what the program writes on the screen (the screen's own live region): the feedback is no live
// region of its own, which would say each verdict twice. "Mutasd" sends an empty answer: the
// program shows the step.
// The checks and every message are the program's own, the same bytes as natively; the page only
// carries the answer there and the verdict back. A course platform hears each answer and the
// score (web/page/platform.js).

// The lines with which the program judges an answer (linsys/practice.cpp), in the order it
// writes them; its score line at the end.
const verdicts = ['Jó.', 'Nem jó:', 'Nem értem:', 'A helyes válasz:'];
const scoreLine = /^Eredmény: (\d+)\/(\d+) jó válasz\.$/;

// The keys a phone's number keyboard lacks for a row of numbers.
const extraKeys = [[' ', 'szóköz'], ['-', 'mínusz'], ['/', 'törtvonal'], [',', 'tizedesvessző'], ['|', 'a jobb oldal előtt']];

export const markup = `<form id="practice" hidden novalidate>
<label id="practice-question" for="practice-answer"></label>
<div class="practice-line">
<input id="practice-answer" type="text" inputmode="decimal" autocomplete="off" autocapitalize="off" autocorrect="off" spellcheck="false" enterkeyhint="send">
<button id="practice-check" type="submit">Ellenőrzés</button>
<button id="practice-show" type="button" title="Üres válasz: a program megmutatja a lépést">Mutasd</button>
</div>
<div class="practice-keys" role="group" aria-label="Jelek a válaszhoz">${extraKeys.map(([key, name]) => `<button type="button" data-key="${key}" aria-label="${name}">${key === ' ' ? '␣' : key}</button>`).join('')}</div>
<p id="practice-feedback"></p>
</form>`;

export const styles = `
#practice { display: flex; flex-direction: column; gap: 0.25rem; padding: 0.375rem 0.5rem; background: var(--bar); border-top: 1px solid var(--line); }
#practice[hidden] { display: none; }
#practice-question { font-family: ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; }
.practice-line { display: flex; gap: 0.375rem; }
#practice-answer { flex: 1; min-width: 0; min-height: 2.75rem; box-sizing: border-box; font: 1rem ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; padding: 0 0.5em; }
#practice-answer:focus-visible { outline: 3px solid var(--focus); outline-offset: 2px; }
.practice-keys { display: flex; gap: 0.25rem; }
#practice-feedback { margin: 0; white-space: pre-wrap; }
@media (pointer: fine) { .practice-keys { display: none; } }
`;

const linesOf = (text) => text.split(/\r?\n/);

// What the program wrote after an answer, as the feedback: its verdict, the lines with which it
// judged the answer (one, or "Nem jó" and then the right answer). After a run replayed to a step
// (a step back, a link), the last answer's alone.
export function feedbackOf(text) {
  let last = [];
  let current = [];
  for (const line of linesOf(text)) {
    if (verdicts.some((start) => line.startsWith(start))) current.push(line);
    else if (current.length) [last, current] = [current, []];
  }
  return (current.length ? current : last).join('\n');
}

// The score a practice run wrote at its end (its line, as written), or null.
export function scoreOf(text) {
  for (const line of linesOf(text).reverse()) {
    const found = scoreLine.exec(line);
    if (found) return { right: Number(found[1]), asked: Number(found[2]), line };
  }
  return null;
}

// The column of the elimination a question opens, or null.
const columnOf = (question) => Number(/^A\(z\) (\d+)\. oszlop főeleme/.exec(question)?.[1] ?? 0) || null;

// An answer as a course platform records it (SCORM 1.2's cmi.interactions.n), or null for one
// it does not (a yes or no, an answer the program did not understand). column: the column of the
// elimination the question belongs to (0 before the elimination: the chain's equations). The
// row of the pivot is a number; a row of the system, numbers with fractions, is a text.
export function interactionOf({ question, response, said, column }) {
  const result = said.startsWith('Jó.') ? 'correct' : said.startsWith('Nem jó:') ? 'wrong' : said.startsWith('A helyes válasz:') ? 'neutral' : null;
  if (!result) return null;
  const pivot = columnOf(question);
  if (pivot) return { id: `oszlop${pivot}-foelem`, type: 'numeric', response: response.trim(), result };
  const row = /^(\d+)\. sor:/.exec(question);
  if (!row) return null;
  return { id: column ? `oszlop${column}-sor${row[1]}` : `lanc-sor${row[1]}`, type: 'fill-in', response: response.trim().slice(0, 255), result };
}

// answer(bytes): the line goes to the program (its keys and Enter).
export class Practice {
  constructor({ answer }) {
    const element = (id) => document.getElementById(id);
    this.form = element('practice');
    this.question = element('practice-question');
    this.field = element('practice-answer');
    this.feedback = element('practice-feedback');
    // The answer to the question asked, the field emptied for the next.
    const send = (text) => {
      if (this.asked === null) return;
      this.field.value = '';
      this.since = '';
      this.answered = { question: this.asked, response: text, column: this.column };
      this.asked = null;
      answer([...new TextEncoder().encode(text), 13]);
    };
    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      send(this.field.value);
    });
    element('practice-show').addEventListener('click', () => send(''));
    for (const button of this.form.querySelectorAll('[data-key]')) {
      button.addEventListener('mousedown', (event) => event.preventDefault()); // the field keeps the focus
      button.addEventListener('click', () => {
        const { selectionStart: start, selectionEnd: end, value } = this.field;
        this.field.value = value.slice(0, start ?? value.length) + button.dataset.key + value.slice(end ?? value.length);
        const at = (start ?? value.length) + 1;
        this.field.setSelectionRange(at, at);
        this.field.focus();
      });
    }
    this.reset(false);
  }

  // The program's output, as it comes.
  wrote(text) { this.since += text; }

  // A new run: nothing asked, nothing said.
  reset(on) {
    this.form.hidden = !on;
    this.asked = null; // the question on the field, or null while it waits
    this.answered = null; // the question last answered, the answer and its column
    this.column = 0;
    this.since = ''; // what the program has written since the last answer
    this.question.textContent = '';
    this.feedback.textContent = '';
    this.field.value = '';
  }

  // The program asks on its last line (the question): the feedback on the answer before, and the
  // field for this one. The answer before as a course platform records it, or null.
  asks(question) {
    const judged = this.judged();
    this.asked = question;
    this.column = columnOf(question) ?? this.column;
    this.question.textContent = question;
    this.field.disabled = false;
    return judged;
  }

  // The program waits for a key, not an answer (the trace goes on), or has ended: the field waits
  // too. The answer before as a course platform records it, or null.
  keyWait() {
    const judged = this.judged();
    this.asked = null;
    this.question.textContent = '';
    this.field.disabled = true;
    return judged;
  }

  // What the program said of the last answer, shown, and the answer as a platform records it.
  judged() {
    const said = feedbackOf(this.since);
    this.since = '';
    if (said) this.feedback.textContent = said;
    const answered = this.answered;
    this.answered = null;
    return said && answered?.question ? interactionOf({ ...answered, said }) : null;
  }

  // The run has ended: the verdict on the last answer and the score.
  ended() {
    const score = scoreOf(this.since);
    const judged = this.keyWait();
    if (score) this.feedback.textContent = [this.feedback.textContent, score.line].filter(Boolean).join('\n');
    return { judged, score };
  }

  focus() { this.field.focus(); }
}
