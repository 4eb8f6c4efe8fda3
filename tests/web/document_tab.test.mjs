// "im Viewer einsehen" opens the document's tab in the click itself, before
// the program has even received the event (a tab opened later is what a
// popup blocker refuses), and the tab shows the document once the program
// has answered (the time it took is printed; speed goals live in the
// benchmarks, not in tests).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram } from './harness.mjs';

const VIEW = 2;  // the print menu's "im Viewer einsehen"

test('the document tab opens with the click and shows the document at once', { timeout: 90000 }, async () => {
  await withProgram('DOCT', async (page, opened) => {
    await page.click('header .tool[title="drucken"]');
    await page.waitForSelector('#sheet-dialog[open]');
    // The event is held on its way for two seconds.
    let release;
    const released = new Promise((r) => { release = r; });
    await page.route('**/api/event', async (route) => { await released; await route.continue(); });
    let answeredAt = null;
    page.on('response', async (r) => {
      if (!r.url().includes('/api/state')) return;
      const at = Date.now();
      const v = await r.json().catch(() => ({}));
      if ((v.documents || 0) > 0 && answeredAt === null) answeredAt = at;
    });
    const popup = opened.context.waitForEvent('page', { timeout: 10000 });  // the event is held meanwhile
    await page.click(`#sheet-dialog [data-id="${VIEW}"]`);
    const tab = await popup;  // the program has not seen the click yet
    assert.equal(answeredAt, null);
    release();
    await tab.waitForURL(/\/doc$/, { timeout: 30000 });
    await tab.waitForLoadState('domcontentloaded');  // shown: the document's text is in the tab
    const shownAt = Date.now();
    assert.match(await tab.content(), /DOCT/);
    assert.ok(answeredAt !== null, 'the program answered with the document');
    console.log(`document shown ${shownAt - answeredAt} ms after the answer`);
    assert.deepEqual(opened.errors, []);
  });
});
