# Lessons in a real X session: log in, open the lessons from the start menu, scroll lesson 1 to its end with the
# mouse wheel, go on to lesson 2 and find the "Lesson" row of lesson 1 with its reading seconds; then practise
# lesson 2 and close the practice window: the lesson window and the start menu come back.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

LESSONS_TITLE="Language training lessons"
# Places inside the lesson window (774 x 600): the text browser, and the Next button at the right end of the
# button row (the widths of the buttons follow their captions; Next is always the rightmost).
BROWSER_X=380
BROWSER_Y=360
NEXT_X=750
NEXT_Y=528

start_xvfb
start_app
menu=$(log_in)

# The Lessons button fills the left part of the menu. The program's reading clock starts after this click, and
# stops with the last scroll step, which it handles before the Next click that writes the row.
clicked=$(date +%s%3N)
xdotool mousemove --window "$menu" 100 50 click 1
lessons=$(wait_window "$LESSONS_TITLE")
wait_gone "Harfix Start Menu"
[ -z "$(sql "select * from activitylog")" ] || fail "rows written before any lesson was left"

# Read for a while, then scroll to the end of the text.
sleep 2
focus_window "$lessons"
xdotool mousemove --window "$lessons" $BROWSER_X $BROWSER_Y
for _ in $(seq 12); do
    xdotool click --repeat 10 --delay 5 5
done
sleep 0.3
xdotool mousemove --window "$lessons" $NEXT_X $NEXT_Y click 1

activity_row() {
    local row
    row=$(sql "select topic, log1, log2, log3 || log4 || log5 || log6 from activitylog")
    [ -n "$row" ] && echo "$row"
}
row=$(wait_for "activity row after Next on a lesson scrolled to its end" activity_row)
written=$(date +%s%3N)
[ "$(echo "$row" | wc -l)" = 1 ] || fail "more than one row: $row"
IFS='|' read -r topic log1 log2 rest <<<"$row"
[ "$topic" = Lesson ] || fail "topic '$topic', not Lesson"
[ "$log1" = 1 ] || fail "log1 '$log1', not lesson 1"
[ -z "$rest" ] || fail "log3 to log6 not empty: '$rest'"
most=$(( (written - clicked) / 1000 ))
[[ "$log2" =~ ^[0-9]+$ ]] || fail "log2 '$log2' is not whole seconds"
[ "$log2" -ge 2 ] && [ "$log2" -le "$most" ] || fail "log2 '$log2' is not the 2 to $most seconds read"

# Practise lesson 2: the lesson window hides while the practice window is open and comes back with the menu.
# The click left the focus on Next; two steps back in the button row is the Practise button.
xdotool key --delay 100 shift+Tab shift+Tab space
practice=$(wait_window Dialog)
wait_gone "$LESSONS_TITLE"
/usr/bin/python3 "$here/close_window.py" "$practice"
wait_gone Dialog
wait_window "$LESSONS_TITLE" >/dev/null
wait_window "Harfix Start Menu" >/dev/null
# Lesson 2 was not read, and practising it is not leaving it.
[ "$(sql "select count(*) from activitylog where topic = 'Lesson'")" = 1 ] || fail "a second lesson row was written"

/usr/bin/python3 "$here/close_window.py" "$lessons"
wait_gone "$LESSONS_TITLE"
echo "PASS"
