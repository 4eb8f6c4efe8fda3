// End to end: a user edits the whole system tab in the browser, saves and
// ends; the component file on disk holds the edits.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { startProgram, launchBrowser, openPage, setNumber, treePage } from './harness.mjs';

test('system tab edits reach the component file', { timeout: 90000 }, async () => {
  const run = startProgram('WEB1');
  const address = await run.address;
  const browser = await launchBrowser();
  let page;
  try {
    const opened = await openPage(browser, address);
    page = opened.page;
    const { context, errors } = opened;
    assert.equal(await page.locator('.tab[aria-selected="true"]').textContent(), 'System');
    for (const tab of ['System', 'Belastung', 'Nachweise', 'Ergebnisse'])
      assert.equal(await page.getByRole('tab', { name: tab }).count(), 1, tab);
    for (const tip of ['exportieren', 'Kehlbalkenanschluss', 'speichern', 'drucken', 'Hilfe', 'Ende'])
      assert.equal(await page.locator(`header .tool[title="${tip}"]`).count(), 1, tip);

    // Roof type: the gable roof with collar beam, then the plain gable roof.
    await page.click('[data-id="310"] button[data-option="2"]');
    await page.waitForSelector('[data-id="310"] button[data-option="2"][aria-pressed="true"]');
    await page.click('[data-id="310"] button[data-option="1"]');
    await page.waitForSelector('[data-id="310"] button[data-option="1"][aria-pressed="true"]');

    // The national annex: the selection sheet opens as a dialog and is confirmed.
    await page.click('[data-id="312"]');
    await page.waitForSelector('#sheet-dialog[open]');
    assert.match(await page.locator('#sheet-dialog h2').textContent(), /Nationale Anwendungsdokumente/);
    await page.click('#sheet-dialog [data-id="12"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });

    await treePage(page, 'Geometrie');
    await setNumber(page, 'main', 320, '6,25', '6.25');
    await setNumber(page, 'main', 322, '40', '40.00');

    // Intermediate support through the drawing: add one 1.5 m into the first
    // field, then open it again and remove it by choosing "no support".
    await treePage(page, 'Zwischenlager');
    const supportsBefore = await page.locator('[data-id="340"] g.hit[data-hit^="10"]').count();
    await page.click('[data-id="340"] g.hit[data-hit="0"]');
    await page.waitForSelector('#sheet-dialog[open]');
    assert.equal(await page.locator('#sheet-dialog h2').textContent(), 'neues Lager erzeugen');
    await setNumber(page, '#sheet-dialog', 1, '1,5', '1.50');
    await page.click('#sheet-dialog [data-id="10"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await page.waitForSelector('[data-id="340"] g.hit[data-hit="1001"]');
    assert.equal(await page.locator('[data-id="340"] g.hit[data-hit^="10"]').count(), supportsBefore + 1);
    await page.click('[data-id="340"] g.hit[data-hit="1001"]');
    await page.waitForSelector('#sheet-dialog[open]');
    assert.equal(await page.locator('#sheet-dialog h2').textContent(), 'definiertes Lager bearbeiten');
    await page.click('#sheet-dialog [data-id="4"] button[data-option="0"]');
    await page.waitForSelector('#sheet-dialog [data-id="4"] button[data-option="0"][aria-pressed="true"]');
    await page.click('#sheet-dialog [data-id="10"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await page.waitForSelector('[data-id="340"] g.hit[data-hit="1001"]', { state: 'detached' });

    await treePage(page, 'Material');
    await setNumber(page, 'main', 353, '1', '3.0');  // raised to the least section
    await setNumber(page, 'main', 353, '24', '24.0');
    await setNumber(page, 'main', 354, '10', '10.0');

    await treePage(page, 'Einkerbungen');
    await setNumber(page, 'main', 360, '2,5', '2.5');

    // A reload shows the running sheet again, nothing lost.
    await page.reload();
    await page.waitForSelector('.leaf[aria-current="page"]:text-is("Einkerbungen")');
    assert.equal(await page.locator('main [data-id="360"] input').inputValue(), '2.5');

    // "speichern" confirms; "Ende" saves and ends the program.
    await page.click('header .tool[title="speichern"]');
    await page.waitForSelector('#message-dialog[open]');
    assert.match(await page.locator('#message-dialog').textContent(), /Der aktuelle Datenzustand wurde gesichert\./);
    await page.click('#message-dialog button:text-is("OK")');
    await page.click('header .tool[title="Ende"]');
    await page.waitForSelector('.ended');
    assert.equal(await run.exited, 0, run.stderr());
    assert.deepEqual(errors, []);
    await context.close();

    const inp = readFileSync(path.join(run.work, 'WEB1.INP'), 'latin1');
    assert.match(inp, /^ 6\.250000 [0-9.]+ 40\.000000 /m, 'spans and pitch');
    assert.match(inp, / 24\.000000 10\.000000\r?\n/, 'left rafter h and b');
    assert.match(inp, / 2\.500000 /, 'notch depth');
  } catch (e) {
    // The page as it was when the test failed, for a look.
    if (page) await page.screenshot({ path: path.join(run.work, 'failure.png') }).catch(() => {});
    console.error('failure screenshot: ' + path.join(run.work, 'failure.png'));
    throw e;
  } finally {
    await browser.close();
    run.child.kill();
  }
});
