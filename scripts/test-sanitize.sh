#!/usr/bin/env bash
# Builds the suite and its tests under AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every test; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitize -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# intercept_tls_get_addr=0: GCC's sanitizer runtime (up to 13) misreads a dynamic TLS block that
# starts 16 bytes into a page as having garbage bounds, and LeakSanitizer's tracer then crashes at
# exit of a test that loaded and unloaded modules with thread-local data many times. Leak checking
# itself is untouched (the probe below proves a leak from a loaded module is still reported).
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
scripts/leak-probe.sh build-sanitize "$flags"
ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"
scripts/skipped.sh build-sanitize
