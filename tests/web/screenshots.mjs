// Takes a screenshot of every page of the browser front end at 1366x768 and
// 1920x1080 (the result views also at 1280x800) into docs/screenshots/. Usage: node tests/web/screenshots.mjs
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { startProgram, launchBrowser, openPage } from './harness.mjs';

const out = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../docs/screenshots');
mkdirSync(out, { recursive: true });

// Steps on the main menu that wait for the program's redraw.
function pageSteps(page) {
  // Every click waits for the program's redraw (a new page area).
  const redrawn = async (click) => {
    await page.evaluate(() => { document.querySelector('section.page').dataset.old = '1'; });
    await click();
    await page.waitForSelector('section.page:not([data-old])');
  };
  const leaf = async (name) => {
    await redrawn(() => page.locator('section.nav .leaf', { hasText: name }).first().click());
    await page.waitForSelector(`.leaf[aria-current="page"]:has-text("${name}")`);
  };
  const tab = async (name) => {
    await redrawn(() => page.getByRole('tab', { name }).click());
    await page.waitForSelector(`.tab[aria-selected="true"]:text-is("${name}")`);
  };
  const view = async (index) => {
    if ((await page.locator('.strip-bar [data-id="103"] select').inputValue()) === String(index)) return;
    await page.evaluate(() => { document.querySelector('section.page').dataset.old = '1'; });
    await page.selectOption('.strip-bar [data-id="103"] select', String(index));
    await page.waitForSelector('section.page:not([data-old])');
  };
  return { redrawn, leaf, tab, view };
}

// The check tab's sheets, the purlin page with its span dialog, and every
// kind of result view (load case, action, the four check panels, purlin).
async function shotsOfChecksPurlinsAndResults(page, shot) {
  const { redrawn, leaf, tab, view } = pageSteps(page);
  await tab('System');
  await leaf('Pfette A');
  if ((await page.locator('main [data-id="40000"] select').inputValue()) !== '2') {
    await page.selectOption('main [data-id="40000"] select', '2');
    await page.waitForSelector('main [data-id="40013"]');
  }
  await shot('purlin_page');
  await page.click('main [data-id="40013"]');
  await page.waitForSelector('#sheet-dialog[open]');
  await shot('purlin_span_dialog');
  await page.click('#sheet-dialog [data-id="1"]');
  await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
  await tab('Nachweise');
  for (const [name, file] of [['Hauptnachweis', 'checks_main'], ['Stabilität', 'checks_stability'],
                              ['Sondernachweis', 'checks_special'], ['Brandschutz', 'checks_fire'],
                              ['Einstellungen', 'checks_deflection'], ['Vergleichslängen', 'checks_reference_lengths']]) {
    await leaf(name);
    await shot(file);
  }
  await shotsOfResults(page, shot);
  await tab('System');
}

// Every kind of result view (load case, action, the four check panels,
// purlin with an open load case and open extremes).
async function shotsOfResults(page, shot) {
  const { redrawn, leaf, tab, view } = pageSteps(page);
  await tab('Ergebnisse');
  await leaf('Zusammenstellung');
  await shot('result_summary');
  if (!(await page.locator('section.nav .leaf[data-id="31000"]').count())) {
    await page.click('section.nav .leaf[data-id="30010"]');  // open the permanent action
    await page.waitForSelector('section.nav .leaf[data-id="31000"]');
  }
  await page.click('section.nav .leaf[data-id="31000"]');
  await page.waitForSelector('section.nav .leaf[data-id="31000"][aria-current="page"]');
  for (const [index, file] of [[0, 'result_load_case_system'], [1, 'result_load_case_forces'], [2, 'result_load_case_table']]) {
    await view(index);
    await shot(file);
  }
  await page.click('section.nav .leaf[data-id="30014"]');
  await page.waitForSelector('section.nav .leaf[data-id="30014"][aria-current="page"]');
  for (const [index, file] of [[0, 'result_action_deflection'], [1, 'result_action_envelopes']]) {
    await view(index);
    await shot(file);
  }
  for (const [name, file] of [['Tragfähigkeit', 'result_checks_uls'], ['Durchbiegung', 'result_checks_sls'],
                              ['Zusammenfassung', 'result_checks_summary']]) {
    await leaf(name);
    await shot(file);
  }
  await page.click('section.nav .leaf[data-id="30040"]');
  await page.waitForSelector('section.nav .leaf[data-id="30040"][aria-current="page"]');
  for (let index = 0; index < 5; ++index) {
    await view(index);
    await shot('result_purlin_' + index);
    // The load cases and the extremes of the actions are entries that open.
    const entry = page.locator(`section.page [data-id="${index === 0 ? 33100 : 33901}"]`);
    if (index < 2 && await entry.count()) {
      await redrawn(() => entry.click());
      await shot('result_purlin_' + index + '_open');
    }
  }
}

const run = startProgram('SHOT');
const address = await run.address;
const browser = await launchBrowser();
try {
  for (const [w, h] of [[1366, 768], [1920, 1080]]) {
    const { page, context } = await openPage(browser, address, { width: w, height: h });
    const shot = (name) => page.screenshot({ path: path.join(out, `${name}_${w}x${h}.png`) });
    const leaf = async (name) => {
      await page.getByRole('button', { name, exact: true }).click();
      await page.waitForSelector(`.leaf[aria-current="page"]:text-is("${name}")`);
    };
    await leaf('System');
    await shot('system');
    await page.click('[data-id="312"]');
    await page.waitForSelector('#sheet-dialog[open]');
    await shot('nad_selection');
    await page.click('#sheet-dialog [data-id="13"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    for (const [name, file] of [['Geometrie', 'geometry'], ['Zwischenlager', 'supports'], ['Material', 'material'],
                                ['Einkerbungen', 'notches']]) {
      await leaf(name);
      await shot(file);
    }
    await leaf('Zwischenlager');
    await page.click('[data-id="340"] g.hit[data-hit="0"]');
    await page.waitForSelector('#sheet-dialog[open]');
    await shot('support_dialog');
    await page.click('#sheet-dialog [data-id="11"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    // The load tab on the roof with collar beam: every page of its tree, and
    // the roof-load library dialog.
    await leaf('System');
    await page.click('[data-id="310"] button[data-option="2"]');
    await page.waitForSelector('[data-id="310"] button[data-option="2"][aria-pressed="true"]');
    await page.getByRole('tab', { name: 'Belastung' }).click();
    await page.waitForSelector('.tab[aria-selected="true"]:text-is("Belastung")');
    for (const [name, file] of [['ständige Lasten', 'load_dead'], ['Eigengewicht', 'load_unit_weight'],
                                ['Außenhaut', 'load_skin'], ['Innenausbau(1)', 'load_lining'],
                                ['Nutzlasten', 'load_live'], ['Mannlasten', 'load_man'],
                                ['auf Kehlbalken', 'load_collar'], ['Windlasten', 'load_wind'],
                                ['Wind von links', 'load_wind_left'], ['Wind von rechts', 'load_wind_right'],
                                ['Wind auf Giebel', 'load_wind_gable'], ['Schneelasten', 'load_snow'],
                                ['Schnee voll', 'load_snow_full'], ['Verwehung links', 'load_drift_left'],
                                ['Verwehung rechts', 'load_drift_right']]) {
      const node = page.locator('section.nav').getByRole('button', { name, exact: true });
      if (await node.count() === 0) continue;  // not shown for this roof
      await node.click();
      await page.waitForSelector(`.leaf[aria-current="page"]:text-is("${name}")`);
      await shot(file);
    }
    await page.locator('section.nav').getByRole('button', { name: 'Außenhaut', exact: true }).click();
    await page.waitForSelector('.leaf[aria-current="page"]:text-is("Außenhaut")');
    await page.click('main button[data-id="2120"]');
    await page.waitForSelector('#sheet-dialog[open]');
    await shot('load_library');
    await page.click('#sheet-dialog button[data-id="9"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await page.getByRole('tab', { name: 'System' }).click();
    await page.waitForSelector('.tab[aria-selected="true"]:text-is("System")');
    await page.click('[data-id="310"] button[data-option="0"]');
    await page.waitForSelector('[data-id="310"] button[data-option="0"][aria-pressed="true"]');
    await shotsOfChecksPurlinsAndResults(page, shot);
    await context.close();
  }
  // The result views once more in a narrower window: their drawings follow the width.
  {
    const { page, context } = await openPage(browser, address, { width: 1280, height: 800 });
    await shotsOfResults(page, (name) => page.screenshot({ path: path.join(out, `${name}_1280x800.png`) }));
    await context.close();
  }
  const { page, context } = await openPage(browser, address);
  await page.click('header .tool[title="Ende"]');
  await page.waitForSelector('.ended');
  await context.close();
} finally {
  await browser.close();
  run.child.kill();
}
console.log('screenshots in ' + out);
