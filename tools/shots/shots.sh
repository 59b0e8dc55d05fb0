#!/usr/bin/env bash
# Headless screenshots of the home screen, the Veg floor mid-level, the Veg farm and the
# level-end screen, from fresh data folders with one seed, so two builds can be compared
# pixel by pixel: tools/shots/shots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:?build folder}; out=${2:?output folder}
src="$(cd "$(dirname "$0")/../.." && pwd)"
prog="$build/orchava"
replay="$src/tests/e2e/veg-level-1.jsonl"
mkdir -p "$out"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
shot() {  # name frames replay-file
  rm -rf "$tmp/data"; mkdir -p "$tmp/data"
  "$prog" --headless --seed 7 --data-dir "$tmp/data" --frames "$2" ${3:+--replay "$3"} --screenshot "$out/$1.png" >/dev/null 2>&1
}
grep -v '^//' "$replay" | awk -F'"frame": ' '{split($2,a,","); if (a[1] < 600) print}' > "$tmp/floor.jsonl"
{ cat "$tmp/floor.jsonl"; echo '{"frame": 610, "tap": "JumpToFarmButton"}'; } > "$tmp/farm.jsonl"
grep -v '^//' "$replay" | awk -F'"frame": ' '{split($2,a,","); if (a[1] < 9300) print}' > "$tmp/end.jsonl"
shot home 60
shot floor 600 "$tmp/floor.jsonl"
shot farm 700 "$tmp/farm.jsonl"
shot levelend 9290 "$tmp/end.jsonl"
ls "$out"
