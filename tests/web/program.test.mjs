// End to end around the main menu: the printed document opens in a new tab,
// refused requests change nothing, one writer per component.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { startProgram, launchBrowser, openPage, buildDir } from './harness.mjs';

test('drucken opens the rendered document in a new tab', { timeout: 90000 }, async () => {
  const run = startProgram('WEB2');
  const browser = await launchBrowser();
  try {
    const { page, context, errors } = await openPage(browser, await run.address);
    // "drucken" opens the print menu; "im Viewer einsehen" shows the document.
    await page.click('header .tool[title="drucken"]');
    await page.waitForSelector('#sheet-dialog[open]');
    assert.equal(await page.locator('#sheet-dialog h2').textContent(), 'Drucklisten');
    const opened = context.waitForEvent('page');
    await page.click('#sheet-dialog [data-id="2"]');
    const doc = await opened;
    await doc.waitForURL(/\/doc$/);  // the tab opens with the click and shows the document once it is made
    await doc.waitForLoadState();
    assert.match(await doc.content(), /WEB2/);
    assert.ok((await doc.locator('svg').count()) > 0, 'the document draws its pictures');
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await page.click('header .tool[title="Ende"]');
    assert.equal(await run.exited, 0, run.stderr());
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    run.child.kill();
  }
});

test('refused requests and a second run change nothing', { timeout: 60000 }, async () => {
  const run = startProgram('WEB3');
  const address = await run.address;
  const base = address.replace(/\/\?token=.*/, '');
  try {
    // Without the secret, from a foreign origin, with a malformed body.
    assert.equal((await fetch(base + '/')).status, 403);
    const cookieRes = await fetch(address, { redirect: 'manual' });
    assert.equal(cookieRes.status, 303);
    const cookie = cookieRes.headers.get('set-cookie').split(';')[0];
    const state = await (await fetch(base + '/api/state', { headers: { cookie } })).json();
    assert.equal(state.kind, 'sheet');
    const post = (body, origin) => fetch(base + '/api/event', {
      method: 'POST', headers: { cookie, origin, 'content-type': 'application/json' }, body });
    assert.equal((await post(JSON.stringify({ seq: state.seq, id: 4 }), 'http://evil.example')).status, 403);
    assert.equal((await post('{"seq":', base)).status, 400);
    assert.equal((await post(JSON.stringify({ seq: state.seq, id: 4, edits: [[424242, 'x']] }), base)).status, 400);
    const after = await (await fetch(base + '/api/state', { headers: { cookie } })).json();
    assert.equal(after.seq, state.seq, 'the program still waits on the same sheet');

    // A second run for the same component says so and ends.
    const second = spawnSync(path.join(buildDir, 'kv-tolp2'), ['--no-browser', 'WEB3'], {
      cwd: run.work, encoding: 'utf8', timeout: 20000,
      env: { ...process.env, EXEC: path.join(buildDir, 'exec'), DRAM: path.join(run.work, 'dram'), DISPLAY: '' } });
    assert.equal(second.status, 1);
    assert.match(second.stderr, /wird bereits bearbeitet/);
    assert.doesNotMatch(second.stdout, /http:/);

    // "Ende" through the API ends the program normally.
    assert.equal((await post(JSON.stringify({ seq: state.seq, id: 4 }), base)).status, 200);
    assert.equal(await run.exited, 0, run.stderr());
  } finally {
    run.child.kill();
  }
});
