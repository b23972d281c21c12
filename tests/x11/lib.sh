# Shared helpers for the tests that drive the real program under Xvfb with xdotool; source it.
# Every test runs under tests/isolated.sh, so HOME and the XDG folders are private already.
set -euo pipefail
# A helper that fails inside $(...) fails the test too.
shopt -s inherit_errexit
export QT_QPA_PLATFORM=xcb
# The helper scripts leave no compiled files in the source tree.
export PYTHONDONTWRITEBYTECODE=1
HARFIX_BIN=${1:?usage: test_x.sh path/to/harfix}
DATA_FOLDER="$XDG_DATA_HOME/Velmarc/Harfix/Marlocq/Harfix"
USERS_DB="$DATA_FOLDER/Users.dB"
# Seconds a wait may take: generous, as the program may run under the sanitizers on a machine busy with the other
# tests. Every wait ends as soon as what it waits for is there, so this costs nothing when all is well.
WAIT_LIMIT=60

# A failure also tells what the program printed last and which windows were shown.
fail() {
    echo "FAIL: $*" >&2
    {
        echo "--- end of the program's output"
        tail -n 15 "$HARFIX_SCRATCH/app.log"
        echo "--- Xvfb on ${DISPLAY:-}, $(kill -0 "${XVFB_PID:-0}" 2>/dev/null && echo running || echo ended)"
        tail -n 5 "$HARFIX_SCRATCH/xvfb.log"
        echo "--- visible windows"
        local w
        for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "$w '$(xdotool getwindowname "$w")' $(xdotool getwindowgeometry "$w" | tail -n +2 | tr -s '\n ' ' ')"
        done
    } >&2 2>/dev/null || true
    exit 1
}

# start_xvfb: starts a private X server and exports DISPLAY once a client can connect to it. The server does not
# reset when its last client leaves (-noreset): the check here is such a client, and a program connecting while
# the server resets is turned away. The display number is drawn at random from a wide range rather than the lowest
# free one (Xvfb's -displayfd), so tests side by side never meet a server still ending on a number just freed.
start_xvfb() {
    local number deadline=$((SECONDS + WAIT_LIMIT))
    trap cleanup EXIT
    while :; do
        number=$((1000 + (RANDOM * 32768 + RANDOM) % 40000))
        if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
            Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$HARFIX_SCRATCH/xvfb.log" 2>&1 &
            XVFB_PID=$!
            export DISPLAY=":$number"
            while kill -0 "$XVFB_PID" 2>/dev/null; do
                xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
                [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start: $(cat "$HARFIX_SCRATCH/xvfb.log")"
                sleep 0.1
            done
            # It ended: the number was taken after all; another one is drawn.
            wait "$XVFB_PID" 2>/dev/null || true
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start: $(cat "$HARFIX_SCRATCH/xvfb.log")"
    done
}

cleanup() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

start_app() {
    # In the sanitizer build the real program keeps ASan and UBSan but not the leak check at exit: LeakSanitizer's
    # own tracer now and then crashes there while Qt's X11 and audio threads wind down, a tool failure that says
    # nothing of our code. Leaks are checked in-process by the test binaries, tst_leaktour's whole visit included.
    local asan=${ASAN_OPTIONS:-}
    [ -n "$asan" ] && asan="$asan:detect_leaks=0"
    ASAN_OPTIONS=$asan "$HARFIX_BIN" >"$HARFIX_SCRATCH/app.log" 2>&1 &
    APP_PID=$!
}

# program_running: whether the program is still running (an ended one that this shell has not waited for yet
# counts as ended, also in a subshell).
program_running() {
    local stat
    stat=$(cat "/proc/$APP_PID/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat:0:1}" != Z ]
}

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

# wait_for WHAT COMMAND...: runs COMMAND until it succeeds (its output is the function's), and fails the test
# with "WHAT" if the program ends or the wait limit passes first.
wait_for() {
    local what=$1 deadline=$((SECONDS + WAIT_LIMIT))
    shift
    until "$@"; do
        program_running || fail "the program ended while waiting for $what"
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what within ${WAIT_LIMIT}s"
        sleep 0.1
    done
}

visible_window() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [ -n "$id" ] && echo "$id"
}

# wait_window TITLE [SECONDS]: prints the id of the first visible window whose title is exactly TITLE.
wait_window() {
    local title=$1 limit=${2:-$WAIT_LIMIT} id deadline
    deadline=$((SECONDS + limit))
    until id=$(visible_window "$title"); do
        program_running || fail "the program ended before a window titled '$title' was shown"
        [ "$SECONDS" -lt "$deadline" ] || fail "no window titled '$title' within ${limit}s"
        sleep 0.1
    done
    echo "$id"
}

# wait_gone TITLE [SECONDS]: waits until no visible window has that title.
wait_gone() {
    local title=$1 limit=${2:-$WAIT_LIMIT} deadline
    deadline=$((SECONDS + limit))
    while visible_window "$title" >/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "window '$title' still shown after ${limit}s"
        sleep 0.1
    done
}

# focus_window WINDOW: gives the window the keyboard focus and waits until it has it.
focus_window() {
    xdotool windowactivate --sync "$1" 2>/dev/null \
        || timeout "$WAIT_LIMIT" xdotool windowfocus --sync "$1" \
        || fail "window $1 did not take the focus"
    sleep 0.2
}

# wait_exit [SECONDS]: waits for the program to end and prints its exit code.
wait_exit() {
    local limit=${1:-$WAIT_LIMIT} deadline rc=0
    deadline=$((SECONDS + limit))
    while program_running; do
        [ "$SECONDS" -lt "$deadline" ] || fail "program still running after ${limit}s"
        sleep 0.1
    done
    wait "$APP_PID" || rc=$?
    APP_PID=
    echo "$rc"
}

# skip REASON: ends the test as skipped (ctest reads exit code 77 so).
skip() {
    echo "SKIP: $*"
    exit 77
}

# program_window: prints the id of a visible window of the program; fails when there is none.
program_window() {
    local id
    id=$(xdotool search --onlyvisible --pid "$APP_PID" --class harfix 2>/dev/null | head -n1) || true
    [ -n "$id" ] && echo "$id"
}

# answer_start_failure_box: waits for the program's one window, the plain message box of a start that could not
# make its databases, fails if the login window was shown, answers the box and fails unless the program then ends
# with code 0. Call it in the test's own shell, not in $(...): only this shell can wait for the program.
answer_start_failure_box() {
    local box
    box=$(wait_for "message box" program_window)
    [ "$(xdotool search --onlyvisible --pid "$APP_PID" --class harfix | wc -l)" = 1 ] || fail "more than one window"
    xdotool search --onlyvisible --name "^Login\$" >/dev/null 2>&1 && fail "the login window was shown"
    focus_window "$box"
    xdotool key Return
    wait_exit >"$HARFIX_SCRATCH/exit_code"
    [ "$(cat "$HARFIX_SCRATCH/exit_code")" = 0 ] || fail "exit code $(cat "$HARFIX_SCRATCH/exit_code"), not 0"
}

# open_key_picker MENU: presses Games, the right-most of the start menu's three buttons in the English
# interface, then the falling-keys picture button of the game popup, and prints the id of the key picker.
open_key_picker() {
    local popup
    xdotool mousemove --window "$1" 600 45 click 1
    popup=$(wait_for "game-selection popup after clicking Games" window_sized 508x204)
    xdotool mousemove --window "$popup" 242 122 click 1
    wait_window "Letter Selection Window"
}

# box_beside WINDOW: prints the id of a visible window of the program other than WINDOW and the finger window (a
# message box, which has no title of its own); fails when there is none.
box_beside() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
        [ "$id" = "$1" ] && continue
        # The finger window, the only other window of the program with this size.
        xdotool getwindowgeometry "$id" | grep -q "Geometry: 220x240" && continue
        echo "$id"
        return 0
    done
    return 1
}

# close_login_and_exit: closes the login window, the program's last one, and fails unless the program then ends
# with code 0.
close_login_and_exit() {
    local login
    # Found by its size, which is the same in every interface language.
    login=$(wait_for "the login window" window_sized 690x365)
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$login"
    # Not in a command substitution: only this shell can wait for the program.
    wait_exit >"$HARFIX_SCRATCH/exit_code"
    [ "$(cat "$HARFIX_SCRATCH/exit_code")" = 0 ] || fail "the program ended with code $(cat "$HARFIX_SCRATCH/exit_code")"
}

# sql STATEMENT: runs it on the users database, waiting while the program holds a lock on it.
sql() { sqlite3 -cmd ".timeout 10000" "$USERS_DB" "$@"; }
# log_in: logs the default account in with its build-time password in the shown login window and prints the id
# of the start menu.
log_in() {
    local login password
    login=$(wait_window Login)
    password=$(sed -n 's/.*HARFIX_DEFAULT_PASSWORD "\(.*\)".*/\1/p' "$(dirname "$HARFIX_BIN")/harfixconfig.h")
    focus_window "$login"
    xdotool type --delay 30 "$password"
    xdotool key Return
    wait_window "Harfix Start Menu"
}

# region_hash WINDOW X Y WIDTH HEIGHT: a fingerprint of the pixels of a rectangle of the window (window
# coordinates), to see whether that part of the window has changed.
region_hash() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/region_hash.py" $((X + $2)) $((Y + $3)) "$4" "$5"
}

# practice_keys NUMBER EVERY: the keys that type practice text NUMBER of the English-interface file on the US
# keymap of Xvfb (key position = X keycode = set-1 code + 8), found as the practice window finds them: each
# letter on the first key whose plain caption it is. Every EVERY-th letter (none for 0), and any letter no plain
# caption gives, is typed on a wrong key.
practice_keys() {
    /usr/bin/python3 - "$(dirname "${BASH_SOURCE[0]}")/../../resources/tr/lang/ar_en_us.ts" "$1" "$2" <<'EOF'
import html, re, sys
ts = open(sys.argv[1], encoding="utf-8").read()
number, every = int(sys.argv[2]), int(sys.argv[3])
def context(name):
    start = ts.index("<name>%s</name>" % name)
    return ts[start:ts.index("</context>", start)]
def translation(block, source):
    m = re.search(r"<source>%s</source>\s*<translation[^>]*>(.*?)</translation>" % re.escape(source), block, re.S)
    return html.unescape(m.group(1)) if m else ""
captions = context("KeyBoardMap")
names = {41: "R1_1", 43: "R3_12", 58: "R3_1", 86: "R4_1"}
names.update({c: "R1_%d" % c for c in range(2, 14)})
names.update({c: "R2_%d" % (c - 15) for c in range(16, 28)})
names.update({c: "R3_%d" % (c - 29) for c in range(30, 41)})
names.update({c: "R4_%d" % (c - 42) for c in range(44, 54)})
keysyms = dict(zip(range(2, 14), "1 2 3 4 5 6 7 8 9 0 minus equal".split()))
keysyms.update(zip(range(16, 28), "q w e r t y u i o p bracketleft bracketright".split()))
keysyms.update(zip(range(30, 41), "a s d f g h j k l semicolon apostrophe".split()))
keysyms.update(zip(range(44, 54), "z x c v b n m comma period slash".split()))
keysyms.update({41: "grave", 43: "backslash", 57: "space"})
first_code = {}
for code in range(0, 55):
    caption = translation(captions, "key_" + names[code]) if code in names else ""
    if caption and caption not in first_code:
        first_code[caption] = code
first_code[" "] = 57
text = translation(context("practising"), "add text of practise lesson %d here in the translation file" % number)
text = text.replace("font-size:14.0pt", " ")
text = re.sub(r"<font[^>]*>", "", text).replace("</font>", "").replace("  ", " ")
letters = []
for line in re.finditer(r"<line>([^<]*)<", text):
    letters += re.sub(r"&#([0-9]{4});", lambda m: chr(int(m.group(1))), line.group(1))
keys = []
for i, letter in enumerate(letters):
    code = first_code.get(letter)
    if code not in keysyms or (every and i % every == every - 1):
        code = 16 if code != 16 else 17
    keys.append(keysyms[code])
print(" ".join(keys))
EOF
}

# open_falling_game MENU X...: from the start menu of the English interface, opens the falling-keys game with the
# keys of the key picker's home row at these x positions (A is 110, each key 34 further right) and prints the id
# of the game window.
open_falling_game() {
    local picker x
    picker=$(open_key_picker "$1")
    shift
    window_sized 508x204 >/dev/null && fail "the popup stays shown beside the key picker"
    for x in "$@"; do
        xdotool mousemove --window "$picker" "$x" 138 click 1
        sleep 0.2
    done
    # Start.
    xdotool mousemove --window "$picker" 669 203 click 1
    wait_window "Kids Game"
}

# quit_from_menu MENU: closes the start menu and then the login window that it brings back, and fails the test
# unless the program then ends with code 0. Not in a command substitution: only the test's shell can wait for the
# program.
quit_from_menu() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$1"
    close_login_and_exit
}
