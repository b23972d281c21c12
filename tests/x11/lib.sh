# Shared helpers for the tests that drive the real program under Xvfb with xdotool; source it.
# Every test runs under tests/isolated.sh, so HOME and the XDG folders are private already.
set -euo pipefail
export QT_QPA_PLATFORM=xcb
HARFIX_BIN=${1:?usage: test_x.sh path/to/harfix}
DATA_FOLDER="$XDG_DATA_HOME/Velmarc/Harfix/Marlocq/Harfix"
USERS_DB="$DATA_FOLDER/Users.dB"

fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb() {
    local fdfile="$HARFIX_SCRATCH/display"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fdfile" >"$HARFIX_SCRATCH/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    [ -s "$fdfile" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$fdfile")"
    trap cleanup EXIT
}

cleanup() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

start_app() {
    "$HARFIX_BIN" >"$HARFIX_SCRATCH/app.log" 2>&1 &
    APP_PID=$!
}

# wait_window TITLE [SECONDS]: prints the id of the first visible window whose title is exactly TITLE.
wait_window() {
    local title=$1 limit=${2:-20} id
    for _ in $(seq $((limit * 10))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    fail "no window titled '$title' within ${limit}s"
}

# wait_gone TITLE [SECONDS]: waits until no visible window has that title.
wait_gone() {
    local title=$1 limit=${2:-20}
    for _ in $(seq $((limit * 10))); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$title' still shown after ${limit}s"
}

focus_window() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    sleep 0.2
}

# wait_exit [SECONDS]: waits for the program to end and prints its exit code.
wait_exit() {
    local limit=${1:-20}
    for _ in $(seq $((limit * 10))); do
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            local rc=0
            wait "$APP_PID" || rc=$?
            APP_PID=
            echo "$rc"
            return 0
        fi
        sleep 0.1
    done
    fail "program still running after ${limit}s"
}

sql() { sqlite3 "$USERS_DB" "$@"; }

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
