#include "toolkit/controls/BaseMenu.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"

CBaseMenu::CBaseMenu() {}
CBaseMenu::~CBaseMenu() {}

int CBaseMenu::GetCommandImage(UINT id) const {
    auto it = m_commandImages.find(id);
    return it == m_commandImages.end() ? -1 : it->second;
}

CString CBaseMenu::GetItemLabel(int position) const {
    if (!GetSubMenu(position) && (GetMenuState(UINT(position), MF_BYPOSITION) & MF_OWNERDRAW)) {
        auto* item = reinterpret_cast<const ItemText*>(GetItemData(UINT(position), MF_BYPOSITION));
        return item ? item->text : CString();
    }
    CString text;
    GetMenuString(UINT(position), text, MF_BYPOSITION);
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
            MakeOwnerDraw(sub);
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
    CFont* old = dc.SelectObject(skin::DefaultFont());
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
    CFont* font = skin::DefaultFont();
    if (item && (item->isDefault || (dis->itemState & ODS_DEFAULT))) {
        if (!m_bold.GetSafeHandle()) {
            LOGFONT lf{};
            font->GetLogFont(&lf);
            lf.lfWeight = FW_BOLD;
            m_bold.CreateFontIndirect(&lf);
        }
        font = &m_bold;
    }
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
