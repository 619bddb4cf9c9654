// The console page heard with a real screen reader, Orca, in Firefox and in Chromium (speech.mjs):
// what a blind student hears reading the output line by line and with "read all", and at each
// wait. Orca speaks each line as the page shows it, the label or the help never in its place, and
// at a wait only what the program wrote since the last one, and the wait.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { chosenEngines } from './engines.mjs';
import { listenedEngines, startListening } from './speech.mjs';

const waitNotice = (wait) => `A program egy billentyű lenyomására vár (${wait}. várakozás).`;

// What Orca says for a line: its text without the line's end; an empty line is "blank".
const asSpoken = (line) => line.replace(/\n$/, '') || 'blank';
const words = (text) => text.split(/\s+/).filter(Boolean).join(' ');

for (const engineName of chosenEngines().filter((name) => listenedEngines.includes(name))) {
  describe(`elimtrace heard with Orca in ${engineName}`, () => {
    let listener;
    before(async () => { listener = await startListening(engineName); });
    after(async () => { await listener?.close(); });

    const screenLines = async () => {
      const lines = await listener.engine.call(() => window.program.screenLines());
      if (lines.at(-1) === '') lines.pop(); // the line the cursor waits on, nothing on it yet
      return lines;
    };

    // The page at its third wait: three steps of the elimination, their titles, rows and notes.
    async function atThirdWait() {
      await listener.open('elimtrace');
      await listener.hear(['Return', 'Return']);
      assert.equal(await listener.engine.untilWaiting(), true);
      const lines = await screenLines();
      assert.ok(lines.length > 15, `${lines.length} lines`);
      return lines;
    }

    test('arrowing down from the heading speaks every line of the output, each in turn', async () => {
      const lines = await atThirdWait();
      const heard = await listener.hear(['control+Home', ...lines.map(() => 'Down'), 'Down']);
      const first = heard.findIndex((u) => asSpoken(u) === lines[0]);
      assert.ok(first > 0, `the first line, "${lines[0]}", is heard; heard: ${JSON.stringify(heard)}`);
      assert.deepEqual(heard.slice(first, first + lines.length).map(asSpoken), lines.map(asSpoken),
        `each line as it is shown, in order; heard: ${JSON.stringify(heard)}`);
    });

    test('"read all" from the top speaks the whole output', async () => {
      const lines = await atThirdWait();
      const heard = words((await listener.hear(['control+Home', 'KP_Add'])).join(' '));
      assert.ok(heard.includes(words(lines.join('\n'))), `every line, in order; heard: ${heard}`);
    });

    test('each key speaks only what the program wrote since the last wait, and the wait', async () => {
      await listener.open('elimtrace');
      let before = await screenLines();
      for (let wait = 2; wait <= 6; ++wait) {
        const heard = await listener.hear(['Return']);
        assert.equal(await listener.engine.untilWaiting(), true);
        const now = await screenLines();
        assert.deepEqual(now.slice(0, before.length), before);
        const added = now.slice(before.length).join('\n');
        assert.deepEqual(heard.map((u) => u.trimEnd()).sort(), [added, waitNotice(wait)].sort(),
          `at wait ${wait}, the new lines once and the wait; heard: ${JSON.stringify(heard)}`);
        before = now;
      }
    });
  });
}
