#!/usr/bin/env bash
# The records check: every mutable value the game's libraries keep for the whole run must be a
# record registered with core/state_records.h, so that the tests' guard sets it aside and brings
# it back around each test. Reads the built libraries (usage: check_records.sh BUILD_DIR) and
# prints the records it found per folder; exits with 1 on any other mutable value.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir=${1:?usage: check_records.sh BUILD_DIR}

# Mutable objects that are not program state: the three report sinks and the list of records
# (installed, never reset), the records' registrations themselves, the Surfaces' version counter
# (it must never go back), the empty stand-in Surface, the present's reused scratch lists, and
# what the compiler and the sanitizer add of their own.
allowed='^(guard variable for )?(\(anonymous namespace\)::(fatalErrorSink|noticeSink|traceSink|registration|records\(\)::list|lastGeneration)|skinPicture\(SkinPicture\)::none|videoPresent\(\)::changed(Tiles|Rects)|\.hidden DW\.ref\.__gxx_personality_v0|__odr_asan\..*)$'

failures=0
for folder in core skin gfx input persist audio game frontend app; do
  library="$build_dir/libquarvent_$folder.a"
  [[ -f $library ]] || { echo "missing $library"; failures=$((failures + 1)); continue; }
  records=()
  # Symbols of objects (O) in writable sections: .data, .bss and their relocated forms.
  while IFS= read -r name; do
    if [[ $name =~ $allowed ]]; then continue; fi
    if [[ $name =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] &&
       grep -q "RegisteredRecord<[A-Za-z]*> registration{$name}" "$source_dir/$folder"/*.cpp; then
      records+=("$name")
    else
      echo "$folder/: '$name' is kept for the whole run but is not a registered record"
      failures=$((failures + 1))
    fi
  done < <(objdump -t -C "$library" |
           awk '/ O / && $4 !~ /^\.(rodata|data\.rel\.ro|tbss|tdata)/ {
                  $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
  printf '  %-9s %s\n' "$folder" "${records[*]:-(none)}"
done

if ((failures > 0)); then
  echo "records check: $failures value(s) outside the records"
  exit 1
fi
echo "records check: every program-wide value is in a registered record"
