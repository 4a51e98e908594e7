#!/usr/bin/env bash
# CI, as root: builds the Debian package, installs it with apt, runs the
# installed programs from / as a user would, checks the desktop entry, the
# AppStream metainfo, the manual pages and the conffile, then purges it.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
if [ "$(id -u)" -ne 0 ]; then
  echo "$0 : à lancer en root (apt-get install du paquet)" >&2
  exit 2
fi
bash tools/paquet.sh

# What the checks below use besides the package build's own tools.
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends strace man-db >/dev/null ||
  { apt-get update && apt-get install -y --no-install-recommends strace man-db >/dev/null; }

deb=$(ls "$racine"/tabrin_*.deb)
version=$(dpkg-deb -f "$deb" Version)
travail=$(mktemp -d)
installe=
nettoie() {
  if [ -n "$installe" ]; then apt-get purge -y tabrin >/dev/null || true; fi
  rm -rf "$travail"
}
trap nettoie EXIT
echec() { echo "paquet : ÉCHEC : $*" >&2; exit 1; }

apt-get install -y "./$(basename "$deb")" ||
  { apt-get update && apt-get install -y "./$(basename "$deb")"; }
installe=1
dpkg-query -W -f='${Conffiles}\n' tabrin | grep -q '^ /etc/tabrin/tabrin.ini ' ||
  echec "/etc/tabrin/tabrin.ini n'est pas un conffile"

cd /
for p in tabrin tabrin-analyse tabrin-lex; do
  [ "$(command -v "$p")" = "/usr/bin/$p" ] || echec "$p n'est pas /usr/bin/$p"
done
[ "$(tabrin-analyse --version)" = "tabrin-analyse $version" ] || echec "tabrin-analyse --version"
[ "$(tabrin-lex --version)" = "tabrin-lex $version" ] || echec "tabrin-lex --version"

# The analyser from the PATH, no option: the installed lexicon, found
# through the link beside the real program. Exit 1 would mean no lexicon.
tabrin-analyse amicum rosam uidet xyzq >"$travail/analyse.txt" ||
  echec "tabrin-analyse a fini avec le statut $?"
cat "$travail/analyse.txt"
for attendu in '^  amicus, ami' '^    accusatif masculin singulier$' \
               '^    accusatif féminin singulier$' '^uidet$' '^xyzq ?$'; do
  grep -q "$attendu" "$travail/analyse.txt" || echec "tabrin-analyse : « $attendu » manque"
done
printf 'rosam\r\namicum\n' | tabrin-analyse --mode 1 >"$travail/entree.txt" ||
  echec "tabrin-analyse sur l'entrée standard"
grep -q '^ rosa, ' "$travail/entree.txt" || echec "tabrin-analyse --mode 1 : rosa manque"
tabrin-analyse --stats | grep -q '^[1-9][0-9]* entrées$' || echec "tabrin-analyse --stats"

# The drill on the offscreen platform from /, for a few seconds: it must
# still be running (timeout's 124), having read its settings through
# /usr/lib/tabrin/tabrin.ini, the lexicon and the first text.
lance_tabrin() {
  local code=0
  # Its journal and the learner's settings in the scratch folder.
  XDG_DATA_HOME="$travail/donnees" XDG_CONFIG_HOME="$travail/config" \
  QT_QPA_PLATFORM=offscreen strace -f -qq -e trace=openat -o "$travail/strace.txt" \
    timeout 6 tabrin >"$travail/tabrin.txt" 2>&1 || code=$?
  [ "$code" -eq 124 ] || { cat "$travail/tabrin.txt"; echec "tabrin a fini seul (statut $code)"; }
}
ouvert() { grep -E "openat\(AT_FDCWD, \"$1\", [^)]*\) = [0-9]+$" "$travail/strace.txt" >/dev/null; }
lance_tabrin
for f in /usr/lib/tabrin/tabrin.ini /usr/share/tabrin/dorvantica.lex \
         /usr/share/tabrin/textes/01-uilla-marci.txt; do
  ouvert "$f" || { grep -E 'tabrin|textes' "$travail/strace.txt" || true; echec "tabrin n'a pas lu $f"; }
done

# The administrator's settings: a changed conffile is what tabrin reads, and
# a reinstall keeps it.
sed -i '/^texte[12]=/d' /etc/tabrin/tabrin.ini
apt-get install -y --reinstall "$deb" >/dev/null
grep -q '^texte1=' /etc/tabrin/tabrin.ini && echec "la réinstallation a remplacé /etc/tabrin/tabrin.ini"
lance_tabrin
ouvert /usr/share/tabrin/textes/03-nuntius.txt || echec "tabrin n'a pas lu le texte des réglages modifiés"
ouvert /usr/share/tabrin/textes/01-uilla-marci.txt && echec "tabrin a lu un texte retiré des réglages"

desktop-file-validate /usr/share/applications/tabrin.desktop
appstreamcli validate --no-net --pedantic /usr/share/metainfo/invalid.tabrin.tabrin.metainfo.xml
# The metainfo against the package's own desktop entry and icons.
dpkg-deb -x "$deb" "$travail/arbre"
appstreamcli validate-tree --no-net --pedantic "$travail/arbre"
for page in tabrin tabrin-analyse tabrin-lex; do
  avertissements=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 "$page" 2>&1 >/dev/null)
  [ -z "$avertissements" ] || echec "man $page : $avertissements"
done
for t in 16 32 48 256; do
  [ -s "/usr/share/icons/hicolor/${t}x$t/apps/tabrin.png" ] || echec "icône ${t}x$t manquante"
done

apt-get purge -y tabrin
installe=
for f in /usr/bin/tabrin /usr/lib/tabrin /usr/share/tabrin /etc/tabrin; do
  [ ! -e "$f" ] || echec "$f reste après la purge"
done
echo "paquet : $(basename "$deb") construit, installé, vérifié et purgé"
