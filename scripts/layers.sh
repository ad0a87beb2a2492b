#!/usr/bin/env bash
# Lists the includes that run upward through the source floors, one per line ("file: include"):
#   platform, shared  <  models  <  repositories  <  blocs  <  views  <  app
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
      split("platform shared models repositories blocs views app", order, " ")
      rank["platform"] = 0; rank["shared"] = 0; rank["models"] = 1; rank["repositories"] = 2
      rank["blocs"] = 3; rank["views"] = 4; rank["app"] = 5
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
