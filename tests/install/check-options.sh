#!/bin/sh
# The options every program of the project answers without starting: --help and --version
# print on standard output and exit 0, an unknown option is named on standard error and
# exits 2. The window system is pointed at a platform that does not exist, so a program
# that opened a window instead would fail here.
#
# Usage: check-options.sh <program> <version>
set -u

program=$1
version=$2
name=$(basename "$program")
export QT_QPA_PLATFORM=no-such-platform
failures=0
fail() {
    echo "FAIL: $name $*" >&2
    failures=$((failures + 1))
}

out=$("$program" --version </dev/null 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "--version: exit status $status"
[ "$out" = "$name $version" ] || fail "--version printed: $out"

out=$("$program" --help </dev/null 2>/dev/null)
status=$?
[ "$status" -eq 0 ] || fail "--help: exit status $status"
case $out in "Usage: $name "*) ;; *) fail "--help printed: $out" ;; esac
echo "$out" | grep -q -- '--version' || fail "--help does not list --version"

err=$("$program" --no-such-option </dev/null 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "--no-such-option: exit status $status, expected 2"
echo "$err" | grep -q "'--no-such-option'" || fail "--no-such-option: said: $err"
out=$("$program" --no-such-option </dev/null 2>/dev/null)
[ -z "$out" ] || fail "--no-such-option printed on standard output: $out"

[ "$failures" -eq 0 ] && echo "$name: options checked"
[ "$failures" -eq 0 ]
