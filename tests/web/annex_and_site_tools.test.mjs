// The two tools of the menu in the browser: the national-annex set editor
// (a user set with another gamma_G moves the utilisation by the factor that
// independent batch runs give; the set is deleted again) and the
// wind-and-snow tool (q_p of a coastal site and of an escarpment equal to
// hand calculations, taken over into the wind page).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, mkdirSync, readFileSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { withProgram, setNumber, buildDir, setBox } from './harness.mjs';
import { readStrip, waitStripChange, openTab, clickLeaf } from './results_helpers.mjs';

const DIALOG = '#sheet-dialog[open]';

async function dialogTitled(page, title) {
  await page.waitForSelector(`${DIALOG} h2:text-is("${title}")`);
}

// Picks an entry of a dialog's select and waits for the program's redraw.
async function choose(page, id, value) {
  const sel = `${DIALOG} [data-id="${id}"] select`;
  const old = await page.locator(sel).elementHandle();
  await page.locator(sel).selectOption({ value });
  await page.waitForFunction(([s, want, o]) => {
    const e = document.querySelector(s);
    return e && e !== o && e.value === want;
  }, [sel, value, old]);
}

async function output(page, id) {
  return (await page.locator(`${DIALOG} [data-id="${id}"] output`).textContent()).trim();
}

// The batch run of component `id` in `work` with the user sets of `dram`: its results export.
function batchExport(work, id, dram) {
  const out = path.join(work, id + '.json');
  execFileSync(path.join(buildDir, 'kv-tolp2'), ['--batch', '--json', out, id], {
    cwd: work, timeout: 60000,
    env: { ...process.env, EXEC: path.join(buildDir, 'exec'), DRAM: dram, TEMP: work, DISPLAY: '' } });
  return JSON.parse(readFileSync(out, 'utf8'));
}

const SLS_1 = 25001, SLS_2 = 25002, SLS_3 = 25003;

async function save(page) {
  await page.click('header .tool[title="speichern"]');
  await page.waitForSelector('#message-dialog[open]:has-text("Der aktuelle Datenzustand wurde gesichert.")');
  await page.click('#message-dialog button:text-is("OK")');
  await page.waitForSelector('#message-dialog[open]', { state: 'detached' });
}

const MEMBER_INDEX = { 'Sparren': 0, 'Sparren (links)': 0, 'Sparren (rechts)': 1, 'Kehlbalken': 2 };

test('a user set with another gamma_G changes the utilisation as batch runs do; it is deleted again',
  { timeout: 180000 }, async () => {
    await withProgram('NADE', async (page, opened, run) => {
      // Only the main check counts (the serviceability checks off), so the
      // strip shows the ultimate limit state, which gamma_G acts on.
      await openTab(page, 'Nachweise');
      await clickLeaf(page, 'Einstellungen');
      for (const id of [SLS_1, SLS_2, SLS_3]) {
        if (await page.locator(`main [data-id="${id}"]`).count()) await setBox(page, id, false);
      }
      await page.locator('.leaf:text-is("Vergleichslängen")').waitFor({ state: 'detached', timeout: 10000 });
      const before = await readStrip(page);
      // This component with "Deutschland", for a batch run of its own.
      await save(page);
      const plain = mkdtempSync(path.join(tmpdir(), 'kvweb-de-'));
      mkdirSync(path.join(plain, 'dram'));
      copyFileSync(path.join(run.work, 'NADE.INP'), path.join(plain, 'NADE.INP'));

      await openTab(page, 'System');
      await page.click('[data-id="312"]');
      await dialogTitled(page, 'Nationale Anwendungsdokumente');
      await page.click(`${DIALOG} [data-id="11"]`);
      await dialogTitled(page, 'Anwendungsdokumente bearbeiten');
      // A copy of "Deutschland" ...
      await page.click(`${DIALOG} [role="option"][data-option="1"]`);
      await page.waitForSelector(`${DIALOG} [role="option"][data-option="1"][aria-selected="true"]`);
      await page.click(`${DIALOG} [data-id="11"]`);
      await dialogTitled(page, 'Kopie anlegen');
      await page.locator(`${DIALOG} [data-id="20"] input`).fill('Test hoch');
      await page.click(`${DIALOG} [data-id="21"]`);
      await page.waitForSelector(`${DIALOG} [role="option"][data-option="2"][aria-selected="true"]:has-text("Test hoch")`);
      // ... with gamma_G,sup 1.70 instead of 1.35.
      await page.click(`${DIALOG} [data-id="12"]`);
      await dialogTitled(page, 'Anwendungsdokument bearbeiten: Test hoch');
      assert.equal(await page.locator(`${DIALOG} [data-id="1000"] input`).inputValue(), '1.350');
      await setNumber(page, DIALOG, 1000, '1.7', '1.700');
      await page.click(`${DIALOG} [data-id="31"]`);
      await dialogTitled(page, 'Anwendungsdokumente bearbeiten');
      await page.click(`${DIALOG} [data-id="15"]`);
      await dialogTitled(page, 'Nationale Anwendungsdokumente');
      await page.click(`${DIALOG} [role="option"][data-option="2"]`);
      await page.waitForSelector(`${DIALOG} [role="option"][data-option="2"][aria-selected="true"]`);
      await page.click(`${DIALOG} [data-id="12"]`);
      await page.waitForSelector('[data-id="312"]:text-is("NAD: Test hoch")');
      const after = await waitStripChange(page, before);

      // Independent batch runs: the saved component with the user set, and
      // the same component with "Deutschland" in a directory of its own.
      await save(page);
      const copy = mkdtempSync(path.join(tmpdir(), 'kvweb-set-'));  // the program holds its own directory
      copyFileSync(path.join(run.work, 'NADE.INP'), path.join(copy, 'NADE.INP'));
      const userSet = batchExport(copy, 'NADE', path.join(run.work, 'dram'));
      const germany = batchExport(plain, 'NADE', path.join(plain, 'dram'));
      const loaded = Object.entries(before).filter(([, v]) => Number(v) > 0.1);
      assert.ok(loaded.length > 0, JSON.stringify(before));
      for (const [name, shownBefore] of loaded) {
        const i = MEMBER_INDEX[name];
        const uUser = userSet.members[i].max_util[7], uGermany = germany.members[i].max_util[7];
        assert.equal(uGermany.toFixed(2), shownBefore, name);
        assert.equal(uUser.toFixed(2), after[name], name);
        const factor = uUser / uGermany;
        assert.ok(factor > 1.05, `${name}: gamma_G 1.70 raises the utilisation (${factor})`);
        // The strip's two decimals bound how well its factor can agree.
        const b = Number(shownBefore), a = Number(after[name]);
        const slack = 0.005 / b + 0.005 * a / (b * b);
        assert.ok(Math.abs(a / b - factor) <= slack, `${name}: ${a}/${b} vs ${factor}`);
      }

      // Deleted again: it is in use, so the editor asks first.
      await page.click('[data-id="312"]');
      await dialogTitled(page, 'Nationale Anwendungsdokumente');
      await page.click(`${DIALOG} [data-id="11"]`);
      await dialogTitled(page, 'Anwendungsdokumente bearbeiten');
      await page.click(`${DIALOG} [role="option"][data-option="2"]`);
      await page.waitForSelector(`${DIALOG} [role="option"][data-option="2"][aria-selected="true"]`);
      await page.click(`${DIALOG} [data-id="14"]`);
      await page.waitForSelector('#message-dialog[open]');
      assert.match(await page.locator('#message-dialog').textContent(), /wird vom Bauteil verwendet/);
      await page.click('#message-dialog button:text-is("Ja")');
      await page.waitForFunction(() => document.querySelectorAll('#sheet-dialog[open] [role="option"]').length === 2);
      assert.deepEqual(await page.locator(`${DIALOG} [role="option"]`).allTextContents(),
                       ['EC-Standardparameter', 'Deutschland']);
      await page.click(`${DIALOG} [data-id="15"]`);
      await dialogTitled(page, 'Nationale Anwendungsdokumente');
      await page.click(`${DIALOG} [data-id="13"]`);
      await page.waitForSelector('[data-id="312"]:text-is("NAD: Deutschland")');
      assert.deepEqual(await waitStripChange(page, after), before);
      assert.ok(!existsSync(path.join(run.work, 'dram', 'NADS', '1.NAD')));
      assert.deepEqual(opened.errors, []);
    });
  });

// Hand calculations (DIN EN 1991-1-4/NA, NA.A and NA.B; EN 1991-1-4, A.3):
//  coast, wind zone 3 (q_b = 0.47 kN/m²), z = 12 m:
//    q_p = 2.3 q_b (z/10)^0.27 = 2.3 x 0.47 x 1.2^0.27 = 1.081 x 1.050459 = 1.136 kN/m²
//  inland, wind zone 2 (q_b = 0.39), z = 10 m: q_p,flat = 1.7 x 0.39 x 1^0.37 = 0.663 kN/m²;
//  escarpment H = 20 m, Phi = 0.2, at the crest (x = 0): L_u = L_e = 100 m, Z = z/L_e = 0.1,
//    s = A(0.1) = 0.1552e-4 - 0.8575e-3 + 1.8133e-2 - 0.19115 + 1.0124 = 0.838541,
//    c_o = 1 + 2 s Phi = 1.335416, q_p = c_o² q_p,flat = 1.783337 x 0.663 = 1.182 kN/m²
test('the wind-and-snow tool: a coastal site and an escarpment, taken over', { timeout: 120000 }, async () => {
  await withProgram('SITE', async (page, opened, run) => {
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Windlasten');
    await page.click('main button[data-id="2317"]');
    await dialogTitled(page, 'Wind- und Schneelasten');
    await choose(page, 1, '2');  // wind zone 3
    await choose(page, 2, '1');  // "Küste"
    await setNumber(page, DIALOG, 4, '12', '12.00');
    assert.equal(await output(page, 40), '1.136');

    await choose(page, 1, '1');  // wind zone 2
    await choose(page, 2, '3');  // "Binnenland"
    await setNumber(page, DIALOG, 4, '10', '10.00');
    assert.equal(await output(page, 40), '0.663');
    await page.click(`${DIALOG} [data-id="5"] input[value="2"]`);  // from a hill or escarpment
    await page.waitForSelector(`${DIALOG} [data-id="7"] select:not([disabled])`);
    await choose(page, 7, '1');  // "Geländesprung"
    await setNumber(page, DIALOG, 8, '20', '20.0');
    await setNumber(page, DIALOG, 9, '0.2', '0.200');
    assert.equal(await output(page, 40), '1.182');
    assert.match(await page.locator(DIALOG).textContent(), /DIN EN 1991-1-4, A\.3/);

    await page.click(`${DIALOG} [data-id="50"]`);
    await page.waitForSelector(DIALOG, { state: 'detached' });
    // On the wind page q(h) is typed now: its automatic switch released.
    await page.waitForSelector('main [data-id="2316"] input');
    assert.equal(await page.locator('main [data-id="2316"] input').inputValue(), '1.18');
    assert.equal(await page.locator('main [data-id="2308"] input[type="checkbox"]').isChecked(), false);
    await page.click('header .tool[title="Ende"]');
    await page.waitForSelector('.ended');
    assert.equal(await run.exited, 0, run.stderr());
    const doc = readFileSync(path.join(run.work, 'SITE_DOC.OLI'), 'latin1');
    assert.match(doc, /Wind- und Schneelasten des Standorts/);
    assert.match(doc, /q\(h\) = 1\.18 kN\/m/);
    assert.deepEqual(opened.errors, []);
  });
});
