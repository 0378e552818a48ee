#!/usr/bin/env bash
# Installs the Debian packages that are missing, with apt-get (through sudo
# when not run as root).
#   tools/install-deps.sh              what the native build and its tests need
#   tools/install-deps.sh PACKAGE...   these (web/build.sh, tests/web/run.sh)
#   tools/install-deps.sh --fuzz       also clang and its sanitizer/libFuzzer
#                                      runtime, for the fuzz build (tests/fuzz/)
# A user who is neither root nor has sudo gets one line naming the packages
# to install by hand.
set -euo pipefail
fuzz=false
if [ "${1:-}" = "--fuzz" ]; then
  fuzz=true
  shift
fi
packages=("$@")
if [ ${#packages[@]} -eq 0 ]; then
  packages=(
    g++ cmake make pkg-config python3
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libglm-dev libtweeny-dev libfribidi-dev libfmt-dev libstb-dev libbullet-dev libopenal-dev libglfw3-dev libgl-dev fonts-dejavu-core
    xvfb xauth libgl1-mesa-dri libglx-mesa0
  )
fi
if $fuzz; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# sudo resets the environment, so the frontend goes through env: no debconf
# question can stop the install on a terminal.
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "tools/install-deps.sh: cannot install ${missing[*]}: not root and no sudo; run as root, install sudo, or as root run: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "tools/install-deps.sh: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
