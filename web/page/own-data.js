// The own data's sheet ("Saját adatok"): the user's own data for the program, in the text a data
// file holds natively. A text field holds them (the fixed example's text to start from; what was
// typed and not yet run is kept in this browser), a button runs the program on them, a file of
// the device can be opened into it, and a link to the page on them is there to copy (the page's
// address carries them: web/page/address.js). The program reads and judges the data itself, as it
// does a file; its message about them is shown next to the field. On a phone the sheet sits on
// the part of the page the on-screen keyboard leaves (visualViewport), its run button in view.
// switches: the markup of the switches that go with the data, shown in the sheet beside them.
import { sameData } from './address.js';
import { dataName } from './program-run.js';
import { Remembered } from './remembered.js';

export const readLimit = 4 << 20; // the bytes read of a file the user opens: more than any program takes

// A file's text as the programs read it (platform/text_encoding.cpp): UTF-8, with or without its
// byte-order mark; UTF-16 with its mark (Notepad's "Unicode"); else Windows-1250, the Hungarian
// Windows "ANSI".
export function fileText(bytes) {
  const starts = (...mark) => mark.every((byte, i) => bytes[i] === byte);
  if (starts(0xff, 0xfe)) return new TextDecoder('utf-16le').decode(bytes.subarray(2));
  if (starts(0xfe, 0xff)) return new TextDecoder('utf-16be').decode(bytes.subarray(2));
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1250').decode(bytes);
  }
}

export function markup(switches = '') {
  return `<section id="own-data" aria-labelledby="own-data-heading" hidden>
<div class="data-head"><h2 id="own-data-heading">Saját adatok</h2>
<button id="data-close" type="button" aria-label="Bezárás" title="Bezárás (Esc)">×</button></div>
<label for="data">A program adatai, ugyanúgy, mint egy adatfájlban (a # kezdetű sor megjegyzés):</label>
<textarea id="data" rows="7" spellcheck="false" autocapitalize="off" autocomplete="off" autocorrect="off" aria-describedby="data-error"></textarea>
<p id="data-error" role="alert"></p>${switches ? `\n${switches}` : ''}
<div class="data-buttons">
<button id="use-data" type="button">Futtatás ezekkel az adatokkal</button>
<input id="data-file" class="visually-hidden" type="file" accept=".txt,text/plain">
<label id="data-file-label" for="data-file">Fájl megnyitása…</label>
<button id="example-data" type="button">A beépített példa</button>
</div>
<div class="data-link">
<label for="data-link">Hivatkozás az oldalra ezekkel az adatokkal:</label>
<input id="data-link" type="text" readonly>
<button id="copy-link" type="button">Hivatkozás másolása</button>
</div>
<p id="data-note" aria-live="polite"></p>
</section>`;
}

// example: the fixed example's text; name: the program's (its draft's key); run(bytes): runs
// the program on the data, or (null) on its fixed example; toggle: the menu's item.
export class OwnData {
  constructor({ example, name, run, toggle }) {
    this.example = example;
    this.run = run;
    this.draftKey = `numteach.draft.${name}`;
    this.bytes = null; // the data of the run in progress; null: the fixed example
    const element = (id) => document.getElementById(id);
    this.panel = element('own-data');
    this.toggle = toggle;
    this.field = element('data');
    this.error = element('data-error');
    this.file = element('data-file');
    this.link = element('data-link');
    this.note = element('data-note');
    toggle.addEventListener('click', () => this.show(this.panel.hidden));
    element('data-close').addEventListener('click', () => this.show(false, true));
    this.panel.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') this.show(false, true);
    });
    element('use-data').addEventListener('click', () => this.start(new TextEncoder().encode(this.field.value)));
    element('example-data').addEventListener('click', () => {
      this.field.value = this.example;
      this.start(null);
    });
    this.field.addEventListener('input', () => Remembered.set(this.draftKey, this.field.value));
    this.file.addEventListener('change', () => this.open());
    element('copy-link').addEventListener('click', () => this.copyLink());
    this.keepAboveKeyboard();
  }

  // The data the page runs on (from its address, or the sheet): the field shows them; on the
  // fixed example, what was typed and not yet run, if anything.
  shows(bytes) {
    const draft = Remembered.get(this.draftKey);
    if (bytes) {
      if (!sameData(bytes, new TextEncoder().encode(this.field.value))) this.field.value = fileText(bytes);
    } else if (this.bytes !== null || !this.field.value) {
      this.field.value = draft ?? this.example;
    }
    this.bytes = bytes;
  }

  // back: the focus goes back to the menu's button (closed by the student, not by a run).
  show(open, back = false) {
    this.panel.hidden = !open;
    this.toggle.setAttribute('aria-expanded', String(open));
    if (open) this.field.focus();
    else if (back) document.getElementById('menu-toggle')?.focus();
  }

  start(bytes) {
    Remembered.remove(this.draftKey); // run: kept in the address from now on
    this.run(bytes);
  }

  // A file of the device: its bytes as they are (the program judges them, as it judges a file
  // natively), its text into the field.
  async open() {
    const [file] = this.file.files;
    if (!file) return;
    const bytes = new Uint8Array(await file.slice(0, readLimit).arrayBuffer());
    this.file.value = ''; // the same file can be opened again
    this.field.value = fileText(bytes);
    this.start(bytes);
  }

  // The link to the page as it is now; fits: whether its data are in it.
  showLink(fits) {
    this.link.value = location.href;
    this.note.textContent = fits ? '' : 'Az adatok túl hosszúak egy hivatkozáshoz: a hivatkozás a beépített példára mutat.';
  }

  async copyLink() {
    let copied = true;
    try {
      await navigator.clipboard.writeText(this.link.value);
    } catch {
      this.link.select();
      copied = document.execCommand('copy');
    }
    // A file's address opens only that file on this device: the part from # on works after the
    // address where the page is published.
    this.note.textContent = (copied ? 'A hivatkozás a vágólapra került.' : 'A hivatkozás nem került a vágólapra: jelölje ki, és másolja ki.')
      + (location.protocol === 'file:' ? ' Ez az oldal fájlból van megnyitva: a hivatkozás csak ezen az eszközön, ugyanezzel a fájllal működik; másnak a közzétett oldal címe után a #-tól kezdődő részét adja tovább.' : '');
  }

  // The run has come to its first wait, or its end, without a word on its data: the sheet gives
  // the screen its room back.
  accepted() {
    this.error.textContent = '';
    this.field.removeAttribute('aria-invalid');
    this.show(false);
  }

  // The run on the data ended with the program's message on them (what it wrote on standard
  // error): shown next to the field, and the field takes the focus at the place it names. True
  // when the message was of the data.
  rejected(message) {
    const prefix = `${dataName}:`;
    if (!this.bytes || !message.startsWith(prefix)) return false;
    const [, line, column, words] = /^(?:(\d+):(\d+):)? ?([^\n]*)/.exec(message.slice(prefix.length));
    this.error.textContent = line ? `${line}. sor, ${column}. oszlop: ${words}` : `Az adatok: ${words}`;
    this.field.setAttribute('aria-invalid', 'true');
    this.show(true);
    if (line) this.select(Number(line), Number(column));
    return true;
  }

  // The field's cursor at a line and a column (from 1, in characters) of its text.
  select(line, column) {
    const lines = this.field.value.split('\n');
    let offset = 0;
    for (let i = 0; i < line - 1 && i < lines.length; ++i) offset += lines[i].length + 1;
    const text = lines[Math.min(line, lines.length) - 1] ?? '';
    offset += [...text].slice(0, column - 1).join('').length;
    this.field.setSelectionRange(offset, offset);
  }

  // The sheet on the part of the page that the on-screen keyboard leaves: its bottom at the
  // keyboard's top, its height at most what is seen.
  keepAboveKeyboard() {
    const view = window.visualViewport;
    if (!view) return;
    const place = () => {
      const covered = Math.max(0, window.innerHeight - view.height - view.offsetTop);
      this.panel.style.setProperty('--keyboard', `${covered}px`);
      this.panel.style.setProperty('--seen', `${view.height}px`);
    };
    view.addEventListener('resize', place);
    view.addEventListener('scroll', place);
    place();
  }
}

// A sheet at the bottom of the page, above the on-screen keyboard; its field as wide as the page;
// 16 px text at the least, which phones do not zoom into; its run button kept in view at the
// sheet's bottom while the rest scrolls.
export const styles = `
#own-data {
  position: fixed; left: 0; right: 0; bottom: var(--keyboard, 0px); z-index: 3; box-sizing: border-box;
  max-width: 60rem; margin: 0 auto; max-height: min(36rem, calc(var(--seen, 100dvh) - 1rem)); overflow: auto;
  padding: 0.25rem 0.5rem 0; background: var(--bar); border: 1px solid var(--line); border-bottom: 0;
  box-shadow: 0 -0.25rem 1rem rgba(0, 0, 0, 0.5);
}
#own-data[hidden] { display: none; }
.data-head { display: flex; align-items: center; justify-content: space-between; }
#own-data h2 { margin: 0; font-size: 1.1rem; }
#own-data label { display: block; margin: 0.25rem 0; }
#own-data textarea, #data-link {
  box-sizing: border-box; width: 100%; font: max(1rem, 16px)/1.3 ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace;
  background: var(--ground); color: var(--text); border: 1px solid var(--button-line); border-radius: 0.25rem;
}
#own-data textarea { height: 8em; max-height: 40vh; resize: vertical; padding: 0.25rem; }
#data-link { min-height: 2.75rem; padding: 0 0.375rem; }
#own-data textarea[aria-invalid="true"] { border-color: var(--error); }
#data-error { margin: 0.25rem 0; color: var(--error); font-weight: bold; }
#data-error:empty { display: none; }
.data-buttons, .data-link, .data-switches { display: flex; flex-wrap: wrap; align-items: center; gap: 0.5rem; margin: 0.25rem 0; }
#own-data .data-field { display: inline-flex; align-items: center; gap: 0.5rem; margin: 0; }
.data-field select {
  font: inherit; min-height: 2.75rem; background: var(--button); color: var(--button-text);
  border: 1px solid var(--button-line); border-radius: 0.25rem;
}
.data-field select:focus-visible { outline: 3px solid var(--focus); outline-offset: 2px; }
.data-buttons { position: sticky; bottom: 0; z-index: 1; margin: 0; padding: 0.375rem 0; background: var(--bar); }
.data-link label { flex: 1 1 100%; }
.data-link input { flex: 1 1 12em; width: auto; }
#own-data #data-file-label { display: inline-flex; align-items: center; margin: 0; cursor: pointer; }
#data-file:focus-visible + label { outline: 3px solid var(--focus); outline-offset: 2px; }
#data-note { margin: 0.25rem 0 0.5rem; }
#data-note:empty { display: none; }
`;
