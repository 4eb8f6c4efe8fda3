// A number beyond its plausible range on the load tab and on the check tab
// is refused at the field: the program answers 422, the page shows the
// reason naming the range beside the field and the old value stays; a
// plausible value is then taken.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram, setNumber } from './harness.mjs';
import { openTab, clickLeaf } from './results_helpers.mjs';

const SNOW_ALTITUDE = 2401, FIRE_ON = 24001, FIRE_DURATION = 24004;

// Types `typed` into the field, commits it and waits for the reason beside it.
async function refused(page, id, typed) {
  const input = page.locator(`main [data-id="${id}"] input`);
  const old = await input.inputValue();
  await input.fill(typed);
  await input.press('Enter');
  // The sheet shown again: the old value back in the field, the reason beside it.
  await page.waitForFunction(([field, shown]) => {
    const e = document.querySelector(`main [data-id="${field}"] input`);
    return e && e.value === shown && document.querySelector(`main [data-id="${field}"] [role="alert"]`);
  }, [id, old]);
  assert.equal(await page.locator(`main [data-id="${id}"] input`).getAttribute('aria-invalid'), 'true');
  return page.locator(`main [data-id="${id}"] [role="alert"]`).textContent();
}

test('values beyond the plausible range are refused at the load and check fields', { timeout: 60000 }, async () => {
  await withProgram('RNG', async (page, opened, run) => {
    await openTab(page, 'Belastung');
    await clickLeaf(page, 'Schneelasten');
    assert.match(await refused(page, SNOW_ALTITUDE, '6000'), /6000 m liegt außerhalb des zulässigen Bereichs -500 bis 5000 m/);
    await setNumber(page, 'main', SNOW_ALTITUDE, '750', '750');
    assert.equal(await page.locator(`main [data-id="${SNOW_ALTITUDE}"] [role="alert"]`).count(), 0);

    await openTab(page, 'Nachweise');
    await clickLeaf(page, 'Brandschutz');
    await page.click(`main [data-id="${FIRE_ON}"] input[type="checkbox"]`);
    await page.waitForSelector(`main [data-id="${FIRE_DURATION}"] input`);
    assert.match(await refused(page, FIRE_DURATION, '300'), /300 min liegt außerhalb des zulässigen Bereichs 0 bis 240 min/);
    assert.match(await refused(page, FIRE_DURATION, 'dreißig'), /keine gültige Zahl/);
    await setNumber(page, 'main', FIRE_DURATION, '60', '60');

    // The refusals are the only failed requests, each a 422.
    assert.ok(opened.errors.length >= 3, opened.errors.join());
    for (const e of opened.errors) assert.match(e, /^422 .*\/api\/event$|status of 422/, e);
    await opened.context.close();
  });
});
