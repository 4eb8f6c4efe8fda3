// The sheets' own rules in the browser: a click reaches only the nearest
// clickable section within 3 pixels of its line, a purlin span typed as 0
// is shown and kept as 1.60 m, and a refused number of a field drawn
// without a unit still names the quantity's unit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { withProgram, setNumber, redrawn, leaf, tab } from './harness.mjs';


// The clickable lines of the lining sketch on screen: hit value, ends in
// client pixels and the line's half width on screen.
function sketchLines() {
  const root = [...document.querySelectorAll('section.page svg.drawing')].find((s) => s.querySelector('g.hit line'));
  const m = root.getScreenCTM();
  const at = (x, y) => { const p = new DOMPoint(x, y).matrixTransform(m); return [p.x, p.y]; };
  return [...root.querySelectorAll('g.hit')].map((g) => {
    const l = g.querySelector('line.vis');
    const n = (a) => Number(l.getAttribute(a));
    return { hit: g.dataset.hit, a: at(n('x1'), n('y1')), b: at(n('x2'), n('y2')),
             half: n('stroke-width') * m.a / 2, stroke: l.getAttribute('stroke') };
  });
}

test('a click goes to the nearest section within 3 pixels of its line, and nowhere farther', { timeout: 120000 }, async () => {
  await withProgram('HIT', async (page) => {
    const posted = [];
    page.on('request', (r) => {
      if (r.method() === 'POST' && r.url().endsWith('/api/event')) posted.push(r.postDataJSON().edits);
    });
    await tab(page, 'Belastung');
    await leaf(page, 'Innenausbau(1)');
    const lines = await page.evaluate(sketchLines);
    // Two sections that meet: the end of one is the start of the other.
    const near = (p, q) => Math.hypot(p[0] - q[0], p[1] - q[1]) < 0.5;
    const pairs = lines.flatMap((s) => lines.filter((t) => t !== s && near(s.b, t.a)).map((t) => [s, t]));
    assert.ok(pairs.length > 0, 'the sketch has adjacent sections');
    const [first, second] = pairs[0];
    const unit = (s) => { const l = Math.hypot(s.b[0] - s.a[0], s.b[1] - s.a[1]); return [(s.b[0] - s.a[0]) / l, (s.b[1] - s.a[1]) / l]; };
    const [ux, uy] = unit(first);
    const mid = [(first.a[0] + first.b[0]) / 2, (first.a[1] + first.b[1]) / 2];
    posted.length = 0;  // the tab and page clicks
    // 4 pixels beside the drawn line (its edge, half its width from the axis): nothing.
    await page.mouse.click(mid[0] - uy * (first.half + 4), mid[1] + ux * (first.half + 4));
    await page.waitForTimeout(400);
    assert.deepEqual(posted, [], 'a click 4 px away from every section changes nothing');
    // 2 pixels beside it: that section.
    await redrawn(page, () => page.mouse.click(mid[0] - uy * (first.half + 2), mid[1] + ux * (first.half + 2)));
    assert.equal(posted.pop()[0][1], first.hit);
    // 1.5 pixels before the joint, on the first section: the first, not its neighbour.
    const joint = first.b;
    await redrawn(page, () => page.mouse.click(joint[0] - ux * 1.5, joint[1] - uy * 1.5));
    assert.equal(posted.pop()[0][1], first.hit);
    // 1.5 pixels past the joint: the second.
    const [vx, vy] = unit(second);
    await redrawn(page, () => page.mouse.click(joint[0] + vx * 1.5, joint[1] + vy * 1.5));
    assert.equal(posted.pop()[0][1], second.hit);
  });
});

test('a purlin span typed as 0 is shown and kept as 1.60 m', { timeout: 120000 }, async () => {
  await withProgram('SPAN', async (page) => {
    await leaf(page, 'Pfette A');
    if ((await page.locator('main [data-id="40000"] select').inputValue()) !== '2') {
      await page.selectOption('main [data-id="40000"] select', '2');
      await page.waitForSelector('main [data-id="40013"]');
    }
    await page.click('main [data-id="40013"]');
    await page.waitForSelector('#sheet-dialog[open]');
    await setNumber(page, '#sheet-dialog', 10, '0', '1.60');
    await page.click('#sheet-dialog [data-id="2"]');  // bestätigen
    await page.waitForSelector('#sheet-dialog[open]', { state: 'detached' });
    // The sketch labels each span with its length: the first is 1.60 now.
    await page.waitForFunction(() => [...document.querySelectorAll('section.page svg.drawing text')]
      .some((t) => t.textContent === '1.60'));
    await page.click('main [data-id="40013"]');
    await page.waitForSelector('#sheet-dialog[open]');
    assert.equal(await page.inputValue('#sheet-dialog [data-id="10"] input'), '1.60');
  });
});

test('a refused number of a field drawn without a unit names the unit', { timeout: 120000 }, async () => {
  await withProgram('UNIT', async (page) => {
    await tab(page, 'Nachweise');
    await leaf(page, 'Vergleichslängen');
    await redrawn(page, () => page.getByRole('checkbox', { name: 'Vergleichslänge automatisch 1', exact: true }).click());
    const field = page.getByRole('textbox', { name: 'Vergleichslänge 1', exact: true });
    await field.fill('2000');
    await redrawn(page, () => field.press('Enter'));
    assert.equal(await page.locator('section.page [role="alert"]').textContent(),
                 '2000 m liegt außerhalb des zulässigen Bereichs 0 bis 1000 m');
  });
});

// k_mod of solid timber and glulam (EN 1995-1-1 table 3.1, DIN 1052 the
// same values): per service class the classes of load duration ständig,
// lang, mittel, kurz, sehr kurz, and "kurz - sehr kurz" as the mean of the
// last two.
const KMOD = { 1: [0.60, 0.70, 0.80, 0.90, 1.10], 3: [0.50, 0.55, 0.65, 0.70, 0.90] };
const row = (sc, columns) => ['Nutzungsklasse ' + sc, ...[...KMOD[sc], (KMOD[sc][3] + KMOD[sc][4]) / 2]
  .slice(0, columns).map((v) => v.toFixed(2))];
const highlighted = (page) => page.$$eval('section.page svg.drawing', (svgs) => {
  const table = svgs.find((s) => [...s.querySelectorAll('text')].some((t) => t.textContent.startsWith('Nutzungsklasse')));
  return [...table.querySelectorAll('text')].filter((t) => t.style.fontWeight === 'bold').map((t) => t.textContent);
});

test('the main check sheet shows the k_mod table with the chosen service class and the simplified rule\'s note', { timeout: 120000 }, async () => {
  await withProgram('KMOD', async (page) => {
    await tab(page, 'Nachweise');
    await leaf(page, 'Hauptnachweis');
    await redrawn(page, () => page.getByRole('combobox', { name: 'Nutzungsklasse' }).selectOption({ value: '0' }));
    assert.deepEqual(await highlighted(page), row(1, 6));
    await redrawn(page, () => page.getByRole('combobox', { name: 'Nutzungsklasse' }).selectOption({ value: '2' }));
    assert.deepEqual(await highlighted(page), row(3, 6));
    // DIN mode: five classes, and the note while the simplified rule is chosen.
    await tab(page, 'System');
    await leaf(page, 'System');
    await redrawn(page, () => page.getByRole('radio', { name: 'DIN' }).check());
    await tab(page, 'Nachweise');
    await leaf(page, 'Hauptnachweis');
    assert.deepEqual(await highlighted(page), row(3, 5));
    const note = () => page.locator('section.page span.item', { hasText: 'vereinfachend nach DIN 1052' }).count();
    assert.equal(await note(), 0);
    await redrawn(page, () => page.getByRole('radio', { name: 'vereinfachend nach DIN 1052 Abs. 5.2' }).check());
    assert.equal(await note(), 1);
  });
});
