#!/usr/bin/env bash
# Start-up of zelq against a bare Qt window of the start screen's size, both
# measured in the same run: the time from launch to the first map of the
# top-level window, warm and cold page cache, and the memory a moment later,
# with the bundled question set and with 100,000 generated questions.
#
# Usage: bench/startup.sh [build-dir]   (default: build; a Release build
#        configured with -DZELQ_BENCH=ON)
#
# Builds zelq, its program folder and the three helpers, then prepares under
# <build>/bench-startup/:
#   bundled/   a copy of the program folder <build>/zelq/
#   q100k/     the same with S3_ZELQ.mdb holding 100,000 questions (the
#              database is generated once into q100k.mdb and kept)
#   runtime/   a private XDG_RUNTIME_DIR per case (the instance lock)
#   runs.log   every run's line, and what the programs wrote to stderr
# Without $DISPLAY the script runs itself again under xvfb-run. Cold runs
# empty the page cache before each launch (drop_caches as root, otherwise
# posix_fadvise on the program's files; see zelq_bench_maptime).
set -euo pipefail

RUNS=7
SCREEN="-screen 0 1280x1024x24"

if [ -z "${DISPLAY:-}" ]; then
  if [ -n "${ZELQ_STARTUP_UNDER_XVFB:-}" ]; then
    echo "startup: still no DISPLAY under xvfb-run" >&2
    exit 1
  fi
  command -v xvfb-run > /dev/null || {
    echo "startup: no DISPLAY and no xvfb-run; run scripts/setup" >&2
    exit 1
  }
  export ZELQ_STARTUP_UNDER_XVFB=1
  exec xvfb-run -a -s "$SCREEN" "$0" "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
[ -d "$build" ] || build="$here/../$build"
[ -f "$build/CMakeCache.txt" ] || {
  echo "startup: ${1:-build} is not a configured build folder" >&2
  exit 2
}
build=$(cd "$build" && pwd)
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" ||
  echo "startup: warning: $build is not a Release build" >&2

echo "startup: building"
cmake --build "$build" --target zelq zelq_data zelq_bench_bare_window zelq_bench_maptime \
  zelq_bench_make_questions > /dev/null

work=$build/bench-startup
maptime=$build/bench/zelq_bench_maptime
bare=$build/bench/zelq_bench_bare_window
log=$work/runs.log
mkdir -p "$work"
: > "$log"

# The program folders. bundled/ is refreshed from the build every time; the
# generated database is kept until its generator is rebuilt.
fresh_copy() {
  rm -rf "${work:?}/${1:?}"
  cp -a "$build/zelq" "$work/$1"
  rm -f "$work/$1/zelq.txt"
}
fresh_copy bundled
if [ ! -f "$work/q100k.mdb" ] || [ "$build/bench/zelq_bench_make_questions" -nt "$work/q100k.mdb" ]; then
  echo "startup: generating 100,000 questions"
  "$build/bench/zelq_bench_make_questions" 100000 "$work/q100k.mdb" > /dev/null
fi
fresh_copy q100k
cp "$work/q100k.mdb" "$work/q100k/S3_ZELQ.mdb"

for c in bare bundled q100k; do
  rm -rf "$work/runtime/$c"
  mkdir -p "$work/runtime/$c"
  chmod 0700 "$work/runtime" "$work/runtime/$c"
done

export QT_QPA_PLATFORM=xcb
unset ZELQ_DB_PASSWORD

# measure <case> <phase> <maptime options...> -- <program>: the summary's
# key=value pairs, or "failed" / "impossible".
measure() {
  local case=$1 phase=$2 out rc=0
  shift 2
  [ "$case" = bare ] || rm -f "$work/$case/zelq.txt"
  echo "== $case $phase" >> "$log"
  out=$(XDG_RUNTIME_DIR="$work/runtime/$case" "$maptime" --log "$log" "$@") || rc=$?
  printf '%s\n' "$out" >> "$log"
  if [ "$case" != bare ] && [ -e "$work/$case/zelq.txt" ]; then
    echo "startup: warning: zelq wrote $case/zelq.txt; the runs did not all start alike" >&2
    rm -f "$work/$case/zelq.txt"
  fi
  # How the cache is emptied is the same for every case: said once.
  [ "$case" != bare ] || printf '%s\n' "$out" | grep '^cold:' >&2 || true
  if [ $rc -eq 3 ]; then
    echo impossible
  elif [ $rc -ne 0 ]; then
    echo "startup: $case $phase: some runs showed no window (see $log)" >&2
    echo failed
  else
    printf '%s\n' "$out" | sed -n 's/^summary //p'
  fi
}

field() { # field <key> <summary>
  printf '%s\n' "$2" | tr ' ' '\n' | sed -n "s/^$1=//p"
}

declare -A warm cold
program_of() {
  case $1 in
    bare) echo "$bare" ;;
    *) echo "$work/$1/zelq" ;;
  esac
}
for c in bare bundled q100k; do
  p=$(program_of "$c")
  echo "startup: $c"
  measure "$c" warm-up --runs 1 -- "$p" > /dev/null
  warm[$c]=$(measure "$c" warm --runs "$RUNS" -- "$p")
  cold[$c]=$(measure "$c" cold --runs "$RUNS" --cold -- "$p")
done

cold_method=$(field cold "${cold[bare]}")
echo
echo "Start-up to the first map of the top-level window: medians of $RUNS runs each,"
echo "memory 300 ms after the map (warm runs). Display $DISPLAY, $(nproc) cores,"
echo "Qt $(qtpaths6 --qt-version 2> /dev/null || echo '?'), cold cache by ${cold_method:-n/a}."
echo
printf '%-14s %9s %7s %9s %7s %8s %8s %8s %8s\n' case warm_ms ratio cold_ms ratio rss_mb hwm_mb d_rss d_hwm
for c in bare bundled q100k; do
  label=$c
  [ "$c" = bare ] && label="bare window"
  [ "$c" = bundled ] && label="zelq bundled"
  [ "$c" = q100k ] && label="zelq 100k"
  awk -v label="$label" \
    -v wm="$(field median_ms "${warm[$c]}")" -v bwm="$(field median_ms "${warm[bare]}")" \
    -v cm="$(field median_ms "${cold[$c]}")" -v bcm="$(field median_ms "${cold[bare]}")" \
    -v rss="$(field rss_mb "${warm[$c]}")" -v brss="$(field rss_mb "${warm[bare]}")" \
    -v hwm="$(field hwm_mb "${warm[$c]}")" -v bhwm="$(field hwm_mb "${warm[bare]}")" '
    function ok(x) { return x != "" && x != "nan" }
    function num(x) { return ok(x) ? sprintf("%.1f", x) : "n/a" }
    function ratio(a, b) { return ok(a) && ok(b) && b > 0 ? sprintf("%.2f", a / b) : "n/a" }
    function diff(a, b) { return ok(a) && ok(b) ? sprintf("%+.1f", a - b) : "n/a" }
    BEGIN {
      printf "%-14s %9s %7s %9s %7s %8s %8s %8s %8s\n", label, num(wm), ratio(wm, bwm),
             num(cm), ratio(cm, bcm), num(rss), num(hwm), diff(rss, brss), diff(hwm, bhwm)
    }'
done
echo
echo "ratio: against the bare window's median of the same column; d_rss, d_hwm: MB more"
echo "than the bare window. Every run: $log"
