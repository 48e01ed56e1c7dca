#include "host/PendingUpgrade.h"
#include "platform/Path.h"
#include "upgrade/core/ReplaceSet.h"

int ApplyPendingUpgrade(const std::string& programFile) {
    return replaceset::ApplyPending(ToOsPath(PathFolder(programFile.c_str()).GetString()));
}
