# A first start in a real X session with the data folder a 64 KB file system of its own, filled to the last byte:
# one plain message box, no login window, exit code 0, and nothing half-made in the data folder or the temporary
# folder. Once the space is there again, the next start makes both databases whole and shows the login window.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

# entries FOLDER: its entries, hidden ones too, on one line.
entries() { (cd "$1" && ls -A | tr '\n' ' '); }
whole() {
    [ "$(sqlite3 "$1" "pragma integrity_check")" = ok ] || fail "$1 is not sound"
    [ "$(sqlite3 "$1" "select value, parameter from info")" = "1|version" ] || fail "$1 has no version row"
}

[ "$(id -u)" = 0 ] || skip "mounting a small file system needs root"
mkdir -p "$DATA_FOLDER"
mount -t tmpfs -o size=64k,mode=0700 tmpfs "$DATA_FOLDER" 2>"$HARFIX_SCRATCH/mount.log" \
    || skip "cannot mount a small file system here: $(cat "$HARFIX_SCRATCH/mount.log")"
trap 'umount -l "$DATA_FOLDER" 2>/dev/null || true' EXIT
cat /dev/zero >"$DATA_FOLDER/filler" 2>/dev/null || true
[ "$(df --output=avail "$DATA_FOLDER" | tail -n1 | tr -d ' ')" = 0 ] || fail "the small file system is not full"
# A temporary folder of the test's own, so that what the program leaves there is seen.
export TMPDIR="$HARFIX_SCRATCH/tmp"
mkdir -p "$TMPDIR"
start_xvfb
trap 'cleanup; umount -l "$DATA_FOLDER" 2>/dev/null || true' EXIT

start_app
answer_start_failure_box
[ "$(entries "$DATA_FOLDER")" = "filler " ] || fail "left in the data folder: $(entries "$DATA_FOLDER")"
[ -z "$(entries "$TMPDIR")" ] || fail "left in the temporary folder: $(entries "$TMPDIR")"

# The space is there again: the next start makes both files whole.
umount "$DATA_FOLDER"
start_app
wait_window Login >/dev/null
[ "$(entries "$DATA_FOLDER")" = "Setting.dB Users.dB " ] || fail "in the data folder: $(entries "$DATA_FOLDER")"
whole "$DATA_FOLDER/Setting.dB"
whole "$USERS_DB"
[ "$(sql "select username from user")" = user1 ] || fail "Users.dB has no default account"
[ -z "$(entries "$TMPDIR")" ] || fail "left in the temporary folder: $(entries "$TMPDIR")"
close_login_and_exit
echo "PASS"
