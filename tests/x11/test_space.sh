# The keys-in-space game in a real X session: log in, open the lessons, press the lesson window's game button;
# once a ball is marked as the target, release the lesson's keys until the score display changes; close the
# game and see the lesson window still there.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

LESSONS_TITLE="Language training lessons"
GAME_TITLE="Form"
# The Next button at the right end of the lesson window's button row; the game button is the one before it.
NEXT_X=750
NEXT_Y=528
# Every letter key of the three letter rows and the digit row: whichever of them the marked ball carries.
KEYS="a s d f g h j k l semicolon apostrophe backslash q w e r t y u i o p bracketleft bracketright
      z x c v b n m comma period slash grave 1 2 3 4 5 6 7 8 9 0 minus equal"

# score_digits WINDOW: a fingerprint of the pixels of the game's score label.
score_digits() { region_hash "$1" 143 13 105 25; }

start_xvfb
start_app
menu=$(log_in)

# The Lessons button fills the left part of the menu.
xdotool mousemove --window "$menu" 100 50 click 1
lessons=$(wait_window "$LESSONS_TITLE")
# On to lesson 2, which leaves the focus on Next; one step back in the button row is the game button.
focus_window "$lessons"
xdotool mousemove --window "$lessons" $NEXT_X $NEXT_Y click 1
sleep 0.3
xdotool key --delay 100 shift+Tab space
game=$(wait_window "$GAME_TITLE")
wait_window "$LESSONS_TITLE" 2 >/dev/null
started=$(date +%s)

# The first target is marked 5 seconds after the game started, the next ones every 5 seconds; a target that
# no key yields (a lesson may list the Shift key's own text) is outlasted by the next one.
focus_window "$game"
before=$(score_digits "$game")
sleep 4.5
after=$before
while [ "$after" = "$before" ] && [ $(($(date +%s) - started)) -lt 30 ]; do
    # shellcheck disable=SC2086
    xdotool key --delay 8 $KEYS
    sleep 0.3
    after=$(score_digits "$game")
done
[ "$before" != "$after" ] || fail "the score display did not change while the marked ball's key was released"

/usr/bin/python3 "$here/close_window.py" "$game"
wait_gone "$GAME_TITLE"
sleep 0.5
wait_window "$LESSONS_TITLE" 2 >/dev/null
kill -0 "$APP_PID" || fail "the program ended with the game"

/usr/bin/python3 "$here/close_window.py" "$lessons"
wait_gone "$LESSONS_TITLE"
echo "PASS"
