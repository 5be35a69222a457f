// The page around a program: the canvas, the keys (the keyboard's, the
// on-screen ones and a tap on the picture), the program's turns, the
// buttons. The program reaches it as Module.page (frontend/web/page_bridge.cpp);
// index.html names its script, data files and words in window.dorvenPage.
"use strict";

(function () {
  // index.html names the program's files and the page's words.
  const program = window.dorvenPage;

  // page_start.js (in index.html) read the address, went to another
  // program's page if it asks for one, and gave the picture its size.
  const start = window.dorvenStart;
  if (start.leaving) return;
  const params = start.params;

  // --- The program chooser: pages that offer each other ---------------------
  const programChooser = document.getElementById("program");
  const choices = programChooser ? [...programChooser.options] : [];
  const programNotice = start.notice;
  if (choices.length) {
    programChooser.addEventListener("change", () => {
      const choice = programChooser.selectedOptions[0];
      params.set("program", choice.value);
      start.goTo({ name: choice.value, href: choice.dataset.href });
    });
  }

  const stage = document.getElementById("stage");
  const canvas = document.getElementById("screen");
  // Desynchronized: what is drawn goes to the screen as it is drawn, not
  // through the page's own frames; the animating title costs the browser
  // less so, and the picture is the same.
  const shown = canvas.getContext("2d", { alpha: false, desynchronized: true });
  // The program's frame at its own pixels; the canvas shows it (showFrame).
  const frame = document.createElement("canvas");
  frame.width = canvas.width;
  frame.height = canvas.height;
  const context = frame.getContext("2d", { alpha: false, willReadFrequently: true });
  const output = document.getElementById("output");
  const loading = document.getElementById("loading");
  const touchKeys = document.getElementById("touch-keys");
  const keysToggle = document.getElementById("keys-toggle");
  const screenText = document.getElementById("screen-text");
  let image = null;

  // What the program told the page; tests read it too.
  const state = {
    screen: "", text: "", mode: -1, frameWidth: 640, frameHeight: 350, waiting: false, frames: 0, keys: [], keysTyped: 0, ended: null,
    firstFrameMs: null, titleFrameMs: null, snapshots: [], scriptEnded: false,
    pointerAsked: false, pointerEvents: 0, askingForText: false,
  };
  window.dorven = state;
  // The frame at the mode's own pixels, for a test to hold against a
  // native snapshot (the canvas shows it enlarged).
  state.framePixels = () => context.getImageData(0, 0, frame.width, frame.height).data;

  // --- The canvas: its size as the room changes (page_start.js) ---------
  // Sharp at every size: the frame is enlarged by the largest whole
  // multiple that fits, each way, and the browser smooths the rest (the
  // sharp-bilinear way), so every pixel has the same width; where the whole
  // multiple is the size, nothing is smoothed.
  let times = { x: 1, y: 1 };
  function fit() {
    const size = start.fit();
    times = { x: Math.max(1, Math.floor(size.width / frame.width)), y: Math.max(1, Math.floor(size.height / frame.height)) };
    const exact = size.width === frame.width * times.x && size.height === frame.height * times.y;
    canvas.classList.toggle("smoothed", !exact);
    showFrame();
  }
  // The frame's rectangle left, top, columns x rows (all of it by default)
  // onto the canvas, enlarged by the whole multiples: only what changed is
  // drawn again, and the browser scales the canvas the rest of the way.
  function showFrame(left = 0, top = 0, columns = frame.width, rows = frame.height) {
    const width = frame.width * times.x, height = frame.height * times.y;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      left = 0, top = 0, columns = frame.width, rows = frame.height;
    }
    if (columns <= 0 || rows <= 0) return;
    shown.imageSmoothingEnabled = false;
    shown.drawImage(frame, left, top, columns, rows, left * times.x, top * times.y, columns * times.x, rows * times.y);
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  // A new device pixel ratio alone (the window moved to another screen)
  // is no resize: its media query says so.
  (function fitAtNewRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`)
      .addEventListener("change", () => { fit(); fitAtNewRatio(); }, { once: true });
  })();
  new ResizeObserver(fit).observe(document.querySelector("header"));   // its lines wrap or unwrap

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

  // `key`: KeyboardEvent's code, key and modifiers.
  function queueKey(key) {
    if (state.ended !== null) return;
    keys.push(key);
    if (keys.length > 64) keys.shift();   // nobody is taking them
    wakeForKey();
  }

  // The keys a PC keyboard gives the program, less the ones the browser
  // needs: zoom, Back and Forward, find, print, the address bar, tabs and
  // windows, reload, full screen and the developer tools (README lists them).
  const BROWSER_CTRL_KEYS = ["KeyD", "KeyE", "KeyF", "KeyG", "KeyH", "KeyJ", "KeyK", "KeyL", "KeyN", "KeyO", "KeyP",
    "KeyQ", "KeyR", "KeyS", "KeyT", "KeyU", "KeyW", "Tab", "PageUp", "PageDown", "Equal", "Minus", "NumpadAdd",
    "NumpadSubtract", "Numpad0"];
  const BROWSER_KEYS = ["F3", "F5", "F6", "F7", "F11", "F12"];
  function browsersKey(e) {
    if (e.metaKey || BROWSER_KEYS.includes(e.code)) return true;
    if (e.ctrlKey && e.altKey) return false;   // AltGr on many layouts
    if (e.ctrlKey && (e.shiftKey || BROWSER_CTRL_KEYS.includes(e.code) || /^Digit\d$/.test(e.code))) return true;
    return e.altKey && (["ArrowLeft", "ArrowRight", "Home"].includes(e.code) || /^Digit\d$/.test(e.code));
  }

  // The picture has the keyboard when it has the focus, or nothing has
  // (after a click beside the controls). A control that has the focus gets
  // its own keys; Esc there gives the picture the keyboard back. From
  // nowhere, Tab is the browser's: it reaches the controls.
  function pictureHasKeys(e) {
    const at = document.activeElement;
    if (at === canvas) return true;
    return (!at || at === document.body || at === document.documentElement) && e.code !== "Tab";
  }
  // While the program asks for text its field has them (and a phone's
  // keyboard stays up).
  function givePictureKeys() {
    (state.askingForText ? document.getElementById("text-field") : canvas).focus({ preventScroll: true });
  }

  // A chooser opened by the pointer gives the keyboard back once its list
  // closes (a choice or Esc): the next key is the program's, not a new
  // choice that reloads the page.
  let pointerChooser = null;
  for (const chooser of document.querySelectorAll("select")) {
    chooser.addEventListener("pointerdown", () => (pointerChooser = chooser));
    chooser.addEventListener("blur", () => (pointerChooser = null));
  }

  function programKey(e) {
    if (state.ended !== null || browsersKey(e)) return false;
    if (pictureHasKeys(e)) return true;
    if (e.type === "keydown" && e.target === pointerChooser) {
      pointerChooser = null;
      givePictureKeys();
      return true;
    }
    if (e.type === "keydown" && e.code === "Escape" && e.target.closest("header, #touch-keys, #ended")) {
      e.preventDefault();
      givePictureKeys();
    }
    return false;
  }

  document.addEventListener("keydown", (e) => {
    if (!programKey(e)) return;
    e.preventDefault();   // no scrolling, no find-as-you-type, no button presses
    queueKey({
      code: e.code, key: e.key, alt: e.altKey, ctrl: e.ctrlKey, shift: e.shiftKey,
      altGraph: e.getModifierState && e.getModifierState("AltGraph"),
    });
  });
  document.addEventListener("keyup", (e) => {
    if (state.ended === null && !browsersKey(e) && pictureHasKeys(e)) e.preventDefault();
  });

  // A button pressed by the pointer gives the picture the keyboard back; one
  // pressed from the keyboard keeps the focus, for the next control.
  function afterPress(e) {
    if (e.detail !== 0) givePictureKeys();
  }

  // A click on the picture gives it the keyboard; what the pointer did
  // there is the program's (below).
  canvas.addEventListener("click", () => givePictureKeys());
  stage.addEventListener("click", (e) => { if (e.target === stage) givePictureKeys(); });

  // --- The pointer: the canvas's mouse and touch, for the program ----------
  // Every press, move and release on the canvas goes to the program, which
  // keeps them for its key polls as the window does (frontend/web/
  // page_pointer.hpp): one that uses the pointer gets them where they land,
  // a finger as the left button; for one that does not, a tap is the space
  // bar. Places are CSS
  // pixels from the top left of the canvas's content box, which is the
  // picture (page_start.js gives it the picture's shape); the program maps
  // them to the mode's pixels. A stroke is held by the canvas (pointer
  // capture), so its end beside the picture still reaches the program.
  const POINTER = { down: 0, move: 1, up: 2, cancel: 3, wheel: 4 };
  function contentBox() {
    const r = canvas.getBoundingClientRect();
    const s = getComputedStyle(canvas);
    const px = (v) => parseFloat(v) || 0;
    const left = r.left + px(s.borderLeftWidth) + px(s.paddingLeft);
    const top = r.top + px(s.borderTopWidth) + px(s.paddingTop);
    return { left, top, width: r.right - px(s.borderRightWidth) - px(s.paddingRight) - left,
             height: r.bottom - px(s.borderBottomWidth) - px(s.paddingBottom) - top };
  }
  function sendPointer(kind, e, wheelDelta = 0, wheelMode = 0) {
    const call = window.Module && Module._dorven_page_pointer;
    if (state.ended !== null || typeof call !== "function") return;
    const box = contentBox();
    const touch = e.pointerType === "touch" || e.pointerType === "pen";
    const flags = (touch ? 1 : 0) | (e.shiftKey ? 2 : 0) | (e.ctrlKey ? 4 : 0) | (e.altKey ? 8 : 0);
    call(kind, e.clientX - box.left, e.clientY - box.top, box.width, box.height, e.button || 0, flags, wheelDelta,
         wheelMode);
    ++state.pointerEvents;
    wakeForKey();
  }
  canvas.addEventListener("pointerdown", (e) => {
    if (!e.isPrimary) return;   // a second finger is no second pointer
    try { canvas.setPointerCapture(e.pointerId); } catch {}
    // The program's buttons: no text selection, no middle-button paste.
    if (state.pointerAsked && e.pointerType === "mouse") {
      e.preventDefault();
      givePictureKeys();
    }
    sendPointer(POINTER.down, e);
  });
  canvas.addEventListener("pointermove", (e) => { if (e.isPrimary) sendPointer(POINTER.move, e); });
  canvas.addEventListener("pointerup", (e) => { if (e.isPrimary) sendPointer(POINTER.up, e); });
  canvas.addEventListener("pointercancel", (e) => { if (e.isPrimary) sendPointer(POINTER.cancel, e); });
  canvas.addEventListener("wheel", (e) => {
    if (!state.pointerAsked) return;   // the page's to scroll
    e.preventDefault();
    sendPointer(POINTER.wheel, e, e.deltaY, e.deltaMode);
  }, { passive: false });
  canvas.addEventListener("contextmenu", (e) => { if (state.pointerAsked) e.preventDefault(); });
  const screenLabel = canvas.getAttribute("aria-label");
  function notePointer(asked) {
    state.pointerAsked = asked;
    // A finger's strokes are the program's then, not the page's scrolling.
    canvas.classList.toggle("pointing", asked);
    canvas.setAttribute("aria-label", asked ? screenLabel.replace("a tap is the space bar", "a tap is a click")
                                            : screenLabel);
  }

  // --- The text field: a line of text by a phone's own keyboard --------------
  // While the program asks for a line (a file name) the field has the
  // focus, which raises a phone's keyboard. What the field's text becomes
  // goes to the program as the keys that make it so: Backspaces back to
  // where the two part, then what is new (its line editor's cursor stays at
  // the end, as this does). Enter, Esc, Tab and the keys up and down are
  // the program's as they are; Backspace too in an empty field, for the
  // text the program put there itself.
  const textEntry = document.getElementById("text-entry");
  const textField = document.getElementById("text-field");
  let fieldText = [];   // the field's text the program has, in characters
  // The key of the PC's (US) keyboard that types a punctuation character,
  // and whether with Shift, so that it reaches the program with its scan code.
  const PUNCTUATION = {
    "-": ["Minus", false], "=": ["Equal", false], "[": ["BracketLeft", false], "]": ["BracketRight", false],
    ";": ["Semicolon", false], "'": ["Quote", false], "`": ["Backquote", false], "\\": ["Backslash", false],
    ",": ["Comma", false], ".": ["Period", false], "/": ["Slash", false],
    "_": ["Minus", true], "+": ["Equal", true], "{": ["BracketLeft", true], "}": ["BracketRight", true],
    ":": ["Semicolon", true], "\"": ["Quote", true], "~": ["Backquote", true], "|": ["Backslash", true],
    "<": ["Comma", true], ">": ["Period", true], "?": ["Slash", true],
    "!": ["Digit1", true], "@": ["Digit2", true], "#": ["Digit3", true], "$": ["Digit4", true],
    "%": ["Digit5", true], "^": ["Digit6", true], "&": ["Digit7", true], "*": ["Digit8", true],
    "(": ["Digit9", true], ")": ["Digit0", true],
  };
  function typeCharacter(ch) {
    const upper = /^[A-Z]$/.test(ch);
    if (Object.hasOwn(PUNCTUATION, ch)) {
      const [code, shift] = PUNCTUATION[ch];
      queueKey({ code, key: ch, shift });
      return;
    }
    const code = /^[a-z]$/i.test(ch) ? "Key" + ch.toUpperCase() : /^[0-9]$/.test(ch) ? "Digit" + ch
               : ch === " " ? "Space" : "";
    queueKey({ code, key: ch, shift: upper });
  }
  textField.addEventListener("input", () => {
    const now = [...textField.value];
    let same = 0;
    while (same < now.length && same < fieldText.length && now[same] === fieldText[same]) ++same;
    for (let i = fieldText.length; i > same; --i) queueKey({ code: "Backspace", key: "Backspace" });
    for (const ch of now.slice(same)) typeCharacter(ch);
    fieldText = now;
  });
  const FIELD_KEYS = ["Enter", "NumpadEnter", "Escape", "Tab", "ArrowUp", "ArrowDown", "PageUp", "PageDown"];
  textField.addEventListener("keydown", (e) => {
    if (e.isComposing) return;
    const own = FIELD_KEYS.includes(e.code) || FIELD_KEYS.includes(e.key) ||
                (e.key === "Backspace" && textField.value === "");
    if (!own) return;
    e.preventDefault();
    e.stopPropagation();
    queueKey({ code: e.code || e.key, key: e.key, alt: e.altKey, ctrl: e.ctrlKey, shift: e.shiftKey });
  });
  function noteTextEntry(asking) {
    state.askingForText = asking;
    textField.value = "";
    fieldText = [];
    textEntry.hidden = !asking;
    fit();
    if (asking) textField.focus({ preventScroll: true });
    else if (document.activeElement === textField) givePictureKeys();
  }

  // The on-screen keys: hidden or shown by the Keys button (the choice is
  // kept; page_start.js made the first).
  for (const button of touchKeys.querySelectorAll("button[data-code]")) {
    button.addEventListener("click", () => {
      queueKey({ code: button.dataset.code, key: button.dataset.key, alt: "alt" in button.dataset,
                 ctrl: "ctrl" in button.dataset });
      givePictureKeys();
    });
  }
  function showTouchKeys(shown) {
    touchKeys.hidden = !shown;
    keysToggle.setAttribute("aria-expanded", String(shown));
    fit();
  }
  showTouchKeys(start.touchKeysShown);
  keysToggle.addEventListener("click", (e) => {
    showTouchKeys(touchKeys.hidden);
    try { localStorage.setItem("dorven-touch-keys", touchKeys.hidden ? "hidden" : "shown"); } catch {}
    afterPress(e);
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

  function showEnded(code) {
    document.getElementById("ended-text").textContent =
      code === 0 ? program.ended + "." : program.ended + " (exit code " + code + ").";
    document.getElementById("ended").hidden = false;
    fit();
    document.getElementById("again").focus();
  }

  // The canvas's pixels as a number, for a test to hold against a native
  // snapshot (FNV-1a over R, G, B).
  function pixelHash() {
    const data = context.getImageData(0, 0, frame.width, frame.height).data;
    let h = 0x811c9dc5;
    for (let i = 0; i < data.length; i += 4)
      for (let c = 0; c < 3; ++c) h = Math.imul(h ^ data[i + c], 0x01000193);
    return h >>> 0;
  }

  const page = {
    // `rgba` holds rows top .. top + rows - 1; of them only the columns
    // that changed are put, and only that rectangle is drawn again (the
    // whole frame when no rectangle is given).
    blit(rgba, width, height, left = 0, top = 0, columns = width, rows = height) {
      const resized = frame.width !== width || frame.height !== height;
      if (resized) {
        frame.width = width;
        frame.height = height;
        canvas.dataset.frameWidth = width;
        state.frameWidth = width;
        state.frameHeight = height;
      }
      if (!image || image.width !== width || image.height !== height) image = context.createImageData(width, height);
      image.data.set(rgba, top * width * 4);
      context.putImageData(image, 0, 0, left, top, columns, rows);
      if (resized) fit();
      else showFrame(left, top, columns, rows);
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
    // The screen's text, a line a paragraph: the live region reads out a
    // new screen and each prompt.
    noteText(text) {
      state.text = text;
      const lines = text ? text.split("\n") : [];
      screenText.replaceChildren(...lines.map((line) => Object.assign(document.createElement("p"), { textContent: line })));
    },
    noteMode(mode) { state.mode = mode; },
    noteKey(character, scanCode) {
      state.waiting = false;
      ++state.keysTyped;
      state.keys.push([character, scanCode]);
      if (state.keys.length > 100) state.keys.shift();
    },
    noteWaiting(waiting) { state.waiting = waiting; },
    notePointer,
    noteTextEntry,
    noteFrame() {
      ++state.frames;
      if (state.firstFrameMs === null) {
        state.firstFrameMs = performance.now();
        loading.hidden = true;
      }
      if (state.titleFrameMs === null && state.screen === "title") state.titleFrameMs = performance.now();
    },
    noteSnapshot(name) {
      state.snapshots.push({ name, width: frame.width, height: frame.height, hash: pixelHash() });
    },
    noteScriptEnded() { state.scriptEnded = true; },
    noteEnded(code) {
      if (state.askingForText) noteTextEntry(false);
      state.ended = code;
      loading.hidden = true;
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
    if (output.hidden) {
      output.hidden = false;
      fit();
    }
  }

  if (programNotice) printError(programNotice);
  // The program's query: program= is the page's. s= is the mode of the page
  // that offers modes: a page beside it without the mode chooser keeps s= in
  // its address, for the way back, but its program does not take /S=N.
  const programQuery = new URLSearchParams(params);
  programQuery.delete("program");
  if (choices.length && document.getElementById("mode").closest("label").hidden) programQuery.delete("s");

  // --- The program ---------------------------------------------------------
  window.Module = {
    page,
    canvas,
    arguments: ["?" + programQuery.toString()],
    print,
    printErr: printError,
    // The data files (BINARY.BIN, ...) go into the program's working folder
    // before it starts; a missing file is the program's to report.
    preRun: [() => {
      for (const name of program.data) {
        Module.addRunDependency(name);
        fetch(name, { credentials: "same-origin" })
          .then((r) => (r.ok ? r.arrayBuffer() : null))
          .catch(() => null)
          .then((data) => {
            if (data) Module.FS.writeFile("/" + name, new Uint8Array(data));
            Module.removeRunDependency(name);
          });
      }
    }],
    onRuntimeInitialized() { document.getElementById("loading-text").textContent = "Starting\u2026"; },
    onAbort(what) {
      document.getElementById("loading-text").textContent = "The program could not start: " + what;
      loading.hidden = false;
    },
  };

  // --- The buttons ----------------------------------------------------------
  // page_start.js set the chooser to the mode that runs.
  const mode = document.getElementById("mode");
  mode.addEventListener("change", () => {
    params.set("s", mode.value);
    location.search = params.toString();
  });

  document.getElementById("screenshot").addEventListener("click", (e) => {
    afterPress(e);
    window.dorvenScreenshot.own(frame);
  });
  document.getElementById("screenshot-43").addEventListener("click", (e) => {
    afterPress(e);
    window.dorvenScreenshot.square(frame);
  });
  document.getElementById("fullscreen").addEventListener("click", (e) => {
    afterPress(e);
    // The whole page goes, so the on-screen keys come along; its lines
    // above and below the picture stay behind (style.css).
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  document.getElementById("again").addEventListener("click", () => location.reload());

  givePictureKeys();

  // The program's files as the build gzip'd them, unpacked here: a server
  // that compresses nothing still sends a quarter of the bytes. A server
  // that unpacked them already, a browser without DecompressionStream or a
  // missing .gz: the plain file.
  async function fetchUnpacked(name) {
    const options = { credentials: "same-origin" };
    if (typeof DecompressionStream === "function") {
      try {
        const packed = await fetch(name + ".gz", options);
        if (packed.ok) {
          const bytes = new Uint8Array(await packed.arrayBuffer());
          if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
          const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
          return new Uint8Array(await new Response(stream).arrayBuffer());
        }
      } catch {}
    }
    const plain = await fetch(name, options);
    if (!plain.ok) throw new Error(name + ": " + plain.status + " " + plain.statusText);
    return new Uint8Array(await plain.arrayBuffer());
  }

  // The wasm compiles while the script loads.
  const compiled = fetchUnpacked(program.wasm).then((bytes) => WebAssembly.compile(bytes));
  Module.instantiateWasm = (imports, receive) => {
    compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch((e) => Module.onAbort(String(e)));
    return {};
  };
  Promise.all([compiled, fetchUnpacked(program.script)]).then(([, code]) => {
    const script = document.createElement("script");
    script.src = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
    document.body.appendChild(script);
  }).catch((e) => Module.onAbort(e.message));
})();
