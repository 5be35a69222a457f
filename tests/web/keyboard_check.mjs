// The page for keyboard users: Tab reaches the controls and Enter presses
// them, while the picture has the focus every key is the program's, a
// chooser gives the keyboard back, the browser's own keys pass, and full
// screen takes the on-screen keys along.
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";

const focused = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);

// Tab from nowhere to the Screenshot button, Enter on it downloads; Esc
// there gives the picture the keyboard back; Tab in the picture is the
// program's Tab.
async function checkTabAndEnter(browser, url) {
  const page = await openPage(browser, url);
  await waitForScreen(page, "title");
  check(await focused(page) === "screen", "the picture has the focus when the page opens");
  await page.keyboard.press("Tab");
  await page.waitForFunction(() => window.dorven.keysTyped > 0, null, { timeout: 10000 }).catch(() => {});
  const tab = await page.evaluate(() => window.dorven.keys.at(-1));
  check(JSON.stringify(tab) === "[9,15]" && await focused(page) === "screen",
        `Tab in the picture is the program's Tab, and the focus stays (${JSON.stringify(tab)})`);

  await page.evaluate(() => document.activeElement.blur());
  const typed = await page.evaluate(() => window.dorven.keysTyped);
  const path = [];
  for (let i = 0; i < 12 && path.at(-1) !== "screenshot"; ++i) {
    await page.keyboard.press("Tab");
    path.push(await focused(page));
  }
  check(path.at(-1) === "screenshot", `Tab from the page reaches the Screenshot button (${path.join(" ")})`);
  const [download] = await Promise.all([page.waitForEvent("download", { timeout: 10000 }).catch(() => null),
                                        page.keyboard.press("Enter")]);
  check(download !== null && await focused(page) === "screenshot",
        "Enter on the focused button downloads the screenshot; the focus stays on the button");
  await page.keyboard.press("Escape");
  check(await focused(page) === "screen" && await page.evaluate(() => window.dorven.keysTyped) === typed,
        "Esc on a control gives the picture the keyboard, and the program no key");
  // Its focus ring lies beneath the canvas: an outline, drawn over it, made
  // the browser draw that layer again at every frame of an animation.
  const ring = await page.evaluate(() => {
    const c = document.getElementById("screen"), s = getComputedStyle(c);
    return { visible: c.matches(":focus-visible"), outline: s.outlineStyle, shadow: s.boxShadow };
  });
  check(ring.visible && ring.outline === "none" && ring.shadow !== "none",
        `the picture's focus ring is a shadow beneath the canvas, not an outline over it (${JSON.stringify(ring)})`);
  await closePage(page);
}

// A click on a chooser, Esc, then Space and Down: the program gets both,
// the page stays where it was.
async function checkChooser(browser, url) {
  const page = await openPage(browser, url + "?s=9");
  await waitForScreen(page, "title");
  await page.click("#mode");
  await page.keyboard.press("Escape");
  await page.keyboard.press("Space");
  await page.keyboard.press("ArrowDown");
  await page.waitForTimeout(300);
  const s = await page.evaluate(() => ({ search: location.search, mode: document.getElementById("mode").value,
    keys: window.dorven.keys, focus: document.activeElement.id }));
  check(s.search === "?s=9" && s.mode === "9" && s.focus === "screen" &&
        JSON.stringify(s.keys.slice(-2)) === "[[32,57],[0,80]]",
        `after a click on the Mode chooser and Esc, Space and Down go to the program (${JSON.stringify(s)})`);
  await closePage(page);
}

// The browser's keys are left alone: not cancelled, not the program's.
async function checkBrowserKeys(browser, url) {
  const page = await openPage(browser, url);
  await waitForScreen(page, "title");
  await page.evaluate(() => {
    window.passed = [];
    window.addEventListener("keydown", (e) => {
      if (!e.defaultPrevented && !/^(Control|Shift|Alt)/.test(e.code)) window.passed.push(e.code);
    });
  });
  const keys = ["Control+Equal", "Control+Minus", "Control+Digit0", "Control+NumpadAdd", "Control+KeyF",
                "Alt+ArrowLeft", "Alt+ArrowRight", "Control+KeyP", "Control+Shift+KeyI"];
  for (const k of keys) await page.keyboard.press(k);
  await page.keyboard.press("Control+KeyZ");   // the font editor's undo: the program's
  await page.waitForFunction(() => window.dorven.keysTyped > 0, null, { timeout: 10000 }).catch(() => {});
  const r = await page.evaluate(() => ({ passed: window.passed, keys: window.dorven.keys }));
  const codes = keys.map((k) => k.split("+").at(-1));
  check(JSON.stringify(r.passed) === JSON.stringify(codes) && JSON.stringify(r.keys) === "[[26,44]]",
        `zoom, find, Back and Forward, print and the developer tools reach the browser, Ctrl+Z the program ` +
        `(${JSON.stringify(r)})`);
  await closePage(page);
}

// On a phone, full screen has the picture and the on-screen keys.
async function checkFullScreen(browser, url) {
  const page = await openPage(browser, url,
    { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 });
  await waitForScreen(page, "title");
  await page.tap("#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 10000 }).catch(() => {});
  const s = await page.evaluate(() => {
    const full = document.fullscreenElement;
    const keys = document.getElementById("touch-keys");
    const shown = (e) => e.getClientRects().length > 0;
    return { full: !!full, screen: !!full && full.contains(document.getElementById("screen")),
             keys: !!full && full.contains(keys) && shown(keys), header: shown(document.querySelector("header")) };
  });
  check(s.full && s.screen && s.keys && !s.header,
        `full screen shows the picture and the on-screen keys, not the page's lines (${JSON.stringify(s)})`);
  await closePage(page);
}

export async function checkKeyboardUse(browser, url) {
  await checkTabAndEnter(browser, url);
  await checkChooser(browser, url);
  await checkBrowserKeys(browser, url);
  await checkFullScreen(browser, url);
}
