// Sharp at every size: at a real 1366 x 768 browser window's inside (1366 x
// 657) no whole multiple of 640 fits. The program enlarges the frame itself
// (by whole multiples, then smoothly the rest, so every pixel of the mode
// comes out the same width: its C++ tests hold it to that) into a canvas of
// the picture's own size in device pixels. Here: the canvas has that size,
// shows the frame where each of the mode's pixels lies (in its colours, in
// their order), and the browser puts it on the screen as it is.
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";

// The canvas's pixels against the frame's: at the middle of each frame
// pixel whose neighbours all have its colour, the canvas has that colour.
async function canvasShowsFrame(page) {
  return page.evaluate(() => {
    const c = document.getElementById("screen");
    const shown = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    const fw = window.dorven.frameWidth, fh = window.dorven.frameHeight, frame = window.dorven.framePixels();
    const at = (x, y) => (y * fw + x) * 4;
    let looked = 0, wrong = 0;
    for (let fy = 1; fy + 1 < fh; ++fy)
      for (let fx = 1; fx + 1 < fw; ++fx) {
        const i = at(fx, fy);
        let uniform = true;
        for (const [dx, dy] of [[-1, 0], [1, 0], [0, -1], [0, 1], [-1, -1], [1, 1], [-1, 1], [1, -1]]) {
          const j = at(fx + dx, fy + dy);
          if (frame[j] !== frame[i] || frame[j + 1] !== frame[i + 1] || frame[j + 2] !== frame[i + 2]) uniform = false;
        }
        if (!uniform) continue;
        const tx = Math.floor(((fx + 0.5) * c.width) / fw), ty = Math.floor(((fy + 0.5) * c.height) / fh);
        const k = (ty * c.width + tx) * 4;
        ++looked;
        if (shown[k] !== frame[i] || shown[k + 1] !== frame[i + 1] || shown[k + 2] !== frame[i + 2]) ++wrong;
      }
    return { looked, wrong };
  });
}

// The share of the canvas's pixels that the screen shows unchanged.
async function shownAsItIs(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const png = await page.screenshot({ clip: box });
  return page.evaluate(async (data) => {
    const picture = new Image();
    picture.src = "data:image/png;base64," + data;
    await picture.decode();
    const c = document.getElementById("screen");
    if (picture.width !== c.width || picture.height !== c.height) return 0;
    const copy = document.createElement("canvas");
    copy.width = picture.width;
    copy.height = picture.height;
    const g = copy.getContext("2d");
    g.drawImage(picture, 0, 0);
    const screen = g.getImageData(0, 0, copy.width, copy.height).data;
    const own = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let same = 0;
    for (let i = 0; i < own.length; i += 4)
      if (screen[i] === own[i] && screen[i + 1] === own[i + 1] && screen[i + 2] === own[i + 2]) ++same;
    return same / (own.length / 4);
  }, png.toString("base64"));
}

export async function checkSharp(browser, url) {
  const page = await openPage(browser, url, { viewport: { width: 1366, height: 657 }, deviceScaleFactor: 1 });
  await waitForScreen(page, "title");
  await page.keyboard.press("Space");
  await waitForScreen(page, "introduction");
  await page.waitForTimeout(200);
  const m = await page.evaluate(() => {
    const c = document.getElementById("screen");
    const r = c.getBoundingClientRect();
    return { w: r.width, h: r.height, backingW: c.width, backingH: c.height };
  });
  check(Math.abs(m.w * 3 - m.h * 4) <= 4 && m.w > 700 && Math.abs(m.backingW - m.w) <= 1 && Math.abs(m.backingH - m.h) <= 1,
        `at 1366 x 657 the picture is ${m.w.toFixed(1)} x ${m.h.toFixed(1)}, drawn at its own ${m.backingW} x ${m.backingH} pixels`);
  const { looked, wrong } = await canvasShowsFrame(page);
  check(looked > 10000 && wrong === 0, `the canvas shows the frame: ${looked - wrong} of ${looked} frame pixels' middles`);
  const same = await shownAsItIs(page);
  check(same > 0.99, `the screen shows the canvas as it is: ${(same * 100).toFixed(1)} % of its pixels unchanged`);
  await closePage(page);
}
