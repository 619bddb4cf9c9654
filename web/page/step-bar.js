// The step bar, below the screen: the step controls in reading order (« the first step, ‹ one
// back, where the run is, › one forward, the key the program waits for, » the end), the restart
// in place of › and » once the run has ended, the status (a polite live region, read again in browse
// mode through the paragraph within it), and the menu with the rest (web/page/menu.js).
import { stepWords } from './words.js';

export function markup(menu) {
  return `<footer id="bar">
<div id="steps" role="group" aria-label="Lépések">
<button id="step-first" type="button" title="Az első lépéshez" aria-label="Elejére" aria-disabled="true">«</button>
<button id="step-back" type="button" title="Egy lépéssel vissza" aria-label="Vissza" aria-disabled="true">‹</button>
<span id="step">1. lépés</span>
<button id="key" type="button" title="Egy lépés előre: egy billentyű lenyomása (Enter)" aria-label="Előre">›</button>
<button id="restart" type="button" hidden>Újraindítás</button>
<button id="step-end" type="button" title="A futás végéhez" aria-label="Végére">»</button>
</div>
<div id="status" role="status"><p id="status-text">A program indul.</p></div>
${menu}
</footer>`;
}

// go(target): the page goes to a step ('first', 'back', 'forward', 'end') or starts again ('restart').
export class StepBar {
  constructor(root, { go }) {
    this.root = root;
    this.words = root.querySelector('#step');
    this.key = root.querySelector('#key');
    this.end = root.querySelector('#step-end');
    this.restart = root.querySelector('#restart');
    const targets = { 'step-first': 'first', 'step-back': 'back', key: 'forward', 'step-end': 'end', restart: 'restart' };
    for (const [id, target] of Object.entries(targets)) {
      const button = root.querySelector(`#${id}`);
      button.addEventListener('click', () => { if (button.getAttribute('aria-disabled') !== 'true') go(target); });
    }
  }

  // Where the run is: its step, how many there are (where known), whether it has ended.
  show({ step, count, ended }) {
    this.words.textContent = ended ? 'Vége' : stepWords(step, count);
    for (const [id, off] of [['step-first', step === 1], ['step-back', step === 1], ['step-end', ended]]) {
      this.root.querySelector(`#${id}`).setAttribute('aria-disabled', String(off));
    }
  }

  // The run goes on (the key forward and the end), or has ended (the restart in their place).
  running(on) {
    this.key.hidden = !on;
    this.end.hidden = !on;
    this.restart.hidden = on;
  }
}

export const styles = `
#bar {
  display: flex; align-items: center; gap: 0.25rem 0.5rem; padding: 0.25rem 0.5rem;
  background: var(--bar); border-top: 1px solid var(--line);
}
#steps { display: flex; align-items: center; gap: 0.25rem; }
#step { min-width: 2.5rem; max-width: 9rem; text-align: center; font-size: 0.875rem; line-height: 1.2; }
#status { flex: 1; min-width: 0; }
#status p { margin: 0; }
@media (max-width: 39.99em) {
  #status { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
}
@media (min-width: 40em) { #step { max-width: none; font-size: 1rem; } }
#bar button[aria-disabled="true"] { color: var(--off); border-color: var(--off-line); }
#key, #step-first, #step-back, #step-end { font-size: 1.25rem; line-height: 1; }
`;
