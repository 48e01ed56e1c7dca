#include "toolkit/controls/BaseMenu.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"

namespace {
// The object of a submenu: its owner-drawn items carry the parent's item data, so the parent
// measures and draws them. It leaves the menu to its parent menu when it goes.
class SubMenu : public CMenu {
public:
    explicit SubMenu(CBaseMenu* parent) : m_parent(parent) {}
    ~SubMenu() override { Detach(); }
    CBaseMenu* Parent() const { return m_parent; }
    void MeasureItem(LPMEASUREITEMSTRUCT mis) override { m_parent->MeasureItem(mis); }
    void DrawItem(LPDRAWITEMSTRUCT dis) override { m_parent->DrawItem(dis); }

private:
    CBaseMenu* m_parent;
};
} // namespace

CBaseMenu::CBaseMenu() {}
CBaseMenu::~CBaseMenu() {}

void CBaseMenu::AdoptSubMenu(HMENU sub) {
    if (auto* own = dynamic_cast<SubMenu*>(CMenu::FromHandle(sub)); own && own->Parent() == this)
        return;
    std::erase_if(m_subMenus, [](const std::unique_ptr<CMenu>& m) { return !m->GetSafeHmenu(); });
    auto object = std::make_unique<SubMenu>(this);
    // Taking over from the object the owner built it with: the submenu then goes with the menu
    // holding it.
    if (object->Attach(sub))
        m_subMenus.push_back(std::move(object));
}

int CBaseMenu::GetCommandImage(UINT id) const {
    auto it = m_commandImages.find(id);
    return it == m_commandImages.end() ? -1 : it->second;
}

CString CBaseMenu::ItemLabel(const CMenu* menu, int position) {
    if (!menu)
        return CString();
    if (!menu->GetSubMenu(position) && (menu->GetMenuState(UINT(position), MF_BYPOSITION) & MF_OWNERDRAW)) {
        auto* item = reinterpret_cast<const ItemText*>(menu->GetItemData(UINT(position), MF_BYPOSITION));
        return item ? item->text : CString();
    }
    CString text;
    menu->GetMenuString(UINT(position), text, MF_BYPOSITION);
    return text;
}

void CBaseMenu::MakeOwnerDraw(CMenu* menu) {
    if (!menu)
        return;
    const UINT defaultId = menu->GetDefaultItem(0);
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        // A submenu's own entry keeps its plain form; its items are made owner-drawn. (For a
        // submenu entry the state's high byte is its item count, not flags.)
        if (CMenu* sub = menu->GetSubMenu(i)) {
            const HMENU handle = sub->GetSafeHmenu();
            MakeOwnerDraw(sub);
            AdoptSubMenu(handle);
            continue;
        }
        const UINT state = menu->GetMenuState(UINT(i), MF_BYPOSITION);
        if (state & MF_OWNERDRAW)
            continue;
        CString text;
        menu->GetMenuString(UINT(i), text, MF_BYPOSITION);
        const UINT id = menu->GetMenuItemID(i);
        const bool separator = (state & MF_SEPARATOR) != 0;
        m_texts.push_back(std::make_unique<ItemText>(
            ItemText{text, id, separator, id == defaultId && defaultId != UINT(-1)}));
        const UINT keep = state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_DEFAULT);
        menu->ModifyMenu(UINT(i), MF_BYPOSITION | MF_OWNERDRAW | keep, UINT_PTR(id),
                         reinterpret_cast<LPCTSTR>(m_texts.back().get()));
    }
}

CFont* CBaseMenu::BoldFont() {
    if (!m_bold.GetSafeHandle()) {
        LOGFONT lf{};
        skin::DefaultFont()->GetLogFont(&lf);
        lf.lfWeight = FW_BOLD;
        m_bold.CreateFontIndirect(&lf);
    }
    return &m_bold;
}

void CBaseMenu::MeasureItem(LPMEASUREITEMSTRUCT mis) {
    auto* item = reinterpret_cast<const ItemText*>(mis->itemData);
    if (item && item->separator) {
        mis->itemHeight = kSeparatorHeight;
        mis->itemWidth = 40;
        return;
    }
    mis->itemHeight = kItemHeight;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The default item is drawn bold, and wider.
    CFont* old = dc.SelectObject(item && item->isDefault ? BoldFont() : skin::DefaultFont());
    const int width = item ? dc.GetTextExtent(item->text).cx : 60;
    dc.SelectObject(old);
    mis->itemWidth = UINT(width + kImageSize + 36);
}

void CBaseMenu::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    if (!dc)
        return;
    auto* item = reinterpret_cast<const ItemText*>(dis->itemData);
    CRect r(dis->rcItem);
    dc->FillSolidRect(&r, skin::kMenuBack);
    if (item && item->separator) {
        const int y = r.top + r.Height() / 2;
        dc->FillSolidRect(r.left + kImageSize + 8, y, r.Width() - kImageSize - 12, 1, skin::kBorder);
        return;
    }
    const bool grayed = (dis->itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    if ((dis->itemState & ODS_SELECTED) && !grayed) {
        CRect h = r;
        h.DeflateRect(1, 1);
        dc->FillSolidRect(&h, skin::kMenuHot);
        CBrush frame(skin::kMenuHotFrame);
        dc->FrameRect(&h, &frame);
    }
    const UINT id = item ? item->id : dis->itemID;
    const int image = GetCommandImage(id);
    if (m_images && image >= 0)
        m_images->Draw(dc, image, CPoint(r.left + 4, r.top + (r.Height() - kImageSize) / 2), 0);
    else if (dis->itemState & ODS_CHECKED)
        dc->DrawText("√", CRect(r.left + 2, r.top, r.left + 22, r.bottom),
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CFont* font =
        item && (item->isDefault || (dis->itemState & ODS_DEFAULT)) ? BoldFont() : skin::DefaultFont();
    CFont* old = dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(grayed ? skin::kGrayText : RGB(0, 0, 0));
    CRect t(r.left + kImageSize + 12, r.top, r.right - 8, r.bottom);
    CString text = item ? item->text : CString();
    // A tab separates the accelerator text, shown at the right.
    int tab = text.Find('\t');
    if (tab >= 0) {
        dc->DrawText(text.Mid(tab + 1), &t, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        text = text.Left(tab);
    }
    dc->DrawText(text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc->SelectObject(old);
}
