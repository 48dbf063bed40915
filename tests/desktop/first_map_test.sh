#!/usr/bin/env bash
# Usage: first_map_test.sh LAUNCHER EXAMPLE
# Works the real program with real keys, on an X server and in a home of its own: makes a map of the example, copies
# its Restriction Site Summary, saves it, opens it again and exits.
set -euo pipefail
launcher=$1
example=$2

source "$(dirname "$0")/x_session.sh"

clipboard_has() { grep -qE "$1" < <(timeout 5 xclip -out -selection clipboard 2>/dev/null); }

# choose_file SHORTCUT DIALOG-TITLE NAME
choose_file() {
    xdotool key "$1"
    await_window "$2"
    xdotool type "$3"
    xdotool key Return
}

# A second start hands over to the first instance before it shows a window of its own, and ends with 0.
expect_second_instance_to_end_at_once() {
    local deadline=$((SECONDS + 30)) second
    "$launcher" &
    second=$!
    while kill -0 "$second" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "a second instance ends at once"
        [[ -z $(xdotool search --onlyvisible --name '^About Korvitan$' 2>/dev/null) ]] ||
            fail "a second instance shows no window"
        sleep 0.05
    done
    wait "$second" || fail "a second instance ends with 0"
}

# Leaves the report's window closed, and its text on the clipboard.
expect_ecori_in_summary() {
    xclip -in -selection clipboard <<<"nothing yet" &>/dev/null
    xdotool key alt+s r
    await_window "Korvitan - [pBAD30.seq Restriction sites]"
    xdotool key ctrl+a ctrl+c
    eventually "the summary has EcoRI at 2293" clipboard_has '^EcoRI +G.AATT,C +2293$'
    xdotool key ctrl+w
}

start_x_server

"$launcher" &
korvitan=$!
await_window "About Korvitan" # the splash, which an error at the first start would hold back
await_window "Korvitan"

expect_second_instance_to_end_at_once

choose_file ctrl+n "Open" pBAD30.seq
await_window "Korvitan - [pBAD30.seq]"
expect_ecori_in_summary

await_window "Korvitan - [pBAD30.seq]"
choose_file ctrl+s "Save As" first
await_window "Korvitan - [$HOME/first.kvx]"
xdotool key ctrl+w
await_window "Korvitan"

choose_file ctrl+o "Open" first.kvx
await_window "Korvitan - [$HOME/first.kvx]"
expect_ecori_in_summary

await_window "Korvitan - [$HOME/first.kvx]"
xdotool key alt+f x
eventually "the program exits" eval "! kill -0 $korvitan 2>/dev/null"
wait "$korvitan" || fail "the program exits with 0"
[[ -s .config/korvitan/Korvitan.INI ]] || fail "the settings are written"
