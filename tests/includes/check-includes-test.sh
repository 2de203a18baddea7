#!/usr/bin/env bash
# The include rule (scripts/check-includes) on a small throw-away tree: a
# tree in the house shape passes; each kind of break fails and is named.
set -uo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*"; echo "--- output:"; echo "$out"; exit 1; }

mkdir -p "$tmp/src/settings/ui" "$tmp/src/link/ui" "$tmp/src/common/ui" "$tmp/src/mainwindow" "$tmp/src/app"
printf '#include <QString>\n#include "link/Passwords.h"\n' >"$tmp/src/settings/Rules.cpp"
printf '#include <QWidget>\n#include "settings/Rules.h"\n#include "common/ui/Look.h"\n#include "Page.h"\n' \
    >"$tmp/src/settings/ui/Page.cpp"
printf '#include "settings/ui/Page.h"\n#include "link/ui/Dialog.h"\n' >"$tmp/src/app/Joins.cpp"
printf '#include "settings/ui/Page.h"\n' >"$tmp/src/mainwindow/Window.cpp"

check() { out="$("$repo/scripts/check-includes" "$tmp" 2>&1)"; }

check || fail "a tree in the house shape must pass"

cases=(
    "src/settings/Rules.cpp|#include <QWidget>|window header"
    "src/settings/Rules.cpp|#include <QtWidgets/QLabel>|window header"
    "src/settings/Rules.cpp|#include \"pagekit/Page.h\"|window code"
    "src/settings/Rules.cpp|#include \"settings/ui/Page.h\"|window code"
    "src/settings/ui/Page.cpp|#include \"link/ui/Dialog.h\"|another subsystem's windows"
    "src/link/ui/Dialog.cpp|#include \"mainwindow/MainWindow.h\"|main window"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r file line reason <<<"$entry"
    cp "$tmp/$file" "$tmp/$file.kept" 2>/dev/null || : >"$tmp/$file.kept"
    printf '%s\n' "$line" >>"$tmp/$file"
    check && fail "$file with '$line' must fail"
    grep -qF "$file" <<<"$out" || fail "the offending file $file is not named"
    grep -qF "$reason" <<<"$out" || fail "'$line' in $file is not reported as: $reason"
    mv "$tmp/$file.kept" "$tmp/$file"
    [ -s "$tmp/$file" ] || rm -f "$tmp/$file"
done
check || fail "the tree must pass again once the breaks are gone"
echo "check-includes holds the house shape"
