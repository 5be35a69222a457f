// The demo's web page in Debian's Chromium (Playwright drives it; no browser
// is downloaded). It checks that the page shows what the native headless
// runner snapshots for the same keys, pixel for pixel; that Alt+letter
// reaches the program as NUL + scan code; and that the page does not scroll
// on the keys it takes. With --program-site, a program's own page (made by
// dorven_add_web_page) against the same program run natively: its first
// screen pixel for pixel, its animation, its keys and its end.
//
//   node browser_test.mjs --site BUILD-WEB/site --native BUILD [--screenshot FILE] [--measure]
//        [--program-site NAME-site --program-native PROGRAM]
//
// --screenshot writes a picture of the page (for the README); --measure
// prints the page's load time to the title screen and its frame rates.
import { spawnSync } from "node:child_process";
import { accessSync, constants, copyFileSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join, resolve } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const site = resolve(option("--site", "build-web/site"));
const native = resolve(option("--native", "build"));
const screenshot = option("--screenshot", null);
const measure = process.argv.includes("--measure");
const programSite = option("--program-site", null);
const programNative = option("--program-native", null);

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

let failures = 0;
function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) ++failures;
}

// The keys, and the screens whose pictures are compared when their key
// arrives. The title animates while it waits, so its picture depends on
// when the key comes: it is not compared.
const START = "09:00:00";
const SCRIPT = "wait:10s space wait:1s space wait:1s space wait:1s space";
const COMPARED = [
  { screen: "introduction", file: "002-introduction-space.png" },
  { screen: "text-features", file: "003-text-features-space.png" },
  { screen: "text-effects", file: "004-text-effects-space.png" },
];

const shots = mkdtempSync(join(tmpdir(), "dorven-web-test-"));
const run = spawnSync(join(native, "dorven-demo"),
  ["--headless", "--start-time", START, "--snapshots", shots, "--keys", SCRIPT], { cwd: native, encoding: "utf8" });
check(run.status === 3, "the native headless run of the script ends where the script does (exit code 3)");

// The program's first screen as its native run shows it when Enter comes.
const programShots = mkdtempSync(join(tmpdir(), "dorven-web-program-"));
if (programSite) {
  const programRun = spawnSync(resolve(programNative), ["--headless", "--start-time", START, "--snapshots", programShots,
    "--keys", "wait:1s enter wait:1s esc"], { cwd: native, encoding: "utf8" });
  check(programRun.status === 0,
        `the native run of ${programNative} ends on Esc with exit code 0 (${programRun.status} ${programRun.stderr})`);
}

// The page without BINARY.BIN beside it.
const bare = mkdtempSync(join(tmpdir(), "dorven-web-bare-"));
for (const f of readdirSync(site)) if (f !== "BINARY.BIN") copyFileSync(join(site, f), join(bare, f));

const served = { "/": site, "/native/": shots, "/bare/": bare };
if (programSite) Object.assign(served, { "/program/": resolve(programSite), "/program-native/": programShots });
const { server, url } = await serve(served);
const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});

async function openPage(query, viewport = { width: 1400, height: 1000 }) {
  const page = await browser.newPage({ viewport });
  page.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
  await page.goto(url + query);
  return page;
}

// Until the program waits for a key on `screen` (the picture is then the
// one the native run saw when its key arrived).
async function waitForScreen(page, screen) {
  await page.waitForFunction((s) => window.dorven.screen === s && window.dorven.waiting, screen, { timeout: 20000 });
}

// Canvas pixels against a native snapshot: the number of differing pixels
// and the first of them.
async function compareWithSnapshot(page, file, folder = "native/") {
  return page.evaluate(async (path) => {
    const canvas = document.getElementById("screen");
    const shown = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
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
  }, folder + file);
}

try {
  // 1. The same pictures as the native run, on the same virtual clock.
  {
    const page = await openPage(`?clock=virtual&start=${START}&speed=max`);
    await waitForScreen(page, "title");
    await page.keyboard.press("Space");
    for (const { screen, file } of COMPARED) {
      await waitForScreen(page, screen);
      const result = await compareWithSnapshot(page, file);
      check(result.differing === 0,
            `the ${screen} screen is the native snapshot ${file}` +
            (result.size ? ` (size ${result.size})` : result.differing ? ` (${result.differing} pixels differ, the first at ${result.first.x},${result.first.y})` : ""));
      await page.keyboard.press("Space");
    }
    // On to the closing page, which ends the program: the page says so.
    for (let i = 0; i < 200; ++i) {
      // Some screens animate while they wait for a key: no idle poll says so.
      await page.waitForFunction(() => window.dorven.waiting || window.dorven.ended !== null, null, { timeout: 2000 })
        .catch(() => {});
      if (await page.evaluate(() => window.dorven.ended !== null)) break;
      const [screen, typed] = await page.evaluate(() => [window.dorven.screen, window.dorven.keysTyped]);
      if (screen === "font-editor") {
        for (let r = 0; r < 4; ++r) await page.keyboard.press("ArrowRight");
        await page.keyboard.press("Enter");   // QUIT
      } else {
        await page.keyboard.press("Space");
      }
      await page.waitForFunction((n) => window.dorven.keysTyped > n || window.dorven.ended !== null, typed, { timeout: 20000 });
    }
    const ended = await page.evaluate(() => ({ code: window.dorven.ended, screen: window.dorven.screen,
      shown: !document.getElementById("ended").hidden, again: !!document.getElementById("again") }));
    check(ended.code === 0 && ended.screen === "closing" && ended.shown && ended.again,
          `the closing page ends the program and the page offers to start again (${JSON.stringify(ended)})`);
    await page.close();
  }

  // 2. Alt+letter is NUL + the letter's scan code; space does not scroll a
  // page that could scroll.
  {
    const page = await openPage("", { width: 500, height: 300 });
    await waitForScreen(page, "title");
    await page.keyboard.press("Alt+r");
    await page.waitForFunction(() => window.dorven.keys.length > 0, null, { timeout: 10000 });
    const keys = await page.evaluate(() => window.dorven.keys);
    check(keys[0][0] === 0 && keys[0][1] === 0x13, `Alt+R reaches the program as NUL + 13h (got ${JSON.stringify(keys[0])})`);
    await page.evaluate(() => {
      document.body.style.overflow = "auto";
      const tall = document.createElement("div");
      tall.style.height = "3000px";
      document.body.appendChild(tall);
      window.scrollTo(0, 0);
    });
    for (const key of ["Space", "ArrowDown", "PageDown", "End"]) await page.keyboard.press(key);
    await page.waitForTimeout(200);
    check(await page.evaluate(() => window.scrollY === 0), "space, the arrows, Page Down and End do not scroll the page");
    await page.close();
  }

  // 3. Without its data file the program says so, on the page, and ends.
  {
    const page = await openPage("bare/");
    await page.waitForFunction(() => window.dorven.ended !== null, null, { timeout: 20000 });
    const said = await page.evaluate(() => ({ code: window.dorven.ended,
      text: document.getElementById("output").hidden ? "" : document.getElementById("output").textContent }));
    check(said.code === 1 && said.text.includes("Unable to load binary data file"),
          `a page without BINARY.BIN shows the program's error and its exit code 1 (${JSON.stringify(said)})`);
    await page.close();
  }

  // 5. A program's own page: its first screen is the native run's, it
  // animates while it takes keys, Esc ends it and the page says so.
  if (programSite) {
    // As a visitor gets it (real clock, period speed): the title depends on
    // neither.
    const page = await openPage("program/");
    await waitForScreen(page, "title");
    const result = await compareWithSnapshot(page, "001-title-enter.png", "/program-native/");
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
    await page.close();
  }

  // 4. The README's picture and the measurements: the page as a visitor
  // gets it (real clock, period speed).
  if (screenshot || measure) {
    const page = await openPage("", { width: 1400, height: 1080 });
    await waitForScreen(page, "title");
    const loaded = await page.evaluate(() => window.dorven.titleFrameMs);
    // Frames drawn, and frames the browser showed, over three seconds of the
    // title's animation.
    const rates = await page.evaluate(async () => {
      let shown = 0;
      const drawn0 = window.dorven.frames;
      const t0 = performance.now();
      await new Promise((done) => {
        const step = () => (performance.now() - t0 < 3000 ? (++shown, requestAnimationFrame(step)) : done());
        requestAnimationFrame(step);
      });
      const seconds = (performance.now() - t0) / 1000;
      return { drawn: (window.dorven.frames - drawn0) / seconds, shown: shown / seconds };
    });
    if (measure)
      console.log(`page load to the title's first frame: ${loaded.toFixed(0)} ms; title animation: ` +
                  `${rates.drawn.toFixed(1)} frames drawn a second, ${rates.shown.toFixed(1)} shown`);
    if (screenshot) {
      await page.keyboard.press("Space");
      await waitForScreen(page, "introduction");
      await page.screenshot({ path: screenshot });
    }
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
  rmSync(shots, { recursive: true, force: true });
  rmSync(bare, { recursive: true, force: true });
  rmSync(programShots, { recursive: true, force: true });
}

console.log(failures ? `${failures} check(s) failed` : "all browser checks passed");
process.exit(failures ? 1 : 0);
