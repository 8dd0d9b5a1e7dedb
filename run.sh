#!/usr/bin/env bash
# Builds and starts the game (./run.sh), or builds and runs every test (./run.sh test):
# the suite, the suite under the sanitizers (with a short monkey run), and a short
# run of each fuzz target. Long runs of their own:
#   ./run.sh monkey [EVENTS] [SEEDS]   the monkey player under the sanitizers (default 1000000 events, 5 seeds)
#   ./run.sh fuzz [SECONDS]            every fuzz target side by side for SECONDS (default 600)
#   ./run.sh package [amd64|arm64]     the Debian package (arm64: cross-built), in build/package-ARCH/
#   ./run.sh web                       the game as a browser page in build/web (emscripten)
# Installs the Debian packages it needs first, through sudo when not root.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
          nlohmann-json3-dev libsimdjson-dev libcurl4-openssl-dev libssl-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xauth xdotool imagemagick nginx
          clang libclang-rt-14-dev
          python3 ninja-build dpkg-dev file lintian desktop-file-utils appstream emscripten chromium fonttools)
# The arm64 package: Debian's cross compiler, an arm64 sysroot made by mmdebstrap
# (packaging/make_sysroot.sh) and qemu to run the build's own tools and the test.
ARM64_PACKAGES=(g++-aarch64-linux-gnu qemu-user-static mmdebstrap)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

# One step of a long mode, with the seconds it took on a line of its own
# ("time: STEP N s"), so a slow step shows in CI's log.
step() {
  local name=$1 started=$SECONDS
  shift
  "$@"
  echo "time: $name $((SECONDS - started)) s"
}

build() {
  local preset=$1 generator=()
  # The fuzz tree is little but a chain of libraries, each a unity file or
  # two: a fresh one is made for Ninja, which compiles a library while the
  # ones it uses still compile (make waits for them). A tree made before keeps
  # its generator.
  if [ "$preset" = fuzz ] && [ ! -f "build/$preset/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake --preset "$preset" "${generator[@]}" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
}

# The browser page in build/web: its libraries built once from Debian's sources
# into build/web-deps (a deb-src entry for the machine's own suites is added
# when there is none), the level modules packed by the desktop build.
ensure_deb_src() {
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Adding the Debian source entries apt-get source needs"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee /etc/apt/sources.list.d/escape-deb-src.sources >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | $sudo tee /etc/apt/sources.list.d/escape-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
}

build_web() {
  local started=$SECONDS
  ensure_deb_src
  JOBS=$jobs web/build_deps.sh
  build_web_page
  echo "web: the page is built in build/web ($((SECONDS - started)) s)"
}

# The page itself, once its libraries are in build/web-deps.
build_web_page() {
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$jobs" --target escape_level_modules
  NODE_PATH=${NODE_PATH:-/usr/share/nodejs} build web
}

mode=${1:-play}
case "$mode" in
  play)
    install_packages
    build default
    shift || true
    exec ./build/default/app/escape "$@"
    ;;
  test)
    install_packages
    started=$SECONDS
    mkdir -p build
    # Each file includes what it uses: every source file and header compiled on
    # its own, syntax only (a build without the unity build, at a fraction of its
    # cost). It needs none of the builds, so it runs beside them at the lowest
    # priority, on whatever a core has free, and is waited for at the end.
    nice -n 19 python3 tests/include_check.py . build/include-check "$jobs" >build/include-check.log 2>&1 &
    include_check=$!
    trap 'kill "$include_check" ${web_deps:+"$web_deps"} ${web_page:+"$web_page"} 2>/dev/null || true' EXIT
    # The browser page, for its test in the suite (skipped, with the reason,
    # where it cannot be built or there is no Chromium). Its libraries are
    # built beside the desktop build: they are mostly one-at-a-time configure
    # checks, which leave a core free.
    web_deps=""
    if command -v emcc >/dev/null; then
      ensure_deb_src
      JOBS=$jobs web/build_deps.sh >build/web-deps.log 2>&1 &
      web_deps=$!
    else
      echo "web: no emscripten (emcc): the browser page test is skipped"
    fi
    step "default build" build default
    # The page itself (its level modules come from the desktop build just made)
    # builds beside the suite, whose browser test then runs on its own.
    web_page="" but_page=()
    if [ -n "$web_deps" ]; then
      wait "$web_deps" || { cat build/web-deps.log; echo "web: the page's libraries did not build (above)"; exit 1; }
      cat build/web-deps.log
      (NODE_PATH=${NODE_PATH:-/usr/share/nodejs} step "web page" build web) >build/web-page.log 2>&1 &
      web_page=$! but_page=(-E '^web_page$')
    fi
    step "default suite" ctest --preset default -j "$jobs" "${but_page[@]}"
    if [ -n "$web_page" ]; then
      wait "$web_page" || { cat build/web-page.log; echo "web: the page did not build (above)"; exit 1; }
      tail -n 1 build/web-page.log
      step "browser page test" ctest --preset default -R '^web_page$'
    fi
    # The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
    step "asan build" build asan
    step "asan suite" ctest --preset asan -j "$jobs"
    # The fuzz targets, built by clang: their past crashes replayed, then a short run each.
    step "fuzz build" build fuzz
    step "fuzz runs" ctest --preset fuzz -j "$jobs"
    wait "$include_check" || { cat build/include-check.log; exit 1; }
    cat build/include-check.log
    echo "time: all of the test mode $((SECONDS - started)) s"
    ;;
  monkey)
    install_packages
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j "$jobs" --target monkey
    mkdir -p build/asan/monkey-long
    exec ./build/asan/tests/monkey/monkey --events "${2:-1000000}" --seeds "${3:-5}" \
      --log build/asan/monkey-long/monkey-stderr.log
    ;;
  fuzz)
    install_packages
    build fuzz
    seconds=${2:-600}
    pids=()
    for t in assets store settings script module; do
      tests/fuzz/run_fuzz.sh "build/fuzz/tests/fuzz/fuzz_$t" "$seconds" "tests/fuzz/corpus/$t" \
        "tests/fuzz/regressions/$t" "build/fuzz/long/$t" >"build/fuzz/long-$t.txt" 2>&1 &
      pids+=($!)
    done
    status=0
    for i in "${!pids[@]}"; do
      wait "${pids[$i]}" || status=1
    done
    for t in assets store settings script module; do echo "== fuzz_$t"; cat "build/fuzz/long-$t.txt"; done
    exit $status
    ;;
  package)
    arch=${2:-amd64}
    if [ "$arch" = arm64 ]; then install_packages "${ARM64_PACKAGES[@]}"; else install_packages; fi
    deb=$(packaging/build_deb.sh "$arch" "build/package-$arch" "$jobs" | tail -n 1)
    echo "$deb ($(du -k "$deb" | cut -f1) KiB)"
    ;;
  web)
    install_packages
    build_web
    echo "The page is in build/web: serve that folder (python3 -m http.server -d build/web 8000) and open http://localhost:8000/"
    ;;
  *)
    echo "usage: ./run.sh [test | monkey [EVENTS] [SEEDS] | fuzz [SECONDS] | package [amd64|arm64] | web]" >&2
    exit 2
    ;;
esac
