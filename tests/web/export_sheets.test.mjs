// End to end: the main menu's "exportieren" in the browser. The user picks
// the plane-frame target in "Datenexport", confirms, is told the target is
// not installed here, closes "Information"; the export file is on disk.
// "Kehlbalkenanschluss" on a roof without collar beam only says so.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { startProgram, launchBrowser, openPage } from './harness.mjs';

async function dialogTitled(page, title) {
  await page.waitForSelector('#sheet-dialog[open]');
  await page.waitForFunction((t) => document.querySelector('#sheet-dialog h2')?.textContent === t, title);
}

async function acknowledge(page, pattern) {
  await page.waitForSelector('#message-dialog[open]');
  assert.match(await page.locator('#message-dialog').textContent(), pattern);
  await page.click('#message-dialog button:text-is("OK")');
  await page.waitForSelector('#message-dialog[open]', { state: 'detached' });
}

test('export sheets write the frame file for the chosen target', { timeout: 90000 }, async () => {
  const run = startProgram('WEBX');
  const address = await run.address;
  const browser = await launchBrowser();
  let page;
  try {
    const opened = await openPage(browser, address);
    page = opened.page;
    const { context, errors } = opened;

    // The default roof has no collar beam: the joints sheet is refused.
    await page.click('header .tool[title="Kehlbalkenanschluss"]');
    await acknowledge(page, /Es ist aktuell kein Kehlbalken definiert!/);

    await page.click('header .tool[title="exportieren"]');
    await dialogTitled(page, 'Datenexport');
    assert.match(await page.locator('#sheet-dialog').textContent(), /Bauteildaten exportieren nach/);
    const rimo = page.locator('#sheet-dialog [data-id="3"] input[value="0"]');
    assert.equal(await rimo.isChecked(), true, 'KV-RIMO2 preselected');
    await page.locator('#sheet-dialog [data-id="3"] input[value="1"]').check();
    await page.waitForFunction(() =>
      document.querySelector('#sheet-dialog [data-id="3"] input[value="1"]')?.checked === true);
    await page.click('#sheet-dialog [data-id="1"]');
    await acknowledge(page, /KV-TESK2 wurde nicht gefunden/);
    await dialogTitled(page, 'Information');
    assert.equal(await page.locator('#sheet-dialog img').getAttribute('src'), '/pictures/xport_tesk.svg');
    await page.click('#sheet-dialog [data-id="1"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });

    await page.click('header .tool[title="Ende"]');
    await page.waitForSelector('.ended');
    assert.equal(await run.exited, 0, run.stderr());
    assert.deepEqual(errors, []);
    await context.close();

    const grb = readFileSync(path.join(run.work, 'WEBX.GRB'), 'latin1');
    assert.match(grb, /^GLOBALS 4\r\n/, 'the plane-frame file');
    assert.match(grb, /\r\nEINWIRK-2003 6\r\n/);
  } catch (e) {
    if (page) await page.screenshot({ path: path.join(run.work, 'failure.png') }).catch(() => {});
    console.error('failure screenshot: ' + path.join(run.work, 'failure.png'));
    throw e;
  } finally {
    await browser.close();
    run.child.kill();
  }
});
