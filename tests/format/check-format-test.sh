#!/usr/bin/env bash
# The formatting gate on a small throw-away tree: it passes a formatted tree,
# names the files that differ (tracked or new, not ignored ones), and the
# command it prints makes it pass.
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*"; echo "--- output:"; echo "$out"; exit 1; }

mkdir -p "$tmp/scripts" "$tmp/src"
cp "$repo/scripts/check-format" "$tmp/scripts/"
cp "$repo/.clang-format" "$tmp/"
cd "$tmp"
git init -q .
printf '/build/\n' >.gitignore
printf 'int answer()\n{\n    return 42;\n}\n' >src/Formatted.cpp
printf 'int answer();\n' >src/Formatted.h
git add . && git -c user.name=t -c user.email=t@t commit -qm tree

out="$(scripts/check-format 2>&1)"
[ $? -eq 0 ] || fail "a formatted tree must pass"

printf 'int  twice(int x){return 2*x;}\n' >src/Tracked.cpp
git add src/Tracked.cpp
printf 'struct  New{int x;};\n' >src/New.h
mkdir -p build && printf 'int  ignored( ){}\n' >build/Ignored.cpp
git rm -q --cached src/Formatted.h && git commit -qm more && git add src/Formatted.h && rm src/Formatted.h

out="$(scripts/check-format 2>&1)"
[ $? -eq 1 ] || fail "an unformatted tree must fail"
grep -qx '  src/Tracked.cpp' <<<"$out" || fail "the tracked unformatted file is not named"
grep -qx '  src/New.h' <<<"$out" || fail "the new unformatted file is not named"
grep -q 'Ignored.cpp' <<<"$out" && fail "an ignored file is checked"
grep -q 'Formatted' <<<"$out" && fail "a formatted or deleted file is named"
fix="$(tail -n 1 <<<"$out")"
[ "$fix" = "  clang-format -i src/New.h src/Tracked.cpp" ] || fail "unexpected fix command: $fix"

eval "$fix"
out="$(scripts/check-format 2>&1)"
[ $? -eq 0 ] || fail "the printed command must fix the tree"

# Files given by name are checked alone.
printf 'int  bad( ){return 0;}\n' >src/Bad.cpp
out="$(scripts/check-format src/Tracked.cpp 2>&1)"
[ $? -eq 0 ] || fail "a formatted file given by name must pass"
out="$(scripts/check-format src/Tracked.cpp src/Bad.cpp 2>&1)"
[ $? -eq 1 ] && grep -qx '  src/Bad.cpp' <<<"$out" || fail "an unformatted file given by name must fail"
echo "check-format gate behaves"
