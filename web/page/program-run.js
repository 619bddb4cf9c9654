// One run of the program: a fresh module, its data, its keys. The page runs the program on its
// screen with it, and the handout rehearses a whole run with it, apart from the screen; both
// hand it the same calls (platform/web/page.h lists every call the program makes).
//
// The module comes from the page's first script: createProgram (emscripten's glue), programCode,
// the module's bytes as a string of one character a byte, and programTable, the byte that each
// character's code stands for (web/build-site.mjs), decoded here once.

import { argumentsFor, plainSetup } from './paper-switches.js';

export const dataName = 'adatok'; // the data's name among the program's arguments; its messages begin with it
export const enter = [13];
const keyboardCapacity = 256; // bytes typed ahead beyond this are dropped, as a keyboard buffer does
const answerCapacity = 4096; // an answer's line, given whole: a row of a 12 × 12 system in fractions

let code = null;
function programBytes() {
  if (!code) {
    const text = programCode; // eslint-disable-line no-undef
    const table = programTable; // eslint-disable-line no-undef
    code = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) code[i] = table.charCodeAt(text.charCodeAt(i));
  }
  return code;
}

// A run on a setup: its data (bytes, or null for the fixed example), which the program gets under
// dataName, and its switches, which it gets as its options (web/page/paper-switches.js).
//   script  the keys it starts with, one a wait; toEnd: a key at every wait beyond them
//   screen  the screen's calls (an object with a method for each name in calls)
//   owns()  whether the run still has the page: a run replaced by another makes no calls
//   claimed()  its first call: the run takes the screen over (the run before stays in view until then)
//   paused(run)  the program waits for a key that has not come (asksLine: for the keys of a line,
//                an answer, which the page may give in its answer field)
//   output(fd, bytes)  what the screen does not show (true: the screen took it)
export class ProgramRun {
  constructor({ setup = plainSetup(), script = [], toEnd = false, screen = {}, calls = [], owns = () => true,
    claimed = () => {}, paused = () => {}, output = () => true } = {}) {
    Object.assign(this, { setup, data: setup.data, toEnd, owns, claimedBy: claimed, pausedBy: paused, outputTo: output });
    this.presses = script.map((bytes) => [...bytes]); // the keys waiting, each its bytes
    this.taken = []; // what each wait took, in order: the keys that replay the run
    this.errors = ''; // what it has written to standard error
    this.paused = null; // resolves the wait the program pauses at
    this.waits = 0; // the program's waits so far (a key already there ends one at once)
    this.asksLine = false; // the program reads a line, until its Enter
    this.rest = false; // the key taken last has bytes left, which the next wait takes (no wait of its own)
    this.ended = false;
    this.claimed = false;
    this.module = null;
    this.host = {
      output: (fd, bytes) => this.output(fd, bytes),
      data: (name) => (name === dataName ? this.data : null),
      keysArrived: () => this.wait(),
      takeKeys: (count) => this.take(count),
      lineWanted: () => { this.asksLine = true; },
      nextKey: async () => {
        await this.wait();
        return this.take(1)[0];
      },
    };
    for (const call of calls) this.host[call] = (...args) => this.claim() && screen[call](...args);
  }

  // A fresh module for the run (its main called by start).
  newModule() {
    const args = [...argumentsFor(this.setup), ...(this.data ? [dataName] : [])];
    return createProgram({ page: this.host, arguments: args, wasmBinary: programBytes() }); // eslint-disable-line no-undef
  }

  // Runs the program to its end: its exit status. An error that is no exit is thrown.
  async start(module = null) {
    let exitStatus;
    try {
      this.module = await (module ?? this.newModule());
      if (!this.owns()) return null;
      exitStatus = await this.module.ccall('main', 'number', [], [], { async: true });
      this.module._exit(exitStatus); // the exit handlers: what the console holds is written
    } catch (error) {
      if (!(error && error.name === 'ExitStatus')) throw error;
      exitStatus = error.status;
    } finally {
      this.module = null; // the module's memory goes with the run
    }
    return exitStatus;
  }

  claim() {
    if (!this.owns()) return false;
    if (!this.claimed) this.claimedBy(this);
    this.claimed = true;
    return true;
  }

  // The program waits for a key: it goes on at once where one is there, else it pauses.
  wait() {
    if (this.rest) return Promise.resolve(); // the rest of a line given whole
    ++this.waits;
    if (this.presses.length === 0 && this.toEnd) this.presses.push([...enter]);
    if (this.presses.length > 0) return Promise.resolve();
    if (this.owns()) this.pausedBy(this);
    return new Promise((resolve) => { this.paused = resolve; });
  }

  // The key that ends the wait: up to count of its bytes.
  take(count) {
    const key = this.presses[0] ?? [];
    const bytes = key.splice(0, count);
    if (key.length === 0) this.presses.shift();
    if (this.rest) this.taken[this.taken.length - 1].push(...bytes);
    else this.taken.push(bytes);
    this.rest = key.length > 0;
    if (bytes.includes(13) || bytes.includes(10)) this.asksLine = false;
    return bytes;
  }

  waiting() { return this.paused !== null; }

  step() { return this.ended ? this.waits + 1 : this.waits; }

  // A key's bytes are queued whole or not at all; an answer's line (line) as one key.
  press(bytes, { line = false } = {}) {
    if (this.ended || this.presses.flat().length + bytes.length > (line ? answerCapacity : keyboardCapacity)) return;
    this.presses.push([...bytes]);
    if (this.paused) {
      const resolve = this.paused;
      this.paused = null;
      resolve();
    }
  }

  output(fd, bytes) {
    if (fd === 2) this.errors += new TextDecoder().decode(bytes);
    if (this.claim()) this.outputTo(fd, bytes);
  }
}
