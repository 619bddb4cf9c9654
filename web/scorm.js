// The page's report to a course platform (a SCORM 1.2 run-time: Moodle, ILIAS, Canvas …) that
// has opened it as an activity: opened ("incomplete") when the page starts, "completed" when a
// run of the program ends well, and the session's end when the page goes. The run-time is the
// platform's own script, the object API in a window above the page (a frame's parent, or the
// window that opened it), reached by a plain call: the page makes no request. Without a platform
// there is no API, and nothing here does anything.
'use strict';

(() => {
  // The standard's search: up the chain of parents, then from the window that opened this one. A
  // window of another origin cannot be looked into, and is taken as having no API.
  const apiIn = (start) => {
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
  };
  const api = apiIn(window) ?? (window.opener ? apiIn(window.opener) : null);
  // The standard's answers are the strings "true" and "false"; some run-times answer booleans.
  if (!api || String(api.LMSInitialize('')) !== 'true') return;

  const opened = Date.now();
  let finished = false;
  // Reported "completed" or "passed" earlier (another session, or a run before a restart) stays so.
  const done = () => ['completed', 'passed'].includes(api.LMSGetValue('cmi.core.lesson_status'));
  if (!done()) api.LMSSetValue('cmi.core.lesson_status', 'incomplete');
  api.LMSCommit('');

  window.addEventListener('program-end', (event) => {
    if (finished || event.detail.exit !== 0 || done()) return;
    api.LMSSetValue('cmi.core.lesson_status', 'completed');
    api.LMSCommit('');
  });

  // The time spent on the page, as the standard writes it: HHHH:MM:SS.
  const sessionTime = () => {
    const seconds = Math.floor((Date.now() - opened) / 1000);
    const pad = (n, width) => String(n).padStart(width, '0');
    return `${pad(Math.floor(seconds / 3600), 4)}:${pad(Math.floor(seconds / 60) % 60, 2)}:${pad(seconds % 60, 2)}`;
  };
  const finish = () => {
    if (finished) return;
    finished = true;
    api.LMSSetValue('cmi.core.session_time', sessionTime());
    api.LMSCommit('');
    api.LMSFinish('');
  };
  window.addEventListener('pagehide', finish);
})();
