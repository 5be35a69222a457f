// The program chooser: the demo's page at the site's root and the font
// editor's in fonted/ offer each other, by the chooser and by the address's
// program= (names and values ignore case); an unknown program runs the demo
// and says so.
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";

// What a page shows once its program waits for a key.
async function shown(page, screen) {
  await waitForScreen(page, screen);
  return page.evaluate(() => ({
    path: location.pathname, search: location.search, program: document.getElementById("program").value,
    said: document.getElementById("output").hidden ? "" : document.getElementById("output").textContent,
  }));
}

export async function checkPrograms(browser, url) {
  // The address: the root page hands program=fonted to the editor's page
  // with the rest of the query; program=demo stays.
  const cases = [
    { query: "?PROGRAM=FontEd&speed=max", path: "/fonted/", screen: "menu", program: "fonted", keeps: "speed=max" },
    { query: "fonted/?program=demo&s=12", path: "/", screen: "title", program: "demo", keeps: "s=12" },
    { query: "?program=demo", path: "/", screen: "title", program: "demo", keeps: "" },
    { query: "?program=nonsense", path: "/", screen: "title", program: "demo", said: "program=nonsense" },
    { query: "fonted/?program=Nonsense", path: "/", screen: "title", program: "demo", said: "program=Nonsense" },
  ];
  for (const c of cases) {
    const page = await openPage(browser, url + c.query);
    await page.waitForURL((u) => u.pathname === c.path, { timeout: 10000 });
    const s = await shown(page, c.screen);
    const ok = s.path === c.path && s.program === c.program && s.search.includes(c.keeps || "") &&
               (c.said ? s.said.includes(c.said) && s.said.includes("demo runs") : !s.said.includes("program="));
    check(ok, `${c.query} runs ${c.program} on ${c.path}` + (c.said ? " and says why" : "") +
              ` (${JSON.stringify(s)})`);
    await closePage(page);
  }

  // The chooser: from the demo to the editor and back.
  const page = await openPage(browser, url + "?s=12");
  await waitForScreen(page, "title");
  await page.selectOption("#program", "fonted");
  await page.waitForURL((u) => u.pathname === "/fonted/", { timeout: 10000 });
  const editor = await shown(page, "menu");
  await page.selectOption("#program", "demo");
  await page.waitForURL((u) => u.pathname === "/", { timeout: 10000 });
  const demo = await shown(page, "title");
  const height = await page.evaluate(() => window.dorven.frameHeight);
  check(editor.program === "fonted" && demo.program === "demo" && height === 480,
        `the chooser goes to the font editor and back to the demo, in the mode asked (${JSON.stringify({ editor, demo, height })})`);
  await closePage(page);
}
