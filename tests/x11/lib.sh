# Shared helpers for the tests that drive the real program under Xvfb with xdotool; source it.
# Every test runs under tests/isolated.sh, so HOME and the XDG folders are private already.
set -euo pipefail
# A helper that fails inside $(...) fails the test too.
shopt -s inherit_errexit
export QT_QPA_PLATFORM=xcb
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
        echo "--- visible windows"
        local w
        for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
            echo "$w '$(xdotool getwindowname "$w")' $(xdotool getwindowgeometry "$w" | tail -n +2 | tr -s '\n ' ' ')"
        done
    } >&2 2>/dev/null || true
    exit 1
}

start_xvfb() {
    local fdfile="$HARFIX_SCRATCH/display" deadline=$((SECONDS + WAIT_LIMIT))
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fdfile" >"$HARFIX_SCRATCH/xvfb.log" 2>&1 &
    XVFB_PID=$!
    trap cleanup EXIT
    # Xvfb writes the number of the display it took, and a newline, once it accepts clients.
    until grep -q '^[0-9][0-9]*$' "$fdfile" 2>/dev/null; do
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$HARFIX_SCRATCH/xvfb.log")"
        [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start"
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$fdfile")"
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

# close_login_and_exit: closes the login window, the program's last one, and fails unless the program then ends
# with code 0.
close_login_and_exit() {
    local login
    login=$(wait_window Login)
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
