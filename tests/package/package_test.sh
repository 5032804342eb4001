#!/usr/bin/env bash
# Installs the built project into a fresh prefix and uses it as another program would.
#   package_test.sh BUILD_DIR WORK_DIR [EXTRA_FLAGS]
# EXTRA_FLAGS go to every compile and link (the sanitizer build's flags, which its archives need).
set -euo pipefail
build=$1 work=$2 flags=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
prefix=$work/prefix

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

# The installed headers stand on their own: every one of them in one translation unit, with
# nothing on the include path but the prefix (a header of the platform's inside would be missing).
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
read -ra pc_cflags <<<"$(pkg-config --cflags kavro)"
(cd "$prefix/include/kavro" && find . -name '*.h' | sort | sed 's|^\./\(.*\)|#include "\1"|') >"$work/all_headers.cpp"
c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror $flags "${pc_cflags[@]}" -fsyntax-only "$work/all_headers.cpp"
echo "package: $(wc -l <"$work/all_headers.cpp") installed headers compile with only the prefix"

# The consumer example, configured and built against the prefix, then played headless.
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$source_root/examples/consumer" -B "$work/consumer" "${generator[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra -Werror $flags" >"$work/consumer-configure.log"
cmake --build "$work/consumer" >"$work/consumer-build.log"
"$work/consumer/kavro_consumer" --headless --play "$source_root/examples/consumer/pick_fruit.script" --out "$work/out"
echo "package: the consumer built with find_package(Kavro) drops its list and takes a pick, headless"

# pkg-config alone: compile and link a program that makes a drop edit on a form, and run it headless.
read -ra pc_libs <<<"$(pkg-config --libs kavro)"
c++ -std=c++20 -Wall -Wextra -Werror $flags "${pc_cflags[@]}" "$here/pkg_config_program.cpp" "${pc_libs[@]}" \
  -o "$work/pkg_config_program"
KAVRO_BACKEND=headless "$work/pkg_config_program"
