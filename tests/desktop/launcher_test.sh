#!/usr/bin/env bash
# Usage: launcher_test.sh CMAKE BUILD-FOLDER
# Installs under a prefix of its own, moves the tree, and checks in which folder the launcher starts the program.
set -euo pipefail

scratch=$(realpath "$(mktemp -d)")
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/moved prefix"
"$1" --install "$2" --prefix "$scratch/prefix" >/dev/null
mv "$scratch/prefix" "$prefix"
ln -s "$prefix/bin/korvitan" "$scratch/link"

# In the program's place: a script that tells how it was started.
program=$prefix/libexec/korvitan/korvitan
[[ -x $program ]]
cat >"$program" <<'SCRIPT'
#!/bin/sh
echo "in $PWD, from $KORVITAN_START_FOLDER, with $1"
SCRIPT

export HOME=$scratch/home
unset XDG_DATA_HOME
data=$HOME/.local/share/korvitan
mkdir "$HOME" "$scratch/work"
cd "$scratch/work"

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

starts_in() { [[ $("$scratch/link" "my map.kvx") == "in $1, from $PWD, with my map.kvx" ]]; }

starts_in "$data" || fail "a folder without a library gives way to the data folder"
cmp "$data/QXenz" "$prefix/share/korvitan/QXenz" || fail "the first start copies the default library"
[[ -f $data/QXfilt ]] || fail "the first start makes a filter file"
[[ -z $(ls -A) ]] || fail "nothing is left in the folder of the call"

echo edited | tee "$data/QXenz" >"$data/QXfilt"
starts_in "$data" || fail "a later start uses the data folder too"
[[ $(<"$data/QXenz") == edited && $(<"$data/QXfilt") == edited ]] || fail "the user's library and filters are kept"

XDG_DATA_HOME=$scratch/elsewhere starts_in "$scratch/elsewhere/korvitan" || fail "XDG_DATA_HOME is heeded"
XDG_DATA_HOME=relative starts_in "$data" || fail "a relative XDG_DATA_HOME is ignored"

touch QXenz
starts_in "$PWD" || fail "a folder with a library of its own is used"
