#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tabulark developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the browser site together in a folder (called by tabulark_web_site after each build):
#   web/make_site.sh <build folder> <program name> <site folder>
# The program's .js and .wasm, the page and its loader, the service worker, the manifest, the
# icons, the IPA P Gothic font with its licence, files.js (the version and what the site holds,
# for the loader and the service worker), and a .br and a .gz beside each file worth it, for a
# server that hands them out as they are.
set -euo pipefail
build="$1"
app="$2"
site="$3"
web="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$web")"
font_dir=/usr/share/fonts/opentype/ipafont-gothic

new="$site.new"
rm -rf "$new"
mkdir -p "$new/fonts" "$new/icons"
cp "$build/$app.js" "$build/$app.wasm" "$new/"
cp "$web/page/loader.js" "$web/page/manifest.webmanifest" "$new/"
cp "$root/packaging/icons/tabulark.svg" "$new/icons/"
for size in 128 256; do cp "$root/packaging/icons/$size/tabulark.png" "$new/icons/tabulark-$size.png"; done
cp "$font_dir/ipagp.ttf" "$new/fonts/"
# The font's licence asks for its text to go with the font: Debian's copyright file holds it.
cp /usr/share/doc/fonts-ipafont-gothic/copyright "$new/fonts/IPA_Font_License.txt"

# The version names the build: the loader asks for files with it, the service worker keeps
# one cache per version.
version="$(cd "$new" && find . -type f | LC_ALL=C sort | xargs cat "$web/page/index.html" "$web/page/sw.js" |
  sha256sum | cut -c1-12)"
sed -e "s/@APP@/$app/g" -e "s/@VERSION@/$version/g" "$web/page/index.html" >"$new/index.html"
sed -e "s/@VERSION@/$version/g" "$web/page/sw.js" >"$new/sw.js"
{
  echo "// Made by web/make_site.sh: this build's version and files with their sizes in bytes."
  echo "self.tabularkSite = {"
  echo "  version: '$version',"
  echo "  app: '$app',"
  echo "  files: {"
  (cd "$new" && find . -type f ! -name sw.js | LC_ALL=C sort | sed 's|^\./||' | while read -r f; do
    echo "    '$f': $(stat -c %s "$f"),"
  done)
  echo "  },"
  echo "};"
} >"$site.files.js"
mv "$site.files.js" "$new/files.js"

# .br and .gz beside every file but the icons' PNGs; those of the last build are kept where a
# file is unchanged (brotli's best takes a while on the program).
compress() {
  local f="$1"
  if [ -f "$site/$f.br" ] && [ -f "$site/$f.gz" ] && cmp -s "$site/$f" "$new/$f"; then
    cp -p "$site/$f.br" "$site/$f.gz" "$new/$(dirname "$f")/"
  else
    gzip -9 -n -k "$new/$f"
    brotli -q 11 -k "$new/$f"
  fi
}
pids=()
while read -r f; do
  compress "$f" &
  pids+=($!)
done < <(cd "$new" && find . -type f ! -name '*.png' | sed 's|^\./||')
for pid in "${pids[@]}"; do wait "$pid"; done

rm -rf "$site"
mv "$new" "$site"
