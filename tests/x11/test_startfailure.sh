# A file standing where the data folder should be: one plain message box, no window, exit code 0.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

mkdir -p "$(dirname "$DATA_FOLDER")"
echo "not a folder" >"$DATA_FOLDER"
start_xvfb
start_app
program_window() {
    local id
    id=$(xdotool search --onlyvisible --pid "$APP_PID" --class harfix 2>/dev/null | head -n1) || true
    [ -n "$id" ] && echo "$id"
}
box=$(wait_for "message box" program_window)
[ "$(xdotool search --onlyvisible --pid "$APP_PID" --class harfix | wc -l)" = 1 ] || fail "more than one window"
xdotool search --onlyvisible --name "^Login\$" >/dev/null 2>&1 && fail "the login window was shown"
focus_window "$box"
xdotool key Return
# Not in a command substitution: only this shell can wait for the program.
wait_exit >"$HARFIX_SCRATCH/exit_code"
[ "$(cat "$HARFIX_SCRATCH/exit_code")" = 0 ] || fail "exit code $(cat "$HARFIX_SCRATCH/exit_code"), not 0"
[ -f "$DATA_FOLDER" ] || fail "the file in the data folder's place was touched"
echo "PASS"
