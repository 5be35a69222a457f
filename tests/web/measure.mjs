// What the page costs a visitor (browser_test.mjs --measure): the program's
// size, the time from the address to the first frame on this computer's
// server and on a slow link, and frames a second and the CPU time of all the
// browser's processes while the title animates at period speed and while the
// program waits at a prompt.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { closePage, descendantsCpuSeconds, openPage, waitForScreen } from "./browser.mjs";

// 1.6 Mbit/s down and up, 150 ms latency, through Chromium's own emulation.
const SLOW = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };
const RUNS = 3;
const SECONDS = 5;

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
}

async function slowLink(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  await cdp.send("Network.emulateNetworkConditions", SLOW);
}

async function firstFrameMs(browser, url, slow) {
  const page = await openPage(browser, url, {}, slow ? slowLink : null);
  await page.waitForFunction(() => (window.dorven.firstFrameMs ?? window.dorven.titleFrameMs) != null, null,
                             { timeout: 60000 });
  const ms = await page.evaluate(() => window.dorven.firstFrameMs ?? window.dorven.titleFrameMs);
  await closePage(page);
  return ms;
}

// The CPU the browser's processes used over SECONDS while the page is left
// alone, then the frames the program drew and the browser showed a second
// (counting the browser's frames asks for every one of them, which costs
// CPU of its own: it is not measured together).
async function rates(page) {
  const drawn0 = await page.evaluate(() => window.dorven.frames);
  const cpu0 = descendantsCpuSeconds();
  const t0 = Date.now();
  await page.waitForTimeout(SECONDS * 1000);
  const wall = (Date.now() - t0) / 1000;
  const cpu = ((descendantsCpuSeconds() - cpu0) / wall) * 100;
  const drawn = ((await page.evaluate(() => window.dorven.frames)) - drawn0) / wall;
  const shown = await page.evaluate(async (seconds) => {
    let frames = 0;
    const t0 = performance.now();
    await new Promise((done) => {
      const step = () => (performance.now() - t0 < seconds * 1000 ? (++frames, requestAnimationFrame(step)) : done());
      requestAnimationFrame(step);
    });
    return frames / ((performance.now() - t0) / 1000);
  }, 2);
  return { drawn, shown, cpu };
}

// `viewport`: the window the animation is measured in (the picture's size
// is much of the browser's work: it scales every frame to it).
export async function measure(browser, url, slowUrl, site, viewport = { width: 1400, height: 1000 }) {
  const wasm = readFileSync(join(site, "dorven-web.wasm"));
  const js = readFileSync(join(site, "dorven-web.js"));
  const rows = [
    ["wasm, bytes", wasm.length],
    ["wasm gzip'd (-9), bytes", gzipSync(wasm, { level: 9 }).length],
    ["dorven-web.js, bytes (gzip'd)", `${js.length} (${gzipSync(js, { level: 9 }).length})`],
  ];
  const local = [], slow = [], slowGzip = [];
  for (let i = 0; i < RUNS; ++i) {
    local.push(await firstFrameMs(browser, url, false));
    slow.push(await firstFrameMs(browser, url, true));
    slowGzip.push(await firstFrameMs(browser, slowUrl, true));
  }
  rows.push(["load to first frame, local server, ms", median(local).toFixed(0)]);
  rows.push(["load to first frame, 1.6 Mbit/s + 150 ms, a server that compresses nothing, ms", median(slow).toFixed(0)]);
  rows.push(["load to first frame, 1.6 Mbit/s + 150 ms, a server that gzips, ms", median(slowGzip).toFixed(0)]);

  const page = await openPage(browser, url, { viewport });
  await waitForScreen(page, "title");
  const picture = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return `${Math.round(r.width)} x ${Math.round(r.height)}`;
  });
  const title = await rates(page);
  await page.keyboard.press("Space");
  await waitForScreen(page, "introduction");
  await page.waitForTimeout(500);
  const prompt = await rates(page);
  await closePage(page);
  const fmt = (r) => `${r.drawn.toFixed(1)} drawn, ${r.shown.toFixed(1)} shown a second; CPU ${r.cpu.toFixed(0)} % of a core`;
  rows.push([`title animating, period speed (window ${viewport.width} x ${viewport.height}, picture ${picture})`, fmt(title)]);
  rows.push(["at a prompt (introduction)", fmt(prompt)]);
  for (const [what, value] of rows) console.log(`measure  ${what.padEnd(84)} ${value}`);
}
