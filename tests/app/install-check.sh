#!/bin/sh
# Installs the build into a scratch DESTDIR and runs the installed game from elsewhere, as a player would:
# it finds its data beside itself, also once the tree is moved, and says where it looked when the data is gone.
# Usage: install-check.sh BUILD_DIR SCRATCH_DIR FRAMES
set -eu
build=$1
scratch=$2
frames=$3
rm -rf "$scratch"
mkdir -p "$scratch/elsewhere"
trap 'rm -rf "$scratch"' EXIT
unset DASHWELL_DATA
fail() { echo "install-check: $*" >&2; exit 1; }

DESTDIR="$scratch/root" cmake --install "$build" --prefix /opt/dashwell > /dev/null
root=$scratch/root/opt/dashwell
id=org.dashwell.Dashwell
for file in bin/dashwell bin/dashwell-leaderboard share/dashwell/physics/Layers.json share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/256x256/apps/$id.png; do
  [ -f "$root/$file" ] || fail "$file was not installed"
done
desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" > "$scratch/appstream.txt" \
  || { cat "$scratch/appstream.txt"; fail "the metainfo file does not validate"; }

# One version: what --version prints is the metainfo's release.
version=$("$root/bin/dashwell" --version | sed -n 's/^dashwell //p')
grep -q "<release version=\"$version\"" "$root/share/metainfo/$id.metainfo.xml" \
  || fail "the metainfo's release is not $version"

cd "$scratch/elsewhere"
run() { "$1" --headless --frames "$frames" --stats --data-dir "$scratch/saves" > "$scratch/run.txt" 2>&1; }
run "$root/bin/dashwell" || { cat "$scratch/run.txt"; fail "the installed game did not run"; }
grep -q "FIGURE scene Menu scene" "$scratch/run.txt" || { cat "$scratch/run.txt"; fail "the installed game did not reach the menu"; }

mv "$scratch/root/opt/dashwell" "$scratch/moved"
run "$scratch/moved/bin/dashwell" || { cat "$scratch/run.txt"; fail "the moved game did not run"; }
grep -q "FIGURE scene Menu scene" "$scratch/run.txt" || { cat "$scratch/run.txt"; fail "the moved game did not reach the menu"; }

mv "$scratch/moved/share/dashwell" "$scratch/away"
status=0
"$scratch/moved/bin/dashwell" --headless --frames 1 2> "$scratch/missing.txt" || status=$?
[ "$status" -eq 2 ] || fail "a missing data folder exits $status, not 2"
[ "$(wc -l < "$scratch/missing.txt")" -eq 1 ] || { cat "$scratch/missing.txt"; fail "the message is not one line"; }
grep -qF "looked in $scratch/moved/share/dashwell" "$scratch/missing.txt" \
  || { cat "$scratch/missing.txt"; fail "the message does not say where the game looked"; }
