#pragma once
#include "platform/ImageList.h"
#include "platform/Menu.h"
#include <map>
#include <vector>

// Owner-drawn popup menu in the toolkit's look: 22-pixel items, 7-pixel separators, a 16 x 16
// image beside commands that have one, the default item in bold.
class CBaseMenu : public CMenu {
public:
    enum { kItemHeight = 22, kSeparatorHeight = 7, kImageSize = 16 };
    CBaseMenu();
    ~CBaseMenu() override;

    // Makes every item of menu (and of its submenus) owner-drawn by this menu.
    void MakeOwnerDraw(CMenu* menu);
    void MakeOwnerDraw() { MakeOwnerDraw(this); }
    void SetImageList(CImageList* images) { m_images = images; }
    void SetCommandImage(UINT id, int image) { m_commandImages[id] = image; }
    int GetCommandImage(UINT id) const;
    // The text of an item, owner-drawn or not.
    CString GetItemLabel(int position) const;

    void MeasureItem(LPMEASUREITEMSTRUCT mis) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

private:
    struct ItemText {
        CString text;
        UINT id;
        bool separator;
        bool isDefault;
    };
    std::vector<std::unique_ptr<ItemText>> m_texts; // item data of the owner-drawn items
    std::map<UINT, int> m_commandImages;
    CImageList* m_images = nullptr;
    CFont m_bold;
};
