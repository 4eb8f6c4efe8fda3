// The print menu and the print options as a user meets them: labelled
// buttons that show their whole label, a close button, a click outside that
// cancels, captions that say which options are the rafter system's and
// which the purlins', and a button that saves them as desk-wide defaults.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { withProgram } from './harness.mjs';

const dialogTitle = (page) => page.locator('#sheet-dialog[open] h2').textContent();

async function openPrintMenu(page) {
  await page.click('header .tool[title="drucken"]');
  await page.waitForSelector('#sheet-dialog[open] button[data-id="1"]');
}

const closed = (page) => page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });

test('the print menu shows its labels whole and closes with its button and with a click outside', { timeout: 120000 }, async () => {
  await withProgram('PRINT', async (page) => {
    await openPrintMenu(page);
    const buttons = await page.$$eval('#sheet-dialog .dialog-body button', (bs) => bs.map((b) => ({
      text: b.textContent, whole: b.scrollWidth <= b.clientWidth && b.scrollHeight <= b.clientHeight })));
    assert.deepEqual(buttons, [{ text: 'optionale Einstellungen', whole: true }, { text: 'im Viewer einsehen', whole: true },
                               { text: 'auf Drucker ausgeben', whole: true }]);
    await page.click('#sheet-dialog .dialog-close');
    await closed(page);
    await openPrintMenu(page);
    await page.mouse.click(5, 700);  // on the page behind the dialog
    await closed(page);
    // A click inside the menu, beside its buttons, keeps it open.
    await openPrintMenu(page);
    const box = await page.locator('#sheet-dialog h2').boundingBox();
    await page.mouse.click(box.x + 8, box.y + box.height / 2);
    await page.waitForTimeout(300);
    assert.equal(await dialogTitle(page), 'Drucklisten');
  });
});

test('the print options name their groups and save the desk-wide defaults', { timeout: 120000 }, async () => {
  await withProgram('OPTS', async (page, opened, run) => {
    await openPrintMenu(page);
    await page.click('#sheet-dialog button[data-id="1"]');
    await page.waitForSelector('#sheet-dialog[open] button[data-id="9"]');
    const captions = await page.$$eval('#sheet-dialog .dialog-area .item.bold, #sheet-dialog .dialog-area .bold',
                                       (ts) => ts.map((t) => t.textContent));
    assert.deepEqual([...new Set(captions)], ['Sparrensystem', 'Pfetten']);
    // The rafter options lie under their caption, the purlin options under theirs.
    const top = (text) => page.locator('#sheet-dialog .dialog-area .bold', { hasText: text }).first().boundingBox();
    const rafters = await top('Sparrensystem'), purlins = await top('Pfetten');
    const row = async (id) => (await page.locator(`#sheet-dialog [data-id="${id}"]`).boundingBox()).y;
    assert.ok(rafters.y < await row(100) && await row(115) < purlins.y && purlins.y < await row(116));
    await page.click('#sheet-dialog button[data-id="50"]');
    await page.waitForSelector('#message-dialog[open]');
    assert.match(await page.locator('#message-dialog').textContent(), /wurden schreibtischglobal gespeichert/);
    assert.ok(existsSync(path.join(run.work, 'dram', 'KV-TOLP2.DEF')));
    await page.click('#message-dialog button');
    await page.waitForSelector('#sheet-dialog[open] button[data-id="9"]');
    // Its close button confirms like OK: back in the print menu.
    await page.click('#sheet-dialog .dialog-close');
    await page.waitForFunction(() => document.querySelector('#sheet-dialog[open] h2')?.textContent === 'Drucklisten');
  });
});

test('engineering notations are set with subscripts and the automatic switches are labelled', { timeout: 120000 }, async () => {
  await withProgram('NOTE', async (page) => {
    await page.getByRole('tab', { name: 'Belastung' }).click();
    await page.locator('section.nav').getByRole('button', { name: 'Windlasten', exact: true }).click();
    await page.waitForSelector('.leaf[aria-current="page"]:text-is("Windlasten")');
    const subscripts = await page.$$eval('section.page label.caption sub', (s) => s.map((x) => x.textContent));
    assert.deepEqual(subscripts, ['b', 'b,eff']);
    const labels = await page.$$eval('section.page input[type="checkbox"]', (cs) => cs.map((c) =>
      document.querySelector(`label[for="${c.id}"]`)?.textContent));
    assert.deepEqual(labels, ['Wind von links', 'Wind von rechts', 'Wind auf Giebel',
                              'automatisch', 'automatisch', 'automatisch', 'automatisch']);
    await page.locator('section.nav').getByRole('button', { name: 'Schneelasten', exact: true }).click();
    await page.waitForSelector('.leaf[aria-current="page"]:text-is("Schneelasten")');
    assert.equal(await page.locator('section.page label.caption:has(sub)').first().innerHTML(), 's<sub>k</sub> =');
    assert.equal(await page.locator('section.page input[type="checkbox"]').first()
      .evaluate((c) => document.querySelector(`label[for="${c.id}"]`)?.textContent), 'automatisch');
  });
});
