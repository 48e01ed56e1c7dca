#include "components/services/pubfunc/Parsers.h"
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>
#include "interfaces/ConditionRecords.h"

namespace zovother {
namespace {

const char kNoNumber[] = "您没有输入有效数字！";
const char kNoRangeStart[] = "使用'-'符号指定范围时，前面的数字不能为空！";
const char kNoRangeEnd[] = "使用'-'符号指定范围时，后面的数字不能为空！";
const char kRangeReversed[] = "使用'-'符号指定范围时，前面的数字必须小于后面的数字！";
const char kBadFormat[] = "您输入的排列格式不正确！";
const char kBadArrangeChar[] = "您输入的排列序列包含无效字符！";
const char kAllStars[] = "您输入的排列序列任何一组不可以全为'*'号！";

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

void Fail(CString* error, const char* text) {
    if (error)
        *error = text;
}

template <class... A> void FailFormat(CString* error, const char* format, A... args) {
    if (error)
        error->Format(format, args...);
}

// Value lists keep the first occurrence of each value, in text order.
void RemoveDuplicates(CUIntArray* out) {
    std::unordered_set<UINT> seen;
    CUIntArray kept;
    for (int i = 0; i < out->GetSize(); ++i)
        if (seen.insert(out->GetAt(i)).second)
            kept.Add(out->GetAt(i));
    out->Copy(kept);
}

void ResetFlags(CUIntArray* flags, int count) {
    flags->RemoveAll();
    flags->SetSize(count);
}

bool AnyFlag(const CUIntArray& flags) {
    for (int i = 0; i < flags.GetSize(); ++i)
        if (flags.GetAt(i))
            return true;
    return false;
}

// Numbers typed without a digit limit saturate here, above every UINT limit.
constexpr uint64_t kSaturated = uint64_t(UINT32_MAX) + 1;
uint64_t AddDigit(uint64_t value, char ch) { return std::min<uint64_t>(value * 10 + uint64_t(ch - '0'), kSaturated); }

// Wildcard groups expanded position by position, each '*' replaced in place by every symbol.
std::vector<std::string> ExpandStars(std::vector<std::string> groups, int width, const CString& alphabet) {
    for (int p = 0; p < width; ++p) {
        std::vector<std::string> next;
        for (const std::string& g : groups) {
            if (g[size_t(p)] != '*') {
                next.push_back(g);
                continue;
            }
            for (int a = 0; a < alphabet.GetLength(); ++a) {
                std::string copy = g;
                copy[size_t(p)] = alphabet[a];
                next.push_back(copy);
            }
        }
        groups.swap(next);
    }
    return groups;
}

UINT GroupValue(const std::string& g) {
    UINT v = 0;
    for (char ch : g)
        v = v * 10 + UINT(ch - '0');
    return v;
}

}  // namespace

BOOL ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) {
    ResetFlags(flags, 10);
    if (text->IsEmpty()) {
        Fail(error, kNoNumber);
        return FALSE;
    }
    std::string kept;
    for (char ch : text->str())
        if (IsDigit(ch) || ch == '-')
            kept += ch;
    *text = CString(kept);

    bool digitJustRead = false;
    int last = 0;
    for (size_t i = 0; i < kept.size(); ++i) {
        char ch = kept[i];
        if (IsDigit(ch)) {
            int v = ch - '0';
            if (v < min || v > max) {
                FailFormat(error, "数字范围为%d到%d之间！", min, max);
                return FALSE;
            }
            flags->SetAt(v, 1);
            last = v;
            digitJustRead = true;
            continue;
        }
        if (!digitJustRead) {
            Fail(error, kNoRangeStart);
            return FALSE;
        }
        if (i + 1 >= kept.size() || !IsDigit(kept[i + 1])) {
            Fail(error, kNoRangeEnd);
            return FALSE;
        }
        int end = kept[i + 1] - '0';
        if (last > end) {
            Fail(error, kRangeReversed);
            return FALSE;
        }
        for (int v = last + 1; v < end; ++v) {
            if (v < min || v > max) {
                FailFormat(error, "数字范围为%d到%d之间！", min, max);
                return FALSE;
            }
            flags->SetAt(v, 1);
        }
        // The end digit is read next as a digit of its own.
        digitJustRead = false;
    }
    if (!AnyFlag(*flags)) {
        Fail(error, kNoNumber);
        return FALSE;
    }
    return TRUE;
}

BOOL ParseSignedDigits(const CString& text, CIntArray* out, CString* error) {
    std::vector<int> values;
    int state = 0;
    int last = 0;
    for (char ch : text.str()) {
        if (ch == ',') {
            state = 0;
            last = 0;
        } else if (ch == '-') {
            state = (state + 1) % 4;
        } else if (IsDigit(ch)) {
            int v = ch - '0';
            switch (state) {
            case 0:
                values.push_back(v);
                last = v;
                state = 1;
                break;
            case 1:
                values.push_back(-v);
                last = -v;
                break;
            default: {
                int end = state == 2 ? v : -v;
                if (last >= end) {
                    Fail(error, "输入格式不正确");
                    return FALSE;
                }
                for (int x = last + 1; x <= end; ++x)
                    values.push_back(x);
                break;
            }
            }
        } else {
            Fail(error, "输入错误，含有无法解析的字符");
            return FALSE;
        }
    }
    out->RemoveAll();
    for (int v : values)
        out->Add(v);
    return TRUE;
}

BOOL ParseNumberFlags(const CString& text, CUIntArray* flags, int min, int max, CString* error) {
    ResetFlags(flags, 100);
    if (text.IsEmpty()) {
        Fail(error, kNoNumber);
        return FALSE;
    }
    const std::string& s = text.str();
    int current = -1;
    int digits = 0;
    auto flagCurrent = [&]() {
        if (current < 0)
            return true;
        if (current < min || current > max) {
            FailFormat(error, "数字范围为%d到%d之间！", min, max);
            return false;
        }
        flags->SetAt(current, 1);
        current = -1;
        digits = 0;
        return true;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        if (IsDigit(ch)) {
            if (++digits == 1) {
                current = ch - '0';
            } else if (digits == 2) {
                current = current * 10 + (ch - '0');
            } else {
                FailFormat(error, "数字范围为%d到%d之间！", min, max);
                return FALSE;
            }
        } else if (ch == ' ' || ch == ',') {
            if (!flagCurrent())
                return FALSE;
        } else if (ch == '-') {
            if (digits == 0) {
                Fail(error, kNoRangeStart);
                return FALSE;
            }
            int end = -1;
            if (i + 1 < s.size() && IsDigit(s[i + 1])) {
                end = s[i + 1] - '0';
                if (i + 2 < s.size() && IsDigit(s[i + 2]))
                    end = end * 10 + (s[i + 2] - '0');
            }
            if (end < 0) {
                Fail(error, kNoRangeEnd);
                return FALSE;
            }
            if (current > end) {
                Fail(error, kRangeReversed);
                return FALSE;
            }
            for (int v = current; v < end; ++v) {
                if (v < min || v > max) {
                    FailFormat(error, "本级容错范围为%d到%d之间！", min, max);
                    return FALSE;
                }
                flags->SetAt(v, 1);
            }
            // The end number is read again as an ordinary number.
            current = -1;
            digits = 0;
        } else {
            Fail(error, kNoNumber);
            return FALSE;
        }
    }
    if (!flagCurrent())
        return FALSE;
    if (!AnyFlag(*flags)) {
        Fail(error, kNoNumber);
        return FALSE;
    }
    return TRUE;
}

namespace {

// The list scanner shared by ParseNumberList and ParseToleranceList. Values outside [min, max]
// are not expanded; the scan goes on so that a format error is still the one reported.
struct ListScan {
    uint64_t min = 0;
    uint64_t max = 0;
    bool secondDashFails = false;
    // A skipped character between two digits would join them ("1;2" read as 12): refuse it.
    bool splitNumberFails = false;
    std::vector<UINT> values;
    bool outOfRange = false;
    uint64_t largest = 0;
    const char* error = nullptr;

    bool Run(const std::string& s) {
        uint64_t current = 0, start = 0;
        bool digits = false, inRange = false, skipped = false;
        auto close = [&]() {
            if (inRange) {
                if (!digits) {
                    error = kNoRangeEnd;
                    return false;
                }
                if (current < start) {
                    error = kRangeReversed;
                    return false;
                }
                Take(start, current);
                inRange = false;
            } else if (digits) {
                Take(current, current);
            }
            current = 0;
            digits = false;
            return true;
        };
        for (char ch : s) {
            if (IsDigit(ch)) {
                if (digits && skipped && splitNumberFails) {
                    error = "输入格式不正确！";
                    return false;
                }
                current = AddDigit(current, ch);
                digits = true;
                skipped = false;
                continue;
            }
            skipped = false;
            if (ch == '-') {
                if (inRange && secondDashFails) {
                    error = "输入格式不正确！";
                    return false;
                }
                if (!digits) {
                    error = kNoRangeStart;
                    return false;
                }
                start = current;
                inRange = true;
                current = 0;
                digits = false;
            } else if (ch == ' ' || ch == ',') {
                if (!close())
                    return false;
            } else {
                skipped = true;
            }
        }
        return close();
    }

    void Take(uint64_t from, uint64_t to) {
        largest = std::max(largest, to);
        if (from < min || to > max) {
            outOfRange = true;
            return;
        }
        for (uint64_t v = from; v <= to; ++v)
            values.push_back(UINT(v));
    }
};

void Store(const std::vector<UINT>& values, CUIntArray* out) {
    out->RemoveAll();
    for (UINT v : values)
        out->Add(v);
    RemoveDuplicates(out);
}

}  // namespace

BOOL ParseNumberList(const CString& text, CUIntArray* out, UINT min, UINT max, CString* error) {
    out->RemoveAll();
    if (text.IsEmpty()) {
        Fail(error, kNoNumber);
        return FALSE;
    }
    ListScan scan;
    scan.min = min;
    scan.max = max;
    if (!scan.Run(text.str())) {
        Fail(error, scan.error);
        return FALSE;
    }
    if (scan.outOfRange) {
        FailFormat(error, "数字范围应该在%d和%d之间", int(min), int(max));
        return FALSE;
    }
    if (scan.values.empty()) {
        Fail(error, kNoNumber);
        return FALSE;
    }
    Store(scan.values, out);
    return TRUE;
}

BOOL ParseToleranceList(const char* text, CUIntArray* out, int conditionCount, CString* error) {
    std::string s = text ? text : "";
    size_t first = s.find_first_not_of(" \t\r\n");
    s.erase(0, first == std::string::npos ? s.size() : first);
    if (s.empty()) {
        Fail(error, kNoNumber);
        return FALSE;
    }
    // 0123 stands for 0,1,2,3: the digits right after a leading 0 are single values.
    if (s.size() >= 2 && s[0] == '0') {
        size_t end = 1;
        while (end < s.size() && IsDigit(s[end]))
            ++end;
        std::string spread = "0,";
        for (size_t i = 1; i < end; ++i) {
            spread += s[i];
            spread += ',';
        }
        while (!spread.empty() && spread.back() == ',')
            spread.pop_back();
        s = spread + s.substr(end);
    }
    ListScan scan;
    scan.min = 0;
    scan.max = conditionCount < 0 ? 0 : uint64_t(conditionCount);
    scan.secondDashFails = true;
    scan.splitNumberFails = true;
    if (!scan.Run(s)) {
        Fail(error, scan.error);
        return FALSE;
    }
    if (scan.values.empty() && !scan.outOfRange) {
        Fail(error, kNoNumber);
        return FALSE;
    }
    CUIntArray values;
    Store(scan.values, &values);
    uint64_t largest = scan.largest;
    if (largest == 0) {
        Fail(error, "0不可以单独做为容错数，0表示全部正确！");
        return FALSE;
    }
    if (scan.outOfRange || largest > uint64_t(std::max(conditionCount, 0))) {
        FailFormat(error, "容错数（%d）必须小于或等于允许容错的条件项数（%d）！",
                   int(std::min<uint64_t>(largest, INT32_MAX)), conditionCount);
        return FALSE;
    }
    if (values.GetSize() == conditionCount + 1) {
        FailFormat(error, "容错的数量（%d）必须小于或等于允许容错的条件项数（%d）！", values.GetSize(), conditionCount);
        return FALSE;
    }
    // A refused text leaves the caller's list as it was.
    out->Copy(values);
    return TRUE;
}

BOOL ParseArrangementList(int width, const CString& alphabet, const CString& text, CUIntArray* out,
                          CString* error) {
    out->RemoveAll();
    std::vector<std::string> groups;
    std::string current;
    size_t collected = 0;
    auto closeGroup = [&]() {
        if (!current.empty() && int(current.size()) != width) {
            FailFormat(error, "您输入的排列位数必须为%d位！", width);
            return false;
        }
        if (!current.empty())
            groups.push_back(current);
        current.clear();
        return true;
    };
    for (char ch : text.str()) {
        if (!alphabet.IsEmpty() && (ch == '*' || alphabet.Find(ch) >= 0)) {
            current += ch;
            ++collected;
        } else if (!alphabet.IsEmpty() && (ch == ' ' || ch == ',')) {
            if (!closeGroup())
                return FALSE;
        } else {
            Fail(error, kBadArrangeChar);
            return FALSE;
        }
    }
    if (!closeGroup())
        return FALSE;
    if (collected == 0) {
        Fail(error, "没有输入有效排列序列！");
        return FALSE;
    }
    if (width <= 0 || collected % size_t(width) != 0) {
        FailFormat(error, "您输入的排列位数必须为%d位！", width);
        return FALSE;
    }
    for (const std::string& g : groups)
        if (g.find_first_not_of('*') == std::string::npos) {
            Fail(error, kAllStars);
            return FALSE;
        }
    for (const std::string& g : ExpandStars(groups, width, alphabet))
        out->Add(GroupValue(g));
    RemoveDuplicates(out);
    return TRUE;
}

BOOL ParseCountArrangement(int width, const CString& alphabet, CString* text, int total, CUIntArray* out,
                           CString* error) {
    if (width <= 0 || text->GetLength() < width) {
        Fail(error, kBadFormat);
        return FALSE;
    }
    out->RemoveAll();
    *text += " ";
    std::string collected;
    for (char ch : text->str()) {
        if (ch == ' ' || ch == ',')
            continue;
        if (ch == '*' || (!alphabet.IsEmpty() && alphabet.Find(ch) >= 0)) {
            collected += ch;
            continue;
        }
        Fail(error, kBadArrangeChar);
        return FALSE;
    }
    std::vector<std::string> groups;
    for (size_t at = 0; at + size_t(width) <= collected.size(); at += size_t(width))
        groups.push_back(collected.substr(at, size_t(width)));
    for (const std::string& g : groups) {
        int sum = 0, stars = 0;
        for (char ch : g)
            ch == '*' ? ++stars : sum += ch - '0';
        if (stars == width) {
            Fail(error, kAllStars);
            return FALSE;
        }
        if ((stars == 0 && sum != total) || (stars > 0 && sum > total)) {
            Fail(error, "您输入的排列个数总和必须等于奖号位数！");
            return FALSE;
        }
    }
    for (const std::string& g : ExpandStars(groups, width, alphabet)) {
        int sum = 0;
        for (char ch : g)
            sum += ch - '0';
        if (sum == total)
            out->Add(GroupValue(g));
    }
    RemoveDuplicates(out);
    return TRUE;
}

BOOL ParseCodeGroups(CodeGroups kind, int total, int width, const BYTE* allowed, const char* text,
                     CString* error, BYTE** codes, int* size) {
    *codes = nullptr;
    *size = 0;
    size_t length = text ? std::strlen(text) : 0;
    if (length == 0 || width <= 0) {
        Fail(error, kBadFormat);
        return FALSE;
    }
    BYTE* buffer = static_cast<BYTE*>(ZovAlloc(length));
    if (!buffer) {
        Fail(error, kBadFormat);
        return FALSE;
    }
    auto fail = [&]() {
        ZovFree(buffer);
        Fail(error, kBadFormat);
        return FALSE;
    };
    int groups = 0, k = 0;
    auto complete = [&]() {
        BYTE* g = buffer + size_t(groups) * size_t(width);
        if (kind == CodeGroups::Sorted)
            std::sort(g, g + width);
        if (kind == CodeGroups::Sum) {
            int sum = 0;
            for (int i = 0; i < width; ++i)
                sum += g[i] == 255 ? 0 : g[i];
            if (sum != total)
                return false;
        }
        ++groups;
        k = 0;
        return true;
    };
    for (size_t i = 0; i < length; ++i) {
        char ch = text[i];
        if (IsDigit(ch) || ch == '*') {
            if (ch == '*' && kind == CodeGroups::Sorted)
                return fail();
            if (IsDigit(ch) && allowed && !allowed[ch - '0'])
                return fail();
            if (k >= width)
                return fail();
            buffer[size_t(groups) * size_t(width) + size_t(k)] = ch == '*' ? 255 : BYTE(ch - '0');
            ++k;
        } else if (ch == ' ' || ch == ',' || ch == '\n') {
            if (k == 0)
                continue;
            if (k != width || !complete())
                return fail();
        } else if (ch != '\r') {
            return fail();
        }
    }
    char lastChar = text[length - 1];
    if (IsDigit(lastChar) || lastChar == '*') {
        if (k != width || !complete())
            return fail();
    }
    *codes = buffer;
    *size = groups * width;
    return TRUE;
}

CString FormatRangeText(const CUIntArray& flags) {
    CString text;
    int runStart = -1, previous = -1;
    for (int i = 0; i < flags.GetSize(); ++i) {
        if (!flags.GetAt(i))
            continue;
        if (previous < 0) {
            text.AppendFormat("%d", i);
            runStart = i;
        } else if (i != previous + 1) {
            if (previous != runStart)
                text.AppendFormat("-%d", previous);
            text.AppendFormat(",%d", i);
            runStart = i;
        }
        previous = i;
    }
    if (previous >= 0 && previous != runStart)
        text.AppendFormat("-%d", previous);
    return text;
}

void CopyText(char* out, int size, const char* text) {
    if (!out || size <= 0)
        return;
    size_t room = size_t(size) - 1;
    size_t length = 0;
    const char* p = text ? text : "";
    // Whole characters only: a lead byte without room for its trail byte is left out.
    while (p[length]) {
        size_t step = (BYTE(p[length]) >= 0x81 && p[length + 1]) ? 2 : 1;
        if (length + step > room)
            break;
        length += step;
    }
    std::memcpy(out, p, length);
    out[length] = 0;
}

}  // namespace zovother
