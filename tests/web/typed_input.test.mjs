// End to end: a wrong span typed and corrected in the browser gives back the
// roof there was; the page shows beside a field the value the roof is
// calculated with and why, and never changes another typed value.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { withProgram, setNumber, treePage } from './harness.mjs';
import { readStrip } from './results_helpers.mjs';

const SPAN_LEFT = 320, PITCH_LEFT = 322, OVERHANG_LEFT = 324, COLLAR_DEPTH = 327;

const value = (page, id) => page.locator(`main [data-id="${id}"] input`).inputValue();

test('a wrong span corrected keeps pitch, overhang and collar beam as typed', { timeout: 90000 }, async () => {
  await withProgram('TYPED', async (page, opened, run) => {
    await page.click('[data-id="310"] button[data-option="2"]');  // gable roof with collar beam
    await page.waitForSelector('[data-id="310"] button[data-option="2"][aria-pressed="true"]');
    await treePage(page, 'Geometrie');
    await setNumber(page, 'main', SPAN_LEFT, '6', '6.00');
    await setNumber(page, 'main', PITCH_LEFT, '50', '50.00');
    await setNumber(page, 'main', COLLAR_DEPTH, '2,6', '2.60');
    const strip = await readStrip(page);
    assert.ok(Object.keys(strip).length >= 1, 'the strip shows the members');

    await setNumber(page, 'main', SPAN_LEFT, '0', '0.00');
    assert.equal(await value(page, PITCH_LEFT), '50.00');
    assert.equal(await value(page, OVERHANG_LEFT), '0.65');
    assert.equal(await value(page, COLLAR_DEPTH), '2.60');
    await page.waitForSelector('text=verwendet: 0.30 m, mindestens 0.30 m');
    for (const [w, h] of [[1024, 768], [1366, 768]]) {
      await page.setViewportSize({ width: w, height: h });
      await page.screenshot({ path: path.join(run.work, `typed_span_${w}x${h}.png`) });
    }

    await setNumber(page, 'main', SPAN_LEFT, '2', '2.00');
    await page.waitForSelector('text=Kehlbalken mindestens 0.10 m über der Traufe');
    await setNumber(page, 'main', SPAN_LEFT, '6,00', '6.00');
    assert.equal(await value(page, PITCH_LEFT), '50.00');
    assert.equal(await value(page, OVERHANG_LEFT), '0.65');
    assert.equal(await value(page, COLLAR_DEPTH), '2.60');
    assert.equal(await page.locator('text=/^verwendet:/').count(), 0, 'no note once the values are used as typed');
    assert.deepEqual(await readStrip(page), strip, 'the corrected roof has the utilisations it had');
    assert.deepEqual(opened.errors, []);
    console.log('screenshots in ' + run.work);
  });
});
