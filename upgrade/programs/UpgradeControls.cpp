#include "upgrade/programs/UpgradeControls.h"
#include "platform/Dc.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include <algorithm>

void CTextProgressCtrl::SetText(const char* text) {
    m_text = text ? text : "";
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

int CTextProgressCtrl::FilledWidth(int pos, int lower, int upper, int width) {
    if (upper == lower || width <= 0)
        return 0;
    // The position is taken as it stands, not less the lower limit.
    const double part = static_cast<double>(pos) / static_cast<double>(upper - lower) * width;
    return std::clamp(static_cast<int>(part), 0, width);
}

void CTextProgressCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    int lower = 0, upper = 0;
    GetRange(lower, upper);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), bar = GetSysColor(COLOR_HIGHLIGHT);
    dc.FillSolidRect(&client, face);
    const int filled = FilledWidth(GetPos(), lower, upper, client.Width());
    CFont* font = GetParent() ? GetParent()->GetFont() : nullptr;
    CFont* old = font ? dc.SelectObject(font) : nullptr;
    dc.SetBkMode(TRANSPARENT);
    const CRect parts[2] = {CRect(client.left, client.top, client.left + filled, client.bottom),
                            CRect(client.left + filled, client.top, client.right, client.bottom)};
    for (int i = 0; i < 2; ++i) {
        if (parts[i].IsRectEmpty())
            continue;
        const int saved = dc.SaveDC();
        dc.IntersectClipRect(&parts[i]);
        dc.FillSolidRect(&parts[i], i == 0 ? bar : face);
        if (!m_text.IsEmpty()) {
            dc.SetTextColor(i == 0 ? face : bar);
            CRect r = client;
            dc.DrawText(m_text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        dc.RestoreDC(saved);
    }
    if (old)
        dc.SelectObject(old);
}

CUpgradeDialog::CUpgradeDialog(const DialogTemplate& tpl, CWnd* parent, const char* aboutText)
    : CBaseDialog(tpl, parent), m_aboutText(aboutText) {}

CUpgradeDialog::~CUpgradeDialog() = default;

CBitmap& CUpgradeDialog::ProgramPicture() {
    static CBitmap picture;
    if (!picture.GetSafeHandle()) {
        constexpr int kSize = 32;
        picture.CreateBitmap(kSize, kSize, 1, 32, nullptr);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, kSize, kSize, RGB(45, 77, 136));
        dc.FillSolidRect(3, kSize - 7, kSize - 6, 3, RGB(120, 200, 90));
        CFont font;
        font.CreateFont(-18, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        CFont* oldFont = dc.SelectObject(&font);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.SetBkMode(TRANSPARENT);
        CRect r(0, 0, kSize, kSize - 6);
        dc.DrawText("升", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SelectObject(oldFont);
        dc.SelectObject(old);
    }
    return picture;
}

HICON CUpgradeDialog::ProgramIcon() {
    static HICON icon = CreateIconFromBitmap(ProgramPicture());
    return icon;
}

BOOL CUpgradeDialog::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(kBackground);
    SetWindowIcon(m_hWnd, ProgramIcon(), TRUE);
    SetWindowIcon(m_hWnd, ProgramIcon(), FALSE);
    if (m_aboutText && *m_aboutText && (GetStyle() & WS_SYSMENU))
        if (CMenu* system = GetSystemMenu(FALSE)) {
            system->AppendMenu(MF_SEPARATOR);
            system->AppendMenu(MF_STRING, kAboutCommand, m_aboutText);
        }
    return TRUE;
}

void CUpgradeDialog::OnSysCommand(UINT id, LPARAM lParam) {
    if ((id & 0xFFF0) == kAboutCommand) {
        OnAbout();
        return;
    }
    CBaseDialog::OnSysCommand(id, lParam);
}

namespace {

const DialogTemplate kAboutTemplate = {
    100,
    "关于 智能升级程序",
    0,
    0,
    264,
    58,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "宋体",
    9,
    {
        {CUpgradeAboutDlg::IDC_PICTURE, "Static", "", 11, 14, 21, 20, SS_BITMAP},
        {CUpgradeAboutDlg::IDC_LINE1, "Static", "", 40, 10, 160, 8, SS_LEFT | SS_NOPREFIX},
        {CUpgradeAboutDlg::IDC_LINE2, "Static", "", 40, 26, 160, 8, SS_LEFT | SS_NOPREFIX},
        {IDOK, "Button", "确定", 207, 7, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON},
    },
};

} // namespace

CUpgradeAboutDlg::CUpgradeAboutDlg(const char* line1, const char* line2, CWnd* parent)
    : CUpgradeDialog(kAboutTemplate, parent), m_line1(line1), m_line2(line2) {}

BOOL CUpgradeAboutDlg::OnInitDialog() {
    CUpgradeDialog::OnInitDialog();
    m_ok.SubclassDlgItem(IDOK, this);
    static_cast<CStatic*>(GetDlgItem(IDC_PICTURE))
        ->SetBitmap(static_cast<HBITMAP>(ProgramPicture().GetSafeHandle()));
    SetDlgItemText(IDC_LINE1, m_line1);
    SetDlgItemText(IDC_LINE2, m_line2);
    return TRUE;
}
