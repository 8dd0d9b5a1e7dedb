// The page's figures: what a phone downloads (each file raw and gzip-compressed,
// as a web server sends it), and the time from navigation to the first frame
// of the game's page against a bare SDL page of the same SDL2 build that draws
// one frame, alternated in the same headless Chromium (fresh profile each run,
// so nothing comes from a cache), as medians and their ratio.
//
//   node web/bench_page.js WEB_DIR BARE_DIR [RUNS]
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const { chromium } = require("playwright-core");

const [webDir, bareDir, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 7);
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

function sizes() {
  let raw = 0, gz = 0;
  console.log("file                 bytes     gzip");
  for (const f of ["index.html", "page.js", "escape.js", "escape.wasm", "escape.data"]) {
    const b = fs.readFileSync(path.join(webDir, f));
    const z = zlib.gzipSync(b, { level: 9 }).length;
    raw += b.length;
    gz += z;
    console.log(f.padEnd(16) + String(b.length).padStart(10) + String(z).padStart(9));
  }
  console.log("the page".padEnd(16) + String(raw).padStart(10) + String(gz).padStart(9) + `   (${(gz / 1024).toFixed(0)} KiB to download)`);
}

function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://x");
    const [, which, ...rest] = url.pathname.split("/");
    const dir = which === "game" ? webDir : which === "bare" ? bareDir : null;
    const file = dir && path.join(dir, path.normalize("/" + (rest.join("/") || "index.html")));
    if (!file || !file.startsWith(dir) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
    res.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

(async () => {
  sizes();
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const args = ["--disable-background-networking", "--disable-component-update", "--no-first-run", "--disable-sync", "--disable-quic"];
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args });
  const times = { game: [], bare: [] };
  for (let i = 0; i < runs; ++i) {
    for (const which of ["bare", "game"]) {
      const context = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true });
      const page = await context.newPage();
      await page.goto(`${base}/${which}/index.html`);
      await page.waitForFunction(() => window.Module && Module.escapeFirstFrame, null, { timeout: 30000, polling: 5 });
      // performance.now() counts from the navigation's start.
      times[which].push(await page.evaluate(() => Module.escapeFirstFrame));
      await context.close();
    }
  }
  await browser.close();
  server.close();
  const g = median(times.game), b = median(times.bare);
  console.log(`navigation to the first frame, median of ${runs}: game ${g.toFixed(0)} ms, bare SDL page ${b.toFixed(0)} ms, ratio ${(g / b).toFixed(2)}`);
  console.log(`  game: ${times.game.map((t) => t.toFixed(0)).join(" ")}\n  bare: ${times.bare.map((t) => t.toFixed(0)).join(" ")}`);
})();
