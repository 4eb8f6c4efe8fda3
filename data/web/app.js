// The page of the browser front end. It draws whatever sheet the program
// runs and reports the user's events; every decision stays in the program.
// Nothing received is ever inserted as HTML: texts go in as text nodes.
'use strict';

const state = { seq: -1, view: null, documents: null, helps: null, busy: false, queue: [], redrawing: false, waitingFor: null,
                retype: null, docTab: null, docAfter: null, sentAt: null };
// The page's own timing of each answered event (timeAnswer, see
// docs/PERFORMANCE.md).
const timings = [];
window.kvTimings = timings;
const SVG = 'http://www.w3.org/2000/svg';

function el(tag, attrs, ...children) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attrs || {})) {
    if (v === undefined || v === null) continue;
    if (k.startsWith('aria-')) { e.setAttribute(k, String(v)); continue; }  // "true"/"false" spelled out
    if (v === false) continue;
    if (k === 'class') e.className = v; else e.setAttribute(k, v === true ? '' : String(v));
  }
  for (const c of children) if (c !== null && c !== undefined) e.append(c);
  return e;
}

// An engineering notation written with an underscore ("s_k", "q_b,eff",
// "k_mod", "γ_M") is shown with a real subscript; everything else of the
// text stays plain text. Returns a text node or a fragment of text nodes
// and <sub> elements.
const NOTATION = /(^|[^A-Za-z0-9_])([A-Za-zγψχμ]{1,2})_([A-Za-z0-9]{1,4}(?:,[A-Za-z0-9]{1,4})*)(?![A-Za-z0-9_])/g;
function notation(text) {
  const s = String(text);
  const found = [...s.matchAll(NOTATION)];
  if (!found.length) return document.createTextNode(s);
  const f = document.createDocumentFragment();
  let at = 0;
  for (const m of found) {
    const start = m.index + m[1].length;
    f.append(s.slice(at, start) + m[2], el('sub', {}, m[3]));
    at = m.index + m[0].length;
  }
  f.append(s.slice(at));
  return f;
}

function svg(tag, attrs) {
  const e = document.createElementNS(SVG, tag);
  for (const [k, v] of Object.entries(attrs || {})) e.setAttribute(k, String(v));
  return e;
}

function showStatus(text) {
  const s = document.getElementById('status');
  s.textContent = text;
  s.classList.toggle('show', !!text);
}

async function postJson(path, body) {
  const res = await fetch(path, { method: 'POST', headers: { 'Content-Type': 'application/json' },
                                  body: JSON.stringify(body), credentials: 'same-origin' });
  let reply = {};
  try { reply = await res.json(); } catch (e) { reply = {}; }
  return { status: res.status, reply };
}

// Reports an event of the running sheet with the edits that go with it.
// From the post until the program's redrawn view has arrived (a taken or
// refused event always brings one), further events wait in order with the
// view they were made on; the program applies each on the view then
// showing when its items still mean the same there, and refuses it naming
// the item otherwise (notTaken).
function sendEvent(id, edits, opensDocument) {
  state.retype = null;  // the user has gone on: a value not taken is not put back later
  state.queue.push({ id, edits: edits || [], seq: state.seq, at: performance.now(), opensDocument });
  if (!state.busy) sendNext();
}

async function sendNext() {
  const q = state.queue.shift();
  if (!q) return;
  state.busy = true;
  const sentSeq = state.seq;
  if (q.opensDocument) state.docAfter = sentSeq;  // the main menu after this view ends the wait for the document
  state.sentAt = { seq: sentSeq, at: q.at };  // the next view times the answer, before or after the post's reply
  let redraws = false;
  try {
    const { status, reply } = await postJson('/api/event', { seq: q.seq, id: q.id, edits: q.edits });
    if (status === 400) showStatus(reply.error || 'Eingabe abgelehnt');
    else if (status === 409) notTaken(q, reply);
    else if (status === 200) showStatus('');
    redraws = status === 200 || status === 422;
  } catch (e) {
    showStatus('Verbindung zum Programm unterbrochen');
  }
  if (!redraws) state.sentAt = null;
  if (redraws && state.seq === sentSeq) {
    state.waitingFor = sentSeq;  // render() ends the wait
    setTimeout(() => { if (state.waitingFor === sentSeq) endWait(); }, 5000);  // never wait for good
    return;
  }
  state.busy = false;
  sendNext();
}

// The view answering the last event has come (or will not): events go out again.
function endWait() {
  state.waitingFor = null;
  state.busy = false;
  sendNext();
}

// An event the program could not apply: the view it was made on has gone
// and its item is no longer there or means something else now. Says so,
// naming the item, and puts the typed value back into the field when the
// page still shows it, to be committed again.
function notTaken(q, reply) {
  const field = reply.field ? '„' + reply.field + '“' : 'Eine Eingabe';
  if (reply.value) {
    showStatus(`${field}: „${reply.value}“ wurde nicht übernommen, weil sich die Seite inzwischen geändert hat. ` +
               'Bitte prüfen und erneut bestätigen.');
    state.retype = { id: String(q.edits.length ? q.edits[0][0] : q.id), value: reply.value };
    putBackTyped();
  } else {
    showStatus(`${field} wurde nicht ausgeführt, weil sich die Seite inzwischen geändert hat.`);
  }
}

// The refused value back in its field, if the field is there; it stays typed, not committed.
// It stays through further redraws of the field until the user types into it
// or commits something, or the program changes the field's own value.
function putBackTyped() {
  const r = state.retype;
  if (!r) return;
  const at = `[data-id="${CSS.escape(r.id)}"]`;
  const input = document.querySelector(`${at} input.num, ${at} input[type="text"], ${at} textarea`);
  if (!input || input.disabled) return;
  if (r.shownWith === undefined) r.shownWith = input.dataset.original;
  else if (r.shownWith !== input.dataset.original) { state.retype = null; return; }
  if (input.dataset.putBack) return;
  input.dataset.putBack = '1';
  input.value = r.value;
  input.setAttribute('aria-invalid', 'true');
  input.addEventListener('input', () => { if (state.retype === r) state.retype = null; });
}

async function answer(yes) {
  await postJson('/api/answer', { seq: state.seq, yes });
}

// ---- items -------------------------------------------------------------

// A picture item names its picture ("EuroFlags.bmp" -> pictures/euroflags.svg,
// "Xport-RIMO.bmp" -> pictures/xport_rimo.svg);
// a value picks one of a row of pictures (pictures/euroflags_18.svg).
function pictureUrl(it) {
  const base = it.text.replace(/\.bmp$/i, '').toLowerCase().replace(/-/g, '_');
  return '/pictures/' + base + (it.value !== '' ? '_' + it.value : '') + '.svg';
}

// Help pages open in a tab of their own (one tab for all help), on the
// program's own server; only addresses of the help folder are opened.
function openHelp(address) {
  if (typeof address === 'string' && address.startsWith('/help/')) window.open(address, 'kv-hilfe');
}

function helpLink(address, label) {
  const a = el('a', { class: 'help-link', href: address, target: 'kv-hilfe', title: label, 'aria-label': label }, '?');
  a.addEventListener('click', (e) => { e.preventDefault(); openHelp(address); });
  return a;
}

function place(node, it) {
  node.classList.add('item');
  node.style.left = it.x + 'px';
  node.style.top = it.y + 'px';
  node.dataset.id = it.id;
  node.dataset.x = it.x;
  node.dataset.y = it.y;
  return node;
}

// A field of a table row has no visible caption (the column heading names it);
// its tooltip names it for screen readers and tests instead.
function captionFor(it, input) {
  if (!it.text) {
    if (it.tooltip) input.setAttribute('aria-label', it.tooltip);
    return null;
  }
  const id = 'f' + it.id;
  input.id = id;
  return el('label', { class: 'caption', for: id }, notation(it.text));
}

// Sends a field's value once it is committed: on its change event, or on
// Enter or leaving the field while it differs from the value the program
// drew (a value carried over a redraw raises no change event of its own).
// A redraw removing the focused field commits nothing.
function commitOnce(input, it) {
  input.dataset.original = input.value;
  let sent = false;
  const commit = () => {
    if (sent || state.redrawing || input.value === input.dataset.original) return;
    sent = true;
    input.dataset.committed = '1';  // no longer typing: a redraw shows the program's value
    sendEvent(it.id, [[it.id, input.value]]);
  };
  input.addEventListener('change', commit);
  input.addEventListener('blur', commit);
  if (input.tagName === 'INPUT') input.addEventListener('keydown', (e) => { if (e.key === 'Enter') commit(); });
}

function numberField(it) {
  const input = el('input', { class: 'num', type: 'text', inputmode: 'decimal', disabled: !it.active,
                              'data-format': it.format, 'aria-invalid': it.error ? 'true' : null,
                              'aria-describedby': it.error ? 'e' + it.id : null });
  input.value = it.value.trim();
  input.style.width = (it.w || 64) + 'px';
  const original = input.value;
  input.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') { input.value = original; input.blur(); }
  });
  commitOnce(input, it);
  const wrap = el('div', {}, captionFor(it, input), input, it.unit ? el('span', { class: 'unit' }, it.unit) : null,
                  it.error ? el('span', { class: 'error', id: 'e' + it.id, role: 'alert' }, it.error) : null);
  return wrap;
}

function textField(it, multi) {
  const input = multi ? el('textarea', { rows: Math.max(2, Math.round((it.h || 48) / 20)) }) : el('input', { type: 'text' });
  if (it.max_length) input.maxLength = it.max_length;
  input.value = it.value;
  input.disabled = !it.active;
  input.style.width = (it.w || 200) + 'px';
  commitOnce(input, it);
  return el('div', {}, captionFor(it, input), input);
}

// A list whose entries carry a picture each (a flag beside every national
// annex): drawn as a list box of rows, each a picture and its text.
function pictureList(it) {
  const box = el('div', { class: 'picture-list', role: 'listbox', tabindex: 0, 'aria-label': it.text || it.tooltip || '',
                          'aria-disabled': String(!it.active) });
  box.style.width = (it.w || 300) + 'px';
  box.style.height = (it.h || 190) + 'px';
  const pick = (i) => { if (it.active && i >= 0 && i < (it.choices || []).length) sendEvent(it.id, [[it.id, String(i)]]); };
  (it.choices || []).forEach((c, i) => {
    const picture = (it.choice_pictures || [])[i];
    const row = el('div', { class: 'picture-option', role: 'option', 'aria-selected': String(String(it.value) === String(i)),
                            'data-option': i },
                   picture ? el('img', { src: '/pictures/' + picture + '.svg', alt: '', width: 16, height: 12 })
                           : el('span', { class: 'no-picture' }),
                   el('span', {}, c));
    row.addEventListener('click', () => pick(i));
    box.append(row);
  });
  box.addEventListener('keydown', (e) => {
    const now = Number(it.value);
    if (e.key === 'ArrowDown') { e.preventDefault(); pick(now + 1); }
    if (e.key === 'ArrowUp') { e.preventDefault(); pick(now - 1); }
  });
  return el('div', {}, it.text ? el('span', { class: 'caption' }, notation(it.text)) : null, box);
}

function choiceList(it) {
  if (it.choice_pictures && it.choice_pictures.length) return pictureList(it);
  // A tall list shows its entries as a list box, one row of 19 pixels each.
  const rows = (it.h || 24) >= 60 ? Math.floor(it.h / 19) : 0;
  const select = el('select', { disabled: !it.active, size: rows || null, class: rows ? 'listbox' : null });
  (it.choices || []).forEach((c, i) => select.append(el('option', { value: String(i) }, c)));
  select.value = it.value;
  select.style.minWidth = (it.w || 160) + 'px';
  select.addEventListener('change', () => sendEvent(it.id, [[it.id, select.value]]));
  return el('div', {}, captionFor(it, select), select);
}

function pictureStrip(it) {
  const picks = el('div', { class: 'picks', role: 'group', 'aria-label': it.text || '' });
  (it.choices || []).forEach((name, i) => {
    const b = el('button', { class: 'pick', type: 'button', 'aria-pressed': String(it.value) === String(i),
                             'aria-label': (it.text || '') + ' ' + (i + 1), 'data-option': i, disabled: !it.active },
                 el('img', { src: '/pictures/' + name + '.svg', alt: '', width: it.w || 64, height: it.h || 64 }));
    b.addEventListener('click', () => sendEvent(it.id, [[it.id, String(i)]]));
    picks.append(b);
  });
  return el('div', { class: 'strip' }, it.text ? el('span', { class: 'caption' }, notation(it.text)) : null, picks);
}

function radioGroup(it) {
  const fs = el('fieldset', { class: 'radio' }, el('legend', {}, notation(it.text || '')));
  (it.choices || []).forEach((c, i) => {
    const r = el('input', { type: 'radio', name: 'r' + it.id, value: String(i), disabled: !it.active });
    r.checked = String(it.value) === String(i);
    r.addEventListener('change', () => sendEvent(it.id, [[it.id, String(i)]]));
    fs.append(el('label', {}, r, ' ' + c));
  });
  return fs;
}

function checkBox(it) {
  const c = el('input', { type: 'checkbox', disabled: !it.active });
  c.checked = it.value === '1';
  c.addEventListener('change', () => sendEvent(it.id, [[it.id, c.checked ? '1' : '0']]));
  return el('div', {}, c, captionFor(it, c));
}

function readOnly(it) {
  return el('div', {}, it.text ? el('span', { class: 'caption' }, notation(it.text)) : null,
            el('output', { class: 'ro' }, it.value.trim()), it.unit ? el('span', { class: 'unit' }, it.unit) : null);
}

function shapeNode(s) {
  const p = s.points || [];
  const common = { stroke: s.stroke || '#222', fill: s.fill || 'none', 'stroke-width': s.width || 1 };
  switch (s.kind) {
    case 'line': return svg('line', Object.assign({ x1: p[0], y1: p[1], x2: p[2], y2: p[3], 'stroke-linecap': 'round' }, common));
    case 'polyline': case 'polygon': {
      const pts = [];
      for (let i = 0; i + 1 < p.length; i += 2) pts.push(p[i] + ',' + p[i + 1]);
      return svg(s.kind, Object.assign({ points: pts.join(' ') }, common));
    }
    case 'circle': return svg('circle', Object.assign({ cx: p[0], cy: p[1], r: p[2] }, common));
    case 'arc': {
      const [cx, cy, r, a0, a1] = p;
      const rad = (a) => a * Math.PI / 180;
      const x0 = cx + r * Math.cos(rad(a0)), y0 = cy - r * Math.sin(rad(a0));
      const x1 = cx + r * Math.cos(rad(a1)), y1 = cy - r * Math.sin(rad(a1));
      const large = Math.abs(a1 - a0) > 180 ? 1 : 0;
      return svg('path', Object.assign({ d: `M${x0},${y0} A${r},${r} 0 ${large} 0 ${x1},${y1}` }, common));
    }
    case 'text': {
      const t = svg('text', { x: p[0], y: p[1], 'text-anchor': s.anchor < 0 ? 'start' : s.anchor > 0 ? 'end' : 'middle' });
      svgNotation(t, s.text || '');
      if (s.fill && s.fill !== 'none') t.style.fill = s.fill;  // coloured texts (warnings, utilisations)
      if (s.bold) t.style.fontWeight = 'bold';
      return t;
    }
  }
  return svg('g', {});
}

// A drawing's text with its notations subscripted (tspans, no markup).
function svgNotation(t, text) {
  const parts = notation(text);
  if (parts.nodeType === Node.TEXT_NODE) { t.textContent = text; return; }
  for (const n of parts.childNodes) {
    if (n.nodeType === Node.TEXT_NODE) { t.append(n.textContent); continue; }
    const sub = svg('tspan', { 'baseline-shift': 'sub', 'font-size': '75%' });
    sub.textContent = n.textContent;
    t.append(sub);
  }
}

// ---- clickable shapes -----------------------------------------------------
// A click goes to the nearest clickable shape, and only when it lies within
// 3 screen pixels of it; a shape with no other clickable shape within 12
// pixels gets a touch-sized area (6 pixels round it) instead.
const HIT_NEAR = 3, HIT_TOUCH = 6, HIT_ALONE = 12;

function segmentDistance(px, py, x1, y1, x2, y2) {
  const dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
  const t = l2 ? Math.max(0, Math.min(1, ((px - x1) * dx + (py - y1) * dy) / l2)) : 0;
  return Math.hypot(px - x1 - t * dx, py - y1 - t * dy);
}

function insidePolygon(px, py, p) {
  let inside = false;
  for (let i = 0, j = p.length - 2; i + 1 < p.length; j = i, i += 2) {
    if ((p[i + 1] > py) !== (p[j + 1] > py) && px < (p[j] - p[i]) * (py - p[i + 1]) / (p[j + 1] - p[i + 1]) + p[i]) inside = !inside;
  }
  return inside;
}

// The points of a shape's outline in drawing units (an arc as a polyline).
function outline(s) {
  const p = s.points || [];
  if (s.kind !== 'arc') return p;
  const [cx, cy, r, a0, a1] = p, pts = [];
  for (let k = 0; k <= 24; ++k) {
    const a = (a0 + (a1 - a0) * k / 24) * Math.PI / 180;
    pts.push(cx + r * Math.cos(a), cy - r * Math.sin(a));
  }
  return pts;
}

// Distance in drawing units from (x, y) to the axis of shape `s` (0 inside
// a polygon, a circle or a text's box); `node` is the drawn shape.
function centreDistance(s, node, x, y) {
  const p = outline(s);
  if (s.kind === 'circle') return Math.max(0, Math.hypot(x - p[0], y - p[1]) - p[2]);
  if (s.kind === 'text') {
    const b = node.getBBox();
    return Math.hypot(Math.max(b.x - x, 0, x - b.x - b.width), Math.max(b.y - y, 0, y - b.y - b.height));
  }
  if (s.kind === 'polygon' && insidePolygon(x, y, p)) return 0;
  let d = Infinity;
  for (let i = 0; i + 3 < p.length; i += 2) d = Math.min(d, segmentDistance(x, y, p[i], p[i + 1], p[i + 2], p[i + 3]));
  if (s.kind === 'polygon' && p.length >= 4) d = Math.min(d, segmentDistance(x, y, p[p.length - 2], p[p.length - 1], p[0], p[1]));
  if (p.length === 2) d = Math.hypot(x - p[0], y - p[1]);
  return d;
}

// The gap in drawing units between two boxes (0 when they touch or overlap).
function boxGap(a, b) {
  return Math.hypot(Math.max(0, a.x - b.x - b.width, b.x - a.x - a.width), Math.max(0, a.y - b.y - b.height, b.y - a.y - a.height));
}

// Pixels on screen per drawing unit.
function drawingScale(root) {
  const vb = root.viewBox.baseVal;
  return vb && vb.width ? root.getBoundingClientRect().width / vb.width : 1;
}

// Gives each clickable shape its reach (screen pixels) and a transparent
// twin of that width for the pointer; run once the drawing is on the page.
function sizeHitAreas(root) {
  const hits = [...root.querySelectorAll(':scope > g.hit')];
  const boxes = hits.map((g) => g.querySelector('.vis').getBBox());
  const scale = drawingScale(root);
  hits.forEach((g, i) => {
    const alone = boxes.every((b, k) => k === i || boxGap(boxes[i], b) * scale >= HIT_ALONE);
    g.reach = alone ? HIT_TOUCH : HIT_NEAR;
    const twin = g.querySelector('.twin');
    twin.setAttribute('stroke-width', Number(twin.dataset.width) + 2 * g.reach / scale);
  });
}

// The clickable shape a click at (clientX, clientY) means, or null.
function hitAt(root, clientX, clientY) {
  const m = root.getScreenCTM();
  if (!m) return null;
  const pt = new DOMPoint(clientX, clientY).matrixTransform(m.inverse());
  const scale = drawingScale(root);
  // Within reach of the drawn edge (half the stroke beside the axis); the
  // nearest axis wins where two shapes meet.
  let best = null, bestDistance = Infinity;
  for (const g of root.querySelectorAll(':scope > g.hit')) {
    const d = centreDistance(g.shape, g.querySelector('.vis'), pt.x, pt.y) * scale;
    const half = g.shape.kind === 'text' ? 0 : (g.shape.width || 1) / 2 * scale;
    if (d - half <= (g.reach || HIT_NEAR) && d < bestDistance) { best = g; bestDistance = d; }
  }
  return best;
}

function drawing(it) {
  const root = svg('svg', { class: 'drawing', width: it.w, height: it.h, viewBox: `0 0 ${it.w} ${it.h}`, role: 'img',
                            'data-w': it.w, 'data-h': it.h });
  let clickable = false;
  for (const s of it.shapes || []) {
    const node = shapeNode(s);
    node.classList.add('vis');
    if (s.help) {
      // A result that has a help topic (the check a row stands for) links to it.
      const a = svg('a', { href: s.help, target: 'kv-hilfe', class: 'help-shape', 'aria-label': 'Hilfe: ' + (s.text || '') });
      a.addEventListener('click', (e) => { e.preventDefault(); openHelp(s.help); });
      a.append(node);
      root.append(a);
      continue;
    }
    if (s.hit === undefined) { root.append(node); continue; }
    clickable = true;
    const g = svg('g', { class: 'hit', tabindex: 0, role: 'button', 'data-hit': s.hit, 'aria-label': s.tooltip || '' });
    g.shape = s;
    if (s.kind === 'polygon') node.classList.add('hitpoly');
    const twin = shapeNode(s);
    twin.classList.add('twin');
    twin.dataset.width = s.width || 1;
    twin.setAttribute('stroke', 'transparent');
    twin.setAttribute('stroke-width', (s.width || 1) + 2 * HIT_NEAR);
    if (s.kind === 'polygon') twin.setAttribute('fill', 'transparent');
    if (s.tooltip) { const t = svg('title', {}); t.textContent = s.tooltip; g.append(t); }
    g.append(node, twin);
    const fire = () => sendEvent(it.id, [[it.id, String(s.hit)]]);
    g.addEventListener('keydown', (e) => { if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); fire(); } });
    root.append(g);
  }
  if (clickable) {
    root.addEventListener('click', (e) => {
      const g = hitAt(root, e.clientX, e.clientY);
      if (g) sendEvent(it.id, [[it.id, String(g.shape.hit)]]);
    });
    requestAnimationFrame(() => { if (root.isConnected) sizeHitAreas(root); });
  }
  return root;
}

function itemNode(it, sheet) {
  switch (it.kind) {
    case 'text': {
      // One inline run, so a subscript sits in the line (the item box lays its children out apart).
      const t = notation(it.text);
      return el('span', { class: it.bold ? 'bold' : null }, t.nodeType === Node.TEXT_NODE ? t : el('span', {}, t));
    }
    case 'tree_group': {
      if (!it.id) return el('div', { class: 'tree-group' }, it.text);
      // A group with a page of its own: a bold entry that opens it.
      const g = el('button', { class: 'leaf tree-group', type: 'button', 'aria-current': it.selected ? 'page' : null }, it.text);
      g.addEventListener('click', () => sendEvent(it.id, []));
      return g;
    }
    case 'register_member': {
      const t = el('button', { class: 'tab', role: 'tab', type: 'button', 'aria-selected': String(!!it.selected) }, it.text);
      t.addEventListener('click', () => sendEvent(it.id, []));
      return t;
    }
    case 'tree_leaf': {
      const b = el('button', { class: 'leaf', type: 'button', 'aria-current': it.selected ? 'page' : null, disabled: !it.active }, it.text);
      b.addEventListener('click', () => sendEvent(it.id, []));
      return b;
    }
    case 'number_field': return numberField(it);
    case 'text_field': return textField(it, false);
    case 'multi_line_text': return textField(it, true);
    case 'check_box': return checkBox(it);
    case 'choice_list': return choiceList(it);
    case 'picture_strip': return pictureStrip(it);
    case 'radio_group': return radioGroup(it);
    case 'read_only_value': return readOnly(it);
    case 'drawing': return drawing(it);
    case 'picture': return el('img', { src: pictureUrl(it), alt: '', width: it.w, height: it.h });
    case 'button': {
      const b = el('button', { class: 'button-item' + (it.id === sheet.ok_id ? ' primary' : ''), type: 'button',
                               title: it.tooltip, disabled: !it.active }, it.text || it.tooltip || '');
      if (!it.text && it.w) {
        // A picture button of the sheet: its tool tip is its caption, in its own box.
        b.classList.add('tip-button');
        b.style.width = it.w + 'px';
        b.style.height = it.h + 'px';
      }
      b.addEventListener('click', () => {
        if (it.opens_document) openDocumentTab();
        sendEvent(it.id, [], it.opens_document);
      });
      return b;
    }
  }
  return null;
}

function fillArea(container, items, sheet) {
  const inner = el('div', { class: 'area-inner' });
  let bottom = 0, right = 0;
  for (const it of items) {
    const node = itemNode(it, sheet);
    if (!node) continue;
    if (it.tooltip && !node.title) node.title = it.tooltip;
    // A tree entry is as wide as its item, not as the whole area.
    if ((it.kind === 'tree_leaf' || it.kind === 'tree_group') && it.w) node.style.width = it.w + 'px';
    inner.append(place(node, it));
    if (it.help) {
      const link = place(helpLink(it.help, 'Hilfe: ' + (it.text || it.tooltip || '')), { id: it.id + ':help', x: it.x + (it.w || 100) + 4, y: it.y });
      inner.append(link);
    }
    bottom = Math.max(bottom, it.y + (it.h || 24) + 16);
    right = Math.max(right, it.x + (it.w || 100) + 16);
  }
  inner.style.height = bottom + 'px';
  inner.style.minWidth = right + 'px';
  inner.dataset.w = right;
  inner.dataset.h = bottom;
  container.append(inner);
}

// ---- the main menu (a full-window sheet) --------------------------------

function renderMenu(sheet, frameTitle) {
  const app = document.getElementById('app');
  app.replaceChildren();
  if (!sheet || !sheet.items) return;
  const header = el('header', { class: 'menu' }, el('span', { class: 'brand' }, frameTitle || sheet.title || 'KV-TOLP2'));
  const tabs = el('nav', { class: 'tabs', role: 'tablist' });
  const tools = el('div', { class: 'tools' });
  const areas = el('main', { class: 'areas' });
  const areaItems = {};
  const strip = el('div', { class: 'strip-bar' });
  for (const it of sheet.items) {
    if (it.area) { (areaItems[it.area] = areaItems[it.area] || []).push(it); continue; }
    if (it.kind === 'register_member') {
      const t = el('button', { class: 'tab', role: 'tab', type: 'button', 'aria-selected': String(!!it.selected), 'data-id': it.id }, it.text);
      t.addEventListener('click', () => sendEvent(it.id, []));
      tabs.append(t);
    } else if (it.kind === 'button') {
      // A button with a symbol of its own shows it; its tool tip names it.
      const b = el('button', { class: 'tool', type: 'button', title: it.tooltip, 'data-id': it.id, disabled: !it.active,
                               'aria-label': it.text && it.tooltip ? it.tooltip : null }, it.text || it.tooltip);
      b.addEventListener('click', () => sendEvent(it.id, []));
      tools.append(b);
    } else if (it.kind === 'drawing') {
      // The utilisation strip: under the tabs on every tab.
      strip.prepend(el('div', { class: 'strip', 'data-id': it.id, role: 'status', 'aria-label': it.text || '' }, drawing(it)));
    } else if (it.kind === 'choice_list' && it.active) {
      const list = choiceList(it);
      list.classList.add('result-list-box');
      list.dataset.id = it.id;
      strip.append(list);
    } else if (it.kind === 'area') {
      const section = el('section', { class: 'area ' + (it.id === 101 ? 'nav' : 'page'), 'data-area': it.id,
                                      'aria-label': it.id === 101 ? 'Navigation' : 'Seite', 'data-fit': it.fit_width ? '1' : null });
      if (it.help) section.dataset.help = it.help;
      areas.append(section);
    }
  }
  const close = el('button', { class: 'tool close', type: 'button', title: 'Fenster schließen', 'aria-label': 'Fenster schließen' }, '×');
  close.addEventListener('click', () => postJson('/api/close', { seq: state.seq }));
  tools.append(close);
  header.append(tabs, tools);
  for (const section of areas.children) {
    fillArea(section, areaItems[section.dataset.area] || [], sheet);
    // The page's help: its topic, in the area's corner.
    if (section.dataset.help) section.prepend(el('div', { class: 'page-help' }, helpLink(section.dataset.help, 'Hilfe zu dieser Seite')));
  }
  app.append(header);
  if (strip.children.length) app.append(strip);
  app.append(areas);
  fitAreas();
}

// An area laid out for a narrow window (its items' extent) grows with the
// width shown: positions and drawings are scaled by one factor, kept so the
// area's first 560 pixels fit its height and at most 2.5; the drawings'
// texts grow by at most a quarter so they stay readable without crowding.
function fitAreas() {
  for (const section of document.querySelectorAll('section.area[data-fit]')) {
    const inner = section.querySelector('.area-inner');
    if (!inner) continue;
    const w = Number(inner.dataset.w), h = Number(inner.dataset.h);
    const f = Math.max(1, Math.min(section.clientWidth / w, section.clientHeight / Math.min(h, 560), 2.5));
    for (const node of inner.children) {
      node.style.left = Number(node.dataset.x) * f + 'px';
      node.style.top = Number(node.dataset.y) * f + 'px';
      const svg = node.matches('svg.drawing') ? node : node.querySelector(':scope > svg.drawing');
      if (!svg) continue;
      svg.setAttribute('width', Number(svg.dataset.w) * f);
      svg.setAttribute('height', Number(svg.dataset.h) * f);
      svg.style.setProperty('--drawing-text', 12 * Math.min(f, 1.25) / f + 'px');
    }
    inner.style.height = h * f + 'px';
    inner.style.minWidth = w * f + 'px';
  }
  for (const d of document.querySelectorAll('svg.drawing')) if (d.querySelector(':scope > g.hit')) sizeHitAreas(d);
}

window.addEventListener('resize', fitAreas);

// A dialog: its items, those of a scrollable area inside the area's box.
// The body is sized by the items as drawn (a label may be wider than its
// item's nominal width), so nothing runs past the dialog's edge. A header
// button closes it like Escape: with the cancelling button, else with the
// confirming one (a sheet that only confirms); a sheet that asks for it is
// also cancelled by a click outside.
function renderDialog(sheet) {
  const d = document.getElementById('sheet-dialog');
  d.replaceChildren();
  const body = el('div', { class: 'dialog-body' });
  const areaIds = new Set(sheet.items.filter((it) => it.kind === 'area').map((it) => it.id));
  fillArea(body, sheet.items.filter((it) => !areaIds.has(it.area)), sheet);
  const inner = body.querySelector('.area-inner');
  for (const a of sheet.items.filter((it) => it.kind === 'area')) {
    const box = place(el('section', { class: 'area dialog-area', 'data-area': a.id, 'aria-label': a.tooltip || null }), a);
    box.style.width = a.w + 'px';
    box.style.maxHeight = `min(${a.h}px, calc(100vh - ${a.y + 150}px))`;
    fillArea(box, sheet.items.filter((it) => it.area === a.id), sheet);
    inner.append(box);
  }
  body.style.minWidth = (sheet.w || 400) - 32 + 'px';
  const closeId = sheet.cancel_id || sheet.ok_id;
  const head = el('div', { class: 'dialog-head' }, el('h2', {}, notation(sheet.title || '')));
  if (closeId) {
    const x = el('button', { class: 'dialog-close', type: 'button', title: 'Schließen', 'aria-label': 'Schließen' }, '×');
    x.addEventListener('click', () => sendEvent(closeId, []));
    head.append(x);
  }
  // The dialog's help: its topic, beside the title.
  if (sheet.help) head.insertBefore(helpLink(sheet.help, 'Hilfe: ' + (sheet.title || '')), head.children[1] || null);
  d.append(head, body);
  d.oncancel = (e) => { e.preventDefault(); if (sheet.cancel_id) sendEvent(sheet.cancel_id, []); };
  d.onclick = (e) => {
    if (e.target !== d || !sheet.outside_cancels || !sheet.cancel_id) return;
    const r = d.getBoundingClientRect();
    const outside = e.clientX < r.left || e.clientX > r.right || e.clientY < r.top || e.clientY > r.bottom;
    if (outside) sendEvent(sheet.cancel_id, []);
  };
  if (!d.open) d.showModal();
  // An area that the window cut short takes the items under it along.
  for (const box of inner.querySelectorAll(':scope > section.dialog-area')) {
    const a = sheet.items.find((it) => it.kind === 'area' && String(it.id) === box.dataset.area);
    const shrink = a.h - box.offsetHeight;
    if (shrink <= 0) continue;
    for (const n of inner.children) {
      if (Number(n.dataset.y) >= a.y + a.h) n.style.top = Number(n.dataset.y) - shrink + 'px';
    }
  }
  fitToItems(inner);
}

// Sizes an inner box to its items as drawn (a label may be wider than its
// item's nominal box): a dialog's body by them alone, a scrolling area's
// content at least to its nominal extent.
function fitToItems(inner) {
  const scrolls = inner.parentElement.classList.contains('dialog-area');
  let right = scrolls ? Number(inner.dataset.w) : 0, bottom = scrolls ? Number(inner.dataset.h) : 0;
  for (const area of inner.querySelectorAll(':scope > section.dialog-area > .area-inner')) fitToItems(area);
  for (const n of inner.children) {
    right = Math.max(right, n.offsetLeft + n.offsetWidth + (scrolls ? 8 : 0));
    bottom = Math.max(bottom, n.offsetTop + n.offsetHeight + (scrolls ? 8 : 0));
  }
  inner.style.minWidth = right + 'px';
  inner.style.height = bottom + 'px';
}

function renderMessage(v) {
  const d = document.getElementById('message-dialog');
  d.replaceChildren();
  const body = el('div', { class: 'message-body' });
  for (const line of v.lines || []) body.append(el('p', {}, line));
  const buttons = el('div', { class: 'message-buttons' });
  const add = (text, yes) => {
    const b = el('button', { class: 'button-item' + (yes ? ' primary' : ''), type: 'button' }, text);
    b.addEventListener('click', () => answer(yes));
    buttons.append(b);
    return b;
  };
  let first;
  if (v.question) { first = add('Ja', true); add('Nein', false); } else first = add('OK', true);
  d.append(el('h2', {}, v.title || 'KV-TOLP2'), body, buttons);
  d.oncancel = (e) => { e.preventDefault(); answer(false); };
  if (!d.open) d.showModal();
  first.focus();
}

// A piece of work that takes a while: its title, what it does and how far it
// has come, no buttons; the next view replaces it.
function renderProgress(v) {
  const d = document.getElementById('message-dialog');
  const bar = el('progress', { max: String(Math.max(1, v.total)), value: String(v.done) });
  d.replaceChildren(el('h2', {}, v.title || 'KV-TOLP2'), el('div', { class: 'message-body' }, el('p', {}, v.text), bar));
  d.oncancel = (e) => e.preventDefault();
  if (!d.open) d.showModal();
}

function closeDialog(id) {
  const d = document.getElementById(id);
  if (d.open) d.close();
}

// A button that shows a document opens its tab in the click itself (a
// tab opened later, when the program has answered, is what popup blockers
// refuse); the tab says that the document is being made until it comes.
function openDocumentTab() {
  const w = window.open('', '_blank');
  if (!w) return;
  w.opener = null;
  w.document.title = 'KV-TOLP2 – Dokument';
  w.document.body.textContent = 'Das Dokument wird erstellt …';
  state.docTab = w;
}

// A new document: into the tab opened for it, else into a new one. The main
// menu back without a new document closes the waiting tab.
function showDocuments(v) {
  const count = v.documents || 0;
  if (state.documents === null) state.documents = count;
  const tab = state.docTab && !state.docTab.closed ? state.docTab : null;
  if (count > state.documents) {
    state.documents = count;
    state.docTab = null;
    if (tab) tab.location.replace('/doc');
    else window.open('/doc', '_blank', 'noopener');
  } else if (v.kind === 'sheet' && v.sheet.frameless && state.docTab && state.docAfter !== null && v.seq > state.docAfter) {
    state.docTab = null;  // the program has finished the event without a document
    if (tab) tab.close();
  }
  if (v.kind === 'sheet' && v.sheet.frameless && state.docAfter !== null && v.seq > state.docAfter) state.docAfter = null;
}

// Times the answer to the last event: from the user's action until the
// redrawn view is in the page (`drawn`: the strip shows the new figures)
// and until the next frame has been painted (`painted`), in milliseconds.
function timeAnswer() {
  const t0 = state.sentAt.at;
  state.sentAt = null;
  const entry = { drawn: performance.now() - t0, painted: null };
  timings.push(entry);
  if (timings.length > 1000) timings.shift();
  requestAnimationFrame(() => setTimeout(() => { entry.painted = performance.now() - t0; }, 0));
}

function render(v) {
  state.view = v;
  showDocuments(v);
  if (state.helps === null) state.helps = v.helps || 0;
  else if ((v.helps || 0) > state.helps) {
    state.helps = v.helps;
    openHelp(v.help);
  }
  document.title = v.frame_title ? 'KV-TOLP2 – ' + v.frame_title : 'KV-TOLP2';
  const focusedId = document.activeElement && document.activeElement.closest('[data-id]') ?
    document.activeElement.closest('[data-id]').dataset.id : null;
  const typed = selectionIn(document.activeElement);
  state.redrawing = true;
  let shown;
  try { shown = renderView(v, focusedId, typed); } finally { state.redrawing = false; }
  if (state.sentAt && state.seq !== state.sentAt.seq) timeAnswer();
  if (state.waitingFor !== null && state.seq !== state.waitingFor) endWait();
  return shown;
}

// What the user has typed into the focused field and not yet committed.
function typedText(a) {
  if (!a || !a.dataset || a.dataset.original === undefined || a.dataset.committed ||
      a.value === a.dataset.original) return null;
  return { value: a.value, original: a.dataset.original, start: a.selectionStart, end: a.selectionEnd };
}

// What stands in the focused field and where its caret and selection are,
// typed or not: a redraw keeps them, so that typing it overtook stays and
// text selected to be overwritten is still overwritten by what comes next.
function selectionIn(a) {
  if (!a || !a.dataset || a.dataset.original === undefined || a.dataset.committed ||
      typeof a.selectionStart !== 'number') return null;
  return { value: a.value, original: a.dataset.original, start: a.selectionStart, end: a.selectionEnd };
}

function renderView(v, focusedId, typed) {
  if (v.kind === 'ended') {
    closeDialog('sheet-dialog'); closeDialog('message-dialog');
    document.getElementById('app').replaceChildren(el('p', { class: 'ended' }, 'KV-TOLP2 wurde beendet. Dieses Fenster kann geschlossen werden.'));
    return false;
  }
  if (v.kind === 'sheet') {
    closeDialog('message-dialog');
    if (v.sheet.frameless) { closeDialog('sheet-dialog'); renderMenu(v.sheet, v.frame_title); }
    else { renderMenu(v.background, v.frame_title); renderDialog(v.sheet); }
  } else if (v.kind === 'message') {
    renderMenu(v.background, v.frame_title);
    renderMessage(v);
  } else if (v.kind === 'progress') {
    renderProgress(v);
  }
  if (focusedId) {
    const at = `[data-id="${CSS.escape(focusedId)}"]`;
    const again = document.querySelector(`${at} input, ${at} select, ${at} textarea`);
    if (again) {
      again.focus();
      // Typing that a redraw overtook stays in the field, and so does the
      // selection, unless the program changed the field's value meanwhile.
      if (typed && again.dataset.original === typed.original) {
        again.value = typed.value;
        again.setSelectionRange(typed.start, typed.end);
      }
    }
  }
  putBackTyped();
  return true;
}

// A key of a button of the running sheet (undo and redo of the main menu).
// Typing not yet committed in a field is the field's own to take back.
function pressShortcut(e) {
  const v = state.view;
  if (!v || v.kind !== 'sheet' || !(e.ctrlKey || e.metaKey) || e.altKey || typedText(document.activeElement)) return;
  if (document.getElementById('message-dialog').open) return;
  const key = 'Ctrl+' + (e.shiftKey ? 'Shift+' : '') + e.key.toUpperCase();
  const it = v.sheet.items.find((i) => i.kind === 'button' && (i.shortcuts || []).includes(key));
  if (!it) return;
  e.preventDefault();
  // Inactive now, it may be active on the view an event still in flight brings.
  if (it.active || state.busy) sendEvent(it.id, []);
}

document.addEventListener('keydown', pressShortcut);

async function poll() {
  for (;;) {
    try {
      const res = await fetch('/api/state?after=' + state.seq, { credentials: 'same-origin' });
      if (res.status === 403) { showStatus('Zugriff verweigert: bitte die vom Programm ausgegebene Adresse öffnen'); return; }
      const v = await res.json();
      if (v.seq !== state.seq) {
        state.seq = v.seq;
        if (!render(v)) return;
      }
      if (document.getElementById('status').textContent.startsWith('Verbindung')) showStatus('');
    } catch (e) {
      showStatus('Verbindung zum Programm unterbrochen');
      await new Promise((r) => setTimeout(r, 1000));
    }
  }
}

poll();
