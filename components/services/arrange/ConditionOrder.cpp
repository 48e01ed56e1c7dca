#include "components/services/arrange/ConditionOrder.h"
#include "components/services/ServicesApp.h"
#include "components/services/arrange/ConditionOrderDlg.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/WinThread.h"
#include <cstring>
#include <new>

namespace zovother {
namespace {

struct FunctionEntry {
    int code;
    const char* fileFormat; // temporary folder, family prefix, number count
    BYTE mask;
    const char* title;
};
const FunctionEntry kFunctions[] = {
    {CONDORDER_OMISSION, "%sCO%s%d_SL.cco", 0x08, "遗漏列表"},
    {CONDORDER_STRAIGHT, "%sCO%s%d_VS.cco", 0x01, "直落统计列表显示项设置"},
    {CONDORDER_NUMBER_QUERY, "%sCO%s%d_CQ.cco", 0x01, "号码查询列表显示项设置"},
    {CONDORDER_FEATURE, "%sCO%s%d_SQ.cco", 0x03, "特征串查询列表显示项设置"},
    {CONDORDER_FEATURE_COMMON, "%sCO%s%d_SQS.cco", 0x03, "特征串查询常用条件设置"},
    {CONDORDER_FORMULA, "%sCO%s%d_FV.cco", 0x11, "公式验证指标设置"},
    {CONDORDER_EXTRACTION, "%sCO%s%d_EXC.cco", 0x20, "条件提取设置"},
    {CONDORDER_FILTER, "%sCO%s%d_FLT.cco", 0x01, "缩水器列表显示项设置"},
};

const char kMagic[8] = {'Z', 'O', 'V', 'C', 'O', 'F', 'F', 0};

// The fixed default lists of functions 49, 64, 80 and 96, by the open lottery's family and
// number count; null for the families and counts a function has none for.
const std::vector<DWORD>* DefaultListOf(int function, int family, int numbers) {
    using List = std::vector<DWORD>;
    static const List k49Digit3 = {0x10030006, 0x10030106, 0x10030206, 0x1007000A, 0x10070106, 0x10080006};
    static const List k49Digit = {0x20030009, 0x20030109, 0x20030209, 0x20030309, 0x20030409, 0x20030509,
                                  0x20030609, 0x20030709, 0x200A000B, 0x200A0106, 0x200B0006};
    static const List k49Card = {0x40000009, 0x40000109, 0x40000209, 0x40000309,
                                 0x400D0004, 0x400D0107, 0x40190006};
    static const List kBallOne = {0x40000001, 0x40000002, 0x40000003, 0x40000004, 0x40000005,
                                  0x40000006, 0x40020007, 0x40030007, 0x40050003};
    static const List k49Ball = {0x30040006, 0x30040106, 0x30040206, 0x30040306, 0x30040406, 0x30040506,
                                 0x30040606, 0x30040706, 0x300B0107, 0x300C0003, 0x300C0107};
    static const List k64Digit3 = {0x10040001, 0x10050001, 0x10060001, 0x10060002, 0x10060003, 0x1007000A,
                                   0x10070106, 0x10080006, 0x10090001, 0x100A0001, 0x100A0002, 0x100A0003,
                                   0x100B0004, 0x100B0005, 0x100B0006, 0x100E0607, 0x100D0607};
    static const List k64Digit = {0x20040001, 0x20050001, 0x20060001, 0x20060002, 0x20060003, 0x200A000B,
                                  0x200A0106, 0x200B0006, 0x20070001, 0x200C0001, 0x200C0002, 0x200C0003,
                                  0x20080303, 0x20080103, 0x20080104, 0x20110907, 0x20120907};
    static const List k64BallOne = {0x40000001, 0x40000002, 0x40000003, 0x40000004,
                                    0x40000005, 0x40000006, 0x40020007, 0x40030007};
    static const List k64Ball = {0x30050001, 0x30060001, 0x30080001, 0x300A0001, 0x300A0002,
                                 0x300A0003, 0x300B0004, 0x300B0107, 0x300C0003};
    static const List k80 = {0x10000001, 0x10010101, 0x10010601, 0x10010201, 0x10010501, 0x10020001,
                             0x10040001, 0x10040002, 0x10040003, 0x10050001, 0x10050002, 0x1007000A,
                             0x10070106, 0x10080006, 0x10090001, 0x10090002, 0x100A0001, 0x100A0002,
                             0x100A0003, 0x100A0004, 0x100A0005, 0x100A0006, 0x100E0607, 0x100D0607,
                             0x10140201, 0x10140202, 0x10140203, 0x10150201, 0x10150202, 0x10150203,
                             0x10170001, 0x10170002, 0x10170003, 0x10170004, 0x10170005, 0x10170006};
    static const List k96Digit3 = {0x10040001, 0x10050001, 0x1007000A, 0x10080006,
                                   0x10090001, 0x100A0005, 0x100E0503, 0x100D0503};
    static const List k96Digit = {0x20040001, 0x20050001, 0x20070001, 0x200A000B,
                                  0x200B0006, 0x200C0004, 0x20110803, 0x20120803};
    static const List k96Card = {0x40020001, 0x40030001, 0x40040001, 0x400D0004,
                                 0x40190006, 0x40050004, 0x40130803, 0x40140803};
    static const List k96Ball = {0x30050001, 0x30060001, 0x30080001, 0x300A0004,
                                 0x300B0004, 0x300C0003, 0x30200803, 0x30100803};
    const bool digit = family == FAMILY_DIGIT, card = family == FAMILY_CARD;
    const bool ball = family == FAMILY_BALL || family == FAMILY_FURTHER8;
    switch (function) {
    case 49:
    case 96: {
        const bool f49 = function == 49;
        if (digit)
            return numbers == 3 ? (f49 ? &k49Digit3 : &k96Digit3) : (f49 ? &k49Digit : &k96Digit);
        if (card)
            return f49 ? &k49Card : &k96Card;
        if (ball)
            return numbers == 1 ? &kBallOne : (f49 ? &k49Ball : &k96Ball);
        return nullptr;
    }
    case 64:
        if (digit)
            return numbers == 3 ? &k64Digit3 : &k64Digit;
        if (family == FAMILY_BALL && numbers == 1)
            return &k64BallOne;
        return ball ? &k64Ball : nullptr;
    case 80:
        return &k80;
    default:
        return nullptr;
    }
}

uint32_t ByteSum(const void* data, size_t size) {
    uint32_t sum = 0;
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i)
        sum += p[i];
    return sum;
}

const char* FamilyPrefix(int family) {
    switch (family) {
    case FAMILY_DIGIT:
        return "SZ";
    case FAMILY_BALL:
        return "LT";
    case FAMILY_CARD:
        return "PK";
    case FAMILY_FURTHER8:
        return "PT";
    default:
        return "";
    }
}

} // namespace

int CConditionOrder::QueryInterface(void** out) {
    *out = this;
    return 1;
}

void CConditionOrder::GetKey(ComponentKey* out) {
    *out = ConditionOrderComponentKey();
}

void CConditionOrder::Destroy(int flags) {
    if (flags & 1)
        delete this;
    else
        this->~CConditionOrder();
}

DWORD CConditionOrder::GetItem(int index) {
    return index >= 0 && index < GetCount() ? m_chosen[size_t(index)] : 0;
}

uint8_t CConditionOrder::FamilyByte() {
    IDrawData* draws = ServicesApp().drawData;
    return draws ? uint8_t(uint32_t(draws->GetFamily(0)) >> 24) : 0;
}

int CConditionOrder::NumberCount() {
    IDrawData* draws = ServicesApp().drawData;
    return draws ? draws->GetNumberCount(0) : 0;
}

int CConditionOrder::Initialize(IZovMain* host, int function) {
    ServicesApp().BindHost(host);
    for (const FunctionEntry& f : kFunctions) {
        if (f.code != function)
            continue;
        IConfig* config = ServicesApp().config;
        const char* temp = config ? config->GetPath(CFG_PATH_TEMP) : nullptr;
        IDrawData* draws = ServicesApp().drawData;
        m_filePath.Format(f.fileFormat, temp ? temp : "", FamilyPrefix(draws ? draws->GetFamily(0) : 0),
                          NumberCount());
        m_mask = f.mask;
        m_title = f.title;
    }
    m_functionCode = BYTE(function & 0xFF);
    if (!Load(m_filePath))
        BuildDefaults();
    return 1;
}

BOOL CConditionOrder::Load(const char* path) {
    if (!path || !*path)
        return FALSE;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return FALSE;
    ConditionOrderFileHeader h{};
    const ULONGLONG size = file.GetLength();
    if (file.Read(&h, sizeof h) != sizeof h || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
        h.version != 1)
        return FALSE;
    // The counts come from a user file: checked in 64 bits against the bytes present, so a
    // negative or oversized count is refused before anything is allocated.
    if (h.codeCount < 0 || h.mapCount < 0 ||
        (int64_t(h.codeCount) + 2 * int64_t(h.mapCount) + 6) * 4 != int64_t(size))
        return FALSE;
    if (h.family != FamilyByte() || h.numberCount != uint8_t(NumberCount()) || h.function != m_functionCode) {
        if (MessageBox(nullptr, "当前打开的条件设置文件和当前功能不匹配，是否继续？", "提示信息",
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
            return FALSE;
    }
    std::vector<DWORD> codes(size_t(h.codeCount));
    std::vector<ConditionOrderMap> map(size_t(h.mapCount));
    const UINT codeBytes = UINT(codes.size() * sizeof(DWORD));
    const UINT mapBytes = UINT(map.size() * sizeof(ConditionOrderMap));
    if ((codeBytes && file.Read(codes.data(), codeBytes) != codeBytes) ||
        (mapBytes && file.Read(map.data(), mapBytes) != mapBytes))
        return FALSE;
    file.Close();
    if (ByteSum(codes.data(), codeBytes) + ByteSum(map.data(), mapBytes) != h.checksum)
        return FALSE; // a damaged file leaves the current choice as it was
    m_chosen = std::move(codes);
    m_map = std::move(map);
    Validate();
    return TRUE;
}

BOOL CConditionOrder::Save(const char* path) {
    ConditionOrderFileHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = 1;
    h.family = FamilyByte();
    h.numberCount = uint8_t(NumberCount());
    h.function = m_functionCode;
    h.codeCount = int32_t(m_chosen.size());
    h.mapCount = int32_t(m_map.size());
    const UINT codeBytes = UINT(m_chosen.size() * sizeof(DWORD));
    const UINT mapBytes = UINT(m_map.size() * sizeof(ConditionOrderMap));
    h.checksum = ByteSum(m_chosen.data(), codeBytes) + ByteSum(m_map.data(), mapBytes);
    const BOOL ok = path && *path &&
                    ReplaceFileAtomic(
                        path,
                        [&](CFile& f) {
                            return f.Write(&h, sizeof h) &&
                                   (!codeBytes || f.Write(m_chosen.data(), codeBytes)) &&
                                   (!mapBytes || f.Write(m_map.data(), mapBytes));
                        },
                        false);
    if (!ok)
        MessageBox(nullptr, "保存数据失败！", "提示信息", MB_OK | MB_ICONINFORMATION);
    return ok;
}

void CConditionOrder::BuildDefaults() {
    m_chosen.clear();
    IConfig* config = ServicesApp().config;
    const int function = m_functionCode;
    if (config && function == CONDORDER_OMISSION) {
        for (int d = 0; d < config->GetCatalogueCount(); ++d)
            if (const ConditionDescriptor* desc = config->FindCatalogueEntry(0, d))
                for (int g = 0; g < desc->groupCount; ++g)
                    for (int i = 0; i < desc->groups[g].itemCount; ++i)
                        m_chosen.push_back(DWORD(desc->fcid) << 16 | desc->groups[g].items[i].id);
    } else if (config && (function == 16 || function == 32 || function == 48)) {
        static const char* const kNames[] = {"类型", "奇偶", "大小", "大中小", "质合", "012路", "号码"};
        for (int d = 0; d < config->GetCatalogueCount(); ++d) {
            const ConditionDescriptor* desc = config->FindCatalogueEntry(0, d);
            bool named = false;
            for (const char* n : kNames)
                named = named || (desc && std::strncmp(desc->name, n, sizeof desc->name) == 0);
            if (!named)
                continue;
            for (int g = 0; g < desc->groupCount; ++g)
                for (int i = 0; i < desc->groups[g].itemCount; ++i)
                    m_chosen.push_back(DWORD(desc->fcid) << 16 | desc->groups[g].items[i].id);
        }
    } else if (function == 49 || function == 64 || function == 80 || function == 96) {
        IDrawData* draws = ServicesApp().drawData;
        const int family = draws ? draws->GetFamily(0) : 0;
        const int numbers = NumberCount();
        if (const std::vector<DWORD>* list = DefaultListOf(function, family, numbers))
            m_chosen = *list;
    }
    Validate();
    m_map.clear();
}

void CConditionOrder::Validate() {
    IConfig* config = ServicesApp().config;
    std::vector<DWORD> kept;
    for (DWORD code : m_chosen) {
        ConditionGroupDescriptor* group = nullptr;
        ConditionDescriptor* desc = nullptr;
        const ConditionItemDescriptor* item =
            config ? config->FindCatalogueItem(int(code >> 16), int(code & 0xFFFF), &group, &desc) : nullptr;
        if (!item || Hidden(item->flags) || (group && Hidden(group->flags)) || (desc && Hidden(desc->flags)))
            continue;
        kept.push_back(code);
    }
    m_chosen = std::move(kept);
}

DWORD CConditionOrder::FindMapping(DWORD code) const {
    for (const ConditionOrderMap& r : m_map)
        if (r.fcid == (code >> 16) && r.subId == (code & 0xFFFF))
            return DWORD(r.shownFcid) << 16 | r.shownSubId;
    return 0;
}

int CConditionOrder::IndexOfChosen(WORD fcid, WORD subId) const {
    const DWORD code = DWORD(fcid) << 16 | subId;
    for (size_t i = 0; i < m_chosen.size(); ++i)
        if (m_chosen[i] == code)
            return int(i);
    return -1;
}

void CConditionOrder::Backup() {
    m_backupChosen = m_chosen;
    m_backupMap = m_map;
}

void CConditionOrder::Restore() {
    m_chosen = std::move(m_backupChosen);
    m_map = std::move(m_backupMap);
    m_backupChosen.clear();
    m_backupMap.clear();
}

void CConditionOrder::SetChosen(int count, const DWORD* codes) {
    m_chosen.assign(codes, codes + (count > 0 ? count : 0));
}

void CConditionOrder::SetMap(int count, const ConditionOrderMap* records) {
    m_map.assign(records, records + (count > 0 ? count : 0));
}

int CConditionOrder::DoModal() {
    // The window the user opened it from owns it (the main window may be another application's).
    CConditionOrderDlg dlg(this, nullptr);
    const int result = int(dlg.DoModal());
    if (result == IDOK)
        Save(m_filePath);
    return result;
}

} // namespace zovother
