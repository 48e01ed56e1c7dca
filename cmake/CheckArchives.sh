#!/bin/sh
# CheckArchives.sh NM LIST: fails when a strong symbol is defined by two of the archives named in
# LIST (one path a line). The linker takes such a symbol from whichever archive it meets first and
# never says so; within one archive linked whole the same symbol is already an error.
nm=$1
list=$2
[ -f "$list" ] || exit 0
clashes=$(
  while IFS= read -r archive; do
    [ -n "$archive" ] || continue
    "$nm" -g --defined-only "$archive" |
      awk -v a="$archive" 'NF == 3 && $2 ~ /^[TDBRGS]$/ { print $3 " " a }' | sort -u
  done <"$list" | sort -k1,1 -k2,2 |
    awk '$1 == last && $2 != where { print $1 " " where " " $2 } { last = $1; where = $2 }'
)
[ -z "$clashes" ] && exit 0
echo "$clashes" | while read -r symbol first second; do
  name=$(echo "$symbol" | c++filt 2>/dev/null || echo "$symbol")
  echo "error: ${name} is defined by both ${first} and ${second}" >&2
done
exit 1
