// Takes a screenshot of every page of the browser front end at 1366x768 and
// 1920x1080 into docs/screenshots/. Usage: node tests/web/screenshots.mjs
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { startProgram, launchBrowser, openPage } from './harness.mjs';

const out = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../docs/screenshots');
mkdirSync(out, { recursive: true });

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
