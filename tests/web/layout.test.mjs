// Every sheet and dialog at the window sizes users have: each item lies
// inside its sheet (a dialog inside the window, a scrolling area's items
// inside its width), no two items overlap (pictures are backgrounds), every
// control has a name, and the menu bar's buttons are on screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { startProgram, launchBrowser, openPage } from './harness.mjs';
import { everyView } from './every_view.mjs';

// The faults of the view on screen, as readable strings.
function layoutFaults() {
  const faults = [];
  const box = (n) => n.getBoundingClientRect();
  const describe = (n) => `${n.dataset.id || '?'} "${(n.textContent || n.getAttribute('aria-label') || '').trim().slice(0, 40)}"`;
  const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
  const within = (r, o, slack = 1) => r.left >= o.left - slack && r.top >= o.top - slack &&
    r.right <= o.right + slack && r.bottom <= o.bottom + slack;
  for (const t of document.querySelectorAll('header.menu .tool, header.menu .tab')) {
    if (!within(box(t), { left: 0, top: 0, right: vw, bottom: vh })) faults.push(`menu bar: ${describe(t)} off screen`);
  }
  const d = document.querySelector('#sheet-dialog[open], #message-dialog[open]');
  if (d && !within(box(d), { left: 0, top: 0, right: vw, bottom: vh })) faults.push('dialog runs past the window');
  const inners = d ? d.querySelectorAll('.area-inner') : document.querySelectorAll('section.area > .area-inner');
  for (const inner of inners) {
    // An area scrolls down but shows its whole width; a dialog's body holds its items.
    const section = inner.parentElement.matches('section.area') ? inner.parentElement : null;
    const c = box(section || inner);
    const limit = section ? { left: c.left, top: -Infinity, right: c.left + section.clientWidth, bottom: Infinity } : c;
    const items = [...inner.children].filter((n) => n.classList.contains('item') && n.getClientRects().length);
    for (const n of items) if (!within(box(n), limit)) faults.push(`${describe(n)} outside its sheet`);
    // A drawing may frame items it wholly holds (a box round a note).
    const frames = (a, b, n) => n.matches('svg.drawing, :scope > svg.drawing') && within(b, a, 0);
    const solid = items.filter((n) => !n.matches('img') && !n.classList.contains('dialog-area'));
    for (let i = 0; i < solid.length; ++i) {
      for (let j = i + 1; j < solid.length; ++j) {
        const a = box(solid[i]), b = box(solid[j]);
        const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (w <= 1 || h <= 1 || frames(a, b, solid[i]) || frames(b, a, solid[j])) continue;
        faults.push(`${describe(solid[i])} overlaps ${describe(solid[j])}`);
      }
    }
  }
  // The texts of a drawing do not cover one another.
  for (const drawing of (d || document).querySelectorAll('svg.drawing')) {
    const texts = [...drawing.querySelectorAll('text')].filter((t) => t.textContent.trim());
    const frame = box(drawing);
    for (const t of texts) {
      if (!within(box(t), frame, 2)) {
        faults.push(`drawing ${describe(drawing.closest('[data-id]') || drawing).slice(0, 12)}: "${t.textContent}" cut at its edge`);
      }
    }
    for (let i = 0; i < texts.length; ++i) {
      for (let j = i + 1; j < texts.length; ++j) {
        const a = box(texts[i]), b = box(texts[j]);
        if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 2) {
          faults.push(`drawing ${describe(drawing.closest('[data-id]') || drawing).slice(0, 12)}: "${texts[i].textContent}" covers "${texts[j].textContent}"`);
        }
      }
    }
  }
  const scope = d || document;
  for (const c of scope.querySelectorAll('input, select, textarea, button')) {
    const named = c.getAttribute('aria-label') || c.title || (c.id && document.querySelector(`label[for="${c.id}"]`)) ||
      c.closest('label') || (c.tagName === 'BUTTON' && c.textContent.trim());
    if (!named) faults.push(`control without a name: ${c.tagName.toLowerCase()} in ${describe(c.closest('[data-id]') || c)}`);
  }
  return faults;
}

test('every sheet and dialog fits its window at 1024x768, 1366x768 and 1920x1080', { timeout: 600000 }, async () => {
  const run = startProgram('LAYOUT');
  const browser = await launchBrowser();
  const faults = [];
  try {
    for (const [width, height] of [[1024, 768], [1366, 768], [1920, 1080]]) {
      const { page, context } = await openPage(browser, await run.address, { width, height });
      await everyView(page, async (name) => {
        const found = await page.evaluate(layoutFaults);
        for (const f of found) faults.push(`${width}x${height} ${name}: ${f}`);
        // KV_LAYOUT_SHOTS=DIR keeps a picture of every faulty view.
        if (found.length && process.env.KV_LAYOUT_SHOTS) {
          await page.screenshot({ path: `${process.env.KV_LAYOUT_SHOTS}/${name}_${width}x${height}.png` });
        }
      });
      await context.close();
    }
  } finally {
    await browser.close();
    run.child.kill();
  }
  assert.deepEqual(faults, [], `${faults.length} faults:\n${faults.join('\n')}`);
});
