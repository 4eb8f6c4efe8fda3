// Walks every sheet and dialog of the browser front end on the default roof
// (purlin roof, then the roof with collar beam for the load pages) and calls
// `visit(name)` on each once it is drawn. Used by the layout test and by the
// screenshot script; `name` is the screenshot's file name.
import { redrawn, leaf, tab } from './harness.mjs';

const OPEN = '#sheet-dialog[open]', CLOSED = '#sheet-dialog[open]:not(*)';

// A click, then waits for `ready` (CLOSED: the dialog has gone).
async function step(page, selector, ready) {
  await page.click(selector);
  if (ready === CLOSED) await page.waitForSelector(OPEN, { state: 'detached' });
  else await page.waitForSelector(ready);
}

// Opens a dialog with a click (shown once `ready` is), visits it, and
// leaves it with `closeSelector` (until `back` is shown).
async function dialog(page, visit, name, openSelector, closeSelector, ready = OPEN, back = CLOSED) {
  await step(page, openSelector, ready);
  await visit(name);
  await step(page, closeSelector, back);
}

async function resultView(page, index) {
  const list = '.strip-bar [data-id="103"] select';
  if ((await page.locator(list).inputValue()) === String(index)) return;
  await page.evaluate(() => { document.querySelector('section.page').dataset.old = '1'; });
  await page.selectOption(list, String(index));
  await page.waitForSelector('section.page:not([data-old])');
}

// Purlin A designed ("berechnen"), its page shown.
async function designPurlinA(page) {
  await tab(page, 'System');
  await leaf(page, 'Pfette A');
  if ((await page.locator('main [data-id="40000"] select').inputValue()) !== '2') {
    await page.selectOption('main [data-id="40000"] select', '2');
    await page.waitForSelector('main [data-id="40013"]');
  }
}

async function systemViews(page, visit) {
  await tab(page, 'System');
  await leaf(page, 'System');
  await visit('system');
  await dialog(page, visit, 'nad_selection', '[data-id="312"]', '#sheet-dialog [data-id="13"]');
  await step(page, '[data-id="312"]', `${OPEN} [data-id="11"]`);  // the set editor, from the selection
  await dialog(page, visit, 'nad_editor', '#sheet-dialog [data-id="11"]', '#sheet-dialog .dialog-close',
               `${OPEN} h2:text-is("Anwendungsdokumente bearbeiten")`, `${OPEN} h2:text-is("Nationale Anwendungsdokumente")`);
  await step(page, '#sheet-dialog [data-id="13"]', CLOSED);
  // "Bemessen": its list once the search has run.
  await dialog(page, visit, 'sizing_dialog', 'main [data-id="313"]', '#sheet-dialog .dialog-close', `${OPEN} [data-id="20"]`);
  for (const [name, file] of [['Geometrie', 'geometry'], ['Zwischenlager', 'supports'], ['Material', 'material'],
                              ['Einkerbungen', 'notches']]) {
    await leaf(page, name);
    await visit(file);
  }
  await leaf(page, 'Zwischenlager');
  await dialog(page, visit, 'support_dialog', '[data-id="340"] g.hit[data-hit="0"]', '#sheet-dialog [data-id="11"]');
  await designPurlinA(page);
  await visit('purlin_page');
  await dialog(page, visit, 'purlin_span_dialog', 'main [data-id="40013"]', '#sheet-dialog [data-id="1"]');
}

async function checkViews(page, visit) {
  await tab(page, 'Nachweise');
  for (const [name, file] of [['Hauptnachweis', 'checks_main'], ['Stabilität', 'checks_stability'],
                              ['Sondernachweis', 'checks_special'], ['Brandschutz', 'checks_fire'],
                              ['Einstellungen', 'checks_deflection'], ['Vergleichslängen', 'checks_reference_lengths']]) {
    await leaf(page, name);
    await visit(file);
  }
}

// Every kind of result view (load case, action, the four check panels,
// purlin with an open load case and open extremes).
export async function resultViews(page, visit) {
  await tab(page, 'Ergebnisse');
  await leaf(page, 'Zusammenstellung');
  await visit('result_summary');
  if (!(await page.locator('section.nav .leaf[data-id="31000"]').count())) {
    await page.click('section.nav .leaf[data-id="30010"]');  // open the permanent action
    await page.waitForSelector('section.nav .leaf[data-id="31000"]');
  }
  await page.click('section.nav .leaf[data-id="31000"]');
  await page.waitForSelector('section.nav .leaf[data-id="31000"][aria-current="page"]');
  for (const [index, file] of [[0, 'result_load_case_system'], [1, 'result_load_case_forces'], [2, 'result_load_case_table']]) {
    await resultView(page, index);
    await visit(file);
  }
  await page.click('section.nav .leaf[data-id="30014"]');
  await page.waitForSelector('section.nav .leaf[data-id="30014"][aria-current="page"]');
  for (const [index, file] of [[0, 'result_action_deflection'], [1, 'result_action_envelopes']]) {
    await resultView(page, index);
    await visit(file);
  }
  for (const [name, file] of [['Tragfähigkeit', 'result_checks_uls'], ['Durchbiegung', 'result_checks_sls'],
                              ['Zusammenfassung', 'result_checks_summary']]) {
    await leaf(page, name);
    await visit(file);
  }
  await page.click('section.nav .leaf[data-id="30040"]');
  await page.waitForSelector('section.nav .leaf[data-id="30040"][aria-current="page"]');
  for (let index = 0; index < 5; ++index) {
    await resultView(page, index);
    await visit('result_purlin_' + index);
    const entry = page.locator(`section.page [data-id="${index === 0 ? 33100 : 33901}"]`);
    if (index < 2 && await entry.count()) {
      await redrawn(page, () => entry.click());
      await visit('result_purlin_' + index + '_open');
    }
  }
}

// The print menu and its options sheet.
async function printViews(page, visit) {
  const menu = `${OPEN} button[data-id="1"]`;
  await step(page, 'header .tool[title="drucken"]', menu);
  await visit('print_menu');
  await dialog(page, visit, 'print_options', '#sheet-dialog [data-id="1"]', '#sheet-dialog [data-id="9"]',
               `${OPEN} button[data-id="9"]`, menu);
  await step(page, '#sheet-dialog .dialog-close', CLOSED);
}

// The load tab on the roof with collar beam: every page of its tree and
// the roof-load library dialog; then back to the purlin roof.
async function loadViews(page, visit) {
  await tab(page, 'System');
  await leaf(page, 'System');
  await page.click('[data-id="310"] button[data-option="2"]');
  await page.waitForSelector('[data-id="310"] button[data-option="2"][aria-pressed="true"]');
  await tab(page, 'Belastung');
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
    await redrawn(page, () => node.click());
    await page.waitForSelector(`.leaf[aria-current="page"]:text-is("${name}")`);
    await visit(file);
  }
  await leaf(page, 'Windlasten');
  await dialog(page, visit, 'wind_snow_tool', 'main button[data-id="2317"]', '#sheet-dialog .dialog-close');
  await leaf(page, 'Außenhaut');
  await dialog(page, visit, 'load_library', 'main button[data-id="2120"]', '#sheet-dialog button[data-id="9"]');
  await tab(page, 'System');
  await page.click('[data-id="310"] button[data-option="0"]');
  await page.waitForSelector('[data-id="310"] button[data-option="0"][aria-pressed="true"]');
}

export async function everyView(page, visit, { results = true } = {}) {
  await systemViews(page, visit);
  await loadViews(page, visit);
  await designPurlinA(page);
  await checkViews(page, visit);
  if (results) await resultViews(page, visit);
  await printViews(page, visit);
  await tab(page, 'System');
}
