# The letters on the falling discs in a real X session, at the screen's own resolution: a game of the one key D,
# whose caption ي is a stroke with two dots below it, throws its first disc; the disc shows all three parts.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

# The first disc of a game, a 60-pixel disc in slot 0, thrown at (40, 30) in the field, whose top-left corner is
# at (72, 100) in the game window; its letter swings with it, always inside the disc. The rectangle leaves out the
# field's red border and the intro's letters, which end in the row below it.
SLOT_X=105
SLOT_Y=115
SLOT_WIDTH=75
SLOT_HEIGHT=100

# letter_parts WINDOW: how many separate parts of the letter colour the first slot shows.
letter_parts() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    /usr/bin/python3 "$here/red_parts.py" $((X + SLOT_X)) $((Y + SLOT_Y)) $SLOT_WIDTH $SLOT_HEIGHT
}
# disc_shown WINDOW: prints the parts once the first slot shows a letter.
disc_shown() {
    local parts
    parts=$(letter_parts "$1")
    [ "$parts" -gt 0 ] && echo "$parts"
}

start_xvfb
start_app
menu=$(log_in)
# The D key of the home row.
game=$(open_falling_game "$menu" 178)

# The intro's first letters have left the slot within a second; its end throws the first disc.
sleep 1
parts=$(wait_for "the first disc" disc_shown "$game")
[ "$parts" = 3 ] || fail "the disc's letter ي shows $parts parts instead of its stroke and two dots"

/usr/bin/python3 "$here/close_window.py" "$game"
wait_gone "Kids Game"
quit_from_menu "$menu"
echo "PASS"
