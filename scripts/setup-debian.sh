#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing.
set -e
pkgs="cmake g++ make qt6-base-dev libgl-dev libgtest-dev libgmock-dev libboost-dev libbenchmark-dev fonts-liberation fonts-dejavu-core poppler-utils xvfb xauth"
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
fi
