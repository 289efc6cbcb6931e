#!/usr/bin/env bash
# Installs what is missing of the named sections of packages.txt.
source "$(dirname "$0")/common.sh"

missing=()
for section in "$@"; do
    for package in $(awk -v wanted="[$section]" '/^\[/ { on = ($0 == wanted); next } on && !/^#/' scripts/packages.txt); do
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing ${missing[*]}"
if [[ "${missing[*]}" == *:arm64* ]]; then
    as_root dpkg --add-architecture arm64
fi
as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
