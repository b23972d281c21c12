# The game-selection popup in a real X session, in the English and then an Arabic interface: opened from the start
# menu in the screen's top-left corner, it lies wholly on the screen and its stem (the part of the window's shape
# above the bubble) ends under the Games button.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

MENU_WIDTH=656
# Games is the outermost of the three buttons: at the menu's right end, at its left end when the grid is mirrored.
GAMES_WIDTH=138
BUBBLE_TOP=30

# check_popup MENU left-to-right|right-to-left: clicks Games and checks where the popup and its stem are; prints the
# popup's id.
check_popup() {
    local menu=$1 direction=$2 games_left popup stem X Y WIDTH HEIGHT SCREEN WINDOW screen_width screen_height
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    games_left=$X
    [ "$direction" = left-to-right ] && games_left=$((X + MENU_WIDTH - GAMES_WIDTH))
    xdotool mousemove --window "$menu" $((games_left - X + GAMES_WIDTH / 2)) 45 click 1
    popup=$(wait_for "game-selection popup ($direction)" window_sized 508x204)

    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] && [ "$Y" -ge 0 ] \
        && [ $((Y + HEIGHT)) -le "$screen_height" ] \
        || fail "$direction: the popup at $X,$Y (${WIDTH}x$HEIGHT) is not wholly on the ${screen_width}x$screen_height screen"
    # The shape is set at the popup's first paint; until then there is no stem, and this fails, so it is waited for.
    # The stem's rectangles end at the bubble's top.
    stem_shape() {
        /usr/bin/python3 "$here/window_shape.py" "$popup" \
            | awk -v top=$BUBBLE_TOP '$2 + $4 <= top { if (!n++ || $1 < l) l = $1; if ($1 + $3 > r) r = $1 + $3 }
                                      END { if (!n) exit 1; print l, r }'
    }
    stem=$(wait_for "the popup's shape ($direction)" stem_shape)
    read -r left right <<<"$stem"
    [ $((X + left)) -ge "$games_left" ] && [ $((X + right)) -le $((games_left + GAMES_WIDTH)) ] \
        || fail "$direction: the stem spans x $((X + left)) to $((X + right)) on the screen, the Games button" \
                "$games_left to $((games_left + GAMES_WIDTH))"
    echo "$popup"
}

popup_closed() { ! window_sized 508x204 >/dev/null; }
interface_switched() { [ "$(xdotool getwindowname "$1")" != Login ]; }

# close_popup POPUP: its own close button, top left in the bubble.
close_popup() {
    xdotool mousemove --window "$1" 36 66 click 1
    wait_for "the popup to close" popup_closed
}

start_xvfb
start_app
menu=$(log_in)
popup=$(check_popup "$menu" left-to-right)
close_popup "$popup"

# Back at the login window, the entry above the English one in the language list: an Arabic interface.
/usr/bin/python3 "$here/close_window.py" "$menu"
login=$(wait_window Login)
focus_window "$login"
xdotool mousemove --window "$login" 500 335 click 4
wait_for "the Arabic interface" interface_switched "$login"
# The password is still in its field, which the mirrored form shows at the left: Enter there logs in.
xdotool mousemove --window "$login" 400 220 click 1
sleep 0.2
xdotool key Return
menu=$(wait_for "the start menu" window_sized 656x114)
popup=$(check_popup "$menu" right-to-left)
close_popup "$popup"

quit_from_menu "$menu"
echo "PASS"
