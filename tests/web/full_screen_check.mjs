// The font editor's page in full screen keeps the on-screen keys: held
// upright, sideways and on a desk with the keys shown, every key is inside
// the window, uncovered, and gives its key, the editor's PgUp, PgDn and
// Ctrl+Z, Y, C, V among them.
import { check, closePage, openPage } from "./browser.mjs";

const KEYS = [['button[aria-label="Page Up"]', [0, 0x49]], ['button[aria-label="Page Down"]', [0, 0x51]],
              ['button[aria-label="Ctrl Z"]', [0x1a, 0x2c]], ['button[aria-label="Ctrl Y"]', [0x19, 0x15]],
              ['button[aria-label="Ctrl C"]', [0x03, 0x2e]], ['button[aria-label="Ctrl V"]', [0x16, 0x2f]]];

export async function checkFullScreenKeys(browser, url) {
  const devices = [
    { what: "a phone held upright", viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
      deviceScaleFactor: 3 },
    { what: "a phone held sideways", viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true,
      deviceScaleFactor: 3 },
    { what: "a small phone held sideways", viewport: { width: 568, height: 320 }, hasTouch: true, isMobile: true,
      deviceScaleFactor: 2 },
    { what: "a desk with the keys shown", viewport: { width: 1400, height: 1000 } },
  ];
  for (const { what, ...device } of devices) {
    const page = await openPage(browser, url + "fonted/", device);
    await page.waitForFunction(() => window.dorven.screen === "menu" && window.dorven.waiting, null, { timeout: 20000 });
    const press = (selector) => (device.hasTouch ? page.tap(selector) : page.click(selector));
    if (!device.hasTouch) await press("#keys-toggle");
    await press("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 }).catch(() => {});
    // Each key's middle is inside the window and is the key itself.
    const hidden = await page.evaluate(() => {
      const out = [];
      if (!document.fullscreenElement) out.push("not in full screen");
      for (const b of document.querySelectorAll("#touch-keys button")) {
        const r = b.getBoundingClientRect();
        const x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        if (r.width === 0 || r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5 ||
            document.elementFromPoint(x, y) !== b)
          out.push(b.getAttribute("aria-label") || b.textContent);
      }
      return out;
    });
    check(hidden.length === 0, `in full screen on ${what} every on-screen key is in view (${hidden.join(", ") || "all"})`);
    const before = await page.evaluate(() => window.dorven.keysTyped);
    for (const [selector] of KEYS) await press(`#touch-keys ${selector}`);
    await page.waitForFunction((n) => window.dorven.keysTyped >= n, before + KEYS.length, { timeout: 10000 })
      .catch(() => {});
    const keys = (await page.evaluate(() => window.dorven.keys)).slice(-KEYS.length);
    check(JSON.stringify(keys) === JSON.stringify(KEYS.map(([, k]) => k)),
          `and PgUp, PgDn, Ctrl+Z, Ctrl+Y, Ctrl+C and Ctrl+V give their keys (${JSON.stringify(keys)})`);
    await closePage(page);
  }
}
