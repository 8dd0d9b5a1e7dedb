#!/usr/bin/env bash
# The page's download size and its start-up against a bare SDL page, in
# Debian's headless Chromium (web/bench_page.js). Build first: ./run.sh web.
#
#   web/bench_page.sh [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
mods=$root/build/web-node
if [ ! -d "$mods/node_modules/playwright-core" ]; then
  mkdir -p "$mods"
  npm install --prefix "$mods" --no-audit --no-fund --silent playwright-core@1 >/dev/null
fi
CHROMIUM=${CHROMIUM:-$(command -v chromium)} NODE_PATH=$mods/node_modules \
  exec node "$here/bench_page.js" "$root/build/web" "$root/build/web-bench" "${1:-7}"
