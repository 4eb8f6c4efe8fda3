// Starts kv-tolp2 for a component in a fresh directory and headless Chromium
// (the Debian package; no browser is downloaded) for the browser tests.
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const here = path.dirname(new URL(import.meta.url).pathname);
export const buildDir = path.resolve(process.env.KV_BUILD || path.join(here, '../../build'));

export const CHROMIUM_ARGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];

// Runs "kv-tolp2 --no-browser ID" and resolves once it printed its address;
// `exec` is the installation tree (EXEC), the build's by default.
export function startProgram(id, dir, exec = path.join(buildDir, 'exec')) {
  const work = dir || mkdtempSync(path.join(tmpdir(), 'kvweb-'));
  const dram = path.join(work, 'dram');
  mkdirSync(dram, { recursive: true });
  const child = spawn(path.join(buildDir, 'kv-tolp2'), ['--no-browser', id], {
    cwd: work,
    env: { ...process.env, EXEC: exec, DRAM: dram, TEMP: work, DISPLAY: '' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let stderr = '';
  child.stderr.on('data', (d) => { stderr += d; });
  const exited = new Promise((resolve) => child.on('exit', (code) => resolve(code)));
  const address = new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/KV-TOLP2: (http:\/\/127\.0\.0\.1:\d+\/\?token=[0-9a-f]{64})/);
      if (m) resolve(m[1]);
    });
    child.on('exit', (code) => reject(new Error(`kv-tolp2 ended (${code}) before it printed an address: ${stderr}`)));
  });
  return { work, child, exited, address, stderr: () => stderr };
}

export async function launchBrowser() {
  return chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: CHROMIUM_ARGS });
}

// A page that collects console errors and page errors.
export async function openPage(browser, address, viewport = { width: 1366, height: 768 }) {
  const context = await browser.newContext({ viewport });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('response', (r) => { if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`); });
  await page.goto(address);
  await page.waitForSelector('header.menu');
  return { context, page, errors };
}

// Commits a number field the way a user does: type, then Enter; waits for
// the program's redraw (the field replaced: typed text alike to `shown`
// must not pass for it) showing `shown`.
export async function setNumber(page, scope, id, typed, shown) {
  const input = page.locator(`${scope} [data-id="${id}"] input`);
  await input.fill(typed);
  const typedInto = await input.elementHandle();
  await input.press('Enter');
  await page.waitForFunction(([sel, want, old]) => {
    const e = document.querySelector(sel);
    return e && e !== old && !old.isConnected && e.value === want;
  }, [`${scope} [data-id="${id}"] input`, shown, typedInto]);
}

// Runs `body(page, opened, run)` on a fresh run for component `id` (`opened`
// as from openPage); a failure keeps a screenshot of the page in the run's
// directory. `exec` as for startProgram.
export async function withProgram(id, body, exec) {
  const run = startProgram(id, undefined, exec);
  const browser = await launchBrowser();
  let page;
  try {
    const opened = await openPage(browser, await run.address);
    page = opened.page;
    await body(page, opened, run);
  } catch (e) {
    if (page) await page.screenshot({ path: path.join(run.work, 'failure.png') }).catch(() => {});
    console.error('failure screenshot: ' + path.join(run.work, 'failure.png'));
    throw e;
  } finally {
    await browser.close();
    run.child.kill();
  }
}

// Holds the page's next event `ms` milliseconds on its way to the program;
// the events after it go out as they come (and queue behind it in the page).
export async function holdFirstEvent(page, ms = 800) {
  let held = false;
  await page.route('**/api/event', async (route) => {
    if (!held) {
      held = true;
      await new Promise((r) => setTimeout(r, ms));
    }
    await route.continue();
  });
}

// Clicks and waits for the program's redraw (a new page area).
export async function redrawn(page, click) {
  await page.evaluate(() => { document.querySelector('section.page').dataset.old = '1'; });
  await click();
  await page.waitForSelector('section.page:not([data-old])');
}

// Opens the page `name` of the tree and waits until it is shown.
export async function leaf(page, name) {
  await redrawn(page, () => page.locator('section.nav .leaf', { hasText: name }).first().click());
  await page.waitForSelector(`.leaf[aria-current="page"]:text-is("${name}")`);
}

// Opens the tab `name` (nothing to do when it is open) and waits until it is shown.
export async function tab(page, name) {
  if (await page.locator(`.tab[aria-selected="true"]:text-is("${name}")`).count()) return;
  await redrawn(page, () => page.getByRole('tab', { name }).click());
  await page.waitForSelector(`.tab[aria-selected="true"]:text-is("${name}")`);
}

// Opens the page `name` of the tree by its button and waits until it is shown.
export async function treePage(page, name) {
  await page.getByRole('button', { name, exact: true }).click();
  await page.waitForSelector(`.leaf[aria-current="page"]:text-is("${name}")`);
}

// Ticks or clears the check box of item `id` of the page and waits until the
// redrawn page shows it so.
export async function setBox(page, id, on) {
  const box = page.locator(`main [data-id="${id}"] input[type="checkbox"]`);
  if ((await box.isChecked()) !== on) await box.click();
  await page.waitForFunction(([sel, want]) => {
    const e = document.querySelector(sel);
    return e && e.checked === want;
  }, [`main [data-id="${id}"] input[type="checkbox"]`, on]);
}
