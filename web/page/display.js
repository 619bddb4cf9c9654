// The page's switches for the room: the colour scheme, the text size, the whole width on a phone,
// and full screen. Each is a plain button (or the size's list) in the menu that says its state
// (aria-pressed) without changing its label; the scheme, the size and the width are remembered in
// this browser. applyRemembered runs in the page's head, before the first paint, so that the
// page never flashes another scheme or size. Their looks are in the styles below.
import { Remembered } from './remembered.js';

const root = () => document.documentElement;

// Dark (white on black) or light (dark on white, for a lit room): the student's last choice in
// this browser, else the system's.
export const Scheme = {
  key: 'numteach.scheme',
  system: () => matchMedia('(prefers-color-scheme: light)'),
  chosen() {
    const choice = Remembered.get(Scheme.key);
    return choice === 'light' || choice === 'dark' ? choice : null;
  },
  apply() { root().dataset.scheme = Scheme.chosen() ?? (Scheme.system().matches ? 'light' : 'dark'); },
};

// The text screen's size: fitted to the window, or one of the steps, in rem, so that the
// browser's zoom and its font size apply to it too (web/page/text-screen.js's styles).
export const textSizes = [
  { name: 'auto', label: 'Az ablakhoz igazítva' },
  { name: '1', label: 'Közepes' },
  { name: '2', label: 'Nagy' },
  { name: '3', label: 'Nagyobb' },
  { name: '4', label: 'Legnagyobb' },
];
export const TextSize = {
  key: 'numteach.size',
  chosen() {
    const choice = Remembered.get(TextSize.key);
    return textSizes.some((s) => s.name === choice) ? choice : 'auto';
  },
  apply() {
    const size = TextSize.chosen();
    if (size === 'auto') delete root().dataset.size;
    else root().dataset.size = size;
  },
};

export const WholeWidth = { key: 'numteach.width' };

export function applyRemembered() {
  Scheme.apply();
  TextSize.apply();
  if (Remembered.get(WholeWidth.key) === 'whole') root().dataset.width = 'whole';
}

const press = (button, on) => button.setAttribute('aria-pressed', String(on));

// The switches' menu items (web/page/menu.js), those of a text screen with its own.
export function switchItems({ text }) {
  return [
    '<button id="scheme" type="button" aria-pressed="false">Világos</button>',
    ...(text ? [
      '<label id="text-size-label" class="menu-field">Betűméret <select id="text-size">'
        + `${textSizes.map((s) => `<option value="${s.name}">${s.label}</option>`).join('')}</select></label>`,
      '<button id="fit-width" type="button" aria-pressed="false">Teljes szélesség</button>',
    ] : []),
    '<button id="fullscreen" type="button" aria-pressed="false">Teljes képernyő</button>',
  ];
}

// The switches' behaviour, on the items the page holds.
export function bindSwitches() {
  const scheme = document.getElementById('scheme');
  const showScheme = () => press(scheme, root().dataset.scheme === 'light');
  scheme.addEventListener('click', () => {
    const next = root().dataset.scheme === 'light' ? 'dark' : 'light';
    Remembered.set(Scheme.key, next);
    root().dataset.scheme = next;
    showScheme();
  });
  Scheme.system().addEventListener('change', () => {
    Scheme.apply();
    showScheme();
  });
  showScheme();

  const size = document.getElementById('text-size');
  if (size) {
    size.value = TextSize.chosen();
    size.addEventListener('change', () => {
      Remembered.set(TextSize.key, size.value);
      TextSize.apply();
    });
  }

  const width = document.getElementById('fit-width');
  if (width) {
    press(width, root().dataset.width === 'whole');
    width.addEventListener('click', () => {
      const whole = root().dataset.width !== 'whole';
      if (whole) root().dataset.width = 'whole';
      else delete root().dataset.width;
      Remembered.set(WholeWidth.key, whole ? 'whole' : 'scroll');
      press(width, whole);
    });
  }

  // Full screen, for the projector: the screen and the step bar alone on the whole display (a
  // phone's browser may offer none).
  const full = document.getElementById('fullscreen');
  full.hidden = !document.fullscreenEnabled;
  full.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  document.addEventListener('fullscreenchange', () => press(full, document.fullscreenElement !== null));
}

// Its colours: white on black, or for a lit room dark on white; every text at least 4.5 : 1
// against its ground in both. A graphics program's picture keeps its own.
export const styles = `
:root {
  color-scheme: dark;
  --ground: #000; --text: #ddd; --screen-text: #ccc; --bar: #111; --line: #333;
  --button: #222; --button-text: #eee; --button-line: #777; --pressed: #444; --off: #999; --off-line: #555;
  --focus: #ffd75f; --error: #ffb3b3; --report: #300; --report-text: #fcc; --edge: rgba(255, 255, 255, 0.45);
}
:root[data-scheme="light"] {
  color-scheme: light;
  --ground: #fff; --text: #1a1a1a; --screen-text: #000; --bar: #f2f2f2; --line: #bbb;
  --button: #fff; --button-text: #111; --button-line: #555; --pressed: #ddd; --off: #666; --off-line: #999;
  --focus: #1d4ed8; --error: #a00000; --report: #fde8e8; --report-text: #600; --edge: rgba(0, 0, 0, 0.4);
}
button[aria-pressed="true"] { background: var(--pressed); box-shadow: inset 0 -0.25rem 0 var(--focus); font-weight: bold; }
`;
