#!/usr/bin/env bash
# Screenshots of the installed drill, taken under a virtual X server.
#
#   tools/capture.sh DOSSIER_INSTALLE [DOSSIER_SORTIE]
#
# DOSSIER_INSTALLE is a folder made by `cmake --install` (tabrin, tabrin.ini,
# dorvantica.lex, textes/). The script starts tabrin there under Xvfb and,
# with the keyboard only, saves in DOSSIER_SORTIE (docs/ by default):
#   tabrin-lacunes.png the first sentence as it starts, its gaps marked,
#   tabrin.png         the box open on the second gap (Tab, Tab), the
#                      answer CAPTURE_REPONSE being typed,
#   tabrin-bilan.png   the summary of a short UTF-8 text with macrons given
#                      on the command line, played to its end: one form
#                      found, one wrong answer, then every gap revealed
#                      with Escape.
# The defaults fit the first sample text with the shipped lexicon: the second
# gap is "agricola".
# Needs xvfb, xdotool and imagemagick (tools/installe-dependances.sh).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage : $0 DOSSIER_INSTALLE [DOSSIER_SORTIE]" >&2
  exit 2
fi
installe=$(cd "$1" && pwd)
racine=$(cd "$(dirname "$0")/.." && pwd)
sortie=${2:-$racine/docs}
mkdir -p "$sortie"
sortie=$(cd "$sortie" && pwd)
reponse=${CAPTURE_REPONSE:-agricol}

for f in tabrin tabrin.ini dorvantica.lex; do
  if [ ! -e "$installe/$f" ]; then
    echo "$0 : $installe/$f manque (sans lexique, une boîte bloquerait le démarrage)" >&2
    exit 1
  fi
done

if [ -z "${CAPTURE_DANS_XVFB:-}" ]; then
  export CAPTURE_DANS_XVFB=1 CAPTURE_REPONSE="$reponse"
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$installe" "$sortie"
fi

# From here on, inside the virtual server.
export LC_ALL=C.UTF-8
travail=$(mktemp -d)
programme=
trap '[ -n "$programme" ] && kill "$programme" 2>/dev/null; rm -rf "$travail"' EXIT

# Starts tabrin with the given arguments; sets programme and fenetre.
lance() {
  # French settings for the window (decimal comma), as its users have them;
  # Qt reads the name even where the C library lacks that locale.
  LC_ALL=fr_FR.UTF-8 "$installe/tabrin" "$@" >"$travail/tabrin.log" 2>&1 &
  programme=$!
  fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tabrin - ' | head -n 1)
  if [ -z "$fenetre" ]; then
    echo "$0 : la fenêtre de tabrin n'est pas apparue" >&2
    exit 1
  fi
  xdotool windowactivate --sync "$fenetre" 2>/dev/null || xdotool windowfocus --sync "$fenetre" || true
  sleep 1
}
arrete() {
  kill "$programme" 2>/dev/null || true
  wait "$programme" 2>/dev/null || true
  programme=
}
photo() { import -window "$fenetre" "$1"; }
touche() { xdotool key --clearmodifiers "$@"; sleep 0.4; }

lance
photo "$sortie/tabrin-lacunes.png"
touche Tab
touche Tab
xdotool type --delay 80 "$reponse"
sleep 0.5
photo "$sortie/tabrin.png"
arrete

# A short text of our own, in UTF-8 with macrons.
printf 'Mārcus in uīllā habitat et rosās amat. Iūlia aquam portat.\n' >"$travail/court.txt"
lance "$travail/court.txt"
touche Tab
xdotool type --delay 60 "Marcus"
touche Return
touche Tab
xdotool type --delay 60 "uillam"
touche Return
for _ in $(seq 1 20); do
  touche Tab
  touche Escape
  touche Return
done
sleep 0.5
photo "$sortie/tabrin-bilan.png"
arrete

echo "images dans $sortie"
