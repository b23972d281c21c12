# The falling-keys game in a real X session: log in, open Games, choose the falling-keys game, pick two keys on the
# key picker and start; after the intro type the keys of the falling discs and see the score rise; close the game
# and see the popup gone and the start menu still there.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

# window_sized WxH: prints the id of the program's visible window with that client size, if there is one.
window_sized() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
        if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q "Geometry: $1\$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# score_digits WINDOW: a fingerprint of the pixels of the game's score display.
score_digits() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    /usr/bin/python3 "$here/region_hash.py" $((X + 666)) $((Y + 8)) 69 40
}

start_xvfb
start_app
menu=$(log_in)

# The Games button is the right-most of the three in the English interface.
xdotool mousemove --window "$menu" 600 45 click 1
popup=$(wait_for "game-selection popup after clicking Games" window_sized 508x204)

# The falling-keys picture button.
xdotool mousemove --window "$popup" 242 122 click 1
picker=$(wait_window "Letter Selection Window")
window_sized 508x204 >/dev/null && fail "the popup stays shown beside the key picker"
# The home-row keys A and S ("ش" and "س"), then Start.
xdotool mousemove --window "$picker" 110 138 click 1
sleep 0.2
xdotool mousemove --window "$picker" 144 138 click 1
sleep 0.2
xdotool mousemove --window "$picker" 669 203 click 1

game=$(wait_window "Kids Game")
wait_gone "Letter Selection Window"
focus_window "$game"
# The intro spells "typing-game" for 4.4 s; then the first disc falls. The keys are typed until the score display
# changes: a program slowed down by the sanitizers or a busy machine drops its first discs later.
started=$SECONDS
sleep 5
before=$(score_digits "$game")
after=$before
while [ "$after" = "$before" ] && [ $((SECONDS - started)) -lt "$WAIT_LIMIT" ]; do
    xdotool key a s
    sleep 0.25
    after=$(score_digits "$game")
done
[ "$before" != "$after" ] || fail "the score display did not change after typing the falling keys"

/usr/bin/python3 "$here/close_window.py" "$game"
wait_gone "Kids Game"
sleep 0.5
window_sized 508x204 >/dev/null && fail "the popup is shown again after the game"
wait_window "Harfix Start Menu" 2 >/dev/null
kill -0 "$APP_PID" || fail "the program ended with the game"

/usr/bin/python3 "$here/close_window.py" "$menu"
close_login_and_exit
echo "PASS"
