# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, ASan, UBSan) into build-fuzz and
# runs them side by side. Sourced by scripts/test after setup.sh, not run.

# run_fuzzers <seconds>: each target runs that long, from its seeds (tests/fuzz/corpus: the
# project's descriptions and bitmaps, and the inputs that once failed) and what earlier runs here
# found (build-fuzz/fuzz-work). Fails when a target finds a crash, a sanitizer report, a leak, a
# broken check of its own or an input that takes too long.
run_fuzzers() {
  local seconds=$1
  if ! command -v clang++ >/dev/null; then
    echo "fuzzing skipped: clang++ is not installed"
    return 0
  fi
  local dir="$ROOT/build-fuzz"
  CC=clang CXX=clang++ configure_and_build "$dir" --target kavro_fuzzers \
    -DKAVRO_FUZZ=ON -DKAVRO_BUILD_TESTS=OFF -DKAVRO_BUILD_BENCH=OFF
  local names=() pids=() name corpus
  while read -r name corpus; do
    local work="$dir/fuzz-work/$name"
    mkdir -p "$work/corpus" "$work/artifacts"
    rm -f "$work"/artifacts/*
    echo "fuzzing $name for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      timeout --kill-after=10 $((seconds + 120)) "$dir/tests/fuzz/${name}_fuzz" "$work/corpus" "$corpus" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" >"$work/log" 2>&1 &
    names+=("$name")
    pids+=($!)
  done <"$dir/tests/fuzz/fuzz_targets.txt"
  local failed=0 i
  for i in "${!pids[@]}"; do
    name=${names[$i]}
    local work="$dir/fuzz-work/$name"
    if wait "${pids[$i]}"; then
      echo "$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/log")"
    else
      failed=1
      echo "FAILED: $name (log: $work/log)"
      tail -n 40 "$work/log"
      local artifact
      for artifact in "$work"/artifacts/*; do
        [ -e "$artifact" ] || continue
        echo "the input: $artifact (once fixed, keep it in tests/fuzz/corpus/ as a regression case)"
      done
    fi
  done
  return $failed
}
