#pragma once
#include <functional>
#include "platform/Types.h"

// Told of every menu or accelerator command (WM_COMMAND without a control) that reached a window
// whose handlers left it: a command chosen on the screen that goes nowhere. For tests; an empty
// hook removes it.
using UnhandledCommandHook = std::function<void(HWND hwnd, UINT id)>;
PLATFORM_API UnhandledCommandHook SetUnhandledCommandHook(UnhandledCommandHook hook);
