# One whole visit in a real X session, as a new user makes it: log in as user1 and change its password, create
# the user "مريم" with an Arabic password and log in as her, read lesson 1 and go on to lesson 2, practise that
# lesson's text to its end with a few mistakes and answer No, play both games a moment, close every window and
# quit. The activity rows are hers (keyed by the hash of her name), the start menu comes back each time, and the
# program ends with exit code 0.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

LESSONS_TITLE="Language training lessons"
MENU_TITLE="Harfix Start Menu"
NEW_PASSWORD="tour-2"
NAME="مريم"
NAME_PASSWORD="سر"
# Places inside the windows, as the other real-window tests use them.
MENU_LESSONS="100 50"
MENU_GAMES="600 45"
BROWSER="380 360"
LESSON_NEXT="750 528"
PRACTICE_START="405 544"
POPUP_FALLING="242 122"
POPUP_SPACE="382 122"
PICKER_KEYS=("110 138" "144 138")
PICKER_START="669 203"

# Hashes as the program keeps them: MD5 of the Latin-1 text, of the UTF-8 text for any other.
md5() { printf %s "$1" | md5sum | cut -d' ' -f1; }

click() { xdotool mousemove --window "$1" $2 click 1; sleep 0.2; }

# other_window KNOWN...: waits for a visible window of the program other than the KNOWN ones (a dialog or a
# message box, which have no title of their own), focuses it and prints its id.
other_window() {
    local id
    local deadline=$((SECONDS + WAIT_LIMIT))
    while [ "$SECONDS" -lt "$deadline" ]; do
        for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
            if ! printf '%s\n' "$@" | grep -qx "$id"; then
                focus_window "$id"
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no new window beside $*"
}

# only_window ID: waits until ID is the program's one visible window.
only_window() {
    local deadline=$((SECONDS + WAIT_LIMIT))
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ "$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | tr '\n' ' ')" = "$1 " ] && return 0
        sleep 0.1
    done
    fail "other windows still shown beside $1"
}

# keymap LAYOUT: switches the keyboard layout of the X server, once the program has read what was typed before.
# Arabic letters are typed on the Arabic layout, where they have keys of their own: typing a letter outside the
# keymap remaps a spare key for a moment, which a slow program may read only after the mapping is undone.
keymap() {
    sleep 1
    setxkbmap "$1"
    sleep 0.5
}

# account_dialog TEXT...: fills the fields of the account dialog that opens with the texts in turn, presses OK
# and confirms the box that follows.
account_dialog() {
    local dialog box
    dialog=$(other_window "$login")
    for text in "$@"; do
        xdotool type --delay 100 "$text"
        xdotool key Tab
    done
    xdotool key space
    box=$(other_window "$login" "$dialog")
    xdotool key Return
    only_window "$login"
}

start_xvfb
start_app
login=$(wait_window Login)
password=$(sed -n 's/.*HARFIX_DEFAULT_PASSWORD "\(.*\)".*/\1/p' "$(dirname "$HARFIX_BIN")/harfixconfig.h")

# Log in as user1 and come back; the password field keeps the password and the focus.
focus_window "$login"
xdotool type --delay 30 "$password"
xdotool key Return
menu=$(wait_window "$MENU_TITLE")
/usr/bin/python3 "$here/close_window.py" "$menu"
login=$(wait_window Login)
focus_window "$login"

# Change Password is the third button after the password field; its dialog has the new password twice and OK.
xdotool key --delay 100 Tab Tab Tab space
account_dialog "$NEW_PASSWORD" "$NEW_PASSWORD"
[ "$(sql "select password from user where username = 'user1'")" = "$(md5 "$NEW_PASSWORD")" ] \
    || fail "user1's password was not changed"

# Create User is two buttons back; its dialog has the name, the password twice and OK.
focus_window "$login"
keymap ara
xdotool key --delay 100 shift+Tab shift+Tab space
account_dialog "$NAME" "$NAME_PASSWORD" "$NAME_PASSWORD"
[ "$(sql "select password from user where username = '$NAME'")" = "$(md5 "$NAME_PASSWORD")" ] \
    || fail "no user $NAME with her password: $(sql "select username from user")"

# She is selected and the password field is empty; it is one step back from Create User.
focus_window "$login"
xdotool key shift+Tab
xdotool type --delay 100 "$NAME_PASSWORD"
xdotool key Return
menu=$(wait_window "$MENU_TITLE")
wait_gone Login
keymap us

# Lesson 1 read to its end, then lesson 2.
click "$menu" "$MENU_LESSONS"
lessons=$(wait_window "$LESSONS_TITLE")
wait_gone "$MENU_TITLE"
focus_window "$lessons"
xdotool mousemove --window "$lessons" $BROWSER
for _ in $(seq 12); do
    xdotool click --repeat 10 --delay 5 5
done
sleep 0.3
click "$lessons" "$LESSON_NEXT"

# Practise lesson 2: two steps back from Next is the Practise button.
xdotool key --delay 100 shift+Tab shift+Tab space
practice=$(wait_window Dialog)
wait_gone "$LESSONS_TITLE"
sleep 0.3
click "$practice" "$PRACTICE_START"
focus_window "$practice"
keys=$(practice_keys 2 25)
[ -n "$keys" ] || fail "no letters in practice text 2"
# shellcheck disable=SC2086
xdotool key --delay 12 $keys
# The text is done: its row is written, then the question whether to train again is answered with its
# default, No, once the box is there.
question_answered() { ! box_beside "$practice" >/dev/null; }
box=$(wait_for "question whether to train again" box_beside "$practice")
focus_window "$box"
xdotool key Return
wait_for "the question answered" question_answered
[ "$(sql "select log1 from activitylog where topic = 'Practise'")" = 2 ] || fail "no Practise row of text 2"
# The summary's third field is the per cent of correct letters: the few mistakes keep it below 100.
correct=$(sql "select log2 from activitylog where topic = 'Practise'" | cut -d' ' -f3)
[ "$correct" -ge 80 ] && [ "$correct" -lt 100 ] || fail "per cent correct is '$correct'"
/usr/bin/python3 "$here/close_window.py" "$practice"
wait_gone Dialog
lessons=$(wait_window "$LESSONS_TITLE")
wait_window "$MENU_TITLE" >/dev/null
/usr/bin/python3 "$here/close_window.py" "$lessons"
wait_gone "$LESSONS_TITLE"
menu=$(wait_window "$MENU_TITLE")

# play GAME_BUTTON TITLE: chooses the game on the popup, two keys on the picker, plays a moment and closes it.
play() {
    click "$menu" "$MENU_GAMES"
    local popup picker game
    popup=$(wait_for "the game popup" window_sized 508x204)
    click "$popup" "$1"
    picker=$(wait_window "Letter Selection Window")
    for place in "${PICKER_KEYS[@]}"; do
        click "$picker" "$place"
    done
    click "$picker" "$PICKER_START"
    game=$(wait_window "$2")
    focus_window "$game"
    sleep 2
    xdotool key --delay 50 a s a s
    /usr/bin/python3 "$here/close_window.py" "$game"
    wait_gone "$2"
    wait_gone "Letter Selection Window"
    menu=$(wait_window "$MENU_TITLE")
}
play "$POPUP_FALLING" "Kids Game"
play "$POPUP_SPACE" "Form"

/usr/bin/python3 "$here/close_window.py" "$menu"
wait_gone "$MENU_TITLE"
close_login_and_exit

# Her rows, keyed by the hash of her name; nothing for user1, who only logged in.
rows=$(sql "select topic || ' ' || log1 from activitylog where username = '$(md5 "$NAME")' order by rowid")
[ "$rows" = "Lesson 1
Practise 2" ] || fail "her activity rows are: $rows"
[ "$(sql "select count(*) from activitylog where username = '$(md5 user1)'")" = 0 ] || fail "rows keyed by user1"
[ "$(sql "select count(*) from activitylog")" = 2 ] || fail "other rows: $(sql "select * from activitylog")"
echo "PASS"
