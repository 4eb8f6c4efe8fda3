// End to end: "Bemessen" on the System tab. The dialog lists the lightest
// sections that pass every check with the current choice; "übernehmen" of
// the first row makes its section the rafter's, "rückgängig" takes it back
// in one step and "wiederholen" again, and the component file says the
// search set it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { withProgram } from './harness.mjs';

async function treePage(page, name) {
  await page.click(`.leaf:text-is("${name}")`);
  await page.waitForSelector(`.leaf[aria-current="page"]:text-is("${name}")`);
}

test('the section search takes a row over', { timeout: 90000 }, async () => {
  await withProgram('WEBD', async (page, { context, errors }, run) => {
    await treePage(page, 'System');
    await page.click('main [data-id="313"]');
    await page.waitForFunction(() => document.querySelector('#sheet-dialog[open] h2')?.textContent === 'Bemessen');
    await page.waitForSelector('#sheet-dialog [data-id="20"]');
    const dialog = await page.locator('#sheet-dialog').textContent();
    assert.match(dialog, /Kandidaten in [0-9.]+ s berechnet/);
    assert.match(dialog, /aktuell/, 'the current choice is shown');
    const first = dialog.match(/ 1\. Sparren (\d+)\/(\d+)/);
    assert.ok(first, dialog);

    // An option narrows the search: with 8 cm fixed every row is 8 cm wide.
    const widths = await page.locator('#sheet-dialog [data-id="1"] select option').allTextContents();
    const eight = widths.indexOf('8 cm');
    assert.ok(eight > 0, widths.join());
    await page.locator('#sheet-dialog [data-id="1"] select').selectOption(String(eight));
    await page.waitForFunction(() => {
      const t = document.querySelector('#sheet-dialog')?.textContent || '';
      return / 1\. Sparren 8\//.test(t) && !/ \d+\. Sparren (?!8\/)\d+\//.test(t);
    });
    const narrowed = (await page.locator('#sheet-dialog').textContent()).match(/ 1\. Sparren 8\/(\d+)/);

    await page.click('#sheet-dialog [data-id="20"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await treePage(page, 'Material');
    assert.equal(Number(await page.locator('main [data-id="353"] input').inputValue()), Number(narrowed[1]));
    assert.equal(Number(await page.locator('main [data-id="354"] input').inputValue()), 8);

    // One undo step gives the typed section back, one redo the search's again.
    const sectionIs = (h, b) => page.waitForFunction(([h, b]) =>
      Number(document.querySelector('main [data-id="353"] input')?.value) === h &&
      Number(document.querySelector('main [data-id="354"] input')?.value) === b, [h, b]);
    await page.click('header .tool[title="rückgängig"]');
    await sectionIs(16, 12);
    await page.click('header .tool[title="wiederholen"]');
    await sectionIs(Number(narrowed[1]), 8);

    await page.click('header .tool[title="Ende"]');
    await page.waitForSelector('.ended');
    assert.equal(await run.exited, 0, run.stderr());
    assert.deepEqual(errors, []);
    await context.close();
    const inp = readFileSync(path.join(run.work, 'WEBD.INP'), 'latin1');
    assert.match(inp, /#BEMESSUNG\r\n/);
    assert.match(inp, /aus der Bemessung/);
  });
});
