# The game-selection popup in a real X session, in the English and then an Arabic interface: opened from the start
# menu in the screen's top-left corner, it lies wholly on the screen and its stem (the part of the window's shape
# above the bubble) ends under the Games button; opened from the menu at the screen's bottom edge, it lies above the
# menu, covering none of it but with its stem (now below the bubble), which points down at the Games button.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

MENU_WIDTH=656
# Games is the outermost of the three buttons: at the menu's right end, at its left end when the grid is mirrored.
GAMES_WIDTH=138
BUBBLE_TOP=30
# The bubble's bottom edge when the popup is mirrored, stem down: the popup's height less BUBBLE_TOP.
MIRRORED_BUBBLE_BOTTOM=174

# games_left MENU left-to-right|right-to-left: the left edge of the menu's Games button on the screen.
games_left() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    if [ "$2" = left-to-right ]; then echo $((X + MENU_WIDTH - GAMES_WIDTH)); else echo "$X"; fi
}

# open_popup MENU left-to-right|right-to-left: clicks Games, checks that the popup lies wholly on the screen and
# prints its id.
open_popup() {
    local menu=$1 direction=$2 left popup X Y WIDTH HEIGHT SCREEN WINDOW screen_width screen_height
    left=$(games_left "$menu" "$direction")
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    xdotool mousemove --window "$menu" $((left - X + GAMES_WIDTH / 2)) 45 click 1
    popup=$(wait_for "game-selection popup ($direction)" window_sized 508x204)
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] && [ "$Y" -ge 0 ] \
        && [ $((Y + HEIGHT)) -le "$screen_height" ] \
        || fail "$direction: the popup at $X,$Y (${WIDTH}x$HEIGHT) is not wholly on the ${screen_width}x$screen_height screen"
    echo "$popup"
}

# check_stem_x DIRECTION POPUP_X LEFT RIGHT GAMES_LEFT: fails unless the stem, from LEFT to RIGHT in the popup, lies
# over the Games button.
check_stem_x() {
    [ $(($2 + $3)) -ge "$5" ] && [ $(($2 + $4)) -le $(($5 + GAMES_WIDTH)) ] \
        || fail "$1: the stem spans x $(($2 + $3)) to $(($2 + $4)) on the screen, the Games button $5 to $(($5 + GAMES_WIDTH))"
}

# check_popup MENU left-to-right|right-to-left: clicks Games and checks where the popup and its stem are; prints the
# popup's id.
check_popup() {
    local menu=$1 direction=$2 popup stem X Y WIDTH HEIGHT SCREEN WINDOW
    popup=$(open_popup "$menu" "$direction")
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    # The shape is set at the popup's first paint; until then there is no stem, and this fails, so it is waited for.
    # The stem's rectangles end at the bubble's top.
    stem_shape() {
        /usr/bin/python3 "$here/window_shape.py" "$popup" \
            | awk -v top=$BUBBLE_TOP '$2 + $4 <= top { if (!n++ || $1 < l) l = $1; if ($1 + $3 > r) r = $1 + $3 }
                                      END { if (!n) exit 1; print l, r }'
    }
    stem=$(wait_for "the popup's shape ($direction)" stem_shape)
    read -r left right <<<"$stem"
    check_stem_x "$direction" "$X" "$left" "$right" "$(games_left "$menu" "$direction")"
    echo "$popup"
}

# check_popup_above MENU left-to-right|right-to-left: moves the menu to the screen's bottom edge, clicks Games and
# checks that the popup opened above the menu with its stem pointing down at the Games button; prints its id.
check_popup_above() {
    local menu=$1 direction=$2 popup shape menu_top X Y WIDTH HEIGHT SCREEN WINDOW screen_width screen_height
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    menu_top=$((screen_height - 114))
    xdotool windowmove --sync "$menu" 300 "$menu_top"
    menu_moved() { eval "$(xdotool getwindowgeometry --shell "$menu")"; [ "$Y" = "$menu_top" ]; }
    wait_for "the start menu at the bottom edge" menu_moved
    popup=$(open_popup "$menu" "$direction")
    eval "$(xdotool getwindowgeometry --shell "$popup")"
    # The stem: the shape's rectangles below the mirrored bubble; the bubble: all others. Prints the stem's left,
    # right and bottom and the bubble's bottom, in window coordinates.
    mirrored_shape() {
        /usr/bin/python3 "$here/window_shape.py" "$popup" \
            | awk -v edge=$MIRRORED_BUBBLE_BOTTOM '
                $2 >= edge { if (!n++ || $1 < l) l = $1; if ($1 + $3 > r) r = $1 + $3; if ($2 + $4 > b) b = $2 + $4; next }
                { if ($2 + $4 > body) body = $2 + $4 }
                END { if (!n) exit 1; print l, r, b, body }'
    }
    shape=$(wait_for "the mirrored popup's shape ($direction)" mirrored_shape)
    read -r left right bottom body <<<"$shape"
    [ $((Y + body)) -le "$menu_top" ] \
        || fail "$direction: the bubble reaches down to y $((Y + body)), over the menu at y $menu_top"
    [ $((Y + bottom)) -gt "$menu_top" ] \
        || fail "$direction: the stem ends at y $((Y + bottom)), short of the menu at y $menu_top"
    check_stem_x "$direction" "$X" "$left" "$right" "$(games_left "$menu" "$direction")"
    echo "$popup"
}

popup_closed() { ! window_sized 508x204 >/dev/null; }
interface_switched() { [ "$(xdotool getwindowname "$1")" != Login ]; }

# close_popup POPUP [Y]: its own close button, top left in the bubble (at y 45 in a mirrored popup).
close_popup() {
    xdotool mousemove --window "$1" 36 "${2:-66}" click 1
    wait_for "the popup to close" popup_closed
}

start_xvfb
start_app
menu=$(log_in)
popup=$(check_popup "$menu" left-to-right)
close_popup "$popup"
popup=$(check_popup_above "$menu" left-to-right)
close_popup "$popup" 45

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
popup=$(check_popup_above "$menu" right-to-left)
close_popup "$popup" 45

quit_from_menu "$menu"
echo "PASS"
