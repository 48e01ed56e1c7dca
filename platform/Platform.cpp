#include "platform/Types.h"

// Anchor of the platform library; the layer's parts live in their own files.
extern "C" PLATFORM_API int PlatformVersion() { return 1; }
