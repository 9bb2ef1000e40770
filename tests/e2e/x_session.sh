# The X server, the game's window and the game's end, shared by the scripts
# that run the real program. The sourcing script sets wait_timeout (seconds)
# and probe (the screen probe), and defines fail; game_pid is the game started
# in the background.

xvfb_pid=""
game_pid=""
window=""

# Seconds a process has to end after SIGTERM before it is killed: a game held
# in a message box does not end on SIGTERM.
stop_grace=5

# end_process <pid>: SIGTERM, then SIGKILL once the grace is over.
end_process() {
    kill "$1" 2>/dev/null || return 0
    local deadline=$((SECONDS + stop_grace))
    while kill -0 "$1" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Ends whatever is still running: the game, then the X server.
stop_session() {
    if [ -n "$game_pid" ]; then end_process "$game_pid"; game_pid=""; fi
    if [ -n "$xvfb_pid" ]; then end_process "$xvfb_pid"; xvfb_pid=""; fi
}

# The viewable windows titled exactly so, a line each (the title is compared
# as UTF-8 bytes, whatever the locale).
titled() { "$probe" find "$1" 2>/dev/null; }

# start_xvfb <first display number> <log file>: the first free display from there.
start_xvfb() {
    local number
    for number in $(seq "$1" $(($1 + 50))); do
        [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] && continue
        # -noreset: the server stays as it is between runs of the game, so no run
        # meets it resetting after the last client left.
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset >"$2" 2>&1 &
        xvfb_pid=$!
        export DISPLAY=":$number"
        local deadline=$((SECONDS + wait_timeout))
        while [ $SECONDS -lt $deadline ] && kill -0 "$xvfb_pid" 2>/dev/null; do
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        # Another server took the number first, or this one did not come up.
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    fail "no X display could be started"
}

# Waits for the game's window and gives it the keyboard (no window manager runs).
await_window() {
    local deadline=$((SECONDS + wait_timeout))
    window=""
    while [ -z "$window" ]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened"
        [ $SECONDS -lt $deadline ] || fail "no window named Seventeen appeared"
        window=$(titled Seventeen | head -n 1) || true
        [ -n "$window" ] || sleep 0.1
    done
    while [ "$(xdotool getwindowfocus 2>/dev/null)" != "$window" ]; do
        [ $SECONDS -lt $deadline ] || fail "the window never got the keyboard focus"
        xdotool windowfocus "$window" 2>/dev/null || true
        sleep 0.1
    done
}

# Waits for the game to end by itself and checks its exit status is 0.
expect_exit() {
    local deadline=$((SECONDS + wait_timeout))
    while kill -0 "$game_pid" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "the game did not end: $1"
        sleep 0.1
    done
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    window=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status: $1"
}
