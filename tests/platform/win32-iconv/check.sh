#!/usr/bin/env bash
# Checks src/platform/win32-iconv against glibc's iconv.
#
# Builds iconv_check.c twice: natively against glibc's iconv, and with MinGW
# against our iconv.c (made into the static libiconv.a that the Windows build
# links). Runs both, the second under Wine, and diffs their outputs line by
# line. The differences that known-differences expects (each explained there)
# are set aside; any other difference fails the check.
#
# Usage: tests/platform/win32-iconv/check.sh [--windows-output FILE] [work-folder]
#   work-folder  keeps the builds, the outputs (glibc.txt, win32.txt) and the
#                diff (differences.txt); default: a temporary folder, removed
#                at exit unless the check fails
#   --windows-output FILE
#                compares FILE, the output of iconv_check.exe run on Windows
#                itself (iconv_check.exe > FILE), instead of running it under
#                Wine: Wine's code page tables are not quite Microsoft's
# Environment:
#   WINEPREFIX   the Wine prefix to use; default: a new one, removed at exit
#                (setting one up takes about 30 seconds)
#   WINE         the Wine loader; default: wine64, wine, /usr/lib/wine/wine64
#   MINGW_CC     default: x86_64-w64-mingw32-gcc-posix
#   CC           the native compiler; default: cc
# Exit status: 0 no unexpected difference, 1 unexpected differences,
# 2 a build or run failed, 77 a tool is missing (CTest's SKIP_RETURN_CODE).
set -euo pipefail

windows_output=""
if [ "${1:-}" = "--windows-output" ]; then
  [ $# -ge 2 ] || { echo "usage: check.sh [--windows-output FILE] [work-folder]" >&2; exit 2; }
  windows_output=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
  shift 2
fi

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
source_dir=$root/src/platform/win32-iconv

native_cc=${CC:-cc}
mingw_cc=${MINGW_CC:-x86_64-w64-mingw32-gcc-posix}
mingw_ar=${mingw_cc%-gcc*}-ar
mingw_cxx=${mingw_cc/-gcc/-g++}
wine=${WINE:-}
if [ -z "$wine" ]; then
  for candidate in wine64 wine /usr/lib/wine/wine64; do
    if command -v "$candidate" > /dev/null; then
      wine=$candidate
      break
    fi
  done
fi
tools=("$native_cc" "$mingw_cc" "$mingw_ar")
[ -n "$windows_output" ] || tools+=("$wine")
for tool in "${tools[@]}"; do
  if [ -z "$tool" ] || ! command -v "$tool" > /dev/null; then
    echo "check: ${tool:-wine} not found; skipped" >&2
    exit 77
  fi
done

keep=false
if [ $# -ge 1 ]; then
  work=$1
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
  keep=true
else
  work=$(mktemp -d)
fi
own_prefix=false
if [ -z "$windows_output" ] && [ -z "${WINEPREFIX:-}" ]; then
  WINEPREFIX=$(mktemp -d)
  own_prefix=true
fi
[ -z "${WINEPREFIX:-}" ] || export WINEPREFIX
export WINEDEBUG=-all
status=2
cleanup() {
  if $own_prefix; then
    # The prefix's wineserver outlives the program for a few seconds.
    local server
    server=$(command -v wineserver || echo "$(dirname "$(command -v "$wine")")/wineserver")
    "$server" -k 2> /dev/null || true
    rm -rf "$WINEPREFIX"
  fi
  if ! $keep; then
    if [ "$status" -eq 0 ]; then
      rm -rf "$work"
    else
      echo "check: the outputs are in $work" >&2
    fi
  fi
}
trap cleanup EXIT

fail() {
  echo "check: $*" >&2
  exit 2
}
now() { date +%s.%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

flags=(-std=c11 -O2 -Wall -Wextra -Werror)
start=$(now)

# Our iconv as the Windows build uses it: a static library, pedantic C, and a
# header that C++ includes too.
"$mingw_cc" "${flags[@]}" -Wpedantic -c "$source_dir/iconv.c" -o "$work/iconv.o" ||
  fail "iconv.c does not compile"
rm -f "$work/libiconv.a"
"$mingw_ar" rcs "$work/libiconv.a" "$work/iconv.o" || fail "cannot make libiconv.a"
if command -v "$mingw_cxx" > /dev/null; then
  echo '#include <iconv.h>' |
    "$mingw_cxx" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I "$source_dir" -x c++ - ||
    fail "iconv.h does not compile as C++"
fi
"$mingw_cc" "${flags[@]}" -I "$source_dir" "$here/iconv_check.c" -L "$work" -liconv -static \
  -o "$work/iconv_check.exe" || fail "iconv_check.exe does not build"
"$native_cc" "${flags[@]}" "$here/iconv_check.c" -o "$work/iconv_check" ||
  fail "iconv_check does not build"
built=$(now)

"$work/iconv_check" > "$work/glibc.txt" || fail "iconv_check failed"
ran_native=$(now)
if [ -n "$windows_output" ]; then
  # Lines as Linux ends them, whatever carried the file over.
  tr -d '\r' < "$windows_output" > "$work/win32.txt"
  prefix_ready=$(now)
else
  # A fresh prefix is set up by the first program Wine runs; do that apart,
  # so that the time below is the check's own.
  if $own_prefix; then
    "$wine" cmd /c exit > /dev/null 2>&1 || true
  fi
  prefix_ready=$(now)
  "$wine" "$work/iconv_check.exe" > "$work/win32.txt" || fail "iconv_check.exe failed under Wine"
fi
ran_wine=$(now)

# A byte written beyond the room given, or pointers that disagree with the
# counts, fail whatever glibc does.
if grep -q -E ' (OVERRUN|MISCOUNT)' "$work/win32.txt"; then
  grep -E ' (OVERRUN|MISCOUNT)' "$work/win32.txt" | head -n 20 >&2
  echo "check: win32-iconv wrote outside the output buffer or miscounted" >&2
  status=1
  exit 1
fi

# The known differences: one extended regular expression a line, matched
# against whole output lines; '#' starts a comment line.
grep -v -E '^[[:space:]]*(#|$)' "$here/known-differences" > "$work/known.txt" || true

diff "$work/glibc.txt" "$work/win32.txt" > "$work/differences.txt" || true
grep -E '^[<>] ' "$work/differences.txt" | cut -c3- > "$work/differing.txt" || true
unexpected=$(grep -c -v -E -f "$work/known.txt" "$work/differing.txt" || true)

where="under Wine"
[ -z "$windows_output" ] || where="on Windows ($windows_output)"
echo "glibc: $(wc -l < "$work/glibc.txt") lines; win32-iconv $where: $(wc -l < "$work/win32.txt") lines"
echo "expected differences (known-differences), lines on either side:"
while IFS= read -r pattern; do
  count=$(grep -c -E -e "$pattern" "$work/differing.txt" || true)
  printf '  %6d  %s\n' "$count" "$pattern"
  if [ "$count" -eq 0 ]; then
    echo "check: the expected difference '$pattern' did not occur; update known-differences" >&2
  fi
done < "$work/known.txt"
if [ -z "$windows_output" ]; then
  echo "time: build $(seconds "$start" "$built") s, glibc run $(seconds "$built" "$ran_native") s," \
    "Wine run $(seconds "$prefix_ready" "$ran_wine") s" \
    "(+ $(seconds "$ran_native" "$prefix_ready") s setting up the prefix)"
fi

if [ "$unexpected" -ne 0 ]; then
  echo "check: $unexpected unexpected differing lines (< glibc, > win32-iconv):" >&2
  diff <(grep -v -E -f "$work/known.txt" "$work/glibc.txt") \
    <(grep -v -E -f "$work/known.txt" "$work/win32.txt") | head -n 60 >&2 || true
  status=1
  exit 1
fi
echo "check: no unexpected difference"
status=0
