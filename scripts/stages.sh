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
