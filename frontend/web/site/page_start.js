// The page's first moments, written into index.html by the build so they
// wait for no download. In the head: program=NAME goes to that program's
// page before this one asks for any of its files, else the program's files
// start downloading. From the body, before the first paint: the choosers
// show what runs, the on-screen keys are there or not, and the picture has
// its size (fit, which page.js calls again as the room changes). window.dorvenPage names the files.
"use strict";

window.dorvenStart = (function () {
  const page = window.dorvenPage;
  // The address's names ignore case, as the program reads them (S=12 is s=12).
  const params = new URLSearchParams();
  for (const [name, value] of new URLSearchParams(location.search)) params.set(name.toLowerCase(), value);
  const start = { params, leaving: false, notice: "" };

  // --- program=NAME: the pages that offer each other ------------------------
  // A name no page has goes to the first one, which says so.
  const programs = page.programs;
  if (programs.length) {
    const here = programs.find((p) => p.href === "./") || programs[0];
    const goTo = (program) => {
      const address = new URL(program.href, location.href);
      address.search = params.toString();
      start.leaving = true;
      location.replace(address.href);
    };
    start.here = here;
    start.goTo = goTo;
    const asked = params.has("program") ? params.get("program").toLowerCase() : here.name;
    const wanted = programs.find((p) => p.name === asked);
    if (wanted && wanted !== here) goTo(wanted);
    else if (!wanted && here !== programs[0]) goTo(programs[0]);
    else if (!wanted)
      start.notice = "program=" + params.get("program") + ": the program is " +
        programs.map((p) => p.name).join(" or ") + " (" + here.name + " runs)";
  }

  // --- The program's files start downloading with the page -------------------
  if (!start.leaving) {
    for (const name of [page.script + ".gz", page.wasm + ".gz", ...page.data]) {
      const link = document.createElement("link");
      link.rel = "preload";
      link.as = "fetch";
      link.crossOrigin = "anonymous";
      link.href = name;
      document.head.appendChild(link);
    }
  }

  // --- The canvas: the largest 4:3 picture the page's lines leave room for --
  // A whole multiple of the mode's width in device pixels is taken when one
  // is within a few per cent of the room: every pixel then has the same
  // width. When the width bounds the picture (a phone held upright), the
  // stage shrinks to it, and the lines below follow the picture, not the
  // window's foot.
  const WHOLE_MULTIPLE_WITHIN = 0.06;
  // The focus ring's width (style.css), kept free all round: the stage
  // clips what reaches past its edges.
  const RING = 2;
  start.fit = function () {
    const stage = document.getElementById("stage");
    const canvas = document.getElementById("screen");
    const frameWidth = Number(canvas.dataset.frameWidth || canvas.width);
    const ratio = window.devicePixelRatio || 1;
    stage.classList.remove("snug");
    stage.style.height = "";
    // Less a device pixel, for the stage's edges may lie between two.
    const stageBox = stage.getBoundingClientRect();
    const roomWidth = Math.max(1, stageBox.width - 2 * RING - 1 / ratio);
    const roomHeight = Math.max(1, stageBox.height - 2 * RING - 1 / ratio);
    const room = Math.floor(Math.min(roomWidth * ratio, (roomHeight * ratio * 4) / 3));
    const times = Math.floor(room / frameWidth);
    const whole = times * frameWidth;
    const width = times >= 1 && whole >= room * (1 - WHOLE_MULTIPLE_WITHIN) ? whole : room;
    const height = Math.max(1, Math.min(Math.round((width * 3) / 4), Math.floor(roomHeight * ratio)));
    canvas.style.width = width / ratio + "px";
    canvas.style.height = height / ratio + "px";
    if (!document.fullscreenElement && roomWidth * 3 < roomHeight * 4) {
      stage.classList.add("snug");
      stage.style.height = (height + 1) / ratio + 2 * RING + "px";
    }
    // Centred on whole device pixels, by hand: centred by the layout, half
    // a pixel off, the browser would smooth every pixel of the picture.
    // Never into the ring's room (the spare pixel above leaves it).
    const box = stage.getBoundingClientRect();
    const place = (edge, size, picture) => {
      const first = Math.ceil((edge + RING) * ratio), last = Math.floor((edge + size - RING) * ratio - picture);
      const at = Math.round((edge + (size - picture / ratio) / 2) * ratio);
      return (first <= last ? Math.min(Math.max(at, first), last) : at) / ratio - edge + "px";
    };
    canvas.style.left = place(box.left + window.scrollX, box.width, width);
    canvas.style.top = place(box.top + window.scrollY, box.height, height);
    return { width, height };
  };

  // The chooser shows the mode that runs: the program takes 9 when s= is
  // missing or names no mode (and says so). The picture has its size.
  start.firstPaint = function () {
    const mode = document.getElementById("mode");
    const asked = params.get("s");
    mode.value = asked && [...mode.options].some((o) => o.value === asked) ? asked : "9";
    const chooser = document.getElementById("program");
    if (chooser && start.here) chooser.value = start.here.name;
    // The on-screen keys: at first on touch screens, else as the Keys button
    // last left them.
    const touchScreen = matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
    let keysChoice = null;
    try { keysChoice = localStorage.getItem("dorven-touch-keys"); } catch {}
    start.touchKeysShown = keysChoice ? keysChoice === "shown" : touchScreen;
    document.getElementById("touch-keys").hidden = !start.touchKeysShown;
    start.fit();
  };
  return start;
})();
