#!/bin/sh
# The README's pictures of the font editor, made by the headless runner from
# the programs in BUILD (default: build): editing a console font, the System
# fonts, and the demo with a ROM font saved by the editor.
#   docs/fonted-pictures.sh [BUILD]
set -e
cd "$(dirname "$0")/.."
repo=$PWD
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The last snapshot of a run whose key script ran out (exit code 3).
shot() {
    out=$1
    shift
    rc=0
    "$@" || rc=$?
    [ "$rc" -eq 3 ] || { echo "fonted-pictures: $* ended with $rc" >&2; exit 1; }
    cp "$work/snaps/$(ls "$work/snaps" | tail -n 1)" "$repo/docs/$out"
    rm -rf "$work/snaps"
    echo "docs/$out"
}

font=/usr/share/consolefonts/Lat15-TerminusBold32x16.psf.gz
[ -f "$font" ] || font=$PWD/tests/data/fonts/Uni2-VGA16-doubled.psf.gz
name=$(basename "$font")
cp "$font" "$work/$name"
cd "$work"

shot fonted-console-font.png "$build/dorven-fonted" --headless --snapshots snaps "$name" \
    --keys "enter a enter down*12 right*9 ins down ins down ins right ins alt+r"
# A run of glyphs by Shift with the arrows, made bold by Alt+B, under a
# sample line typed; and A painted on the grid by the pointer's drags.
shot fonted-run.png "$build/dorven-fonted" --headless --snapshots snaps \
    --keys "enter tab enter H e l l o comma space w o r l d enter tab right*2 shift+right*5 shift+down alt+b"
shot fonted-pointer.png "$build/dorven-fonted" --headless --snapshots snaps \
    --keys "click:124,110 click:124,110 drag:20,110-76,110 drag:44,70-44,180"
shot fonted-system.png "$build/dorven-fonted" --headless --mode 9 --snapshots snaps \
    --keys "right right enter"
# The ROM 8 x 14 font with its e mirrored and its a upside down, saved for the
# demo (Home first: the bar comes back on the item last chosen).
shot fonted-rom-font-saved.png "$build/dorven-fonted" --headless --mode 9 --snapshots snaps \
    --keys "right right enter 2 home enter e enter alt+m enter a enter alt+f enter esc home right right right enter m y 1 4 period f 1 4 enter space"
shot fonted-rom-font-in-demo.png "$build/dorven-demo" --headless --rom-font14 my14.f14 --snapshots snaps \
    --keys "space wait:1s"
