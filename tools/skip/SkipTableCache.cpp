/*
 * Keeps theoretical counts in a binary file so that the engine can reuse them instead of walking a
 * whole universe again. LoadConditionTheory chooses path and stamp, asks the cache, and on a miss
 * counts with CountConditionTheory and hands the result to Add. Index records store no offsets: a
 * record's values begin after the sum of the counts before it, so m_index and m_values must stay
 * in the same order. Find and Add reload the file on each call, so the path has to be set first.
 */
#include "tools/skip/SkipTableCache.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ICodeData.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "platform/File.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipEngine.h"
#include "tools/skip/ValueSlots.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
constexpr char kMagic[8] = {'T', 'S', 'P', 'F', 'I', 'L', 'E', '\0'};
constexpr size_t kHeaderSize = 13;
constexpr size_t kIndexSize = 16;

// Assembles the value byte by byte, so neither alignment nor the machine's byte order matters: 01
// 02 00 00 gives 513.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}
} // namespace

// Parses into local vectors and moves them into the members last, so each early return leaves the
// object as empty as the two clear calls made it.
BOOL CSkipTableCache::Load() {
    m_index.clear();
    m_values.clear();
    CFile file;
    if (m_path.empty() || !file.Open(m_path.c_str(), CFile::modeRead | CFile::shareDenyWrite))
        return 0;
    const ULONGLONG length = file.GetLength();
    // The upper limit of 1 GiB also keeps the size within the UINT that Read takes.
    if (length < kHeaderSize || length > (1u << 30))
        return 0;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), UINT(bytes.size())) != bytes.size())
        return 0;
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0 || bytes[8] != 1)
        return 0;
    const int32_t n = int32_t(U32(bytes.data() + 9));
    // Dividing the space left bounds n before anything is allocated for it: a file of 45 bytes has
    // room for (45 - 13) / 16 = 2 records.
    if (n < 0 || uint64_t(n) > (bytes.size() - kHeaderSize) / kIndexSize)
        return 0;
    std::vector<IndexRecord> index(static_cast<size_t>(n));
    uint64_t total = 0;
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t* p = bytes.data() + kHeaderSize + kIndexSize * size_t(i);
        index[size_t(i)] = {U32(p), U32(p + 4), int32_t(U32(p + 8)), int32_t(U32(p + 12))};
        // A negative count would become a huge number in the unsigned sum below.
        if (index[size_t(i)].count < 0)
            return 0;
        // The sum is 64 bits wide: at most 2^26 records of less than 2^31 values each fit, even
        // after the multiplication by 4.
        total += uint64_t(index[size_t(i)].count);
    }
    // With two records of 3 and 5 values, the values start at 13 + 32 = 45 and the file must be 45
    // + 32 = 77 bytes long.
    const size_t valuesAt = kHeaderSize + kIndexSize * size_t(n);
    // A cache is the header, the index and exactly the values it announces.
    if (total * 4 != bytes.size() - valuesAt)
        return 0;
    std::vector<uint32_t> values(static_cast<size_t>(total));
    for (size_t v = 0; v < values.size(); ++v)
        values[v] = U32(bytes.data() + valuesAt + 4 * v);
    m_index = std::move(index);
    m_values = std::move(values);
    return 1;
}

BOOL CSkipTableCache::Create() {
    m_index.clear();
    m_values.clear();
    return Save();
}

// The caller sizes counts to its item count beforehand; that size is part of the match. A record
// with zero values also returns 0 and so reads as a miss.
int CSkipTableCache::Find(uint32_t key, uint32_t drawStamp, std::vector<uint32_t>* counts, int* universe) {
    if (!Load())
        return 0;
    size_t offset = 0;
    for (const IndexRecord& record : m_index) {
        if (record.key == key) {
            // The search ends at the first record of the key. A stamp of TSP_OLD_RECORD is refused
            // even when it equals the stored one.
            if (size_t(record.count) != counts->size() || record.drawStamp != drawStamp ||
                drawStamp == TSP_OLD_RECORD)
                return 0;
            std::copy(m_values.begin() + long(offset), m_values.begin() + long(offset + size_t(record.count)),
                      counts->begin());
            *universe = record.universe;
            return record.count;
        }
        // After skipping a record of 3 values, the next record's values start at index 3.
        offset += size_t(record.count);
    }
    return 0;
}

BOOL CSkipTableCache::Add(uint32_t key, uint32_t drawStamp, const std::vector<uint32_t>* counts,
                          int universe) {
    // An unreadable file is replaced by an empty one, and the new record then becomes its first.
    if (!Load())
        Create();
    const IndexRecord fresh{key, drawStamp, universe, int32_t(counts->size())};
    size_t offset = 0;
    for (IndexRecord& record : m_index) {
        if (record.key == key) {
            auto at = m_values.begin() + long(offset);
            // The old and new value counts may differ. Erasing and inserting at the same offset
            // keeps the later records' values in index order, which is what their derived offsets
            // rely on.
            m_values.erase(at, at + record.count);
            m_values.insert(m_values.begin() + long(offset), counts->begin(), counts->end());
            record = fresh;
            Save();
            return 1;
        }
        offset += size_t(record.count);
    }
    m_index.push_back(fresh);
    m_values.insert(m_values.end(), counts->begin(), counts->end());
    Save();
    return 1;
}

BOOL CSkipTableCache::Save() {
    std::vector<uint8_t> bytes(kMagic, kMagic + sizeof kMagic);
    bytes.push_back(1);
    PutU32(bytes, uint32_t(m_index.size()));
    for (const IndexRecord& record : m_index) {
        PutU32(bytes, record.key);
        PutU32(bytes, record.drawStamp);
        PutU32(bytes, uint32_t(record.universe));
        PutU32(bytes, uint32_t(record.count));
    }
    for (uint32_t v : m_values)
        PutU32(bytes, v);
    return m_path.empty() ? 0 : WriteFileAtomic(m_path.c_str(), bytes.data(), bytes.size(), false);
}

// An empty result means that no cache is used: the draw data, configuration or folder is missing,
// or the family has no file name.
std::string CSkipEngine::CacheFilePath() {
    CSkipApp& app = SkipApp();
    if (!app.drawData || !app.config)
        return "";
    const char* folder = app.config->GetPath(6);
    if (!folder)
        return "";
    const char* format = nullptr;
    switch (app.drawData->GetFamily(DRAW_VIEW_LOTTERY)) {
    case FAMILY_DIGIT:
        format = "TFSZ%02d%02d%02XV4.tsp";
        break;
    case FAMILY_BALL:
        format = "TFLT%02d%02d%dV4.tsp";
        break;
    case FAMILY_CARD:
        format = "TFPK%02d%02d%dV4.tsp";
        break;
    case FAMILY_FURTHER8:
        format = "TFPT%02d%02d%dV4.tsp";
        break;
    default:
        return "";
    }
    int mode = 0;
    app.drawData->GetAnalysisMode(&mode, nullptr);
    char name[64];
    // For digits with maximum 9, three numbers and mode 0 the name is TFSZ090300V4.tsp. The digit
    // format prints the mode as two hex digits, the others as plain decimal.
    std::snprintf(name, sizeof name, format, app.drawData->GetMaxNumber(DRAW_VIEW_LOTTERY),
                  app.drawData->GetNumberCount(DRAW_VIEW_ANALYSIS), mode);
    return std::string(folder) + name;
}

void CSkipEngine::LoadConditionTheory(uint32_t code) {
    CSkipApp& app = SkipApp();
    uint8_t drawFilter[5] = {};
    if (app.config)
        app.config->GetValue(CFG_DRAW_FILTER, drawFilter, sizeof drawFilter);
    // Leaves theoryCounts and universeSize as the caller set them.
    if (!theoryApplicable || drawFilter[0] == 1)
        return;
    if (dataFilter) {
        // Filtered counts are never cached.
        if (app.config && app.config->GetValue(CFG_THEORY_WITH_FILTER, nullptr, 0) != 0)
            universeSize = CountConditionTheory(code, &theoryCounts, &conditionValues);
        return;
    }
    const std::string path = CacheFilePath();
    // Counts of a condition measured against the draws hold only for the draws they were made for.
    const uint32_t stamp = theoryReadsDraws ? DrawsStamp() : TSP_ANY_DRAWS;
    CSkipTableCache cache;
    cache.SetPath(path);
    if (!path.empty() && cache.Find(code, stamp, &theoryCounts, &universeSize))
        return;
    universeSize = CountConditionTheory(code, &theoryCounts, &conditionValues);
    // A universe size of 0 means the counting failed or had no universe, so such counts are not
    // stored.
    if (!path.empty() && universeSize > 0)
        cache.Add(code, stamp, &theoryCounts, universeSize);
}

uint32_t CSkipEngine::DrawsStamp() {
    IDrawData* draws = SkipApp().drawData;
    // Without draw data the stamp is 2, which differs from both reserved values.
    if (!draws)
        return TSP_ANY_DRAWS + 1;
    // FNV-1a over the count, then every draw's issue and number bytes, oldest first: an added,
    // deleted or changed draw changes it.
    uint32_t hash = 2166136261u;
    const auto mix = [&hash](const uint8_t* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 16777619u;
    };
    const auto mixInt = [&mix](int value) {
        const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                  uint8_t(value >> 24)};
        mix(bytes, sizeof bytes);
    };
    const int count = draws->GetDrawCount(DRAW_VIEW_ANALYSIS);
    mixInt(count);
    for (int d = 0; d < count; ++d) {
        IDrawRecord* record = draws->GetDraw(d, DRAW_VIEW_ANALYSIS);
        if (!record) {
            // A missing draw still mixes in four FF bytes, so its place in the sequence counts.
            mixInt(-1);
            continue;
        }
        mixInt(record->GetIssue());
        if (const uint8_t* numbers = record->GetNumbers())
            mix(numbers, 16);
    }
    // 0 marks the records of earlier files and 1 the counts made for any draws.
    return hash > TSP_ANY_DRAWS ? hash : hash + TSP_ANY_DRAWS + 1;
}

int CSkipEngine::CountConditionTheory(uint32_t code, std::vector<uint32_t>* counts,
                                      const std::vector<uint32_t>* values) {
    CSkipApp& app = SkipApp();
    // Sized and zeroed before any early return, so a failed count still leaves one zero per item.
    counts->assign(size_t(std::max(0, itemCount)), 0);
    if (!app.config || !app.host)
        return 0;
    // The high word is the FCID: code 0x00120003 gives 18.
    const int fcid = int(code >> 16);
    ConditionDescriptor* descriptor = nullptr;
    if (!app.config->FindCatalogueItem(fcid, int(code), nullptr, &descriptor) || !descriptor)
        return 0;
    void* object = nullptr;
    ComponentKey key = descriptor->key;
    if (app.host->CreateInstance(&key, &object) != 1 || !object)
        return 0;
    auto* condition = static_cast<ICondition*>(object);
    int size = 0;
    if (condition->Initialize(app.host, fcid)) {
        // MakeUniverse reports the size through the universeSize member. The old value is put back
        // afterwards, and the caller assigns the returned size itself.
        const int saved = universeSize;
        if (ICodeData* universe = MakeUniverse(true)) {
            size = universeSize;
            const void* mode = AnalysisMode();
            const int tickets = universe->GetCount();
            // Of equal values the first item gets the tickets, and a ticket whose value no item
            // has is not counted.
            const ValueSlots slots(*values, counts->size());
            for (int t = 0; t < tickets; ++t) {
                // The analysers must point at the ticket before GetValue, which gets only the code
                // and no ticket.
                skip::SetAnalysers(universe->GetRecord(t, mode));
                if (const int i = slots.Find(condition->GetValue(code, -1)); i >= 0)
                    ++(*counts)[size_t(i)];
            }
            ReleaseUniverse(universe);
        }
        universeSize = saved;
    }
    // Reached after a failed Initialize too, so the created object is released on each path from
    // here.
    skip::ReleaseComponent(condition);
    return size;
}
