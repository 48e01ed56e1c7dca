/*
 * Disposes of chart objects handed out earlier and leaves an empty array or a null pointer behind.
 */
#include "engines/core/EngineCommon.h"
#include "interfaces/IZovMain.h"
#include "platform/Collections.h"

namespace chartcore {

void ReleasePeriodGrids(IZovMain* host, CPtrArray* grids) {
    if (!grids)
        return;
    for (int i = int(grids->GetSize()) - 1; i >= 0; --i) {
        void* object = grids->GetAt(i);
        // The host gets the address of a local copy, so the array keeps its old pointers until
        // RemoveAll.
        if (object && host)
            host->ReleaseInstance(&object);
    }
    grids->RemoveAll();
}

void ReleaseStatChart(IStatChart** chart) {
    if (chart && *chart) {
        delete *chart;
        *chart = nullptr;
    }
}

} // namespace chartcore
