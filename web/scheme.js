// The page's colour scheme: dark (white on black) or light (dark on white, for a lit room), as
// the student last chose it in this browser, else as the system prefers. It runs in the page's
// head, before the first paint, so that the page never flashes the other scheme; the scheme
// button (#scheme) switches it. The colours themselves are web/page.css's.
'use strict';

// A choice of the student's, remembered in this browser (its local storage); where the browser
// keeps nothing, none is remembered, and the page goes on all the same.
const Remembered = {
  get(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  },
  set(key, value) {
    try {
      localStorage.setItem(key, value);
    } catch {
      // not remembered
    }
  },
};

const Scheme = {
  key: 'numteach.scheme', // where the choice is remembered (the browser's local storage)
  system: matchMedia('(prefers-color-scheme: light)'),

  chosen() {
    const choice = Remembered.get(Scheme.key);
    return choice === 'light' || choice === 'dark' ? choice : null; // none: the system's choice
  },

  apply() {
    document.documentElement.dataset.scheme = Scheme.chosen() ?? (Scheme.system.matches ? 'light' : 'dark');
  },

  // The button switches, the choice is remembered, and the system's change is followed while no
  // choice has been made.
  bind(button) {
    const show = () => button.setAttribute('aria-pressed', String(document.documentElement.dataset.scheme === 'light'));
    button.addEventListener('click', () => {
      const next = document.documentElement.dataset.scheme === 'light' ? 'dark' : 'light';
      Remembered.set(Scheme.key, next);
      document.documentElement.dataset.scheme = next;
      show();
    });
    Scheme.system.addEventListener('change', () => {
      Scheme.apply();
      show();
    });
    show();
  },
};

Scheme.apply();
