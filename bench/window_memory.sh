#!/usr/bin/env bash
# Memory and threads of the real program over repeated window gestures: what a program that runs all day keeps of
# the windows it has closed.
#
# Usage: bash tests/isolated.sh bash bench/window_memory.sh build/harfix [cycles]
#
# On a private Xvfb server (tests/x11/lib.sh) the program is logged in with the default account, and each gesture
# is made the given number of times (default 25): Training opened and closed; Games clicked and its popup closed;
# the lesson window's game started and closed (one lesson window for all its cycles); the falling-keys and the
# space game started from the popup with two keys and closed. After each cycle, once the windows have settled,
# the resident memory (VmRSS) and the thread count are read from /proc. Prints, per gesture, the figures before
# its first cycle, after cycles 1, 5 and the last, and the growth from cycle 5 to the last.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/x11/lib.sh"
CYCLES=${2:-25}
# How long a game runs before it is closed, and how long the program is given to let go of a closed window.
GAME_SECONDS=1
SETTLE_SECONDS=1

LESSONS_TITLE="Language training lessons"
# In the English interface the space game keeps its form's title.
SPACE_TITLE="Form"
FALLING_TITLE="Kids Game"

status_field() { awk -v f="$1:" '$1 == f { print $2 }' "/proc/$APP_PID/status"; }
sample() {
    sleep "$SETTLE_SECONDS"
    echo "$(status_field VmRSS) $(status_field Threads)"
}
menu_shown() { window_sized 656x114 >/dev/null; }
popup_gone() { ! window_sized 508x204 >/dev/null; }
practice_gone() { ! window_sized 822x633 >/dev/null; }

training_cycle() {
    # Training is the middle one of the menu's three buttons.
    xdotool mousemove --window "$menu" 445 45 click 1
    local practice
    practice=$(wait_for "the practice window" window_sized 822x633)
    python3 "$here/../tests/x11/close_window.py" "$practice"
    wait_for "the practice window to close" practice_gone
    wait_for "the start menu" menu_shown
}

games_cycle() {
    xdotool mousemove --window "$menu" 600 45 click 1
    local popup
    popup=$(wait_for "the game popup" window_sized 508x204)
    # Its own close button, top left in the bubble.
    xdotool mousemove --window "$popup" 36 66 click 1
    wait_for "the popup to close" popup_gone
}

lesson_game_cycle() {
    # The game button, third in the lesson window's button row.
    xdotool mousemove --window "$lessons" 652 532 click 1
    local game
    game=$(wait_window "$SPACE_TITLE")
    sleep "$GAME_SECONDS"
    python3 "$here/../tests/x11/close_window.py" "$game"
    wait_gone "$SPACE_TITLE"
}

# popup_game_cycle BUTTON_X TITLE: the game behind the popup's picture button at BUTTON_X, on the keys A and S.
popup_game_cycle() {
    xdotool mousemove --window "$menu" 600 45 click 1
    local popup picker game
    popup=$(wait_for "the game popup" window_sized 508x204)
    xdotool mousemove --window "$popup" "$1" 122 click 1
    picker=$(wait_window "Letter Selection Window")
    xdotool mousemove --window "$picker" 110 138 click 1
    sleep 0.2
    xdotool mousemove --window "$picker" 144 138 click 1
    sleep 0.2
    xdotool mousemove --window "$picker" 669 203 click 1
    game=$(wait_window "$2")
    sleep "$GAME_SECONDS"
    python3 "$here/../tests/x11/close_window.py" "$game"
    wait_gone "$2"
    wait_for "the popup to close after the game" popup_gone
}

# measure NAME COMMAND...: runs the gesture CYCLES times and prints its row.
measure() {
    local name=$1 cycle first before fifth last
    shift
    before=$(sample)
    for ((cycle = 1; cycle <= CYCLES; cycle++)); do
        "$@"
        last=$(sample)
        [ "$cycle" = 1 ] && first=$last
        [ "$cycle" = 5 ] && fifth=$last
    done
    read -r rss0 threads0 <<<"$before"
    read -r rss1 threads1 <<<"$first"
    read -r rss5 threads5 <<<"${fifth:-$last}"
    read -r rssn threadsn <<<"$last"
    printf '| %s | %.1f MB, %d | %.1f MB, %d | %.1f MB, %d | %.1f MB, %d | %+.1f MB, %+d |\n' "$name" \
        "$(bc -l <<<"$rss0/1024")" "$threads0" "$(bc -l <<<"$rss1/1024")" "$threads1" \
        "$(bc -l <<<"$rss5/1024")" "$threads5" "$(bc -l <<<"$rssn/1024")" "$threadsn" \
        "$(bc -l <<<"($rssn-$rss5)/1024")" $((threadsn - threads5))
}

start_xvfb
start_app
menu=$(log_in)
echo "| $CYCLES cycles | before the first | after 1 | after 5 | after $CYCLES | 5 to $CYCLES |"
echo "|---|---|---|---|---|---|"
measure "Training opened and closed" training_cycle
measure "Games clicked, popup closed" games_cycle
xdotool mousemove --window "$menu" 100 50 click 1
lessons=$(wait_window "$LESSONS_TITLE")
measure "lesson window's space game" lesson_game_cycle
python3 "$here/../tests/x11/close_window.py" "$lessons"
wait_gone "$LESSONS_TITLE"
wait_for "the start menu" menu_shown
measure "falling-keys game from the popup" popup_game_cycle 242 "$FALLING_TITLE"
measure "space game from the popup" popup_game_cycle 382 "$SPACE_TITLE"
quit_from_menu "$menu"
