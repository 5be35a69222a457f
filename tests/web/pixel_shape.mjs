// The pHYs chunk the page's Screenshot button writes (site/screenshot.js),
// for the C++ test that holds it to the snapshots' rule:
//   node pixel_shape.mjs SCREENSHOT_JS WIDTH HEIGHT [WIDTH HEIGHT ...]
// prints "WIDTH HEIGHT ACROSS DOWN" a line.
import { readFileSync } from "node:fs";
import vm from "node:vm";

const [script, ...sizes] = process.argv.slice(2);
const context = { window: {} };
vm.runInNewContext(readFileSync(script, "utf8"), context);
const { withAspect } = context.window.dorvenScreenshot;
const at = 8 + 25;  // after the signature and IHDR, where withAspect puts it
for (let i = 0; i + 1 < sizes.length; i += 2) {
  const width = Number(sizes[i]), height = Number(sizes[i + 1]);
  const png = withAspect(new Uint8Array(at + 12), width, height);
  const view = new DataView(png.buffer, png.byteOffset, png.byteLength);
  const type = String.fromCharCode(...png.subarray(at + 4, at + 8));
  if (view.getUint32(at) !== 9 || type !== "pHYs" || png[at + 16] !== 0) {
    console.error(`no pHYs chunk for ${width} x ${height}`);
    process.exit(1);
  }
  console.log(width, height, view.getUint32(at + 8), view.getUint32(at + 12));
}
