#!/usr/bin/env bash
# Builds the browser version of the game into web/dist/ with Debian's
# Emscripten: index.html, plankquiz.js, plankquiz.wasm and plankquiz.data
# (assets/ and the font, preloaded). Installs what it needs (apt-get), and
# builds Bullet and fribidi once from their Debian source packages into
# web/build/deps/, which later runs reuse.
#   ./web/build.sh           the game, into web/dist/
#   ./web/build.sh --bench   also the headless runner for node (web/build/game/plankquiz-node.js)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")"
web_dir=$(pwd)
root_dir=$(cd .. && pwd)
build_dir="$web_dir/build"
deps_dir="$build_dir/deps"
jobs=${PLANKQUIZ_JOBS:-$(nproc)}

targets=(plankquiz_web)
case "${1:-}" in
  "") ;;
  --bench) targets+=(plankquiz_node) ;;
  *) echo "web/build.sh: unknown option '$1' (use --bench)" >&2; exit 2 ;;
esac

install_packages() {
  "$root_dir/tools/install-deps.sh" emscripten dpkg-dev cmake make nodejs nlohmann-json3-dev libglm-dev libstb-dev \
    libtweeny-dev fonts-dejavu-core
}

# Emscripten's JS optimizer needs acorn 8: Debian's node-acorn (an emscripten
# dependency) when node finds it, else from npm into web/.tools/.
setup_node_path() {
  if NODE_PATH=/usr/share/nodejs node -e "require('acorn')" 2>/dev/null; then
    export NODE_PATH=/usr/share/nodejs
    return
  fi
  if ! NODE_PATH="$web_dir/.tools/node_modules" node -e "require('acorn')" 2>/dev/null; then
    "$root_dir/tools/install-deps.sh" npm
    if ! npm install --no-audit --no-fund --loglevel=error --prefix "$web_dir/.tools" acorn@8; then
      echo "web/build.sh: could not install acorn 8 from npm (npm's errors above); install it by hand with: npm install --prefix web/.tools acorn@8" >&2
      exit 1
    fi
  fi
  export NODE_PATH="$web_dir/.tools/node_modules"
}

# Runs a command as root: itself when root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive "$@"
  elif command -v sudo >/dev/null; then
    sudo env DEBIAN_FRONTEND=noninteractive "$@"
  else
    echo "web/build.sh: needs root for: $*; run as root or install sudo" >&2
    exit 1
  fi
}

# deb-src twins of the machine's own Debian package sources: each deb entry
# that apt reads from a Debian archive, with its type turned to deb-src and
# everything else (address, suites, components, keys) as it is.
source_entries() {
  local format=$1 entry file number
  apt-get indextargets --format '$(SOURCESENTRY)' 'Created-By: Packages' 'Origin: Debian' | sort -u |
    while read -r entry; do
      file=${entry%:*}
      number=${entry##*:}
      if [ "$format" = sources ] && [[ $file == *.sources ]]; then
        awk -v n="$number" 'BEGIN { RS = ""; ORS = "\n\n" } NR == n' "$file" | sed 's/^Types:.*/Types: deb-src/'
      elif [ "$format" = list ] && [[ $file != *.sources ]]; then
        sed -n "${number}s/^[[:space:]]*deb[[:space:]]/deb-src /p" "$file"
      fi
    done
}

# apt-get source works once the machine has deb-src entries; when it has none,
# web/build.sh adds them in plankquiz-web-src.sources / .list (and keeps them).
add_source_entries() {
  local base=/etc/apt/sources.list.d/plankquiz-web-src format entries added=0
  # Which archive an entry is from shows only once apt has read its lists.
  [ -n "$(apt-get indextargets --format '$(ORIGIN)' 'Created-By: Packages')" ] || as_root apt-get update -qq >&2
  for format in sources list; do
    entries=$(source_entries "$format")
    [ -z "$entries" ] && continue
    echo "web/build.sh: adding deb-src entries to $base.$format (from the machine's deb entries)" >&2
    printf '%s\n' "$entries" | as_root tee "$base.$format" >/dev/null
    added=1
  done
  if [ "$added" -eq 0 ]; then
    echo "web/build.sh: no Debian archive among the machine's apt sources, so no deb-src entry to derive; add one for bullet and fribidi by hand" >&2
    exit 1
  fi
  as_root apt-get update -qq >&2
}

# Unpacks Debian's source package $1 under deps/src/ (once).
fetch_source() {
  local package=$1
  local found
  mkdir -p "$deps_dir/src"
  found=$(find "$deps_dir/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  if [ -n "$found" ]; then echo "$found"; return; fi
  apt-get source --print-uris -qq "$package" >/dev/null 2>&1 || add_source_entries
  (cd "$deps_dir/src" && apt-get source -qq "$package") >&2
  find "$deps_dir/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1
}

# Compiled as web/CMakeLists.txt compiles the game (WEB_CODE_FLAGS there).
code_flags="-fwasm-exceptions -mtail-call -flto"

build_bullet() {
  local prefix="$deps_dir/bullet"
  [ "$(cat "$prefix/.built" 2>/dev/null)" = "$code_flags" ] && return 0
  rm -rf "$prefix" "$deps_dir/bullet-build"
  local source
  source=$(fetch_source bullet)
  echo "web/build.sh: building Bullet from $source (once)"
  emcmake cmake -S "$source" -B "$deps_dir/bullet-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_CPU_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF \
    -DCMAKE_CXX_FLAGS="$code_flags" >/dev/null
  cmake --build "$deps_dir/bullet-build" -j "$jobs" --target BulletCollision BulletDynamics LinearMath
  mkdir -p "$prefix/lib" "$prefix/include"
  find "$deps_dir/bullet-build/src" -name "*.a" -exec cp {} "$prefix/lib/" \;
  (cd "$source/src" && find . -name "*.h" -exec cp --parents {} "$prefix/include/" \;)
  echo "$code_flags" >"$prefix/.built"
}

# fribidi's release tarball ships its generated tables, so its lib/ compiles
# with emcc as it is; web/CMakeLists.txt does that from this folder.
fribidi_source() {
  fetch_source fribidi
}

# Header-only libraries go in through folders that hold only that library.
header_folders() {
  local include="$deps_dir/include"
  mkdir -p "$include"
  for lib in nlohmann glm stb tweeny; do
    mkdir -p "$include/$lib"
    ln -sfn "/usr/include/$lib" "$include/$lib/$lib"
  done
}

install_packages
setup_node_path
build_bullet
fribidi_dir=$(fribidi_source)
header_folders

emcmake cmake -S "$web_dir" -B "$build_dir/game" -DCMAKE_BUILD_TYPE=Release \
  -DPLANKQUIZ_DEPS="$deps_dir" -DPLANKQUIZ_FRIBIDI_SOURCE="$fribidi_dir" >/dev/null
cmake --build "$build_dir/game" -j "$jobs" --target "${targets[@]}"
echo "web/build.sh: the game is in web/dist/ (serve it with ./web/serve.sh)"
