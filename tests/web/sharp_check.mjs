// Sharp at every size: at a real 1366 x 768 browser window's inside (1366 x
// 657) no whole multiple of 640 fits, and still every pixel of the mode
// comes out the same width: the frame is enlarged by whole multiples and
// the browser smooths the rest.
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";

// The light each white column of a one-on, one-off frame gives a row of
// the picture, in device pixels: with every pixel the same width, the same.
async function columnLight(page) {
  await page.evaluate(() => {
    const w = window.dorven.frameWidth, h = window.dorven.frameHeight;
    const rgba = new Uint8Array(w * h * 4);
    for (let i = 0; i < w * h; ++i) {
      const on = (i % w) % 2 === 0 ? 255 : 0;
      rgba.set([on, on, on, 255], i * 4);
    }
    Module.page.blit(rgba, w, h);
  });
  await page.waitForTimeout(200);
  const box = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  const png = await page.screenshot({ clip: { x: Math.floor(box.x), y: Math.floor(box.y + box.height / 2), width: Math.ceil(box.width) + 1, height: 1 } });
  return page.evaluate(async ({ data, box }) => {
    const picture = new Image();
    picture.src = "data:image/png;base64," + data;
    await picture.decode();
    const c = document.createElement("canvas");
    c.width = picture.width;
    c.height = 1;
    const g = c.getContext("2d");
    g.drawImage(picture, 0, 0);
    const row = g.getImageData(0, 0, c.width, 1).data;
    const s = box.width / window.dorven.frameWidth, start = box.x - Math.floor(box.x);
    const light = [];
    // Column i's light lies between the middles of its dark neighbours.
    for (let i = 2; i < window.dorven.frameWidth - 2; i += 2) {
      let sum = 0;
      for (let x = 0; x < c.width; ++x) {
        const middle = x + 0.5 - start;
        if (middle > (i - 0.5) * s && middle <= (i + 1.5) * s) sum += row[x * 4 + 1] / 255;
      }
      light.push(sum);
    }
    return { light, s };
  }, { data: png.toString("base64"), box });
}

export async function checkSharp(browser, url) {
  const page = await openPage(browser, url, { viewport: { width: 1366, height: 657 }, deviceScaleFactor: 1 });
  await waitForScreen(page, "title");
  await page.keyboard.press("Space");
  await waitForScreen(page, "introduction");
  const m = await page.evaluate(() => {
    const c = document.getElementById("screen");
    const r = c.getBoundingClientRect();
    return { w: r.width, h: r.height, backingW: c.width, backingH: c.height, frameW: window.dorven.frameWidth,
             frameH: window.dorven.frameHeight };
  });
  const { light, s } = await columnLight(page);
  const mean = light.reduce((a, b) => a + b, 0) / light.length;
  const spread = (Math.max(...light) - Math.min(...light)) / mean;
  check(Math.abs(m.w * 3 - m.h * 4) <= 4 && m.w > 700 && m.backingW % m.frameW === 0 && m.backingH % m.frameH === 0 &&
        spread < 0.3,
        `at 1366 x 657 the picture is ${m.w.toFixed(1)} x ${m.h.toFixed(1)} (${s.toFixed(2)} device pixels a pixel), ` +
        `and every pixel gives the same light within ${(spread * 100).toFixed(0)} % (${mean.toFixed(2)} a column)`);
  await closePage(page);
}
