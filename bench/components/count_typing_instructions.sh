#!/usr/bin/env bash
# Instructions per key of the drop list's typing cases: runs drop_list_typing_instructions under
# callgrind (collection only around the keys) and prints, for each case, the instructions of the
# whole key, of the painting inside it (the edit's synchronous repaint through UpdateWindow: erase,
# paint, present) and of the key without that painting, each divided by the case's keys; and the
# heap allocations per key.
#
#   bench/components/count_typing_instructions.sh [BUILD_DIR] [items...]
#
# Set KEEP=DIR to keep the callgrind files there (e.g. for callgrind_annotate).
set -euo pipefail
build=${1:-build}
shift || true
program="$build/bench/components/drop_list_typing_instructions"
[[ -x $program ]] || { echo "no $program: build the benchmarks first" >&2; exit 2; }
out=${KEEP:-$(mktemp -d)}
mkdir -p "$out"
[[ -n ${KEEP:-} ]] || trap 'rm -rf "$out"' EXIT
rm -f "$out"/callgrind.out*
valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
  --callgrind-out-file="$out/callgrind.out" "$program" "$@" >"$out/allocations.txt" 2>"$out/valgrind.log" ||
  { cat "$out/valgrind.log" >&2; exit 1; }

# Inclusive instructions of a function in one dump ("totals" is the dump's own sum; callgrind's
# "summary" line is not reliable once instrumentation was switched off and on again).
inclusive() {
  callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
    grep -m 1 -F ":$2 [" | awk '{ gsub(",", "", $1); print $1 }' || true
}

printf '%-64s %12s %10s %10s %7s\n' "case" "whole key" "painting" "without" "allocs"
for file in "$out"/callgrind.out.*; do
  label=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
  [[ -n $label ]] || continue
  total=$(sed -n 's/^totals: //p' "$file" | head -n 1)
  painting=$(inclusive "$file" "UpdateWindow(HWND__*)")
  keys=${label##*|}
  name=${label%|*}
  allocations=$(grep -F "$name " "$out/allocations.txt" | head -n 1 | awk '{ print $(NF-3) }' || true)
  whole=$(( ${total:-0} / keys ))
  paint=$(( ${painting:-0} / keys ))
  printf '%s\t%s\t%s %s %s %s\n' "${file##*.}" "$name" "$whole" "$paint" "$((whole - paint))" "$allocations"
done | sort -n | while IFS=$'\t' read -r _ name figures; do
  read -r whole paint without allocations <<<"$figures"
  printf '%-64s %12s %10s %10s %7s\n' "$name" "$whole" "$paint" "$without" "$allocations"
done
