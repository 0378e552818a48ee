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

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

install_packages() {
  local packages=(emscripten dpkg-dev cmake make nodejs nlohmann-json3-dev libglm-dev libstb-dev libtweeny-dev fonts-dejavu-core)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "web/build.sh: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Emscripten's JS optimizer needs acorn 8: Debian's node-acorn (an emscripten
# dependency) when node finds it, else from npm into web/.tools/.
setup_node_path() {
  if NODE_PATH=/usr/share/nodejs node -e "require('acorn')" 2>/dev/null; then
    export NODE_PATH=/usr/share/nodejs
    return
  fi
  if ! NODE_PATH="$web_dir/.tools/node_modules" node -e "require('acorn')" 2>/dev/null; then
    command -v npm >/dev/null || DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
    npm install --silent --no-audit --no-fund --prefix "$web_dir/.tools" acorn@8
  fi
  export NODE_PATH="$web_dir/.tools/node_modules"
}

# Unpacks Debian's source package $1 under deps/src/ (once), with a deb-src
# list of our own when the machine has none.
fetch_source() {
  local package=$1
  local found
  mkdir -p "$deps_dir/src"
  found=$(find "$deps_dir/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1)
  if [ -n "$found" ]; then echo "$found"; return; fi
  local list=/etc/apt/sources.list.d/plankquiz-web-src.sources
  if ! apt-get source --print-uris -qq "$package" >/dev/null 2>&1; then
    "${sudo_cmd[@]}" tee "$list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
    "${sudo_cmd[@]}" apt-get update -qq >&2
  fi
  (cd "$deps_dir/src" && apt-get source -qq "$package") >&2
  find "$deps_dir/src" -maxdepth 1 -type d -name "$package-[0-9]*" | head -n 1
}

# Compiled as web/CMakeLists.txt compiles the game (WEB_CODE_FLAGS there).
code_flags="-fwasm-exceptions -mtail-call"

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
