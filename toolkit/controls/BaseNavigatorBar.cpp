#include "toolkit/controls/BaseNavigatorBar.h"
#include "interfaces/Messages.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/WinThread.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

void AddDrawnPicture(CImageList& images, const std::function<void(CDC&)>& draw) {
    CBitmap bmp;
    bmp.CreateBitmap(16, 16, 1, 24, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bmp);
    dc.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 255));
    draw(dc);
    dc.SelectObject(old);
    images.Add(&bmp, RGB(255, 0, 255));
}

namespace {
// One 16 x 16 picture on magenta: a filled shape in one colour with a darker outline.
void AddPicture(CImageList& images, COLORREF fill, COLORREF line, int shape) {
    AddDrawnPicture(images, [&](CDC& dc) {
        CBrush brush(fill);
        CPen pen(PS_SOLID, 1, line);
        CBrush* oldBrush = dc.SelectObject(&brush);
        CPen* oldPen = dc.SelectObject(&pen);
        switch (shape) {
        case 0: // folder
            dc.Rectangle(1, 4, 15, 14);
            dc.Rectangle(1, 2, 7, 5);
            break;
        case 1: // page
            dc.Rectangle(3, 1, 13, 15);
            break;
        case 2: // arrow
        default: {
            const POINT p[3] = {{3, 2}, {13, 8}, {3, 14}};
            dc.Polygon(p, 3);
            break;
        }
        }
        dc.SelectObject(oldPen);
        dc.SelectObject(oldBrush);
    });
}
} // namespace

void FillTreeImages(CImageList& images) {
    images.Create(16, 16, ILC_COLOR | ILC_MASK, 3, 1);
    AddPicture(images, RGB(255, 214, 110), RGB(176, 128, 32), 0);
    AddPicture(images, RGB(255, 255, 255), RGB(62, 136, 244), 1);
    AddPicture(images, RGB(62, 136, 244), RGB(45, 77, 136), 2);
}

CNavigatorBar::CNavigatorBar() {}

CNavigatorBar::CNavigatorBar(const Ids& ids) : m_ids(ids) {}

CNavigatorBar::~CNavigatorBar() {
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CNavigatorBar::Create(CWnd* parent) {
    if (!CDialogBar::Create(parent, m_ids.templateId, CBRS_LEFT | CBRS_TOOLTIPS | CBRS_FLYBY,
                            m_ids.templateId))
        return FALSE;
    m_cursor = ::LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(m_ids.cursor));
    SetWindowPos(nullptr, 0, 0, m_ids.createWidth, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

CSize CNavigatorBar::CalcFixedLayout(BOOL, BOOL) {
    return CSize(navWidth, 32767);
}

void CNavigatorBar::SetUp() {
    if (m_setUp)
        return;
    m_setUp = true;
    skin::LoadSkinBitmap(m_toggleBitmap, "FlxOpBtn.bmp");
    skin::LoadSkinBitmap(m_toggleFace, "FlxOpBk.bmp");
    m_toggle.SubclassDlgItem(m_ids.toggle, this);
    m_tree.SubclassDlgItem(m_ids.tree, this);
    m_list.SubclassDlgItem(m_ids.list, this);
    m_toggle.SetWindowPos(nullptr, 0, 0, kDefaultWidth, kToggleHeight, SWP_NOMOVE | SWP_NOZORDER);
    m_toggle.SetBitmap(&m_toggleBitmap);
    m_toggle.SetFaceBitmap(&m_toggleFace);
    m_toggle.SetCursor(m_cursor);
    m_toggle.SetCheck(1, TRUE);
    SendMessage(WM_COMMAND, m_ids.toggle, 0);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "设置名称", LVCFMT_LEFT, 70);
    m_list.InsertColumn(1, "当前设置值", LVCFMT_LEFT, 108);
    if (m_tips.Create(this, TTS_BALLOON)) {
        m_tips.Activate(TRUE);
        m_tips.SetMaxTipWidth(400);
        m_tips.SetDelayTime(TTDT_INITIAL, 200);
        m_tips.AddTool(&m_list, "双击选项列表某项，可以打开选择设置对话框");
    }
    FillTreeImages(m_images);
    m_tree.SetItemHeight(21);
    m_tree.SetImageList(&m_images, TVSIL_NORMAL);
}

LRESULT CNavigatorBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHELL_NOTIFY) {
        SetUp();
        return 0;
    }
    return CDialogBar::WindowProc(message, wParam, lParam);
}

BOOL CNavigatorBar::PreTranslateMessage(MSG* msg) {
    if (m_tips.GetSafeHwnd())
        m_tips.RelayEvent(msg);
    return CDialogBar::PreTranslateMessage(msg);
}

BOOL CNavigatorBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == m_ids.toggle) {
        ApplyToggle();
        return TRUE;
    }
    return CDialogBar::OnCommand(wParam, lParam);
}

void CNavigatorBar::ApplyToggle() {
    if (!m_list.GetSafeHwnd())
        return;
    CRect r;
    m_list.GetWindowRect(&r);
    ScreenToClient(&r);
    if (m_toggle.GetCheck()) {
        m_list.SetWindowPos(nullptr, 0, 0, m_barSize.cx, m_listHeight, SWP_NOMOVE | SWP_NOZORDER);
        m_list.ShowWindow(SW_SHOW);
    } else {
        m_list.ShowWindow(SW_HIDE);
        m_list.SetWindowPos(nullptr, 0, 0, m_barSize.cx, 0, SWP_NOMOVE | SWP_NOZORDER);
    }
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

void CNavigatorBar::SetListHeight(int height) {
    m_listHeight = height;
    if (m_list.GetSafeHwnd())
        m_list.SetWindowPos(nullptr, 0, 0, m_barSize.cx, m_toggle.GetCheck() ? m_listHeight : 0,
                            SWP_NOMOVE | SWP_NOZORDER);
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

void CNavigatorBar::OnSize(UINT type, int cx, int cy) {
    CDialogBar::OnSize(type, cx, cy);
    m_barSize = CSize(cx, cy);
    if (!m_tree.GetSafeHwnd() || !m_list.GetSafeHwnd() || !m_toggle.GetSafeHwnd())
        return;
    CRect lr;
    m_list.GetWindowRect(&lr);
    const int h = lr.Height();
    m_tree.SetWindowPos(nullptr, 0, 0, cx, std::max(0, cy - h - kToggleHeight), SWP_NOMOVE | SWP_NOZORDER);
    m_list.SetWindowPos(nullptr, 0, cy - h, cx, h, SWP_NOZORDER);
    m_toggle.SetWindowPos(nullptr, 0, cy - h - kToggleHeight, cx, kToggleHeight, SWP_NOZORDER);
    m_toggle.RedrawWindow();
}
