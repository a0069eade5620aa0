#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser version into build-web/site/: a static folder that any web server can
# serve (precompressed .br and .gz files beside each large file).
#   scripts/web.sh           install what is missing, build Qt for WebAssembly once per
#                            machine (cached, see below), build the site
#   scripts/web.sh --serve   the same, then serve the site on 127.0.0.1 until Ctrl+C
#   scripts/web.sh --qt      only make sure the cached Qt is there, and print its folder
# Qt for WebAssembly is built from Debian's own qt6-base source (the desktop's version) with
# Debian's emscripten, into ${XDG_CACHE_HOME:-~/.cache}/tabulark/qt-wasm-<qt>-emscripten-<em>/;
# later runs, CI included, reuse it while its stamp file matches.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-build}"
case "$mode" in
  build | --serve | --qt) ;;
  *) echo "usage: scripts/web.sh [--serve | --qt]" >&2; exit 2 ;;
esac

"$root/scripts/setup.sh" run emscripten node-acorn brotli dpkg-dev chromium chromium-driver python3-selenium python3-pil

# emcc's JavaScript optimizer needs Debian's node modules (acorn), also under a node of
# another origin than Debian's.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

cache="${XDG_CACHE_HOME:-$HOME/.cache}/tabulark"
qt_debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_version="${qt_debian_version%%+*}"
em_debian_version="$(dpkg-query -W -f='${Version}' emscripten)"
em_version="$(emcc --version | grep -o '[0-9]\+\.[0-9]\+\.[0-9]\+' | head -n 1)"
qt_prefix="$cache/qt-wasm-$qt_version-emscripten-$em_version"
stamp="$qt_prefix/tabulark-qt-complete"

# What the cached Qt was built from and how; any change builds it again.
qt_options=(
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_BUILD_TYPE=MinSizeRel
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_thread=OFF
  # The browser platform draws through WebGL: without OpenGL ES 2 and EGL it does not build.
  -DFEATURE_opengl=ON -DINPUT_opengl=es2 -DFEATURE_egl=ON
  # Only Core, Gui, Widgets and PrintSupport (with OpenGL, which the platform needs).
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_dbus=OFF -DFEATURE_zstd=OFF
)
qt_patches=("$root"/web/qt-patches/*.patch)
stamp_text="qt6-base $qt_debian_version; emscripten $em_debian_version; ${qt_options[*]}; patches $(cat "${qt_patches[@]}" | sha256sum | cut -c1-16)"

# Debian's source packages through a source list of our own (web/apt/sources.list), with
# lists and caches in our cache folder: the machine's apt set-up is never changed.
fetch_qt_source() {
  local apt_dir="$cache/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local apt_options=(
    -o Dir::Etc::SourceList="$root/web/apt/sources.list"
    -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt_dir/lists"
    -o Dir::Cache="$apt_dir/cache"
    -o APT::Sandbox::User="$(id -un)"
  )
  apt-get "${apt_options[@]}" -qq update
  rm -rf "$cache/src"
  mkdir -p "$cache/src"
  (cd "$cache/src" && apt-get "${apt_options[@]}" -qq source "qt6-base=$qt_debian_version" >/dev/null)
  local source
  source="$(find "$cache/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
  # Our changes for the browser build (web/qt-patches/, each says why).
  for patch in "${qt_patches[@]}"; do
    patch -d "$source" -p1 --quiet <"$patch"
  done
}

# Qt's build looks for an emscripten SDK ($EMSDK/.emscripten naming the emscripten folder,
# $EMSDK/upstream/emscripten/emcc): a folder of links to Debian's emscripten stands in.
make_emsdk_links() {
  local emsdk="$cache/emsdk-$em_version"
  rm -rf "$emsdk"
  mkdir -p "$emsdk/upstream/emscripten"
  printf '%s\n' "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
  for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -s "$entry" "$emsdk/upstream/emscripten/"
  done
  ln -s /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
  ln -s /usr/bin/em++ "$emsdk/upstream/emscripten/em++"
  echo "$emsdk"
}

build_qt() {
  echo "Building Qt $qt_version for WebAssembly (once on this machine) into $qt_prefix"
  local started=$SECONDS
  fetch_qt_source
  local source
  source="$(find "$cache/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
  local emsdk
  emsdk="$(make_emsdk_links)"
  local build="$cache/build-qt-wasm"
  rm -rf "$build" "$qt_prefix"
  EMSDK="$emsdk" cmake -S "$source" -B "$build" -G Ninja "${qt_options[@]}" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" >"$cache/qt-wasm-configure.log" 2>&1 ||
    { tail -n 40 "$cache/qt-wasm-configure.log" >&2; exit 1; }
  EMSDK="$emsdk" cmake --build "$build" --parallel "$(nproc)" >"$cache/qt-wasm-build.log" 2>&1 ||
    { grep -m 20 -B 2 -A 10 'error' "$cache/qt-wasm-build.log" >&2; exit 1; }
  cmake --install "$build" >/dev/null
  rm -rf "$build" "$cache/src"
  printf '%s\n' "$stamp_text" >"$stamp"
  echo "Qt for WebAssembly built in $((SECONDS - started)) s"
}

# One build at a time per machine (CI and a developer may start one together).
mkdir -p "$cache"
exec 9>"$cache/qt-wasm.lock"
flock 9
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$stamp_text" ]; then
  build_qt
fi
flock -u 9
if [ "$mode" = --qt ]; then
  echo "$qt_prefix"
  exit 0
fi

# The program itself, from the same sources as the desktop's, and the site around it.
build="$root/build-web"
werror=()
if [ -n "${TABULARK_WERROR:-}" ]; then werror=(-DTABULARK_WERROR="$TABULARK_WERROR"); fi
EMSDK="$cache/emsdk-$em_version" cmake -S "$root" -B "$build/program" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DTABULARK_WEB_SITE_DIR="$build/site" "${werror[@]}" >/dev/null
EMSDK="$cache/emsdk-$em_version" cmake --build "$build/program" --parallel "$(nproc)" --target tabulark_site
echo "The site is in $build/site"

if [ "$mode" = --serve ]; then
  exec /usr/bin/python3 "$root/web/serve.py" "$build/site"
fi
