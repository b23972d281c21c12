# The letters on the falling discs in a real X session, at the screen's own resolution: a game of the one key D,
# whose caption ي is a stroke with two dots below it, throws its first disc; the disc shows all three parts.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

# Places in the game window, whose field has its top-left corner at (72, 105). The first disc of a game, a 60-pixel
# disc in slot 0, is thrown at (40, 30) in the field; its letter swings with it, always inside the disc. The
# rectangle around it leaves out the field's red border. The intro's letters gather in a row lower down and are
# gone when the first disc is thrown.
SLOT="105 115 75 100"
INTRO_ROW="142 255 550 60"

# letter_parts WINDOW X Y WIDTH HEIGHT: how many separate parts of the letter colour that rectangle shows.
letter_parts() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    /usr/bin/python3 "$here/red_parts.py" $((X + $2)) $((Y + $3)) "$4" "$5"
}
# disc_shown WINDOW: prints the parts of the first slot's letter once the intro is over and the slot shows one.
disc_shown() {
    local parts
    [ "$(letter_parts "$1" $INTRO_ROW)" = 0 ] || return 1
    parts=$(letter_parts "$1" $SLOT)
    [ "$parts" -gt 0 ] && echo "$parts"
}

start_xvfb
start_app
menu=$(log_in)
# The D key of the home row.
game=$(open_falling_game "$menu" 178)

# The intro's first letters pass the slot only in its first 400 ms.
sleep 1
parts=$(wait_for "the first disc" disc_shown "$game")
[ "$parts" = 3 ] || fail "the disc's letter ي shows $parts parts instead of its stroke and two dots"

/usr/bin/python3 "$here/close_window.py" "$game"
wait_gone "Kids Game"
quit_from_menu "$menu"
echo "PASS"
