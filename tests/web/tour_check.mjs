// The built-in tour on the virtual clock, natively (the headless runner's
// snapshots) and on the page (`keys=tour`): every key of the script is a
// snapshot point on both, and each point's canvas must be the native
// snapshot, pixel for pixel. On the virtual clock the page's idle polls are
// machine time, as the headless runner's, so even the screens that animate
// while they wait (the title, the colour swaps) give the same frame at the
// same key: no point is skipped unless it is named in SKIPPED.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { check, closePage, openPage } from "./browser.mjs";

export const START = "09:00:00";
// Points whose picture may differ, with the reason (none: the virtual clock
// makes every one of them reproducible).
const SKIPPED = new Map();

// The native snapshots of the tour in `mode`, in a folder of their own.
export function nativeTour(native, mode) {
  const shots = mkdtempSync(join(tmpdir(), `dorven-web-tour-${mode}-`));
  const run = spawnSync(join(native, "dorven-demo"),
    ["--headless", "--start-time", START, "--snapshots", shots, `/S=${mode}`], { cwd: native, encoding: "utf8" });
  check(run.status === 0, `mode ${mode}: the native headless tour ends on the closing page (exit ${run.status}${run.stderr ? ": " + run.stderr.trim() : ""})`);
  return { dir: shots, files: readdirSync(shots).filter((f) => f.endsWith(".png")).sort() };
}

// The hash page.js takes of the canvas (FNV-1a over R, G, B), of each native
// snapshot as the browser decodes it.
async function nativeHashes(page, prefix, files) {
  return page.evaluate(async ({ prefix, files }) => {
    const out = [];
    for (const file of files) {
      const blob = await (await fetch(prefix + file)).blob();
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
      const off = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = off.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      let h = 0x811c9dc5;
      for (let i = 0; i < data.length; i += 4)
        for (let c = 0; c < 3; ++c) h = Math.imul(h ^ data[i + c], 0x01000193);
      out.push({ width: bitmap.width, height: bitmap.height, hash: h >>> 0 });
    }
    return out;
  }, { prefix, files });
}

// `shotsUrl`: where the server offers the native folder.
export async function checkTour(browser, url, shotsUrl, mode, files) {
  const page = await openPage(browser, url + `?clock=virtual&start=${START}&speed=max&s=${mode}&keys=tour`);
  await page.waitForFunction(() => window.dorven.ended !== null, null, { timeout: 180000 });
  const shown = await page.evaluate(() => window.dorven.snapshots);
  const expected = await nativeHashes(page, shotsUrl, files);
  const names = files.map((f) => f.replace(/\.png$/, ""));
  check(shown.length === names.length && shown.every((s, i) => s.name === names[i]),
        `mode ${mode}: the page's snapshot points are the native run's (${shown.length} against ${names.length}` +
        (shown.length === names.length ? "" : `; the page's last: ${shown.at(-1)?.name}`) + ")");
  const differing = [], skipped = [];
  for (let i = 0; i < Math.min(shown.length, names.length); ++i) {
    const same = shown[i].width === expected[i].width && shown[i].height === expected[i].height &&
                 shown[i].hash === expected[i].hash;
    if (same) continue;
    if (SKIPPED.has(names[i])) skipped.push(`${names[i]} (${SKIPPED.get(names[i])})`);
    else differing.push(names[i]);
  }
  check(names.length > 0 && differing.length === 0,
        `mode ${mode}: all ${names.length} screens of the tour are the native snapshots, pixel for pixel` +
        (differing.length ? ` (differing: ${differing.join(", ")})` : "") +
        `; skipped as animating: ${skipped.length ? skipped.join(", ") : "none"}`);
  const ended = await page.evaluate(() => {
    const box = document.getElementById("ended").getBoundingClientRect();
    const picture = document.getElementById("screen").getBoundingClientRect();
    return { code: window.dorven.ended, screen: window.dorven.screen, shown: !document.getElementById("ended").hidden,
             below: box.top >= picture.bottom - 0.5 };
  });
  check(ended.code === 0 && ended.screen === "closing" && ended.shown && ended.below,
        `mode ${mode}: the closing page ends the program; the page offers to start again below the picture (${JSON.stringify(ended)})`);
  await closePage(page);
}
