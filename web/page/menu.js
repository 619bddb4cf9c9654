// The menu: one button that shows and hides a list of the page's other controls, as the
// disclosure menu of the WAI-ARIA patterns has it (the button says whether the list is open,
// aria-expanded). Escape closes it and gives the focus back to its button; a click or the focus
// elsewhere closes it; an item that does something (not a switch, which says its state) closes
// it once done. Tab goes through its items in order.
export function markup(items) {
  return `<div id="menu-area">
<button id="menu-toggle" type="button" aria-expanded="false" aria-controls="menu">Menü</button>
<ul id="menu" hidden>
${items.map((item) => `<li>${item}</li>`).join('\n')}
</ul>
</div>`;
}

export class Menu {
  constructor(root) {
    this.root = root;
    this.button = root.querySelector('#menu-toggle');
    this.list = root.querySelector('#menu');
    this.button.addEventListener('click', () => this.show(this.list.hidden));
    root.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || this.list.hidden) return;
      event.preventDefault();
      this.show(false);
      this.button.focus();
    });
    // An action done: the menu closes, its button taking the focus where an item had it (a
    // switch, a list of choices, stays open).
    this.list.addEventListener('click', (event) => {
      const item = event.target.closest('button');
      if (!item || item.hasAttribute('aria-pressed')) return;
      const inside = this.list.contains(document.activeElement);
      this.show(false);
      if (inside) this.button.focus();
    });
    document.addEventListener('pointerdown', (event) => { if (!root.contains(event.target)) this.show(false); });
    root.addEventListener('focusout', (event) => {
      if (event.relatedTarget && !root.contains(event.relatedTarget)) this.show(false);
    });
  }

  show(open) {
    this.list.hidden = !open;
    this.button.setAttribute('aria-expanded', String(open));
  }
}

export const styles = `
#menu-area { position: relative; margin-left: auto; }
#menu {
  position: absolute; right: 0; bottom: calc(100% + 0.375rem); z-index: 2; margin: 0; padding: 0.375rem; list-style: none;
  display: flex; flex-direction: column; gap: 0.25rem; min-width: 14rem; max-height: calc(100dvh - 4.5rem); overflow: auto;
  background: var(--bar); border: 1px solid var(--button-line); border-radius: 0.25rem; box-shadow: 0 0.25rem 1rem rgba(0, 0, 0, 0.5);
}
#menu[hidden] { display: none; }
#menu li { display: flex; }
#menu li:has(> [hidden]) { display: none; }
#menu button, #menu .menu-field { flex: 1; text-align: left; }
.menu-field { display: flex; align-items: center; justify-content: space-between; gap: 0.5rem; min-height: 2.75rem; padding: 0 0.75rem; }
.menu-field select { font: inherit; min-height: 2.75rem; background: var(--button); color: var(--button-text); border: 1px solid var(--button-line); border-radius: 0.25rem; }
.menu-field select:focus-visible { outline: 3px solid var(--focus); outline-offset: 2px; }
`;
