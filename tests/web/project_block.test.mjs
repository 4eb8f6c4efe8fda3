// The project block typed on the System page reaches the component file and
// the document; the office's name and address become the desk's defaults.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { withProgram, setNumber } from './harness.mjs';

const VIEW = 2;  // the print menu's "im Viewer einsehen"
const FIELDS = [[410, 'Neubau Halle Nord'], [411, '7.3'], [412, 'Stadtwerke Tann'], [413, 'B. Zimmer'],
  [414, 'zweite Fassung nach Pruefung']];

async function confirm(page, text) {
  await page.waitForSelector('#message-dialog[open]');
  assert.match(await page.locator('#message-dialog').textContent(), text);
  await page.click('#message-dialog button:text-is("OK")');
}

test('the project block reaches the file and the document', { timeout: 90000 }, async () => {
  await withProgram('PROJ', async (page, opened, run) => {
    await page.locator('main [data-id="410"] input').scrollIntoViewIfNeeded();
    for (const [id, text] of FIELDS) await setNumber(page, 'main', id, text, text);
    await setNumber(page, 'main', 420, 'Holzbau Planung GmbH', 'Holzbau Planung GmbH');
    await setNumber(page, 'main', 421, 'Waldweg 1, 12345 Tann', 'Waldweg 1, 12345 Tann');
    await page.click('main [data-id="422"]');
    await confirm(page, /schreibtischglobal gespeichert/);
    await page.click('header .tool[title="speichern"]');
    await confirm(page, /Der aktuelle Datenzustand wurde gesichert\./);

    const inp = readFileSync(path.join(run.work, 'PROJ.INP'), 'latin1');
    // CP850: « is byte 0xAE, » is 0xAF.
    const lines = FIELDS.map(([, text]) => `\u00AE${text}\u00AF\r\n`).join('');
    assert.ok(inp.includes('#PROJEKT\r\n' + lines), inp.slice(-400));
    const def = readFileSync(path.join(run.work, 'dram', 'KV-TOLP2-BUERO.DEF'), 'latin1');
    assert.ok(def.includes('#BUERO\r\n\u00AEHolzbau Planung GmbH\u00AF\r\n\u00AEWaldweg 1, 12345 Tann\u00AF\r\n'), def);

    await page.click('header .tool[title="drucken"]');
    await page.waitForSelector('#sheet-dialog[open]');
    const popup = opened.context.waitForEvent('page', { timeout: 10000 });
    await page.click(`#sheet-dialog [data-id="${VIEW}"]`);
    const tab = await popup;
    await tab.waitForURL(/\/doc$/, { timeout: 30000 });
    await tab.waitForLoadState('domcontentloaded');
    const rows = await tab.locator('table.project tr').allTextContents();
    assert.deepEqual(rows, ['Bauvorhaben:Neubau Halle Nord', 'Position:7.3', 'Bauherr:Stadtwerke Tann',
      'Aufsteller:B. ZimmerHolzbau Planung GmbHWaldweg 1, 12345 Tann', 'Bemerkung:zweite Fassung nach Pruefung']);
    // The page header's text, its CSS escapes decoded (a hex escape ends at one optional blank).
    const css = (await tab.content()).match(/@top-left \{ content: "((?:[^"\\]|\\.)*)"/)[1];
    const header = css.replace(/\\([0-9a-fA-F]{1,6}) ?/g, (_, h) => String.fromCodePoint(parseInt(h, 16)));
    assert.equal(header, 'Bauteil PROJ\nNeubau Halle Nord \u00B7 Pos. 7.3');
    const oli = readFileSync(path.join(run.work, 'PROJ_DOC.OLI'), 'latin1');
    assert.ok(oli.includes('#PROJECT\r\n Neubau Halle Nord\r\n 7.3\r\n'), oli.slice(0, 600));
    assert.deepEqual(opened.errors, []);
  });
});
