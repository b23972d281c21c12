# A file standing where the data folder should be: one plain message box, no window, exit code 0.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

mkdir -p "$(dirname "$DATA_FOLDER")"
echo "not a folder" >"$DATA_FOLDER"
start_xvfb
start_app
answer_start_failure_box
[ -f "$DATA_FOLDER" ] || fail "the file in the data folder's place was touched"
echo "PASS"
