#pragma once
#include <dlfcn.h>

// A system library loaded when its first function is needed rather than with the program (linked
// directly, it and all it needs would be loaded and bound at every start), and its functions by name.
class OnDemandLibrary {
public:
    explicit OnDemandLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}
    // True when the library is there and has the function.
    template <class F> bool Resolve(const char* name, F& out) const {
        out = handle_ ? reinterpret_cast<F>(dlsym(handle_, name)) : nullptr;
        return out != nullptr;
    }

private:
    void* handle_;
};
