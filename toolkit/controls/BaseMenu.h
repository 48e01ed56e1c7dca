#pragma once
#include "platform/ImageList.h"
#include "platform/Menu.h"
#include <map>
#include <memory>
#include <vector>

// Owner-drawn popup menu in the toolkit's look: 22-pixel items, 7-pixel separators, a 16 x 16
// image beside commands that have one, the default item in bold.
class CBaseMenu : public CMenu {
public:
    enum { kItemHeight = 22, kSeparatorHeight = 7, kImageSize = 16 };
    CBaseMenu();
    ~CBaseMenu() override;

    // Makes every item of menu (and of its submenus) owner-drawn by this menu; each submenu gets
    // an object of its own that draws and measures its items as this menu does.
    void MakeOwnerDraw(CMenu* menu);
    void MakeOwnerDraw() { MakeOwnerDraw(this); }
    void SetImageList(CImageList* images) { m_images = images; }
    void SetCommandImage(UINT id, int image) { m_commandImages[id] = image; }
    int GetCommandImage(UINT id) const;
    // The text of an item, owner-drawn or not; of this menu, or of a menu (a submenu) it made
    // owner-drawn.
    CString GetItemLabel(int position) const { return ItemLabel(this, position); }
    static CString ItemLabel(const CMenu* menu, int position);

    void MeasureItem(LPMEASUREITEMSTRUCT mis) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

private:
    struct ItemText {
        CString text;
        UINT id;
        bool separator;
        bool isDefault;
    };
    void AdoptSubMenu(HMENU sub);
    CFont* BoldFont();

    std::vector<std::unique_ptr<ItemText>> m_texts; // item data of the owner-drawn items
    std::vector<std::unique_ptr<CMenu>> m_subMenus; // the objects of the submenus made owner-drawn
    std::map<UINT, int> m_commandImages;
    CImageList* m_images = nullptr;
    CFont m_bold;
};
