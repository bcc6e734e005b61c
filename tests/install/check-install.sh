#!/bin/sh
# Installs a build tree into a temporary prefix and checks what a Linux desktop and a user
# get from it: the files, the desktop entry, the metainfo and the MIME package (through
# their validators), the icon the entry names, the manual pages, and that an installed
# program started from another directory, after the prefix has been moved, finds its
# opening book (its log, in its state directory, appears only then).
#
# Usage: check-install.sh <build dir> <application id> [installed program...]
# Environment: CMAKE (the cmake to run); DESKTOP (ON when the tree installs the desktop
# entry, metainfo, icons and the game's manual page); BINDIR, DATADIR, MANDIR (the
# relative install directories of the build).
set -eu

build=$1
id=$2
shift 2
programs="$*"
cmake=${CMAKE:-cmake}
bindir=${BINDIR:-bin}
datadir=${DATADIR:-share}
mandir=${MANDIR:-share/man}
case ${DESKTOP:-ON} in ON | on | 1 | TRUE | true | YES | yes) with_desktop=1 ;; *) with_desktop="" ;; esac

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quendal-install.XXXXXX")
pid=""
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
has() { # has WORD: is WORD one of the installed programs?
    case " $programs " in *" $1 "*) return 0 ;; *) return 1 ;; esac
}

prefix=$tmp/prefix
mkdir -p "$prefix"
if ! "$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
    cat "$tmp/install.log" >&2
    echo "FAIL: cmake --install" >&2
    exit 1
fi

# --- The files -------------------------------------------------------------------------
desktop=$datadir/applications/$id.desktop
metainfo=$datadir/metainfo/$id.metainfo.xml
mimepackage=$datadir/mime/packages/$id.xml
hicolor=$datadir/icons/hicolor
expected=""
if [ -n "$with_desktop" ]; then
    expected="$desktop $metainfo $mimepackage $hicolor/scalable/apps/$id.svg"
    expected="$expected $mandir/man6/quendal.6.gz"
    for code in de fr; do
        expected="$expected $datadir/quendal/translations/quendal_$code.qm"
    done
    for size in 48 64 128 256; do
        expected="$expected $hicolor/${size}x$size/apps/$id.png"
    done
elif [ -e "$prefix/$desktop" ]; then
    fail "a tree without the window program installs $desktop"
fi
for program in $programs; do
    expected="$expected $mandir/man6/$program.6.gz"
done
[ -n "$programs" ] && expected="$expected $datadir/quendal/opening.lib"
for file in $expected; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for program in $programs; do
    [ -x "$prefix/$bindir/$program" ] || fail "no executable $bindir/$program"
done
[ -s "$prefix/$datadir/quendal/opening.lib" ] || [ -z "$programs" ] || fail "opening.lib is empty"

# Each PNG lies in the directory of its own size (width and height from the IHDR chunk).
for png in "$prefix/$hicolor"/*x*/apps/"$id".png; do
    [ -f "$png" ] || continue
    dir=$(basename "$(dirname "$(dirname "$png")")")
    size=$(od -An -tu1 -j16 -N8 "$png" |
        awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }')
    [ "$size" = "$dir" ] || fail "$hicolor/$dir/apps/$id.png is $size"
done
if [ -n "$with_desktop" ] && ! grep -q '<svg' "$prefix/$hicolor/scalable/apps/$id.svg" 2>/dev/null; then
    fail "the scalable icon is not an SVG drawing"
fi

# --- Desktop entry and metainfo --------------------------------------------------------
if [ -f "$prefix/$desktop" ]; then
    if ! out=$(desktop-file-validate --no-hints "$prefix/$desktop" 2>&1) || [ -n "$out" ]; then
        fail "desktop-file-validate: $out"
    fi
    key() { sed -n "s/^$1=//p" "$prefix/$desktop"; }
    icon=$(key Icon)
    [ "$icon" = "$id" ] || fail "Icon=$icon, expected $id"
    [ -f "$prefix/$hicolor/scalable/apps/$icon.svg" ] || fail "no icon named $icon in hicolor"
    exec=$(key Exec | cut -d' ' -f1)
    [ "$exec" = quendal ] || fail "Exec=$exec, expected quendal"
    if has quendal && [ ! -x "$prefix/$bindir/$exec" ]; then
        fail "Exec=$exec is not an installed program"
    fi
    if [ -f "$prefix/$metainfo" ] && ! grep -q "<binary>$exec</binary>" "$prefix/$metainfo"; then
        fail "the metainfo does not provide the binary $exec"
    fi
fi
# --- MIME package: a database built from it alone must take it without a complaint,
# hold the saved games' glob, and know every type the desktop entry opens ---------------
if [ -f "$prefix/$mimepackage" ]; then
    mkdir -p "$tmp/mimedb/mime/packages"
    cp "$prefix/$mimepackage" "$tmp/mimedb/mime/packages/"
    if ! out=$(XDG_DATA_DIRS="$tmp/mimedb" update-mime-database "$tmp/mimedb/mime" 2>&1) ||
        [ -n "$out" ]; then
        fail "update-mime-database: $out"
    fi
    grep -qx 'application/x-quendal-game:\*\.chs' "$tmp/mimedb/mime/globs" ||
        fail "the MIME package does not give saved games (*.CHS) their type"
    if [ -f "$prefix/$desktop" ]; then
        for type in $(sed -n 's/^MimeType=//p' "$prefix/$desktop" | tr ';' ' '); do
            [ -f "$tmp/mimedb/mime/$type.xml" ] || [ -f "/usr/share/mime/$type.xml" ] ||
                grep -q "^$type " /usr/share/mime/aliases 2>/dev/null ||
                fail "the desktop entry opens $type, which no MIME package defines"
        done
    fi
fi
if [ -f "$prefix/$metainfo" ]; then
    appstreamcli validate --no-net "$prefix/$metainfo" >"$tmp/appstream.log" 2>&1 ||
        fail "appstreamcli validate: $(cat "$tmp/appstream.log")"
    # The tree check also finds the desktop entry the metainfo launches.
    appstreamcli validate-tree --no-net "$prefix" >"$tmp/appstream.log" 2>&1 ||
        fail "appstreamcli validate-tree: $(cat "$tmp/appstream.log")"
fi

# --- Manual pages: groff reports every unknown macro, bad escape or font problem -------
for page in "$prefix/$mandir"/man6/*.6.gz; do
    [ -f "$page" ] || continue
    out=$(gzip -dc "$page" | LC_ALL=C groff -man -Tutf8 -ww -z 2>&1) || fail "groff failed on $page"
    [ -z "$out" ] || fail "groff on $(basename "$page"): $out"
done

# --- The installed programs find their book from elsewhere -----------------------------
# The prefix is moved first: nothing may depend on where it was installed. The program's
# own environment points every search path away from any real book.
moved=$tmp/moved
mv "$prefix" "$moved"
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/datadirs"
isolate() {
    export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
        XDG_DATA_DIRS="$tmp/datadirs" QT_QPA_PLATFORM=offscreen LC_ALL=C
}

# The window program reads the book before it creates its log: a missing book stops it
# in a message box that waits for an answer, so the log appears only once the book has
# been found. run_window DIR SECONDS: starts quendal in DIR with its state directory in
# DIR.state, answers whether the log with its title appeared there within SECONDS, and
# ends the program.
run_window() {
    rm -rf "$1" "$1.state"
    mkdir -p "$1"
    log=$1.state/quendal/Quendal.log
    (cd "$1" && isolate && export XDG_STATE_HOME="$1.state" &&
        exec "$moved/$bindir/quendal") >"$1.out" 2>&1 &
    pid=$!
    tenths=$(($2 * 10))
    while [ "$tenths" -gt 0 ]; do
        grep -q QUENDAL "$log" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
        tenths=$((tenths - 1))
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
    [ ! -e "$1/Quendal.log" ] || fail "quendal wrote its log into the directory it started in"
    grep -q QUENDAL "$log" 2>/dev/null
}
if has quendal; then
    run_window "$tmp/elsewhere" 30 ||
        fail "the installed quendal did not get past loading its book: $(cat "$tmp/elsewhere.out")"
    # The same without the installed book: proves the check above can fail.
    mv "$moved/$datadir/quendal/opening.lib" "$tmp/opening.lib"
    ! run_window "$tmp/nobook" 3 || fail "quendal started without a book and did not report it"
    mv "$tmp/opening.lib" "$moved/$datadir/quendal/opening.lib"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; installed files:" >&2
    (cd "$moved" 2>/dev/null || cd "$prefix" && find . -type f | sort) >&2
    exit 1
fi
echo "install: all checks passed"
