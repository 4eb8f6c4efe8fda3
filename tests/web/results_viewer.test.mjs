// The result viewer: a designed purlin shows its results, every view of
// every node renders without a console error, and the numbers shown are
// those of the results export of the saved component.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram } from './harness.mjs';
import { readStrip, openTab, clickLeaf, endAndExport, drawingTexts, chooseView, assertReactionRows } from './results_helpers.mjs';

const PURLIN_ACTION = 40000, RESULT_LIST = 103;

test('a designed purlin shows its results in the strip and the viewer', { timeout: 120000 }, async () => {
  await withProgram('PUR', async (page, { errors }, run) => {
    await clickLeaf(page, 'Pfette A');
    await page.selectOption(`main [data-id="${PURLIN_ACTION}"] select`, '2');
    await page.waitForSelector('main .leaf, main [data-id="40013"]');
    await page.waitForFunction(() => [...document.querySelectorAll('.strip-bar g.hit title')]
      .some((t) => t.textContent.startsWith('Pfette A:')));
    const strip = await readStrip(page);

    // The span dialog: three spans of 4 m by default; the third becomes 5 m.
    await page.click('main [data-id="40013"]');
    await page.waitForSelector('#sheet-dialog[open]');
    assert.equal(await page.locator('#sheet-dialog h2').textContent(), 'Einzellängen');
    await page.locator('#sheet-dialog [data-id="12"] input').fill('5');
    await page.locator('#sheet-dialog [data-id="12"] input').press('Enter');
    await page.waitForFunction(() => document.querySelector('#sheet-dialog [data-id="12"] input')?.value === '5.00');
    await page.click('#sheet-dialog [data-id="2"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await page.waitForFunction(() => [...document.querySelectorAll('main text')].some((t) => t.textContent.startsWith('13.00')));

    await openTab(page, 'Ergebnisse');
    await clickLeaf(page, 'Pfette A');
    await chooseView(page, 2);
    const texts = await drawingTexts(page, 35001);
    const overall = texts.slice(texts.indexOf('Maximale Ausnutzung aller Nachweise')).find((t) => /^\d+\.\d\d$/.test(t));
    const after = await readStrip(page);
    assert.equal(after['Pfette A'], overall, 'strip and viewer agree');
    assert.notEqual(strip['Pfette A'], undefined);
    assert.deepEqual(errors, []);

    const exported = await endAndExport(page, run, 'PUR');
    const purlin = exported.purlins.purlins ? exported.purlins.purlins[0] : exported.purlins[0];
    assert.equal(purlin.max_util.overall.toFixed(2), overall);
  });
});

test('every result view renders, and the reactions match the export', { timeout: 180000 }, async () => {
  await withProgram('RES', async (page, { errors }, run) => {
    await openTab(page, 'Ergebnisse');
    // Open every action, then visit every leaf in every view of its list.
    for (let i = 0; i < 10; ++i) {
      const closed = page.locator('section.nav .leaf', { hasText: '▸' });
      if (!(await closed.count())) break;
      await closed.first().click();
      await page.waitForTimeout(50);
    }
    const leaves = await page.$$eval('section.nav .leaf[data-id]', (els) => els
      .filter((e) => !/Lastfallergebnisse|Nachweisergebnisse/.test(e.textContent))
      .map((e) => ({ id: e.dataset.id, action: /^[▾▸]/.test(e.textContent) })));
    // Actions last: selecting one closes it, and its load cases leave the tree.
    leaves.sort((a, b) => Number(a.action) - Number(b.action));
    let visited = 0;
    for (const { id } of leaves) {
      await page.click(`section.nav .leaf[data-id="${id}"]`);
      await page.waitForSelector(`section.nav .leaf[data-id="${id}"][aria-current="page"]`);
      const list = page.locator(`.strip-bar [data-id="${RESULT_LIST}"] select`);
      const views = (await list.count()) ? await list.locator('option').count() : 1;
      for (let v = 0; v < views; ++v) {
        if (views > 1) await chooseView(page, v);
        assert.ok(await page.locator('section.page [data-id]').count() > 0, `node ${id} view ${v}`);
        ++visited;
      }
    }
    assert.ok(visited >= 8, `visited ${visited} views`);

    // The first load case, view 0: the reaction box against the export.
    await page.click('section.nav .leaf[data-id="30010"]');  // open the permanent action again
    await page.click('section.nav .leaf[data-id="31000"]');
    await page.waitForSelector('section.nav .leaf[data-id="31000"][aria-current="page"]');
    await chooseView(page, 0);
    const box = await drawingTexts(page, 35003);
    assert.equal(box[0], 'Lagerreaktionen [kN]');
    const rows = box.slice(4);
    assert.deepEqual(errors, []);

    const exported = await endAndExport(page, run, 'RES');
    assertReactionRows(rows, exported);
  });
});
