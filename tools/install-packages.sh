#!/bin/sh
# Installs the Debian packages listed in debian-packages.txt (as root, or through sudo).
set -e
here=$(dirname "$0")
packages=$(grep -v '^#' "$here/debian-packages.txt" | tr '\n' ' ')
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || echo "apt-get update failed; trying the package lists at hand" >&2
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $packages
