// The purlin's load-case view in the result viewer: a designed purlin's
// load case opens to its diagrams of w, M and V, whose extremes are those of
// the results export of the saved component (the samples' min and max,
// at the two decimals shown), for the vertical and the horizontal direction.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startProgram, launchBrowser, openPage } from './harness.mjs';
import { openTab, clickLeaf, endAndExport } from './results_helpers.mjs';

const PURLIN_ACTION = 40000, RESULT_LIST = 103, FIRST_CASE = 33100, VERTICAL = 33010, HORIZONTAL = 33011;

// Clicks and waits for the program's redraw (a new page area).
async function redrawn(page, click) {
  await page.evaluate(() => { document.querySelector('section.page').dataset.old = '1'; });
  await click();
  await page.waitForSelector('section.page:not([data-old])');
}

// [title, "max = ..., min = ... unit"] of every result diagram on the page, in page order.
async function diagramTitles(page) {
  return page.$$eval('section.page svg.drawing', (svgs) => svgs
    .map((s) => [...s.querySelectorAll('text')].map((t) => t.textContent))
    .filter((t) => ['Durchbiegungen', 'Biegemomente', 'Querkräfte'].includes(t[0]))
    .map((t) => [t[0], t.find((x) => x.startsWith('max = '))]));
}

// The oracle: min and max over the exported samples (the absent load, 0,
// included); a direction without shear (|V| < 0.0005 everywhere) shows
// "alle Werte = 0" instead of diagrams.
function expectedTitles(entry) {
  if (entry.results.every((r) => Math.abs(r[2]) < 0.0005)) return [];
  const f = (v) => (Math.abs(v) < 0.005 ? 0 : v).toFixed(2);
  const ext = (k) => {
    const values = entry.results.map((r) => r[k]);
    return `max = ${f(Math.max(0, ...values))}, min = ${f(Math.min(0, ...values))}`;
  };
  return [['Durchbiegungen', ext(3) + ' mm'], ['Biegemomente', ext(1) + ' kNm'], ['Querkräfte', ext(2) + ' kN']];
}

test('a purlin load case shows w, M and V with the extremes of the export in both directions', { timeout: 180000 }, async () => {
  const run = startProgram('PVW');
  const browser = await launchBrowser();
  let page;
  try {
    const opened = await openPage(browser, await run.address, { width: 1280, height: 800 });
    page = opened.page;
    // Every purlin designed ("berechnen").
    for (const letter of ['A', 'B']) {
      await clickLeaf(page, 'Pfette ' + letter);
      if ((await page.locator(`main [data-id="${PURLIN_ACTION}"] select`).inputValue()) !== '2') {
        await page.selectOption(`main [data-id="${PURLIN_ACTION}"] select`, '2');
        await page.waitForSelector('main [data-id="40013"]');
      }
    }
    await openTab(page, 'Ergebnisse');
    const shown = {};
    for (const letter of ['A', 'B']) {
      await clickLeaf(page, 'Pfette ' + letter);
      const list = `.strip-bar [data-id="${RESULT_LIST}"] select`;
      if ((await page.locator(list).inputValue()) !== '0') await redrawn(page, () => page.selectOption(list, '0'));
      const entry = page.locator(`section.page [data-id="${FIRST_CASE}"]`);
      assert.match(await entry.textContent(), /^▸ ständige Lasten/);
      await redrawn(page, () => entry.click());
      assert.match(await entry.textContent(), /^▾ /);
      const both = await diagramTitles(page);
      shown[letter] = { both };
      // The switches choose the directions: each alone shows its own three diagrams.
      for (const [id, key] of [[HORIZONTAL, 'vertical'], [VERTICAL, 'horizontal']]) {
        const box = page.locator(`section.page [data-id="${id}"] input`);
        if (!(await box.count())) continue;  // the purlin does not hold in that direction
        await redrawn(page, () => box.uncheck());
        shown[letter][key] = await diagramTitles(page);
        await redrawn(page, () => page.locator(`section.page [data-id="${id}"] input`).check());
      }
    }
    assert.deepEqual(opened.errors, []);

    const exported = await endAndExport(page, run, 'PVW');
    const purlins = exported.purlins.purlins || exported.purlins;
    let directions = 0;
    for (const letter of ['A', 'B']) {
      const p = purlins.find((x) => x.letter === letter);
      const entries = p.load_cases.filter((c) => c.name === 'ständige Lasten');
      const wanted = entries.flatMap(expectedTitles);
      assert.deepEqual(shown[letter].both, wanted, `Pfette ${letter}: vertical, then horizontal`);
      for (const e of entries) {
        if (!shown[letter][e.direction] || !expectedTitles(e).length) continue;
        assert.deepEqual(shown[letter][e.direction], expectedTitles(e), `Pfette ${letter} ${e.direction}`);
        ++directions;
      }
    }
    assert.ok(directions >= 2, 'a purlin held both ways was compared in each direction alone');
  } catch (e) {
    if (page) await page.screenshot({ path: path.join(run.work, 'failure.png') }).catch(() => {});
    console.error('failure screenshot: ' + path.join(run.work, 'failure.png'));
    throw e;
  } finally {
    await browser.close();
    run.child.kill();
  }
});
