#!/usr/bin/env bash
# The layer check. The game's folders form layers, lowest first; a folder may include and link
# only its own layer's folder and the layers below it. The shell (app) and its menu (frontend)
# share the top layer and may call each other: that is the only cycle. Also checked: SDL,
# libxmp and libzip headers appear only under platform/, and each folder's CMake library links
# only folders below it.
#
# Prints the folder graph it measured; exits with 1 on any include or link that breaks the
# layers.
set -euo pipefail
cd "$(dirname "$0")/.."

# Lowest first; folders on one line share a layer and may not include each other.
layers=(
  "platform"
  "core"
  "skin"
  "gfx input"
  "persist"
  "audio"
  "game"
  "app frontend"
)

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done

allowed() {  # from to
  local from=$1 to=$2
  [[ $from == "$to" ]] && return 0
  [[ "$from $to" == "app frontend" || "$from $to" == "frontend app" ]] && return 0
  ((rank[$to] < rank[$from]))
}

failures=0
declare -A edges

for from in "${!rank[@]}"; do
  [[ -d $from ]] || { echo "missing folder: $from/"; failures=$((failures + 1)); continue; }
  while IFS=: read -r file line text; do
    to=${text#*\"}
    to=${to%%/*}
    [[ -n ${rank[$to]+x} ]] || continue
    if [[ $from != "$to" ]]; then
      edges["$from -> $to"]=$((${edges["$from -> $to"]:-0} + 1))
    fi
    if ! allowed "$from" "$to"; then
      echo "$file:$line: $from/ includes $to/, which is not below it: $text"
      failures=$((failures + 1))
    fi
  done < <(grep -Hn '^#include "' "$from"/*.h "$from"/*.cpp 2>/dev/null || true)
done

# The game sees the libraries only through the platform layer.
while IFS= read -r hit; do
  echo "$hit: only platform/ includes SDL, libxmp and libzip"
  failures=$((failures + 1))
done < <(grep -Hn -E '^#include <(SDL[^>]*|xmp\.h|zip\.h)>' \
           $(for folder in "${!rank[@]}"; do [[ $folder == platform ]] || echo "$folder"/*.h "$folder"/*.cpp; done) \
           main.cpp 2>/dev/null || true)

# Each folder's library, as CMakeLists.txt declares it: quarvent_library(name lower...).
while read -r name lower; do
  for to in $lower; do
    if [[ -z ${rank[$to]+x} || -z ${rank[$name]+x} ]] || ! allowed "$name" "$to" ||
       [[ $name == "$to" ]]; then
      echo "CMakeLists.txt: quarvent_$name links quarvent_$to, which is not below it"
      failures=$((failures + 1))
    fi
  done
done < <(sed -n 's/^quarvent_library(\([a-z]*\)\(.*\))$/\1\2/p' CMakeLists.txt)

echo "Includes between folders (count of #include lines):"
for edge in "${!edges[@]}"; do printf '  %-22s %4d\n' "$edge" "${edges[$edge]}"; done | sort

cycles=()
for edge in "${!edges[@]}"; do
  from=${edge% -> *}
  to=${edge#* -> }
  if [[ $from < $to && -n ${edges["$to -> $from"]+x} ]]; then cycles+=("$from <-> $to"); fi
done
echo "Folders that include each other: ${cycles[*]:-none}"

if ((failures > 0)); then
  echo "layer check: $failures violation(s)"
  exit 1
fi
echo "layer check: every include and link runs downward (app <-> frontend allowed)"
