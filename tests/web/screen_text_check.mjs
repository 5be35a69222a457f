// What a screen reader gets: the program's text in a live region, the
// title's and a prompt's, and the on-screen Alt keys by their whole names.
import { check, closePage, openPage, waitForScreen } from "./browser.mjs";

const said = (page) => page.evaluate(() => {
  const region = document.getElementById("screen-text");
  return { live: region.getAttribute("aria-live"), text: region.innerText };
});

export async function checkScreenText(browser, url) {
  const page = await openPage(browser, url);
  await waitForScreen(page, "title");
  const title = await said(page);
  check(title.live === "polite" && title.text.includes("Press SPACE BAR To Begin DORVEN Demo"),
        `the title's text is in the live region (${JSON.stringify(title)})`);
  await page.keyboard.press("Space");
  await waitForScreen(page, "introduction");
  const prompt = await said(page);
  check(prompt.text !== title.text && /SPACE BAR/i.test(prompt.text) && !prompt.text.includes("To Begin DORVEN"),
        `the next screen's text and its prompt replace the title's (${JSON.stringify(prompt.text.slice(0, 300))})`);
  const alt = await page.evaluate(() =>
    [...document.querySelectorAll("#touch-keys button[data-alt]")].map((b) => b.getAttribute("aria-label")));
  check(alt.length === 9 && alt.every((l) => /^Alt [A-Z]$/.test(l)), `the on-screen Alt keys are named "Alt R" and so on (${alt.join(", ")})`);
  await closePage(page);

  // The font editor's page: no empty line beside its title, a description.
  const editor = await openPage(browser, url + "fonted/");
  await waitForScreen(editor, "menu");
  const e = await editor.evaluate(() => ({
    empty: [...document.querySelectorAll("p")].filter((p) => !p.textContent.trim() && !p.closest("#screen-text")).length,
    description: document.querySelector('meta[name="description"]')?.content || "",
    text: document.getElementById("screen-text").innerText,
  }));
  check(e.empty === 0 && e.description.length > 20 && e.text.length > 0,
        `the font editor's page has no empty paragraph, a description, and its screen's text (${JSON.stringify(e).slice(0, 300)})`);
  await closePage(editor);
}
