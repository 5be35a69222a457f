// The pointer on the page. A program that uses it (the pointer probe,
// tests/web/pointer_probe/, which writes a line for each thing it sees)
// gets a tap as a press and a release at the pixel tapped, the mouse's
// buttons, strokes a pixel at a time, a stroke that leaves the picture held
// at its edge, Shift at a press and the wheel; nothing from beside the
// picture. A program that does not (the demo) keeps the old meanings: a tap
// is the space bar, a click only gives the picture the keyboard.
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";

const PHONE = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };

// The page's point over the middle of the mode's pixel (x, y).
export async function pointOf(page, x, y) {
  return page.evaluate(([x, y]) => {
    const c = document.getElementById("screen").getBoundingClientRect();
    return { x: c.left + ((x + 0.5) * c.width) / window.dorven.frameWidth,
             y: c.top + ((y + 0.5) * c.height) / window.dorven.frameHeight };
  }, [x, y]);
}

// The probe's lines so far.
function linesOf(page) {
  return page.evaluate(() => document.getElementById("output").textContent.split("\n").filter((l) => l));
}
// Until the probe has written `count` lines, or a few seconds have passed;
// its lines from `from` on.
async function linesAfter(page, from, count) {
  await page.waitForFunction(([from, count]) =>
    document.getElementById("output").textContent.split("\n").filter((l) => l).length >= from + count,
    [from, count], { timeout: 5000 }).catch(() => {});
  return (await linesOf(page)).slice(from);
}
const buttonLines = (lines) => lines.filter((l) => /^(press|release) /.test(l));

async function openProbe(browser, url, device) {
  const page = await openPage(browser, url, device);
  await page.waitForFunction(() => window.dorven.screen === "probe" && window.dorven.pointerAsked, null,
                             { timeout: 20000 });
  return page;
}

export async function checkPointer(browser, url, probeUrl) {
  // A finger: a tap is a press and a release where it landed.
  const phone = await openProbe(browser, url + probeUrl, PHONE);
  const touchAction = await phone.evaluate(() => getComputedStyle(document.getElementById("screen")).touchAction);
  check(touchAction === "none", `a program that uses the pointer has the finger's strokes, not the page (${touchAction})`);
  let from = (await linesOf(phone)).length;
  const tapped = await pointOf(phone, 100, 50);
  await phone.touchscreen.tap(tapped.x, tapped.y);
  let lines = await linesAfter(phone, from, 3);
  check(JSON.stringify(buttonLines(lines)) === JSON.stringify(["press left 100,50", "release left 100,50"]) &&
        !lines.some((l) => l.startsWith("key")),
        `a tap on a program that uses the pointer is a press and a release at the pixel tapped (${lines.join("; ")})`);
  from += lines.length;
  const corner = await pointOf(phone, 639, 349);
  await phone.touchscreen.tap(corner.x, corner.y);
  lines = buttonLines(await linesAfter(phone, from, 3));
  check(JSON.stringify(lines) === JSON.stringify(["press left 639,349", "release left 639,349"]),
        `a tap on the last pixel is on the last pixel (${lines.join("; ")})`);
  await closePage(phone);

  // The mouse, on a wide window: the picture has the stage beside it.
  const desk = await openProbe(browser, url + probeUrl, { viewport: { width: 1400, height: 700 } });
  const mouse = desk.mouse;
  from = (await linesOf(desk)).length;
  const right = await pointOf(desk, 600, 300);
  await mouse.click(right.x, right.y, { button: "right" });
  lines = buttonLines(await linesAfter(desk, from, 3));
  check(JSON.stringify(lines) === JSON.stringify(["press right 600,300", "release right 600,300"]),
        `the right button is the program's right button, at its pixel (${lines.join("; ")})`);

  // A stroke: pressed where it starts, moved with the button held (the
  // places between two polls are one), released where it ended.
  from = (await linesOf(desk)).length;
  const start = await pointOf(desk, 10, 20), end = await pointOf(desk, 20, 20);
  await mouse.move(start.x, start.y);
  await mouse.down();
  await mouse.move(end.x, end.y, { steps: 10 });
  await mouse.up();
  lines = await linesAfter(desk, from, 4);
  await desk.waitForTimeout(300);
  lines = (await linesOf(desk)).slice(from);
  const held = lines.filter((l) => / held 1$/.test(l)).map((l) => l.split(" ")[1]);
  const pressedAt = lines.indexOf("press left 10,20");
  check(pressedAt >= 0 && held.length > 0 && held[held.length - 1] === "20,20" &&
        lines.indexOf(`move ${held[0]} held 1`) > pressedAt && lines[lines.length - 1] === "release left 20,20",
        `a stroke is pressed at 10,20, moves held to 20,20 and is released there (${lines.join("; ")})`);

  // Out of the picture and let go there: released at the edge, nothing held.
  from = (await linesOf(desk)).length;
  const box = await desk.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
  });
  const nearEdge = await pointOf(desk, 630, 340);
  await mouse.move(nearEdge.x, nearEdge.y);
  await mouse.down();
  await mouse.move(box.right + 40, box.bottom + 40, { steps: 4 });
  await mouse.up();
  lines = await linesAfter(desk, from, 4);
  const lastHeld = lines.filter((l) => / held 1$/.test(l)).pop();
  check(lastHeld === "move 639,349 held 1" && lines[lines.length - 1] === "release left 639,349",
        `a stroke that leaves the picture holds at its edge and is released there (${lines.join("; ")})`);

  // Beside the picture: nothing for the program.
  from = (await linesOf(desk)).length;
  check(box.left > 20, `the wide window has the stage beside the picture (the picture starts at ${box.left})`);
  await mouse.click(box.left / 2, (box.top + box.bottom) / 2);
  await desk.waitForTimeout(300);
  lines = buttonLines((await linesOf(desk)).slice(from));
  check(lines.length === 0, `a click beside the picture is no click of the program (${lines.join("; ")})`);

  // Shift at the press, and the wheel by its notches.
  from = (await linesOf(desk)).length;
  const shifted = await pointOf(desk, 320, 100);
  await desk.keyboard.down("Shift");
  await mouse.click(shifted.x, shifted.y);
  await desk.keyboard.up("Shift");
  await mouse.wheel(0, 100);
  await desk.waitForTimeout(100);
  await mouse.wheel(0, -300);
  lines = (await linesAfter(desk, from, 5)).filter((l) => /^(press|wheel) /.test(l));
  check(JSON.stringify(lines) === JSON.stringify(["press left 320,100 shift", "wheel 1", "wheel -3"]),
        `Shift held at a press, and the wheel's notches, reach the program (${lines.join("; ")})`);
  await closePage(desk);

  // A program that does not use the pointer: a click is no key.
  const demo = await openPage(browser, url);
  await waitForScreen(demo, "title");
  const middle = await pointOf(demo, 320, 175);
  await demo.mouse.click(middle.x, middle.y);
  await demo.waitForTimeout(300);
  const asked = await demo.evaluate(() => ({ asked: window.dorven.pointerAsked, typed: window.dorven.keysTyped,
    touchAction: getComputedStyle(document.getElementById("screen")).touchAction }));
  check(!asked.asked && asked.typed === 0 && asked.touchAction === "manipulation",
        `on a program that does not use the pointer a click types nothing and a finger still scrolls (${JSON.stringify(asked)})`);
  await closePage(demo);
}
