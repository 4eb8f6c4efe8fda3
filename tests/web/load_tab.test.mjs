// End to end on the load tab: a dead-load layer edited in the browser reaches
// the saved component and its load case; snow and wind switches change the
// load-case list; a roof-load scheme saved in one component loads in another.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { startProgram, launchBrowser, openPage, setNumber, buildDir } from './harness.mjs';

async function openLoadTab(page) {
  await page.getByRole('tab', { name: 'Belastung' }).click();
  await page.waitForSelector('.tab[aria-selected="true"]:text-is("Belastung")');
}

async function treeNode(page, name) {
  await page.locator('section.nav').getByRole('button', { name, exact: true }).click();
  await page.waitForSelector(`.leaf[aria-current="page"]:text-is("${name}")`);
}

async function treeNames(page) {
  return page.locator('section.nav .leaf').allTextContents();
}

// Runs the saved component through the batch calculation and returns its results export.
function resultsOf(work, id) {
  const run = spawnSync(path.join(buildDir, 'kv-tolp2'), ['--batch', '--json', 'out.json', id], {
    cwd: work, encoding: 'utf8', timeout: 30000,
    env: { ...process.env, EXEC: path.join(buildDir, 'exec'), DRAM: path.join(work, 'dram'), DISPLAY: '' } });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(readFileSync(path.join(work, 'out.json'), 'utf8'));
}

async function endProgram(page, run) {
  await page.click('header .tool[title="Ende"]');
  await page.waitForSelector('.ended');
  assert.equal(await run.exited, 0, run.stderr());
}

test('load tab edits reach the component and its load cases', { timeout: 120000 }, async () => {
  const run = startProgram('LOAD1');
  const browser = await launchBrowser();
  let page;
  try {
    const opened = await openPage(browser, await run.address);
    page = opened.page;
    // A gable roof: both rafters, one-sided snow drift cases.
    await page.click('[data-id="310"] button[data-option="1"]');
    await page.waitForSelector('[data-id="310"] button[data-option="1"][aria-pressed="true"]');
    await openLoadTab(page);
    assert.deepEqual((await treeNames(page)).slice(0, 5),
                     ['ständige Lasten', 'Eigengewicht', 'Außenhaut', 'Innenausbau(1)', 'Innenausbau(2)']);

    // A fourth skin layer of 0.5 kN/m²: 0.55 + 0.02 + 0.06 + 0.50 = 1.130 kN/m².
    await treeNode(page, 'Außenhaut');
    await page.click('main [data-id="2139"] input[type="checkbox"]');
    await page.waitForSelector('main [data-id="2139"] input:checked');
    const text = page.locator('main [data-id="2140"] input');
    await text.fill('Photovoltaik');
    await text.press('Enter');
    await page.waitForFunction(() => document.querySelector('main [data-id="2140"] input')?.value === 'Photovoltaik');
    await setNumber(page, 'main', 2141, '0,5', '0.500');
    await page.waitForFunction(() => [...document.querySelectorAll('main output.ro')].some((o) => o.textContent === '1.130'));

    // Snow: a row-end house has the drift case instead of the one-sided cases.
    await treeNode(page, 'Schneelasten');
    assert.ok((await treeNames(page)).includes('Verwehung links'));
    assert.equal(await page.locator('main [data-id="2404"] button.pick').count(), 4, 'four building models on a gable roof');
    await page.click('main [data-id="2404"] button[data-option="1"]');
    await page.waitForFunction(() => [...document.querySelectorAll('section.nav .leaf')].some((b) => b.textContent === 'Schneeverwehung'));
    assert.ok(!(await treeNames(page)).includes('Verwehung links'));
    // Wind: no wind on the gable.
    await treeNode(page, 'Windlasten');
    await page.click('main [data-id="2302"] input[type="checkbox"]');
    await page.waitForFunction(() => ![...document.querySelectorAll('section.nav .leaf')].some((b) => b.textContent === 'Wind auf Giebel'));
    // The information message of the wind page.
    await page.click('main button[data-id="2318"]');
    await page.waitForSelector('#message-dialog[open]');
    assert.match(await page.locator('#message-dialog').textContent(), /Lösen Sie hierzu zunächst den Automatikschalter!/);
    await page.click('#message-dialog button:text-is("OK")');
    // The wind-and-snow tool opens from the wind page; closed, it changes nothing.
    await page.click('main button[data-id="2317"]');
    await page.waitForSelector('#sheet-dialog[open] h2:text-is("Wind- und Schneelasten")');
    await page.click('#sheet-dialog [data-id="51"]');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });

    await endProgram(page, run);
    assert.deepEqual(opened.errors, []);
    await opened.context.close();

    const inp = readFileSync(path.join(run.work, 'LOAD1.INP'), 'latin1');
    assert.match(inp, / 1 0\.500000 \xAEPhotovoltaik/, 'the layer in #EIGENGEWICHT');
    const results = resultsOf(run.work, 'LOAD1');
    const names = results.load_cases.map((c) => c.name);
    assert.ok(names.includes('Schneeverwehung'), names.join());
    assert.ok(!names.includes('Verwehung links') && !names.includes('Verwehung rechts'), names.join());
    assert.ok(!names.some((n) => n.startsWith('Wind auf Giebel')), names.join());
    // The skin load case: q = 1.130 kN/m² x 0.70 m = 0.791 kN/m down both rafters
    // (overhangs included); the vertical reactions carry all of it.
    const skin = results.load_cases.findIndex((c) => c.name === 'Außenhaut');
    assert.ok(skin >= 0);
    const length = results.roof.members[0].length + results.roof.members[1].length;
    let sumZ = 0;
    for (const n of results.nodes) if (n.reactions_z) sumZ += n.reactions_z[skin];
    assert.ok(Math.abs(-sumZ - 0.791 * length) < 1e-6, `${-sumZ} vs ${0.791 * length}`);
  } catch (e) {
    if (page) await page.screenshot({ path: path.join(run.work, 'failure.png') }).catch(() => {});
    console.error('failure screenshot: ' + path.join(run.work, 'failure.png'));
    throw e;
  } finally {
    await browser.close();
    run.child.kill();
  }
});

test('a roof-load scheme saved in one component loads in another', { timeout: 120000 }, async () => {
  const first = startProgram('LIBA');
  const second = startProgram('LIBB', first.work);  // same user directory: one library
  const browser = await launchBrowser();
  try {
    const a = await openPage(browser, await first.address);
    await openLoadTab(a.page);
    await treeNode(a.page, 'Außenhaut');
    await a.page.click('main button[data-id="2120"]');
    await a.page.waitForSelector('#sheet-dialog[open]');
    assert.equal(await a.page.locator('#sheet-dialog h2').textContent(), 'Dachlasten speichern und laden');
    const name = a.page.locator('#sheet-dialog [data-id="5"] input');
    await name.fill('Ziegeldach');
    await name.press('Enter');
    await a.page.waitForFunction(() => document.querySelector('#sheet-dialog [data-id="5"] input')?.value === 'Ziegeldach');
    await a.page.click('#sheet-dialog button[data-id="6"]');
    await a.page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await endProgram(a.page, first);
    assert.deepEqual(a.errors, []);
    await a.context.close();
    const library = readFileSync(path.join(first.work, 'dram', 'KV-TOLP.DAT'), 'latin1');
    assert.match(library, /#ENTRY\r\n \xAEZiegeldach\xAF\r\n 1 \xAEFalzziegel nach DIN 456 einschl\. Lattung\xAF0\.550000\r\n/);

    const b = await openPage(browser, await second.address);
    await openLoadTab(b.page);
    await treeNode(b.page, 'Innenausbau(1)');
    await b.page.click('main button[data-id="2120"]');
    await b.page.waitForSelector('#sheet-dialog[open]');
    await b.page.click('#sheet-dialog .tab:text-is("laden")');
    await b.page.waitForSelector('#sheet-dialog .tab[aria-selected="true"]:text-is("laden")');
    await b.page.locator('#sheet-dialog [data-id="4"] select').selectOption('0');
    await b.page.waitForSelector('#sheet-dialog button[data-id="7"]:not([disabled])');
    await b.page.click('#sheet-dialog button[data-id="7"]');
    await b.page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await b.page.waitForFunction(() => document.querySelector('main [data-id="2131"] input')?.value === 'Falzziegel nach DIN 456 einschl. Lattung');
    await b.page.waitForFunction(() => [...document.querySelectorAll('main output.ro')].some((o) => o.textContent === '0.630'));
    await endProgram(b.page, second);
    assert.deepEqual(b.errors, []);
    await b.context.close();
    const inp = readFileSync(path.join(second.work, 'LIBB.INP'), 'latin1');
    // Lining 1 now holds the skin's layers and sum (0.63 kN/m², x 0.70 m = 0.441 kN/m).
    assert.match(inp, / 1 0\.550000 \xAEFalzziegel[^\r]*\r\n 1 0\.020000 \xAEDampfsperre[^\r]*\r\n 1 0\.060000 \xAE6 cm[^\r]*\r\n 0 0\.000000 \xAE[^\r]*\r\n 0\.630000 0\.441000\r\n 1 0\.550000/);
  } finally {
    await browser.close();
    first.child.kill();
    second.child.kill();
  }
});
