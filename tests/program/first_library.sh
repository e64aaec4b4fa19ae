#!/usr/bin/env bash
# Composes and saves a library with the built program, by real keys and clicks, on an X display
# without a window manager.
# Usage: first_library.sh PROGRAM EXAMPLES_FOLDER
set -euo pipefail
program=$1
examples=$2

# No "." in this path: the library folder would end there.
scratch=$(mktemp -d /tmp/tendaro-test-XXXXXX)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT

# Waits for a window with that title and gives it the keyboard.
await() {
    # Not "search --sync": a search fails for good if any window is destroyed meanwhile.
    for _ in {1..200}; do
        if window=$(xdotool search --onlyvisible --name "^$1\$"); then
            xdotool windowfocus --sync "$window"
            return
        fi
        sleep 0.1
    done
    echo "No window \"$1\" appeared." >&2 && exit 1
}

# Types into a dialog, presses Enter, and waits until the dialog has gone.
answer() {
    await "$1"
    xdotool type "${2:-}"$'\r'
    for _ in {1..200}; do
        xdotool search --onlyvisible --name "^$1\$" | grep -x "$window" >/dev/null || return 0
        sleep 0.1
    done
    echo "The window \"$1\" did not close." >&2 && exit 1
}

file_menu() {
    await Tendaro
    xdotool key alt+f "$1"
}

# At a place in the 474 pixels below the menu bar.
click() {
    local height
    height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$window" "$1" $((height - 474 + $2)) click 1
}
click_drawing() { click 100 $((253 + 13 * $1)); }
click_add() { click 600 114; }

cd "$examples"
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORMTHEME QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 \
    XDG_CONFIG_HOME="$scratch" XDG_RUNTIME_DIR="$scratch" "$program" &

file_menu n
answer Rivelo first

await Tendaro
click_drawing 0 # the steam locomotive, animated
click 555 143   # EPOCHE 3
click 512 224   # OL "N"
click_add
click_drawing 4 # the electric locomotive
click 601 143   # EPOCHE 4
click 468 279   # SAR "Y"
click_add
click 468 279   # SAR "N" again
click_drawing 6 # the freight car
click_add
click_drawing 6
xdotool key Down # the coach, with variations
click_add

file_menu s
answer "Save the Source Library Attributes File" "$scratch/first"
answer Rivelo
file_menu e
await Rivelo
xdotool key Return
wait $!

cd "$scratch"
printf '%-40s%s\r\n' \
    "DB BR80" "3  BRDD N58NBNNN6NBRD_DB_D_BR80_0.bmp" \
    "SBB Re420" "3-4CH E Y58YBNNN0NCH_SBB_E_Re420.bmp" \
    "DR Gbs1500" "3-4DDRFCY58NBNNN0NDDR_DR_FC_Gbs1500.bmp" \
    "FS B36000" "3-4I  PCY58NBNNN0YI_FS_PC_B36000.bmp" | diff - first.txt

# Nothing else was written: no settings, no temporary file.
diff <(printf '%s\n' first first.txt) <(ls -A)

mkdir -p expected/{consists,D,DT,E,EA,ES,ET,FC,PC,V,VB,VT,VZ,X}
for type in D E FC PC; do
    cp "$examples"/*_*_"$type"_*.bmp "expected/$type"
done
diff --recursive expected first
