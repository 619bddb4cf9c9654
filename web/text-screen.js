// The console programs' screen, one of the page's two kinds of screen: its markup, the calls the
// program makes into it, its keys, its save and its text alternative (web/page.js runs the page
// around it; web/build-site.mjs puts its markup into the page).
'use strict';

// The console programs' screen: 80 columns of text in a scrolling box, as a terminal shows
// them. A line longer than 80 columns goes on in the next line; "\r" goes back to the start of
// the line and what follows writes over it. What the program writes before a wait is added to
// the page in one piece, which a screen reader announces once, and only that piece.
//
// How a screen reader reads it decides the markup. The box that takes the focus is a named
// region, and the text is a <pre> within it that has no name and no role of its own: a screen
// reader reads a named text (Firefox) or a log's text (Chromium) as a whole, or as its name, in
// place of its lines. Each piece is a block (a <div>) within the <pre>, starting at a line's
// start, so that a piece added is announced by itself, where new text at the end of one long
// text is announced as that whole text (Chromium). The pieces look, select and copy as one text.
class TextScreen {
  static columns = 80;

  // The page's parts of this kind. The screen takes the keys while it has the focus; how, it
  // says to assistive technology.
  static markup = {
    screen: '<div id="screen" tabindex="0" role="region" aria-labelledby="title screen-name"><pre aria-live="polite"></pre></div><span id="screen-name" hidden>A program kimenete</span>',
    help: 'A program a kimenet kijelölésekor kapja a billentyűket. Shift és a nyilak, a Page Up, Page Down, Home, End görget. A Tab a gombokra lép.',
    save: 'Szöveg mentése',
    bar: '<button id="fit-width" type="button" aria-pressed="false" title="Mind a 80 oszlop egyszerre, kisebb betűvel (két ujjal nagyítható)">Teljes szélesség</button>',
  };

  // The choice of the whole width at once, remembered in this browser.
  static widthKey = 'numteach.width';

  // The calls the program makes into this screen (platform/web/page.h).
  static calls = ['clearScreen'];

  // What a terminal sends for the keys that type no character.
  static keys = {
    Enter: '\r', Backspace: '\x7f', Escape: '\x1b',
    ArrowUp: '\x1b[A', ArrowDown: '\x1b[B', ArrowRight: '\x1b[C', ArrowLeft: '\x1b[D',
    Home: '\x1b[H', End: '\x1b[F', Insert: '\x1b[2~', Delete: '\x1b[3~', PageUp: '\x1b[5~', PageDown: '\x1b[6~',
    F1: '\x1bOP', F2: '\x1bOQ', F3: '\x1bOR', F4: '\x1bOS', F5: '\x1b[15~', F6: '\x1b[17~', F7: '\x1b[18~',
    F8: '\x1b[19~', F9: '\x1b[20~', F10: '\x1b[21~', F11: '\x1b[23~', F12: '\x1b[24~',
  };

  constructor(element, { name }) {
    if (element.id === 'screen') TextScreen.offerWholeWidth(document.getElementById('fit-width'));
    this.element = element; // the scrolling box, which takes the focus
    this.output = element.querySelector('pre'); // the text, in pieces
    this.name = name;
    this.encoder = new TextEncoder();
    this.transcript = []; // the bytes written to standard output since the reset
    this.clearScreen();
    this.shown = ''; // the text in the page
  }

  // The button that fits the 80 columns into the box at once, or gives the text its usual size.
  static offerWholeWidth(button) {
    const root = document.documentElement;
    const show = (whole) => {
      if (whole) root.dataset.width = 'whole';
      else delete root.dataset.width;
      button.setAttribute('aria-pressed', String(whole));
    };
    show(Remembered.get(TextScreen.widthKey) === 'whole');
    button.addEventListener('click', () => {
      const whole = root.dataset.width !== 'whole';
      show(whole);
      Remembered.set(TextScreen.widthKey, whole ? 'whole' : 'scroll');
    });
  }

  clearScreen() {
    this.decoder = new TextDecoder(); // a character split between two writes is joined
    this.lines = [''];
    this.column = 0;
  }

  // The screen shows what the program writes to either stream; the save holds standard output.
  write(fd, bytes) {
    for (const character of this.decoder.decode(bytes, { stream: true })) this.put(character);
    if (fd === 1) this.transcript.push(bytes); // a copy of its own, out of the module's memory
    return true;
  }

  put(character) {
    const last = this.lines.length - 1;
    const line = this.lines[last];
    if (character === '\n') {
      this.lines.push('');
      this.column = 0;
    } else if (character === '\r') {
      this.column = 0;
    } else if (character === '\t') {
      do this.put(' '); while (this.column % 8 !== 0 && this.column < TextScreen.columns);
    } else if (character === '\b') {
      this.column = Math.max(0, this.column - 1);
    } else if (character >= ' ') {
      if (this.column === TextScreen.columns) { // the cursor waits past the last column: wrap
        this.put('\n');
        this.put(character);
        return;
      }
      this.lines[last] = this.column === line.length ? line + character
        : line.slice(0, this.column).padEnd(this.column) + character + line.slice(this.column + 1);
      ++this.column;
    }
  }

  // The page shows what has been written: what follows the text already shown is added as one
  // piece (announced once); after a clear or a line written over, the text is shown anew. A piece
  // begins at a line's start: a line left unfinished at the last wait moves into the new piece.
  settle() {
    const text = this.lines.join('\n');
    if (text === this.shown) return;
    const box = this.element;
    const following = box.scrollTop + box.clientHeight >= box.scrollHeight - 4;
    if (text.startsWith(this.shown)) {
      const last = this.output.lastElementChild;
      const unfinished = this.shown.length - (this.shown.lastIndexOf('\n') + 1);
      if (unfinished > 0) {
        const kept = last.textContent.slice(0, -unfinished);
        if (kept) last.textContent = kept;
        else last.remove();
      }
      this.output.append(this.piece(text.slice(this.shown.length - unfinished)));
    } else {
      this.output.replaceChildren(...(text ? [this.piece(text)] : []));
    }
    this.shown = text;
    if (following) box.scrollTop = box.scrollHeight; // follows the newest line unless scrolled back
  }

  piece(text) {
    const piece = document.createElement('div');
    piece.textContent = text;
    return piece;
  }

  reset() {
    this.transcript = [];
    this.clearScreen();
    this.settle();
  }

  // The bytes a terminal sends for a key (character: the one it types, or null).
  keyBytes(event, character) {
    const sequence = TextScreen.keys[event.key];
    if (sequence) return [...this.encoder.encode(sequence)];
    if (!character) return null;
    return [...this.encoder.encode(character)];
  }

  // Shift with the arrows, Page Up/Down, Home and End scrolls the screen, as in a terminal;
  // true when the key did.
  scroll(event) {
    if (!event.shiftKey) return false;
    const box = this.element;
    const line = parseFloat(getComputedStyle(box).lineHeight) || 20;
    const page = Math.max(line, box.clientHeight - 2 * line);
    const moves = {
      ArrowUp: [0, -line], ArrowDown: [0, line], ArrowLeft: [-4 * line, 0], ArrowRight: [4 * line, 0],
      PageUp: [0, -page], PageDown: [0, page], Home: [0, -box.scrollHeight], End: [0, box.scrollHeight],
    };
    const move = moves[event.key];
    if (!move) return false;
    box.scrollBy(move[0], move[1]);
    return true;
  }

  // The file the save button gives: what the program has written to standard output.
  saved() {
    const url = URL.createObjectURL(new Blob(this.transcript, { type: 'text/plain;charset=utf-8' }));
    return { url, fileName: `${this.name}.txt` };
  }

  // The text as the page shows it, which is its own text alternative.
  text() { return this.output.textContent; }
}

const Screen = TextScreen;
