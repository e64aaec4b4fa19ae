#!/usr/bin/env bash
# Installs what packages.txt lists for the given purposes, unless it is there already.
# Usage: install-packages.sh PURPOSE...
set -euo pipefail

on_debian() { command -v dpkg-query >/dev/null && command -v apt-get >/dev/null; }

is_present() {
    local package=$1 command=$2
    if on_debian; then
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
            grep -x installed >/dev/null
    else
        # A library has no command to look for; CMake names it if it is missing.
        [[ -z $command ]] || command -v "$command" >/dev/null
    fi
}

missing=()
while read -r package purpose command; do
    if [[ $package != \#* && -n $purpose && " $* " == *" $purpose "* ]]; then
        is_present "$package" "$command" || missing+=("$package")
    fi
done <"$(dirname "$0")/packages.txt"
((${#missing[@]} > 0)) || exit 0

give_up() {
    echo "Please install these packages (Debian's names), then try again: ${missing[*]}" >&2
    exit 1
}

on_debian || give_up
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
if ((EUID != 0)); then
    command -v sudo >/dev/null || give_up
    apt=(sudo "${apt[@]}")
fi

echo "Installing: ${missing[*]}"
"${apt[@]}" update || give_up
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}" || give_up
