#!/usr/bin/env bash
# Says how many test cases the last ctest run in the given build folder skipped, and why.
set -euo pipefail
log="${1:-build}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
  / Skipped$/ { want = 1; next }
  want { reason = $0; want = 0; next }
  /^\[  SKIPPED \] [A-Za-z_].*\([0-9]+ ms\)$/ { n++; why[reason == "" ? "(no reason given)" : reason]++; reason = "" }
  END {
    if (n == 0) { print "No test case was skipped."; exit }
    printf "%d test case(s) skipped:\n", n
    for (r in why) printf "  %4d  %s\n", why[r], r
  }' "$log"
