// The browser page in a real headless Chromium, held like a phone in landscape
// (915 x 412 CSS pixels, touch, device pixel ratio 2.6), served from a
// loopback port:
//  - ?script= plays room 2's chain at full speed and answers as the desktop's
//    `escape --script -` does, line for line; a failing line ends the run with
//    "script failed: FILE:LINE: ..."; level 6's module comes from the page's
//    own server and plays, a forged one is refused;
//  - room 2's whole chain played by touches at the stage points the game names,
//    from the title to "You escaped!", then a reload finds the score kept;
//  - the browser's back gesture and the Escape key open the exit dialog;
//  - a damaged store is kept aside and the game starts afresh.
// Screenshots go to OUT (looked at by whoever changes the page).
//
//   node web/test_page.js WEB_DIR SCRIPTS_DIR OUT [DESKTOP_ESCAPE]
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const { spawnSync } = require("child_process");
const { chromium } = require("playwright-core");

const [webDir, scriptsDir, outDir, desktop] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });
const STAGE_W = 1280, STAGE_H = 720;
// Scripts that need this test's server (a forged module): not for the desktop's script tests.
const pageScriptsDir = path.join(__dirname, "test_scripts");

let failures = 0, passes = 0;
function check(ok, what, detail) {
  if (ok) { passes++; console.log("ok   " + what); return; }
  failures++;
  console.log("FAIL " + what + (detail ? "\n     " + String(detail).split("\n").join("\n     ") : ""));
}

// The forged module: the real file with one byte changed, so that it still
// reads as a module and only its digest tells.
const realModule = path.join(webDir, "content/game/varnholt/level6.lvl");
const haveModule = fs.existsSync(realModule);
const forged = haveModule ? Buffer.from(fs.readFileSync(realModule)) : Buffer.alloc(0);
if (haveModule) forged[forged.length - 2] ^= 0x20;

const virtualScripts = {
  "/virtual/fail.txt": "wait 10\n# a comment, then a line that fails\nexpect root.label nowhere\ntap play_btn\n",
};
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".txt": "text/plain" };

function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, "http://x");
    let file = null, body = null;
    if (virtualScripts[url.pathname]) body = Buffer.from(virtualScripts[url.pathname]);
    else if (url.pathname === "/forged/game/varnholt/level6.lvl") body = forged;
    else if (url.pathname.startsWith("/scripts/")) file = path.join(scriptsDir, path.basename(url.pathname));
    else if (url.pathname.startsWith("/web-scripts/")) file = path.join(pageScriptsDir, path.basename(url.pathname));
    else file = path.join(webDir, path.normalize(url.pathname === "/" ? "/index.html" : url.pathname));
    if (file && (![webDir, scriptsDir, pageScriptsDir].some((d) => file.startsWith(d)) || !fs.existsSync(file) || fs.statSync(file).isDirectory())) {
      res.writeHead(404);
      res.end();
      return;
    }
    if (file) body = fs.readFileSync(file);
    res.writeHead(200, { "Content-Type": types[path.extname(url.pathname)] || "application/octet-stream", "Cache-Control": "no-store" });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function phone(browser) {
  const context = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  return { context, page };
}

async function answersOf(page, timeout = 60000) {
  await page.waitForFunction(() => /script (done|failed)/.test(document.getElementById("script-answers").textContent), null, { timeout });
  return page.evaluate(() => document.getElementById("script-answers").textContent);
}

async function started(page) {
  await page.waitForFunction(() => window.Module && Module.escapeFirstFrame, null, { timeout: 30000 });
}

// What the desktop answers to the same file, one line per command.
function desktopAnswers(script, seed) {
  const r = spawnSync(desktop, ["--headless", "--seed", String(seed), "--script", "-"], { input: fs.readFileSync(script) });
  return r.stdout.toString();
}

// Presses where the game says a tap of `target` lands, with a finger.
async function touch(page, target) {
  const at = await page.evaluate((t) => Module.escape.command("centre " + t), target);
  if (at.startsWith("error")) return at;
  const p = JSON.parse(at);
  const box = await page.evaluate(() => { const r = document.getElementById("canvas").getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  await page.touchscreen.tap(box.x + (p.x / STAGE_W) * box.w, box.y + (p.y / STAGE_H) * box.h);
  return "ok";
}

const dump = async (page) => JSON.parse(await page.evaluate(() => Module.escape.command("dump")));

async function scriptedRuns(browser, base) {
  const cases = [
    { name: "room 2's chain", query: "script=scripts/room2_chain.txt&seed=7", file: "room2_chain.txt", seed: 7, end: "script done" },
    { name: "a failing line", query: "script=virtual/fail.txt", end: "script failed: virtual/fail.txt:3: expect root.label: expected \"nowhere\", got null", answers: ["ok"] },
    { name: "a script that is not there", query: "script=scripts/none.txt", end: "script failed: scripts/none.txt:0: cannot fetch the script (the server answered 404)", answers: [] },
    { name: "a script from another origin", query: "script=http://localhost:1/x.txt", end: "script failed: http://localhost:1/x.txt:0: the script must be served from the page's own origin", answers: [] },
  ];
  if (haveModule) {
    cases.push({ name: "level 6's module from the page's server", query: "script=scripts/level6_module.txt", file: "level6_module.txt", seed: 1, end: "script done" });
    cases.push({ name: "a forged level 6 refused", query: `script=web-scripts/level6_forged.txt&content=${encodeURIComponent(base + "/forged")}`, end: "script done" });
  } else {
    console.log("skip the module cases: the page was built without level modules");
  }
  for (const c of cases) {
    const { context, page } = await phone(browser);
    await page.goto(`${base}/index.html?${c.query}`);
    const text = await answersOf(page).catch((e) => "timed out: " + e.message);
    const lines = text.trimEnd().split("\n");
    const last = lines.pop();
    check(last === c.end, `?script= ${c.name}: ends with "${c.end}"`, text.slice(-600));
    if (c.answers) check(JSON.stringify(lines) === JSON.stringify(c.answers), `?script= ${c.name}: its answers`, lines.join("\n"));
    if (c.file && desktop) {
      const want = desktopAnswers(path.join(scriptsDir, c.file), c.seed).trimEnd().split("\n");
      const diff = want.findIndex((l, i) => l !== lines[i]);
      check(diff < 0 && want.length === lines.length, `?script= ${c.name}: the desktop's answers, line for line (${lines.length})`,
        diff < 0 ? `lengths ${want.length} and ${lines.length}` : `line ${diff + 1}: desktop ${want[diff]}\n page    ${lines[diff]}`);
    }
    check(page.errors.length === 0, `?script= ${c.name}: no page errors`, page.errors.join("\n"));
    if (c.file === "room2_chain.txt") await page.screenshot({ path: path.join(outDir, "script_room2_end.png") });
    if (c.name.startsWith("a forged")) await page.screenshot({ path: path.join(outDir, "forged_module.png") });
    await context.close();
  }
}

async function touchedChain(browser, base) {
  const { context, page } = await phone(browser);
  await page.goto(`${base}/index.html?seed=7`);
  await started(page);
  await page.screenshot({ path: path.join(outDir, "touch_title.png") });
  // The clock moves only by the script's waits, so that the chain's timed
  // steps hold however fast the browser answers; the presses are real touches.
  await page.evaluate(() => Module.escape.holdClock(true));
  const lines = fs.readFileSync(path.join(scriptsDir, "room2_chain.txt"), "utf8").split("\n");
  let failed = null, touches = 0;
  for (let i = 0; i < lines.length && !failed; ++i) {
    const line = lines[i].trim();
    if (!line || line.startsWith("#")) continue;
    const tap = /^tap (\S+)$/.exec(line);
    const answer = tap ? await touch(page, tap[1]) : await page.evaluate((l) => Module.escape.command(l), line);
    if (tap) touches++;
    if (answer.startsWith("error")) failed = `room2_chain.txt:${i + 1}: ${line}: ${answer}`;
    if (line === "tap room.hit11") await page.screenshot({ path: path.join(outDir, "touch_room2_mechanism.png") });
  }
  check(!failed, `room 2's chain by ${touches} touches`, failed);
  const end = await dump(page);
  const score = end.gameScore[1];
  const shown = JSON.parse(await page.evaluate(() => Module.escape.command("tree levelscore_txt")));
  check(end.root.label === "escapepage" && score > 0 && shown.text === String(score), `"You escaped!" with the score ${score} shown`, JSON.stringify(end.root) + " " + shown.text);
  await page.screenshot({ path: path.join(outDir, "touch_room2_escaped.png") });
  await page.waitForFunction(() => Module.escape.storeIdle(), null, { timeout: 10000 });

  await page.reload();
  await started(page);
  const again = await dump(page);
  check(again.gameScore[1] === score && again.timeCount[1] === end.timeCount[1], `the reload keeps room 2's score ${score} and time ${end.timeCount[1]}`, JSON.stringify(again.gameScore));
  check(again.selectCnt === end.selectCnt, "the reload keeps the unlocked levels");

  // The back gesture and the Escape key are the back key: the exit dialog.
  await page.evaluate(() => Module.escape.holdClock(true));
  for (const [how, act] of [["the back gesture", () => page.evaluate(() => history.back())], ["the Escape key", () => page.keyboard.press("Escape")]]) {
    await page.evaluate(() => Module.escape.command("tap gamesClose_mc.no_btn"));
    await page.evaluate(() => Module.escape.command("wait 1000"));
    await act();
    await page.waitForTimeout(300);
    const d = await dump(page);
    check(d.visible.gamesClose_mc === true, `${how} opens the exit dialog`, JSON.stringify(d.visible));
  }
  await page.screenshot({ path: path.join(outDir, "touch_exit_dialog.png") });
  check(page.errors.length === 0, "touch play: no page errors", page.errors.join("\n"));
  await context.close();
}

// Held upright the page asks to be turned; in landscape the canvas keeps the
// stage's proportions inside the screen. A mouse plays as a finger does.
async function screenAndMouse(browser, base) {
  const { context, page } = await phone(browser);
  await page.goto(`${base}/index.html`);
  await started(page);
  const shape = () => page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { w: r.width, h: r.height, vw: innerWidth, vh: innerHeight, turn: !document.getElementById("turn").hidden };
  });
  let s = await shape();
  check(!s.turn && Math.abs(s.w / s.h - 16 / 9) < 0.01 && s.w <= s.vw && s.h <= s.vh && (s.w === s.vw || s.h === s.vh),
    "landscape: the canvas fills the screen at the stage's proportions", JSON.stringify(s));
  await page.setViewportSize({ width: 412, height: 915 });
  await page.waitForTimeout(200);
  s = await shape();
  check(s.turn, "held upright: the page asks to turn the phone", JSON.stringify(s));
  await page.screenshot({ path: path.join(outDir, "upright.png") });
  await context.close();

  const desk = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const dpage = await desk.newPage();
  await dpage.goto(`${base}/index.html`);
  await started(dpage);
  await dpage.evaluate(() => Module.escape.holdClock(true));
  await dpage.evaluate(() => Module.escape.command("wait 6000"));
  const p = JSON.parse(await dpage.evaluate(() => Module.escape.command("centre play_btn")));
  const box = await dpage.evaluate(() => { const r = document.getElementById("canvas").getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  await dpage.mouse.click(box.x + (p.x / STAGE_W) * box.w, box.y + (p.y / STAGE_H) * box.h);
  const answer = await dpage.evaluate(() => Module.escape.command("expect root.label levelpage"));
  check(answer === "ok", "a mouse click on Play opens the level select", answer);
  const blank = await dpage.evaluate(() => Module.escape.command("# a comment is answered too"));
  check(blank === "", "the hook answers a comment with an empty line", JSON.stringify(blank));
  const shot = await dpage.evaluate(() => Module.escape.command("shot x.png"));
  check(shot.startsWith("error: shot x.png: the page takes no shots"), "shot says the page takes none", shot);
  await desk.close();
}

async function damagedStore(browser, base) {
  const { context, page } = await phone(browser);
  await page.goto(`${base}/index.html`);
  await started(page);
  // A store that is not JSON at all, in the browser's storage.
  await page.evaluate(() => new Promise((resolve) => {
    FS.writeFile("/save/Zedaz.json", "{not json");
    FS.syncfs(false, resolve);
  }));
  await page.reload();
  await started(page);
  await page.waitForFunction(() => Module.escape.storeIdle(), null, { timeout: 10000 });
  const d = await dump(page);
  const files = await page.evaluate(() => FS.readdir("/save").filter((f) => f[0] !== "."));
  check(d.selectCnt === 6 && d.gameScore.every((s) => s === 0), "a damaged store: the game starts afresh", JSON.stringify(d));
  check(files.includes("Zedaz.json.unreadable"), "a damaged store is kept aside", files.join(" "));
  await context.close();
}

(async () => {
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}`;
  const args = ["--disable-background-networking", "--disable-component-update", "--no-first-run", "--disable-sync", "--disable-quic"];
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", args });
  try {
    await scriptedRuns(browser, base);
    await touchedChain(browser, base);
    await screenAndMouse(browser, base);
    await damagedStore(browser, base);
  } catch (e) {
    check(false, "the run", e.stack);
  }
  await browser.close();
  server.close();
  console.log(`${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
})();
