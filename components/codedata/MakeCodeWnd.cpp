/*
 * Runs the number-making window: a dialog with three tab pages (random, bankers, wheel) and the
 * component object that creates and places it for a parent. A press on the make button goes
 * through OnCommand to MakeNumbers, which lets MakeInto read the current page and fill a copy of
 * the set; the copy replaces the set only when tickets were made. A computed wheel is kept between
 * presses and dropped when its numbers or its guarantee change. The parent hears of results and
 * button presses through WM_MAKECODE_NOTIFY. Live component objects are listed in a registry under
 * a mutex.
 */
#include "components/codedata/MakeCodeWnd.h"
#include "components/codedata/CodeData.h"
#include "components/codedata/HostLotteryContext.h"
#include "components/codedata/MakeCode.h"
#include "components/codedata/MemoryGuard.h"
#include "components/codedata/Wheel.h"
#include "interfaces/Lottery.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace {
// The wheel's search is cut to what keeps the wait to a few seconds: small wheels get restarts
// and a local search (they then reach the known best sizes), large ones one greedy pass.
constexpr uint64_t kSearchedWheelCandidates = 20000;
// Used only for wheels within the candidate limit above; larger ones get one start and no search
// steps.
constexpr int kWheelRestarts = 4;
constexpr uint64_t kWheelSearchSteps = 5000;
// The set also changes where this window is not told (the grids' edits, files, the reduce): the
// count is checked this often.
constexpr UINT_PTR kCountTimer = 1;
constexpr UINT kCountCheckMs = 300;

std::mutex g_objectsMutex;
// Built on first use, so it exists whatever the order of static initialisation. Callers hold
// g_objectsMutex.
std::set<const void*>& Objects() {
    static std::set<const void*> objects;
    return objects;
}

// The value is the place in the list plus one: A is 1, T is 10, K is 13, in either case of letter.
// strchr also finds the terminating zero, so c itself is tested to keep '\0' from counting as a
// card.
int CardValue(char c) {
    static const char kCards[] = "A23456789TJQK";
    const char* at = std::strchr(kCards, std::toupper(static_cast<unsigned char>(c)));
    return c && at ? int(at - kCards) + 1 : -1;
}
} // namespace

bool ParseTypedNumbers(const char* text, uint32_t family, int lo, int hi, std::vector<uint8_t>* out) {
    // The result starts empty, and null text counts as valid input with no numbers. After a false
    // return, out holds the numbers read before the one out of range.
    out->clear();
    if (!text)
        return true;
    auto take = [&](int v) {
        if (v < lo || v > hi)
            return false;
        out->push_back(uint8_t(v));
        return true;
    };
    for (const char* p = text; *p;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // The second byte can have the code of an ASCII letter, which would be read as a card, so
        // both are skipped together. A lone lead byte at the end moves one step only, to stay
        // within the text.
        if (c >= 0x80) { // a GBK character (Chinese punctuation): two bytes
            p += p[1] ? 2 : 1;
            continue;
        }
        // Characters that name no card are passed over like separators, so a ten is typed as T,
        // not as 10.
        if (family == FAMILY_CARD) {
            if (CardValue(*p) > 0 && !take(CardValue(*p)))
                return false;
            ++p;
        } else if (!std::isdigit(c)) {
            ++p;
        } else if (family == FAMILY_DIGIT) {
            // Each digit is a number of its own here: 12 gives 1 and 2.
            if (!take(*p - '0'))
                return false;
            ++p;
        } else {
            const char* end = p;
            while (std::isdigit(static_cast<unsigned char>(*end)))
                ++end;
            // A run longer than two digits is read as two-digit numbers from the left.
            while (p < end) {
                // An odd digit at the end of a run stands alone: 010203 gives 1, 2, 3, and 123
                // gives 12 and 3.
                const int n = end - p >= 2 ? 2 : 1;
                if (!take(n == 2 ? (p[0] - '0') * 10 + (p[1] - '0') : p[0] - '0'))
                    return false;
                p += n;
            }
        }
    }
    return true;
}

// The controls of the three pages share the same area and overlap in this template; OnInitDialog
// attaches each to its tab page, which separates them.
const DialogTemplate& CMakeCodeDlg::Template() {
    static const DialogTemplate tpl = {
        IDD, "", 0, 0, 280, 156, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, "宋体", 9,
        {
            {IDC_TAB, "SysTabControl32", "", 4, 4, 272, 110, WS_TABSTOP},

            {IDC_RANDOM_LABEL, "Static", "注数：", 14, 29, 34, 10},
            {IDC_RANDOM_COUNT, "Edit", "10", 50, 27, 50, 13, WS_TABSTOP | ES_AUTOHSCROLL},
            {IDC_RANDOM_UNIQUE, "Button", "号码不重复", 110, 28, 70, 12, BS_CHECKBOX | WS_TABSTOP},
            {IDC_RANDOM_INFO, "Static", "", 14, 48, 252, 10},

            {IDC_BANKER_LABEL, "Static", "胆码：", 14, 29, 34, 10},
            {IDC_BANKERS, "Edit", "", 50, 27, 216, 13, WS_TABSTOP | ES_AUTOHSCROLL},
            {IDC_DRAG_LABEL, "Static", "拖码：", 14, 47, 34, 10},
            {IDC_DRAGS, "Edit", "", 50, 45, 216, 13, WS_TABSTOP | ES_AUTOHSCROLL},
            {IDC_BANKER_HINT, "Static", "", 14, 66, 252, 22},

            {IDC_WHEEL_LABEL, "Static", "号码：", 14, 29, 34, 10},
            {IDC_WHEEL_NUMBERS, "Edit", "", 50, 27, 216, 13, WS_TABSTOP | ES_AUTOHSCROLL},
            {IDC_GUARANTEE_LABEL, "Static", "保证：", 14, 47, 34, 10},
            {IDC_GUARANTEE, "ComboBox", "", 50, 45, 70, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
            {IDC_WHEEL_COUNT, "Button", "计算注数", 128, 44, 56, 15, WS_TABSTOP},
            {IDC_WHEEL_RESULT, "Static", "", 14, 66, 252, 10},
            {IDC_WHEEL_HINT, "Static", "", 14, 80, 252, 22},

            {IDC_APPEND, "Button", "追加到原有号码", 6, 120, 90, 12, BS_CHECKBOX | WS_TABSTOP},
            {IDC_SET_COUNT, "Static", "", 110, 121, 166, 10, SS_RIGHT},
            {IDC_MAKE, "Button", "生成", 6, 136, 64, 15, WS_TABSTOP},
            {IDC_FILTER, "Button", "缩水", 74, 136, 64, 15, WS_TABSTOP},
            {IDC_CHECKPRIZE, "Button", "对奖", 142, 136, 64, 15, WS_TABSTOP},
            {IDC_CLOSE, "Button", "关闭", 210, 136, 64, 15, WS_TABSTOP},
        }};
    return tpl;
}

// The set is held by pointer and not owned. It must outlive the window, whose timer reads it.
CMakeCodeDlg::CMakeCodeDlg(CodeSet* numbers, CWnd* parent) : CBaseChildDialog(Template(), parent), m_set(numbers) {}

bool CMakeCodeDlg::Balls() const {
    return !IsPositionalFamily(m_lottery.family);
}

// Attaches the controls, sorts them into pages, and then fills the hints from the open lottery.
// The lottery's format is read once here and used by the later input checks.
BOOL CMakeCodeDlg::OnInitDialog() {
    CBaseChildDialog::OnInitDialog();
    m_tab.SubclassDlgItem(IDC_TAB, this);
    m_count.SubclassDlgItem(IDC_RANDOM_COUNT, this);
    m_count.SetAllowedChars("0123456789");
    m_count.LimitText(8);
    m_unique.SubclassDlgItem(IDC_RANDOM_UNIQUE, this);
    m_unique.SetCheck(1);
    m_bankers.SubclassDlgItem(IDC_BANKERS, this);
    m_drags.SubclassDlgItem(IDC_DRAGS, this);
    m_wheelNumbers.SubclassDlgItem(IDC_WHEEL_NUMBERS, this);
    m_guarantee.SubclassDlgItem(IDC_GUARANTEE, this);
    m_compute.SubclassDlgItem(IDC_WHEEL_COUNT, this);
    m_append.SubclassDlgItem(IDC_APPEND, this);
    m_make.SubclassDlgItem(IDC_MAKE, this);
    m_filter.SubclassDlgItem(IDC_FILTER, this);
    m_check.SubclassDlgItem(IDC_CHECKPRIZE, this);
    m_close.SubclassDlgItem(IDC_CLOSE, this);

    m_tab.SetCaptionMargin(2);
    const struct {
        const char* title;
        std::vector<UINT> ids;
    } pages[] = {
        {"随机选号", {IDC_RANDOM_LABEL, IDC_RANDOM_COUNT, IDC_RANDOM_UNIQUE, IDC_RANDOM_INFO}},
        {"胆码选号", {IDC_BANKER_LABEL, IDC_BANKERS, IDC_DRAG_LABEL, IDC_DRAGS, IDC_BANKER_HINT}},
        {"旋转矩阵", {IDC_WHEEL_LABEL, IDC_WHEEL_NUMBERS, IDC_GUARANTEE_LABEL, IDC_GUARANTEE, IDC_WHEEL_COUNT,
                      IDC_WHEEL_RESULT, IDC_WHEEL_HINT}},
    };
    for (int i = 0; i < 3; ++i) {
        m_tab.AddTab(i, pages[i].title, nullptr);
        // An id left out of these lists would belong to no page; the buttons below the tab are
        // left out on purpose, as they serve all three.
        for (UINT id : pages[i].ids)
            m_tab.AttachPage(i, GetDlgItem(int(id)));
    }
    m_tab.SetCurSel(PAGE_RANDOM);

    // The open lottery's tickets, whatever the set holds now.
    CodeSet probe(m_set->Context());
    // If no lottery answers, m_lottery is not filled and its mainCount stays 0, which MakeNumbers
    // later takes as no open lottery.
    if (probe.Create(0, 0, 0, nullptr)) {
        m_lottery = probe.Layout().lottery;
        m_randomInfo.Format("共有%llu注不同的号码可供随机选取。",
                            static_cast<unsigned long long>(probe.MainUniverse().Count()));
        SetDlgItemText(IDC_RANDOM_INFO, m_randomInfo);
    }
    const LotteryFormat& lottery = m_lottery;
    CString hint;
    if (Balls()) {
        hint.Format("每注%d个号码：含全部胆码，其余从拖码中选取。号码%02d-%02d，以空格或逗号分隔。",
                    lottery.mainCount, lottery.minNumber, lottery.maxNumber);
    } else {
        hint.Format("每注%d位：每位取胆码或拖码，且含全部胆码。每个字符为一个号码，如：12。",
                    lottery.mainCount);
    }
    SetDlgItemText(IDC_BANKER_HINT, hint);
    if (Balls()) {
        // The list runs from the full ticket down to 2, and each item carries its t as item data,
        // so ComputeWheel need not work it out from the position. With six main numbers the
        // entries are 6, 5, 4, 3, 2, and index 1 selects 5.
        for (int t = lottery.mainCount; t >= 2; --t) {
            CString item;
            item.Format("中%d保%d", t, t);
            m_guarantee.SetItemData(m_guarantee.AddString(item), DWORD_PTR(t));
        }
        // The loop above adds nothing for a lottery of one number, so its single entry is added
        // here.
        if (lottery.mainCount == 1) {
            m_guarantee.SetItemData(m_guarantee.AddString("中1保1"), 1);
        }
        // The usual wheel keeps one number below the full ticket.
        m_guarantee.SetCurSel(lottery.mainCount >= 3 ? 1 : 0);
        hint.Format("从%02d-%02d中选%d个以上号码。中t保t：开奖号码有t个在所选号码中时，至少有一注含这t个。",
                    lottery.minNumber, lottery.maxNumber, lottery.mainCount + 1);
        SetDlgItemText(IDC_WHEEL_HINT, hint);
        SetDlgItemText(IDC_WHEEL_RESULT, "输入号码后点“计算注数”，注数显示后再生成。");
    } else {
        // Order or repetition matters in these families, so the wheel page stays visible but
        // cannot be used.
        for (UINT id : {IDC_WHEEL_NUMBERS, IDC_GUARANTEE, IDC_WHEEL_COUNT})
            GetDlgItem(int(id))->EnableWindow(FALSE);
        SetDlgItemText(IDC_WHEEL_RESULT, "旋转矩阵只用于乐透型（选号不排列）的彩票。");
    }
    UpdateSetCount();
    // Started after the first UpdateSetCount, so m_shownCount already holds a count to compare
    // with.
    SetTimer(kCountTimer, kCountCheckMs);
    return TRUE;
}

void CMakeCodeDlg::UpdateSetCount() {
    // The shown count is remembered, so the timer rewrites the text only after a change.
    m_shownCount = m_set->Count();
    CString text;
    text.Format("当前号码：%d注", m_shownCount);
    SetDlgItemText(IDC_SET_COUNT, text);
}

void CMakeCodeDlg::OnTimer(UINT_PTR id) {
    // Timers other than this window's own belong to the base class.
    if (id != kCountTimer) {
        CBaseChildDialog::OnTimer(id);
        return;
    }
    if (m_set->Count() != m_shownCount)
        UpdateSetCount();
}

void CMakeCodeDlg::Notify(int code) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_MAKECODE_NOTIFY, WPARAM(code), 0);
}

void CMakeCodeDlg::Tell(const char* text) {
    MessageBox(text, "提示信息", MB_ICONINFORMATION);
}

// Runs at each change of the wheel's numbers or guarantee, so a wheel marked ready matches what
// the page shows. For the other families the text saying that wheels do not apply is kept.
void CMakeCodeDlg::ResetWheel() {
    m_wheelReady = false;
    m_wheel.clear();
    m_wheelChosen.clear();
    if (Balls())
        SetDlgItemText(IDC_WHEEL_RESULT, "输入号码后点“计算注数”，注数显示后再生成。");
}

BOOL CMakeCodeDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    // The notification code is tested with the id, since an edit or a combo box sends other
    // notices that must not drop the wheel.
    if ((id == IDC_WHEEL_NUMBERS && code == EN_CHANGE) || (id == IDC_GUARANTEE && code == CBN_SELCHANGE)) {
        ResetWheel();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_MAKE:
            MakeNumbers();
            return TRUE;
        case IDC_WHEEL_COUNT:
            ComputeWheel();
            return TRUE;
        // The parent may destroy this window while it handles these: nothing follows them.
        case IDC_FILTER:
            Notify(MAKECODE_NOTIFY_FILTER);
            return TRUE;
        case IDC_CHECKPRIZE:
            Notify(MAKECODE_NOTIFY_CHECKPRIZE);
            return TRUE;
        case IDC_CLOSE:
            Notify(MAKECODE_NOTIFY_CLOSE);
            return TRUE;
        default:
            break;
        }
    }
    return CBaseChildDialog::OnCommand(wParam, lParam);
}

// Reads one edit into numbers within the lottery's range. On a bad number it shows the message
// with what as the field's name and puts the focus there, so callers just return on false.
bool CMakeCodeDlg::TypedNumbers(int editId, const char* what, std::vector<uint8_t>* out) {
    CString text;
    GetDlgItemText(editId, text);
    const LotteryFormat& lottery = m_lottery;
    if (ParseTypedNumbers(text.GetString(), lottery.family, lottery.minNumber, lottery.maxNumber, out))
        return true;
    CString message;
    if (lottery.family == FAMILY_DIGIT || lottery.family == FAMILY_CARD)
        message.Format("%s输入不正确！", what);
    else
        message.Format("%s输入不正确，号码应在%02d到%02d之间！", what, lottery.minNumber, lottery.maxNumber);
    Tell(message);
    GetDlgItem(editId)->SetFocus();
    return false;
}

bool CMakeCodeDlg::ComputeWheel() {
    // The old wheel goes first, so no failure below can leave it marked ready.
    ResetWheel();
    if (!Balls())
        return false;
    std::vector<uint8_t> chosen;
    if (!TypedNumbers(IDC_WHEEL_NUMBERS, "旋转矩阵的号码", &chosen))
        return false;
    // The wheel works on positions in this list, so a number typed twice must count once.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    const int k = m_lottery.mainCount;
    const int sel = m_guarantee.GetCurSel();
    // Without a selection the guarantee falls back to the full ticket.
    const int t = sel >= 0 ? int(m_guarantee.GetItemData(sel)) : k;
    CString message;
    // With k numbers or fewer there is at most one ticket, so k + 1 is the least that needs a
    // wheel.
    if (int(chosen.size()) <= k) {
        message.Format("旋转矩阵至少需要%d个不同的号码！", k + 1);
        Tell(message);
        return false;
    }
    std::vector<std::vector<uint8_t>> wheel;
    {
        // The block ends the wait cursor before one of the messages below can appear.
        CWaitCursor wait;
        const int v = int(chosen.size());
        // With k 6, 18 numbers give 18564 combinations and are searched; 19 give 27132, over the
        // limit of 20000, and get the single pass.
        const bool search = Binomial(v, k) <= kSearchedWheelCandidates;
        wheel = Wheel::Make(v, k, t, search ? kWheelRestarts : 1, 1, search ? kWheelSearchSteps : 0);
    }
    if (wheel.empty()) {
        Tell("选择的号码太多，无法计算旋转矩阵，请减少号码个数！");
        return false;
    }
    // Set only after the edits above: their change notices reset the wheel.
    m_wheel = std::move(wheel);
    m_wheelChosen = std::move(chosen);
    m_wheelReady = true;
    // chosen has been moved from, so the text takes its numbers from the members.
    message.Format("%d个号码 中%d保%d：共%d注（全部组合%llu注）。", int(m_wheelChosen.size()), t, t,
                   int(m_wheel.size()), static_cast<unsigned long long>(Binomial(int(m_wheelChosen.size()), k)));
    SetDlgItemText(IDC_WHEEL_RESULT, message);
    return true;
}

// Fills work from the given page and returns the number of tickets, or a negative value when
// memory does not suffice or the user stopped. Messages about unusable input are shown here, so
// MakeNumbers stays silent on 0.
int CMakeCodeDlg::MakeInto(CodeSet& work, int page, WorkSteps* steps) {
    switch (page) {
    case PAGE_RANDOM: {
        CString text;
        GetDlgItemText(IDC_RANDOM_COUNT, text);
        // The edit takes at most 8 digits, so the value fits an int.
        const int count = text.IsEmpty() ? 0 : std::atoi(text.GetString());
        if (count <= 0) {
            Tell("请输入要随机选取的注数！");
            m_count.SetFocus();
            return 0;
        }
        const bool unique = m_unique.GetCheck() != 0;
        const int made = MakeCode::RandomPicks(work, count, unique, true, steps);
        if (made == 0)
            Tell("没有可以选取的号码了：全部号码都已在其中！");
        // The line returns to its usual text unless the count was cut: asking for 100 with 60 left
        // reports both numbers. This clears a report from an earlier press.
        CString info = m_randomInfo;
        if (unique && made > 0 && made < count)
            info.Format("要选取%d注，但只有%d注不同的号码可供选取，已全部生成。", count, made);
        SetDlgItemText(IDC_RANDOM_INFO, info);
        return made;
    }
    case PAGE_BANKERS: {
        std::vector<uint8_t> bankers, drags;
        if (!TypedNumbers(IDC_BANKERS, "胆码", &bankers) || !TypedNumbers(IDC_DRAGS, "拖码", &drags))
            return 0;
        if (bankers.empty() && drags.empty()) {
            Tell("请输入胆码和拖码！");
            m_bankers.SetFocus();
            return 0;
        }
        // Bankers returns 0 for too many bankers as well as for too few numbers in all, so one
        // message names both conditions.
        const int made = MakeCode::Bankers(work, bankers, drags, steps);
        if (made == 0) {
            CString message;
            message.Format("胆码和拖码组不成号码：每注%d个号码，胆码不能多于%d个，胆码与拖码合起来要够一注！",
                           work.MainCount(), work.MainCount());
            Tell(message);
        }
        return made;
    }
    case PAGE_WHEEL: {
        // A wheel that was not counted beforehand is computed now, and its size is confirmed
        // before any ticket is made. A ready wheel has its size on the page already and is used
        // without a question.
        if (!m_wheelReady) {
            if (!ComputeWheel())
                return 0;
            CString question;
            question.Format("旋转矩阵共%d注，是否生成？", int(m_wheel.size()));
            if (MessageBox(question, "提示信息", MB_ICONQUESTION | MB_YESNO) != IDYES)
                return 0;
        }
        const int w = work.MainCount() + work.ExtraCount();
        std::vector<uint8_t> bytes;
        // Twice the plain size of the tickets is asked for, since the bytes and the set's own copy
        // exist at the same time.
        if (!MemoryGuard::CanTake(MemoryGuard::Multiply(m_wheel.size(), uint64_t(w) * 2)))
            return -1;
        bytes.reserve(m_wheel.size() * size_t(w));
        for (const auto& ticket : m_wheel) {
            // The ticket holds positions in the sorted numbers, which are turned into the numbers
            // themselves here.
            for (uint8_t i : ticket)
                bytes.push_back(m_wheelChosen[i]);
            // Zeros fill the extra places, so each record has the full w bytes that AppendRecords
            // counts on.
            bytes.insert(bytes.end(), size_t(work.ExtraCount()), uint8_t(0));
        }
        return work.AppendRecords(bytes.data(), m_wheel.size()) ? int(m_wheel.size()) : -1;
    }
    default:
        return 0;
    }
}

// Checks the lottery, prepares the copy, fills it and puts it in place of the set, in that order.
// The set is written at one point only, by the CopyFrom near the end.
bool CMakeCodeDlg::MakeNumbers() {
    const int page = m_tab.GetCurSel();
    // A set that has no format yet cannot be appended to, so the check box is ignored and the
    // lottery's format is used.
    const bool append = m_append.GetCheck() != 0 && m_set->MainCount() > 0;
    // The numbers are made on a copy, so a refusal or a lack of memory leaves the set as it was;
    // the copy keeps the set's own settings (wildcard), and replacing starts from the lottery's counts.
    if (m_lottery.mainCount <= 0) {
        Tell("没有打开的彩票，无法生成号码！");
        return false;
    }
    CodeSet work(m_set->Context());
    if (!work.CopyFrom(*m_set) || (!append && !work.Create(0, 0, 0, nullptr))) {
        Tell("号码数量太多，内存不足，无法生成！");
        return false;
    }
    // Appended tickets need the same main count as those already there. Wheel tickets carry no
    // real extra numbers, so they are not mixed with tickets that do.
    if (append && (work.MainCount() != work.Layout().lottery.mainCount ||
                   (page == PAGE_WHEEL && work.ExtraCount() > 0))) {
        Tell("原有号码与要生成的号码个数不同，不能追加，请去掉“追加到原有号码”！");
        return false;
    }
    int made;
    {
        // Many tickets show the progress dialog, whose cancel leaves the set as it was.
        CWaitCursor wait;
        WorkSteps steps(m_set->Context() ? m_set->Context()->GetHost() : nullptr, "生成号码进度框",
                        "正在生成号码，请等待 ...");
        made = MakeInto(work, page, &steps);
    }
    // Tested before the general negative case, because kCancelled is negative too and a stop by
    // the user needs no message about memory.
    if (made == MakeCode::kCancelled)
        return false;
    if (made < 0) {
        Tell("生成的号码太多，内存不足，无法生成！");
        return false;
    }
    if (made == 0)
        return false;
    if (!m_set->CopyFrom(work)) {
        Tell("生成的号码太多，内存不足，无法生成！");
        return false;
    }
    // The count is refreshed before the parent is told, and nothing in this window is touched
    // after Notify.
    UpdateSetCount();
    Notify(MAKECODE_NOTIFY_MADE);
    return true;
}

CMakeCodeWnd::CMakeCodeWnd() {
    std::lock_guard<std::mutex> lock(g_objectsMutex);
    // The address is stored as an IMakeCodeWnd pointer, the same one QueryInterface gives out. The
    // address of the whole object could differ from it, and IsOwn compares plain addresses.
    Objects().insert(static_cast<IMakeCodeWnd*>(this));
}

CMakeCodeWnd::~CMakeCodeWnd() {
    // The window is destroyed while the dialog object behind it still exists. This happens before
    // the lock is taken, so messages sent during the destruction do not run under the mutex.
    if (m_window && m_window->GetSafeHwnd())
        m_window->DestroyWindow();
    std::lock_guard<std::mutex> lock(g_objectsMutex);
    Objects().erase(static_cast<IMakeCodeWnd*>(this));
}

// Looks the address up without reading through it, so it can be asked about a pointer of unknown
// origin.
bool CMakeCodeWnd::IsOwn(void* object) {
    std::lock_guard<std::mutex> lock(g_objectsMutex);
    return Objects().count(object) != 0;
}

int CMakeCodeWnd::QueryInterface(void** out) {
    if (out)
        *out = static_cast<IMakeCodeWnd*>(this);
    return 1;
}

void CMakeCodeWnd::GetKey(ComponentKey* out) {
    if (out)
        *out = ComponentKey::Make("ZovCode.dll", "IMakeCodeWnd");
}

int CMakeCodeWnd::Create(IZovMain* host, ICodeData* numbers, HWND parent) {
    CodeSet* set = CCodeData::SetOf(numbers);
    CWnd* parentWnd = CWnd::FromHandle(parent);
    // One object has one window: a second Create is refused while the first dialog object exists.
    if (!set || !parentWnd || m_window)
        return 0;
    // Set before the dialog is made, because its OnInitDialog asks the set's context for the
    // lottery, and a context without its own host uses this one.
    if (host)
        HostLotteryContext::SetModuleHost(host);
    m_window = std::make_unique<CMakeCodeDlg>(set, parentWnd);
    if (!m_window->Create(CMakeCodeDlg::Template(), parentWnd)) {
        // The failed dialog is dropped, so a later Create is not refused by the check above.
        m_window.reset();
        return 0;
    }
    Resize();
    m_window->ShowWindow(SW_SHOW);
    return 1;
}

void CMakeCodeWnd::Resize() {
    if (!m_window || !m_window->GetSafeHwnd())
        return;
    // The window keeps its own size at the parent's top left; the parent lays out around it.
    const DialogTemplate& tpl = CMakeCodeDlg::Template();
    // The template's size is in dialog units and is converted to pixels for the move.
    m_window->MoveWindow(0, 0, DialogUnitsToPixels(tpl.cx), DialogUnitsToPixels(tpl.cy));
    m_window->UpdateSetCount();
}

void CMakeCodeWnd::GetClientRect(RECT* out) {
    if (!out)
        return;
    *out = RECT{0, 0, 0, 0};
    // Without a window the caller gets the empty rectangle set above rather than old contents.
    if (m_window && m_window->GetSafeHwnd())
        m_window->GetClientRect(out);
}

HWND CMakeCodeWnd::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}
