// No edit is lost: events committed one after the other while the program
// still answers the first all arrive; an edit from a second tab made on a
// view the program has answered meanwhile is applied when its field is
// still there, and said (field and typed value) when it is not; the typed
// value comes back into its field when the field is shown again.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram, openPage, holdFirstEvent, treePage } from './harness.mjs';
import { openTab, clickLeaf } from './results_helpers.mjs';

const LAYER_ON = 2139, LAYER_NAME = 2140, LAYER_VALUE = 2141, SPAN = 320, PITCH = 322;
const GAMMA_STANDARD = 21001, GAMMA = 21002;  // "γM nach Norm" and "γM =" of the check tab

const fieldIs = ([sel, want]) => document.querySelector(sel)?.value === want;

test('edits committed while the first is answered all arrive, in order', { timeout: 90000 }, async () => {
  await withProgram('LATE1', async (page, opened) => {
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Außenhaut');
    // The check box's event is held on its way; the layer's name and value
    // are committed behind it, both before its redraw.
    await holdFirstEvent(page);
    await page.click(`main [data-id="${LAYER_ON}"] input[type="checkbox"]`);
    const name = page.locator(`main [data-id="${LAYER_NAME}"] input`);
    await name.fill('Photovoltaik');
    await name.press('Enter');
    const value = page.locator(`main [data-id="${LAYER_VALUE}"] input`);
    await value.fill('0,5');
    await value.press('Enter');
    await page.waitForFunction(fieldIs, [`main [data-id="${LAYER_VALUE}"] input:not([aria-invalid])`, '0.500'],
                               { timeout: 15000 });
    assert.equal(await name.inputValue(), 'Photovoltaik', 'the name committed between them is not lost');
    assert.equal(await page.locator(`main [data-id="${LAYER_ON}"] input:checked`).count(), 1);
    assert.deepEqual(opened.errors, []);
  });
});

test('two tabs: a late edit of a field still there is applied, of one gone is said', { timeout: 90000 }, async () => {
  await withProgram('LATE2', async (a, opened, run) => {
    const b = (await openPage(opened.context.browser(), await run.address)).page;
    for (const p of [a, b]) await treePage(p, 'Geometrie');
    // B's edit leaves only once the program has answered A's: B's view is then stale.
    let answeredA;
    const aDone = new Promise((r) => { answeredA = r; });
    a.on('response', (r) => { if (r.url().endsWith('/api/event')) answeredA(); });
    await b.route('**/api/event', async (route) => { await aDone; await route.continue(); });
    await a.locator(`main [data-id="${SPAN}"] input`).fill('6,25');
    await b.locator(`main [data-id="${PITCH}"] input`).fill('40');
    await Promise.all([a.locator(`main [data-id="${SPAN}"] input`).press('Enter'),
                       b.locator(`main [data-id="${PITCH}"] input`).press('Enter')]);
    for (const p of [a, b]) {
      await p.waitForFunction(fieldIs, [`main [data-id="${SPAN}"] input`, '6.25']);
      await p.waitForFunction(fieldIs, [`main [data-id="${PITCH}"] input`, '40.00']);
    }

    // A opens the load tab; B's span, committed on the geometry page, has no field there any more.
    // The answer to A's span has arrived (it could come after the redraw), so
    // the next answer A gets is the one to its tab change.
    await aDone;
    const caption = await b.locator(`main [data-id="${SPAN}"] label`).textContent();
    let answeredTab;
    const tabDone = new Promise((r) => { answeredTab = r; });
    a.on('response', (r) => { if (r.url().endsWith('/api/event')) answeredTab(); });
    await b.unroute('**/api/event');
    await b.route('**/api/event', async (route) => { await tabDone; await route.continue(); });
    // B commits first (its event waits on the way); A's tab change then
    // reaches the program before it. Committed after A's redraw had reached
    // B, the span would have no field left to commit from.
    await b.locator(`main [data-id="${SPAN}"] input`).fill('7,5');
    await b.locator(`main [data-id="${SPAN}"] input`).press('Enter');
    await openTab(a, 'Belastung');
    await b.waitForFunction(() => document.getElementById('status').textContent.includes('7,5'));
    const said = await b.locator('#status').textContent();
    assert.ok(said.includes(caption.trim()), `the message names the field: ${said}`);
    await openTab(a, 'System');
    await treePage(a, 'Geometrie');
    assert.equal(await a.locator(`main [data-id="${SPAN}"] input`).inputValue(), '6.25', 'the late edit changed nothing');
  });
});

test('a late edit of a field that became read-only is said, and its value comes back with the field', { timeout: 90000 }, async () => {
  await withProgram('LATE3', async (a, opened, run) => {
    const b = (await openPage(opened.context.browser(), await run.address)).page;
    for (const p of [a, b]) await openTab(p, 'Nachweise');
    // γM typed by hand: the standard's value switched off in A (its answer
    // awaited, so that the next answer A gets is the one to the click below).
    await Promise.all([a.waitForResponse((r) => r.url().endsWith('/api/event')),
                       a.click(`main [data-id="${GAMMA_STANDARD}"] input[type="checkbox"]`)]);
    await b.waitForSelector(`main [data-id="${GAMMA}"] input:not([disabled])`);
    // B's γM leaves only once A has switched the standard's value on again: the field is then read-only.
    let answeredA;
    const aDone = new Promise((r) => { answeredA = r; });
    a.on('response', (r) => { if (r.url().endsWith('/api/event')) answeredA(); });
    await b.route('**/api/event', async (route) => { await aDone; await route.continue(); });
    const gamma = b.locator(`main [data-id="${GAMMA}"] input`);
    await gamma.fill('1,4');
    await gamma.press('Enter');  // before A's redraw can make the field read-only in B
    await a.click(`main [data-id="${GAMMA_STANDARD}"] input[type="checkbox"]`);
    await b.waitForFunction(() => document.getElementById('status').textContent.includes('1,4'));
    assert.match(await b.locator('#status').textContent(), /γM/, 'the message names the field');
    // The standard's value off again: B's field shows the value typed, to be committed.
    await b.unroute('**/api/event');
    await a.click(`main [data-id="${GAMMA_STANDARD}"] input[type="checkbox"]`);
    await b.waitForFunction(fieldIs, [`main [data-id="${GAMMA}"] input[aria-invalid="true"]`, '1,4']);
    await b.locator(`main [data-id="${GAMMA}"] input`).press('Enter');
    for (const p of [a, b]) await p.waitForFunction(fieldIs, [`main [data-id="${GAMMA}"] input`, '1.40']);
  });
});
