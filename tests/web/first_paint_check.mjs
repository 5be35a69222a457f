// The page's first seconds: before page.js has come, the choosers show what
// runs, no link points nowhere, and the picture has its size already; a
// page asked for another program goes there before it asks for any file of
// its own; the README link is a page.
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";

// Holds page.js back until `release`; what the page shows meanwhile.
async function beforeScript(browser, address) {
  let release;
  const held = new Promise((r) => (release = r));
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const page = await context.newPage();
  page.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
  await page.route("**/page.js", async (route) => { await held; await route.continue(); });
  await page.goto(address, { waitUntil: "commit" });
  await page.waitForSelector("footer", { state: "attached" });
  await page.waitForTimeout(300);
  const early = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { mode: document.getElementById("mode").value, w: r.width, h: r.height,
             empty: [...document.querySelectorAll("a")].filter((a) => !a.getAttribute("href")).length };
  });
  release();
  return { page, early };
}

export async function checkFirstPaint(browser, url) {
  const { page, early } = await beforeScript(browser, url + "?s=12");
  await page.waitForFunction(() => window.dorven, null, { timeout: 10000 });
  await waitForScreen(page, "title");
  const late = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { w: r.width, h: r.height };
  });
  check(early.mode === "12" && early.empty === 0 && early.w === late.w && early.h === late.h && late.w > 1000,
        `before page.js the chooser says 12, no link is empty, the picture has its size ` +
        `(${JSON.stringify({ early, late })})`);
  await closePage(page);

  // ?program=fonted asks the demo's page for none of the demo's files.
  const asked = [];
  const away = await openPage(browser, url + "?program=fonted", {}, (p) => p.on("request", (r) => asked.push(r.url())));
  await waitForScreen(away, "menu");
  const demoFiles = asked.filter((a) => /dorven-web\.|BINARY\.BIN/.test(a));
  check(demoFiles.length === 0, `?program=fonted goes to the editor's page before any demo file downloads ` +
        `(${demoFiles.join(", ") || "none"})`);
  await closePage(away);

  const readme = await openPage(browser, url);
  await readme.click("#readme");
  await readme.waitForLoadState();
  const r = await readme.evaluate(() => ({ path: location.pathname, h2: document.querySelectorAll("h2").length,
    raw: document.body.textContent.includes("## ") }));
  check(r.path === "/README.html" && r.h2 > 3 && !r.raw, `the README link opens the README as a page (${JSON.stringify(r)})`);
  await closePage(readme);
}
