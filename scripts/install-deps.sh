#!/bin/sh
# Installs the Debian packages that building, running and testing Quendal need.
# Idempotent: does nothing when everything is present. Uses sudo when not root.
set -eu

PACKAGES="
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev libxcb1-dev libxcb-damage0-dev libfontconfig-dev
  qt6-tools-dev qt6-l10n-tools python3
  libgtest-dev libgmock-dev
  clang-format
  clang-14 libclang-rt-14-dev
  fonts-dejavu-core locales
  pulseaudio-utils
  desktop-file-utils appstream groff-base shared-mime-info
  lintian dpkg-dev file
"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
