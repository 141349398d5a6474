#!/usr/bin/env bash
# Builds Vellicor.vst3 in Release and installs it where Linux VST3 hosts look
# for per-user plug-ins: ~/.vst3.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"

"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELLICOR_BUILD_TESTS=OFF
cmake --build "$build" --target Vellicor_VST3 -j "$(nproc)"

bundle="$build/Vellicor_artefacts/Release/VST3/Vellicor.vst3"
destination="$HOME/.vst3"
mkdir -p "$destination"
rm -rf "$destination/Vellicor.vst3"
cp -R "$bundle" "$destination/"
echo "Installed $destination/Vellicor.vst3"
