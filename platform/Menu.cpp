/*
 * Keeps menus as records in a handle table and shows them as Qt popups, with the owner window told
 * of each stage by window messages. A CMenu holds just a handle; its methods look the record up
 * through DataOf and edit the item vector there. Submenus are handles stored in items, so
 * searching, filling and freeing recurse through the same table. Tracking builds a new QMenu tree
 * from the records, runs it modally and turns the pick into a return value or a posted WM_COMMAND.
 * Each table has its own mutex, which covers the look-up but not the record found.
 */
#include <QSizePolicy>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidgetAction>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include "platform/Dc.h"
#include "platform/Gbk.h"
#include "platform/Menu.h"
#include "platform/Thread.h"
#include "platform/WndImpl.h"

namespace {
// The state behind one handle. At most one CMenu is the wrapper, and it is the one FromHandle
// returns and the one whose destructor destroys the menu.
struct MenuData {
    std::vector<CMenu::Item> items;
    CMenu* wrapper = nullptr;
    bool layerWrapper = false;  // made by FromHandle, deleted with the menu
    bool popup = false;
    // A command id, not a position; (UINT)-1 means that no default is set.
    UINT defaultId = (UINT)-1;
};
// Not recursive, so it has to be released before anything that calls DataOf, NewMenu or FreeMenu
// again.
std::mutex g_menuMutex;
std::unordered_map<uintptr_t, MenuData*> g_menus;
// NewMenu adds 4 before use, so the first handle is 0x40004 and the next 0x40008. The counter is
// not wound back when a menu is freed, so a stale handle finds no entry instead of a newer menu.
uintptr_t g_nextMenu = 0x40000;
MenuTrackHook g_trackHook;
QPointer<QMenu> g_tracked; // the popup being tracked, on the GUI thread
struct Border {
    COLORREF outer, inner;
};
std::mutex g_borderMutex;
std::unordered_map<DWORD, Border> g_borders;

// A popup that paints the thread's flat border over its own frame.
class BorderedMenu : public QMenu {
public:
    // The thread id is taken when the popup is made, and the border is looked up by it at each
    // paint.
    BorderedMenu(QWidget* parent, DWORD thread) : QMenu(parent), m_thread(thread) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        QMenu::paintEvent(e);
        Border b{};
        {
            // The colours are copied out so that the lock is not held while painting.
            std::lock_guard<std::mutex> lock(g_borderMutex);
            auto it = g_borders.find(m_thread);
            if (it == g_borders.end())
                return;
            b = it->second;
        }
        // The border painter needs a CDC, so it draws into an image first. The image starts
        // transparent, which leaves the menu visible wherever the border does not reach.
        QImage img(size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        CDC dc;
        dc.AttachImage(&img);
        PaintPopupMenuBorder(&dc, width(), height(), b.outer, b.inner);
        dc.DeleteDC();
        QPainter(this).drawImage(0, 0, img);
    }

private:
    DWORD m_thread;
};

// Gives null for a null or unknown handle. The pointer is used after the lock is gone, so the menu
// must not be freed while a caller still holds it.
MenuData* DataOf(HMENU h) {
    std::lock_guard<std::mutex> lock(g_menuMutex);
    auto it = g_menus.find((uintptr_t)h);
    return it == g_menus.end() ? nullptr : it->second;
}

// The new record has no wrapper yet: CreateMenu and CreatePopupMenu enter themselves, and
// otherwise FromHandle makes one on demand.
HMENU NewMenu(bool popup) {
    auto* d = new MenuData;
    d->popup = popup;
    std::lock_guard<std::mutex> lock(g_menuMutex);
    g_nextMenu += 4;
    g_menus[g_nextMenu] = d;
    return (HMENU)g_nextMenu;
}

// Takes the record out of the table first, then frees its submenus by recursion with the lock
// released. A handle that is already gone is ignored.
void FreeMenu(HMENU h) {
    MenuData* d = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_menuMutex);
        auto it = g_menus.find((uintptr_t)h);
        if (it == g_menus.end())
            return;
        d = it->second;
        g_menus.erase(it);
    }
    // Submenus go with their menu.
    for (auto& item : d->items)
        if (item.popup)
            FreeMenu(item.popup);
    if (d->wrapper) {
        // A caller's own CMenu outlives the menu and is left with a null handle; one made by
        // FromHandle is deleted here.
        d->wrapper->m_hMenu = nullptr;
        if (d->layerWrapper)
            delete d->wrapper;
    }
    delete d;
}

// The second argument is a submenu handle with MF_POPUP and a command id without it, so popup
// items keep id 0. For MF_OWNERDRAW the text pointer is stored as a plain value and never read as
// a string.
CMenu::Item MakeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    CMenu::Item item;
    // MF_BYPOSITION says how to find the place, not what the item is, so it is not stored with the
    // item.
    item.flags = flags & ~MF_BYPOSITION;
    if (flags & MF_POPUP)
        item.popup = (HMENU)idOrPopup;
    else
        item.id = (UINT)idOrPopup;
    if (flags & MF_OWNERDRAW)
        item.data = (ULONG_PTR)text;
    else if (text && !(flags & MF_SEPARATOR))
        item.text = text;
    return item;
}
} // namespace

CMenu::CMenu() = default;
// As on the original platform the object takes its menu with it; Detach keeps the menu.
CMenu::~CMenu() {
    // Only the registered wrapper destroys the menu. An object whose menu was since attached to
    // another CMenu leaves it alone.
    if (MenuData* d = DataOf(m_hMenu); d && d->wrapper == this)
        DestroyMenu();
}

// Returns the same object on each call as long as the record has a wrapper. One made here belongs
// to the record: a caller that deleted it would destroy the menu too, through ~CMenu.
CMenu* CMenu::FromHandle(HMENU h) {
    MenuData* d = DataOf(h);
    if (!d)
        return nullptr;
    if (!d->wrapper) {
        d->wrapper = new CMenu;
        d->wrapper->m_hMenu = h;
        d->layerWrapper = true;
    }
    return d->wrapper;
}

// Looked up anew on each call, so a menu destroyed by its handle gives null here.
std::vector<CMenu::Item>* CMenu::items() const {
    MenuData* d = DataOf(m_hMenu);
    return d ? &d->items : nullptr;
}

// A missing menu reads as an empty list, so callers can loop without a check. The reference holds
// until the menu is changed or freed.
const std::vector<CMenu::Item>& CMenu::Items() const {
    static const std::vector<Item> none;
    auto* v = items();
    return v ? *v : none;
}

// Fails when the object already has a handle, since overwriting it would lose the earlier menu.
BOOL CMenu::CreateMenu() {
    if (m_hMenu)
        return FALSE;
    m_hMenu = NewMenu(false);
    DataOf(m_hMenu)->wrapper = this;
    return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
    if (m_hMenu)
        return FALSE;
    m_hMenu = NewMenu(true);
    DataOf(m_hMenu)->wrapper = this;
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu)
        return FALSE;
    HMENU h = m_hMenu;
    // The record forgets this object before FreeMenu runs. Otherwise FreeMenu would delete a
    // wrapper made by FromHandle while its own method is still running.
    if (MenuData* d = DataOf(h); d && d->wrapper == this)
        d->wrapper = nullptr;
    m_hMenu = nullptr;
    FreeMenu(h);
    return TRUE;
}

// Needs a live handle and an object without a menu. Pointers that FromHandle gave out earlier for
// this menu go stale, as that wrapper is replaced.
BOOL CMenu::Attach(HMENU h) {
    MenuData* d = DataOf(h);
    if (!d || m_hMenu)
        return FALSE;
    if (d->wrapper && d->layerWrapper) {
        // With its handle still set, the old wrapper's destructor would find itself registered and
        // destroy the menu being attached.
        d->wrapper->m_hMenu = nullptr;
        delete d->wrapper;
    }
    d->wrapper = this;
    // Marks the wrapper as the caller's, so FreeMenu clears its handle but does not delete it.
    d->layerWrapper = false;
    m_hMenu = h;
    return TRUE;
}

// The menu stays in the table without a wrapper, and whoever takes the handle has to destroy or
// attach it.
HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    if (MenuData* d = DataOf(h); d && d->wrapper == this)
        d->wrapper = nullptr;
    m_hMenu = nullptr;
    return h;
}

// By position it looks in this menu alone. By command it goes through the items in order and
// descends into each submenu as it meets it, so the first match wins. owner and index receive the
// vector that holds the item, which may be a submenu's. The returned pointer is good until that
// vector changes.
CMenu::Item* CMenu::Find(UINT item, UINT flags, std::vector<Item>** owner, size_t* index) {
    auto* v = items();
    if (!v)
        return nullptr;
    if (flags & MF_BYPOSITION) {
        if (item >= v->size())
            return nullptr;
        if (owner)
            *owner = v;
        if (index)
            *index = item;
        return &(*v)[item];
    }
    for (size_t i = 0; i < v->size(); ++i) {
        Item& it = (*v)[i];
        // Popup items have id 0 and separators are often given 0, so without these tests a search
        // for command 0 would stop at them.
        if (!it.popup && !(it.flags & MF_SEPARATOR) && it.id == item) {
            if (owner)
                *owner = v;
            if (index)
                *index = i;
            return &it;
        }
        if (it.popup) {
            CMenu* sub = FromHandle(it.popup);
            if (Item* found = sub ? sub->Find(item, flags, owner, index) : nullptr)
                return found;
        }
    }
    return nullptr;
}

const CMenu::Item* CMenu::Find(UINT item, UINT flags) const { return const_cast<CMenu*>(this)->Find(item, flags); }

// A submenu handle passed here becomes part of this menu and is freed along with it.
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    auto* v = items();
    if (!v)
        return FALSE;
    v->push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    auto* v = items();
    if (!v)
        return FALSE;
    size_t at = v->size();
    if (flags & MF_BYPOSITION) {
        // Positions past the end append: with 3 items, position 7 gives at = 3, as does (UINT)-1.
        at = position == (UINT)-1 ? v->size() : std::min<size_t>(position, v->size());
    } else {
        std::vector<Item>* owner = nullptr;
        size_t index = 0;
        if (!Find(position, MF_BYCOMMAND, &owner, &index))
            return FALSE;
        // By command the new item goes in front of the one found, in whichever submenu that is.
        owner->insert(owner->begin() + (long)index, MakeItem(flags, idOrPopup, text));
        return TRUE;
    }
    v->insert(v->begin() + (long)at, MakeItem(flags, idOrPopup, text));
    return TRUE;
}

// The item is replaced as a whole, so state not passed again is lost: a checked item modified with
// flags 0 comes back unchecked.
BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
    Item* it = Find(position, flags);
    if (!it)
        return FALSE;
    *it = MakeItem(flags, idOrPopup, text);
    return TRUE;
}

// A submenu in the removed item stays alive under its handle, which is the difference from
// DeleteMenu.
BOOL CMenu::RemoveMenu(UINT position, UINT flags) {
    std::vector<Item>* owner = nullptr;
    size_t index = 0;
    if (!Find(position, flags, &owner, &index))
        return FALSE;
    owner->erase(owner->begin() + (long)index);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
    std::vector<Item>* owner = nullptr;
    size_t index = 0;
    Item* it = Find(position, flags, &owner, &index);
    if (!it)
        return FALSE;
    // Copied out first, because the erase makes the item pointer invalid.
    HMENU sub = it->popup;
    owner->erase(owner->begin() + (long)index);
    if (sub)
        FreeMenu(sub);
    return TRUE;
}

// The enable argument carries both the new state and the MF_BYPOSITION choice. MF_ENABLED is 0 and
// so clears both bits: for a grayed item it returns 1 and leaves the item enabled. (UINT)-1 means
// not found.
UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    Item* it = Find(item, enable);
    if (!it)
        return (UINT)-1;
    UINT old = it->flags & (MF_GRAYED | MF_DISABLED);
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return old;
}

// Works like EnableMenuItem on the check bit alone, so the old state comes back as 0 or 8.
UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    Item* it = Find(item, check);
    if (!it)
        return (UINT)-1;
    UINT old = it->flags & MF_CHECKED;
    it->flags = (it->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return old;
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags) {
    // Checks one and unchecks the rest: with 10 to 12 and item 11, 10 and 12 lose the mark and 11
    // gets it. Values in the range that name no item are skipped, and the three numbers are ids or
    // positions alike, as flags says.
    for (UINT i = first; i <= last; ++i)
        if (Item* it = Find(i, flags))
            it->flags = (it->flags & ~MF_CHECKED) | (i == item ? MF_CHECKED : 0);
    return TRUE;
}

BOOL CMenu::SetDefaultItem(UINT item, BOOL byPosition) {
    MenuData* d = DataOf(m_hMenu);
    if (!d)
        return FALSE;
    if (item == (UINT)-1) {
        d->defaultId = (UINT)-1;
        return TRUE;
    }
    Item* it = Find(item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (!it)
        return FALSE;
    // Kept as an id even when given by position, so the default stays with its item when others
    // are inserted before it.
    d->defaultId = it->id;
    return TRUE;
}

UINT CMenu::GetDefaultItem(UINT, BOOL byPosition) const {
    MenuData* d = DataOf(m_hMenu);
    if (!d || d->defaultId == (UINT)-1)
        return (UINT)-1;
    if (!byPosition)
        return d->defaultId;
    // The position is worked out when asked, among this menu's own items.
    for (size_t i = 0; i < d->items.size(); ++i)
        if (d->items[i].id == d->defaultId)
            return (UINT)i;
    return (UINT)-1;
}

// A missing menu gives -1 and an empty one 0.
int CMenu::GetMenuItemCount() const {
    auto* v = items();
    return v ? (int)v->size() : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
    auto* v = items();
    if (!v || position < 0 || position >= (int)v->size())
        return 0;
    const Item& it = (*v)[(size_t)position];
    // (UINT)-1 stands for a submenu, 0 for a separator; a position out of range gives 0 as well.
    return it.popup ? (UINT)-1 : (it.flags & MF_SEPARATOR) ? 0 : it.id;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    const Item* it = Find(item, flags);
    if (!it)
        return (UINT)-1;
    if (it->popup) {
        CMenu* sub = FromHandle(it->popup);
        // For a submenu the item count sits above the low byte of the flags. A grayed submenu with
        // 3 items gives 0x300 | 0x11 = 0x311.
        return ((UINT)(sub ? sub->GetMenuItemCount() : 0) << 8) | (it->flags & 0xFF) | MF_POPUP;
    }
    return it->flags;
}

// An item not found leaves the text empty and returns 0, the same as an item without text.
int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
    const Item* it = Find(item, flags);
    text = it ? it->text : CString();
    return text.GetLength();
}

int CMenu::GetMenuString(UINT item, LPTSTR text, int maxCount, UINT flags) const {
    CString s;
    GetMenuString(item, s, flags);
    if (text && maxCount > 0) {
        strncpy(text, s, (size_t)maxCount - 1);
        text[maxCount - 1] = 0;
    }
    // maxCount includes the closing zero: an 8-byte text with maxCount 5 copies 4 bytes and
    // returns 4. With maxCount 0 nothing is written and the result is 0.
    return std::min(s.GetLength(), std::max(0, maxCount - 1));
}

CMenu* CMenu::GetSubMenu(int position) const {
    auto* v = items();
    if (!v || position < 0 || position >= (int)v->size())
        return nullptr;
    // An item without a submenu has a null handle here, for which FromHandle returns null.
    return FromHandle((*v)[(size_t)position].popup);
}

ULONG_PTR CMenu::GetItemData(UINT item, UINT flags) const {
    const Item* it = Find(item, flags);
    return it ? it->data : 0;
}

// ---- Menu resources ----

namespace {
std::mutex g_menuResourcesMutex;
std::unordered_map<UINT, const MenuResource*> g_menuResources;

// Each submenu is filled before it is appended, through the wrapper FromHandle makes for it. Once
// appended it belongs to the parent menu.
void AddItems(CMenu* menu, const std::vector<MenuItemDef>& items) {
    for (const MenuItemDef& d : items) {
        if (d.flags & MF_POPUP) {
            HMENU sub = NewMenu(true);
            AddItems(CMenu::FromHandle(sub), d.sub);
            menu->AppendMenu(d.flags, (UINT_PTR)sub, d.text);
        } else {
            menu->AppendMenu(d.flags, d.id, d.text);
        }
    }
}
} // namespace

// The pointer is stored, not a copy, so the resource must stay alive as long as it can be loaded.
// Registering an id again replaces the earlier entry.
void RegisterMenuResource(const MenuResource* resource) {
    if (!resource)
        return;
    std::lock_guard<std::mutex> lock(g_menuResourcesMutex);
    g_menuResources[resource->id] = resource;
}

BOOL CMenu::LoadMenu(UINT resourceId) {
    const MenuResource* r = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_menuResourcesMutex);
        auto it = g_menuResources.find(resourceId);
        r = it == g_menuResources.end() ? nullptr : it->second;
    }
    if (!r || m_hMenu)
        return FALSE;
    CreateMenu();
    AddItems(this, r->items);
    return TRUE;
}

// ---- Tracking ----

namespace {
// The measure structure has no field for the menu, so the owner can ask MenuBeingMeasured while it
// handles WM_MEASUREITEM.
thread_local HMENU t_measuring = nullptr;

// An owner-drawn item: measured and drawn by the menu's owner through WM_MEASUREITEM/WM_DRAWITEM.
class OwnerDrawnItem : public QWidget {
public:
    // The size is asked for once, here, by a message sent straight to the owner.
    OwnerDrawnItem(HWND owner, HMENU menu, const CMenu::Item& item, QAction* action, QMenu* popup)
        : m_owner(owner), m_menu(menu), m_item(item), m_action(action), m_popup(popup) {
        MEASUREITEMSTRUCT mis{ODT_MENU, 0, item.id, 0, 0, item.data};
        // The previous value is put back afterwards, so that a popup built within a measure call
        // does not disturb the outer one.
        HMENU outer = std::exchange(t_measuring, menu);
        ::SendMessage(owner, WM_MEASUREITEM, 0, (LPARAM)&mis);
        t_measuring = outer;
        // The width measured is the least: the item is drawn over the menu's whole width, as the
        // widest item makes it, so backgrounds and separators run across.
        setMinimumWidth((int)std::max<UINT>(mis.itemWidth, 1));
        // An owner that leaves the size at 0 still gets an item one pixel high.
        setFixedHeight((int)std::max<UINT>(mis.itemHeight, 1));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QImage img(size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The inner block ends the DC before the image is drawn on the widget.
            CDC dc;
            dc.AttachImage(&img);
            UINT state = 0;
            if (m_hot)
                state |= ODS_SELECTED;
            if (m_item.flags & MF_GRAYED)
                state |= ODS_GRAYED | ODS_DISABLED;
            if (m_item.flags & MF_CHECKED)
                state |= ODS_CHECKED;
            DRAWITEMSTRUCT dis{ODT_MENU, 0, m_item.id, ODA_DRAWENTIRE, state, (HWND)m_menu, dc.m_hDC,
                               RECT{0, 0, width(), height()}, m_item.data};
            ::SendMessage(m_owner, WM_DRAWITEM, 0, (LPARAM)&dis);
        }
        QPainter(this).drawImage(0, 0, img);
    }
    void enterEvent(QEnterEvent*) override {
        m_hot = true;
        ::SendMessage(m_owner, WM_MENUSELECT, MAKEWPARAM(m_item.id, m_item.flags | MF_HILITE), (LPARAM)m_menu);
        update();
    }
    void leaveEvent(QEvent*) override {
        m_hot = false;
        update();
    }
    // The widget lies over its action, so it has to trigger it itself; that sets the chosen id
    // through the connection made in Fill. A release on a disabled item or separator is swallowed
    // and the popup stays open.
    void mouseReleaseEvent(QMouseEvent*) override {
        if (m_item.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR))
            return;
        m_action->trigger();
        m_popup->close();
    }

private:
    HWND m_owner;
    HMENU m_menu;
    // A copy, since the owner may change the menu's item vector while the popup is open.
    CMenu::Item m_item;
    QAction* m_action;
    QMenu* m_popup;
    bool m_hot = false;
};

// The connections keep a reference to chosen, so it must outlive the QMenu; TrackPopupMenu
// declares it before the popup for that. The other values are captured by copy, as the items may
// change meanwhile.
void Fill(QMenu* q, CMenu* menu, HWND owner, UINT& chosen) {
    MenuData* d = DataOf(menu->m_hMenu);
    for (const CMenu::Item& item : menu->Items()) {
        // An owner-drawn separator goes on below, because its owner measures and paints it.
        if ((item.flags & MF_SEPARATOR) && !(item.flags & MF_OWNERDRAW)) {
            q->addSeparator();
            continue;
        }
        if (item.popup) {
            // Qt shows what follows a tab in an action's text as its shortcut; a space keeps the
            // text in one piece.
            QMenu* qs = q->addMenu(ToQString(item.text).replace(QLatin1Char('\t'), QLatin1Char(' ')));
            HMENU hs = item.popup;
            // The item's place in the vector, sent as the submenu's position in WM_INITMENUPOPUP.
            int index = (int)(&item - menu->Items().data());
            // A submenu is filled each time it is about to show, after the owner had its chance to
            // change it. Clearing it first keeps the entries from doubling on the second opening.
            QObject::connect(qs, &QMenu::aboutToShow, [qs, owner, hs, index, &chosen] {
                ::SendMessage(owner, WM_INITMENUPOPUP, (WPARAM)hs, MAKELPARAM(index, FALSE));
                qs->clear();
                // The submenu's object as it is now: the owner may have given it one just now.
                if (CMenu* sub = CMenu::FromHandle(hs))
                    Fill(qs, sub, owner, chosen);
            });
            qs->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            qs->addAction(QString());  // so the submenu can open; refilled when shown
            continue;
        }
        QAction* a = nullptr;
        UINT id = item.id;
        if (item.flags & MF_OWNERDRAW) {
            auto* wa = new QWidgetAction(q);
            wa->setDefaultWidget(new OwnerDrawnItem(owner, menu->m_hMenu, item, wa, q));
            q->addAction(wa);
            a = wa;
        } else {
            QString t = ToQString(item.text);
            t.replace(QLatin1Char('\t'), QLatin1Char(' '));
            a = q->addAction(t);
            // Triggering toggles just this QAction. The stored MF_CHECKED changes through
            // CheckMenuItem and its like, and the next popup is built from that.
            a->setCheckable(item.flags & MF_CHECKED);
            a->setChecked(item.flags & MF_CHECKED);
            if (d && d->defaultId == id) {
                QFont f = a->font();
                f.setBold(true);
                a->setFont(f);
            }
            QObject::connect(a, &QAction::hovered, [owner, id, flags = item.flags, h = menu->m_hMenu] {
                ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(id, flags | MF_HILITE), (LPARAM)h);
            });
        }
        a->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        // 0 stands for no choice, so an item with id 0 reads as nothing chosen.
        QObject::connect(a, &QAction::triggered, [id, &chosen] { chosen = id; });
    }
}
} // namespace

HMENU MenuBeingMeasured() { return t_measuring; }

namespace {
// A popup gone from under the pointer leaves the window beneath it a mouse move, as any window
// that goes from under the pointer does: what follows the pointer there (a menu bar's next title)
// hears of it although the pointer stood still.
void PostMoveUnderCursor() {
    POINT p;
    if (!GetCursorPos(&p))
        return;
    CWnd* under = CWnd::WindowFromPoint(p);
    if (!under || !under->GetWidget() || !under->GetWidget()->isEnabled())
        return;
    // Client coordinates may be negative, and they travel as 16-bit words: x = -3 is sent as
    // 0xFFFD.
    under->ScreenToClient(&p);
    const UINT keys =
        MouseKeyFlags((int)QGuiApplication::mouseButtons(), (int)QGuiApplication::keyboardModifiers());
    ::PostMessage(under->m_hWnd, WM_MOUSEMOVE, keys, MAKELPARAM((WORD)(short)p.x, (WORD)(short)p.y));
}
} // namespace

// Returns the hook set before, so a caller can put it back.
MenuTrackHook SetMenuTrackHook(MenuTrackHook hook) { return std::exchange(g_trackHook, std::move(hook)); }

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
    if (!m_hMenu || !owner || !owner->IsWindow())
        return FALSE;
    // Kept apart from the owner object, which may be destroyed while the popup runs; the handle
    // can still be tested afterwards.
    HWND hwnd = owner->m_hWnd;
    ::SendMessage(hwnd, WM_INITMENUPOPUP, (WPARAM)m_hMenu, MAKELPARAM(0, FALSE));
    UINT chosen = 0;
    if (g_trackHook) {
        chosen = g_trackHook(this, owner, POINT{x, y});
    } else {
        BorderedMenu q(owner->GetWidget(), GetCurrentThreadId());
        // Comes after WM_INITMENUPOPUP, so the popup shows what the owner changed in answer to it.
        Fill(&q, this, hwnd, chosen);
        // Popups can nest, so the outer one is kept and becomes the tracked one again when this
        // one closes.
        QPointer<QMenu> outer = std::exchange(g_tracked, QPointer<QMenu>(&q));
        QTimer idle;
        QObject::connect(&idle, &QTimer::timeout,
                         [hwnd] { ::SendMessage(hwnd, WM_ENTERIDLE, MSGF_MENU, 0); });
        idle.start(50);
        // The size is needed before the popup is shown, to place it by its alignment. With x = 300
        // and a width of 120, right alignment starts it at 180 and centring at 240.
        QSize s = q.sizeHint();
        int px = x, py = y;
        if (flags & TPM_RIGHTALIGN)
            px -= s.width();
        else if (flags & TPM_CENTERALIGN)
            px -= s.width() / 2;
        if (flags & TPM_BOTTOMALIGN)
            py -= s.height();
        else if (flags & TPM_VCENTERALIGN)
            py -= s.height() / 2;
        q.exec(QPoint(px, py));
        idle.stop();
        g_tracked = outer;
        PostMoveUnderCursor();
    }
    if (IsWindow(hwnd)) {
        ::SendMessage(hwnd, WM_UNINITMENUPOPUP, (WPARAM)m_hMenu, 0);
        ::SendMessage(hwnd, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    }
    // With TPM_RETURNCMD the result is the command id itself and no WM_COMMAND goes out.
    if (flags & TPM_RETURNCMD)
        return (BOOL)chosen;
    // Posted rather than sent, so the command is handled after this call has queued it, not within
    // it.
    if (chosen && !(flags & TPM_NONOTIFY))
        ::PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

// Closing the popup ends its exec, and TrackPopupMenu then carries on with its closing messages.
BOOL EndMenu() {
    if (!g_tracked)
        return FALSE;
    g_tracked->close();
    return TRUE;
}

void SetThreadPopupMenuBorder(COLORREF outer, COLORREF inner) {
    std::lock_guard<std::mutex> lock(g_borderMutex);
    if (outer == 0xFFFFFFFFu)
        g_borders.erase(GetCurrentThreadId());
    else
        g_borders[GetCurrentThreadId()] = Border{outer, inner};
}

BOOL GetThreadPopupMenuBorder(COLORREF* outer, COLORREF* inner) {
    std::lock_guard<std::mutex> lock(g_borderMutex);
    auto it = g_borders.find(GetCurrentThreadId());
    if (it == g_borders.end())
        return FALSE;
    if (outer)
        *outer = it->second.outer;
    if (inner)
        *inner = it->second.inner;
    return TRUE;
}

void PaintPopupMenuBorder(CDC* dc, int cx, int cy, COLORREF outer, COLORREF inner) {
    if (!dc)
        return;
    CRect r(0, 0, cx, cy);
    const COLORREF colours[3] = {outer, inner, inner};
    for (COLORREF c : colours) {
        // Small popups run out of room early: at 4 x 4 the first ring leaves 2 x 2, the second
        // leaves nothing and the third is skipped.
        if (r.IsRectEmpty())
            break;
        dc->FillSolidRect(r.left, r.top, r.Width(), 1, c);
        dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, c);
        dc->FillSolidRect(r.left, r.top, 1, r.Height(), c);
        dc->FillSolidRect(r.right - 1, r.top, 1, r.Height(), c);
        r.DeflateRect(1, 1);
    }
}

HMENU CreatePopupMenu() { return NewMenu(true); }
// Works on any live handle. A CMenu that wraps it is left with a null handle, or deleted if
// FromHandle made it.
BOOL DestroyMenu(HMENU h) {
    if (!DataOf(h))
        return FALSE;
    FreeMenu(h);
    return TRUE;
}
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, LPCRECT rect) {
    CMenu* m = CMenu::FromHandle(menu);
    return m ? m->TrackPopupMenu(flags, x, y, CWnd::FromHandle(owner), rect) : FALSE;
}
