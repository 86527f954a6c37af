#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it
# (.clang-format at the root). Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -co --exclude-standard '*.cpp' '*.h')
if clang-format --dry-run --Werror "${files[@]}"; then
  echo "format check: ${#files[@]} files as clang-format writes them"
else
  echo "format check: run clang-format -i on the files above"
  exit 1
fi
