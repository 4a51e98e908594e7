#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, writes their seed corpora with the
# project's own generator, runs each target for a bounded time and fails on
# any finding. Prints executions per second and total executions per target.
#
#   .ci/fuzz.sh [SECONDS]      (default 60 per target; FUZZ_SECONDES also works)
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
cd "$racine"
bash tools/installe-dependances.sh

duree=${1:-${FUZZ_SECONDES:-60}}
build=${FUZZ_BUILD:-build-fuzz}
jobs=$(( $(nproc) > 4 ? 4 : $(nproc) ))

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTABRIN_FUZZ=ON -DTABRIN_UI=OFF -DTABRIN_LEXIQUE=OFF -DBUILD_TESTING=OFF
cmake --build "$build" -j "$jobs" --target fuzz_graines fuzz_lexique fuzz_flux fuzz_texte
cibles=(lexique flux texte)
if [ -f ui/reglages.cpp ]; then  # the settings reader, once the window has it
  cmake --build "$build" -j "$jobs" --target fuzz_reglages
  cibles+=(reglages)
fi

travail="$build/fuzz-ci"
rm -rf "$travail"
mkdir -p "$travail/artefacts"
"$build/fuzz/fuzz_graines" "$travail/graines"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echec=0
bilan=()
for c in "${cibles[@]}"; do
  mkdir -p "$travail/corpus/$c" "$travail/graines/$c"
  journal="$travail/$c.log"
  echo "== fuzz_$c: $duree s"
  set +e
  "$build/fuzz/fuzz_$c" -max_total_time="$duree" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$travail/artefacts/$c-" \
    "$travail/corpus/$c" "$travail/graines/$c" >"$journal" 2>&1
  code=$?
  set -e
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -1)
  vitesse=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$journal" | tail -1)
  trouvailles=$(find "$travail/artefacts" -name "$c-*" | wc -l)
  ligne="fuzz_$c: ${execs:-?} executions, ${vitesse:-?} exec/s, exit $code, $trouvailles finding(s)"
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
