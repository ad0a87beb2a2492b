#!/usr/bin/env bash
# Lists the includes that run upward through the source floors, one per line ("file: include"):
#   shared  <  platform  <  models  <  repositories  <  blocs  <  views  <  app
# A file may include its own floor and the floors below it. Exits 1 when any include runs upward, so
# that it can guard the layering once the tree keeps it; prints a count by pair of floors with -s.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
summary=0
[ "${1:-}" = "-s" ] && summary=1
cd "$root/src"
grep -rnE '^#include "[a-z]+/' --include='*.h' --include='*.cpp' . |
  awk -v summary="$summary" '
    BEGIN {
      split("shared platform models repositories blocs views app", order, " ")
      rank["shared"] = 0; rank["platform"] = 1; rank["models"] = 2; rank["repositories"] = 3
      rank["blocs"] = 4; rank["views"] = 5; rank["app"] = 6
    }
    {
      file = $0; sub(/^\.\//, "", file); sub(/:.*/, "", file)
      split(file, parts, "/"); from = parts[1]
      include = $0; sub(/^[^"]*"/, "", include); sub(/".*$/, "", include)
      split(include, target, "/"); to = target[1]
      if (!(from in rank) || !(to in rank)) next
      if (rank[to] > rank[from]) {
        found++
        if (summary) pairs[from " -> " to]++
        else print file ": " include
      }
    }
    END {
      if (summary) for (p in pairs) printf "%5d  %s\n", pairs[p], p
      exit found > 0 ? 1 : 0
    }'
