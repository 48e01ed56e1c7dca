/*
 * Runs a modal box that compares a set of tickets with one draw and lists the hits per ticket and
 * per hit class. CheckIssue does the work: it finds the draw by issue, has DrawNumbers lay its
 * numbers out like the tickets, scores and sorts the tickets, then fills both lists. It runs again
 * after a new selection, a loaded number file or a host notification, each time looking the draw
 * up afresh. The component class at the end opens the box, and its live instances are kept in a
 * registry guarded by a mutex.
 */
#include "components/codedata/CheckPrizeDlg.h"
#include "components/codedata/CodeData.h"
#include "components/codedata/MemoryGuard.h"
#include "components/codedata/PrizeCheck.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include <algorithm>
#include <mutex>
#include <numeric>
#include <set>

namespace {
std::mutex g_objectsMutex;
// Takes no lock itself, so callers must hold g_objectsMutex for as long as they use the reference.
// The set is built on first use, which makes it ready even for a component constructed during
// static initialisation.
std::set<const void*>& Objects() {
    static std::set<const void*> objects;
    return objects;
}

// With extras, 5 main hits and 1 extra read 中5+1; without them the extra count is left out, not
// shown as +0.
CString HitText(const PrizeCheck::Hits& h, bool extras) {
    CString text;
    if (extras)
        text.Format("中%d+%d", h.main, h.extra);
    else
        text.Format("中%d", h.main);
    return text;
}
} // namespace

// The ids given here are what OnInitDialog binds the control members to, so both have to change
// together. The combo box height of 200 includes its dropped list.
const DialogTemplate& CCheckPrizeDlg::Template() {
    static const DialogTemplate tpl = {
        IDD, "对奖", 0, 0, 380, 262, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "宋体", 9,
        {
            {0xFFFF, "Static", "开奖期号：", 8, 10, 40, 10},
            {IDC_ISSUE, "ComboBox", "", 50, 8, 84, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_DRAW_TEXT, "Static", "", 142, 10, 160, 10},
            {IDC_OPEN_FILE, "Button", "打开号码文件", 308, 7, 64, 15, WS_TABSTOP},
            {IDC_SOURCE, "Static", "", 8, 28, 364, 10},
            {IDC_TICKETS, "SysListView32", "", 8, 42, 236, 194,
             LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_SUMMARY, "SysListView32", "", 250, 42, 122, 194,
             LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
            {IDC_NOTE, "Static", "", 8, 244, 290, 10},
            {IDCANCEL, "Button", "关闭", 322, 241, 50, 15, WS_TABSTOP},
        }};
    return tpl;
}

// Host and tickets are kept as plain pointers and must outlive the dialog. m_fileSet receives the
// address of m_fileContext, so the context has to stay declared before it in the class. Without a
// host m_draws remains null, and the methods below treat that as having no draw.
CCheckPrizeDlg::CCheckPrizeDlg(IZovMain* host, CodeSet* tickets, CWnd* parent)
    : CBaseDialog(Template(), parent), m_host(host), m_tickets(tickets), m_fileContext(host),
      m_fileSet(&m_fileContext) {
    if (host)
        m_draws = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
}

BOOL CCheckPrizeDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_issue.SubclassDlgItem(IDC_ISSUE, this);
    m_list.SubclassDlgItem(IDC_TICKETS, this);
    m_summary.SubclassDlgItem(IDC_SUMMARY, this);
    m_open.SubclassDlgItem(IDC_OPEN_FILE, this);
    m_close.SubclassDlgItem(IDCANCEL, this);
    for (CBaseListCtrl* list : {&m_list, &m_summary})
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // Has to be set before FillIssues, because SameLottery compares against it and the issue list
    // would otherwise stay empty.
    m_lotteryId = m_draws ? m_draws->GetLotteryId() : 0;
    FillIssues();
    ShowSource();
    // Item 0 is the newest draw, the one FillIssues has just selected while m_checked was still
    // -1. An empty list passes -1, which CheckIssue answers with a note.
    CheckIssue(m_issue.GetCount() ? int(m_issue.GetItemData(0)) : -1);
    CenterWindow();
    return TRUE;
}

void CCheckPrizeDlg::Tell(const char* text) {
    MessageBox(text, "提示信息", MB_ICONINFORMATION);
}

// False without draw data as well as after a switch to another lottery, so true also guarantees
// that m_draws can be used.
bool CCheckPrizeDlg::SameLottery() const {
    return m_draws && m_draws->GetLotteryId() == m_lotteryId;
}

// Indexes shift when draws are added or deleted, so the box remembers the issue and converts it
// here at each check. -1 means no issue, another lottery, or a draw that is gone.
int CCheckPrizeDlg::DrawIndexOf(int issue) const {
    if (issue < 0 || !SameLottery())
        return -1;
    // From the newest down: a check is most often of a recent draw.
    for (int i = m_draws->GetDrawCount(DRAW_VIEW_LOTTERY) - 1; i >= 0; --i)
        if (IDrawRecord* draw = m_draws->GetDraw(i, DRAW_VIEW_LOTTERY); draw && draw->GetIssue() == issue)
            return i;
    return -1;
}

CString CCheckPrizeDlg::IssueText(int issue) const {
    // The high word of the issue format is the number of digits to pad to: with 3, issue 7 becomes
    // 第007期. Widths outside 1 to 15 fall back to 1, which pads nothing.
    const int digits = m_draws ? int(m_draws->GetIssueFormat() >> 16) : 0;
    CString text;
    text.Format("第%0*d期", digits > 0 && digits < 16 ? digits : 1, issue);
    return text;
}

void CCheckPrizeDlg::FillIssues() {
    m_issue.ResetContent();
    if (!SameLottery())
        return;
    // Latest first: a check is most often of the last draw.
    int chosen = -1;
    for (int i = m_draws->GetDrawCount(DRAW_VIEW_LOTTERY) - 1; i >= 0; --i) {
        IDrawRecord* draw = m_draws->GetDraw(i, DRAW_VIEW_LOTTERY);
        if (!draw)
            continue;
        const int item = m_issue.AddString(IssueText(draw->GetIssue()));
        // The issue travels as item data, so a selection leads back to its draw without parsing
        // the text or trusting the item's position.
        m_issue.SetItemData(item, DWORD_PTR(draw->GetIssue()));
        // Keeps the checked issue selected after a refill; before the first check, item 0 is
        // taken.
        if (draw->GetIssue() == m_checked || (m_checked < 0 && item == 0))
            chosen = item;
    }
    // chosen is still -1 when the checked issue has been deleted, which clears the selection; the
    // note from CheckIssue then says why.
    m_issue.SetCurSel(chosen);
}

// An empty m_sourceName means the caller's tickets are in use, the same test Current() makes, so
// the line shown and the set checked agree.
void CCheckPrizeDlg::ShowSource() {
    CString text;
    if (m_sourceName.IsEmpty())
        text.Format("缩水器号码：共%d注", m_tickets->Count());
    else
        text.Format("号码文件 %s：共%d注", m_sourceName.GetString(), m_fileSet.Count());
    SetDlgItemText(IDC_SOURCE, text);
}

// On false the outputs may be partly filled and must not be used. All the numbers of a draw lie in
// one byte array, group after group.
bool CCheckPrizeDlg::DrawNumbers(int drawIndex, std::vector<uint8_t>* out, int* drawMain, int* drawExtra) {
    IDrawRecord* draw = m_draws && drawIndex >= 0 ? m_draws->GetDraw(drawIndex, DRAW_VIEW_LOTTERY) : nullptr;
    const LotteryDescription* info = m_draws ? m_draws->GetLotteryInfo() : nullptr;
    if (!draw || !info || !draw->GetNumbers() || info->groupCount < 1)
        return false;
    const uint8_t* raw = draw->GetNumbers();
    out->clear();
    *drawMain = *drawExtra = 0;
    // At most three groups are read, so offset needs four entries. Group sizes 6 and 1 give
    // offsets 0, 6, 7, and the last one is the total checked against 16 below.
    const int groups = std::min<int>(info->groupCount, 3);
    int offset[4] = {0};
    for (int g = 0; g < groups; ++g)
        offset[g + 1] = offset[g] + info->groups[g].count;
    if (offset[groups] > 16)
        return false;
    // Part 1 is the second group, taken when the low byte of the code type is 1 and the lottery
    // has such a group; otherwise the first group is analysed.
    const int part = (m_draws->GetCodeType() & 0xFF) == 1 && groups >= 2 ? 1 : 0;
    const uint8_t* entry = static_cast<const uint8_t*>(m_draws->GetPlayType(nullptr, nullptr));
    if (entry) {
        // The tickets hold the play type's positions of the part analysed.
        const int n = std::min<int>(entry[33], PLAYTYPE_ENTRY_SIZE - 34);
        // Byte 33 of the entry holds the number of positions and the bytes from 34 on the
        // positions themselves; n is capped so that reading stays inside the entry.
        for (int i = 0; i < n; ++i) {
            const int at = entry[34 + i];
            // A position beyond the group would pick up a number of the next group, so the whole
            // draw is refused.
            if (at >= info->groups[part].count)
                return false;
            const uint8_t v = raw[offset[part] + at];
            // With the tail flag the tickets hold last digits, so a drawn 27 is compared as 7.
            out->push_back(entry[0] & PLAYTYPE_FLAG_TAIL ? uint8_t(v % 10) : v);
        }
        *drawMain = n;
        return n > 0;
    }
    out->assign(raw + offset[part], raw + offset[part + 1]);
    *drawMain = info->groups[part].count;
    // Only the first group brings extras along: sizes 6 and 1 give six main numbers and one extra.
    // A play type, or part 1, leaves drawExtra at 0.
    if (part == 0 && groups >= 2) {
        out->insert(out->end(), raw + offset[1], raw + offset[2]);
        *drawExtra = info->groups[1].count;
    }
    return true;
}

void CCheckPrizeDlg::CheckIssue(int issue) {
    CWaitCursor wait;
    // Stored before the draw is looked up, so an issue that cannot be checked now is tried again
    // at the next notification or file load.
    m_checked = issue;
    m_list.DeleteAllItems();
    m_summary.DeleteAllItems();
    // The columns are rebuilt too, since the group column depends on the tickets and the draw;
    // deleting column 0 until it fails removes however many there were.
    while (m_list.DeleteColumn(0)) {
    }
    while (m_summary.DeleteColumn(0)) {
    }
    CodeSet& tickets = *Current();
    std::vector<uint8_t> draw;
    int drawMain = 0, drawExtra = 0;
    const int drawIndex = DrawIndexOf(issue);
    if (!DrawNumbers(drawIndex, &draw, &drawMain, &drawExtra)) {
        SetDlgItemText(IDC_DRAW_TEXT, "");
        CString note;
        // This case has to come first: it also covers a null m_draws, which the last branch
        // dereferences.
        if (!SameLottery())
            note = "当前彩票已切换，本窗口的号码不能再对奖，请关闭后重新对奖。";
        else if (issue >= 0 && drawIndex < 0)
            note.Format("%s的开奖号码已不在开奖数据中（已被删除），无法对奖。", IssueText(issue).GetString());
        else if (m_draws->GetDrawCount(DRAW_VIEW_LOTTERY) == 0)
            note = "没有开奖数据，无法对奖。";
        SetDlgItemText(IDC_NOTE, note);
        return;
    }
    CString drawText;
    drawText.Format("开奖号码：%s", m_draws->GetDrawText(drawIndex, DRAW_VIEW_LOTTERY, 1, 1));
    SetDlgItemText(IDC_DRAW_TEXT, drawText);

    // Extra hits are shown only when both the tickets and the draw have extra numbers.
    const bool extras = tickets.ExtraCount() > 0 && drawExtra > 0;
    // The group column is for three-digit tickets of the digit family against three drawn numbers;
    // the number column narrows to make room for it.
    const bool group = tickets.Family() == FAMILY_DIGIT && tickets.MainCount() == 3 && drawMain == 3;
    m_list.InsertColumn(0, "序号", LVCFMT_LEFT, 60);
    m_list.InsertColumn(1, "号码", LVCFMT_LEFT, group ? 120 : 190);
    m_list.InsertColumn(2, "命中", LVCFMT_LEFT, 70);
    if (group)
        m_list.InsertColumn(3, "组选命中", LVCFMT_LEFT, 70);
    m_summary.InsertColumn(0, "命中", LVCFMT_LEFT, 80);
    m_summary.InsertColumn(1, "注数", LVCFMT_LEFT, 90);

    const size_t n = size_t(tickets.Count());
    std::vector<PrizeCheck::Hits> hits(n);
    for (size_t i = 0; i < n; ++i)
        hits[i] = PrizeCheck::Check(tickets, i, draw.data(), drawMain, drawExtra);
    // The best tickets first; equal ones in set order.
    std::vector<uint32_t> order(n);
    // The sort moves indexes, not tickets, so hits and RecordText can still be addressed by
    // position in the set.
    std::iota(order.begin(), order.end(), 0u);
    // Compares main hits, then extra, then group. The final a < b is needed because partial_sort
    // does not keep equal elements in order.
    auto better = [&](uint32_t a, uint32_t b) {
        const auto& x = hits[a];
        const auto& y = hits[b];
        if (x.main != y.main)
            return x.main > y.main;
        if (x.extra != y.extra)
            return x.extra > y.extra;
        if (x.group != y.group)
            return x.group > y.group;
        return a < b;
    };
    const size_t rows = std::min(n, size_t(kMaxRows));
    // Only the rows to be listed are put in order: of 5000 tickets the best 2000 are sorted and
    // the others stay unordered behind them.
    std::partial_sort(order.begin(), order.begin() + ptrdiff_t(rows), order.end(), better);
    m_list.SetRedraw(FALSE);
    for (size_t r = 0; r < rows; ++r) {
        const uint32_t i = order[r];
        CString number;
        // Shows the ticket's place in the set, counted from 1, not its rank in this list.
        number.Format("%u", i + 1);
        const int row = m_list.InsertItem(int(r), number);
        m_list.SetItemText(row, 1, tickets.RecordText(int(i), nullptr));
        m_list.SetItemText(row, 2, HitText(hits[i], extras));
        if (group) {
            CString g;
            g.Format("%d", hits[i].group);
            m_list.SetItemText(row, 3, g);
        }
        m_list.SetItemData(row, DWORD(i));
        // Marks the hit cell red when the ticket's main hits equal all the main numbers of the
        // draw.
        if (hits[i].main == drawMain && hits[i].main > 0)
            m_list.SetCellColors(row, 2, RGB(255, 0, 0), COLORREF(-1), COLORREF(-1));
    }
    m_list.SetRedraw(TRUE);

    int row = 0;
    // The summary is given the whole set, so its counts also cover tickets beyond the kMaxRows
    // listed.
    for (const PrizeCheck::HitClass& c : PrizeCheck::Summarize(tickets, draw.data(), drawMain, drawExtra)) {
        m_summary.InsertItem(row, c.label.c_str());
        CString count;
        count.Format("%d", c.tickets);
        m_summary.SetItemText(row, 1, count);
        ++row;
    }
    CString note;
    if (n == 0)
        note = "没有可以对奖的号码。";
    else if (rows < n)
        note.Format("共%d注，列出命中最多的%d注。", int(n), int(rows));
    else
        note.Format("共%d注。", int(n));
    SetDlgItemText(IDC_NOTE, note);
}

bool CCheckPrizeDlg::OpenNumberFile(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        Tell("号码文件打开失败！");
        return false;
    }
    const ULONGLONG length = file.GetLength();
    // The -1 test has to come first, as length + 1 would wrap to 0 and pass the memory check. The
    // upper limit keeps the UINT cast of the read size below exact.
    if (length == ULONGLONG(-1) || !MemoryGuard::CanTake(length + 1) || length > 0x7FFFFFFF) {
        Tell("号码文件太大，无法读入！");
        return false;
    }
    // LoadText receives only a pointer, so the additional zero byte marks the end of the text.
    std::vector<char> text(size_t(length) + 1, '\0');
    size_t got = 0;
    // One Read may deliver less than asked for, so reading goes on until the length is reached or
    // nothing more comes; a short result is rejected afterwards.
    while (got < length) {
        const UINT n = file.Read(text.data() + got, UINT(length - got));
        if (!n)
            break;
        got += n;
    }
    if (got < length) {
        Tell("号码文件读取失败！");
        return false;
    }
    // Read into a fresh set, so a file without tickets leaves the one shown.
    CodeSet read(&m_fileContext);
    if (!read.Create(0, 0, 0, nullptr)) {
        Tell("没有打开的彩票，无法读入号码！");
        return false;
    }
    // A negative count is reported as lack of memory, zero as a file without tickets; in both
    // cases the set in use has not been touched.
    const int count = read.LoadText(text.data(), false, false, false);
    if (count < 0) {
        Tell("号码太多，内存不足，无法读入！");
        return false;
    }
    if (count == 0) {
        Tell("号码文件中没有可以对奖的号码！");
        return false;
    }
    if (!m_fileSet.CopyFrom(read)) {
        Tell("号码太多，内存不足，无法读入！");
        return false;
    }
    // Set only after the copy succeeded, because a non-empty name is what switches Current() to
    // the file's tickets. The lists still show the old ones until the caller runs CheckIssue.
    m_sourceName = file.GetFileName();
    ShowSource();
    return true;
}

BOOL CCheckPrizeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (id == IDC_ISSUE && code == CBN_SELCHANGE) {
        const int sel = m_issue.GetCurSel();
        CheckIssue(sel >= 0 ? int(m_issue.GetItemData(sel)) : -1);
        return TRUE;
    }
    if (id == IDC_OPEN_FILE && code == BN_CLICKED) {
        CFileDialog dialog(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "号码文件(*.txt)|*.txt||", this);
        // Cancelling or a failed load skips the check and leaves the lists as they are; a loaded
        // file is checked against the same issue as before.
        if (dialog.DoModal() == IDOK && OpenNumberFile(dialog.GetPathName().GetString()))
            CheckIssue(m_checked);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

LRESULT CCheckPrizeDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HOST_NOTIFY) {
        // Draws added, edited or deleted beneath the box: the issue checked stays, and is checked
        // again against its draw as it now stands.
        FillIssues();
        CheckIssue(m_checked);
        return 0;
    }
    return CBaseDialog::WindowProc(message, wParam, lParam);
}

CCheckPrize::CCheckPrize() {
    std::lock_guard<std::mutex> lock(g_objectsMutex);
    // Registers the ICheckPrize address, the same pointer QueryInterface hands out. The destructor
    // has to use the same cast, or the entry would not be found if the two addresses differed.
    Objects().insert(static_cast<ICheckPrize*>(this));
}

CCheckPrize::~CCheckPrize() {
    std::lock_guard<std::mutex> lock(g_objectsMutex);
    Objects().erase(static_cast<ICheckPrize*>(this));
}

// Compares addresses only and never dereferences object, so it can be asked about a pointer of
// unknown origin.
bool CCheckPrize::IsOwn(void* object) {
    std::lock_guard<std::mutex> lock(g_objectsMutex);
    return Objects().count(object) != 0;
}

int CCheckPrize::QueryInterface(void** out) {
    if (out)
        *out = static_cast<ICheckPrize*>(this);
    return 1;
}

void CCheckPrize::GetKey(ComponentKey* out) {
    if (out)
        *out = ComponentKey::Make("ZovCode.dll", "ICheckPrize");
}

// Returns 1 however the box was closed. SetOf gives null for tickets that are not a set of this
// module.
int CCheckPrize::Run(IZovMain* host, ICodeData* tickets, HWND parent) {
    CodeSet* set = CCodeData::SetOf(tickets);
    if (host)
        HostLotteryContext::SetModuleHost(host);
    // Without a set of this module the check still runs, on number files only.
    HostLotteryContext context(host);
    // Declared after context and before dialog, so that the dialog is destroyed first, then the
    // set, then the context it points to.
    CodeSet empty(&context);
    if (!set) {
        empty.Create(0, 0, 0, nullptr);
        set = &empty;
    }
    CCheckPrizeDlg dialog(host, set, CWnd::FromHandle(parent));
    dialog.DoModal();
    return 1;
}
