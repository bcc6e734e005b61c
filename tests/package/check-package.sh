#!/bin/sh
# Checks the Debian package that `make package` made: lintian finds no error; the control
# fields are the project's (name, version, section, architecture, dependencies found by
# dpkg-shlibdeps, no build-only package); the files are exactly those `cmake --install`
# puts under /usr; and neither the file list nor the files name the build tree.
#
# Usage: check-package.sh <package build dir> [other build dir whose path must not show]
set -eu

build=$(cd "$1" && pwd)
other=${2:+$(cd "$2" && pwd)}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^project(Quendal VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
arch=$(dpkg --print-architecture)
deb=$build/quendal_${version}_$arch.deb

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quendal-package.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[ -f "$deb" ] || { echo "FAIL: no package $deb (make package)" >&2; exit 1; }

# --- lintian: no error (warnings and notes are shown, not counted) ----------------------
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1 || true
cat "$tmp/lintian.log"
if grep -q '^E: ' "$tmp/lintian.log"; then
    fail "lintian reports errors: $(grep '^E: ' "$tmp/lintian.log" | tr '\n' ' ')"
fi

# --- control fields --------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quendal ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$depends" | grep -q "$lib (>= " || fail "Depends: $depends lacks $lib with its version"
done
if echo "$depends" | grep -Eq -- '-dev\b|gtest|cmake|ninja|qt6-tools|qt6-l10n'; then
    fail "Depends names a package only the build needs: $depends"
fi
changelog=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/quendal/changelog.gz | gzip -dc | head -1)
case $changelog in "quendal ($version) "*) ;; *) fail "the changelog starts: $changelog" ;; esac

# --- the files: those of `cmake --install` under /usr ----------------------------------
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort >"$tmp/package.list"
DESTDIR="$tmp/stage" cmake --install "$build" --prefix /usr >/dev/null
(cd "$tmp/stage" && find . ! -type d | sed 's|^\./|/|' | sort) >"$tmp/install.list"
if ! diff -u "$tmp/install.list" "$tmp/package.list" >"$tmp/files.diff"; then
    fail "the package's files are not those of cmake --install:
$(cat "$tmp/files.diff")"
fi
grep -qx /usr/games/quendal "$tmp/package.list" || fail "quendal is not in /usr/games"
grep -qx /usr/games/quendal-uci "$tmp/package.list" || fail "quendal-uci is not in /usr/games"

# --- no build path, in the list or in the files ----------------------------------------
for path in "$build" "$source_dir" $other; do
    if dpkg-deb -c "$deb" | grep -qF "$path"; then fail "the file list names $path"; fi
done
mkdir "$tmp/contents"
dpkg-deb -x "$deb" "$tmp/contents"
for path in "$build" "$source_dir" $other; do
    found=$(grep -rlF "$path" "$tmp/contents" || true)
    [ -z "$found" ] || fail "these files name the build tree $path: $found"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures package check(s) failed" >&2
    exit 1
fi
echo "package: $(basename "$deb") checked"
