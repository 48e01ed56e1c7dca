#include "components/services/pubfunc/PubFunc.h"
#include <cstdio>
#include <cstring>
#include "components/services/ServicesApp.h"
#include "components/services/pubfunc/Parsers.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Time.h"

namespace zovother {

int CPubFunc::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CPubFunc::GetKey(ComponentKey* out) { *out = PubFuncComponentKey(); }

int CPubFunc::Initialize(IZovMain* host) {
    ServicesApp().BindHost(host);
    return 1;
}

void CPubFunc::Destroy(int flags) {
    if (flags & 1)
        delete this;
    else
        this->~CPubFunc();
}

COLORREF CPubFunc::GetValueColor(int value, int value2, float average) {
    // Thresholds are the multiplied average truncated toward zero.
    int high = int(1.2 * average);
    int twice = int(2 * average);
    int tenfold = int(10 * average);
    if (value > high)
        return value < twice ? RGB(0, 128, 0) : RGB(0, 0, 0);
    return (value2 < twice || value2 > tenfold) ? RGB(0, 0, 255) : RGB(255, 0, 0);
}

void CPubFunc::FormatDrawInfo(char* out, char* nextOut) {
    IDrawData* data = ServicesApp().drawData;
    int count = data ? data->GetDrawCount(DRAW_VIEW_LOTTERY) : 0;
    if (!data || data->GetDrawCount(DRAW_VIEW_ANALYSIS) <= 0 || count <= 0) {
        CopyText(out, DRAWINFO_TEXT_SIZE, "（当前没有开奖号码信息）");
        return;
    }
    // The analysis view's latest issue, found among the lottery's own draws from the end.
    int n = count - 1;
    if (IDrawRecord* latest = data->GetDraw(-2, DRAW_VIEW_ANALYSIS)) {
        int issue = latest->GetIssue();
        for (int i = count - 1; i >= 0; --i) {
            IDrawRecord* r = data->GetDraw(i, DRAW_VIEW_LOTTERY);
            if (r && r->GetIssue() == issue) {
                n = i;
                break;
            }
        }
    }
    IDrawRecord* record = data->GetDraw(n, DRAW_VIEW_LOTTERY);
    if (!record) {
        CopyText(out, DRAWINFO_TEXT_SIZE, "（当前没有开奖号码信息）");
        return;
    }
    const LotteryDescription* desc = data->GetLotteryInfo();
    CTime when;
    record->GetDate(&when, 0);
    CString date;
    if (desc && desc->drawsPerDay > 1)
        date.Format("开奖时间 %04d-%02d-%02d %02d:%02d", when.GetYear(), when.GetMonth(), when.GetDay(),
                    when.GetHour(), when.GetMinute());
    else
        date.Format("日期 %04d-%02d-%02d", when.GetYear(), when.GetMonth(), when.GetDay());
    CString issue;
    issue.Format("期号 %0*d", int(data->GetIssueFormat() >> 16), record->GetIssue());
    const char* drawText = data->GetDrawText(n, DRAW_VIEW_LOTTERY, 1, 1);
    CString numbers = drawText ? drawText : "";
    CString numberText;
    if (desc && (desc->options & LOTTERY_OPT_TEST)) {
        const uint8_t* b = record->GetNumbers();
        if (b[5] > 9)
            numberText.Format("%d机%d球 试机号 （无） 开奖号 %s", b[3], b[4], (LPCTSTR)numbers);
        else
            numberText.Format("%d机%d球 试机号 %d%d%d 开奖号 %s", b[3], b[4], b[5], b[6], b[7], (LPCTSTR)numbers);
    } else {
        numberText.Format("奖号 %s", (LPCTSTR)numbers);
    }
    CString line;
    line.Format("%s %s %s", (LPCTSTR)date, (LPCTSTR)issue, (LPCTSTR)numberText);
    CopyText(out, DRAWINFO_TEXT_SIZE, line);

    CString next;
    if (n < count - 1) {
        const char* nextText = data->GetDrawText(n + 1, DRAW_VIEW_LOTTERY, 1, 1);
        next.Format(" 下期奖号 %s", nextText ? nextText : "");
    } else if (IDrawRecord* test = data->GetSpecialDraw(2)) {
        const uint8_t* b = test->GetNumbers();
        next.Format(" 今日试机号 %d机%d球 %d%d%d", b[3], b[4], b[5], b[6], b[7]);
    }
    CopyText(nextOut, DRAWINFO_NEXT_SIZE, next);
}

namespace {
char g_prefix[64];
}

const char* CPubFunc::GetSettingsPrefix(int flags) {
    CString text;
    if (IDrawData* data = ServicesApp().drawData) {
        if (flags & 0x1) {
            switch (data->GetFamily(DRAW_VIEW_ANALYSIS)) {
            case FAMILY_DIGIT: text += "SZ"; break;
            case FAMILY_BALL: text += "LT"; break;
            case FAMILY_FURTHER: text += "ST"; break;
            case FAMILY_CARD: text += "PK"; break;
            case FAMILY_FURTHER8: text += "PT"; break;
            default: break;
            }
        }
        if (flags & 0x2)
            text.AppendFormat("%08X", unsigned(data->GetLotteryId()));
        if (flags & 0x10)
            text.AppendFormat("%d", data->GetCodeType() & 0xFF);
        if (flags & 0x20) {
            int id = 0;
            data->GetPlayType(&id, nullptr);
            text.AppendFormat("%d", id);
        }
        if (flags & 0x40) {
            int id = 0;
            data->GetAnalysisMode(&id, nullptr);
            text.AppendFormat("%d", id);
        }
        if (flags & 0x100)
            text.AppendFormat("%d", data->GetNumberCount(DRAW_VIEW_ANALYSIS));
        if (flags & 0x1000)
            text.AppendFormat("%d", data->GetMaxNumber(DRAW_VIEW_ANALYSIS));
        if (flags & 0x2000)
            text.AppendFormat("%d", data->GetMinNumber(DRAW_VIEW_ANALYSIS));
    }
    CopyText(g_prefix, sizeof g_prefix, text);
    return g_prefix;
}

const char* CPubFunc::GetIssueLabel(int x) {
    CString label;
    if (IDrawData* data = ServicesApp().drawData) {
        const char* name = data->GetName(255);
        label.Format("%s-%d期-", name ? name : "", data->GetNextIssue(x));
    }
    CopyText(m_issueLabel, sizeof m_issueLabel, label);
    return m_issueLabel;
}

CString FolderMemoryPath() {
    IConfig* config = ServicesApp().config;
    const char* temp = config ? config->GetPath(CFG_PATH_TEMP) : nullptr;
    return CString(temp ? temp : "") + "ZovFolder.ini";
}


CString CPubFunc::FormatFullWidth(int value, int width) {
    CString plain;
    if (width > 0)
        plain.Format("%0*d", width, value);
    else
        plain.Format("%d", value);
    static const char* const kDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    CString wide;
    for (char ch : plain.str())
        wide += ch == '-' ? "－" : kDigits[ch - '0'];
    return wide;
}

void CPubFunc::DeleteFiles(const char* folder, const char* pattern) {
    CString spec = PathWithSeparator(folder ? folder : "") + (pattern ? pattern : "");
    CFileFind find;
    BOOL more = find.FindFile(spec);
    while (more) {
        more = find.FindNextFile();
        if (!find.IsDirectory())
            DeleteFile(find.GetFilePath());
    }
}

BOOL CPubFunc::ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) {
    return zovother::ParseDigitFlags(text, flags, min, max, error);
}

BOOL CPubFunc::ParseSignedDigits(CString text, CIntArray* out, CString* error) {
    return zovother::ParseSignedDigits(text, out, error);
}

BOOL CPubFunc::ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) {
    return zovother::ParseNumberFlags(*text, flags, min, max, error);
}

BOOL CPubFunc::ParseNumberList(CString* text, CUIntArray* out, UINT min, UINT max, CString* error) {
    return zovother::ParseNumberList(*text, out, min, max, error);
}

BOOL CPubFunc::ParseArrangementList(int width, CString* alphabet, CString* text, CUIntArray* out, CString* error) {
    return zovother::ParseArrangementList(width, *alphabet, *text, out, error);
}

BOOL CPubFunc::ParseCountArrangement(int width, CString* alphabet, CString* text, CUIntArray* out,
                                     CString* error) {
    IDrawData* data = ServicesApp().drawData;
    int total = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 0;
    return zovother::ParseCountArrangement(width, *alphabet, text, total, out, error);
}

BOOL CPubFunc::ParseToleranceList(const char* text, CUIntArray* out, int conditionCount, char* error) {
    CString message;
    BOOL ok = zovother::ParseToleranceList(text, out, conditionCount, &message);
    if (!ok)
        CopyText(error, PARSER_ERROR_SIZE, message);
    return ok;
}

namespace {
BOOL CodeGroupsToBuffer(CodeGroups kind, int total, int width, const BYTE* allowed, const char* text, char* error,
                        BYTE** codes, int* size) {
    CString message;
    BOOL ok = ParseCodeGroups(kind, total, width, allowed, text, &message, codes, size);
    if (!ok)
        CopyText(error, PARSER_ERROR_SIZE, message);
    return ok;
}
}  // namespace

BOOL CPubFunc::ParseCodeList(int width, const BYTE* allowed, const char* text, char* error, BYTE** codes,
                             int* size) {
    return CodeGroupsToBuffer(CodeGroups::Plain, 0, width, allowed, text, error, codes, size);
}

BOOL CPubFunc::ParseSortedGroups(int width, const BYTE* allowed, const char* text, char* error, BYTE** codes,
                                 int* size) {
    return CodeGroupsToBuffer(CodeGroups::Sorted, 0, width, allowed, text, error, codes, size);
}

BOOL CPubFunc::ParseSumGroups(int total, int width, const BYTE* allowed, const char* text, char* error,
                              BYTE** codes, int* size) {
    return CodeGroupsToBuffer(CodeGroups::Sum, total, width, allowed, text, error, codes, size);
}

void CPubFunc::FormatRangeText(int mode, CUIntArray* flags, char* out, int size) {
    if (mode != 1 || !flags)
        return;
    CopyText(out, size, zovother::FormatRangeText(*flags));
}

}  // namespace zovother
