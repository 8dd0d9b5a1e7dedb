#!/usr/bin/env bash
# Builds the page's third-party libraries for WebAssembly from Debian's own
# sources (apt-get source), static, into build/web-deps/prefix (WEB_DEPS_DIR
# moves the whole of build/web-deps elsewhere):
# SDL2, zlib, freetype, SDL2_ttf, libogg, libvorbis, SDL2_mixer (ogg and wav
# only) and simdjson; nlohmann's JSON is headers only and taken from the
# installed package. emscripten's own library ports would download from the
# internet, so none is used.
#
# The result is cached: a stamp names the versions and this script's own
# checksum, and a second run with the same stamp does nothing. Needs a deb-src
# entry for the machine's suites (run.sh's web mode adds one).
#
#   [JOBS=N] [WEB_DEPS_DIR=DIR] web/build_deps.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
deps=${WEB_DEPS_DIR:-$root/build/web-deps}
prefix=$deps/prefix
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}  # emscripten's tools need Debian's acorn

# Source package, version (pinned: the security archive may no longer hold an
# older security build), and the folder dpkg-source makes.
sources=(
  "libsdl2=2.26.5+dfsg-1 SDL2-2.26.5"
  "zlib=1:1.2.13.dfsg-1 zlib-1.2.13.dfsg"
  "freetype=2.12.1+dfsg-5+deb12u4 freetype-2.12.1+dfsg"
  "libsdl2-ttf=2.20.1+dfsg-2 libsdl2-ttf-2.20.1+dfsg"
  "libogg=1.3.5-3 libogg-1.3.5"
  "libvorbis=1.3.7-1 libvorbis-1.3.7"
  "libsdl2-mixer=2.6.2+dfsg-2 libsdl2-mixer-2.6.2+dfsg"
  "simdjson=3.0.1-1 simdjson-3.0.1"
)

stamp="$(printf '%s\n' "${sources[@]}"; emcc --version | head -1; sha256sum "$0" | cut -d' ' -f1)"
if [ -f "$prefix/.stamp" ] && [ "$(cat "$prefix/.stamp")" = "$stamp" ]; then
  echo "web deps: up to date in $prefix"
  exit 0
fi

mkdir -p "$deps/src" "$deps/work" "$prefix/include" "$prefix/lib"
cd "$deps/src"
for s in "${sources[@]}"; do
  set -- $s
  pkg=${1%%=*}
  ver=${1#*=}
  dir=$2
  if [ ! -d "$dir" ]; then
    dsc=$(ls ${pkg}_${ver#*:}.dsc 2>/dev/null || true)
    if [ -z "$dsc" ]; then
      apt-get source --download-only "$1" >/dev/null
      dsc=${pkg}_${ver#*:}.dsc
    fi
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
  fi
done

# One CMake project, built static for emscripten into the prefix; skipped when
# it was built before with the same options.
cmake_dep() {
  local dir=$1; shift
  local b=$deps/work/$dir
  local done="$prefix/.done-$dir"
  [ -f "$done" ] && [ "$(cat "$done")" = "$*" ] && return 0
  rm -rf "$b"
  echo "web deps: $dir"
  local started=$SECONDS
  emcmake cmake -S "$deps/src/$dir" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$b.log" 2>&1 || { tail -30 "$b.log"; exit 1; }
  cmake --build "$b" -j "$jobs" >>"$b.log" 2>&1 || { tail -30 "$b.log"; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -30 "$b.log"; exit 1; }
  printf '%s' "$*" >"$done"
  echo "web deps: $dir built ($((SECONDS - started)) s)"
}

sdl2() {
  # SDL2's configure checks, answered beforehand for the emscripten they were
  # taken with (web/sdl2_checks.cmake); any other runs them all.
  local sdl_checks=()
  if emcc --version | head -1 | grep -q ' 3\.1\.6 '; then sdl_checks=(-C "$here/sdl2_checks.cmake"); fi
  cmake_dep SDL2-2.26.5 "${sdl_checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

zlib_and_freetype() {
  # zlib: Debian's source leaves out the Windows files its CMake project names,
  # so its few C files are compiled here.
  echo "web deps: zlib"
  local z=$deps/src/zlib-1.2.13.dfsg
  local zw=$deps/work/zlib
  mkdir -p "$zw"
  # (a CMake run over the source renames zconf.h)
  if [ -f "$z/zconf.h" ]; then cp "$z/zconf.h" "$zw/"; else cp "$z/zconf.h.included" "$zw/zconf.h"; fi
  printf '%s\n' adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil |
    xargs -P "$jobs" -I{} emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -I"$zw" -c "$z/{}.c" -o "$zw/{}.o"
  rm -f "$prefix/lib/libz.a"
  emar rcs "$prefix/lib/libz.a" "$zw"/*.o
  cp "$z/zlib.h" "$zw/zconf.h" "$prefix/include/"
  cmake_dep freetype-2.12.1+dfsg -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
}

ogg_and_vorbis() {
  # libogg's own size checks cannot run under emscripten: wasm32's sizes by hand.
  cmake_dep libogg-1.3.5 -DINT16_SIZE=2 -DUINT16_SIZE=2 -DU_INT16_SIZE=2 -DINT32_SIZE=4 -DUINT32_SIZE=4 \
    -DU_INT32_SIZE=4 -DINT64_SIZE=8 -DSHORT_SIZE=2 -DINT_SIZE=4 -DLONG_SIZE=4 -DLONG_LONG_SIZE=8 -DINSTALL_DOCS=OFF
  cmake_dep libvorbis-1.3.7
}

simdjson_lib() {
  # simdjson: its one amalgamated source file, as a static library.
  echo "web deps: simdjson"
  local sj=$deps/src/simdjson-3.0.1/singleheader
  em++ -std=c++17 -O2 -c "$sj/simdjson.cpp" -o "$deps/work/simdjson.o"
  emar rcs "$prefix/lib/libsimdjson.a" "$deps/work/simdjson.o"
  cp "$sj/simdjson.h" "$prefix/include/"
}

ttf() {
  cmake_dep libsdl2-ttf-2.20.1+dfsg -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_INSTALL=ON
}

mixer() {
  cmake_dep libsdl2-mixer-2.6.2+dfsg -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_INSTALL=ON
}

# Builds run side by side, each in a subshell; fails when any of them failed.
# A CMake run under emscripten spends much of its time in configure checks
# made one at a time, so projects that do not need each other share the cores.
side_by_side() {
  local pids=() status=0 pid
  for f in "$@"; do ( "$f" ) & pids+=($!); done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return $status
}

# SDL2_ttf needs SDL2 and freetype (which needs zlib); SDL2_mixer needs SDL2,
# libogg and libvorbis.
side_by_side sdl2 zlib_and_freetype ogg_and_vorbis simdjson_lib
side_by_side ttf mixer
# nlohmann's JSON: headers only, the installed package's.
cp -r /usr/include/nlohmann "$prefix/include/"

printf '%s' "$stamp" >"$prefix/.stamp"
echo "web deps: built in $prefix ($SECONDS s)"
