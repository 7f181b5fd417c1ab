# Sourced by the test scripts: `stage NAME COMMAND...` runs one stage of a test run and says how
# long it took as it ends, so that a stage that grew slower shows in the next run's output. A
# run that sets QUIVO_STAGE_TIMES to a file gets each stage's line there too (scripts/test
# prints them all at its end, those of scripts/windows-test with them).

# 754 seconds as "12m34s".
stage_duration() {
  printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

stage() {
  local name=$1 started=$SECONDS
  shift
  echo "=== $name"
  "$@"
  local took=$((SECONDS - started))
  echo "=== $name: $(stage_duration "$took")"
  if [ -n "${QUIVO_STAGE_TIMES:-}" ]; then
    printf '%-20s %8s\n' "$name" "$(stage_duration "$took")" >>"$QUIVO_STAGE_TIMES"
  fi
}

# `beside LANE` runs the function LANE, whose stages follow one another, in the background
# beside the stages that follow it here: its output is kept in build/stage-logs/LANE.log and
# printed as one piece when the lane ends, its stages' times go to the list as each ends.
# `await_lanes` waits for every lane begun and fails when one of them failed.
quivo_lane_pids=()
quivo_lane_names=()

beside() {
  local lane=$1 log=build/stage-logs/$1.log
  mkdir -p build/stage-logs
  (
    status=0
    "$lane" >"$log" 2>&1 || status=$?
    cat "$log"
    exit "$status"
  ) &
  quivo_lane_pids+=($!)
  quivo_lane_names+=("$lane")
}

await_lanes() {
  local failed=() i
  for i in "${!quivo_lane_pids[@]}"; do
    wait "${quivo_lane_pids[$i]}" || failed+=("${quivo_lane_names[$i]}")
  done
  quivo_lane_pids=()
  quivo_lane_names=()
  if [ ${#failed[@]} -gt 0 ]; then
    echo "=== failed beside the others: ${failed[*]} (build/stage-logs/)" >&2
    return 1
  fi
}
