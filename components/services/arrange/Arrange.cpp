#include "components/services/arrange/Arrange.h"
#include "components/services/ServicesApp.h"
#include "components/services/arrange/ArrangeTileDlg.h"
#include "components/services/arrange/ArrangeTreeDlg.h"
#include "platform/WinThread.h"

namespace zovother {

int CArrange::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CArrange::GetKey(ComponentKey* out) {
    *out = ArrangeKey();
}

void CArrange::Destroy(int flags) {
    if (flags & 1)
        delete this;
    else
        this->~CArrange();
}

int CArrange::Initialize(IZovMain* host, HWND) {
    ServicesApp().BindHost(host);
    return 1;
}

void CArrange::SetAreaCaptions(const char* shown, const char* hidden) {
    if (shown)
        shownCaption = shown;
    if (hidden)
        hiddenCaption = hidden;
}

void CArrange::SetItemName(int id, const char* caption) {
    altCaptionIds.Add(DWORD(id));
    altCaptions.emplace_back(caption ? caption : "");
}

void CArrange::SetTileSize(int width, int height) {
    tileWidth = width;
    tileHeight = height;
}

void CArrange::SetTileSpacing(int dx, int dy) {
    spacingX = dx;
    spacingY = dy;
}

void CArrange::SetListSettingsId(int id) {
    listSettingsId = id;
    listPresent = TRUE;
}

void CArrange::SetTileBitmaps(HBITMAP normal, HBITMAP draggedPlace, HBITMAP dragImage, HBITMAP hint) {
    bitmaps[0] = normal;
    bitmaps[1] = draggedPlace;
    bitmaps[2] = dragImage;
    bitmaps[3] = hint;
}

int CArrange::DoModal(int mode) {
    switch (mode & 0xFF) {
    case ARRANGE_TILES:
    case ARRANGE_TILE_RECORDS: {
        CArrangeTileDlg dlg(*this, (mode & 0xFF) == ARRANGE_TILE_RECORDS, nullptr);
        return int(dlg.DoModal());
    }
    case ARRANGE_TREE:
    case ARRANGE_TREE_GROUPED: {
        CArrangeTreeDlg dlg(*this, (mode & 0xFF) == ARRANGE_TREE_GROUPED, nullptr);
        return int(dlg.DoModal());
    }
    default:
        return 0;
    }
}

} // namespace zovother
