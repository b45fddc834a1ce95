#!/usr/bin/env bash
# failures.sh GAME   What cannot work ends the executable with one line that names the cause, and a non-zero status.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/"
cp -rs "$(dirname "$1")/assets" "$work/"

# expect_failure CAUSE [ENVIRONMENT...]
expect_failure() {
    local status=0 said
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${@:2}" timeout 60 "$work/sudsholm" 2>&1) || status=$?
    echo "$status: $said"
    [[ $status == 1 && $said == "sudsholm: "*"$1"* && $said != *$'\n'* ]]
}

expect_failure "no display"

rm "$work/assets/Loding_Screen_Progress_1.png"
expect_failure Loding_Screen_Progress_1.png SDL_VIDEODRIVER=offscreen

echo "not a picture" >"$work/assets/Loding_Screen_Progress_1.png"
expect_failure Loding_Screen_Progress_1.png SDL_VIDEODRIVER=offscreen

# A picture cut short is said to be so once, and not again by the decoder.
head -c 300 "$(dirname "$1")/assets/Loding_Screen_Progress_1.png" >"$work/assets/Loding_Screen_Progress_1.png"
expect_failure Loding_Screen_Progress_1.png SDL_VIDEODRIVER=offscreen

# With no sound device it gets as far as that picture all the same.
expect_failure Loding_Screen_Progress_1.png SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
