#!/usr/bin/env bash
# Runs the real program without the machine it would like: no display, no
# audio device, a start-up folder where "Log.txt" cannot be written, its window
# closed during a wait, and a termination signal. Each run must end with exit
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

timeout_s=30  # generous bounds for a slow or busy machine
hold=0.07     # seconds a key is held: a few frames

xvfb_pid=""
game_pid=""
window=""

cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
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
    (cd "$folder" && exec env "$@" "$build/seventeen") >"$folder/stdout.txt" 2>"$folder/stderr.txt" &
    game_pid=$!
}

# Waits for the game to end and checks its exit status is 0.
expect_exit() {
    local deadline=$((SECONDS + timeout_s))
    while kill -0 "$game_pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "the game did not end: $1"
        sleep 0.1
    done
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    window=""
    [ "$status" -eq 0 ] || fail "exit status $status: $1"
}

ok() { echo "ok: $*"; }

# Neither standard error nor the log may show a file box.
no_file_box() {
    ! grep -qs "ファイル読み込みエラー" "$folder/stderr.txt" "$folder/Log.txt" ||
        fail "a file box was shown: $1"
}

# ---- The X server, the window and its screens -------------------------------

start_xvfb() {
    local number
    for number in $(seq 80 140); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$number"
        local deadline=$((SECONDS + timeout_s))
        while [ $SECONDS -lt $deadline ] && kill -0 "$xvfb_pid" 2>/dev/null; do
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        # Another server took the number first, or this one did not come up.
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    folder=$work
    fail "no X display could be started"
}

# Waits for the game's window and gives it the keyboard (no window manager runs).
await_window() {
    local deadline=$((SECONDS + timeout_s))
    window=""
    while [ -z "$window" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened"
        [ $SECONDS -lt $deadline ] || fail "no window named Seventeen appeared"
        window=$(xdotool search --onlyvisible --name '^Seventeen$' 2>/dev/null | head -n 1) || true
        [ -n "$window" ] || sleep 0.1
    done
    while [ "$(xdotool getwindowfocus 2>/dev/null)" != "$window" ]; do
        [ $SECONDS -lt $deadline ] || fail "the window never got the keyboard focus"
        xdotool windowfocus "$window" 2>/dev/null || true
        sleep 0.1
    done
}

# Whether the window shows the whole picture (Title.png, Menu.png).
shows() {
    local score
    "$probe" "$window" save "$folder/shot.png" 2>/dev/null || return 1
    score=$("$probe" "$folder/shot.png" match "$image/$1" 0 0 0 0 0 0 2>/dev/null) || return 1
    awk -v s="$score" 'BEGIN { exit !(s >= 0.95) }'
}

# Polls until the window shows the picture.
await_screen() {
    local deadline=$((SECONDS + timeout_s))
    until shows "$1"; do
        [ $SECONDS -lt $deadline ] || fail "waited ${timeout_s}s for $1"
        sleep 0.1
    done
}

# Real key presses go to the window that has the keyboard.
press() { xdotool keydown "$1" sleep "$hold" keyup "$1"; }

# Presses the key until the picture shows; a press the game did not see is
# made again, but only after it has had ample time to show its effect.
press_until() {
    local deadline=$((SECONDS + timeout_s))
    while :; do
        press "$1"
        local again=$((SECONDS + 4))
        while [ $SECONDS -lt $again ]; do
            shows "$2" && return 0
            [ $SECONDS -lt $deadline ] || fail "pressed $1, waited ${timeout_s}s for $2"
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

start_xvfb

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
