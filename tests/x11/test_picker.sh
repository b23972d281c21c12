# The key picker in a real X session: keys are chosen with the mouse only. Return, Enter and Space pressed in a
# fresh picker, and Space after the keys ش and س were clicked, leave the chosen keys as they were; whatever else
# they open (the message of a start without keys, the drop-down list of key groups) is closed again.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

# chosen_keys: a fingerprint of the pixels of the picker's label of chosen keys.
chosen_keys() { region_hash "$picker" 586 107 157 67; }

# settled_keys [BEFORE]: the fingerprint of the chosen keys once two readings 0.3 s apart agree and, given BEFORE,
# differ from it; a loaded machine may paint late.
settled_keys() {
    local now last="" deadline=$((SECONDS + WAIT_LIMIT))
    while :; do
        now=$(chosen_keys)
        if [ "$now" = "$last" ] && [ "$now" != "${1-}" ]; then
            echo "$now"
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] \
            || fail "the chosen keys did not settle${1:+ on a change (a click not shown as a choice?)} within ${WAIT_LIMIT}s"
        last=$now
        sleep 0.3
    done
}

# other_window: the id of a window shown beside the start menu and the picker (a message box or the drop-down list,
# both titled with the program's name).
other_window() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true); do
        [ "$id" = "$menu" ] || [ "$id" = "$picker" ] || { echo "$id"; return 0; }
    done
    return 1
}
other_shown() { other_window >/dev/null; }
only_menu_and_picker() { ! other_shown; }

# press KEY OPENS: presses the key in the picker, waits for what it opens (OPENS: "box", the message of a start
# without keys, answered with Return; "list", the drop-down list of key groups, closed with Escape), and waits until
# only the start menu and the picker are shown again. Waiting for the window, not for a fixed time, keeps a late
# box from lying over the label when its pixels are read.
press() {
    local id
    focus_window "$picker"
    xdotool key "$1"
    wait_for "the $2 opened by $1" other_shown
    id=$(other_window)
    if [ "$2" = box ]; then
        focus_window "$id"
        xdotool key Return
    else
        xdotool key Escape
    fi
    wait_for "only the start menu and the picker shown" only_menu_and_picker
    visible_window "Letter Selection Window" >/dev/null || fail "the picker closed after $1"
}

start_xvfb
start_app
menu=$(log_in)

picker=$(open_key_picker "$menu")
none=$(settled_keys)
for key in Return:box KP_Enter:box space:list; do
    press "${key%%:*}" "${key#*:}"
    [ "$(settled_keys)" = "$none" ] || fail "${key%%:*} chose a key in a fresh picker"
done

# The home-row keys A and S ("ش" and "س"), with the mouse.
xdotool mousemove --window "$picker" 110 138 click 1
one=$(settled_keys "$none")
xdotool mousemove --window "$picker" 144 138 click 1
two=$(settled_keys "$one")
press space list
[ "$(settled_keys)" = "$two" ] || fail "Space changed the chosen keys"
echo "PASS"
