# First start in a real X session: log in with the default password, see the start menu in the top-left corner,
# close it and get the login window back.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib.sh"

start_xvfb
start_app
login=$(wait_window Login)
# Centred on the 1920 x 1080 screen, which has no window manager to take a part of it.
geometry=$(xdotool getwindowgeometry "$login")
echo "$geometry" | grep -Eq "Position: 615,35[78] " || fail "login window not centred: $geometry"
echo "$geometry" | grep -q "Geometry: 690x365" || fail "login window not 690 x 365: $geometry"
[ -f "$USERS_DB" ] || fail "Users.dB was not created in $DATA_FOLDER"
# The default password is a build setting; the build folder holds its configured value.
password=$(sed -n 's/.*HARFIX_DEFAULT_PASSWORD "\(.*\)".*/\1/p' "$(dirname "$HARFIX_BIN")/harfixconfig.h")
[ -n "$password" ] || fail "no default password in the build configuration"
[ "$(sql "select password from user where username = 'user1'")" = "$(printf %s "$password" | md5sum | cut -d' ' -f1)" ] \
    || fail "user1 does not hold the hash of the default password"

focus_window "$login"
xdotool type --delay 30 "$password"
xdotool key Return
menu=$(wait_window "Harfix Start Menu")
wait_gone Login
geometry=$(xdotool getwindowgeometry "$menu")
echo "$geometry" | grep -q "Position: 0,0 " || fail "start menu not at (0, 0): $geometry"
echo "$geometry" | grep -q "Geometry: 656x114" || fail "start menu client area not 656 x 114: $geometry"

/usr/bin/python3 "$here/close_window.py" "$menu"
wait_gone "Harfix Start Menu"
close_login_and_exit
echo "PASS"
