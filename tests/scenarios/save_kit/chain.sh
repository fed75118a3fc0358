#!/bin/sh
# The save file dialogs of the menu, played by taps over several data folders and starts:
#   sh chain.sh TIDEWILD WORK_FOLDER SCREEN
set -e
game=$1 work=$2 screen=$3
scripts=$(dirname "$0")
run() { "$game" --headless --screen "$screen" --data "$work/$1" --script "$scripts/$2.scn"; }
# Three random kilobytes over the settings database, as a disk fault leaves it.
destroy() { head -c 4096 /dev/urandom >"$work/$1/prefs.sqlite"; }

rm -rf "$work"
mkdir -p "$work/b/exports"
# An export carried to a new data folder and imported there equals the original.
run a export
cp "$work"/a/exports/*.json "$work/b/exports/"
run b import
"$game" --data "$work/b" --export "$work/b.json"
cmp "$work"/a/exports/*.json "$work/b.json"
# A damaged file, written later so it is listed first, is refused and the save stays.
sleep 1
printf '{"tidewild-save": 1, "values": {"Mission"' >"$work/b/exports/zz-damaged.json"
run b import_damaged
# A destroyed database is offered the good save kept at the last start: brought back, or not.
for folder in c e; do
    run $folder restore_seed
    run $folder restore_seed
    destroy $folder
done
run c restore
run e play_on
