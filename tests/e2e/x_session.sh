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

# end_process <pid> [group]: SIGTERM, then SIGKILL once the grace is over; with
# "group", to every process in the group the pid leads.
end_process() {
    local target=$1
    [ "${2:-}" = group ] && target=-$1
    kill -TERM -- "$target" 2>/dev/null || return 0
    local deadline=$((SECONDS + stop_grace))
    while kill -0 -- "$target" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    kill -KILL -- "$target" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The game leads a process group of its own (run_game): SDL shows a message
# box from a child process, which would outlive the game killed alone.
run_game() { exec setsid "$@"; }

# Ends whatever is still running: the game and its boxes, then the X server.
stop_session() {
    if [ -n "$game_pid" ]; then end_process "$game_pid" group; game_pid=""; fi
    if [ -n "$xvfb_pid" ]; then end_process "$xvfb_pid"; xvfb_pid=""; fi
}

# The viewable windows titled exactly so, a line each (the title is compared
# as UTF-8 bytes, whatever the locale).
titled() { "$probe" find "$1" 2>/dev/null; }

# start_xvfb <log file>: a server on a display number it finds free itself,
# then written beside the log; a number chosen here could be taken by another
# server between the look and the start, and the checks would then talk to it.
start_xvfb() {
    local number_file="$1.display" number=""
    rm -f "$number_file"
    # -noreset: the server stays as it is between runs of the game, so no run
    # meets it resetting after the last client left.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$number_file" >"$1" 2>&1 &
    xvfb_pid=$!
    local deadline=$((SECONDS + wait_timeout))
    while [ -z "$number" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server did not start (its log: $1)"
        [ $SECONDS -lt $deadline ] || fail "the X server gave no display number in ${wait_timeout}s"
        number=$(sed -n '/^[0-9][0-9]*$/p' "$number_file" 2>/dev/null)
        [ -n "$number" ] || sleep 0.1
    done
    export DISPLAY=":$number"
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server ended as it started (its log: $1)"
        [ $SECONDS -lt $deadline ] || fail "the X server on $DISPLAY did not answer in ${wait_timeout}s"
        sleep 0.1
    done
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
