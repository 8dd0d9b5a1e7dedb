// The page around the game: the canvas fitted to the screen with the stage's
// proportions, a request to turn the phone when it is held upright, the screen
// kept awake, full screen on the first touch, the browser's back gesture and the page's
// visibility passed to the game, and the hook tests and tools drive it by:
//
//   await Module.escape.command("tap play_btn")   // "ok", a JSON line or "error: ..."
//   Module.escape.holdClock(true)                  // only `wait` moves the clock
//   Module.escape.storeIdle()                      // every save is in IndexedDB
//
// Query: ?script=FILE (played at full speed, answers in <pre id="script-answers">),
// &seed=N (repeatable random draws), &content=URL (the level modules' server).
var Module = (function () {
  "use strict";
  var stageW = 1280, stageH = 720;
  var params = new URLSearchParams(location.search);
  var canvas = document.getElementById("canvas");
  var turn = document.getElementById("turn");

  function fit() {
    var w = window.innerWidth, h = window.innerHeight;
    var upright = h > w;
    turn.hidden = !upright;
    var scale = Math.min(w / stageW, h / stageH);
    canvas.style.width = Math.floor(stageW * scale) + "px";
    canvas.style.height = Math.floor(stageH * scale) + "px";
  }
  // Before SDL's own listener, so that it reads the new size.
  window.addEventListener("resize", fit);
  fit();

  // The screen kept awake while the game is shown; the browser lets go of the
  // lock whenever the page is hidden, so it is asked for again on return.
  function keepAwake() {
    if (navigator.wakeLock && !document.hidden) navigator.wakeLock.request("screen").catch(function () {});
  }
  keepAwake();

  // Full screen and landscape on the first touch, where the browser allows it.
  document.addEventListener("pointerdown", function () {
    keepAwake();
    var el = document.documentElement;
    if (!el.requestFullscreen || document.fullscreenElement) return;
    el.requestFullscreen({navigationUI: "hide"}).then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
    }).catch(function () {});
  }, {once: true});

  // The back gesture: a history entry of our own is kept on top; going back
  // from it is the back key, and the entry is put back.
  history.pushState({escape: true}, "");
  window.addEventListener("popstate", function () {
    history.pushState({escape: true}, "");
    if (Module._escape_back_key) Module._escape_back_key();
  });
  document.addEventListener("visibilitychange", function () {
    if (Module._escape_focus) Module._escape_focus(document.hidden ? 0 : 1);
    keepAwake();
  });

  var args = [];
  if (params.has("seed")) args.push("--seed", params.get("seed"));
  var content = params.get("content") || new URL("content", location.href).href;
  args.push("--content-server", content.replace(/\/+$/, ""));

  var waiting = new Map();
  var next = 0;
  return {
    canvas: canvas,
    arguments: args,
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    onEscapeEnded: function () { document.getElementById("ended").hidden = false; },
    escape: {
      command: function (line) {
        return new Promise(function (resolve) {
          var id = next++;
          waiting.set(id, resolve);
          Module.ccall("escape_command", null, ["string", "number"], [line, id]);
        });
      },
      answered: function (id, text) {
        var r = waiting.get(id);
        waiting.delete(id);
        if (r) r(text);
      },
      holdClock: function (on) { Module._escape_hold_clock(on ? 1 : 0); },
      storeIdle: function () {
        var s = Module.escapeStore;
        return !s || (!s.syncing && !s.again);
      },
    },
  };
})();
