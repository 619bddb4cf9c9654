// The page's "Saját adatok": the user's own data for the program, in the text a data file holds
// natively. A text field holds them (the fixed example's text to start from), a button runs the
// program on them, a file of the device can be opened into it, and a link to the page on them is
// there to copy (the page's address carries them: web/address.js). The program reads and judges
// the data itself, as it does a file; its message about them is shown next to the field.
// web/page.js runs the page around it; web/build-site.mjs puts its markup into the page.
'use strict';

class OwnData {
  static dataName = 'adatok'; // the data's name among the program's arguments; its messages begin with it
  static readLimit = 4 << 20; // the bytes read of a file the user opens: more than any program takes

  static markup = `<section id="own-data" aria-labelledby="own-data-heading" hidden>
<h2 id="own-data-heading">Saját adatok</h2>
<label for="data">A program adatai, ugyanúgy, mint egy adatfájlban (a # kezdetű sor megjegyzés):</label>
<textarea id="data" rows="7" spellcheck="false" autocapitalize="off" autocomplete="off" autocorrect="off" aria-describedby="data-error"></textarea>
<p id="data-error" role="alert"></p>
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

  // example: the fixed example's text; run(bytes): runs the program on the data, or (null) on
  // its fixed example.
  constructor({ example, run }) {
    this.example = example;
    this.run = run;
    this.bytes = null; // the data of the run in progress; null: the fixed example
    const element = (id) => document.getElementById(id);
    this.panel = element('own-data');
    this.toggle = element('data-toggle');
    this.field = element('data');
    this.error = element('data-error');
    this.file = element('data-file');
    this.link = element('data-link');
    this.note = element('data-note');
    this.toggle.addEventListener('click', () => this.show(this.panel.hidden));
    element('use-data').addEventListener('click', () => this.start(new TextEncoder().encode(this.field.value)));
    element('example-data').addEventListener('click', () => {
      this.field.value = this.example;
      this.start(null);
    });
    this.file.addEventListener('change', () => this.open());
    element('copy-link').addEventListener('click', () => this.copyLink());
  }

  // The data the page runs on (from its address, or the panel): the field shows them.
  shows(bytes) {
    const other = bytes ? !PageAddress.sameData(bytes, new TextEncoder().encode(this.field.value))
      : this.bytes !== null || !this.field.value;
    if (other) this.field.value = bytes ? new TextDecoder().decode(bytes) : this.example;
    this.bytes = bytes;
  }

  show(open) {
    this.panel.hidden = !open;
    this.toggle.setAttribute('aria-expanded', String(open));
    if (open) this.field.focus();
  }

  start(bytes) { this.run(bytes); } // the page shows the data (shows) as it runs them

  // A file of the device: its bytes as they are (the program judges them, as it judges a file
  // natively), its text into the field.
  async open() {
    const [file] = this.file.files;
    if (!file) return;
    const bytes = new Uint8Array(await file.slice(0, OwnData.readLimit).arrayBuffer());
    this.file.value = ''; // the same file can be opened again
    this.field.value = new TextDecoder().decode(bytes);
    this.start(bytes);
  }

  // The link to the page as it is now; fits: whether its data are in it.
  showLink(fits) {
    this.link.value = location.href;
    this.note.textContent = fits ? '' : 'Az adatok túl hosszúak egy hivatkozáshoz: a hivatkozás a beépített példára mutat.';
  }

  async copyLink() {
    try {
      await navigator.clipboard.writeText(this.link.value);
    } catch {
      this.link.select();
      if (!document.execCommand('copy')) {
        this.note.textContent = 'A hivatkozás nem került a vágólapra: jelölje ki, és másolja ki.';
        return;
      }
    }
    this.note.textContent = 'A hivatkozás a vágólapra került.';
  }

  // The run has come to its first wait, or its end, without a word on its data: the panel gives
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
    const prefix = `${OwnData.dataName}:`;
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
}
