// The browser the web tests drive: Debian's Chromium (or DORVEN_CHROMIUM),
// through playwright-core, which downloads none. Also the CPU time of all its
// processes, and the check list every test reports into.
import { accessSync, constants, readFileSync, readdirSync } from "node:fs";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";

// Users' browsers live in many places: DORVEN_CHROMIUM, else the PATH.
function findChromium() {
  if (process.env.DORVEN_CHROMIUM) return process.env.DORVEN_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter))
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  throw new Error("no Chromium on the PATH (install Debian's chromium, or set DORVEN_CHROMIUM)");
}

export function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
  });
}

let failures = 0;
export function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) ++failures;
}
export function failed() { return failures; }

// Opens `url` in a page of its own context (viewport, touch, device pixel
// ratio as `device` says); an error on the page fails the test.
export async function openPage(browser, url, device = {}, before = null) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 }, acceptDownloads: true, ...device });
  const page = await context.newPage();
  page.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
  if (before) await before(page);
  await page.goto(url);
  return page;
}
export async function closePage(page) { await page.context().close(); }

// Until the program waits for a key on `screen`.
export async function waitForScreen(page, screen, timeout = 20000) {
  await page.waitForFunction((s) => window.dorven.screen === s && window.dorven.waiting, screen, { timeout });
}

// CPU seconds (user + system) of all the processes below `pid`, not its own:
// below this test's process, the browser (Playwright starts it as a child)
// and its renderer, GPU and utility processes.
export function descendantsCpuSeconds(pid = process.pid) {
  const parent = new Map(), ticks = new Map();
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parent.set(Number(name), Number(fields[1]));
      ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
    } catch {}   // gone meanwhile
  }
  let total = 0;
  for (const [p] of ticks) {
    if (p === pid) continue;
    let q = p;
    while (q && q !== pid) q = parent.get(q);
    if (q === pid) total += ticks.get(p);
  }
  return total / 100;   // USER_HZ is 100 on Linux
}
