// The console programs' screen, one of the page's two kinds of screen (web/page/picture-screen.js
// is the other), behind the same few members: its markup, its styles, the calls the program makes
// into it, write, settle, reset, keyBytes, scroll, saved and text.
//
// 80 columns of text in a scrolling box, as a terminal shows them. A line longer than 80 columns
// goes on in the next line; "\r" goes back to the start of the line and what follows writes over
// it. What the program writes before a wait is added to the page in one piece, which a screen
// reader announces once, and only that piece.
//
// How a screen reader reads it decides the markup. The box that takes the focus is a named
// region, and the text is a <pre> within it that has no name and no role of its own: a screen
// reader reads a named text (Firefox) or a log's text (Chromium) as a whole, or as its name, in
// place of its lines. Each piece is a block (a <div>) within the <pre>, starting at a line's
// start (or laid over the line it goes on with), so that a piece added is announced by itself,
// where new text at the end of one long text is announced as that whole text (Chromium). The
// pieces look and select as one text; a copy has a line's end between a question and the answer
// typed after it (the save has the run as written).
export class TextScreen {
  static kind = 'console';
  static columns = 80;

  static markup = {
    screen: '<div id="screen" tabindex="0" role="region" aria-labelledby="title screen-name"><pre aria-live="polite"></pre></div><span id="screen-name" hidden>A program kimenete</span>',
    help: 'A program a kimenet kijelölésekor kapja a billentyűket. Shift és a nyilak, a Page Up, Page Down, Home, End görget. A Tab a lépésekre és a menüre lép.',
    save: 'Szöveg mentése',
    tools: [],
  };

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

  // element: the scrolling box, which takes the focus (or, for the handout, any element).
  constructor(element, { name }) {
    this.element = element;
    this.output = element.querySelector('pre');
    this.name = name;
    this.encoder = new TextEncoder();
    this.transcript = []; // the bytes written to standard output since the reset
    this.clearScreen();
    this.shown = ''; // the text in the page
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

  // The whole text written, without the empty lines at its end.
  static textOf(chunks) {
    const screen = new TextScreen(document.createElement('div'), { name: '' });
    for (const bytes of chunks) screen.write(1, bytes);
    return screen.lines.join('\n').replace(/\n+$/, '');
  }

  // The page shows what has been written: what follows the text already shown is added as one
  // piece (announced once); after a clear or a line written over, the text is shown anew. A piece
  // is never changed once shown: a screen reader would announce it again (Chromium).
  settle() {
    const text = this.lines.join('\n');
    if (text === this.shown) return;
    const box = this.element;
    const following = box.scrollTop + box.clientHeight >= box.scrollHeight - 4;
    if (text.startsWith(this.shown)) {
      const unfinished = this.shown.slice(this.shown.lastIndexOf('\n') + 1);
      this.output.append(piece(text.slice(this.shown.length), unfinished));
    } else {
      this.output.replaceChildren(...(text ? [piece(text)] : []));
    }
    this.shown = text;
    if (following) box.scrollTop = box.scrollHeight; // follows the newest line unless scrolled back
  }

  // On opening, the text is the screen's description, not news: a screen reader says it with the
  // screen's name as the screen takes the focus. From the screen's first key or loss of the focus
  // on, what the program writes is news again. quietOpening comes before the first text, and
  // describeOpening with it, before the screen takes the focus.
  quietOpening() { this.output.setAttribute('aria-live', 'off'); }

  describeOpening() {
    const first = this.output.firstElementChild;
    const done = () => {
      this.element.removeAttribute('aria-describedby');
      first?.removeAttribute('id');
      this.output.setAttribute('aria-live', 'polite');
    };
    if (!first) {
      done();
      return;
    }
    first.id = 'screen-opening';
    this.element.setAttribute('aria-describedby', first.id);
    this.element.addEventListener('blur', done, { once: true });
    this.element.addEventListener('keydown', done, { once: true, capture: true });
  }

  reset() {
    this.transcript = [];
    this.clearScreen();
    this.settle();
  }

  // The run has ended: the text stays as it is.
  ended() {}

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

  // The file the save gives: what the program has written to standard output.
  saved() {
    const url = URL.createObjectURL(new Blob(this.transcript, { type: 'text/plain;charset=utf-8' }));
    return { url, fileName: `${this.name}.txt` };
  }

  // The text as the page shows it, which is its own text alternative.
  text() { return this.shown; }
}

// A piece of the screen's text, a block. One that goes on with a line the piece before left
// unfinished (the answer typed after a question) is laid over that line, which it leaves in
// sight: its first line begins with the unfinished line's text, unseen and unheard.
function piece(text, unfinished = '') {
  const block = document.createElement('div');
  fill(block, text);
  if (unfinished) {
    const room = document.createElement('span');
    room.className = 'unfinished';
    fill(room, unfinished);
    block.prepend(room);
    block.className = 'goes-on';
  }
  return block;
}

// A text, in element. A fraction's bar (the exact numbers' "3/4", a row operation's
// "3/2 · S1") is read as a Hungarian reads it aloud, "3 per 4": the bar is seen, and "per" is
// what a screen reader finds in its place; a copy takes the bar.
function fill(element, text) {
  const parts = text.split(/(?<=\d)\/(?=\d)/);
  if (parts.length === 1) {
    element.textContent = text;
    return;
  }
  const nodes = [parts[0]];
  for (const part of parts.slice(1)) {
    const bar = document.createElement('span');
    bar.textContent = '/';
    bar.setAttribute('aria-hidden', 'true');
    const spoken = document.createElement('span');
    spoken.className = 'spoken';
    spoken.textContent = ' per ';
    nodes.push(bar, spoken, part);
  }
  element.replaceChildren(...nodes);
}

// The text screen: 80 columns, never wrapped; where they do not fit, it scrolls sideways, and
// down through the whole run. Its size in rem, so that the browser's font size applies, fitted to
// the window's width in steps (the whole 80 columns from 64em, a laptop's 1024 px, on) that grow
// as the browser's zoom narrows the window (at 1024 px: 20 px at 100 %, 22.5 at 125 %, 24 at
// 150 %, 32 at 200 %); or the size the student chose (web/page/display.js). Full screen and a
// projector's width fit the 80 columns to the whole width. Its pieces are blocks that follow
// each other as the lines of one text.
export const styles = `
div#screen {
  flex: 1; margin: 0; padding: 0.4em 0.6em; overflow: auto; overscroll-behavior: contain;
  color: var(--screen-text);
  font-family: ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, "Liberation Mono", monospace;
  font-size: 0.75rem; line-height: 1.25;
  background:
    linear-gradient(to right, var(--ground) 40%, transparent) left center / 2rem 100% no-repeat local,
    linear-gradient(to left, var(--ground) 40%, transparent) right center / 2rem 100% no-repeat local,
    radial-gradient(farthest-side at 0 50%, var(--edge), transparent) left center / 0.75rem 100% no-repeat scroll,
    radial-gradient(farthest-side at 100% 50%, var(--edge), transparent) right center / 0.75rem 100% no-repeat scroll,
    var(--ground);
}
@media (min-width: 30em) { div#screen { font-size: 1rem; } }
@media (min-width: 48em) { div#screen { font-size: 1.125rem; } }
@media (min-width: 64em) { div#screen { font-size: 1.25rem; } }
@media (min-width: 100em) { div#screen { font-size: max(1.25rem, calc((100vw - 3rem) / 49.5)); } }
:root:fullscreen div#screen { font-size: max(1rem, calc((100vw - 3rem) / 49.5)); }
:root[data-size="1"] div#screen { font-size: 1rem; }
:root[data-size="2"] div#screen { font-size: 1.25rem; }
:root[data-size="3"] div#screen { font-size: 1.5rem; }
:root[data-size="4"] div#screen { font-size: 2rem; }
@media (max-width: 44.99em) { :root[data-width="whole"] div#screen { font-size: calc((100vw - 1.5rem) / 50); } }
@media (min-width: 45em) { #fit-width { display: none; } }
div#screen > pre { margin: 0; font: inherit; white-space: pre; tab-size: 8; }
div#screen > pre > div { display: block; }
div#screen > pre > div.goes-on { margin-top: -1.25em; } /* one line up */
div#screen > pre > div > .unfinished { visibility: hidden; }
div#screen .spoken { font-size: 0; user-select: none; -webkit-user-select: none; }
div#screen:focus { outline: 3px solid var(--focus); outline-offset: -3px; }
`;
