// A program's own page (made by dorven_add_web_page) against the same
// program run natively: its first screen pixel for pixel, its animation,
// its keys and its end.
import { spawnSync } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";
import { START } from "./tour_check.mjs";

// The program's first screen as its native run shows it when Enter comes;
// the folder of its snapshots.
export function nativeProgramRun(programNative, cwd) {
  const shots = mkdtempSync(join(tmpdir(), "dorven-web-program-"));
  const run = spawnSync(resolve(programNative), ["--headless", "--start-time", START, "--snapshots", shots,
    "--keys", "wait:1s enter wait:1s esc"], { cwd, encoding: "utf8" });
  check(run.status === 0, `the native run of ${programNative} ends on Esc with exit code 0 (${run.status} ${run.stderr})`);
  return shots;
}

// Canvas pixels against a native snapshot: the number of differing pixels
// and the first of them.
async function compareWithSnapshot(page, path) {
  return page.evaluate(async (path) => {
    const canvas = { width: window.dorven.frameWidth, height: window.dorven.frameHeight };
    const shown = window.dorven.framePixels();
    const blob = await (await fetch(path)).blob();
    const bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
    if (bitmap.width !== canvas.width || bitmap.height !== canvas.height)
      return { size: `${canvas.width}x${canvas.height} against ${bitmap.width}x${bitmap.height}` };
    const off = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = off.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const expected = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let differing = 0, first = null;
    for (let i = 0; i < expected.length; i += 4)
      if (expected[i] !== shown[i] || expected[i + 1] !== shown[i + 1] || expected[i + 2] !== shown[i + 2]) {
        if (first === null) first = { x: (i / 4) % bitmap.width, y: Math.floor(i / 4 / bitmap.width) };
        ++differing;
      }
    return { differing, first };
  }, path);
}

// As a visitor gets it (real clock, period speed): the title depends on
// neither.
export async function checkProgram(browser, url, pageUrl, shotsUrl) {
  const page = await openPage(browser, url + pageUrl);
  await waitForScreen(page, "title");
  const result = await compareWithSnapshot(page, "/" + shotsUrl + "001-title-enter.png");
  check(result.differing === 0, "the program's title is its native snapshot 001-title-enter.png" +
        (result.size ? ` (size ${result.size})` : result.differing ? ` (${result.differing} pixels differ, the first at ${result.first.x},${result.first.y})` : ""));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.dorven.screen === "play", null, { timeout: 10000 });
  const frames = await page.evaluate(() => window.dorven.frames);
  await page.waitForTimeout(1000);
  const [later, typed] = await page.evaluate(() => [window.dorven.frames, window.dorven.keysTyped]);
  check(later > frames + 5, `the program animates on its page (${later - frames} frames in a second)`);
  await page.keyboard.press("ArrowLeft");
  await page.waitForFunction((n) => window.dorven.keysTyped > n, typed, { timeout: 10000 });
  const key = await page.evaluate(() => window.dorven.keys[window.dorven.keys.length - 1]);
  check(key[0] === 0 && key[1] === 0x4b, `Left reaches the program as NUL + 4Bh while it animates (got ${JSON.stringify(key)})`);
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => window.dorven.ended !== null, null, { timeout: 10000 });
  const ended = await page.evaluate(() => ({ code: window.dorven.ended, shown: !document.getElementById("ended").hidden,
    title: document.title }));
  check(ended.code === 0 && ended.shown, `Esc ends the program with exit code 0 and the page says so (${JSON.stringify(ended)})`);
  await closePage(page);
}
