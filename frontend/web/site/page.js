// The page around a program: the canvas, the keys, the program's turns, the
// buttons. The program reaches it as Module.page (frontend/web/page_bridge.cpp);
// index.html names its data files and its words in window.dorvenPage.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const stage = document.getElementById("stage");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const output = document.getElementById("output");
  let image = null;

  // What the program told the page; tests read it too.
  const state = {
    screen: "", mode: -1, waiting: false, frames: 0, keys: [], keysTyped: 0, ended: null,
    titleFrameMs: null,
  };
  window.dorven = state;

  // --- The canvas: the mode's own pixels, shown at 4:3 ---------------------
  // The width is a whole multiple of the mode's width in device pixels where
  // the window allows it; nearest sampling (CSS) keeps every pixel sharp.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(stage.clientWidth * ratio, (stage.clientHeight * ratio * 4) / 3);
    const times = Math.floor(room / canvas.width);
    const width = times >= 1 ? times * canvas.width : room;
    canvas.style.width = width / ratio + "px";
    canvas.style.height = (width * 3) / 4 / ratio + "px";
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  fit();

  // --- Keys: queued for the program, kept from the browser -----------------
  const keys = [];
  let keyWaiter = null;
  let keyTimer = 0;

  function wakeForKey() {
    if (!keyWaiter) return;
    clearTimeout(keyTimer);
    const wake = keyWaiter;
    keyWaiter = null;
    wake();
  }

  // The browser's own keys stay the browser's: reload, full screen, the
  // developer tools, closing and opening tabs.
  function browsersKey(e) {
    if (e.metaKey || e.code === "F5" || e.code === "F11" || e.code === "F12") return true;
    if (e.ctrlKey && ["KeyR", "KeyW", "KeyT", "KeyN", "KeyL", "Tab"].includes(e.code)) return true;
    return e.ctrlKey && e.shiftKey && e.code === "KeyI";
  }

  document.addEventListener("keydown", (e) => {
    if (state.ended !== null || browsersKey(e)) return;
    if (e.target instanceof HTMLSelectElement) return;
    e.preventDefault();   // no scrolling, no find-as-you-type, no button presses
    keys.push({
      code: e.code, key: e.key, alt: e.altKey, ctrl: e.ctrlKey, shift: e.shiftKey,
      altGraph: e.getModifierState && e.getModifierState("AltGraph"),
    });
    if (keys.length > 64) keys.shift();   // nobody is taking them
    wakeForKey();
  });
  document.addEventListener("keyup", (e) => {
    if (state.ended === null && !browsersKey(e) && !(e.target instanceof HTMLSelectElement)) e.preventDefault();
  });

  // --- The program's turns -------------------------------------------------
  // A message to ourselves comes back after the browser's pending work, far
  // sooner than a timer.
  const channel = new MessageChannel();
  let yieldWaiter = null;
  channel.port1.onmessage = () => {
    const wake = yieldWaiter;
    yieldWaiter = null;
    if (wake) wake();
  };

  const about = window.dorvenPage || { data: [], ended: "The program has ended" };
  function showEnded(code) {
    document.getElementById("ended-text").textContent =
      code === 0 ? about.ended + "." : about.ended + " (exit code " + code + ").";
    document.getElementById("ended").hidden = false;
    document.getElementById("again").focus();
  }

  const page = {
    blit(rgba, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        fit();
      }
      if (!image || image.width !== width || image.height !== height) image = context.createImageData(width, height);
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
    },
    yieldOnce(wake) {
      yieldWaiter = wake;
      channel.port2.postMessage(0);
    },
    waitForKey(ms, wake) {
      if (keys.length) return wake();
      keyWaiter = wake;
      keyTimer = setTimeout(wakeForKey, ms);
    },
    takeKey() { return keys.shift() || null; },
    noteScreen(name) { state.screen = name; },
    noteMode(mode) { state.mode = mode; },
    noteKey(character, scanCode) {
      state.waiting = false;
      ++state.keysTyped;
      state.keys.push([character, scanCode]);
      if (state.keys.length > 100) state.keys.shift();
    },
    noteWaiting(waiting) { state.waiting = waiting; },
    noteFrame() {
      ++state.frames;
      if (state.titleFrameMs === null && state.screen === "title") state.titleFrameMs = performance.now();
    },
    noteEnded(code) {
      state.ended = code;
      if (code !== 0) output.hidden = false;
      showEnded(code);
    },
  };

  // What the program writes to its terminal. The text screen is on the
  // canvas already; the terminal is shown when the program failed (the
  // error screens write only there) or wrote to its error stream.
  function print(text) {
    console.log(text);
    output.textContent += text + "\n";
  }
  function printError(text) {
    print(text);
    output.hidden = false;
  }

  // --- The program ---------------------------------------------------------
  window.Module = {
    page,
    canvas,
    arguments: [location.search],
    print,
    printErr: printError,
    // The data files (BINARY.BIN, ...) go into the program's working folder
    // before it starts; a missing file is the program's to report.
    preRun: [() => {
      for (const name of about.data) {
        Module.addRunDependency(name);
        fetch(name)
          .then((r) => (r.ok ? r.arrayBuffer() : null))
          .catch(() => null)
          .then((data) => {
            if (data) Module.FS.writeFile("/" + name, new Uint8Array(data));
            Module.removeRunDependency(name);
          });
      }
    }],
  };

  // --- The buttons ----------------------------------------------------------
  const mode = document.getElementById("mode");
  mode.value = params.get("s") || "";
  mode.addEventListener("change", () => {
    if (mode.value) params.set("s", mode.value);
    else params.delete("s");
    location.search = params.toString();
  });

  let shots = 0;
  document.getElementById("screenshot").addEventListener("click", (e) => {
    e.currentTarget.blur();
    canvas.toBlob((blob) => {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(blob);
      link.download = "dorven-" + String(++shots).padStart(3, "0") + ".png";
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }, "image/png");
  });
  document.getElementById("fullscreen").addEventListener("click", (e) => {
    e.currentTarget.blur();
    if (document.fullscreenElement) document.exitFullscreen();
    else stage.requestFullscreen().catch(() => {});
  });
  document.getElementById("again").addEventListener("click", () => location.reload());
  canvas.focus();
})();
