# Games clicked twice in a real X session: one game popup is shown, not two stacked on each other; Games while
# its key picker is up leaves that picker the only one; a closed popup is gone, and the next Games makes a new one.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

# shown_sized WxH: the number of the program's visible windows with that client size.
shown_sized() {
    local id count=0
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
        xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $1\$" && count=$((count + 1))
    done
    echo "$count"
}
popup_closed() { [ "$(shown_sized 508x204)" = 0 ]; }
popup_shown() { [ "$(shown_sized 508x204)" != 0 ]; }
picker_closed() { [ "$(shown_sized 774x234)" = 0 ]; }
# Games is the right-most of the start menu's three buttons in the English interface.
click_games() {
    xdotool mousemove --window "$menu" 600 45 click 1
    # What a second popup would need to be mapped.
    sleep 1
}

start_xvfb
start_app
menu=$(log_in)

click_games
popup=$(wait_for "the game popup" window_sized 508x204)
click_games
[ "$(shown_sized 508x204)" = 1 ] || fail "Games clicked twice shows $(shown_sized 508x204) popups"

# The falling-keys button: the popup gives way to its key picker, and Games now leaves that picker the only window.
xdotool mousemove --window "$popup" 242 122 click 1
picker=$(wait_window "Letter Selection Window")
click_games
[ "$(shown_sized 508x204)" = 0 ] || fail "Games while the key picker is up shows a popup"
[ "$(shown_sized 774x234)" = 1 ] || fail "Games while the key picker is up shows $(shown_sized 774x234) pickers"

# Closed without a start, the picker brings the same popup back; closed with its button, the popup is gone.
python3 "$here/close_window.py" "$picker"
wait_for "the key picker to close" picker_closed
wait_for "the popup to come back" popup_shown
[ "$(window_sized 508x204)" = "$popup" ] || fail "another popup came back after the key picker"
xdotool mousemove --window "$popup" 36 66 click 1
wait_for "the popup to close" popup_closed

click_games
again=$(wait_for "a new game popup" window_sized 508x204)
[ "$(shown_sized 508x204)" = 1 ] || fail "Games after a closed popup shows $(shown_sized 508x204) popups"
[ "$again" != "$popup" ] || fail "the closed popup was shown again"
xdotool mousemove --window "$again" 36 66 click 1
wait_for "the new popup to close" popup_closed

quit_from_menu "$menu"
echo "PASS"
