// A value typed and committed while the page still waits for the program's
// answer to the previous event is sent once the redrawn page arrives, with
// the value typed: nothing the user entered is dropped.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram, holdFirstEvent } from './harness.mjs';
import { openTab, clickLeaf } from './results_helpers.mjs';

const LAYER_ON = 2139, LAYER_VALUE = 2141;  // the fourth layer of the outer skin

// Ticks the fourth layer with its event held back 800 ms on the way to the
// program, then types `typed` into the layer's value without committing it
// (or, with `typed` null, selects the value shown, to overwrite it).
// Returns the value field's locator.
async function tickLayerLateThenType(page, typed) {
  await holdFirstEvent(page);
  await page.click(`main [data-id="${LAYER_ON}"] input[type="checkbox"]`);
  const input = page.locator(`main [data-id="${LAYER_VALUE}"] input`);
  if (typed === null) await input.selectText();
  else await input.fill(typed);
  return input;
}

test('a number committed while an event is pending keeps its value', { timeout: 90000 }, async () => {
  await withProgram('QUE', async (page, opened) => {
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Außenhaut');
    // Hold the check box's event for a moment, so the number below is
    // committed while the page still waits for the answer.
    const input = await tickLayerLateThenType(page, '0,6');
    await input.press('Enter');
    // First the check box's redraw, then the one of the queued number.
    await page.waitForFunction((sel) => {
      const e = document.querySelector(sel);
      return e && e.value === '0.600';
    }, `main [data-id="${LAYER_VALUE}"] input`, { timeout: 15000 });
    assert.ok(await page.locator(`main [data-id="${LAYER_ON}"] input:checked`).count(), 'the check box was taken too');
    assert.deepEqual(opened.errors, []);
  });
});

test('a number committed after the redraw but before the answer arrived is sent too', { timeout: 90000 }, async () => {
  await withProgram('QUF', async (page, opened) => {
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Außenhaut');
    // The third layer's value: the program redraws at once, its answer to
    // the post is held back for a moment.
    let held = false;
    await page.route('**/api/event', async (route) => {
      if (held) return route.continue();
      held = true;
      const response = await route.fetch();
      await new Promise((r) => setTimeout(r, 1500));
      await route.fulfill({ response });
    });
    const third = page.locator(`main [data-id="${LAYER_VALUE - 3}"] input`);
    await third.fill('0,1');
    await third.press('Enter');
    await page.waitForFunction((sel) => document.querySelector(sel)?.value === '0.100',
      `main [data-id="${LAYER_VALUE - 3}"] input`);
    const fourth = page.locator(`main [data-id="${LAYER_VALUE}"] input`);
    await fourth.fill('0,6');
    await fourth.press('Enter');
    await page.waitForFunction((sel) => document.querySelector(sel)?.value === '0.600',
      `main [data-id="${LAYER_VALUE}"] input`, { timeout: 15000 });
    assert.deepEqual(opened.errors, []);
  });
});

test('typing that a redraw overtakes stays in the field and is committed', { timeout: 90000 }, async () => {
  await withProgram('QUG', async (page, opened) => {
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Außenhaut');
    // The check box's event reaches the program late: its redraw arrives
    // while the number below is being typed, not yet committed.
    const input = await tickLayerLateThenType(page, '0,6');
    const typedInto = await input.elementHandle();
    await page.waitForFunction((e) => !e.isConnected, typedInto);  // the redraw replaced the field
    assert.equal(await input.inputValue(), '0,6', 'the typed text survives the redraw');
    await input.press('Enter');
    await page.waitForFunction((sel) => document.querySelector(sel)?.value === '0.600',
      `main [data-id="${LAYER_VALUE}"] input`, { timeout: 15000 });
    assert.deepEqual(opened.errors, []);
  });
});

test('text selected to be overwritten stays selected when a redraw overtakes it', { timeout: 90000 }, async () => {
  await withProgram('QUS', async (page, opened) => {
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Außenhaut');
    // The value is selected while the check box's answer is on its way; the
    // user types over it after the redraw: the new value replaces the old
    // one instead of being added to it.
    const input = await tickLayerLateThenType(page, null);
    const selected = await input.elementHandle();
    await page.waitForFunction((e) => !e.isConnected, selected);
    await page.keyboard.type('0,6');
    assert.equal(await input.inputValue(), '0,6');
    await input.press('Enter');
    await page.waitForFunction((sel) => document.querySelector(sel)?.value === '0.600',
      `main [data-id="${LAYER_VALUE}"] input`, { timeout: 15000 });
    assert.deepEqual(opened.errors, []);
  });
});
