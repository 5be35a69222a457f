// The font editor's web page in Debian's Chromium (Playwright drives it): Save
// of a ROM font asks for a name (and the PSF version) and hands the file to
// the browser as a download, Load opens the browser's file chooser and edits
// the chosen font, Save As downloads it under a new name in the format of
// that name, after which Save goes under that name too, Quit ends the program.
// A gzip file of two members padded with zeros, as tapes leave them, opens
// as the font it holds. By touch alone: a file name and the sample line go
// in by the text field, and the editor's glyphs, grid and answers answer
// taps (fonted_pointer_check.mjs).
//
//   node fonted_page_test.mjs --site BUILD-WEB/site/fonted --font FONT.psf.gz
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { gunzipSync, gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { checkEditorPointer } from "./fonted_pointer_check.mjs";
import { serve } from "./serve.mjs";

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const site = resolve(option("--site", "build-web/site/fonted"));
const font = resolve(option("--font", "tests/data/fonts/Uni2-VGA16-doubled.psf.gz"));

let failures = 0;
function check(ok, what) {
  console.log((ok ? "ok   " : "FAIL ") + what);
  if (!ok) ++failures;
}

const { server, url } = await serve({ "/": site });
const browser = await chromium.launch({
  executablePath: process.env.DORVEN_CHROMIUM || "chromium",
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update"],
});
try {
  const page = await browser.newPage({ acceptDownloads: true, viewport: { width: 1400, height: 1000 } });
  page.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
  await page.goto(url);
  const waitFor = (screen) =>
    page.waitForFunction((s) => window.dorven.screen === s && window.dorven.waiting, screen, { timeout: 20000 });
  const press = async (...keys) => {
    for (const k of keys) await page.keyboard.press(k);
  };

  const downloadOf = () => page.waitForEvent("download", { timeout: 20000 });

  // The help line under the picture is whole: its semicolons cut nothing.
  const help = await page.textContent("#help");
  check(help.includes("; Ctrl+Z undoes."), `the editor's help line is all there (${help})`);

  // Save the ROM font under a typed name, as PSF2: the browser downloads it.
  await waitFor("menu");
  await press("ArrowRight", "ArrowRight", "ArrowRight", "Enter");
  await waitFor("prompt");
  const download = downloadOf();
  await page.keyboard.type("rom.psf");
  await press("Enter");
  await waitFor("question");
  await press("2");
  const saved = await download;
  check(saved.suggestedFilename() === "rom.psf", `the download is named rom.psf (${saved.suggestedFilename()})`);
  const bytes = readFileSync(await saved.path());
  check(bytes.length === 32 + 256 * 16 && bytes.readUInt32LE(0) === 0x864ab572,
        `the download is a PSF2 font of 256 glyphs of 8 x 16 (${bytes.length} bytes)`);
  await waitFor("notice");
  await press("Space");

  // Load by the browser's file chooser.
  await waitFor("menu");
  const chooser = page.waitForEvent("filechooser", { timeout: 20000 });
  await press("ArrowLeft", "ArrowLeft", "Enter");  // the bar stays where it was: from Save to Load
  await (await chooser).setFiles(font);
  await waitFor("menu");
  check(true, "the chosen font is open and the menu is back");

  // Edit its glyph 0 and save it: the download is the chosen file, changed.
  await press("Home", "Enter", "Enter", "Alt+s", "Enter", "Escape");
  const second = downloadOf();
  await press("ArrowRight", "ArrowRight", "ArrowRight", "Enter");
  const edited = await second;
  check(edited.suggestedFilename().endsWith(".psf.gz"), `saved under the chosen name (${edited.suggestedFilename()})`);
  const gz = readFileSync(await edited.path());
  check(gz[0] === 0x1f && gz[1] === 0x8b, "a .gz name is written compressed");
  await waitFor("notice");
  await press("Space");

  // Save As under a name that asks for BDF: the download is BDF, so named.
  await waitFor("menu");
  const third = downloadOf();
  await press("ArrowRight", "Enter");  // from Save to Save As
  await waitFor("prompt");
  await page.keyboard.type("edited.bdf");
  await press("Enter");
  const bdf = await third;
  check(bdf.suggestedFilename() === "edited.bdf", `Save As downloads under the typed name (${bdf.suggestedFilename()})`);
  const text = readFileSync(await bdf.path(), "latin1");
  check(text.startsWith("STARTFONT ") && /\nFONTBOUNDINGBOX 16 32 /.test(text) && /\nCHARS 512\n/.test(text),
        "the name's ending gives the format: BDF of the 512 glyphs of 16 x 32");
  await waitFor("notice");
  await press("Space");

  // The font is the new name's now: Save offers it under that name again.
  await waitFor("menu");
  const fourth = downloadOf();
  await press("ArrowLeft", "Enter");  // back to Save
  const again = await fourth;
  check(again.suggestedFilename() === "edited.bdf", `Save goes under the Save As name (${again.suggestedFilename()})`);
  check(readFileSync(await again.path(), "latin1") === text, "and writes the same BDF file");
  await waitFor("notice");
  await press("Space");

  await waitFor("menu");
  await press("End", "Enter");  // Quit, the last item
  await page.waitForFunction(() => window.dorven.ended !== null, null, { timeout: 20000 });
  check(await page.evaluate(() => window.dorven.ended) === 0, "Quit ends the program with exit code 0");

  // The font as two gzip members and a tape's zeros: the page reads every
  // member and takes the zeros as padding, so Save gives the font back whole.
  const scratch = mkdtempSync(join(tmpdir(), "dorven-fonted-page-"));
  try {
    const psf = gunzipSync(readFileSync(font));
    const half = psf.length >> 1;
    const padded = join(scratch, "two-members.psf.gz");
    writeFileSync(padded, Buffer.concat([gzipSync(psf.subarray(0, half)), gzipSync(psf.subarray(half)),
                                         Buffer.alloc(1024)]));
    const members = await browser.newPage({ acceptDownloads: true, viewport: { width: 1400, height: 1000 } });
    members.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
    await members.goto(url);
    await members.waitForFunction(() => window.dorven.screen === "menu" && window.dorven.waiting, null,
                                  { timeout: 20000 });
    const picked = members.waitForEvent("filechooser", { timeout: 20000 });
    await members.keyboard.press("ArrowRight");
    await members.keyboard.press("Enter");
    await (await picked).setFiles(padded);
    await members.waitForFunction(() => ["menu", "error"].includes(window.dorven.screen) && window.dorven.waiting,
                                  null, { timeout: 20000 });
    const opened = await members.evaluate(() => window.dorven.screen);
    check(opened === "menu", `a two-member gzip font padded with zeros opens (${opened})`);
    if (opened === "menu") {
      const back = members.waitForEvent("download", { timeout: 20000 });
      // The bar stays on Load: two steps on to Save.
      for (const k of ["ArrowRight", "ArrowRight", "Enter"]) await members.keyboard.press(k);
      const whole = gunzipSync(readFileSync(await (await back).path()));
      check(whole.equals(psf), `and Save gives every member's bytes back (${whole.length} of ${psf.length})`);
    }
    await members.close();
  } finally {
    rmSync(scratch, { recursive: true, force: true });
  }

  // A touch visitor names a file: while the editor asks, a text field has
  // the focus (a phone raises its keyboard for it), and what the phone's
  // keyboard leaves in it reaches the prompt: a word, a word taken back, a
  // few letters more. The on-screen Enter gives the editor the line.
  const phone = await browser.newPage({ acceptDownloads: true, viewport: { width: 390, height: 844 }, hasTouch: true,
                                        isMobile: true, deviceScaleFactor: 3 });
  phone.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
  await phone.goto(url);
  const phoneAt = (screen) =>
    phone.waitForFunction((s) => window.dorven.screen === s && window.dorven.waiting, screen, { timeout: 20000 });
  await phoneAt("menu");
  check(!(await phone.isVisible("#text-entry")), "no text field while the editor asks for no text");
  for (let i = 0; i < 4; ++i) await phone.tap('#touch-keys button[aria-label="Right"]');  // Edit to Save As
  await phone.tap('#touch-keys button:text-is("Enter")');
  await phoneAt("prompt");
  const field = await phone.evaluate(() => ({ shown: !document.getElementById("text-entry").hidden,
    focused: document.activeElement && document.activeElement.id }));
  check(field.shown && field.focused === "text-field",
        `while the editor asks for a file name the text field is there and has the focus (${JSON.stringify(field)})`);
  await phone.fill("#text-field", "editedX");
  await phone.fill("#text-field", "edited");
  await phone.type("#text-field", ".bdf");
  await phone.waitForFunction(() => window.dorven.text.includes("> edited.bdf_"), null, { timeout: 5000 }).catch(() => {});
  const prompt = await phone.evaluate(() => window.dorven.text.split("\n").find((l) => l.startsWith("> ")));
  check(prompt === "> edited.bdf_", `what is typed in the text field reaches the editor's prompt (${prompt})`);
  const named = phone.waitForEvent("download", { timeout: 20000 });
  await phone.tap('#touch-keys button:text-is("Enter")');
  check((await named).suggestedFilename() === "edited.bdf",
        `the on-screen Enter gives the editor the line: the download is edited.bdf (${(await named).suggestedFilename()})`);
  await phoneAt("notice");
  const after = await phone.evaluate(() => ({ shown: !document.getElementById("text-entry").hidden,
    focused: document.activeElement && document.activeElement.id }));
  check(!after.shown && after.focused === "screen",
        `once the line is given the field goes and the picture has the keys again (${JSON.stringify(after)})`);
  await phone.close();

  // The sample line by touch: Tab in the table goes to it, Enter types it.
  // What the field's text becomes reaches the line: "H", then "Hi", taken
  // back to nothing. Kept, and typed again, the line starts as "Hi" with
  // the field empty: Backspace there takes the editor's own "i".
  const sample = await browser.newPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
                                         deviceScaleFactor: 3 });
  sample.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
  await sample.goto(url);
  const sampleAt = (screen) =>
    sample.waitForFunction((s) => window.dorven.screen === s && window.dorven.waiting, screen, { timeout: 20000 });
  const keysNow = () => sample.evaluate(() => window.dorven.keysTyped);
  // The picture once `count` more keys have gone in and the editor waits again.
  const pictureAfter = async (keys, count) => {
    await sample.waitForFunction(([n, c]) => window.dorven.keysTyped >= n + c && window.dorven.waiting, [keys, count],
                                 { timeout: 5000 }).catch(() => {});
    await sample.waitForTimeout(100);
    return sample.evaluate(() => window.dorven.framePixels().join(","));
  };
  const onScreen = (label) => sample.tap(`#touch-keys button:text-is("${label}")`);
  await sampleAt("menu");
  await onScreen("Enter");  // Edit
  await sampleAt("table");
  await onScreen("Tab");
  await sampleAt("sample");
  await onScreen("Enter");
  await sampleAt("sample-typing");
  const typing = await sample.evaluate(() => document.activeElement && document.activeElement.id);
  check(typing === "text-field", `while the sample line is typed the text field has the focus (${typing})`);
  const empty = await pictureAfter(await keysNow(), 0);
  let keys = await keysNow();
  await sample.fill("#text-field", "H");
  const h = await pictureAfter(keys, 1);
  keys = await keysNow();
  await sample.fill("#text-field", "Hi");
  const hi = await pictureAfter(keys, 1);
  keys = await keysNow();
  await sample.fill("#text-field", "");
  const none = await pictureAfter(keys, 2);
  check(h !== empty && hi !== h && none === empty,
        `what the text field's text becomes reaches the sample line (H ${h !== empty ? "shows" : "does not show"}, ` +
        `Hi ${hi !== h ? "shows" : "does not show"}, taken back ${none === empty ? "gone" : "not gone"})`);
  keys = await keysNow();
  await sample.fill("#text-field", "Hi");
  await pictureAfter(keys, 2);
  await onScreen("Enter");  // kept
  await sampleAt("sample");
  check(!(await sample.isVisible("#text-entry")), "once the line is kept the text field goes");
  await onScreen("Enter");
  await sampleAt("sample-typing");
  keys = await keysNow();
  await sample.press("#text-field", "Backspace");
  const back = await pictureAfter(keys, 1);
  check(back === h, "Backspace in the empty field takes the last character of the line the editor started from");
  await sample.close();

  await checkEditorPointer(browser, url, check);

  // keys=tour plays the editor's own built-in script, as its headless runs
  // do: it edits a glyph, quits, answers N and ends (the demo's tour would
  // never end the editor).
  const toured = await browser.newPage({ viewport: { width: 1400, height: 1000 } });
  toured.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
  await toured.goto(url + "?keys=tour&speed=max&clock=virtual");
  await toured.waitForFunction(() => window.dorven.ended !== null, null, { timeout: 30000 });
  const end = await toured.evaluate(() => ({ code: window.dorven.ended, screen: window.dorven.screen }));
  check(end.code === 0, `keys=tour plays the font editor's own script to its end (${JSON.stringify(end)})`);
  await toured.close();
} finally {
  await browser.close();
  server.close();
}
process.exit(failures ? 1 : 0);
