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
#   tabrin-aide.png    the help pane as a school dictionary: the box on
#                      "Marci" of the second sentence (the first one
#                      found or revealed), its headwords the commonest
#                      first, each cited by its énoncé,
#   tabrin-paradigme.png the paradigms of "Marci" (F2 once it is revealed),
#                      its form marked,
#   tabrin-faux.png    a wrong answer on the short UTF-8 text below: the
#                      help pane says what the form typed is, above the
#                      word's readings,
#   tabrin-bilan.png   the summary of a short UTF-8 text with macrons given
#                      on the command line, played to its end: one form
#                      found, one wrong answer, a hint (Ctrl+Space), then
#                      every gap revealed with Escape,
#   tabrin-preferences.png  the Préférences dialog (Fichier menu).
#   tabrin-revision.png  a review session (Ctrl+R) after four simulated days
#                      on the first text with a journal of its own, the box
#                      open on the fourth form due
#   tabrin-statistiques.png  the statistics window of that journal
# The days are simulated by moving the journal's dates back one day between
# sittings (python3's sqlite3); the forms typed come from tabrin-analyse.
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
reponse_fin=${CAPTURE_REPONSE_FIN:-a}  # what completes it, before Enter

for f in tabrin tabrin.ini dorvantica.lex; do
  if [ ! -e "$installe/$f" ]; then
    echo "$0 : $installe/$f manque (sans lexique, une boîte bloquerait le démarrage)" >&2
    exit 1
  fi
done

if [ -z "${CAPTURE_DANS_XVFB:-}" ]; then
  export CAPTURE_DANS_XVFB=1 CAPTURE_REPONSE="$reponse" CAPTURE_REPONSE_FIN="$reponse_fin"
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$installe" "$sortie"
fi

# From here on, inside the virtual server.
export LC_ALL=C.UTF-8
travail=$(mktemp -d)
# A learner of its own: the journal and the settings it writes stay in the
# scratch folder, never the user's.
export XDG_DATA_HOME="$travail/donnees" XDG_CONFIG_HOME="$travail/config"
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
xdotool type --delay 80 "${reponse_fin}"
touche Return
# The rest of the first sentence revealed, then the second gap of the next.
for _ in 1 2 3 4 5; do
  touche Tab
  touche Escape
  touche Return
done
touche Tab
touche Tab
sleep 0.5
photo "$sortie/tabrin-aide.png"
touche Escape
touche Return
touche F2
paradigme=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tabrin - paradigme' | head -n 1)
if [ -z "$paradigme" ]; then
  echo "$0 : la fenêtre du paradigme n'est pas apparue" >&2
  exit 1
fi
sleep 0.5
import -window "$paradigme" "$sortie/tabrin-paradigme.png"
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
sleep 0.5
photo "$sortie/tabrin-faux.png"
# The same word again, emptied, two letters given by hints, the rest typed.
touche Tab
touche BackSpace
touche ctrl+space
touche ctrl+space
xdotool type --delay 60 "lla"
touche Return
for _ in $(seq 1 20); do
  touche Tab
  touche Escape
  touche Return
done
sleep 0.5
photo "$sortie/tabrin-bilan.png"
arrete

# The Préférences dialog, from the Fichier menu; the keyboard goes to the
# window once it is clicked (no window manager).
lance
xdotool mousemove --window "$fenetre" 300 330 click 1
sleep 0.3
touche alt+f
touche p
preferences=$(timeout 10 xdotool search --sync --onlyvisible --name 'rences$' | head -n 1 || true)
if [ -z "$preferences" ]; then
  echo "$0 : la boîte des préférences n'est pas apparue" >&2
  exit 1
fi
sleep 0.5
import -window "$preferences" "$sortie/tabrin-preferences.png"
touche Escape
arrete

# Four days of the first text with a journal, then a review and the
# statistics. The answers: mostly right, some wrong first, some revealed.
journal="$travail/journal.sqlite"
"$installe/tabrin-analyse" --lexique "$installe/dorvantica.lex" --phrases \
  "$installe/textes/01-uilla-marci.txt" >"$travail/phrases.txt"
# Today as the journal counts days (local date-time, days from 1899-12-30).
aujourdhui() {
  python3 -c 'import time; t = time.time(); print(int((t + time.localtime(t).tm_gmtoff) // 86400 + 25569))'
}
# Lines of shell that answer sentences [debut, fin) of the text, or, with
# "revision", the cards due today in the order the review takes them.
plan() {
  python3 - "$@" "$(aujourdhui)" <<'PYTHON'
import random, sqlite3, sys
genre, a, b, graine, source, aujourdhui = sys.argv[1:7]
random.seed(int(graine))
if genre == "revision":
    mots = [r[0] for r in sqlite3.connect(source).execute(
        "SELECT forme FROM cartes WHERE echeance <= ? ORDER BY echeance, id LIMIT ? OFFSET ?",
        (int(aujourdhui), int(b) - int(a), int(a)))]
else:
    phrases = []
    for ligne in open(source, encoding="utf-8"):
        champs = ligne.rstrip("\n").split("\t")
        if ligne.startswith("#"):
            phrases.append([])
        elif len(champs) >= 4 and champs[3] == "0":
            phrases[-1].append(champs[0])
    mots = [m for p in phrases[int(a):int(b)] for m in p]
for m in mots:
    r = random.random()
    if r < 0.65:
        print(f"repond {m}")
    elif r < 0.85:
        print(f"repond {m}x; touche Tab; touche ctrl+a; repond_ici {m}")
    else:
        print("touche Tab; touche Escape; touche Return")
PYTHON
}
repond() { touche Tab; repond_ici "$1"; }
repond_ici() { xdotool type --delay 30 "$1"; touche Return; }
# Every date of the journal one day back: the next sitting is a day later.
recule() {
  python3 - "$journal" <<'PYTHON'
import sqlite3, sys
b = sqlite3.connect(sys.argv[1])
b.executescript("""
  UPDATE reponses SET moment = moment - 1; UPDATE revisions SET moment = moment - 1;
  UPDATE cartes SET derniere = derniere - 1, echeance = echeance - 1;
  UPDATE textes SET ouvert = ouvert - 1;
  UPDATE lectures SET debut = debut - 1, fin = fin - 1;""")
PYTHON
}
# The keyboard goes to the window once it is clicked (no window manager).
lance_journal() {
  lance --journal "$journal"
  xdotool mousemove --window "$fenetre" 300 330 click 1
  sleep 0.3
}
for jour in 1 2 3 4; do
  lance_journal
  if [ "$jour" -gt 1 ]; then
    touche ctrl+r
    eval "$(plan revision 0 20 "$jour" "$journal")"
    touche Return  # "finis"
  fi
  eval "$(plan texte $(( (jour - 1) * 6 )) $(( jour * 6 )) "$jour" "$travail/phrases.txt")"
  arrete
  recule
done
lance_journal
touche ctrl+r
eval "$(plan revision 0 3 9 "$journal")"
suivante=$(python3 - "$journal" "$(aujourdhui)" <<'PYTHON'
import sqlite3, sys
print(sqlite3.connect(sys.argv[1]).execute(
    "SELECT forme FROM cartes WHERE echeance <= ? ORDER BY echeance, id LIMIT 1 OFFSET 3",
    (int(sys.argv[2]),)).fetchone()[0])
PYTHON
)
touche Tab
xdotool type --delay 80 "${suivante:0:3}"
sleep 0.5
photo "$sortie/tabrin-revision.png"
arrete
lance_journal
touche alt+r
touche s
sleep 1.5
statistiques=$(xdotool search --onlyvisible --name '^Statistiques' | head -n 1)
import -window "$statistiques" "$sortie/tabrin-statistiques.png"
touche Escape
arrete

echo "images dans $sortie"
