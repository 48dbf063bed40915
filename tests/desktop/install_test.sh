#!/usr/bin/env bash
# Usage: install_test.sh CMAKE BUILD-FOLDER
# Installs under a prefix of its own and checks that the desktop finds what it needs there: a valid desktop entry whose
# command, icon and file type are all installed, and indexes that give "*.kvx" files to it.
set -euo pipefail

scratch=$(realpath "$(mktemp -d)")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

"$1" --install "$2" --prefix "$prefix" &>"$scratch/log" || fail "the installation: $(<"$scratch/log")"
share=$prefix/share

for file in bin/korvitan libexec/korvitan/korvitan; do
    [[ -x $prefix/$file ]] || fail "$file is installed and runs"
done
for file in korvitan/QXenz korvitan/examples/pBAD30.seq; do
    [[ -s $share/$file ]] || fail "$file is installed"
done

entry=$share/applications/korvitan.desktop
desktop-file-validate "$entry" || fail "the desktop entry is valid"
key() { sed -n "s/^$1=//p" "$entry"; }

read -r command _ < <(key Exec)
[[ -x $prefix/bin/$command ]] || fail "the desktop entry starts the installed command, not \"$command\""
icon=$(key Icon)
compgen -G "$share/icons/hicolor/*/apps/$icon.*" >/dev/null || fail "the icon \"$icon\" is installed"

# The desktop's indexes, which the installation brings up to date.
[[ -f $share/mime/globs2 ]] || fail "the installation indexes the file types"
type=$(sed -n 's/^[0-9]*:\([^:]*\):\*\.kvx$/\1/p' "$share/mime/globs2")
[[ -n $type ]] || fail "a file type claims *.kvx"
[[ $(key MimeType) == *"$type;"* ]] || fail "the desktop entry opens $type"
grep -qsx "$type=korvitan.desktop;" "$share/applications/mimeinfo.cache" ||
    fail "the desktop's index of entries knows that Korvitan opens $type"
