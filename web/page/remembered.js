// A choice of the student's, remembered in this browser (its local storage): the scheme, the text
// size, the whole width, the own data typed but not yet run. Where the browser keeps nothing
// (a private window, storage turned off), none is remembered and the page goes on all the same.
export const Remembered = {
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
  remove(key) {
    try {
      localStorage.removeItem(key);
    } catch {
      // nothing was kept
    }
  },
};
