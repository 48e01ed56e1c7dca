#pragma once
#include "platform/Types.h"
#include <cstdint>
#include <string>
#include <vector>

// The skip table cache file (".tsp"): theoretical counts of condition items per lottery view,
// kept between runs. Little-endian, no padding:
//   0   char[8]  "TSPFILE" and a NUL
//   8   u8       version, 1
//   9   i32      n, index records
//   13  16 x n   index records {u32 key, u32 draw stamp, i32 universe size, i32 value count c}
//   ... 4 x sum(c) the u32 counts of each record in index order
// The draw stamp tells which draws the counts were made for: TSP_ANY_DRAWS for counts that do
// not depend on the draws, else CSkipEngine::DrawsStamp of the draws then. Files of earlier
// versions hold 0 there, which matches no stamp, so their counts are made afresh.
enum : uint32_t { TSP_OLD_RECORD = 0, TSP_ANY_DRAWS = 1 };

class CSkipTableCache {
public:
    struct IndexRecord {
        uint32_t key;
        uint32_t drawStamp;
        int32_t universe;
        int32_t count;
    };

    void SetPath(const std::string& path) { m_path = path; }
    // 0 when the file cannot be read or is not a whole cache file (magic, version, counts and
    // size checked); the object is then empty.
    BOOL Load();
    // Replaces the file by an empty cache; 0 when it cannot be written.
    BOOL Create();
    // The value count of the key's record when it was made for drawStamp and its count matches
    // counts->size(), which then receives the counts and *universe the universe size; 0 otherwise.
    int Find(uint32_t key, uint32_t drawStamp, std::vector<uint32_t>* counts, int* universe);
    // Stores the counts made for drawStamp under the key, replacing the key's record when there is
    // one; the file is rewritten whole (a damaged one starts anew).
    BOOL Add(uint32_t key, uint32_t drawStamp, const std::vector<uint32_t>* counts, int universe);
    BOOL Save();

    const std::vector<IndexRecord>& Index() const { return m_index; }

private:
    std::string m_path;
    std::vector<IndexRecord> m_index;
    std::vector<uint32_t> m_values;
};
