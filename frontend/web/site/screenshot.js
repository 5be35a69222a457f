// The Screenshot buttons: the canvas as PNG at the mode's own pixels, its
// 4:3 shape in a pHYs chunk as the window's F12 writes it, or stretched to
// 640 x 480 square pixels for viewers that ignore pHYs.
"use strict";

window.dorvenScreenshot = (function () {
  const CRC_TABLE = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }
  function gcd(a, b) { return b ? gcd(b, a % b) : a; }

  // pHYs right after IHDR (the 8-byte signature and IHDR's 25 bytes): pixels
  // per unit across and down in the ratio of a pixel's height to its width
  // on the 4:3 monitor, unit unknown (an aspect ratio only).
  function withAspect(png, width, height) {
    const across = 3 * width, down = 4 * height, g = gcd(across, down);
    const chunk = new Uint8Array(21);
    const view = new DataView(chunk.buffer);
    view.setUint32(0, 9);
    chunk.set([0x70, 0x48, 0x59, 0x73], 4);   // "pHYs"
    view.setUint32(8, across / g);
    view.setUint32(12, down / g);
    chunk[16] = 0;
    view.setUint32(17, crc32(chunk.subarray(4, 17)));
    const at = 8 + 25;
    const out = new Uint8Array(png.length + chunk.length);
    out.set(png.subarray(0, at));
    out.set(chunk, at);
    out.set(png.subarray(at), at + chunk.length);
    return out;
  }

  function download(bytes, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function pngOf(canvas) {
    return new Promise((done) => canvas.toBlob(done, "image/png"))
      .then((blob) => blob.arrayBuffer())
      .then((buffer) => new Uint8Array(buffer));
  }

  let shots = 0;
  return {
    withAspect,
    // The mode's pixels, with the aspect chunk. Returns the bytes saved.
    async own(canvas) {
      const bytes = withAspect(await pngOf(canvas), canvas.width, canvas.height);
      download(bytes, "dorven-" + String(++shots).padStart(3, "0") + ".png");
      return bytes;
    },
    // 640 x 480, each pixel repeated or dropped (nearest): square pixels.
    async square(canvas) {
      const out = document.createElement("canvas");
      out.width = 640;
      out.height = 480;
      const context = out.getContext("2d", { alpha: false });
      context.imageSmoothingEnabled = false;
      context.drawImage(canvas, 0, 0, 640, 480);
      const bytes = await pngOf(out);
      download(bytes, "dorven-" + String(++shots).padStart(3, "0") + "-4x3.png");
      return bytes;
    },
  };
})();
