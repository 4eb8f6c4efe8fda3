// Support symbols and their texts: the supports page draws as many support
// symbols as the geometry page of the same roof (the upper end of a
// mono-pitch rafter too), its field lengths stay off the symbols, and in
// the result drawings no two support letters cover each other.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram, redrawn, leaf } from './harness.mjs';


// Support symbols (triangles) and texts of the page's first drawing, as boxes on screen.
const drawingParts = (page) => page.evaluate(() => {
  const svg = document.querySelector('section.page svg.drawing');
  const r = (n) => { const b = n.getBoundingClientRect(); return { l: b.left, t: b.top, r: b.right, b: b.bottom, text: n.textContent }; };
  const triangles = [...svg.querySelectorAll('polygon.vis, polygon')].filter((p) => p.points.length === 3 && !p.classList.contains('twin'));
  return { triangles: triangles.map(r), texts: [...svg.querySelectorAll('text')].map(r) };
});
const overlaps = (a, b) => Math.min(a.r, b.r) - Math.max(a.l, b.l) > 1 && Math.min(a.b, b.b) - Math.max(a.t, b.t) > 1;

test('the supports page shows every support of the geometry page, its lengths off the symbols', { timeout: 120000 }, async () => {
  await withProgram('SUPP', async (page) => {
    for (const roof of ['0', '2']) {  // mono-pitch roof, roof with collar beam
      await leaf(page, 'System');
      await redrawn(page, () => page.click(`[data-id="310"] button[data-option="${roof}"]`));
      await leaf(page, 'Geometrie');
      const geometry = await drawingParts(page);
      await leaf(page, 'Zwischenlager');
      const supports = await drawingParts(page);
      assert.equal(supports.triangles.length, geometry.triangles.length, `roof ${roof}`);
      for (const t of supports.texts) {
        for (const s of supports.triangles) assert.ok(!overlaps(t, s), `roof ${roof}: "${t.text}" lies on a support symbol`);
      }
    }
  });
});

test('support letters of the result drawings do not cover each other', { timeout: 120000 }, async () => {
  await withProgram('LETT', async (page) => {
    // A support 0.20 m beside the eaves support A: the two lie a few pixels apart.
    await leaf(page, 'Zwischenlager');
    await page.click('[data-id="340"] g.hit[data-hit="0"]');
    await page.waitForSelector('#sheet-dialog[open]');
    const before = page.getByRole('textbox', { name: 'Länge vor dem Lager:' });
    await before.fill('0.2');
    await before.press('Enter');
    await page.waitForFunction(() => document.querySelector('#sheet-dialog input')?.value.trim() === '0.20');
    await page.getByRole('button', { name: 'OK', exact: true }).click();
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    await redrawn(page, () => page.getByRole('tab', { name: 'Ergebnisse' }).click());
    await page.click('section.nav .leaf[data-id="30010"]');
    await page.waitForSelector('section.nav .leaf[data-id="31000"]');
    await redrawn(page, () => page.click('section.nav .leaf[data-id="31000"]'));
    const drawings = await page.$$eval('section.page svg.drawing', (svgs) => svgs.map((s) => [...s.querySelectorAll('text')]
      .filter((t) => /^[A-Z]$/.test(t.textContent)).map((t) => {
        const b = t.getBoundingClientRect();
        return { l: b.left, t: b.top, r: b.right, b: b.bottom, text: t.textContent };
      })));
    const lettered = drawings.filter((d) => d.some((t) => t.text === 'A') && d.some((t) => t.text === 'B'));
    assert.ok(lettered.length >= 1, 'the supports A and B are lettered');
    for (const letters of lettered) {
      for (let i = 0; i < letters.length; ++i) {
        for (let j = i + 1; j < letters.length; ++j) {
          assert.ok(!overlaps(letters[i], letters[j]), `"${letters[i].text}" covers "${letters[j].text}"`);
        }
      }
    }
  });
});
