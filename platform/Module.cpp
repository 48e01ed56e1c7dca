/*
 * Puts Win32-style module calls on top of dlopen, dlsym and dlclose. Each call records its outcome
 * in a text kept per thread: a failure stores the loader's message or a fixed phrase, a success
 * clears it. LoadLibrary alone also reports through the last error and errno.
 */
#include "platform/Module.h"
#include "platform/Gbk.h"
#include "platform/LastError.h"
#include "platform/Path.h"

#include <cerrno>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

thread_local std::string lastModuleError;

void RememberLoaderError() {
    // dlerror clears the message it returns, so it is read once, straight after the failing call.
    const char* text = dlerror();
    // The loader speaks the locale's UTF-8; the layer's texts are GBK.
    lastModuleError = text ? Utf8ToGbk(text) : "unknown loader error";
}

} // namespace

HMODULE LoadLibrary(LPCSTR fileName) {
    if (!fileName || !*fileName) {
        lastModuleError = "no module name";
        SetLastError(ERROR_INVALID_PARAMETER);
        errno = EINVAL;
        return nullptr;
    }
    std::string osName = ToOsPath(fileName);
    // Drops a message left by an earlier loader call, so a later read belongs to this dlopen.
    dlerror();
    errno = 0;
    void* handle = dlopen(osName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // Saved before the message handling below can change errno.
        int code = errno;
        RememberLoaderError();
        // dlopen does not promise errno: ask the file itself when it has a path.
        if (osName.find('/') != std::string::npos) {
            if (access(osName.c_str(), R_OK) != 0)
                code = errno;
            else
                code = ENOEXEC; // the file is there but cannot be loaded (bad file, missing dependency)
        } else if (code == 0) {
            code = ENOENT;
        }
        SetLastErrorFromErrno(code);
        errno = code;
        return nullptr;
    }
    lastModuleError.clear();
    return reinterpret_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
    if (!module || !procName) {
        lastModuleError = "no module or export name";
        return nullptr;
    }
    dlerror();
    // An export whose address is null counts as missing.
    void* symbol = dlsym(module, procName);
    if (!symbol) {
        RememberLoaderError();
        return nullptr;
    }
    lastModuleError.clear();
    return reinterpret_cast<FARPROC>(symbol);
}

BOOL FreeLibrary(HMODULE module) {
    if (!module) {
        lastModuleError = "no module";
        return FALSE;
    }
    if (dlclose(module) != 0) {
        RememberLoaderError();
        return FALSE;
    }
    lastModuleError.clear();
    return TRUE;
}

LPCSTR GetModuleErrorText() {
    // The pointer holds until this thread's next module call changes the text.
    return lastModuleError.c_str();
}
