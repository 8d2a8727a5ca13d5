#!/usr/bin/env bash
# Installs every Debian package the project needs, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
  build-essential cmake pkg-config git ca-certificates \
  libgtest-dev libgmock-dev libbenchmark-dev \
  rapidjson-dev libminizip-dev zlib1g-dev libpng-dev libjpeg-dev \
  libfreetype-dev libcurl4-openssl-dev libvorbis-dev libpugixml-dev \
  openjdk-17-jdk-headless zip unzip fonts-dejavu-core vorbis-tools sox
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
