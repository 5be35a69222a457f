// The page as visitors get it: keys and touch, the picture's size at common
// window sizes, every control in reach, the address, the screenshot, the
// loading indicator and the page without its data file.
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";

const PHONE = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };

// Alt+letter is NUL + the letter's scan code; space does not scroll a page
// that could scroll.
export async function checkKeys(browser, url) {
  const page = await openPage(browser, url, { viewport: { width: 500, height: 300 } });
  await waitForScreen(page, "title");
  await page.keyboard.press("Alt+r");
  await page.waitForFunction(() => window.dorven.keys.length > 0, null, { timeout: 10000 });
  const keys = await page.evaluate(() => window.dorven.keys);
  check(keys[0][0] === 0 && keys[0][1] === 0x13, `Alt+R reaches the program as NUL + 13h (got ${JSON.stringify(keys[0])})`);
  await page.evaluate(() => {
    const tall = document.createElement("div");
    tall.style.height = "3000px";
    document.body.appendChild(tall);
    window.scrollTo(0, 0);
  });
  for (const key of ["Space", "ArrowDown", "PageDown", "End"]) await page.keyboard.press(key);
  await page.waitForTimeout(200);
  check(await page.evaluate(() => window.scrollY === 0), "space, the arrows, Page Down and End do not scroll the page");
  await closePage(page);
}

// A touch-only visitor: the on-screen keys are there, a tap on the picture
// is the space bar, the keys give what their labels say.
export async function checkTouch(browser, url) {
  const page = await openPage(browser, url, PHONE);
  await waitForScreen(page, "title");
  check(await page.isVisible("#touch-keys"), "on a touch screen the on-screen keys are shown");
  await page.tap("#screen");
  await page.waitForFunction(() => window.dorven.keysTyped > 0, null, { timeout: 10000 }).catch(() => {});
  let keys = await page.evaluate(() => window.dorven.keys);
  check(keys.length === 1 && keys[0][0] === 0x20 && keys[0][1] === 0x39,
        `a tap on the picture is the space bar (${JSON.stringify(keys)})`);
  // Esc last: it may end the demo, and then no key goes in.
  const cases = [['button[aria-label="Up"]', [0, 0x48]], ['text-is("Ins")', [0, 0x52]],
                 ['text-is("Home")', [0, 0x47]], ['text-is("Tab")', [0x09, 0x0f]], ['text-is("R")', [0, 0x13]],
                 ['text-is("M")', [0, 0x32]], ['text-is("Enter")', [0x0d, 0x1c]], ['text-is("Esc")', [0x1b, 0x01]]];
  for (const [selector] of cases) {
    await page.tap(selector.startsWith("button") ? `#touch-keys ${selector}` : `#touch-keys button:${selector}`);
    await page.waitForTimeout(50);
  }
  await page.waitForFunction((n) => window.dorven.keysTyped >= n, cases.length + 1, { timeout: 10000 }).catch(() => {});
  keys = (await page.evaluate(() => window.dorven.keys)).slice(1);
  check(JSON.stringify(keys) === JSON.stringify(cases.map(([, k]) => k)),
        `the on-screen keys Up, Ins, Home, Tab, Alt+R, Alt+M, Enter and Esc give their keys (${JSON.stringify(keys)})`);
  await page.tap("#keys-toggle");
  check(!(await page.isVisible("#touch-keys")), "the Keys button hides the on-screen keys");
  await closePage(page);

  const desk = await openPage(browser, url);
  await desk.waitForSelector("#screen");
  check(!(await desk.isVisible("#touch-keys")), "without a touch screen the on-screen keys start hidden");
  await closePage(desk);
}

// Every control inside the page's width and reachable by scrolling, at
// phone sizes portrait and landscape.
export async function checkReach(browser, url) {
  for (const [width, height] of [[390, 844], [320, 568], [568, 320], [844, 390]]) {
    const page = await openPage(browser, url, { ...PHONE, viewport: { width, height } });
    await page.waitForFunction(() => window.dorven.firstFrameMs !== null, null, { timeout: 20000 });
    const outside = await page.evaluate(() => {
      const out = [];
      const right = document.documentElement.clientWidth;
      const bottom = document.documentElement.scrollHeight;
      for (const e of document.querySelectorAll("header a, select, button")) {
        if (e.closest("[hidden]")) continue;
        const r = e.getBoundingClientRect();
        if (r.left < 0 || r.right > right + 0.5 || r.top + scrollY < 0 || r.bottom + scrollY > bottom + 0.5)
          out.push(e.id || e.textContent.trim());
      }
      if (document.documentElement.scrollWidth > right) out.push("the page is wider than the window");
      return out;
    });
    check(outside.length === 0, `at ${width} x ${height} every control is in reach (${outside.join(", ") || "all"})`);
    await closePage(page);
  }
}

// The picture's size and its room, in CSS pixels.
function measurePicture(page) {
  return page.evaluate(() => {
    const c = document.getElementById("screen").getBoundingClientRect();
    const stage = document.getElementById("stage");
    const room = stage.getBoundingClientRect();
    // The focus ring (2 px all round) is inside the stage, which clips
    // (the layout's own rounding is 1/64 px).
    const ringInside = c.left - 2 >= room.left - 0.02 && c.right + 2 <= room.right + 0.02 &&
                       c.top - 2 >= room.top - 0.02 && c.bottom + 2 <= room.bottom + 0.02;
    // On whole device pixels: half a pixel off, every pixel is smoothed.
    const whole = (v) => Math.abs(v * devicePixelRatio - Math.round(v * devicePixelRatio)) < 0.1;
    return { w: c.width, h: c.height, roomW: stage.clientWidth, roomH: stage.clientHeight, viewH: innerHeight,
             snug: stage.classList.contains("snug"), ringInside,
             onPixels: whole(c.left + scrollX) && whole(c.top + scrollY) && whole(c.width) && whole(c.height) };
  });
}

// The picture: 4:3, the largest that fits the room the page's lines leave,
// a whole multiple of the mode's width when one is within a few per cent,
// with room for its focus ring all round.
export async function checkSize(browser, url) {
  const sizes = [{ width: 1366, height: 768, dpr: 1.25, minHeightShare: 0.8 },
                 { width: 1400, height: 1000, dpr: 1 }, { width: 1920, height: 1080, dpr: 1 },
                 { width: 2560, height: 1440, dpr: 1 },
                 { width: 390, height: 844, dpr: 3, touch: true }];
  for (const s of sizes) {
    const device = { viewport: { width: s.width, height: s.height }, deviceScaleFactor: s.dpr,
                     ...(s.touch ? { hasTouch: true, isMobile: true } : {}) };
    const page = await openPage(browser, url, device);
    await page.waitForFunction(() => window.dorven.firstFrameMs !== null, null, { timeout: 20000 });
    const m = await measurePicture(page);
    // A stage snug around the picture was bounded by its width.
    const fill = m.snug ? m.w / m.roomW : Math.max(m.w / m.roomW, m.h / m.roomH);
    const ok = Math.abs(m.w * 3 - m.h * 4) <= 4 && m.w <= m.roomW + 0.5 && m.h <= m.roomH + 0.5 && fill >= 0.94 &&
               (!s.minHeightShare || m.h >= s.minHeightShare * m.viewH) && m.ringInside && m.onPixels;
    check(ok, `at ${s.width} x ${s.height} (dpr ${s.dpr}) the picture is ${m.w.toFixed(0)} x ${m.h.toFixed(0)}, 4:3, ` +
              `${(fill * 100).toFixed(0)} % of its room (${m.roomW} x ${m.roomH}), its focus ring ` +
              `${m.ringInside ? "inside" : "cut off by"} the room's edges, ${m.onPixels ? "on" : "between"} device pixels` +
              (s.minHeightShare ? `, ${((m.h / m.viewH) * 100).toFixed(0)} % of the window's height` : ""));
    await closePage(page);
  }
}

// The address: names ignore case; a bad s= runs mode 9, says so, and the
// chooser shows 9.
export async function checkQuery(browser, url) {
  const upper = await openPage(browser, url + "?S=12");
  await waitForScreen(upper, "title");
  const u = await upper.evaluate(() => ({ mode: document.getElementById("mode").value,
    height: window.dorven.frameHeight }));
  check(u.mode === "12" && u.height === 480, `S=12 runs mode 12 and the chooser says so (${JSON.stringify(u)})`);
  await closePage(upper);

  const bad = await openPage(browser, url + "?s=7");
  await waitForScreen(bad, "title");
  const b = await bad.evaluate(() => ({ mode: document.getElementById("mode").value,
    height: window.dorven.frameHeight,
    said: document.getElementById("output").hidden ? "" : document.getElementById("output").textContent }));
  check(b.mode === "9" && b.height === 350 && b.said.includes("s=7"),
        `s=7 runs mode 9, says why, and the chooser shows 9 (${JSON.stringify(b)})`);
  await closePage(bad);
}

function chunkOf(png, type) {
  for (let at = 8; at + 8 <= png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString("latin1", at + 4, at + 8) === type) return png.subarray(at + 8, at + 8 + length);
    at += 12 + length;
  }
  return null;
}

// Both screenshots: the mode's pixels with the 4:3 aspect in pHYs, and
// 640 x 480 square pixels.
export async function checkScreenshots(browser, url) {
  const page = await openPage(browser, url);
  await waitForScreen(page, "title");
  const take = async (button) => {
    const [download] = await Promise.all([page.waitForEvent("download"), page.click(button)]);
    const chunks = [];
    for await (const chunk of await download.createReadStream()) chunks.push(chunk);
    return Buffer.concat(chunks);
  };
  const own = await take("#screenshot");
  const ihdr = chunkOf(own, "IHDR"), phys = chunkOf(own, "pHYs");
  check(ihdr && ihdr.readUInt32BE(0) === 640 && ihdr.readUInt32BE(4) === 350 && phys &&
        phys.readUInt32BE(0) === 48 && phys.readUInt32BE(4) === 35 && phys[8] === 0,
        "Screenshot saves 640 x 350 with the pixel's 4:3 shape in pHYs (48:35)");
  const square = await take("#screenshot-43");
  const ihdr2 = chunkOf(square, "IHDR");
  check(ihdr2 && ihdr2.readUInt32BE(0) === 640 && ihdr2.readUInt32BE(4) === 480, "640×480 saves the screen at 640 x 480");
  await closePage(page);
}

// Until the first frame the page says it is loading.
export async function checkLoading(browser, url) {
  let release;
  const held = new Promise((r) => (release = r));
  const page = await openPage(browser, url, {}, (p) =>
    p.route("**/dorven-web.wasm*", async (route) => { await held; await route.continue(); }));
  await page.waitForSelector("#loading", { state: "visible", timeout: 10000 });
  const before = await page.isVisible("#loading");
  release();
  await page.waitForFunction(() => window.dorven.firstFrameMs !== null, null, { timeout: 20000 });
  check(before && !(await page.isVisible("#loading")), "the loading indicator shows until the first frame, then goes");
  await closePage(page);
}

// Without its data file the program says so, on the page, and ends.
export async function checkBare(browser, url) {
  const page = await openPage(browser, url + "bare/");
  await page.waitForFunction(() => window.dorven.ended !== null, null, { timeout: 20000 });
  const said = await page.evaluate(() => ({ code: window.dorven.ended,
    text: document.getElementById("output").hidden ? "" : document.getElementById("output").textContent }));
  check(said.code === 1 && said.text.includes("Unable to load binary data file"),
        `a page without BINARY.BIN shows the program's error and its exit code 1 (${JSON.stringify(said)})`);
  await closePage(page);
}
