// The summary's connection buttons: "Anschluss bemessen" opens the sheet of
// the collar-beam joints; running the left joint there opens its page and,
// on OK, hands its forces to the connection program (here the test stand-in, which answers with the
// largest |N| of the forces it was given divided by 100) and the summary
// then shows that utilisation in the joint's row.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, copyFileSync, mkdirSync, mkdtempSync, readFileSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { buildDir, withProgram } from './harness.mjs';
import { openTab, clickLeaf } from './results_helpers.mjs';

const ROOF_TYPE = 310, SUMMARY_LEFT = 34990, JOINT_LEFT = 1, JOINT_LEFT_RUN = 2, SHEET_OK = 11;

// An installation tree with the program's data and the stand-in as the connection program.
function execWithStandIn() {
  const exec = mkdtempSync(path.join(tmpdir(), 'kvexec-'));
  symlinkSync(path.join(buildDir, 'exec', 'KV-TOLP2'), path.join(exec, 'KV-TOLP2'));
  mkdirSync(path.join(exec, 'KV-QRM74'));
  const program = path.join(exec, 'KV-QRM74', 'kv-qrm74');
  copyFileSync(path.join(buildDir, 'kv_connection_stand_in'), program);
  chmodSync(program, 0o755);
  return exec;
}

// The largest |N| of the "#LOADS" lines ("group situation N V") of an exchange file.
function largestNormalForce(text) {
  let largest = 0, loads = false;
  for (const line of text.split(/\r?\n/)) {
    if (line === '#LOADS') { loads = true; continue; }
    if (!loads) continue;
    const f = line.trim().split(/\s+/).map(Number);
    if (f.length < 4 || f.some((v) => Number.isNaN(v))) break;
    largest = Math.max(largest, Math.abs(f[2]));
  }
  return largest;
}

// The texts of the summary rows' drawing: the joint row's name and what follows it.
async function jointRow(page, name) {
  const texts = await page.$$eval('main svg text', (ts) => ts.map((t) => t.textContent));
  const at = texts.lastIndexOf(name);
  return at < 0 ? null : texts[at + 1];
}

test('a summary connection button runs the connection program for the joint', { timeout: 90000 }, async () => {
  await withProgram('ANS', async (page, opened, run) => {
    await page.click(`[data-id="${ROOF_TYPE}"] button[data-option="2"]`);  // with collar beam
    await page.waitForSelector(`[data-id="${ROOF_TYPE}"] button[data-option="2"][aria-pressed="true"]`);

    await openTab(page, 'Ergebnisse');
    if (!(await page.locator('section.nav .leaf', { hasText: 'Zusammenfassung' }).count()))
      await page.locator('section.nav .leaf', { hasText: 'Nachweisergebnisse' }).click();
    await clickLeaf(page, 'Zusammenfassung');
    assert.equal(await jointRow(page, 'Kehlbalkenanschluss (links)'), 'nicht geführt');

    await page.click(`main [data-id="${SUMMARY_LEFT}"]`);
    await page.waitForSelector('#sheet-dialog[open]');
    assert.equal(await page.locator('#sheet-dialog h2').textContent(), 'Kehlbalkenanschlüsse');
    assert.ok(await page.locator(`#sheet-dialog [data-id="${JOINT_LEFT_RUN}"]`).isDisabled(), 'no run while the joint is off');
    await page.click(`#sheet-dialog [data-id="${JOINT_LEFT}"] input[type="checkbox"]`);
    await page.waitForSelector(`#sheet-dialog [data-id="${JOINT_LEFT_RUN}"]:not([disabled])`);
    await page.click(`#sheet-dialog [data-id="${JOINT_LEFT_RUN}"]`);
    // The joint's page: its sketch and utilisation; OK hands the joint over.
    await page.waitForFunction(() => document.querySelector('#sheet-dialog h2')?.textContent === 'Kehlbalkenanschluss (links)');
    assert.ok(await page.locator('#sheet-dialog svg circle').count() > 0, 'the sketch shows the fasteners');
    await page.click(`#sheet-dialog [data-id="${SHEET_OK}"]`);
    await page.waitForFunction(() => document.querySelector('#sheet-dialog h2')?.textContent === 'Kehlbalkenanschlüsse');
    await page.waitForSelector(`#sheet-dialog [data-id="${JOINT_LEFT}"] input:checked`);
    await page.click(`#sheet-dialog [data-id="${SHEET_OK}"]`);
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });

    // What the stand-in received and answered: the joint's forces, its utilisation.
    const exchange = readFileSync(path.join(run.work, 'ANS_01.X'), 'latin1');
    assert.match(exchange, /#LOADS/);
    const u = largestNormalForce(exchange) / 100;
    assert.ok(u > 0, 'the collar beam carries a normal force');
    assert.match(exchange, new RegExp(`#AUSNUTZUNG\\r\\n${u.toFixed(6)}\\r\\n`));
    assert.match(readFileSync(path.join(run.work, 'ANS_01.OLI'), 'latin1'), /Anschlussnachweis 1/);
    // The summary's bar: the percentage rounded as for every utilisation shown there.
    const expected = `${Math.floor(u * 100.7)}%`;
    await page.waitForFunction(([name, want]) => {
      const texts = [...document.querySelectorAll('main svg text')].map((t) => t.textContent);
      return texts[texts.lastIndexOf(name) + 1] === want;
    }, ['Kehlbalkenanschluss (links)', expected], { timeout: 10000 }).catch(() => {});
    assert.equal(await jointRow(page, 'Kehlbalkenanschluss (links)'), expected);
    assert.equal(await jointRow(page, 'Kehlbalkenanschluss (rechts)'), 'nicht geführt');
    assert.deepEqual(opened.errors, []);
  }, execWithStandIn());
});
