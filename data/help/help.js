// The search of the help: every page has the field; the index lists the
// pages that hold all words typed, with the place they appear. The pages
// are fetched from the program's own server; nothing leaves this computer.
'use strict';

function words(text) {
  return text.toLowerCase().split(/\s+/).filter((w) => w.length > 0);
}

async function pageText(href) {
  const res = await fetch(href, { credentials: 'same-origin' });
  if (!res.ok) return null;
  const doc = new DOMParser().parseFromString(await res.text(), 'text/html');
  const main = doc.querySelector('main');
  return { title: doc.title.replace(/^KV-TOLP2 Hilfe – /, ''), text: main ? main.textContent.replace(/\s+/g, ' ') : '' };
}

function excerpt(text, word) {
  const at = text.toLowerCase().indexOf(word);
  const start = Math.max(0, at - 60);
  return (start > 0 ? '… ' : '') + text.slice(start, at + 100) + ' …';
}

async function search(query) {
  const list = document.getElementById('treffer');
  const status = document.getElementById('suchstatus');
  if (!list) return;
  list.replaceChildren();
  const ws = words(query);
  if (!ws.length) { status.textContent = ''; return; }
  status.textContent = 'Suche …';
  const links = [...document.querySelectorAll('#themen a[href$=".html"]')];
  const seen = new Set();
  let found = 0;
  for (const a of links) {
    const href = a.getAttribute('href');
    if (seen.has(href)) continue;
    seen.add(href);
    const page = await pageText(href);
    if (!page) continue;
    const lower = page.text.toLowerCase();
    if (!ws.every((w) => lower.includes(w))) continue;
    ++found;
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = href;
    link.textContent = page.title;
    const text = document.createElement('span');
    text.className = 'auszug';
    text.textContent = excerpt(page.text, ws[0]);
    item.append(link, text);
    list.append(item);
  }
  status.textContent = found ? found + (found === 1 ? ' Seite enthält ' : ' Seiten enthalten ') + '„' + query + '“:'
                             : 'Keine Seite enthält „' + query + '“.';
}

document.addEventListener('DOMContentLoaded', () => {
  const field = document.getElementById('suche');
  if (!field) return;
  const onIndex = !!document.getElementById('treffer');
  const query = new URLSearchParams(location.search).get('suche') || '';
  if (onIndex && query) { field.value = query; search(query); }
  field.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    if (onIndex) search(field.value);
    else location.href = 'index.html?suche=' + encodeURIComponent(field.value);
  });
});
