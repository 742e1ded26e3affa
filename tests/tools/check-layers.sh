#!/usr/bin/env bash
# Plants each kind of fault in a small source tree and requires tools/check-layers to name it, and to pass the tree
# without it. Run by CTest with the path of check-layers.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {  # FILE LINE…
    mkdir -p "$tree/src/$(dirname "$1")"
    printf '%s\n' "${@:2}" >"$tree/src/$1"
}

put platform/core/Value.hpp '#pragma once' '#include <vector>' '#include <cxxabi.h>'
put platform/runtime/Files.cpp '#include "platform/core/Value.hpp"' '#include <unistd.h>' '#  include <sys/file.h>'
put platform/services/Transfer.cpp '#include <dlfcn.h>' '#include "platform/runtime/Files.hpp"'
put platform/display/Renderer.cpp '#include "platform/runtime/Files.hpp"' '#include <GLES3/gl3.h>'
put kelve/Screen.cpp '#include "platform/display/Renderer.hpp"' '#include <fmt/core.h>'
put game/Garage.cpp '#include "kelve/Screen.hpp"' '#include <algorithm>'

failures=0
said=$("$check" "$tree/src" 2>&1) || { echo "a sound tree was refused: $said"; failures=1; }

# Each case: the file, the line planted in it, and what check-layers must name.
cases=(
    'platform/core/Clock.cpp|#include "platform/runtime/Files.hpp"|platform/core/Clock.cpp:1'
    'kelve/Button.cpp|#  include "game/Garage.hpp"|kelve/Button.cpp:1'
    'kelve/Window.cpp|# include  "game/Garage.hpp"|kelve/Window.cpp:1'
    'game/Level.cpp|#include <SDL2/SDL.h>|game/Level.cpp:1'
    'game/Track.cpp|  #  include  <nlohmann/json.hpp>|game/Track.cpp:1'
    'platform/physics/Space.cpp|#include <unistd.h>|platform/physics/Space.cpp:1'
    'platform/display/Shader.cpp|  #  include  <sys/mman.h>|platform/display/Shader.cpp:1'
    'platform/audio/Mixer.cpp|#include<fcntl.h>|platform/audio/Mixer.cpp:1'
    'kelve/Lock.cpp|#include <pthread.h>|kelve/Lock.cpp:1'
    'game/Probe.cpp|#include <linux/input.h>|game/Probe.cpp:1'
    'platform/extra/Thing.cpp|#include <vector>|platform/extra: not a known layer'
)
for row in "${cases[@]}"; do
    IFS='|' read -r file line named <<<"$row"
    put "$file" "$line"
    if said=$("$check" "$tree/src" 2>&1); then
        echo "not refused: '$line' in $file"
        failures=1
    elif [[ "$said" != *"$named"* ]]; then
        echo "'$line' in $file was refused without naming $named: $said"
        failures=1
    fi
    rm -rf "${tree:?}/src/$file"
    [ "$file" != platform/extra/Thing.cpp ] || rm -rf "$tree/src/platform/extra"
done
exit $failures
