// The help in the browser: "Hilfe" opens the index in a tab of its own, the
// search finds the pages holding the words, a page's help link opens that
// page's topic with its field table, and a check row of the results'
// summary opens the topic of its check. Everything comes from the
// program's own server.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startProgram, launchBrowser, openPage } from './harness.mjs';
import { openTab, clickLeaf } from './results_helpers.mjs';

test('Hilfe: index, search, a page\'s topic, a result\'s topic', { timeout: 90000 }, async () => {
  const run = startProgram('HLP1');
  const browser = await launchBrowser();
  try {
    const { page, context, errors } = await openPage(browser, await run.address);
    const outside = [];
    context.on('request', (r) => { if (!r.url().startsWith('http://127.0.0.1:') && !r.url().startsWith('data:')) outside.push(r.url()); });

    // "Hilfe" of the main menu: the index in a new tab.
    const opened = context.waitForEvent('page');
    await page.click('header .tool[title="Hilfe"]');
    const help = await opened;
    help.on('pageerror', (e) => errors.push(String(e)));
    await help.waitForURL(/\/help\/index\.html$/);
    await help.waitForSelector('#themen a[href="geometrie.html"]');

    // The search lists the pages that hold every word typed.
    await help.fill('#suche', 'Norddeutsche Tiefebene');
    await help.press('#suche', 'Enter');
    await help.waitForSelector('#suchstatus:text("Seiten enthalten")');  // every page searched
    const found = await help.locator('#treffer li a').allTextContents();
    assert.ok(found.includes('Lastannahmen: wie die Lastfälle entstehen'), found.join(' | '));
    assert.ok(found.includes('Nachweise: Sondernachweis (Norddeutsche Tiefebene)'), found.join(' | '));
    await help.fill('#suche', 'Quasselstrippe');
    await help.press('#suche', 'Enter');
    await help.waitForSelector('#suchstatus:text("Keine Seite enthält")');

    // The help link of the geometry page opens its topic, with the span's range.
    await clickLeaf(page, 'Geometrie');
    await page.waitForSelector('[data-id="320"]');
    await page.click('section.area.page .page-help a');
    await help.waitForURL(/\/help\/geometrie\.html$/);
    const row = help.locator('tr[data-field="Spannweite links"] td');
    assert.deepEqual((await row.allTextContents()).slice(1, 3), ['m', '0 bis 50']);

    // A check row of the summary opens the topic of its check.
    await openTab(page, 'Ergebnisse');
    await clickLeaf(page, 'Zusammenfassung');
    const mainCheck = page.locator('a.help-shape', { hasText: 'Hauptnachweis' });
    await mainCheck.click();
    await help.waitForURL(/\/help\/nachweise\.html#tragfaehigkeit$/);
    assert.match(await help.locator('#tragfaehigkeit').textContent(), /Tragfähigkeit/);
    await help.waitForSelector('#tragfaehigkeit:target');

    await page.click('header .tool[title="Ende"]');
    await page.waitForSelector('.ended');
    assert.equal(await run.exited, 0, run.stderr());
    assert.deepEqual(errors, []);
    assert.deepEqual(outside, [], 'the help needs no network');
    await context.close();
  } finally {
    await browser.close();
    run.child.kill();
  }
});
