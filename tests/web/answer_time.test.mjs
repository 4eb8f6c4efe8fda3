// The answer to an edit, timed in the page: from the user's action to the
// redrawn view in the page, its strip showing the new figures
// (window.kvTimings, see docs/PERFORMANCE.md).
// A picture strip, a number field, a check box, a choice and a check box of
// a dialog: each kind is answered and timed (median of ten), and the
// medians are printed for docs/PERFORMANCE.md (the goal is 30 ms; speed
// goals are not asserted in tests: a busy machine would fail them). That a
// response leaves in one piece, which the browser's delayed acknowledgement
// stalled by 40 ms, is tested in BrowserSlowClients.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram, treePage } from './harness.mjs';
import { openTab } from './results_helpers.mjs';

const ROOF_TYPE = 310, SPAN = 320, NET_SECTION = 21006, SERVICE_CLASS = 21003;
const PRINT_OPTIONS = 1, FIRST_OPTION = 100;  // the print menu's "optionale Einstellungen", its first box

// Runs `act(i)` ten times, each after the last one's answer was painted;
// returns the median of the page's timings.
async function medianOf(page, act) {
  const times = [];
  for (let i = 0; i < 10; ++i) {
    const before = await page.evaluate(() => window.kvTimings.length);
    await act(i);
    await page.waitForFunction((n) => window.kvTimings.length > n, before);
    times.push(await page.evaluate(() => window.kvTimings[window.kvTimings.length - 1].drawn));
  }
  times.sort((a, b) => a - b);
  return (times[4] + times[5]) / 2;
}

test('edits of every kind are answered and timed in the page', { timeout: 120000 }, async () => {
  await withProgram('FAST', async (page, opened) => {
    const medians = {};
    medians.picture_strip = await medianOf(page, (i) => page.click(`[data-id="${ROOF_TYPE}"] button[data-option="${(i + 1) % 2}"]`));
    await treePage(page, 'Geometrie');
    const span = page.locator(`main [data-id="${SPAN}"] input`);
    medians.number_field = await medianOf(page, async (i) => {
      await span.fill(i % 2 ? '6' : '6,5');
      await span.press('Enter');
    });
    await openTab(page, 'Nachweise');
    medians.check_box = await medianOf(page, () => page.click(`main [data-id="${NET_SECTION}"] input[type="checkbox"]`));
    medians.choice = await medianOf(page, (i) => page.selectOption(`main [data-id="${SERVICE_CLASS}"] select`, String((i + 1) % 2)));
    await page.click('header .tool[title="drucken"]');
    await page.waitForSelector('#sheet-dialog[open]');
    await page.click(`#sheet-dialog [data-id="${PRINT_OPTIONS}"]`);
    await page.waitForSelector(`#sheet-dialog [data-id="${FIRST_OPTION}"] input`);
    medians.dialog = await medianOf(page, () => page.click(`#sheet-dialog [data-id="${FIRST_OPTION}"] input[type="checkbox"]`));
    console.log('median action -> view drawn, ms:', JSON.stringify(medians));
    for (const [kind, ms] of Object.entries(medians)) assert.ok(Number.isFinite(ms) && ms > 0, `${kind}: timed`);
    assert.deepEqual(opened.errors, []);
  });
});
