#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tabrin with its lexicon, installs it
# into ./installation and starts the drill.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
bash tools/installe-dependances.sh
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build-release -j "$jobs"
cmake --install build-release --prefix "$racine/installation"
exec "$racine/installation/tabrin" "$@"
