#!/usr/bin/env bash
# Usage: left_end_test.sh LAUNCHER EXAMPLE
# Works the real program with real keys, on an X server and in a home of its own: opens the example as a circular map,
# linearizes it and inserts a fragment, which sends region labels beyond the left edge of the page, and checks on the
# screen that the leftmost label is whole, as it comes and after scrolling to the left end.
set -euo pipefail
launcher=$1
example=$2

source "$(dirname "$0")/x_session.sh"

# Circular maps from sequence files, and no sequence pane, whose text stands at the window's left edge.
mkdir -p .config/korvitan
printf '[Pref]\nOnOpenSequence=2\nShowSeqView=0\n' >.config/korvitan/Korvitan.INI

# answer DIALOG-TITLE TEXT...: types each text into the next field of the dialog, then confirms it.
answer() {
    await_window "$1"
    local first=1 text
    for text in "${@:2}"; do
        ((first)) || xdotool key Tab Tab
        first=0
        xdotool key ctrl+a type "$text"
    done
    xdotool key Return
}

# Prints the columns, counted from the left edge of the map window's drawing, at which the leftmost ink of the
# drawing stands, or "cut" when ink touches that edge, where a label would be cut off.
leftmost_ink() {
    xwd -root -silent >"$scratch/screen.xwd"
    python3 - "$scratch/screen.xwd" "$(xdotool getactivewindow getwindowgeometry --shell)" <<'EOF'
import struct, sys

data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
size, width, height, step, line = header[0], header[4], header[5], header[11] // 8, header[12]
pixels = size + header[19] * 12
geometry = dict(item.split("=") for item in sys.argv[2].split())
left, top = int(geometry["X"]), int(geometry["Y"])
right, bottom = left + int(geometry["WIDTH"]), top + int(geometry["HEIGHT"])

def colour(x, y):
    start = pixels + y * line + x * step
    return data[start : start + 3]

def dark(x, y):
    return sum(colour(x, y)) < 3 * 128

def white(x, y):
    return min(colour(x, y)) > 0xF0

# The drawing is the white area below the menus and tool bars: its rows are those whose middle is white, and its
# left edge is the first column from which they are white but for ink.
rows = [y for y in range(top, min(bottom, height)) if white((left + right) // 2, y)]
rows = rows[5:-5]  # Clear of the window's edges.
edge = next(x for x in range(left, right) if sum(white(x, y) for y in rows) > len(rows) * 3 // 4)
ink = [x - edge for x in range(edge, min(edge + 200, right)) if any(dark(x, y) for y in rows)]
print("cut" if not ink or ink[0] == 0 else ink[0])
EOF
}

# The same, once two looks a moment apart agree: the window has painted what the last command did.
settled_leftmost_ink() {
    local before now
    now=$(leftmost_ink)
    until [[ $now == "${before-}" ]]; do
        before=$now
        sleep 0.5
        now=$(leftmost_ink)
    done
    echo "$now"
}

start_x_server

"$launcher" &
await_window "About Korvitan"
await_window "Korvitan"
xdotool key ctrl+n
answer "Open" pBAD30.seq
await_window "Korvitan - [pBAD30.seq]"

xdotool key F3
answer "Linearize a circular map" 2226 # Before BamHI's site.
await_window "Korvitan - [pBAD30.seq]"
xdotool key ctrl+i
await_window "Insert Fragment"
xdotool key Tab Tab Tab # From OK, which has the focus, past Cancel and Help to the first field.
answer "Insert Fragment" 1000 500
await_window "Korvitan - [pBAD30.seq]"

as_it_comes=$(settled_leftmost_ink)
[[ $as_it_comes != cut ]] || fail "the leftmost label is whole after Linearize and Insert"

# X's buttons 6 and 7 turn the wheel to the left and to the right.
eval "$(xdotool getactivewindow getwindowgeometry --shell)"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click --repeat 40 --delay 20 6
at_left_end=$(settled_leftmost_ink)
[[ $at_left_end != cut ]] || fail "the leftmost label is whole at the left end of the scroll range"
[[ $at_left_end == "$as_it_comes" ]] ||
    fail "the window stood at the left end already (ink at $as_it_comes, then at $at_left_end)"
