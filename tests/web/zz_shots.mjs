import { launchBrowser } from "./browser.mjs";
import { serve } from "./serve.mjs";
const site = process.argv[2], out = process.argv[3];
const { server, url } = await serve({ "/": site });
const browser = await launchBrowser();
const touch = { hasTouch: true, isMobile: true };
const cases = [
  ["phone-390x844", { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, ...touch }, ""],
  ["laptop-1366x768", { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1.25 }, ""],
  ["desk-1400x1000", { viewport: { width: 1400, height: 1000 } }, ""],
  ["p320x568", { viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, ...touch }, ""],
  ["l568x320", { viewport: { width: 568, height: 320 }, deviceScaleFactor: 2, ...touch }, ""],
  ["ended-1366x768", { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1.25 }, "?clock=virtual&speed=max&keys=tour"],
  ["ended-phone", { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, ...touch }, "?clock=virtual&speed=max&keys=tour&s=12"],
  ["bad-s", { viewport: { width: 1366, height: 768 } }, "?s=7"],
];
for (const [name, device, query] of cases) {
  const context = await browser.newContext(device);
  const page = await context.newPage();
  await page.goto(url + query);
  if (query.includes("keys=tour")) await page.waitForFunction(() => window.dorven.ended !== null, null, { timeout: 120000 });
  else await page.waitForFunction(() => window.dorven.screen === "title" && window.dorven.frames > 5, null, { timeout: 20000 });
  await page.waitForTimeout(300);
  await page.screenshot({ path: `${out}/${name}.png`, fullPage: name.startsWith("l568") });
  await context.close();
}
// loading state
{
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
  const page = await context.newPage();
  await page.route("**/dorven-web.wasm", () => {});
  await page.goto(url);
  await page.waitForTimeout(800);
  await page.screenshot({ path: `${out}/loading.png` });
  await context.close();
}
await browser.close(); server.close();
