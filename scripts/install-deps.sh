#!/usr/bin/env bash
# Installs the Debian packages the build, the suite and the tests need; does nothing when all are present.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n
  libsqlite3-dev zlib1g-dev libminizip-dev libcurl4-openssl-dev libssl-dev libxlsxwriter-dev libsecret-1-dev
  libxcb1-dev libx11-dev libxtst-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-zenhei
  xvfb xauth openbox x11-utils python3 openssl
  poppler-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
