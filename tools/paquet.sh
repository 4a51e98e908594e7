#!/usr/bin/env bash
# Sets up a fresh Debian machine and builds the Debian package of Tabrin,
# tabrin_VERSION_ARCH.deb, in the repository's root, then runs lintian on it.
#
#   bash tools/paquet.sh
#
# The package is made by CPack's DEB generator from a Release build without
# tests (build-paquet/), compiled with Debian's hardening flags
# (dpkg-buildflags); its dependencies are computed by dpkg-shlibdeps.
# Install it with: sudo apt-get install ./tabrin_*.deb
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
# What the package build adds: dpkg-shlibdeps and file (CPack's dependency
# computation), rsvg-convert (the PNG icons), lintian and the validators.
bash tools/installe-dependances.sh dpkg-dev file librsvg2-bin lintian desktop-file-utils appstream

jobs=${PAQUET_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}
build=${PAQUET_BUILD:-build-paquet}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DTABRIN_PAQUET=ON -DTABRIN_UI=ON -DTABRIN_LEXIQUE=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_STRIP="$racine/paquet/strip.sh"
cmake --build "$build" -j "$jobs"
rm -f "$build"/tabrin_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/tabrin_*.deb)
rm -f "$racine"/tabrin_*.deb
mv "$deb" "$racine/"
deb="$racine/$(basename "$deb")"

echo "== $(basename "$deb") : $(du -k "$deb" | cut -f1) Kio"
dpkg-deb --info "$deb"
# An error from lintian fails the build; its warnings are printed.
lintian --fail-on error --display-info "$deb"
echo "== paquet : $deb"
