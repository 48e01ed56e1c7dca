#pragma once
#include "interfaces/IChartEngine.h"
#include "platform/CString.h"
#include <memory>
#include <string>
#include <vector>

namespace vezad {

// One grid of a chart: its id and its eight display values (-1: the built-in default).
struct GridEntry {
    uint32_t gridId = 0;
    int values[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool Shown() const { return values[0] != 0; }
};

// The three per-lottery chart files, named by the lottery kind code.
struct ChartFileNames {
    CString settings; // "%s%sVezad.ini"
    CString user;     // "%s%sVezad2.ini"
    CString layout;   // "%s%sGrids.dat"
    static ChartFileNames For(const char* configFolder, const char* kindCode);
};

// "0X%08X" of a chart id.
CString ChartSection(uint32_t chartId);

// Comma-separated decimal ids, each from its leading digits (blanks, a sign; none gives 0).
std::vector<uint32_t> ParseGridIds(const char* text);
// Pairs "index,value|"; a pair not closed by a bar is ignored, indexes outside 0-7 too.
void ParseDisplayValues(const char* text, int values[8]);
// The user's order of the known grids, then the unlisted ones in default order.
std::vector<uint32_t> MergeGridOrder(const std::vector<uint32_t>& defaults, std::vector<uint32_t> user);
// The grid list of a chart from both files; false when the settings file lists no grids.
bool ReadGridList(const ChartFileNames& files, const char* section, std::vector<GridEntry>* out);

// The loaded grid layout file. Every length is checked: a file that ends early or whose counts
// run past its end is refused whole, with the reason.
class LayoutTable {
public:
    static constexpr uint32_t kVersion = 0x01000001;
    bool Load(const char* path, std::string* error);
    void Clear();
    LayoutRecord* Find(uint32_t layoutId);
    int Count() const { return static_cast<int>(m_records.size()); }

private:
    struct Stored {
        LayoutRecord record{};
        std::vector<GridColumnRecord> columns;
        std::vector<GlyphStyleRecord> styles;
    };
    std::vector<std::unique_ptr<Stored>> m_records;
};

} // namespace vezad
