// Takes a screenshot of every sheet and dialog of the browser front end at
// 1366x768 and 1920x1080 (the result views also at 1280x800) into
// docs/screenshots/. Usage: node tests/web/screenshots.mjs
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { startProgram, launchBrowser, openPage } from './harness.mjs';
import { everyView, resultViews } from './every_view.mjs';

const out = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../docs/screenshots');
mkdirSync(out, { recursive: true });

const run = startProgram('SHOT');
const address = await run.address;
const browser = await launchBrowser();
try {
  for (const [w, h] of [[1366, 768], [1920, 1080]]) {
    const { page, context } = await openPage(browser, address, { width: w, height: h });
    await everyView(page, (name) => page.screenshot({ path: path.join(out, `${name}_${w}x${h}.png`) }));
    await context.close();
  }
  // The result views once more in a narrower window: their drawings follow the width.
  {
    const { page, context } = await openPage(browser, address, { width: 1280, height: 800 });
    await resultViews(page, (name) => page.screenshot({ path: path.join(out, `${name}_1280x800.png`) }));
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
