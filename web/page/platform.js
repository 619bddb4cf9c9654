// The link to a course platform (a SCORM 1.2 run-time: Moodle, ILIAS, Canvas …) that has opened
// the page as an activity. It tells the platform the truth: "incomplete" until every step of a
// run has been on the screen at least once, however reached (keys, the step controls, a link),
// then "completed"; the step shown (cmi.core.lesson_location); the data and the switches, as the
// address writes them, and a practice's answers (cmi.suspend_data, within its 4096 characters),
// so that a student who comes back finds the run where they left it, with the answers they gave;
// "suspend" as the way out until completed; and the time spent, when the page goes. In a practice
// (web/page/practice.js), each answer the program judged as an interaction (cmi.interactions.n:
// its question's id, its type, the answer, and "correct", "wrong", or "neutral" for a step left
// to the program), and at its end the score (cmi.core.score: the right answers of those asked).
// The run-time is the platform's own script, the object API in a window above the page (a
// frame's parent, or the window that opened it), reached by a plain call: the page makes no
// request. Without a platform there is no API, and none of this is made.
import { decode, encode, fields } from './address.js';

export const suspendLimit = 4096; // SCORM 1.2's cmi.suspend_data
// A practice's answers in the suspend data beside the run's fields (never in the address: a link
// opens the question, not the answers): each wait's keys percent-encoded, a comma between.
const answersField = 'valaszok';

// The standard's search: up the chain of parents, then from the window that opened this one. A
// window of another origin cannot be looked into, and is taken as having no API.
function apiIn(start) {
  let win = start;
  try {
    for (let tries = 0; win && !win.API; tries += 1) {
      if (tries >= 7 || !win.parent || win.parent === win) return null;
      win = win.parent;
    }
    return win?.API ?? null;
  } catch {
    return null;
  }
}

const pad = (n, width) => String(n).padStart(width, '0');

export class PlatformLink {
  // The platform's link, or null outside one (or where it refuses to start the session).
  static connect() {
    const api = apiIn(window) ?? (window.opener ? apiIn(window.opener) : null);
    // The standard's answers are the strings "true" and "false"; some run-times answer booleans.
    if (!api || String(api.LMSInitialize('')) !== 'true') return null;
    return new PlatformLink(api);
  }

  constructor(api) {
    this.api = api;
    this.opened = Date.now();
    this.finished = false;
    this.seen = new Map(); // the steps shown, by the run's data (their address fields)
    this.completed = ['completed', 'passed'].includes(this.get('cmi.core.lesson_status'));
    if (!this.completed) {
      this.set('cmi.core.lesson_status', 'incomplete');
      this.set('cmi.core.exit', 'suspend');
    }
    this.commit();
    window.addEventListener('pagehide', () => this.finish());
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') this.commit(); });
  }

  get(element) { return String(this.api.LMSGetValue(element) ?? ''); }

  set(element, value) { this.api.LMSSetValue(element, value); }

  commit() { if (!this.finished) this.api.LMSCommit(''); }

  // Where the student left the run last time: its address fields, its step ('' and 1 at the
  // first visit), and a practice's answers, the keys each wait before the step took (or null).
  resumed() {
    const kept = fields(this.get('cmi.suspend_data'));
    const answers = kept.find(([name]) => name === answersField);
    const step = Number(this.get('cmi.core.lesson_location'));
    return {
      fields: kept.filter(([name]) => name !== answersField).map(([name, value]) => `${name}=${value}`).join('&'),
      step: Number.isInteger(step) && step >= 1 ? step : 1,
      answers: answers ? answers[1].split(',').map((keys) => [...decode(keys)]) : null,
    };
  }

  // A step of a run is on the screen. run: its data and switches as the address writes them (''
  // for the fixed example); count: the run's waits, where known; answers: a practice's, the keys
  // each wait has taken. False when the data are too long to be kept (the answers are kept
  // where they fit too).
  shown(run, step, count, answers = null) {
    if (!this.seen.has(run)) this.seen.set(run, new Set());
    this.seen.get(run).add(step);
    this.set('cmi.core.lesson_location', String(step));
    const fits = run.length <= suspendLimit;
    const withAnswers = answers?.length ? `${run}${run ? '&' : ''}${answersField}=${answers.map((keys) => encode(keys)).join(',')}` : run;
    this.set('cmi.suspend_data', withAnswers.length <= suspendLimit ? withAnswers : fits ? run : '');
    this.counted(run, count);
    return fits;
  }

  // The run's number of waits is known: completed once every step (each wait, and the end) has
  // been shown.
  counted(run, count) {
    const seen = this.seen.get(run);
    if (this.completed || !count || !seen) return;
    for (let step = 1; step <= count + 1; ++step) if (!seen.has(step)) return;
    this.completed = true;
    this.set('cmi.core.lesson_status', 'completed');
    this.set('cmi.core.exit', '');
    this.commit();
  }

  // An answer judged: { id, type, response, result } (web/page/practice.js interactionOf).
  answered({ id, type, response, result }) {
    const n = Number(this.get('cmi.interactions._count')) || 0;
    const at = `cmi.interactions.${n}`;
    this.set(`${at}.id`, id);
    this.set(`${at}.type`, type);
    this.set(`${at}.student_response`, response);
    this.set(`${at}.result`, result);
    this.commit();
  }

  // The score of a practice run at its end: right answers of those asked.
  scored({ right, asked }) {
    this.set('cmi.core.score.min', '0');
    this.set('cmi.core.score.max', String(asked));
    this.set('cmi.core.score.raw', String(right));
    this.commit();
  }

  // The time spent on the page, as the standard writes it (HHHH:MM:SS), and the session's end.
  finish() {
    if (this.finished) return;
    const seconds = Math.floor((Date.now() - this.opened) / 1000);
    this.set('cmi.core.session_time', `${pad(Math.floor(seconds / 3600), 4)}:${pad(Math.floor(seconds / 60) % 60, 2)}:${pad(seconds % 60, 2)}`);
    this.commit();
    this.finished = true;
    this.api.LMSFinish('');
  }
}
