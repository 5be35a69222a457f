// A static file server on 127.0.0.1 for the browser test: the page's folder,
// and any extra folders under their own names. With `gzip`, it compresses
// what it sends when the browser accepts it, as most web servers do.
import { createServer } from "node:http";
import { gzipSync } from "node:zlib";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".css": "text/css", ".wasm": "application/wasm", ".png": "image/png",
  ".bin": "application/octet-stream", ".BIN": "application/octet-stream",
  ".md": "text/plain; charset=utf-8",
};

// roots: { "/": "/path/site", "/native/": "/tmp/shots" }
export function serve(roots, { gzip = false } = {}) {
  const prefixes = Object.keys(roots).sort((a, b) => b.length - a.length);
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    const prefix = prefixes.find((p) => path.startsWith(p));
    // A folder's address (fonted/) is its index.html, as on any web server.
    const rest = normalize(path.slice(prefix.length).replace(/(^|\/)$/, "$1index.html"));
    if (rest.startsWith("..") || rest.includes(".." + sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      let body = await readFile(join(roots[prefix], rest));
      const headers = { "Content-Type": TYPES[extname(rest)] || "application/octet-stream",
                        "Cache-Control": "no-store" };
      if (gzip && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        body = gzipSync(body, { level: 9 });
        headers["Content-Encoding"] = "gzip";
      }
      res.writeHead(200, headers);
      res.end(body);
    } catch {
      res.writeHead(404).end("not found");
    }
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}
