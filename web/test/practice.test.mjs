// The student's turn on a console program's page (gyak=1, "Gyakorlás"), in each browser engine
// (WEB_ENGINES): the answers given in the answer field reach the program as the Linux program
// reads them from a file, line by line, and the page's run is that run byte for byte; the
// feedback under the field is the program's verdict on each answer, the score at the end; the
// field's label is the question; the handout has the student's answers. A link opens the practice at its question; the sheet's switch
// starts one.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, describe, test } from 'node:test';

import { chosenEngines, start } from './engines.mjs';
import { nativeProgram, pageUrl, screenLinesOf } from './support.mjs';

// The Linux program's practice with these answers, a line each, from a file, and then line ends:
// an empty answer for each question after them, a key for each wait for a key.
function nativePractice(name, answers) {
  const run = spawnSync(nativeProgram(name), ['--practice'], { input: `${answers.map((a) => `${a}\n`).join('')}${'\n'.repeat(400)}` });
  assert.equal(run.status, 0, run.stderr.toString());
  return run.stdout;
}

// The program's verdicts in its output, and its score line (as the feedback shows them).
const verdictLines = (bytes) => bytes.toString('utf8').split(/\r?\n/)
  .filter((line) => /^(Jó\.|Nem jó:|Nem értem:|A helyes válasz:|Eredmény:)/.test(line));

// elimtrace's fixed example: a pivot wrong, then right; a row right in fractions, a row wrong
// then right without its bar and with decimal points, an answer not understood then left to the
// program; then right answers, a decimal written with more decimals than it needs among them.
const answers = ['2', '1', '1 1/2 1/2 | 2', '0 2,5 1,5 | 5', '0 2.5 1.5 4', 'x', '',
  '2', '1 0 0,2 | 1,2', '0 1 0,6 | 1,60', '0 0 0,6 | 0,6', '3', '1 0 0 | 1', '0 1 0 | 1'];

// The field and what it says, as a test asks for them.
const form = () => ({
  shown: !document.getElementById('practice').hidden,
  question: document.getElementById('practice-question').textContent,
  feedback: document.getElementById('practice-feedback').textContent,
  focus: document.activeElement?.id ?? null,
  hash: location.hash,
});

// The characters the screen shows out of a terminal's place (at most five), in the page: each
// visible character of the text, in order, is drawn in its line and column of the grid.
const misplaced = () => {
  const text = document.querySelector('#screen pre');
  const origin = text.getBoundingClientRect();
  const lineHeight = parseFloat(getComputedStyle(text).lineHeight);
  const walker = document.createTreeWalker(text, NodeFilter.SHOW_TEXT, {
    acceptNode: (node) => (node.parentElement.checkVisibility({ visibilityProperty: true })
      && parseFloat(getComputedStyle(node.parentElement).fontSize) > 0 ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT),
  });
  const range = document.createRange();
  const faults = [];
  let width = 0;
  for (let node, line = 0, column = 0; (node = walker.nextNode()) && faults.length < 5;) {
    for (let i = 0; i < node.data.length; ++i) {
      const character = node.data[i];
      if (character === '\n') {
        ++line;
        column = 0;
        continue;
      }
      range.setStart(node, i);
      range.setEnd(node, i + 1);
      const box = [...range.getClientRects()].at(-1); // not the line's end before it (WebKit)
      width ||= box.width;
      const at = [Math.round((box.top - origin.top) / lineHeight), Math.round((box.left - origin.left) / width)];
      if (character !== ' ' && (at[0] !== line || at[1] !== column)) faults.push({ character, line, column, at });
      ++column;
    }
  }
  return faults;
};

for (const engineName of chosenEngines()) {
  describe(`practice in ${engineName}`, () => {
    let engine;
    before(async () => { engine = await start(engineName); });
    after(async () => { await engine?.close(); });

    // Answers the program's questions, one at each wait, in the field ('' by "Mutasd"), and then
    // leaves the rest to the program, a wait for a key (the trace's) given the key button; the
    // feedback after each answer, and the page's run saved.
    async function practise(given) {
      const feedback = [];
      for (let i = 0, a = 0; await engine.untilWaiting(); ++i) {
        if (i > 400) throw new Error('the practice does not end');
        if (!(await engine.call(form)).question) {
          await engine.click('key');
          continue;
        }
        const answer = given[a++] ?? '';
        await engine.call((text) => { document.getElementById('practice-answer').value = text; }, answer);
        await engine.click(answer === '' ? 'practice-show' : 'practice-check');
        await engine.untilWaiting();
        feedback.push((await engine.call(form)).feedback);
      }
      return { feedback, saved: await engine.save() };
    }

    test('the answers given in the field run as the Linux program\'s from a file; the feedback is its verdicts, and the score', async () => {
      await engine.open('about:blank');
      await engine.open(`${pageUrl('elimtrace')}#gyak=1`);
      assert.equal(await engine.untilWaiting(), true);
      const first = await engine.call(form);
      assert.deepEqual([first.shown, first.question, first.feedback], [true, 'A(z) 1. oszlop főeleme melyik sorban van?', '']);
      assert.equal(first.focus, 'practice-answer', 'the field takes the keys');

      const { feedback, saved } = await practise(answers);
      const native = nativePractice('elimtrace', answers);
      assert.deepEqual(saved, native, 'the page\'s run is the Linux program\'s, byte for byte');
      const verdicts = verdictLines(native);
      assert.deepEqual(feedback.join('\n').split('\n'), verdicts, 'each answer\'s feedback, in order: the program\'s verdicts');
      assert.equal(verdicts.at(-1), 'Eredmény: 10/12 jó válasz.');
      assert.match(feedback[0], /^Nem jó: /, 'the wrong pivot explained');
      assert.equal(await engine.exitStatus(), '0');
      assert.deepEqual(await engine.call(misplaced), [], 'each answer after its question, each line in its place');

      await engine.call(() => { window.print = () => { window.printed = document.querySelector('#handout .handout-run')?.textContent; }; });
      await engine.click('print');
      const printed = await engine.call(() => new Promise((resolve) => {
        const look = () => (window.printed !== undefined ? resolve(window.printed) : setTimeout(look, 20));
        look();
      }));
      // The screen's 80 columns: a longer line goes on in the next.
      const wrapped = screenLinesOf(native).flatMap((line) => line.match(/.{1,80}/gu) ?? ['']);
      assert.deepEqual(printed.split('\n'), wrapped, 'the handout: the student\'s answers and the verdicts');
      assert.deepEqual(await engine.errors(), []);
    });

    test('fittrace: the chain\'s equations answered in the field, the elimination left to the trace, as the Linux program runs them', async () => {
      await engine.open('about:blank');
      await engine.open(`${pageUrl('fittrace')}#gyak=1`);
      assert.equal(await engine.untilWaiting(), true);
      assert.equal((await engine.call(form)).question, '1. sor:');
      const chain = ['0 0 1 0 0 0 0 0 0 | 1', '1 1 1 0 0 0 0 0 0 | 5', '1 1 1 0 0 0 0 0 0 4'];
      const { feedback, saved } = await practise(chain);
      const native = nativePractice('fittrace', chain);
      assert.deepEqual(saved, native, 'the page\'s run is the Linux program\'s, byte for byte');
      assert.deepEqual(feedback.slice(0, 3), verdictLines(native).slice(0, 3));
      assert.match(feedback[1], /^Nem jó: /, 'the wrong right-hand side explained');
      assert.equal(verdictLines(native).at(-1), 'Eredmény: 2/9 jó válasz.');
    });

    test('an answer typed and sent with Enter; a link opens the practice at its question; the sheet\'s switch starts one', async () => {
      await engine.open('about:blank');
      await engine.open(`${pageUrl('elimtrace')}#gyak=1&lepes=3`);
      assert.equal(await engine.untilWaiting(), true);
      const opened = await engine.call(form);
      assert.equal(opened.question, '2. sor:', 'the third question: the two before left to the program');
      assert.equal(await engine.call(() => program.step()), 3);
      await engine.type('0 5/2 3/2 | 4');
      await engine.press('Enter');
      await engine.untilWaiting();
      const typed = await engine.call(form);
      assert.deepEqual([typed.feedback, typed.question], ['Jó.', '3. sor:']);
      await engine.type('1 2 3 | 4');
      await engine.press('Enter');
      await engine.untilWaiting();
      assert.match((await engine.call(form)).feedback, /^Nem jó: /);
      await engine.click('step-back');
      await engine.untilWaiting();
      const back = await engine.call(form);
      assert.deepEqual([back.feedback, back.question], ['Jó.', '3. sor:'], 'a step back: the answer before it, and its verdict alone');

      await engine.open('about:blank');
      await engine.open('elimtrace');
      assert.equal(await engine.untilWaiting(), true);
      assert.equal((await engine.call(form)).shown, false, 'no field without the practice');
      await engine.click('data-toggle');
      await engine.click('practice-switch');
      assert.equal(await engine.untilWaiting(), true);
      const started = await engine.call(form);
      assert.deepEqual([started.shown, started.question, started.hash], [true, 'A(z) 1. oszlop főeleme melyik sorban van?', '#gyak=1']);
    });
  });
}
