// The switches of the numbers as on paper, on a console program's page, with the own data in the
// sheet: exact fractions ("Törtek"), the row operations named ("Sorműveletek") and the decimals
// ("Tizedesjegyek"), the program's --fractions, --operations and --digits N; and the student's
// turn ("Gyakorlás", its --practice, web/page/practice.js), which names the operations itself. They go with the
// data a run is made with: into the address (tort=1, muv=1, jegy=N: web/page/address.js), the
// course platform's record of the run and the handout's heading. Fractions have no decimals, so
// the two exclude each other here, as they do on the command line.

export const fewestDigits = 2;
export const mostDigits = 15;

// A run's setup: its data (bytes, or null for the fixed example) and the switches.
export const plainSetup = (data = null) => ({ data, fractions: false, operations: false, digits: 0, practice: false });

// The program's arguments for the switches of a setup.
export function argumentsFor({ fractions, operations, digits, practice }) {
  return [...(practice ? ['--practice'] : []), ...(fractions ? ['--fractions'] : []), ...(operations && !practice ? ['--operations'] : []),
    ...(digits ? ['--digits', String(digits)] : [])];
}

// The switches a setup has on, in words, for the handout ('' for none).
export function inWords({ fractions, operations, digits, practice }) {
  const on = [...(practice ? ['gyakorlás'] : []), ...(fractions ? ['pontos törtek'] : []), ...(digits ? [`${digits} tizedesjegy`] : []), ...(operations ? ['a sorműveletek megnevezve'] : [])];
  return on.length ? `Kapcsolók: ${on.join(', ')}.` : '';
}

export function markup() {
  const digits = Array.from({ length: mostDigits - fewestDigits + 1 }, (_, i) => fewestDigits + i)
    .map((n) => `<option value="${n}">${n}</option>`).join('');
  return `<div class="data-switches" role="group" aria-label="Kapcsolók">
<button id="fractions" type="button" aria-pressed="false" title="Pontos törtekkel, a számokat úgy véve, ahogy az adatok írják">Törtek</button>
<button id="operations" type="button" aria-pressed="false" title="Minden kiírt rendszer előtt a sorműveletek, például S2 ← S2 − 3/2 · S1">Sorműveletek</button>
<button id="practice-switch" type="button" aria-pressed="false" title="A lépéseket te végzed: a program kérdez, és minden választ ellenőriz">Gyakorlás</button>
<label id="digits-label" class="data-field">Tizedesjegyek <select id="digits"><option value="0">alap</option>${digits}</select></label>
</div>`;
}

const pressed = (button) => button.getAttribute('aria-pressed') === 'true';

// The switches in the sheet. changed(switches): the student has turned one; the page runs the
// same data again with them.
export class PaperSwitches {
  constructor({ changed }) {
    const element = (id) => document.getElementById(id);
    this.fractions = element('fractions');
    this.operations = element('operations');
    this.digits = element('digits');
    this.practice = element('practice-switch');
    const turned = () => changed(this.value());
    // A switch turned the other way; whether it is on now.
    const flip = (button) => {
      const on = !pressed(button);
      button.setAttribute('aria-pressed', String(on));
      return on;
    };
    for (const button of [this.operations, this.practice]) {
      button.addEventListener('click', () => {
        flip(button);
        turned();
      });
    }
    this.fractions.addEventListener('click', () => {
      if (flip(this.fractions)) this.digits.value = '0';
      turned();
    });
    this.digits.addEventListener('change', () => {
      if (this.digits.value !== '0') this.fractions.setAttribute('aria-pressed', 'false');
      turned();
    });
  }

  // The switches as the run on the screen has them.
  shows({ fractions, operations, digits, practice }) {
    this.practice.setAttribute('aria-pressed', String(Boolean(practice)));
    this.fractions.setAttribute('aria-pressed', String(fractions));
    this.operations.setAttribute('aria-pressed', String(operations));
    this.digits.value = String(digits);
  }

  value() {
    return {
      fractions: pressed(this.fractions),
      operations: pressed(this.operations),
      digits: Number(this.digits.value),
      practice: pressed(this.practice),
    };
  }
}
