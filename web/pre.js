// Run before the game's main(): the save folder filled from IndexedDB, and the
// script of ?script=URL fetched from the page's own origin, so that the game
// starts with its progress and its commands in place.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("escape-store");
  FS.syncfs(true, function (err) {
    // Storage refused (a private window, a full disk): the game starts afresh.
    if (err) console.error("escape: the save store could not be read from the browser's storage: " + err);
    removeRunDependency("escape-store");
  });

  var params = new URLSearchParams(location.search);
  var script = params.get("script");
  if (!script) return;
  var answers = document.getElementById("script-answers");
  var failed = function (why) {
    if (answers) answers.textContent += "script failed: " + script + ":0: " + why + "\n";
  };
  var url;
  try { url = new URL(script, location.href); } catch (e) { failed("not an address"); return; }
  // Only a file served beside the page: an address elsewhere could play
  // anything into the player's game.
  if (url.origin !== location.origin) { failed("the script must be served from the page's own origin"); return; }
  addRunDependency("escape-script");
  fetch(url.href, {cache: "no-store"}).then(function (r) {
    if (!r.ok) throw new Error("the server answered " + r.status);
    return r.text();
  }).then(function (text) {
    FS.writeFile("/script.txt", text);
    arguments_.push("--script", "/script.txt", "--script-name", script);
  }).catch(function (e) {
    failed("cannot fetch the script (" + e.message + ")");
  }).finally(function () {
    removeRunDependency("escape-script");
  });
});
