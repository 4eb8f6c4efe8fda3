// Undo and redo of edits of every kind: a picture strip, a number field, a
// check box on another tab, a dialog confirmation; with the keys and the
// buttons; kept across tab changes; an undone edit is recalculated (the
// strip shows again what the same inputs gave before).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram, setNumber, treePage } from './harness.mjs';
import { openTab, clickLeaf, readStrip } from './results_helpers.mjs';

const ROOF_TYPE = 310, SPAN = 320, LAYER_ON = 2139, SUPPORTS = 340;

const button = (page, tip) => page.locator(`header .tool[title="${tip}"]`);

// Presses the keys with the focus on no field, then waits until `ready` holds.
async function keys(page, combo, ready, arg) {
  await page.evaluate(() => document.activeElement && document.activeElement.blur());
  await page.keyboard.press(combo);
  await page.waitForFunction(ready, arg);
}

const pressed = (option) => `[data-id="${ROOF_TYPE}"] button[data-option="${option}"][aria-pressed="true"]`;
const spanIs = (want) => document.querySelector('main [data-id="320"] input')?.value === want;

test('every kind of edit is undone and redone, across tabs, and recalculated', { timeout: 120000 }, async () => {
  await withProgram('UNDO', async (page, opened) => {
    assert.ok(await button(page, 'rückgängig').isDisabled(), 'nothing to undo yet');
    assert.ok(await button(page, 'wiederholen').isDisabled(), 'nothing to redo yet');
    const stripAtStart = await readStrip(page);

    // 1: the gable roof (picture strip); 2: a span typed on the geometry page.
    await page.click(`[data-id="${ROOF_TYPE}"] button[data-option="1"]`);
    await page.waitForSelector(pressed(1));
    const stripGable = await readStrip(page);
    await treePage(page, 'Geometrie');
    const spanAtStart = await page.locator(`main [data-id="${SPAN}"] input`).inputValue();
    await setNumber(page, 'main', SPAN, '6,25', '6.25');
    // 3: a support added through its dialog, confirmed with its button.
    await treePage(page, 'Zwischenlager');
    await page.click(`[data-id="${SUPPORTS}"] g.hit[data-hit="0"]`);
    await page.waitForSelector('#sheet-dialog[open]');
    await setNumber(page, '#sheet-dialog', 1, '1,5', '1.50');
    await page.click('#sheet-dialog [data-id="10"]');
    await page.waitForSelector(`[data-id="${SUPPORTS}"] g.hit[data-hit="1001"]`);
    // 4: a check box on the load tab.
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Außenhaut');
    await page.click(`main [data-id="${LAYER_ON}"] input[type="checkbox"]`);
    await page.waitForSelector(`main [data-id="${LAYER_ON}"] input:checked`);
    await page.waitForSelector('header .tool[title="rückgängig"]:not([disabled])');

    // Ctrl+Z takes back the check box; the button, on the system tab, the support (the whole dialog).
    await keys(page, 'Control+z', (id) => document.querySelector(`main [data-id="${id}"] input:not(:checked)`), LAYER_ON);
    await openTab(page, 'System');
    await treePage(page, 'Zwischenlager');
    await button(page, 'rückgängig').click();
    await page.waitForSelector(`[data-id="${SUPPORTS}"] g.hit[data-hit="1001"]`, { state: 'detached' });
    await treePage(page, 'Geometrie');
    await button(page, 'rückgängig').click();
    await page.waitForFunction(spanIs, spanAtStart);
    assert.deepEqual(await readStrip(page), stripGable, 'the gable roof again: its results again');
    await button(page, 'rückgängig').click();
    await treePage(page, 'System');
    await page.waitForSelector(pressed(0));
    assert.deepEqual(await readStrip(page), stripAtStart, 'all undone: the results of the start');
    assert.ok(await button(page, 'rückgängig').isDisabled(), 'nothing left to undo');

    // Redo with both keys, then with the button; a new edit ends the redo.
    await keys(page, 'Control+y', (sel) => document.querySelector(sel), pressed(1));
    await treePage(page, 'Geometrie');
    await keys(page, 'Control+Shift+Z', spanIs, '6.25');
    await button(page, 'wiederholen').click();
    await page.waitForSelector('header .tool[title="wiederholen"]:not([disabled])');
    await setNumber(page, 'main', SPAN, '7', '7.00');
    assert.ok(await button(page, 'wiederholen').isDisabled(), 'a new edit leaves nothing to redo');
    assert.deepEqual(opened.errors, []);
  });
});
