// The demo's web page in Debian's Chromium (Playwright drives it; no browser
// is downloaded). It checks that the page shows what the native headless
// runner snapshots for the built-in tour on the virtual clock, every screen,
// pixel for pixel, in modes 9 and 12; that keys, taps and the on-screen keys
// reach the program as the keyboard's would; that the picture and every
// control fit common window sizes; the address, the screenshots, the loading
// indicator, the page without its data file, and the program chooser between
// the demo's page and the font editor's (fonted/).
//
// With --program-site, a program's own page (made by dorven_add_web_page)
// against the same program run natively (program_check.mjs). With
// --pointer-site, the pointer probe's page (pointer_probe/): taps, clicks,
// strokes and the wheel reach a program that uses the pointer where they
// land (pointer_check.mjs).
//
//   node browser_test.mjs --site BUILD-WEB/site --native BUILD [--screenshot FILE]
//        [--program-site NAME-site --program-native PROGRAM] [--pointer-site pointer-probe-site]
//   node browser_test.mjs --site BUILD-WEB/site --measure [--viewport 1400x1000]
//
// --screenshot writes a picture of the page (for the README); --measure
// measures the page instead of checking it (measure.mjs).
import { copyFileSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { check, closePage, failed, launchBrowser, openPage, waitForScreen } from "./browser.mjs";
import { measure } from "./measure.mjs";
import { checkPrograms } from "./chooser_check.mjs";
import { checkKeyboardUse } from "./keyboard_check.mjs";
import { checkFirstPaint } from "./first_paint_check.mjs";
import { checkFullScreenKeys } from "./full_screen_check.mjs";
import { checkScreenText } from "./screen_text_check.mjs";
import { checkSharp } from "./sharp_check.mjs";
import { checkBare, checkKeys, checkLoading, checkQuery, checkReach, checkScreenshots, checkSize,
         checkTouch } from "./page_checks.mjs";
import { checkPointer } from "./pointer_check.mjs";
import { checkProgram, nativeProgramRun } from "./program_check.mjs";
import { checkTour, nativeTour } from "./tour_check.mjs";
import { serve } from "./serve.mjs";

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const site = resolve(option("--site", "build-web/site"));
const native = resolve(option("--native", "build"));
const screenshot = option("--screenshot", null);
const measuring = process.argv.includes("--measure");
const [viewWidth, viewHeight] = option("--viewport", "1400x1000").split("x").map(Number);
const programSite = option("--program-site", null);
const programNative = option("--program-native", null);
const pointerSite = option("--pointer-site", null);

const MODES = [9, 12];
const tours = measuring ? [] : MODES.map((mode) => ({ mode, ...nativeTour(native, mode) }));

const programShots = programSite && !measuring ? nativeProgramRun(programNative, native) : null;

// The page without BINARY.BIN beside it (its files only: not the font
// editor's page in fonted/).
const bare = mkdtempSync(join(tmpdir(), "dorven-web-bare-"));
for (const f of readdirSync(site, { withFileTypes: true }))
  if (f.isFile() && f.name !== "BINARY.BIN") copyFileSync(join(site, f.name), join(bare, f.name));

const roots = { "/": site, "/bare/": bare };
for (const t of tours) roots[`/native-${t.mode}/`] = t.dir;
if (programShots) Object.assign(roots, { "/program/": resolve(programSite), "/program-native/": programShots });
if (pointerSite) roots["/pointer/"] = resolve(pointerSite);
const { server, url } = await serve(roots);
const compressing = measuring ? await serve({ "/": site }, { gzip: true }) : null;
const browser = await launchBrowser();

try {
  if (measuring) {
    await measure(browser, url, compressing.url, site, { width: viewWidth, height: viewHeight });
  } else {
    for (const t of tours) await checkTour(browser, url, `native-${t.mode}/`, t.mode, t.files);
    await checkKeys(browser, url);
    await checkTouch(browser, url);
    await checkFullScreenKeys(browser, url);
    await checkKeyboardUse(browser, url);
    await checkReach(browser, url);
    await checkSize(browser, url);
    await checkSharp(browser, url);
    await checkQuery(browser, url);
    await checkScreenshots(browser, url);
    await checkLoading(browser, url);
    await checkFirstPaint(browser, url);
    await checkScreenText(browser, url);
    await checkBare(browser, url);
    await checkPrograms(browser, url);
    if (programShots) await checkProgram(browser, url, "program/", "program-native/");
    if (pointerSite) await checkPointer(browser, url, "pointer/");
  }
  // The README's picture: the page as a visitor gets it.
  if (screenshot) {
    const page = await openPage(browser, url, { viewport: { width: 1400, height: 1000 } });
    await waitForScreen(page, "title");
    await page.keyboard.press("Space");
    await waitForScreen(page, "introduction");
    await page.screenshot({ path: screenshot });
    await closePage(page);
  }
} finally {
  await browser.close();
  server.close();
  if (compressing) compressing.server.close();
  for (const t of tours) rmSync(t.dir, { recursive: true, force: true });
  rmSync(bare, { recursive: true, force: true });
  if (programShots) rmSync(programShots, { recursive: true, force: true });
}

if (!measuring) console.log(failed() ? `${failed()} check(s) failed` : "all browser checks passed");
process.exit(failed() ? 1 : 0);
