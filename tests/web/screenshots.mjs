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
