#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, writes their seed corpora with the
# project's own generator, runs each target for a bounded time and fails on
# any finding. Prints executions per second and total executions per target.
#
#   .ci/fuzz.sh [SECONDS]      (FUZZ_SECONDES also works)
#
# SECONDS is the time of each target. Without it, the targets share a budget
# of FUZZ_BUDGET seconds of wall time (default 240): they run side by side,
# as many at once as there are cores (at most all of them), each for
# BUDGET x (targets at once) / (targets) seconds.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
bash tools/installe-dependances.sh

build=${FUZZ_BUILD:-build-fuzz}
jobs=$(( $(nproc) > 4 ? 4 : $(nproc) ))

cibles=(lexique flux texte source analyse)
if [ -f ui/reglages.cpp ]; then  # the settings reader, once the window has it
  cibles+=(reglages)
fi
# Longest input of each target: the readers of lexicons, texts, value
# streams and sources take long inputs (a text more, so that its decoding
# works in several pieces); a line of standard input is bounded by the
# analyser itself, the settings are short.
declare -A longueur=([lexique]=65536 [flux]=65536 [texte]=262144 [source]=65536
                     [analyse]=16384 [reglages]=4096)

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTABRIN_FUZZ=ON -DTABRIN_UI=OFF -DTABRIN_LEXIQUE=OFF -DBUILD_TESTING=OFF
cmake --build "$build" -j "$jobs" --target fuzz_graines \
  $(printf 'fuzz_%s ' "${cibles[@]}")

ensemble=$(( $(nproc) < ${#cibles[@]} ? $(nproc) : ${#cibles[@]} ))
duree=${1:-${FUZZ_SECONDES:-}}
if [ -z "$duree" ]; then
  duree=$(( ${FUZZ_BUDGET:-240} * ensemble / ${#cibles[@]} ))
fi

travail="$build/fuzz-ci"
rm -rf "$travail"
mkdir -p "$travail/artefacts"
"$build/fuzz/fuzz_graines" "$travail/graines"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

lance() {
  local c=$1
  mkdir -p "$travail/corpus/$c" "$travail/graines/$c"
  set +e
  "$build/fuzz/fuzz_$c" -max_total_time="$duree" -max_len="${longueur[$c]}" \
    -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$travail/artefacts/$c-" \
    "$travail/corpus/$c" "$travail/graines/$c" >"$travail/$c.log" 2>&1
  echo $? >"$travail/$c.code"
}

echo "== ${#cibles[@]} targets, $duree s each, $ensemble at once"
en_cours=0
for c in "${cibles[@]}"; do
  if [ "$en_cours" -ge "$ensemble" ]; then
    wait -n || true
    en_cours=$((en_cours - 1))
  fi
  echo "== fuzz_$c: $duree s, inputs up to ${longueur[$c]} bytes"
  lance "$c" &
  en_cours=$((en_cours + 1))
done
wait

echec=0
bilan=()
for c in "${cibles[@]}"; do
  journal="$travail/$c.log"
  code=$(cat "$travail/$c.code")
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -1)
  vitesse=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$journal" | tail -1)
  couverture=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$journal" | tail -1)
  trouvailles=$(find "$travail/artefacts" -name "$c-*" | wc -l)
  ligne="fuzz_$c: ${execs:-?} executions, ${vitesse:-?} exec/s, ${couverture:-cov ?}, exit $code, $trouvailles finding(s)"
  bilan+=("$ligne")
  echo "$ligne"
  if [ "$code" -ne 0 ] || [ "$trouvailles" -ne 0 ]; then
    echec=1
    tail -n 60 "$journal"
    find "$travail/artefacts" -name "$c-*" -print
  fi
done

echo "== fuzz summary"
printf '%s\n' "${bilan[@]}"
exit "$echec"
