# A full disk in a real X session: the data folder is a 64 KB file system of its own, filled to the last byte
# once the program has made its databases there. Create User and a practice run ended with Stop each show their
# warning (and no "Done"), the user selected before stays selected so LOGIN still works, and every earlier row
# is still there in a sound file.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

# other_windows: the visible windows of the program besides the given ones, one "id title" a line.
other_windows() {
    local w known
    for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        known=0
        for k in "$@"; do [ "$w" = "$k" ] && known=1; done
        [ "$known" = 1 ] || echo "$w $(xdotool getwindowname "$w")"
    done
}
# only_window TITLE KNOWN...: the one window besides the known ones, when it is titled TITLE.
only_window() {
    local title=$1 shown
    shift
    shown=$(other_windows "$@")
    [ "$(wc -l <<<"$shown")" = 1 ] && [ "${shown#* }" = "$title" ] && echo "${shown%% *}"
}
# answer_warning KNOWN...: waits for the program's warning box, the one window besides the known ones, answers
# it with OK, and checks that nothing follows it.
answer_warning() {
    local box
    box=$(wait_for "warning box" only_window Error "$@")
    focus_window "$box"
    xdotool key Return
    wait_gone Error
    # No confirmation follows the warning.
    sleep 0.5
    [ -z "$(other_windows "$@")" ] || fail "a window after the warning: $(other_windows "$@")"
}
every_row() { sqlite3 -cmd ".timeout 10000" "$USERS_DB" .dump; }

[ "$(id -u)" = 0 ] || skip "mounting a small file system needs root"
mkdir -p "$DATA_FOLDER"
mount -t tmpfs -o size=64k,mode=0700 tmpfs "$DATA_FOLDER" 2>"$HARFIX_SCRATCH/mount.log" \
    || skip "cannot mount a small file system here: $(cat "$HARFIX_SCRATCH/mount.log")"
trap 'umount -l "$DATA_FOLDER"' EXIT
start_xvfb
trap 'cleanup; umount -l "$DATA_FOLDER"' EXIT

start_app
login=$(wait_window Login)
[ -f "$USERS_DB" ] || fail "Users.dB was not created in the small file system"
# An earlier row of the activity log, then the disk fills up.
sql "insert into activitylog values ('$(printf user1 | md5sum | cut -d' ' -f1)', 'Mon Dec 21 10:00:00 2026', \
'Lesson', '3', '40', '', '', '', '')"
cat /dev/zero >"$DATA_FOLDER/filler" 2>/dev/null || true
[ "$(df --output=avail "$DATA_FOLDER" | tail -n1 | tr -d ' ')" = 0 ] || fail "the small file system is not full"
before=$(every_row)

# Create User, the first button of the lower row: fill its dialog, and press OK.
xdotool mousemove --window "$login" 145 276 click 1
dialog=$(wait_for "account dialog" only_window Harfix "$login")
focus_window "$dialog"
xdotool type --delay 30 sara
xdotool key Tab
xdotool type --delay 30 pw
xdotool key Tab
xdotool type --delay 30 pw
xdotool key Tab space
answer_warning "$login"
[ "$(sql "select count(*) from user where username = 'sara'")" = 0 ] || fail "sara was stored"

# The default account is still selected: its password in the password field logs in.
password=$(sed -n 's/.*HARFIX_DEFAULT_PASSWORD "\(.*\)".*/\1/p' "$(dirname "$HARFIX_BIN")/harfixconfig.h")
xdotool mousemove --window "$login" 270 210 click 1
xdotool type --delay 30 "$password"
xdotool key Return
menu=$(wait_window "Harfix Start Menu")

# Training, Start, the first letters of text 1 (J is ت, K is ن), and Stop once the stopwatch has counted.
xdotool mousemove --window "$menu" 443 40 click 1
practice=$(wait_window Dialog)
sleep 0.3
xdotool mousemove --window "$practice" 405 544 click 1
sleep 0.3
focus_window "$practice"
xdotool key --delay 60 j j j j
sleep 2
xdotool mousemove --window "$practice" 175 544 click 1
answer_warning "$practice"

[ "$(every_row)" = "$before" ] || fail "the rows changed: $(diff <(echo "$before") <(every_row))"
[ "$(sql "pragma integrity_check")" = ok ] || fail "Users.dB is not sound"
/usr/bin/python3 "$here/close_window.py" "$practice"
menu=$(wait_window "Harfix Start Menu")
/usr/bin/python3 "$here/close_window.py" "$menu"
close_login_and_exit
echo "PASS"
