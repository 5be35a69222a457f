// The page around a program: the canvas, the keys (the keyboard's, the
// on-screen ones and a tap on the picture), the program's turns, the
// buttons. The program reaches it as Module.page (frontend/web/page_bridge.cpp);
// index.html names its script, data files and words in window.dorvenPage.
"use strict";

(function () {
  // The programs the page can run (it runs the first): where each one's
  // files are, its name and its help line.
  const PROGRAMS = [
    {
      name: "demo", title: "DORVEN Demo", script: "dorven-web.js", wasm: "dorven-web.wasm",
      help: "Space bar or a tap on the picture: on to the next screen. Font editor: the arrow keys " +
            "move, Enter chooses, Alt+letters for its special functions; choose QUIT to go on.",
      data: ["BINARY.BIN"], ended: "The demo has ended",
    },
  ];
  // A page made by dorven_add_web_page names its own program (index.html);
  // its title and help are in the page already.
  const program = window.dorvenPage || PROGRAMS[0];

  // The address's names ignore case, as the program reads them (S=12 is s=12).
  const params = new URLSearchParams();
  for (const [name, value] of new URLSearchParams(location.search)) params.set(name.toLowerCase(), value);

  // --- The program chooser: pages that offer each other (PROGRAMS) --------
  // program=NAME (any case) goes to that program's page with the rest of the
  // address; a name no page has goes to the first one, which says so.
  const programChooser = document.getElementById("program");
  const choices = programChooser ? [...programChooser.options] : [];
  let programNotice = "";
  if (choices.length) {
    const here = choices.find((o) => o.dataset.href === "./") || choices[0];
    const goTo = (choice) => {
      const address = new URL(choice.dataset.href, location.href);
      address.search = params.toString();
      location.replace(address.href);
    };
    const asked = params.has("program") ? params.get("program").toLowerCase() : here.value;
    const wanted = choices.find((o) => o.value === asked);
    if (wanted && wanted !== here) return goTo(wanted);
    if (!wanted) {
      if (here !== choices[0]) return goTo(choices[0]);
      programNotice = "program=" + params.get("program") + ": the program is " +
        choices.map((o) => o.value).join(" or ") + " (" + here.value + " runs)";
    }
    programChooser.value = here.value;
    programChooser.addEventListener("change", () => {
      const choice = programChooser.selectedOptions[0];
      params.set("program", choice.value);
      goTo(choice);
    });
  }

  const stage = document.getElementById("stage");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const output = document.getElementById("output");
  const loading = document.getElementById("loading");
  const touchKeys = document.getElementById("touch-keys");
  const keysToggle = document.getElementById("keys-toggle");
  let image = null;

  // What the program told the page; tests read it too.
  const state = {
    screen: "", mode: -1, waiting: false, frames: 0, keys: [], keysTyped: 0, ended: null,
    firstFrameMs: null, titleFrameMs: null, snapshots: [], scriptEnded: false,
  };
  window.dorven = state;

  // --- The canvas: the largest 4:3 picture the page's lines leave room for --
  // Nearest sampling (CSS) keeps the mode's pixels sharp. A whole multiple of
  // the mode's width in device pixels is taken when one is within a few per
  // cent of the room: every pixel then has the same width.
  // When the width bounds the picture (a phone held upright), the stage
  // shrinks to it, and the lines below follow the picture, not the window's
  // foot.
  const WHOLE_MULTIPLE_WITHIN = 0.06;
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    stage.classList.remove("snug");
    stage.style.height = "";
    const roomWidth = stage.clientWidth, roomHeight = stage.clientHeight;
    const room = Math.floor(Math.min(roomWidth * ratio, (roomHeight * ratio * 4) / 3));
    const times = Math.floor(room / canvas.width);
    const whole = times * canvas.width;
    const width = times >= 1 && whole >= room * (1 - WHOLE_MULTIPLE_WITHIN) ? whole : room;
    const height = Math.round((width * 3) / 4) / ratio;
    canvas.style.width = width / ratio + "px";
    canvas.style.height = height + "px";
    if (!document.fullscreenElement && roomWidth * 3 < roomHeight * 4) {
      stage.classList.add("snug");
      stage.style.height = height + "px";
    }
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  new ResizeObserver(fit).observe(document.querySelector("header"));   // its lines wrap or unwrap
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

  // `key`: KeyboardEvent's code, key and modifiers.
  function queueKey(key) {
    if (state.ended !== null) return;
    keys.push(key);
    if (keys.length > 64) keys.shift();   // nobody is taking them
    wakeForKey();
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
    queueKey({
      code: e.code, key: e.key, alt: e.altKey, ctrl: e.ctrlKey, shift: e.shiftKey,
      altGraph: e.getModifierState && e.getModifierState("AltGraph"),
    });
  });
  document.addEventListener("keyup", (e) => {
    if (state.ended === null && !browsersKey(e) && !(e.target instanceof HTMLSelectElement)) e.preventDefault();
  });

  // A tap (or a pen) on the picture is the space bar; a mouse click only
  // gives it the keyboard.
  const SPACE = { code: "Space", key: " " };
  canvas.addEventListener("click", (e) => {
    if (e.pointerType === "touch" || e.pointerType === "pen") queueKey(SPACE);
    canvas.focus();
  });

  // The on-screen keys: shown at first on touch screens, hidden or shown by
  // the Keys button (the choice is kept).
  for (const button of touchKeys.querySelectorAll("button[data-code]")) {
    button.addEventListener("click", () => {
      queueKey({ code: button.dataset.code, key: button.dataset.key, alt: "alt" in button.dataset });
      button.blur();
    });
  }
  function showTouchKeys(shown) {
    touchKeys.hidden = !shown;
    keysToggle.setAttribute("aria-expanded", String(shown));
    fit();
  }
  const touchScreen = matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0;
  let keysChoice = null;
  try { keysChoice = localStorage.getItem("dorven-touch-keys"); } catch {}
  showTouchKeys(keysChoice ? keysChoice === "shown" : touchScreen);
  keysToggle.addEventListener("click", () => {
    showTouchKeys(touchKeys.hidden);
    try { localStorage.setItem("dorven-touch-keys", touchKeys.hidden ? "hidden" : "shown"); } catch {}
    keysToggle.blur();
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
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let h = 0x811c9dc5;
    for (let i = 0; i < data.length; i += 4)
      for (let c = 0; c < 3; ++c) h = Math.imul(h ^ data[i + c], 0x01000193);
    return h >>> 0;
  }

  const page = {
    // `rgba` holds rows top .. top + rows - 1; of them only the columns
    // that changed are put, so the browser redraws only that rectangle, at
    // the canvas's own size (CSS scales it).
    blit(rgba, width, height, left, top, columns, rows) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        fit();
      }
      if (!image || image.width !== width || image.height !== height) image = context.createImageData(width, height);
      image.data.set(rgba, top * width * 4);
      context.putImageData(image, 0, 0, left, top, columns, rows);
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
      if (state.firstFrameMs === null) {
        state.firstFrameMs = performance.now();
        loading.hidden = true;
      }
      if (state.titleFrameMs === null && state.screen === "title") state.titleFrameMs = performance.now();
    },
    noteSnapshot(name) {
      state.snapshots.push({ name, width: canvas.width, height: canvas.height, hash: pixelHash() });
    },
    noteScriptEnded() { state.scriptEnded = true; },
    noteEnded(code) {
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
  // The chooser shows the mode that runs: the program takes 9 when s= is
  // missing or names no mode (and says so).
  const mode = document.getElementById("mode");
  const asked = params.get("s");
  mode.value = asked && [...mode.options].some((o) => o.value === asked) ? asked : "9";
  mode.addEventListener("change", () => {
    params.set("s", mode.value);
    location.search = params.toString();
  });

  document.getElementById("screenshot").addEventListener("click", (e) => {
    e.currentTarget.blur();
    window.dorvenScreenshot.own(canvas);
  });
  document.getElementById("screenshot-43").addEventListener("click", (e) => {
    e.currentTarget.blur();
    window.dorvenScreenshot.square(canvas);
  });
  document.getElementById("fullscreen").addEventListener("click", (e) => {
    e.currentTarget.blur();
    if (document.fullscreenElement) document.exitFullscreen();
    else stage.requestFullscreen().catch(() => {});
  });
  document.getElementById("again").addEventListener("click", () => location.reload());

  // A build that was not told where its source is shows no such link.
  const readme = document.getElementById("readme");
  if (readme && readme.hidden) readme.remove();
  const source = document.getElementById("source");
  const sourceUrl = source.querySelector("a").getAttribute("href");
  if (!sourceUrl || sourceUrl.startsWith("@")) source.hidden = true;
  if (program.title) document.title = program.title;
  if (program.help) document.getElementById("help").textContent = program.help;
  canvas.focus();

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
