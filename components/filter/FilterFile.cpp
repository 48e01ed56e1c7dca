// The filter condition file ("ZOVFCDF") and the texts of the set.
#include "components/filter/ErrorText.h"
#include "components/filter/FilterModule.h"
#include "components/filter/ToleranceMap.h"
#include "components/filter/ZovFilter.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "toolkit/condition/BlockFile.h"
#include "toolkit/condition/GbkText.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

#pragma pack(push, 1)
// 93 bytes at the start of every set; integers little-endian.
struct FileHeader {
    char magic[8];         // 0: "ZOVFCDF" and a NUL
    BYTE version;          // 8: low 4 bits the format (3 written), 0x80 combination file
    BYTE lotteryByte;      // 9: software type * 16 + install type; not tested on reading
    int32_t lotteryId;     // 10
    BYTE numberCount;      // 14
    char dataName[64];     // 15
    // Offsets count from the first payload byte, not from the start of the file, so the sums do
    // not depend on where the set lies in the file.
    int32_t oddSum;        // 79: payload bytes at odd payload offsets
    int32_t evenSum;       // 83: payload bytes at even payload offsets
    WORD groupCount;       // 87
    int32_t payloadLength; // 89
};
#pragma pack(pop)
// The header is read and written as raw bytes, so a changed field size or lost packing would shift
// what follows it: 8+1+1+4+1+64+4+4+2+4 = 93.
static_assert(sizeof(FileHeader) == 93, "FileHeader is 93 bytes");

// Shares the version byte with the format number: 0x83 is format 3 with this bit set, and masking
// with 0x0F gives back 3.
constexpr BYTE kCombinationFile = 0x80;
constexpr const char kMagic[8] = {'Z', 'O', 'V', 'F', 'C', 'D', 'F', 0};
constexpr const char* kDamaged = "该数据文件已经被修改或损坏，不能打开！";

// The sums may land in the packed header, unaligned: written bytewise.
void Sums(const std::vector<BYTE>& payload, void* odd, void* even) {
    // Unsigned, so a large payload wraps modulo 2^32 instead of overflowing a signed value. The
    // bytes 1, 2, 3 give even 1+3 = 4 and odd 2.
    uint32_t o = 0, e = 0;
    for (size_t i = 0; i < payload.size(); ++i)
        (i & 1 ? o : e) += payload[i];
    const int32_t oddSum = int32_t(o), evenSum = int32_t(e);
    std::memcpy(odd, &oddSum, sizeof oddSum);
    std::memcpy(even, &evenSum, sizeof evenSum);
}

// Reads little-endian values from the payload with every length checked against what is left.
class PayloadReader {
public:
    // Keeps a reference, not a copy: the vector must outlive the reader and keep its size while it
    // is in use.
    PayloadReader(const std::vector<BYTE>& data) : m_data(data) {}
    bool Take(void* out, size_t n) {
        // m_pos never passes the size, so this subtraction cannot wrap, while m_pos + n could for
        // a huge n. With 10 bytes and m_pos 6, n = 4 passes and n = 5 is refused with the position
        // unchanged.
        if (n > m_data.size() - m_pos)
            return false;
        // With n = 0 either pointer may be null, as the data of an empty vector can be, and memcpy
        // must not be given null even for no bytes.
        if (n)
            std::memcpy(out, m_data.data() + m_pos, n);
        m_pos += n;
        return true;
    }
    bool Skip(size_t n) {
        if (n > m_data.size() - m_pos)
            return false;
        m_pos += n;
        return true;
    }
    size_t Pos() const { return m_pos; }

private:
    const std::vector<BYTE>& m_data;
    size_t m_pos = 0;
};

// GBK-aware replacement of one ASCII mark by a text: bytes inside double-byte characters are
// never taken for a mark.
std::string ReplaceMark(const std::string& text, char mark, const std::string& with) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // The second byte of a GBK character can have the value of '@' (0x40). Stepping by whole
        // characters keeps such a byte from being replaced, which would break the character and
        // shift the reading of the rest.
        size_t n = gbk::CharLength(text.c_str() + i);
        if (n == 1 && text[i] == mark)
            out += with;
        else
            out.append(text, i, n);
        i += n;
    }
    return out;
}

} // namespace

// Writes a provisional header, then the set part, the groups and their conditions, and finally
// reads the payload back to complete the header. The file must therefore be readable as well as
// writable. All bytes from the header to the end of the file count as payload, so old data must
// not follow the starting position. Returns 1, or 0 with a text; a failure leaves what was already
// written in the file.
int CZovFilter::Save(HANDLE file, char* errorText, int groupIndex, int errorSize) {
    const int64_t start = BlockTell(file);
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    IConfig* config = TheFilterApp().config;
    header.lotteryByte = config ? BYTE(config->GetSoftwareType() * 16 + config->GetInstallType()) : 0;
    header.lotteryId = m_lotteryId;
    header.numberCount = m_numberCount;
    std::memcpy(header.dataName, m_dataName, sizeof header.dataName);
    header.groupCount = WORD(m_groups.size());
    // This first header reserves the 93 bytes. Its version is still 0, which Load refuses, so a
    // save that stops halfway does not pass for a finished set.
    if (start < 0 || !BlockWrite(file, &header, sizeof header)) {
        SetError(errorText, errorSize, "写文件失败(1)！");
        return 0;
    }
    auto fail = [errorText, errorSize](const char* text) {
        SetError(errorText, errorSize, text);
        return 0;
    };
    // In combination mode -1 means the whole set and another index means that one group, which is
    // stored in the plain format without a list between groups.
    const bool oneGroup = m_mode == FILTER_MODE_COMBINATION && groupIndex != -1;
    if (oneGroup && (groupIndex < 0 || groupIndex >= int(m_groups.size())))
        return fail("写文件失败(2)！");
    std::vector<BYTE> part;
    if (oneGroup || m_mode == FILTER_MODE_FIXED) {
        header.version = 3;
        // Four zero bytes stand where a combination file has its list length, so Load can take
        // these four bytes in both formats.
        part.assign(4, 0);
    } else {
        // The set part is the length (4 bytes, low byte first), the list and one flag byte: a list
        // of 7 bytes makes a part of 12. Without a list it is 5 bytes.
        header.version = 0x83;
        // The set's list is written as laid out for the groups now present.
        DWORD length = m_interTolerance ? m_interLength : 0;
        for (int i = 0; i < 4; ++i)
            part.push_back(BYTE(length >> (8 * i)));
        if (length)
            part.insert(part.end(), m_interTolerance, m_interTolerance + length);
        part.push_back(m_setFlags);
    }
    if (!BlockWrite(file, part.data(), part.size()))
        return fail("写文件失败(2)！");
    for (int i = 0; i < int(m_groups.size()); ++i) {
        if (groupIndex != -1 && i != groupIndex)
            continue;
        const FilterGroup* g = m_groups[size_t(i)];
        FilterGroupHead head{};
        std::memcpy(head.name, g->name, sizeof head.name);
        head.flags = g->flags;
        head.conditionCount = WORD(g->conditions.size());
        // A length of 0 tells Load that no list follows the head, so the length and the pointer
        // must agree here.
        head.toleranceLength = g->tolerance ? g->toleranceLength : 0;
        head.maxErrors = g->maxErrors;
        if (!BlockWrite(file, &head, sizeof head) ||
            (head.toleranceLength && !BlockWrite(file, g->tolerance, head.toleranceLength)))
            return fail("写文件失败(2)！");
        for (ICondition* c : g->conditions) {
            if (!c->Save(file))
                return fail("写文件失败(3)！");
            // The condition writes to the file itself and may leave the position elsewhere. Going
            // to the end makes the next record follow directly.
            int64_t end = BlockSize(file);
            if (end < 0 || !BlockSeek(file, end))
                return fail("写文件失败(3)！");
        }
    }
    const int64_t end = BlockSize(file);
    // The length is stored as a signed 32-bit value, so a larger payload cannot be described by
    // the header.
    if (end < start + int64_t(sizeof header) || end - start - int64_t(sizeof header) > INT32_MAX)
        return fail("写文件失败(4)！");
    // The conditions wrote straight to the file, so the bytes to be summed have to be read back
    // from there.
    std::vector<BYTE> payload(size_t(end - start - int64_t(sizeof header)));
    if (!BlockSeek(file, start + int64_t(sizeof header)) ||
        (!payload.empty() && !BlockRead(file, payload.data(), payload.size())))
        return fail("写文件失败(4)！");
    header.payloadLength = int32_t(payload.size());
    // The header is packed: its sums are filled through locals, never through unaligned pointers.
    int32_t odd = 0, even = 0;
    Sums(payload, &odd, &even);
    header.oddSum = odd;
    header.evenSum = even;
    // The count was filled with the size of the whole set, but just one group was written.
    if (groupIndex != -1)
        header.groupCount = 1;
    // Replaces the provisional header now that version, length and sums are known, then leaves the
    // position behind the set.
    if (!BlockSeek(file, start) || !BlockWrite(file, &header, sizeof header) || !BlockSeek(file, end))
        return fail("写文件失败(5)！");
    return 1;
}

// Checks the header, verifies the payload, builds new groups from it and then changes the set.
// With merge 0 the loaded groups replace the whole set or, in combination mode with an index, that
// group; otherwise they are added. Returns 1 or 0, and each return of 0 comes before the first
// change to the set.
int CZovFilter::Load(HANDLE file, char* errorText, int merge, int groupIndex, int errorSize) {
    if (errorText && errorSize > 0)
        errorText[0] = 0;
    // Cleared before the first check, so a load that fails does not leave the count of an earlier
    // one for TellDroppedConditions.
    m_droppedOnLoad = 0;
    const int64_t start = BlockTell(file);
    FileHeader header{};
    if (start < 0 || !BlockRead(file, &header, sizeof header)) {
        SetError(errorText, errorSize, "读文件失败(1)！");
        return 0;
    }
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) {
        SetError(errorText, errorSize, "文件标志错误，您打开的文件不是本软件所使用的缩水数据文件！");
        return 0;
    }
    const int version = header.version & 0x0F;
    if (version > 3) {
        SetError(errorText, errorSize, "该数据文件需要使用新版本的软件才能打开，请升级到最新版本！");
        return 0;
    }
    if (version < 2) {
        SetError(errorText, errorSize, "该数据文件的版本太旧，不能打开！");
        return 0;
    }
    const bool combination = (header.version & kCombinationFile) != 0;
    // The reverse is allowed: a combination set also accepts a file without the bit, such as a
    // single saved group.
    if (combination && m_mode == FILTER_MODE_FIXED) {
        SetError(errorText, errorSize, "该数据文件必须在组合条件列表中打开！");
        return 0;
    }
    // One byte longer than the field, because the 64 bytes in the file need not contain a NUL.
    char dataName[65] = {};
    std::memcpy(dataName, header.dataName, sizeof header.dataName);
    // A different number count ends the load, while a different lottery below is left to the
    // user's decision.
    if (header.numberCount != m_numberCount) {
        char text[256];
        std::snprintf(text, sizeof text,
                      "该数据文件（数据名称：%s）不是当前选号软件的缩水数据文件，不能打开！", dataName);
        SetError(errorText, errorSize, text);
        return 0;
    }
    if (header.lotteryId != m_lotteryId) {
        char text[512];
        std::snprintf(text, sizeof text,
                      "该数据文件（数据名称：%"
                      "s）不是当前彩票的缩水数据文件！\r\n您可以载入保存的条件信息，但系统不保证载入条件的正"
                      "确性！\r\n\r\n是否确实要打开该文件？",
                      dataName);
        // A refusal returns 0 with an empty text, so a caller can tell it from an error, which has
        // a message.
        if (FilterMessageBox(text, "重要提示", MB_YESNO | MB_ICONQUESTION) != IDYES) {
            if (errorText && errorSize > 0)
                errorText[0] = 0;
            return 0;
        }
        // The load goes on, and on success this single character stays in the buffer beside the
        // return value 1. A filled buffer is thus no proof of failure. Later errors overwrite it.
        SetError(errorText, errorSize, "\x0F");
    }
    // An empty file counts as loaded and returns before any removal, so the present groups stay
    // even when merge is 0.
    if (header.groupCount == 0 || header.payloadLength == 0)
        return 1;

    // The whole payload must be present and sum up before anything of the set is touched.
    const int64_t payloadStart = start + int64_t(sizeof header);
    const int64_t size = BlockSize(file);
    // Tested before the buffer is allocated: a negative length would turn into a huge size_t, and
    // one beyond the end of the file could not be read.
    if (header.payloadLength < 0 || size < payloadStart || header.payloadLength > size - payloadStart) {
        SetError(errorText, errorSize, kDamaged);
        return 0;
    }
    std::vector<BYTE> payload(size_t(header.payloadLength));
    if (!BlockRead(file, payload.data(), payload.size())) {
        SetError(errorText, errorSize, kDamaged);
        return 0;
    }
    int32_t odd = 0, even = 0;
    Sums(payload, &odd, &even);
    if (odd != header.oddSum || even != header.evenSum) {
        SetError(errorText, errorSize, kDamaged);
        return 0;
    }

    // Read everything into new records first; a damaged structure leaves the set as it was.
    PayloadReader in(payload);
    DWORD interLength = 0;
    std::vector<BYTE> interList;
    BYTE setFlags = 0;
    // The four bytes are present in both formats, but their value is used just for a combination
    // file.
    bool ok = in.Take(&interLength, 4);
    if (ok && combination) {
        // Limits the allocation below: a damaged length could otherwise ask for up to 4 GB before
        // Take refuses it.
        ok = interLength <= payload.size();
        if (ok) {
            interList.resize(interLength);
            ok = in.Take(interList.data(), interLength) && in.Take(&setFlags, 1);
        }
        // A list that is present needs at least two bytes more than there are groups: 5 groups
        // need 7 bytes.
        if (ok && interLength && (interLength < size_t(header.groupCount) + 2))
            ok = false;
    }
    std::vector<FilterGroup*> read;
    int unknown = 0;
    IConfig* config = TheFilterApp().config;
    auto dropRead = [this, &read]() {
        for (FilterGroup* g : read)
            FreeGroup(g);
        read.clear();
    };
    for (int gi = 0; ok && gi < header.groupCount; ++gi) {
        FilterGroupHead head;
        if (!in.Take(&head, sizeof head)) {
            ok = false;
            break;
        }
        FilterGroup* g = NewGroup("");
        // Entered into read at once, so that each later failure frees this group through dropRead.
        read.push_back(g);
        std::memcpy(g->name, head.name, sizeof g->name);
        g->name[sizeof g->name - 1] = 0;
        g->flags = head.flags;
        if (head.toleranceLength) {
            // Same rule as for the list between groups, here counted by conditions: 3 conditions
            // need at least 5 bytes. It uses the count in the file, before unknown types are left
            // out.
            if (head.toleranceLength < size_t(head.conditionCount) + 2) {
                ok = false;
                break;
            }
            g->tolerance = static_cast<BYTE*>(ZovAlloc(head.toleranceLength));
            if (!g->tolerance || !in.Take(g->tolerance, head.toleranceLength)) {
                ok = false;
                break;
            }
            // The last byte is forced to 0 whatever the file holds, so the list ends within its
            // allocation.
            g->tolerance[head.toleranceLength - 1] = 0;
            g->toleranceLength = head.toleranceLength;
        }
        bool dropped = false;
        for (int ci = 0; ok && ci < head.conditionCount; ++ci) {
            WORD fcid = 0;
            DWORD length = 0;
            if (!in.Take(&fcid, 2) || !in.Take(&length, 4)) {
                ok = false;
                break;
            }
            // The body begins after the type (2 bytes) and the length (4 bytes). A record at
            // payload offset 100 has its body at 106.
            const size_t body = in.Pos();
            // Moves to the next record before the type is looked up, so an unknown condition can
            // be passed over and a wrong body length is noticed first.
            if (!in.Skip(length)) {
                ok = false;
                break;
            }
            ConditionDescriptor* entry = config ? config->FindCatalogueEntry(fcid, -1) : nullptr;
            ICondition* c = entry ? CreateCondition(entry, fcid) : nullptr;
            // An unknown type does not fail the load: it is counted for the later notice, and the
            // group loses its tolerance list because the positions no longer match.
            if (!c) {
                ++unknown;
                dropped = true;
                continue;
            }
            // Added to the group before it loads, so a condition that fails to load is released
            // together with the group.
            g->conditions.push_back(c);
            // The condition reads from the file, not from the payload copy, so the file is placed
            // at its body. It receives the whole version byte, including the combination bit.
            if (!BlockSeek(file, payloadStart + int64_t(body)) || !c->Load(file, header.version)) {
                ok = false;
                break;
            }
        }
        g->conditionCount = WORD(g->conditions.size());
        // A list laid out for conditions that were left out no longer fits the group.
        if (dropped)
            DropGroupTolerance(g);
    }
    // The conditions moved the file position; this puts it behind the payload on success and on
    // failure alike.
    BlockSeek(file, payloadStart + int64_t(header.payloadLength));
    if (!ok) {
        dropRead();
        SetError(errorText, errorSize, kDamaged);
        return 0;
    }

    // From here on the set is changed. The old groups go just now, when the new ones have been
    // read completely.
    if (!merge) {
        if (m_mode == FILTER_MODE_COMBINATION && groupIndex != -1)
            RemoveGroup(groupIndex);
        else
            RemoveAllGroups();
    }
    if (combination) {
        // Done before PlaceLoadedGroups, because a merge of whole sets drops the list again there.
        DropInterTolerance();
        if (interLength) {
            m_interTolerance = static_cast<BYTE*>(ZovAlloc(interLength));
            std::memcpy(m_interTolerance, interList.data(), interLength);
            m_interTolerance[interLength - 1] = 0;
            m_interLength = interLength;
            // Remembers for how many groups the list was laid out, which Describe needs to print
            // it.
            m_interSlots = header.groupCount;
        }
        m_setFlags = setFlags;
    }
    // Ownership of the groups in read passes on here: each is placed in the set or freed, so
    // dropRead must not be used afterwards.
    PlaceLoadedGroups(read, merge, groupIndex);
    // Must follow the placing, which still numbers merged groups from the old value. With 4 groups
    // in the set the next number is 5.
    m_nextGroupNumber = WORD(m_groups.size() + 1);
    FitInterTolerance();
    BlockSeek(file, payloadStart + int64_t(header.payloadLength));
    m_droppedOnLoad = unknown;
    return 1;
}

// Meant to be called after a Load and before the next one, which resets the count. A null filter
// or one of another class fails the cast and shows nothing.
void TellDroppedConditions(IZovFilter* filter) {
    auto* engine = dynamic_cast<CZovFilter*>(filter);
    if (!engine || engine->DroppedOnLoad() <= 0)
        return;
    char text[256];
    std::snprintf(text, sizeof text,
                  "该数据文件中有%"
                  "d个条件的类型在当前条件列表中不存在，已被忽略；所在条件组的组内容错需要重新设置！",
                  engine->DroppedOnLoad());
    FilterMessageBox(text, "提示信息", MB_OK | MB_ICONINFORMATION);
}

// Takes over the groups in read: each is inserted, emptied into a present group and freed, or
// freed unused. The vector keeps its old pointers, so the caller must not free them. Returns 0
// just when the group to merge into does not exist.
int CZovFilter::PlaceLoadedGroups(std::vector<FilterGroup*>& read, int merge, int groupIndex) {
    auto freeRest = [this, &read](size_t from) {
        for (size_t i = from; i < read.size(); ++i)
            FreeGroup(read[i]);
    };
    auto appendConditions = [this](FilterGroup* to, FilterGroup* from) {
        to->conditions.insert(to->conditions.end(), from->conditions.begin(), from->conditions.end());
        to->conditionCount = WORD(to->conditions.size());
        // The conditions now belong to the target group. Clearing the source list keeps FreeGroup
        // from reaching them.
        from->conditions.clear();
        FreeGroup(from);
    };
    if (read.empty())
        return 1;
    if (m_mode == FILTER_MODE_FIXED) {
        // The fixed set keeps exactly one group: a merge adds the conditions to it.
        if (merge && !m_groups.empty()) {
            FilterGroup* g = m_groups[0];
            // The list was laid out for the conditions present before the merge, so it goes, and
            // the flag that switches it on goes with it.
            DropGroupTolerance(g);
            g->flags &= BYTE(~COND_LEVEL_TOLERANCE);
            appendConditions(g, read[0]);
        } else {
            m_groups.push_back(read[0]);
        }
        freeRest(1);
        return 1;
    }
    if (groupIndex == -1) {
        if (merge) {
            // A list made for the former number of groups does not fit the merged set; the switch
            // for it is cleared too.
            DropInterTolerance();
            m_setFlags &= BYTE(~FILTER_SET_TOLERANCE_ON);
            WORD next = m_nextGroupNumber;
            for (FilterGroup* g : read) {
                size_t len = std::strlen(g->name);
                // Two double-byte characters take 4 bytes, so more than 4 means that something
                // stands between them. With next at 4, "第1组" and "第2组" become "第4组" and "第5组".
                // Other names stay, but still use up a number.
                if (len > 4 && std::strncmp(g->name, "第", 2) == 0 &&
                    std::strcmp(g->name + len - 2, "组") == 0)
                    std::snprintf(g->name, sizeof g->name, "第%d组", int(next));
                ++next;
            }
        } else if (read.size() == 1 && !read[0]->name[0]) {
            std::snprintf(read[0]->name, sizeof read[0]->name, "%s", "第1组");
        }
        if (m_groups.size() + read.size() > size_t(FILTER_MAX_GROUPS)) {
            // The set is filled up to its limit in file order and the rest is freed, still with
            // result 1. With room for 3 and 5 groups read, the first 3 go in and 2 are freed.
            size_t room =
                m_groups.size() < size_t(FILTER_MAX_GROUPS) ? FILTER_MAX_GROUPS - m_groups.size() : 0;
            m_groups.insert(m_groups.end(), read.begin(), read.begin() + long(room));
            freeRest(room);
            return 1;
        }
        m_groups.insert(m_groups.end(), read.begin(), read.end());
        return 1;
    }
    if (merge) {
        FilterGroup* g = GetGroup(groupIndex);
        if (!g) {
            freeRest(0);
            return 0;
        }
        DropGroupTolerance(g);
        g->flags &= BYTE(~COND_LEVEL_TOLERANCE);
        appendConditions(g, read[0]);
        freeRest(1);
        return 1;
    }
    // Load has already removed the old group, so the new one takes its place at the same index.
    // The limits turn a negative index into 0 and one past the end into an append.
    size_t at = std::min(size_t(std::max(groupIndex, 0)), m_groups.size());
    m_groups.insert(m_groups.begin() + long(at), read[0]);
    freeRest(1);
    return 1;
}

// Builds the text of the enabled conditions, by group in combination mode and as one plain list
// otherwise. It can still hold the layout marks '@', '#', '$' and '%', which ExportText turns into
// spacing and lines.
CString* CZovFilter::Describe(CString* out) {
    out->Empty();
    std::string text;
    auto conditionText = [](ICondition* c, bool mark) {
        CString d;
        c->Describe(&d, COND_WHOLE);
        std::string s(static_cast<LPCTSTR>(d), size_t(d.GetLength()));
        // The sign goes in behind the first two bytes of the condition's text, so a shorter text
        // is left without it.
        if (mark && s.size() >= 2)
            s.insert(2, "⊕");
        return s;
    };
    if (m_mode == FILTER_MODE_COMBINATION) {
        // The list is shown when it is both switched on and present, and the sign on the group
        // names follows the same test.
        const bool setOn = (m_setFlags & FILTER_SET_TOLERANCE_ON) && m_interTolerance;
        for (FilterGroup* g : m_groups) {
            if (!(g->flags & COND_ENABLED))
                continue;
            const char* mark = (g->flags & COND_KEEP) ? "" : "◆";
            const bool groupOn = (g->flags & COND_LEVEL_TOLERANCE) && g->tolerance;
            std::string head = "{";
            if (setOn && (g->flags & COND_IN_TOLERANCE))
                head += "⊕";
            head += mark;
            head += g->name;
            if (groupOn) {
                head += "(组内容错：";
                head += ToleranceListText(g->tolerance, g->conditionCount);
                head += ")";
            }
            head += "}\r\n";
            text += head;
            for (ICondition* c : g->conditions) {
                if (!c->TestFlags(COND_ENABLED))
                    continue;
                text += conditionText(c, groupOn && c->TestFlags(COND_IN_TOLERANCE));
                text += "\r\n";
            }
            text += "\r\n";
        }
        if (setOn) {
            // The '%' is a placeholder for a dividing line, as its width is not known before
            // ExportText has built the title.
            text += "%\r\n组间容错：";
            text += ToleranceListText(m_interTolerance, m_interSlots);
            text += "\r\n";
        }
    } else if (!m_groups.empty()) {
        FilterGroup* g = m_groups[0];
        const bool on = (g->flags & COND_LEVEL_TOLERANCE) && g->tolerance;
        for (ICondition* c : g->conditions) {
            if (!c->TestFlags(COND_ENABLED))
                continue;
            text += conditionText(c, on && c->TestFlags(COND_IN_TOLERANCE));
            text += "\r\n";
        }
        if (on) {
            text += "%\r\n总容错：";
            text += ToleranceListText(g->tolerance, g->conditionCount);
            text += "\r\n";
        }
    }
    *out = CString(text.c_str(), int(text.size()));
    return out;
}

int CZovFilter::ExportText(const char* path) {
    CString description;
    Describe(&description);
    char installName[128] = {};
    if (IConfig* config = TheFilterApp().config)
        config->GetInstallName(installName);
    // GetInstallName is given no buffer size, so the last byte is set to keep the string ended
    // within the array.
    installName[sizeof installName - 1] = 0;
    // The issue label: data name, "-", the next issue, "期-".
    char label[160] = {};
    if (IDrawData* data = TheFilterApp().drawData) {
        const char* name = data->GetName(255);
        std::snprintf(label, sizeof label, "%s-%d期-", name ? name : "", data->GetNextIssue(1));
    }
    std::string title = std::string(installName) + label +
                        (m_mode == FILTER_MODE_COMBINATION ? "组合" : "固定") + "条件列表清单";
    // Width in bytes, so a double-byte character counts as two columns. It sets the length of the
    // '=' and '-' lines.
    const size_t w = title.size();
    std::string body(static_cast<LPCTSTR>(description), size_t(description.GetLength()));
    std::string lines;
    // Reduces CR LF to LF, because the last loop puts a CR before each LF: an unchanged "\r\n"
    // would end up as "\r\r\n".
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n')
            continue;
        lines += body[i];
    }
    const bool combination = m_mode == FILTER_MODE_COMBINATION;
    // The three indent marks become 2, 4 and 6 spaces in a combination set and 0, 2 and 4 in a
    // fixed one. The inserted texts are spaces and dashes, so no pass creates a mark for a later
    // one.
    lines = ReplaceMark(lines, '@', combination ? "  " : "");
    lines = ReplaceMark(lines, '#', combination ? "    " : "  ");
    lines = ReplaceMark(lines, '$', combination ? "      " : "    ");
    lines = ReplaceMark(lines, '%', std::string(w, '-'));
    const std::string legend = "注释：⊕表示该条件参与容错  ◆表示排除该条件";
    // As wide as the longer of title and legend, so the line covers the legend under a short title
    // too.
    const std::string slashes(std::max(w, legend.size()), '/');
    std::string text = title + "\n" + std::string(w, '=') + "\n\n" + lines + "\n" + slashes + "\n\n" +
                       legend + "\n\n" + slashes;
    // Text mode: every line break is stored as CR LF.
    std::string stored;
    stored.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n')
            stored += '\r';
        stored += c;
    }
    return WriteFileAtomic(path, stored.data(), stored.size()) ? 1 : 0;
}
