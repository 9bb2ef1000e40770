#!/usr/bin/env bash
# Runs the real program without the machine it would like: no display, no
# audio device, a start-up folder where "Log.txt" cannot be written, its art or
# its sounds missing, its window closed during a wait, and a termination signal. Each run must end with exit
# status 0, with the cause in the log where it has one.
#
#   devices_test.sh <build dir> [screen_probe]
#
# Every wait polls for a state with a timeout; only key holds sleep.
set -euo pipefail

build=$(cd "${1:?usage: devices_test.sh <build dir> [screen_probe]}" && pwd)
probe=${2:-$build/tests/e2e/screen_probe}
image=$build/image
work=$(mktemp -d /tmp/devices_test_XXXXXX)

wait_timeout=30  # generous bounds for a slow or busy machine
hold=0.07     # seconds a key is held: a few frames

. "$(dirname "$0")/x_session.sh"

cleanup() {
    stop_session
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    for f in "$folder"/stderr.txt "$folder"/Log.txt; do
        [ -f "$f" ] && { echo "--- $f" >&2; cat "$f" >&2; }
    done
    exit 1
}

# A start-up folder of its own for each run, with the art beside it.
new_folder() {
    folder=$work/$1
    mkdir -p "$folder"
    ln -s "$build/image" "$folder/image"
    ln -s "$build/sounds" "$folder/sounds"
}

# The game in the current folder, with extra environment ("NAME=value"...).
start_game() {
    (cd "$folder" && run_game env "$@" "$build/seventeen") >"$folder/stdout.txt" 2>"$folder/stderr.txt" &
    game_pid=$!
}

ok() { echo "ok: $*"; }

# Neither standard error nor the log may show a file box.
no_file_box() {
    ! grep -qs "ファイル読み込みエラー" "$folder/stderr.txt" "$folder/Log.txt" ||
        fail "a file box was shown: $1"
}

# ---- The screens ------------------------------------------------------------

# Whether the window shows the whole picture (Title.png, Menu.png).
shows() {
    local score
    "$probe" "$window" save "$folder/shot.png" 2>/dev/null || return 1
    score=$("$probe" "$folder/shot.png" match "$image/$1" 0 0 0 0 0 0 2>/dev/null) || return 1
    awk -v s="$score" 'BEGIN { exit !(s >= 0.95) }'
}

# Polls until the window shows the picture.
await_screen() {
    local deadline=$((SECONDS + wait_timeout))
    until shows "$1"; do
        [ $SECONDS -lt $deadline ] || fail "waited ${wait_timeout}s for $1"
        sleep 0.1
    done
}

# Real key presses go to the window that has the keyboard.
press() { xdotool keydown "$1" sleep "$hold" keyup "$1"; }

# Presses the key until the picture shows; a press the game did not see is
# made again, but only after it has had ample time to show its effect.
press_until() {
    local deadline=$((SECONDS + wait_timeout))
    while :; do
        press "$1"
        local again=$((SECONDS + 4))
        while [ $SECONDS -lt $again ]; do
            shows "$2" && return 0
            [ $SECONDS -lt $deadline ] || fail "pressed $1, waited ${wait_timeout}s for $2"
            sleep 0.1
        done
    done
}

# ---- No display ---------------------------------------------------------------

# With no display the start-up fails: status 0, the cause on standard error and in the log.
no_display() {
    local name=$1
    shift
    new_folder "$name"
    start_game -u DISPLAY -u WAYLAND_DISPLAY "$@"
    expect_exit "$name"
    grep -q "start-up failed" "$folder/stderr.txt" || fail "$name: no cause on standard error"
    grep -q "start-up failed" "$folder/Log.txt" || fail "$name: no cause in Log.txt"
    no_file_box "$name"
    ok "$name: exit status 0, the cause on standard error and in Log.txt"
}

no_display no-display-default -u SDL_VIDEODRIVER
no_display no-display-x11 SDL_VIDEODRIVER=x11

folder=$work  # a failure to start the server shows no game's files
start_xvfb "$work/xvfb.log"

# ---- No audio device ------------------------------------------------------------

new_folder no-audio
start_game SDL_AUDIODRIVER=no_such_audio_driver
await_window
await_screen Title.png
no_file_box "no audio device"
grep -q "without sound" "$folder/Log.txt" || fail "no audio device: the log does not say so"
press Escape
expect_exit "no audio device"
ok "no audio device: silent, no box, the title, Escape ends with 0"

# ---- A log that cannot be written -----------------------------------------------

new_folder unwritable-log
mkdir "$folder/Log.txt"  # a folder in its place: no one can open it for writing, root included
start_game SDL_AUDIODRIVER=dummy
await_window
await_screen Title.png
no_file_box "unwritable log"
press Escape
expect_exit "unwritable log"
ok "Log.txt not writable: the title, Escape ends with 0"

# ---- Art or sounds missing, with a display to show the boxes on ----------------

# How many message boxes the log says were shown and closed.
boxes_shown() {
    if [ -f "$folder/Log.txt" ]; then grep -c 'message shown: ' "$folder/Log.txt" || true; else echo 0; fi
}

# Closes the message boxes one by one with Return, as a player presses OK,
# until the log has shown these texts, in this order. Each box must show its
# text, not only its button, before it is closed.
close_boxes() {
    local deadline=$((SECONDS + wait_timeout)) want=$# box bands
    while [ "$(boxes_shown)" -lt "$want" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended while its boxes were up"
        [ $SECONDS -lt $deadline ] || fail "waited ${wait_timeout}s for the boxes with their text: $*"
        box=$(titled "メッセージ" | head -n 1) || true
        # The box is raised first: no window manager keeps it above the game's
        # window, and a grab shows whatever lies over it.
        [ -z "$box" ] || xdotool windowraise "$box" 2>/dev/null || true
        if [ -n "$box" ] && "$probe" "$box" save "$folder/box.png" 2>/dev/null; then
            # A box just mapped or raised may not be drawn yet: looked at again until it is.
            bands=$("$probe" "$folder/box.png" bands 2>/dev/null) || bands=0
            if [ "$bands" -ge 2 ]; then
                xdotool windowfocus "$box" 2>/dev/null && xdotool key Return 2>/dev/null || true
            fi
        fi
        sleep 0.2
    done
    local shown
    shown=$(sed -n 's/^.*message shown: メッセージ: //p' "$folder/Log.txt" | tr '\n' ' ')
    [ "$shown" = "$* " ] || fail "boxes shown: $shown; expected: $*"
}

# missing <what> <LANG or "unset"> <the boxes' texts...>: the folder without
# it, the game in that locale; then the title scene runs and Escape ends the game.
missing() {
    local what=$1 lang=$2
    shift 2
    local locale=(-u LC_ALL -u LC_CTYPE -u LANGUAGE)
    if [ "$lang" = unset ]; then locale+=(-u LANG); else locale+=("LANG=$lang"); fi
    new_folder "missing-$what-$lang"
    rm "$folder/$what"
    start_game "${locale[@]}" SDL_AUDIODRIVER=dummy
    close_boxes "$@"
    await_window
    [ "$what" = image ] || await_screen Title.png
    press Escape
    expect_exit "$what missing, LANG $lang"
    ok "$what missing, LANG $lang: the boxes $*, each with its text, the game runs on, Escape ends with 0"
}

missing image unset "ファイル読み込みエラー0" "ファイル読み込みエラーP3"
missing image C "ファイル読み込みエラー0" "ファイル読み込みエラーP3"
missing sounds C.UTF-8 "ファイル読み込みエラー0" "ファイル読み込みエラーS"

# ---- Ended from outside in a scene ------------------------------------------------

# From the title to the menu, as the player goes.
to_menu() {
    new_folder "$1"
    start_game SDL_AUDIODRIVER=dummy
    await_window
    await_screen Title.png
    press_until z Menu.png
}

# Enter in the menu starts a wait of 200 ms; the close request comes inside it.
to_menu close-in-wait
xdotool keydown Return sleep "$hold"
"$probe" "$window" close || fail "the close request could not be sent"
xdotool keyup Return
expect_exit "window closed during the wait after Enter"
grep -q "shut down" "$folder/Log.txt" || fail "closed in a wait: the kit was not shut down"
ok "window closed during a wait: exit status 0, shut down"

to_menu terminated
kill -TERM "$game_pid"
expect_exit "terminated in the menu"
grep -q "shut down" "$folder/Log.txt" || fail "terminated: the kit was not shut down"
ok "terminated in the menu: exit status 0, shut down"
