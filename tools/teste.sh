#!/usr/bin/env bash
# Sets up a fresh Debian machine and runs every test of Tabrin: the core and
# window tests, then the same tests under AddressSanitizer and UBSan.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
bash tools/installe-dependances.sh
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))

# The harvest's own tests, beside its modules (the one reading Whitaker's
# dictionary is skipped where whitakers-words is not installed).
python3 -m unittest discover -s tools/recolte -t tools -p '*_test.py'

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-tests -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-tests --output-on-failure -j "$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTABRIN_SANITIZE=ON -DTABRIN_LEXIQUE=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$jobs"
