// Helpers of the result and live-recalculation tests: the utilisation strip
// read from the page, ending the program, and the results export of the
// saved component from a batch run.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { buildDir } from './harness.mjs';

// The strip as { name: "0.83" } from the bars' hover texts ("name: value, ...").
export async function readStrip(page) {
  return page.$$eval('.strip g.hit title', (titles) => {
    const out = {};
    for (const t of titles) {
      const m = t.textContent.match(/^(.*?): ([0-9.]+|nicht berechenbar)/);
      if (m) out[m[1]] = m[2];
    }
    return out;
  });
}

// Waits until the strip differs from `before` (an object from readStrip).
export async function waitStripChange(page, before) {
  await page.waitForFunction((old) => {
    const out = {};
    for (const t of document.querySelectorAll('.strip g.hit title')) {
      const m = t.textContent.match(/^(.*?): ([0-9.]+)/);
      if (m) out[m[1]] = m[2];
    }
    return JSON.stringify(out) !== old;
  }, JSON.stringify(before));
  return readStrip(page);
}

export async function openTab(page, name) {
  await page.getByRole('tab', { name }).click();
  await page.waitForSelector(`.tab[aria-selected="true"]:text-is("${name}")`);
}

export async function clickLeaf(page, text) {
  await page.locator('section.nav .leaf', { hasText: text }).first().click();
  await page.waitForSelector(`.leaf[aria-current="page"]:has-text("${text}")`);
}

// "Ende", then the results export of the saved component from a batch run.
export async function endAndExport(page, run, id) {
  await page.click('header .tool[title="Ende"]');
  await page.waitForSelector('.ended');
  await run.exited;
  const out = path.join(run.work, 'results.json');
  execFileSync(path.join(buildDir, 'kv-tolp2'), ['--batch', '--json', out, id], {
    cwd: run.work,
    env: { ...process.env, EXEC: path.join(buildDir, 'exec'), DRAM: path.join(run.work, 'dram'), TEMP: run.work },
  });
  return JSON.parse(readFileSync(out, 'utf8'));
}

// The texts of a drawing item of the page, in document order.
export async function drawingTexts(page, id) {
  return page.$$eval(`main [data-id="${id}"] text`, (ts) => ts.map((t) => t.textContent));
}

// Chooses view `index` in the result list (id 103) and waits for the
// program's redraw (the page area is a new element after every redraw).
export async function chooseView(page, index) {
  const sel = '.strip-bar [data-id="103"] select';
  if ((await page.locator(sel).inputValue()) === String(index)) return;
  await page.evaluate(() => { document.querySelector('section.page').dataset.old = '1'; });
  await page.selectOption(sel, String(index));
  await page.waitForSelector('section.page:not([data-old])');
  const chosen = await page.locator(sel).inputValue();
  if (chosen !== String(index)) throw new Error(`view ${index} chosen, ${chosen} shown`);
}

// The rows of a load case's reaction box (support letter, H, V per held
// node) against that load case's reactions in the export: the force on the
// support, "%+.2f" without a negative zero.
export function assertReactionRows(rows, exported, loadCase = 0) {
  const shown = (v) => { const t = (-v).toFixed(2); return t === '-0.00' ? '+0.00' : (-v >= 0 ? '+' : '') + t; };
  const held = exported.nodes.filter((n) => n.fix_x || n.fix_z);
  assert.equal(rows.length, 3 * held.length);
  held.forEach((n, i) => {
    assert.equal(rows[3 * i], String.fromCharCode(65 + n.support_number));
    if (n.fix_x) assert.equal(rows[3 * i + 1], shown(n.reactions_x[loadCase]), `H ${rows[3 * i]}`);
    if (n.fix_z) assert.equal(rows[3 * i + 2], shown(n.reactions_z[loadCase]), `V ${rows[3 * i]}`);
  });
}
