// The national-annex selection in the browser: every annex with its flag in
// the list, "Anwendungsdokumente bearbeiten" opening the set editor,
// and the choice of another annex reaching the system page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startProgram, launchBrowser, openPage } from './harness.mjs';

test('NAD selection: flags, the set editor, another annex', { timeout: 90000 }, async () => {
  const run = startProgram('NAD1');
  const browser = await launchBrowser();
  try {
    const { page, context, errors } = await openPage(browser, await run.address);
    await page.click('[data-id="312"]');
    await page.waitForSelector('#sheet-dialog[open]');
    assert.equal(await page.locator('#sheet-dialog h2').textContent(), 'Nationale Anwendungsdokumente');
    const options = page.locator('#sheet-dialog [role="option"]');
    assert.deepEqual(await options.allTextContents(), ['EC-Standardparameter', 'Deutschland']);
    assert.match(await options.nth(0).locator('img').getAttribute('src'), /euroflags_19\.svg$/);
    assert.match(await options.nth(1).locator('img').getAttribute('src'), /euroflags_18\.svg$/);
    assert.equal(await options.nth(1).getAttribute('aria-selected'), 'true');

    // The set editor opens and, closed, returns to the selection.
    await page.click('#sheet-dialog [data-id="11"]');
    await page.waitForSelector('#sheet-dialog[open] h2:text-is("Anwendungsdokumente bearbeiten")');
    await page.click('#sheet-dialog [data-id="15"]');
    await page.waitForSelector('#sheet-dialog[open] h2:text-is("Nationale Anwendungsdokumente")');

    await options.nth(0).click();
    await page.waitForSelector('#sheet-dialog [role="option"][data-option="0"][aria-selected="true"]');
    await page.click('#sheet-dialog [data-id="12"]');
    await page.waitForSelector('[data-id="312"]:text-is("NAD: EC-Standardparameter")');
    await page.click('header .tool[title="Ende"]');
    await page.waitForSelector('.ended');
    assert.equal(await run.exited, 0, run.stderr());
    assert.deepEqual(errors, []);
    await context.close();
  } finally {
    await browser.close();
    run.child.kill();
  }
});
