// The font editor by touch alone, with its pointer: a tap on a glyph of the
// table selects it and a second tap edits it, a tap on the grid flips the
// pixel tapped, and a tap on an answer of the message box answers it.
//
// The places are where the editor draws for the ROM's 8 x 16 font in mode
// 12, the page's first screen (programs/fonted/editor_layout.cpp, LayoutFor):
// the table's glyph k at (112 + 16 * (k % 32), 64 + 21 * (k / 32)), the
// grid's cells 8 x 14 from (16, 64), the message box's text lines 14
// pixels apart from (112, 421). A move of any of them shows here first.
import { pointOf } from "./pointer_check.mjs";

const TABLE = { x: 112, y: 64, pitchX: 16, pitchY: 21, columns: 32 };
const GRID = { x: 16, y: 64, cellWidth: 8, cellHeight: 14 };
const MESSAGE = { x: 112, y: 421, lineHeight: 14 };

// The pixels of the grid's cell (row, column) as the page shows them: a
// cell set is a full block, one clear a small square (in the cursor's
// colour where the cursor is).
function cellPixels(page, row, column) {
  return page.evaluate(([x0, y0, w, h]) => {
    const p = window.dorven.framePixels(), out = [];
    for (let y = y0; y < y0 + h; ++y)
      for (let x = x0; x < x0 + w; ++x) {
        const i = (y * window.dorven.frameWidth + x) * 4;
        out.push(p[i] + p[i + 1] + p[i + 2] > 0 ? 1 : 0);
      }
    return out.join("");
  }, [GRID.x + GRID.cellWidth * column, GRID.y + GRID.cellHeight * row, GRID.cellWidth, GRID.cellHeight]);
}
const lit = (pixels) => [...pixels].filter((c) => c === "1").length;

async function tapPixel(page, x, y) {
  const at = await pointOf(page, x, y);
  const frames = await page.evaluate(() => window.dorven.frames);
  await page.touchscreen.tap(at.x, at.y);
  return frames;
}

// Until the program has drawn after frame `frames` and waits again.
async function drawnSince(page, frames) {
  await page.waitForFunction((n) => window.dorven.frames > n && window.dorven.waiting, frames, { timeout: 5000 })
    .catch(() => {});
}

export async function checkEditorPointer(browser, url, check) {
  const page = await browser.newPage({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
                                       deviceScaleFactor: 3, acceptDownloads: true });
  page.on("pageerror", (e) => check(false, "no error on the page: " + e.message));
  let downloads = 0;
  page.on("download", () => ++downloads);
  await page.goto(url);
  const at = (screen) =>
    page.waitForFunction((s) => window.dorven.screen === s && window.dorven.waiting, screen, { timeout: 20000 });
  await at("menu");
  await page.waitForFunction(() => window.dorven.pointerAsked, null, { timeout: 5000 }).catch(() => {});
  check(await page.evaluate(() => window.dorven.pointerAsked), "the font editor uses the pointer: a tap is a click");
  const size = await page.evaluate(() => `${window.dorven.frameWidth} x ${window.dorven.frameHeight}`);
  check(size === "640 x 480", `the editor's page starts in mode 12, where the places below are (${size})`);
  await page.tap('#touch-keys button:text-is("Enter")');  // Edit
  await at("table");

  // A tap on "A" selects it; a second tap edits it.
  const a = 65;
  const glyphX = TABLE.x + TABLE.pitchX * (a % TABLE.columns) + 4;
  const glyphY = TABLE.y + TABLE.pitchY * Math.floor(a / TABLE.columns) + 8;
  await tapPixel(page, glyphX, glyphY);
  await page.waitForFunction(() => window.dorven.waiting && window.dorven.text.includes("CHAR 065"), null,
                             { timeout: 5000 }).catch(() => {});
  const selected = await page.evaluate(() => ({ screen: window.dorven.screen,
    code: (window.dorven.text.match(/CHAR \d+/) || ["none"])[0] }));
  check(selected.screen === "table" && selected.code === "CHAR 065",
        `a tap on the table's "A" selects it (${JSON.stringify(selected)})`);
  await tapPixel(page, glyphX, glyphY);
  await at("grid").catch(() => {});
  check(await page.evaluate(() => window.dorven.screen) === "grid", "a second tap on it edits it");

  // A tap on the grid's top left cell (clear in "A") sets that pixel, and
  // only it; a second tap clears it again.
  const cellMiddle = (row, column) => [GRID.x + GRID.cellWidth * column + GRID.cellWidth / 2,
                                       GRID.y + GRID.cellHeight * row + GRID.cellHeight / 2];
  const [x0, y0] = cellMiddle(0, 0);
  const before = [await cellPixels(page, 0, 0), await cellPixels(page, 0, 1)];
  await drawnSince(page, await tapPixel(page, x0, y0));
  const after = [await cellPixels(page, 0, 0), await cellPixels(page, 0, 1)];
  check(lit(after[0]) > lit(before[0]) && after[1] === before[1],
        `a tap on the grid flips the pixel tapped and no other (${lit(before[0])} lit of the cell's ` +
        `${before[0].length} -> ${lit(after[0])}; its neighbour ${after[1] === before[1] ? "the same" : "changed"})`);
  await drawnSince(page, await tapPixel(page, x0, y0));
  check(await cellPixels(page, 0, 0) === before[0], "a second tap on it flips it back");
  await drawnSince(page, await tapPixel(page, x0, y0));  // changed again, for the question below

  // Quit with the change not saved: the question's "N = Drop Them" by tap.
  await page.tap('#touch-keys button:text-is("Enter")');  // the glyph kept
  await at("table");
  await page.tap('#touch-keys button:text-is("Esc")');
  await at("menu");
  await page.tap('#touch-keys button:text-is("End")');
  await page.tap('#touch-keys button:text-is("Enter")');
  await at("question").catch(() => {});
  const lines = await page.evaluate(() => window.dorven.text.split("\n"));
  const line = lines.findIndex((l) => l.includes("N = Drop Them"));
  const box = lines.findIndex((l) => l.includes("not saved"));
  check(line >= 0 && box >= 0, `Quit asks about the change not saved (${lines.slice(-3).join(" | ")})`);
  if (line >= 0 && box >= 0) {
    const column = lines[line].indexOf("N = Drop Them");
    await tapPixel(page, MESSAGE.x + 8 * column + 4, MESSAGE.y + MESSAGE.lineHeight * (line - box) + 7);
    await page.waitForFunction(() => window.dorven.ended !== null, null, { timeout: 5000 }).catch(() => {});
    const end = await page.evaluate(() => window.dorven.ended);
    check(end === 0 && downloads === 0, `a tap on "N" answers N: the editor ends, nothing saved (exit ${end})`);
  }
  await page.close();
}
