#!/usr/bin/env bash
# The browser test (web/test_page.js) over the page in WEB_DIR (build/web):
# skipped, with the reason, when the page was not built (no emscripten) or
# there is no Chromium or Node.js. playwright-core, the driver, is installed
# from npm once into build/web-node.
#
#   web/test_page.sh WEB_DIR [DESKTOP_ESCAPE]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
web=${1:-$root/build/web}
desktop=${2:-$root/build/default/app/escape}
skip() { echo "SKIP web page test: $*"; exit 77; }

[ -f "$web/escape.wasm" ] || skip "no page in $web (emscripten missing? ./run.sh web builds it)"
chromium=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$chromium" ] || skip "no chromium on PATH (Debian's package chromium)"
command -v node >/dev/null || skip "no node (Node.js)"
mods=$root/build/web-node
if [ ! -d "$mods/node_modules/playwright-core" ]; then
  mkdir -p "$mods"
  npm install --prefix "$mods" --no-audit --no-fund --silent playwright-core@1 >/dev/null 2>&1 ||
    skip "playwright-core could not be installed from npm"
fi
[ -x "$desktop" ] || desktop=""
CHROMIUM=$chromium NODE_PATH=$mods/node_modules exec node "$here/test_page.js" "$web" "$root/tests/scripts" "$root/build/web-test" $desktop
