# Free practice in a real X session: log in, press Training, Start, type the first line of text 1 on the physical
# keys (J is ت, K is ن on the PC Arabic layout) with one wrong key, which brings up the finger window, then Stop,
# and read the "Practise" row of the activity log. Then close the practice window while its finger window is
# shown: the first mistake in the next practice window shows the finger window again. That window's text is typed
# to its end and answered No; Start then begins it again from its first letter, asking nothing and writing no row.
# Last, text 9, taller than the editor, is typed to its end and answered No: after Start and three letters the
# current letter's mark is in the editor's view, not scrolled away to the end of the text.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

# Finger window: the only other window of the program with this size, left of the practice window.
finger_window_shown() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xdotool getwindowgeometry "$w" | grep -q "Geometry: 220x240" && return 0
    done
    return 1
}

# The window is shown first and moved beside the practice window right after, so its place is read once it
# has settled.
finger_window_placed() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        xdotool getwindowgeometry "$w" | grep -q "Geometry: 220x240" || continue
        xdotool getwindowgeometry "$w" | grep -q "Position: 414,223 " && return 0
    done
    return 1
}

# letters_handled COUNT: whether the program has counted that many right letters (it logs each one).
letters_handled() {
    [ "$(grep -c "Correct letter pressed" "$HARFIX_SCRATCH/app.log" || true)" -ge "$1" ]
}

# timer_digits: a fingerprint of the pixels of the practice window's stopwatch, which changes with every tick.
timer_digits() { region_hash "$practice" 722 502 74 74; }
timer_changed_from() { [ "$(timer_digits)" != "$1" ]; }

# open_training: presses Training, the middle button of the start menu's three, and prints the id of the
# practice window that it opens.
open_training() {
    xdotool mousemove --window "$menu" 443 40 click 1
    wait_gone "Harfix Start Menu"
    wait_window Dialog
    sleep 0.3
}

# start_run: presses Start, the fourth button below the text, and gives the practice window the keys.
start_run() {
    xdotool mousemove --window "$practice" 405 544 click 1
    sleep 0.3
    focus_window "$practice"
}

start_xvfb
start_app
menu=$(log_in)
sleep 0.3

practice=$(open_training)
geometry=$(xdotool getwindowgeometry "$practice")
echo "$geometry" | grep -q "Position: 650,223 " || fail "practice window not at (650, 223): $geometry"

start_run
finger_window_shown && fail "finger window shown before any mistake"

# Text 1, line 1: eight ت, eight ن, then ت ن ت ن. The second key is F (ب) instead of J.
xdotool key --delay 60 j f
wait_for "finger window after a wrong key" finger_window_shown
wait_for "finger window at (414, 223)" finger_window_placed
xdotool key --delay 60 j j j j j j k k k k k k k k j k j k

# Stop, the second button, once a tick has counted the last letters: the program has handled the 19 right
# ones, and its stopwatch has moved on twice since (the first change may be the late paint of an earlier tick).
wait_for "the 19 right letters handled" letters_handled 19
for _ in 1 2; do
    shown=$(timer_digits)
    wait_for "a tick of the stopwatch" timer_changed_from "$shown"
done
xdotool mousemove --window "$practice" 175 544 click 1
practise_rows() { [ "$(sql "select count(*) from activitylog where topic = 'Practise'")" != 0 ]; }
wait_for "Practise row after Stop" practise_rows
row=$(sql "select log1, log2, log3, log4, log5, log6 from activitylog where topic = 'Practise'")
[ -n "$row" ] || fail "no Practise row"
IFS='|' read -r log1 log2 log3 log4 log5 log6 <<<"$row"
[ "$log1" = 1 ] || fail "log1 is '$log1'"
[ "$(wc -w <<<"$log2")" = 4 ] || fail "log2 is '$log2'"
read -r -a cells <<<"$log3"
[ "${#cells[@]}" = 48 ] || fail "log3 holds ${#cells[@]} numbers: $log3"
# Row 3 starts at index 25 (13 + 12): J (R3_7) and K (R3_8) were typed, F (R3_4) never correctly.
[ "${cells[31]}" != 0 ] || fail "no latency for J: $log3"
[ "${cells[32]}" != 0 ] || fail "no latency for K: $log3"
[ "${cells[28]}" = 0 ] || fail "latency for F: $log3"
[ "$(wc -w <<<"$log4")" = 16 ] || fail "log4 is '$log4'"
[ -z "$log5$log6" ] || fail "log5 and log6 are not empty: $log5 $log6"
# 19 of 20 letters right: 95 per cent correct in the summary.
[ "$(cut -d' ' -f3 <<<"$log2")" = 95 ] || fail "per cent correct in '$log2'"

[ "$(sql "select typeof(log5), typeof(log6) from activitylog where topic = 'Practise'")" = "text|text" ] \
    || fail "log5 and log6 are not empty texts"

# Start goes on at line 2, whose first letter is ب (F): J is wrong there and shows the finger window, and the
# practice window is closed while it is shown.
start_run
xdotool key j
wait_for "finger window after a wrong key" finger_window_shown
/usr/bin/python3 "$here/close_window.py" "$practice"
menu=$(wait_window "Harfix Start Menu")
finger_window_gone() { ! finger_window_shown; }
wait_for "finger window gone with its practice window" finger_window_gone

# A new practice window: its first mistake, F for ت, shows the finger window again.
practice=$(open_training)
start_run
xdotool key f
wait_for "finger window at the first mistake of a new practice window" finger_window_shown

# The rest of text 1 to its end, then No (the default) to the question whether to train again.
handled=$(grep -c "Correct letter pressed" "$HARFIX_SCRATCH/app.log")
read -r -a keys <<<"$(practice_keys 1 0)"
xdotool key --delay 12 "${keys[@]:1}"
box=$(wait_for "question whether to train again" box_beside "$practice")
focus_window "$box"
xdotool key Return
question_answered() { ! box_beside "$practice" >/dev/null; }
wait_for "the question answered" question_answered
practise_rows_are() { [ "$(sql "select count(*) from activitylog where topic = 'Practise'")" = "$1" ]; }
wait_for "the row of the finished text" practise_rows_are 2

# Start on the finished text begins it again: J types its first letter, ت, with no question and no row.
start_run
xdotool key j
first_letter_or_box() { letters_handled $((handled + ${#keys[@]})) || box_beside "$practice" >/dev/null; }
wait_for "the first letter of the text typed again" first_letter_or_box
box_beside "$practice" >/dev/null && fail "Start on the finished text asked again whether to train it"
practise_rows_are 2 || fail "a row was written for the first letter of a new run"

# Text 9: Stop, the second button, then Next, the third, eight times.
xdotool mousemove --window "$practice" 175 544 click 1
sleep 0.3
for _ in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$practice" 290 544 click 1
    sleep 0.2
done
start_run
handled=$(grep -c "Correct letter pressed" "$HARFIX_SCRATCH/app.log")
read -r -a keys <<<"$(practice_keys 9 0)"
xdotool key --delay 12 "${keys[@]}"
box=$(wait_for "question whether to train text 9 again" box_beside "$practice")
letters_handled $((handled + ${#keys[@]})) || fail "not every letter of text 9 was typed right"
focus_window "$box"
xdotool key Return
wait_for "the question answered" question_answered

# The current letter's magenta background, in the editor (3, 41, 811 x 451).
current_mark_in_view() {
    [ "$(/usr/bin/python3 "$here/colour_pixels.py" $((X + 3)) $((Y + 41)) 811 451 ff00ff)" -gt 0 ]
}
start_run
handled=$(grep -c "Correct letter pressed" "$HARFIX_SCRATCH/app.log")
xdotool key --delay 60 "${keys[@]:0:3}"
wait_for "three letters of the new run" letters_handled $((handled + 3))
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$practice")"
wait_for "the current letter in the editor's view after three letters of a new run" current_mark_in_view

/usr/bin/python3 "$here/close_window.py" "$practice"
wait_window "Harfix Start Menu" >/dev/null
echo "PASS"
