#!/usr/bin/env bash
# Checks that the sanitizer options in force still report a leak made inside a loaded module with
# thread-local data (loaded and unloaded many times, as the tests do); fails when no leak is reported.
# Usage: scripts/leak-probe.sh BUILD_DIR "SANITIZER_FLAGS"
set -euo pipefail
dir="$1/leak-probe"
flags="$2"
mkdir -p "$dir"
cat >"$dir/module.cpp" <<'SRC'
#include <cstdlib>
thread_local char scratch[4096];
extern "C" void* Touch() { scratch[0] = 1; return std::malloc(4242); }
SRC
cat >"$dir/main.cpp" <<'SRC'
#include <dlfcn.h>
#include <cstdio>
static void* kept;
int main(int, char** argv) {
    for (int i = 0; i < 200; ++i) {
        void* m = dlopen(argv[1], RTLD_NOW);
        if (!m) { std::fprintf(stderr, "%s\n", dlerror()); return 2; }
        auto touch = reinterpret_cast<void* (*)()>(dlsym(m, "Touch"));
        void* p = touch();
        if (i == 0) kept = p;  // the others are lost: one leak record of 199 blocks
        dlclose(m);
    }
    return kept ? 0 : 3;
}
SRC
g++ $flags -g -O1 -shared -fPIC "$dir/module.cpp" -o "$dir/module.so"
g++ $flags -g -O1 "$dir/main.cpp" -o "$dir/probe" -ldl
if out=$(ASAN_OPTIONS="${ASAN_OPTIONS/abort_on_error=1/abort_on_error=0}" "$dir/probe" "$dir/module.so" 2>&1); then
  echo "leak probe: no leak reported under ASAN_OPTIONS=$ASAN_OPTIONS" >&2
  exit 1
fi
if ! grep -q "Direct leak of 844158 byte(s) in 199 object(s)" <<<"$out"; then
  echo "leak probe: the deliberate leak was not reported as expected:" >&2
  echo "$out" >&2
  exit 1
fi
echo "leak probe: LeakSanitizer reports a module's leak under the options in force"
