// End to end: a new component built in the browser (system, a dead-load
// layer, a snow case switched off, a check setting, a designed purlin); the
// result viewer's numbers are those a batch run of the saved file gives.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { withProgram, setNumber } from './harness.mjs';
import { readStrip, openTab, clickLeaf, endAndExport, drawingTexts, chooseView, assertReactionRows } from './results_helpers.mjs';

const ROOF_TYPE = 310, SPAN_LEFT = 320, PITCH_LEFT = 322;
const LAYER_ON = 2139, LAYER_VALUE = 2141;  // the fourth layer of the outer skin
const DRIFT_RIGHT = 2408, GAMMA_M_STANDARD = 21001, GAMMA_M = 21002, PURLIN_ACTION = 40000;
const PERMANENT_ACTION = 30010, FIRST_LOAD_CASE = 31000, REACTIONS = 35003;

async function leafNames(page) {
  return page.$$eval('section.nav .leaf', (ls) => ls.map((l) => l.textContent));
}

test('a roof built from scratch gives in the browser what the batch run of its file gives', { timeout: 90000 }, async () => {
  await withProgram('NEU', async (page, opened, run) => {
    assert.ok(!existsSync(path.join(run.work, 'NEU.INP')), 'a new component');

    // System: a collar-beam roof, 5.5 m span, 38 degrees.
    await page.click(`[data-id="${ROOF_TYPE}"] button[data-option="2"]`);
    await page.waitForSelector(`[data-id="${ROOF_TYPE}"] button[data-option="2"][aria-pressed="true"]`);
    await clickLeaf(page, 'Geometrie');
    await setNumber(page, 'main', SPAN_LEFT, '5,5', '5.50');
    await setNumber(page, 'main', PITCH_LEFT, '38', '38.00');

    // Loads: a fourth layer on the outer skin; no drift on the right.
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Außenhaut');
    // The box is ticked at once in the page; the layer's value is typed into
    // the view the program redraws after it.
    const layerBox = await page.locator(`main [data-id="${LAYER_ON}"] input[type="checkbox"]`).elementHandle();
    await layerBox.click();
    await page.waitForFunction((old) => !old.isConnected &&
      document.querySelector('main [data-id="2139"] input:checked'), layerBox);
    await setNumber(page, 'main', LAYER_VALUE, '0,6', '0.600');
    await clickLeaf(page, 'Schneelasten');
    assert.ok((await leafNames(page)).includes('Verwehung rechts'));
    await page.click(`main [data-id="${DRIFT_RIGHT}"] input[type="checkbox"]`);
    await page.waitForFunction(() => ![...document.querySelectorAll('section.nav .leaf')]
      .some((l) => l.textContent === 'Verwehung rechts'));

    // Checks: gamma_M typed instead of the standard's.
    await openTab(page, 'Nachweise');
    await page.click(`main [data-id="${GAMMA_M_STANDARD}"] input[type="checkbox"]`);
    await page.waitForSelector(`main [data-id="${GAMMA_M}"] input`);
    await setNumber(page, 'main', GAMMA_M, '1,5', '1.50');

    // The purlin under support A: "berechnen".
    await openTab(page, 'System');
    await clickLeaf(page, 'Pfette A');
    await page.selectOption(`main [data-id="${PURLIN_ACTION}"] select`, '2');
    await page.waitForFunction(() => [...document.querySelectorAll('.strip-bar g.hit title')]
      .some((t) => t.textContent.startsWith('Pfette A:')));

    // The result viewer: the utilisations of the strip, the first load case's reactions.
    await openTab(page, 'Ergebnisse');
    const strip = await readStrip(page);
    for (const name of ['Sparren (links)', 'Kehlbalken', 'Pfette A']) assert.match(strip[name] ?? '', /^\d+\.\d\d$/, name);
    await page.click(`section.nav .leaf[data-id="${PERMANENT_ACTION}"]`);
    await page.click(`section.nav .leaf[data-id="${FIRST_LOAD_CASE}"]`);
    await page.waitForSelector(`section.nav .leaf[data-id="${FIRST_LOAD_CASE}"][aria-current="page"]`);
    await chooseView(page, 0);
    const box = await drawingTexts(page, REACTIONS);
    assert.equal(box[0], 'Lagerreaktionen [kN]');
    const rows = box.slice(4);

    await page.click('header .tool[title="speichern"]');
    await page.waitForSelector('#message-dialog[open]');
    assert.match(await page.locator('#message-dialog').textContent(), /Der aktuelle Datenzustand wurde gesichert\./);
    await page.click('#message-dialog button:text-is("OK")');
    assert.deepEqual(opened.errors, []);
    const exported = await endAndExport(page, run, 'NEU');
    assert.equal(await run.exited, 0, run.stderr());

    // The saved file holds the edits ...
    const inp = readFileSync(path.join(run.work, 'NEU.INP'), 'latin1');
    assert.match(inp, /^ 5\.500000 [0-9.]+ 38\.000000 /m, 'span and pitch');
    assert.match(inp, / 1 0\.600000 /, 'the skin layer');
    assert.match(inp, /#NACHWEISE\r\n(?: \d){14} 1\.500000 /, 'gamma_M');
    const names = exported.load_cases.map((c) => c.name);
    assert.ok(!names.includes('Verwehung rechts') && names.includes('Verwehung links'), names.join());
    // ... and the batch run gives the numbers shown, at the shown precision.
    const member = (index) => exported.members.find((m) => m.index === index).max_util[7].toFixed(2);
    assert.equal(strip['Sparren (links)'], member(0));
    assert.equal(strip.Kehlbalken, member(2));
    const purlin = exported.purlins.purlins ? exported.purlins.purlins[0] : exported.purlins[0];
    assert.equal(strip['Pfette A'], purlin.max_util.overall.toFixed(2));
    assertReactionRows(rows, exported);
    await opened.context.close();
  });
});
