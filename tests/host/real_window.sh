#!/usr/bin/env bash
# real_window.sh GAME WIDTH HEIGHT   Plays the real executable in a real window, with a real mouse and keyboard.
# It knows where it is by comparing patches of the screen with the game's own pictures. Run it under xvfb-run.
set -euo pipefail
game=$1 width=$2 height=$3
assets=$(dirname "$game")/assets
work=$(mktemp -d)
trap 'kill "$game_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

(cd "$work" && SDL_AUDIODRIVER=dummy exec "$game") &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Sudsholm$')
xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height" windowfocus --sync "$window"

# Points are in the game's design units.
point_at() { xdotool mousemove --window "$window" $(($1 * width / 1024)) $(((768 - $2) * height / 768)) sleep 0.1; }
tap() { point_at "$1" "$2" && xdotool click 1; }

# shows PICTURE X Y [DX DY]   Whether the picture stands at (X, Y), judged by a patch (DX, DY) from its centre.
shows() {
    local dx=${4:-0} dy=${5:-0} difference
    difference=$(xwd -silent -id "$window" |
        convert \( xwd:- -resize '1024x768!' -crop "24x24+$(($2 + dx - 12))+$((768 - $3 - dy - 12))" +repage \) \
            \( "$assets/$1" -resize 50% -gravity center -crop "24x24+$dx+$((-dy))" +repage -alpha off \) \
            -compose difference -composite -format '%[fx:int(100 * mean)]' info:)
    ((difference < 6))
}

# expect WHAT COMMAND...   Tries the command until it succeeds.
expect() {
    for ((deadline = SECONDS + 60; SECONDS < deadline; )); do
        "${@:2}" && echo "saw $1" && return
        sleep 0.2
    done
    echo "never saw $1" >&2
    return 1
}

in_room() { shows level_butoon.png 70 627; }
in_hub() { shows ls_washing_mastion_up.png 713 320 0 30; }
popup_is_open() { shows Exit_PopUp_NO.png 900 425; }
popup_is_closed() { in_room && ! popup_is_open; }
has_quit() { ! kill -0 "$game_pid" 2>/dev/null; }

# The litter pulses, so it is told by the bare floor that it leaves. Nothing else moves a piece for good.
litter_is_binned() {
    point_at 760 130 && xdotool mousedown 1
    point_at 500 300 && point_at 160 180 && xdotool mouseup 1 sleep 1
    shows kids_room_clean-up_bg.png 512 384 249 -244
}

expect "the loading screen's play button" shows play_button.png 512 121
xdotool key Return
tap 512 121
expect "the title screen" shows play_button.png 650 125
tap 650 125
expect "the hub" in_hub
tap 400 542
expect "the kids' room" in_room
if shows kids_room_clean-up_bg.png 512 384 249 -244; then echo "the litter is missing" >&2 && exit 1; fi
expect "the litter gone" litter_is_binned
xdotool key Escape
expect "the exit popup" popup_is_open
tap 900 425
expect "the room again" popup_is_closed
xdotool key Escape
expect "the exit popup again" popup_is_open
tap 900 550
expect "the hub again" in_hub
xdotool key Escape
expect "the title screen again" shows play_button.png 650 125
xdotool key Escape
expect "the game quit" has_quit
wait "$game_pid"
