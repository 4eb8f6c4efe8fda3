// The wind page says when the building sizes h and b disagree with the
// roof and takes the roof's sizes over on request; they stay inputs. The
// default roof is a mono-pitch roof, span 4.90 m, overhangs 0.65 m at both
// ends, pitch 42.5°: between the eaves 4.90 - 2 × 0.65 = 3.60 m wide and
// 3.60 × tan 42.5° = 3.299 m high, shown rounded up to 3.30 m.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram, setNumber } from './harness.mjs';

const H = 2313, B = 2314, L = 2315;
const width = 4.90 - 2 * 0.65;
const height = Math.ceil(width * Math.tan(42.5 * Math.PI / 180) * 100) / 100;

const note = (page) => page.$$eval('section.page span.item', (ts) => ts.map((t) => t.textContent)
  .filter((t) => t.startsWith('Die Gebäudemaße') || t.startsWith('Das Dach ist')));
const field = (page, id) => page.inputValue(`section.page [data-id="${id}"] input`);

test('the wind page notes sizes that disagree with the roof and takes the roof\'s over', { timeout: 120000 }, async () => {
  await withProgram('WIND', async (page) => {
    await page.getByRole('tab', { name: 'Belastung' }).click();
    await page.locator('section.nav').getByRole('button', { name: 'Windlasten', exact: true }).click();
    await page.waitForSelector('.leaf[aria-current="page"]:text-is("Windlasten")');
    assert.deepEqual(await note(page), [], 'h = 10.25 m and b = 8.50 m hold the roof');
    await setNumber(page, 'section.page', H, '3', '3.00');
    assert.deepEqual(await note(page), ['Die Gebäudemaße passen nicht zum Dach:',
                                        `Das Dach ist ${height.toFixed(2)} m hoch (Traufe bis First).`]);
    await setNumber(page, 'section.page', B, '2', '2.00');
    assert.deepEqual(await note(page), ['Die Gebäudemaße passen nicht zum Dach:',
                                        `Das Dach ist ${width.toFixed(2)} m breit und ${height.toFixed(2)} m hoch (Traufe bis First).`]);
    const before = await page.locator(`section.page [data-id="${H}"] input`).elementHandle();
    await page.getByRole('button', { name: 'Maße des Dachs übernehmen' }).click();
    await page.waitForFunction((old) => !old.isConnected, before);
    assert.deepEqual([await field(page, H), await field(page, B), await field(page, L)],
                     [height.toFixed(2), width.toFixed(2), '12.00']);
    assert.deepEqual(await note(page), []);
    // Still inputs: a typed size stays as typed.
    await setNumber(page, 'section.page', B, '20', '20.00');
    assert.deepEqual(await note(page), []);
  });
});
