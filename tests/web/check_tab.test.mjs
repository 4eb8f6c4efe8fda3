// The check tab drives the utilisation strip: a changed check setting is
// recalculated at once, and the strip then shows what the results export of
// the saved component holds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startProgram, launchBrowser, openPage, setNumber, setBox } from './harness.mjs';
import { readStrip, waitStripChange, openTab, clickLeaf, endAndExport } from './results_helpers.mjs';

const GAMMA_STD = 21001, GAMMA = 21002, SLS_1 = 25001, SLS_2 = 25002, SLS_3 = 25003;

test('a check setting moves the utilisation strip, which matches the export', { timeout: 120000 }, async () => {
  const run = startProgram('CHK');
  const browser = await launchBrowser();
  let page;
  try {
    const opened = await openPage(browser, await run.address);
    page = opened.page;
    const { errors } = opened;
    const start = await readStrip(page);
    assert.ok(Object.keys(start).length >= 1, 'the strip shows the members');

    // Only the main check counts: the serviceability checks off.
    await openTab(page, 'Nachweise');
    await clickLeaf(page, 'Einstellungen');
    for (const id of [SLS_1, SLS_2, SLS_3]) {
      if (await page.locator(`main [data-id="${id}"]`).count()) await setBox(page, id, false);
    }
    // The page redraws after the program answered the last switch: wait for it.
    await page.locator('.leaf:text-is("Vergleichslängen")').waitFor({ state: 'detached', timeout: 10000 });
    const uls = await readStrip(page);

    // gamma_M is read-only while it follows the standard, editable once off.
    await clickLeaf(page, 'Hauptnachweis');
    assert.equal(await page.locator(`main [data-id="${GAMMA}"] input`).count(), 0);
    const gamma = Number((await page.locator(`main [data-id="${GAMMA}"] output`).textContent()).trim());
    await setBox(page, GAMMA_STD, false);
    const doubled = (2 * gamma).toFixed(2);
    await setNumber(page, 'main', GAMMA, doubled, doubled);
    const higher = await waitStripChange(page, uls);
    const loaded = Object.entries(uls).filter(([, value]) => Number(value) > 0.05);
    assert.ok(loaded.length > 0, 'the strip shows utilisations above 0.05');
    for (const [name, value] of loaded)
      assert.ok(Number(higher[name]) > Number(value), `${name}: ${value} -> ${higher[name]}`);

    // Back to the standard value: the numbers come back exactly.
    await setBox(page, GAMMA_STD, true);
    assert.deepEqual(await waitStripChange(page, higher), uls);

    // Stability sheet: the table has one row per field with its check box.
    await clickLeaf(page, 'Stabilität');
    assert.equal(await page.locator('main [data-id="22300"] input').count(), 1, 'beta of field 1 editable');
    assert.deepEqual(errors, []);

    const exported = await endAndExport(page, run, 'CHK');
    const names = exported.members.map((m, i) => i);
    for (const [name, value] of Object.entries(uls)) {
      const index = { 'Sparren': 0, 'Sparren (links)': 0, 'Sparren (rechts)': 1, 'Kehlbalken': 2 }[name];
      assert.ok(names.includes(index), name);
      assert.equal(exported.members[index].max_util[7].toFixed(2), value, name);
    }
  } catch (e) {
    if (page) await page.screenshot({ path: path.join(run.work, 'failure.png') }).catch(() => {});
    console.error('failure screenshot: ' + path.join(run.work, 'failure.png'));
    throw e;
  } finally {
    await browser.close();
    run.child.kill();
  }
});
