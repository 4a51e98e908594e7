#!/usr/bin/env bash
# Screenshots of the installed drill, taken under a virtual X server.
#
#   tools/capture.sh DOSSIER_INSTALLE [DOSSIER_SORTIE]
#
# DOSSIER_INSTALLE is a folder made by `cmake --install` (tabrin, tabrin.ini,
# dorvantica.lex, textes/). The script starts tabrin there under Xvfb, presses
# along the first line of the sentence until the answer box opens over a
# hidden word, types an answer and saves, in DOSSIER_SORTIE (docs/ by
# default):
#   tabrin-debut.png   the window as it starts,
#   tabrin.png         the box open over a word, the answer being typed,
#   tabrin-reponse.png the sentence after Enter.
# The script cannot tell which word it opened: CAPTURE_X is where the presses
# start, in pixels from the left of the window, and CAPTURE_REPONSE the text
# typed. The defaults fit the first sample text with the shipped lexicon: the
# presses pass "Marcus" and open "agricola".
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
reponse=${CAPTURE_REPONSE:-agricola}
depart=${CAPTURE_X:-90}

for f in tabrin tabrin.ini dorvantica.lex; do
  if [ ! -e "$installe/$f" ]; then
    echo "$0 : $installe/$f manque (sans lexique, une boîte bloquerait le démarrage)" >&2
    exit 1
  fi
done

if [ -z "${CAPTURE_DANS_XVFB:-}" ]; then
  export CAPTURE_DANS_XVFB=1 CAPTURE_REPONSE="$reponse" CAPTURE_X="$depart"
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$installe" "$sortie"
fi

# From here on, inside the virtual server.
export LC_ALL=C.UTF-8
travail=$(mktemp -d)
"$installe/tabrin" >"$travail/tabrin.log" 2>&1 &
programme=$!
trap 'kill "$programme" 2>/dev/null || true; rm -rf "$travail"' EXIT

fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tabrin - texte' | head -n 1)
if [ -z "$fenetre" ]; then
  echo "$0 : la fenêtre de tabrin n'est pas apparue" >&2
  exit 1
fi
xdotool windowfocus --sync "$fenetre" || true
sleep 1

photo() { import -window "$fenetre" "$1"; }
differe() {  # whether two images differ in more than a few pixels
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  [ "${n%%.*}" -gt 20 ] 2>/dev/null
}

photo "$sortie/tabrin-debut.png"

# The menu bar is about 20 px high and the first line of the sentence about
# 23 px under it: press along that line, 6 px at a time.
ouvert=
for x in $(seq "$depart" 6 520); do
  xdotool mousemove --window "$fenetre" "$x" 36 click 1
  sleep 0.3
  photo "$travail/essai.png"
  if differe "$sortie/tabrin-debut.png" "$travail/essai.png"; then
    ouvert=$x
    break
  fi
done
if [ -z "$ouvert" ]; then
  echo "$0 : aucun mot caché trouvé sur la première ligne" >&2
  exit 1
fi

xdotool type --delay 80 "$reponse"
sleep 0.5
photo "$sortie/tabrin.png"
xdotool key Return
sleep 0.8
photo "$sortie/tabrin-reponse.png"

echo "boîte ouverte en x=$ouvert ; images dans $sortie"
