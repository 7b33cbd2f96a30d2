#!/usr/bin/env bash
# install_test.sh BUILD
# Installs the built game into a new prefix, as a desktop game is installed, checks its launcher,
# its description and its icons, and starts it from another folder as its menu entry does.
set -euo pipefail

build=$1
id=org.quorvindel.Quorvindel
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
share=$prefix/share

fail() {
  echo "FAILED: $*" >&2
  [[ ! -f $scratch/log ]] || cat "$scratch/log" >&2
  exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" ||
  fail "the install failed: $(<"$scratch/install.log")"

launcher=$share/applications/$id.desktop
desktop-file-validate "$launcher" || fail "the launcher is refused"
grep -qx 'Categories=Game;LogicGame;' "$launcher" || fail "the launcher is no logic game"
grep -qx "Icon=$id" "$launcher" || fail "the launcher names another icon"
appstreamcli validate-tree --no-net "$prefix" || fail "the description is refused"
metainfo=$share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fail "the description names another id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the description names another launcher"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*2^24 + $2*2^16 + $3*2^8 + $4 "x" $5*2^24 + $6*2^16 + $7*2^8 + $8 }'; }
for size in 48 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/$id.png
  [[ -f $icon ]] || fail "there is no icon of $size pixels"
  [[ $(png_size "$icon") == "${size}x$size" ]] || fail "the $size pixel icon is $(png_size "$icon")"
done
cmp -s "$share/icons/hicolor/scalable/apps/$id.svg" "$(dirname "$0")/../assets/art/window_icon.svg" ||
  fail "the scalable icon is not the window's"

# The launcher's command becomes this process, in a folder that holds nothing of the game.
start() {
  local command
  command=$(sed -n 's/^Exec=//p' "$launcher")
  mkdir -p "$scratch/elsewhere"
  cd "$scratch/elsewhere"
  eval "exec $command --data-dir '$scratch/player'" >"$scratch/log" 2>&1
}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
start &
game=$!
deadline=$((SECONDS + 400))
until grep -qs 'Loading first time' "$scratch/log"; do
  kill -0 "$game" 2>/dev/null || fail "the installed game ended"
  ((SECONDS < deadline)) || fail "the installed game did not start"
  sleep 0.2
done
kill -TERM "$game"
wait "$game" || fail "the installed game did not quit cleanly"
! grep 'Missing ' "$scratch/log" || fail "assets are missing"

# It reads its bundles from the prefix, not from where it was built.
rm "$share/quorvindel/songs_installed"
! (start) || fail "the game started without its sounds"
grep -qF "$share/quorvindel/songs_installed is missing" "$scratch/log" ||
  fail "the game looked for its sounds elsewhere"
echo "Installed into a prefix of $(du -sh "$prefix" | cut -f1)"
