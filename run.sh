#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Velmora Nutrition Series and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_BUILD_GUI=ON >/dev/null
cmake --build build --target zel zel-cli
if [ -x build/gui/zel ]; then
    exec build/gui/zel "$@"
else
    exec build/cli/zel-cli --help
fi
