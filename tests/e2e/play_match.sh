#!/usr/bin/env bash
# Plays the real program under Xvfb with real key presses: a whole match from
# the title to the result and back to the menu, then Escape; a run closed by
# its window's close request in a table scene; a run ended by Escape in the
# exchange. Each screen is checked by the screen probe, which waits for it.
#
#   play_match.sh <build dir> [screen_probe]
#
# Screenshots go to <build dir>/e2e-shots/. Nothing here sleeps to wait for a
# screen: every wait polls the window until the screen holds, or times out.
set -euo pipefail

build=$(cd "${1:?usage: play_match.sh <build dir> [screen_probe]}" && pwd)
probe=${2:-$build/tests/e2e/screen_probe}
image=$build/image
shots=$build/e2e-shots
last=$shots/last.png

# Generous bounds for a slow or busy machine.
wait_timeout=30   # seconds for a screen to appear
repress_after=4   # seconds without an effect before a key is pressed again
hold=0.07         # seconds a key is held: a few frames, well inside the game's waits
inset=8           # border of a card left out of comparisons (the cursor frame)

rm -rf "$shots"
mkdir -p "$shots"

. "$(dirname "$0")/x_session.sh"
shot_number=0

trap stop_session EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$window" ] && "$probe" "$window" save "$shots/failed.png" 2>/dev/null; then
        echo "the screen at the failure: $shots/failed.png" >&2
    fi
    exit 1
}

# ---- The X server and the game ---------------------------------------------

start_game() {
    (cd "$build" && run_game env SDL_AUDIODRIVER=dummy ./seventeen) >"$shots/game-$1.log" 2>&1 &
    game_pid=$!
    await_window
}

# The game ends by itself with exit status 0.
ended_ok() {
    expect_exit "$1"
    echo "ok: $1, exit status 0"
}

# ---- Looking at the screen -------------------------------------------------

# A grab can fail while the window is going away; the polls then try again.
grab() {
    rm -f "$last"
    "$probe" "$window" save "$last" 2>/dev/null
}

# Saves the last grab under a numbered name, to look at later.
keep() {
    shot_number=$((shot_number + 1))
    cp "$last" "$shots/$(printf '%02d' $shot_number)-$1.png"
}

at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# match <art> <srcX> <srcY> <w> <h> <dstX> <dstY> <threshold> [probe options]
match() {
    local art=$1 sx=$2 sy=$3 w=$4 h=$5 dx=$6 dy=$7 threshold=$8
    shift 8
    local score
    score=$("$probe" "$last" match "$image/$art" "$sx" "$sy" "$w" "$h" "$dx" "$dy" "$@") || return 1
    at_least "$score" "$threshold"
}

whole() { match "$1" 0 0 0 0 "$2" "$3" "${4:-0.95}" "${@:5}"; }

# The card ids at the five places of a row (y 350 the player's, 30 the
# computer's), or "back", into the array `cards`; fails where nothing a card
# matches well.
read_row() {
    local y=$1 name score
    local places=()
    for i in 0 1 2 3 4; do places+=($((40 + 120 * i)) "$y"); done
    cards=()
    while read -r name score; do
        at_least "$score" 0.9 || return 1
        cards+=("$name")
    done < <("$probe" "$last" bestcard "$image" "${places[@]}" --inset "$inset")
    [ ${#cards[@]} -eq 5 ]
}

# Five faces, no back and no card twice.
all_faces() {
    read_row "$1" || return 1
    [[ " ${cards[*]} " != *" back "* ]] || return 1
    [ "$(printf '%s\n' "${cards[@]}" | sort -u | wc -l)" -eq 5 ]
}

all_backs() {
    read_row "$1" || return 1
    [ "${cards[*]}" = "back back back back back" ]
}

# The indicator and the stock; the used row may lie over the indicator's foot.
indicator_at() { whole t.png 439 "$1" 0.95 --skip 383 238 563 338; }
stock_back() { match JOKER.png 0 0 80 100 288 190 0.95; }

is_title() { whole Title.png 0 0; }
is_menu() { whole Menu.png 0 0; }
is_exchange() { indicator_at 149 && stock_back && all_backs 30; }
is_stake() { indicator_at 180 && stock_back && all_backs 30; }
is_showdown() { indicator_at 180 && stock_back && all_faces 30; }

# The result picture, with the chip digits that lie over it left out; its
# name goes to `outcome`.
is_result() {
    for outcome in win lose draw; do
        whole "$outcome.png" 0 180 0.95 --skip 139 148 267 242 && return 0
    done
    return 1
}

# The stake image at (171, y): bet.png cell s-1 shows stake s; into `stake`.
read_stake() {
    local cell score
    read -r cell score < <("$probe" "$last" bestcell "$image/bet.png" 61 45 171 "$1") || return 1
    at_least "$score" 0.95 || return 1
    stake=$((cell + 1))
}

# Polls until one of the named screens shows; its name goes to `scene`.
await() {
    local deadline=$((SECONDS + wait_timeout))
    while :; do
        if grab; then
            for scene in "$@"; do
                if "is_$scene"; then keep "$scene"; return 0; fi
            done
        fi
        [ $SECONDS -lt $deadline ] || fail "waited ${wait_timeout}s for: $*"
        sleep 0.1
    done
}

# ---- Pressing keys ---------------------------------------------------------

press() { xdotool keydown "$1" sleep "$hold" keyup "$1"; }

# Presses the key until the check (a command and its arguments) holds: a press
# the game did not see is made again, but only after it has had ample time to
# show its effect, so that one press is never taken for two.
press_until() {
    local key=$1
    shift
    local deadline=$((SECONDS + wait_timeout))
    while :; do
        press "$key"
        local again=$((SECONDS + repress_after))
        while [ $SECONDS -lt $again ]; do
            if grab || game_gone; then "$@" && return 0; fi
            [ $SECONDS -lt $deadline ] || fail "pressed $key, waited ${wait_timeout}s for: $*"
            sleep 0.1
        done
    done
}

# ---- The checks of a deal --------------------------------------------------

# The exchange as dealt: five faces for the player, the cursor where it was left.
check_exchange() {
    all_faces 350 || fail "exchange: the player's cards are not five different faces"
    dealt=("${cards[@]}")
    cursor_on "$1" || fail "exchange: the cursor is not on card $1"
    echo "ok: exchange, dealt ${dealt[*]}"
}

sign_on() { match selected.png 0 0 0 0 $((40 + 120 * $1)) 350 0.9 --inset "$inset"; }
cursor_on() { whole select.png $((40 + 120 * $1)) 350; }
# No sign on the card at place $1, which is card $2 again.
sign_off() {
    local name score
    sign_on "$1" && return 1
    read -r name score < <("$probe" "$last" bestcard "$image" $((40 + 120 * $1)) 350 --inset "$inset") ||
        return 1
    [ "$name" = "$2" ] && at_least "$score" 0.95
}

# Chooses the first card with Z, moves the cursor off it, exchanges with Enter.
exchange_one() {
    press_until z either_sign_or_stake 0
    if [ "$scene" = stake ]; then
        echo "ok: the held Enter ended the exchange at once"
        expect_hand_kept
        return
    fi
    keep chosen
    press_until Right cursor_on 1
    cursor=1
    sign_on 0 || fail "exchange: the chosen card lost its sign when the cursor moved"
    keep cursor-moved
    press_until Return is_stake
    keep stake
    all_faces 350 || fail "stake: the player's cards are not five different faces"
    local kept gone
    kept=$(comm -12 <(printf '%s\n' "${dealt[@]}" | sort) <(printf '%s\n' "${cards[@]}" | sort) | wc -l)
    gone=$(comm -23 <(printf '%s\n' "${dealt[@]}" | sort) <(printf '%s\n' "${cards[@]}" | sort))
    [ "$kept" -eq 4 ] && [ "$gone" = "${dealt[0]}" ] ||
        fail "exchange: expected only card ${dealt[0]} replaced, had ${dealt[*]}, now ${cards[*]}"
    echo "ok: exchanged card ${dealt[0]}, now ${cards[*]}"
}

# Chooses the card under the cursor and takes the choice back, then Enter: the
# hand stays. The Enter that left the last showdown may still have been held
# when this deal's exchange began, and then the exchange is already over: Z
# then finds the stake scene, which is as good.
exchange_none() {
    local cursor=$1
    press_until z either_sign_or_stake "$cursor"
    if [ "$scene" = exchange ]; then
        keep chosen
        press_until z sign_off "$cursor" "${dealt[$cursor]}"
        press_until Return is_stake
        keep stake
    else
        echo "ok: the held Enter ended the exchange at once"
    fi
    expect_hand_kept
}

expect_hand_kept() {
    all_faces 350 && [ "${cards[*]}" = "${dealt[*]}" ] ||
        fail "stake: the hand changed without a card chosen: ${dealt[*]} became ${cards[*]}"
    echo "ok: kept the hand ${cards[*]}"
}

# The cursor is drawn only while the player's exchange goes on.
cursor_shown() {
    for place in 0 1 2 3 4; do cursor_on "$place" && return 0; done
    return 1
}

either_sign_or_stake() {
    if sign_on "$1"; then scene=exchange; return 0; fi
    if is_stake; then scene=stake; keep stake; return 0; fi
    return 1
}

# Steps the lower stake once with Up, then confirms it with Enter.
choose_stake() {
    read_stake 287 || fail "stake: the lower stake image shows no stake"
    local before=$stake want=$((stake % 10 + 1))
    press_until Up stake_is "$want"
    keep "stake-$want"
    echo "ok: stake stepped from $before to $want"
    press_until Return is_showdown
    keep showdown
}

stake_is() { read_stake 287 && [ "$stake" -eq "$1" ]; }

check_showdown() {
    local computer=("${cards[@]}")
    all_faces 350 || fail "showdown: the player's cards are not five different faces"
    [ "$(printf '%s\n' "${computer[@]}" "${cards[@]}" | sort -u | wc -l)" -eq 10 ] ||
        fail "showdown: a card shows twice: ${computer[*]} / ${cards[*]}"
    last_hands="${computer[*]} / ${cards[*]}"
    echo "ok: showdown ${last_hands}"
}

# ---- The runs --------------------------------------------------------------

# From the title into the first deal: its exchange, or the stake scene where
# the menu's Enter was held long enough to end the player's exchange at once.
to_first_exchange() {
    await title
    press_until z is_menu
    keep menu
    press_until Return entered_match
    keep "$scene"
}

entered_match() {
    for scene in exchange stake; do "is_$scene" && return 0; done
    return 1
}

play_match() {
    start_game match
    to_first_exchange
    local deal
    cursor=0
    for deal in 1 2 3 4; do
        echo "-- deal $deal"
        if [ "$deal" -eq 1 ] && [ "$scene" = exchange ] && cursor_shown; then
            check_exchange 0
            exchange_one
        elif [ "$scene" = exchange ] && cursor_shown; then
            # The cursor stays where the first deal left it.
            check_exchange "$cursor"
            exchange_none "$cursor"
        else
            # The Enter that left the showdown was still held when the exchange
            # began: the player's exchange is over already, with no card changed.
            echo "ok: the held Enter ended the exchange at once"
            if [ "$scene" = exchange ]; then
                all_faces 350 || fail "exchange: the player's cards are not five different faces"
                dealt=("${cards[@]}")
                await stake
                expect_hand_kept
            else
                all_faces 350 || fail "stake: the player's cards are not five different faces"
            fi
        fi
        choose_stake
        check_showdown
        press_until Return after_showdown
        # Only a new match puts the cursor back on the first card.
        [ "$scene" = exchange ] && [ "$cursor" -ne 0 ] && cursor_on 0 && scene=new-match
        case $scene in result | menu | new-match) break ;; esac
    done
    # A held key acts again in the next scene that tests it, so an Enter held
    # long (on a busy machine) may pass the result screen, and the menu too.
    case $scene in
        result)
            check_result "$deal"
            press_until Return is_menu
            keep menu-again
            ;;
        menu) echo "ok: after deal $deal the held Enter left the result screen at once" ;;
        new-match) echo "ok: after deal $deal the held Enter passed the result and the menu into a new match" ;;
        *) fail "no result screen after four deals" ;;
    esac
    press_until Escape game_gone
    ended_ok "Escape in the menu after a match"
}

after_showdown() {
    for scene in exchange stake result menu; do
        if "is_$scene"; then keep "$scene"; return 0; fi
    done
    return 1
}

game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }

check_result() {
    if [ "$1" -eq 4 ]; then
        all_faces 30 && local computer="${cards[*]}" && all_faces 350 ||
            fail "result: the last hands are not shown face up"
        [ "$computer / ${cards[*]}" = "$last_hands" ] ||
            fail "result: shows $computer / ${cards[*]}, the last showdown was $last_hands"
    else
        # A side ran out of chips: the hands were cleared before the result.
        match BackGround.png 40 30 560 100 40 30 0.95 && match BackGround.png 40 350 560 100 40 350 0.95 ||
            fail "result: cards are shown after a match that ended early"
    fi
    echo "ok: result '$outcome' after $1 deals"
}

close_in_stake() {
    start_game close
    to_first_exchange
    if [ "$scene" = exchange ]; then
        press_until Return is_stake
        keep close-stake
    fi
    "$probe" "$window" close || fail "the close request could not be sent"
    ended_ok "window closed in the stake scene"
}

escape_in_exchange() {
    start_game escape
    to_first_exchange
    press_until Escape game_gone
    ended_ok "Escape in the exchange"
}

[ -x "$probe" ] || fail "no screen probe at $probe"
[ -x "$build/seventeen" ] || fail "no program at $build/seventeen"
start_xvfb "$shots/xvfb.log"
play_match
close_in_stake
escape_in_exchange
echo "all end-to-end runs passed; screenshots in $shots"
