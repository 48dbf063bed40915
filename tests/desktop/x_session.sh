# Sourced by the tests that work the real program: a home of its own with a copy of the example, an X server with a
# window manager, and the helpers that wait for the program's windows. Expects `example`; leaves the work in $scratch
# and the current folder in the new home.

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME XDG_CURRENT_DESKTOP WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR"
cp "$example" "$HOME"
cd "$HOME"

fail() {
    echo "FAILED: $1 (the active window is \"$(active_title)\")" >&2
    exit 1
}

# eventually WHAT COMMAND...: waits until the command succeeds.
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "$1"
        sleep 0.1
    done
}

active_title() { xdotool getactivewindow getwindowname 2>/dev/null; }
title_is() { [[ $(active_title) == "$1" ]]; }
await_window() { eventually "the window \"$1\" comes up" title_is "$1"; }
manager_runs() { xdotool get_desktop &>/dev/null; }

start_x_server() {
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$scratch/display" &>/dev/null &
    eventually "the X server starts" test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    openbox &>/dev/null &
    eventually "the window manager starts" manager_runs
}
