/*
 * Supplies fixtures for testing positional chart engines: fixed draws, predictable statistics, a
 * host that hands out engines, stored layouts and histories read from disk. The host owns the draw
 * data and two parsers and registers them as services, which is how an attached engine reaches
 * them. Changing the lottery updates data and parsers together, and an engine the host creates
 * must go back through the same host.
 */
#include "engines/positional/tests/PositionalTestSupport.h"
#include "interfaces/Lottery.h"
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "testing/RealDraws.h"

namespace postest {

const std::vector<Numbers>& FiveDigitDraws() {
    static const std::vector<Numbers> draws = {
        {3, 3, 3, 3, 3}, {9, 0, 1, 5, 5}, {0, 9, 4, 5, 6}, {1, 1, 2, 7, 9}, {2, 4, 6, 8, 0}, {7, 7, 0, 0, 1},
        {5, 6, 7, 8, 9}, {9, 8, 7, 6, 5}, {0, 0, 0, 0, 1}, {4, 5, 4, 5, 4}, {1, 3, 5, 7, 9}, {8, 8, 8, 2, 2},
        {6, 1, 9, 0, 3}, {2, 2, 3, 3, 4}, {0, 1, 2, 3, 4}, {9, 9, 9, 9, 0}, {3, 6, 9, 2, 5}, {7, 4, 1, 8, 5},
        {5, 5, 0, 5, 5}, {1, 0, 9, 8, 2}, {4, 4, 4, 4, 4}, {6, 7, 6, 7, 6}, {2, 9, 5, 1, 8}, {8, 0, 2, 4, 6},
    };
    return draws;
}

Data::Data() {
    m_name = "排列五";
    m_info.options = 0;
    Use(FiveDigitDraws());
}

// Replaces the whole history. Draws shorter than 16 numbers are padded with zeros and numbers past
// the sixteenth are dropped. Issue and date simply count up from the index, so draw 2 gets issue
// 2020003.
void Data::Use(const std::vector<Numbers>& draws) {
    m_records.clear();
    for (size_t i = 0; i < draws.size(); ++i) {
        std::array<uint8_t, 16> n;
        n.fill(0);
        for (size_t k = 0; k < draws[i].size() && k < 16; ++k)
            n[k] = uint8_t(draws[i][k]);
        doubles::DrawDouble& d = m_records.emplace_back(n);
        d.m_issue = 2020001 + int(i);
        d.m_date = 20200101 + int(i);
    }
}

// Unsigned arithmetic keeps the remainder within 0 to 60, and param 9 lifts the result to 90 to
// 150. With code 2, param 1 and index 10 the sum is 70 + 13 + 6 = 89, which gives 28.
int Data::Omission(unsigned code, int param, int index) {
    return int((unsigned(index) * 7 + unsigned(param) * 13 + (code & 0xFF) * 3) % 61) + (param == 9 ? 90 : 0);
}

// Draws 3, 10, 17 and so on answer -1, so tests also meet draws without a figure. With code 2,
// param 1 and index 4, h is 20 + 2 + 3 = 25 and the result is 1.
int Data::Skip(unsigned code, unsigned param, int index) {
    if (index % 7 == 3)
        return -1;
    const unsigned h = unsigned(index) * 5 + (code & 0xFF) + (param & 0xFFF) * 3;
    return int(param >= 0xFFFF0010 ? h % 6 : h % 3);
}

Host::Host() {
    Serve(HOST_SVC_DRAWDATA, &data);
    Serve(HOST_SVC_CONFIG, &notes);
    Serve(HOST_SVC_PARSE_MAIN, static_cast<IParse*>(&parse));
    Serve(HOST_SVC_PARSE_ALT, static_cast<IParse*>(&tails));
    Lottery(FAMILY_DIGIT, 5, 0, 9);
}

Host::~Host() = default;

void Host::Lottery(uint32_t family, int count, int lowest, int highest) {
    data.m_family = int(family);
    data.count = count;
    data.m_numberCount = count;
    data.m_min = lowest;
    data.m_max = highest;
    parse.Bind(family, count, lowest, highest, 0);
    tails.Bind(family, count, lowest, highest, 1);
}

// Returns 1 for success, whereas modules->Create reports success as 0. Without modules the ball
// key falls through to the base host.
int Host::CreateInstance(const ComponentKey* key, void** out) {
    const bool five = *key == FiveChartKey(), dig = *key == DigChartKey();
    // With the suite's modules every chart engine comes from its module, the ball engine too.
    if ((five || dig || *key == BallChartKey()) && modules) {
        if (modules->Create(key, out) != 0)
            return 0;
        ++live;
        return 1;
    }
    if (five || dig) {
        IChartEngine* engine = five ? static_cast<IChartEngine*>(new fivechart::CFiveChartEngine)
                                    : static_cast<IChartEngine*>(new digchart::CDigChartEngine);
        engine->QueryInterface(out);
        ++live;
        return 1;
    }
    return charttest::Host::CreateInstance(key, out);
}

// The key is read from the object itself, but the modules pointer picks the path, so it must be
// set as it was when the object was created.
int Host::ReleaseInstance(void** object) {
    if (!object || !*object)
        return 0;
    auto* component = static_cast<IComponent*>(*object);
    ComponentKey key;
    component->GetKey(&key);
    if ((key == FiveChartKey() || key == DigChartKey() || key == BallChartKey()) && modules) {
        --live;
        return modules->Release(object) == 0 ? 1 : 0;
    }
    if (key == FiveChartKey() || key == DigChartKey()) {
        if (key == FiveChartKey())
            delete static_cast<fivechart::CFiveChartEngine*>(static_cast<IChartEngine*>(component));
        else
            delete static_cast<digchart::CDigChartEngine*>(static_cast<IChartEngine*>(component));
        --live;
        *object = nullptr;
        return 1;
    }
    return charttest::Host::ReleaseInstance(object);
}

int CellImage(CGrid& grid, int row, int col) {
    return grid.GetCellType(row, col) == GRID_CELL_IMAGE ? grid.Body().Cell(row, col).intValue : -1;
}

// The record points into this object's own vector, so columns must not be resized while the record
// is in use.
Layout::Layout(uint32_t id, int cols) : columns(size_t(cols)) {
    record.head.id = id;
    std::snprintf(record.head.title, sizeof record.head.title, "%s", "stored");
    record.head.columnCount = uint8_t(cols);
    for (auto& c : columns) {
        std::snprintf(c.caption, sizeof c.caption, "%s", "x");
        std::snprintf(c.label, sizeof c.label, "%s", "x");
        c.alignment = 1;
    }
    record.columns = columns.data();
    record.columnCapacity = cols;
}

std::string PublishedPath(const char* file) {
    return realdata::Path(file);
}

// The first line is skipped as a heading. The third comma-separated field holds the numbers,
// separated by spaces; with count 5, "1 2 3 4" followed by a fourth field "5" makes one full draw.
// Rows that do not end up with exactly count numbers are left out.
std::vector<Numbers> Published(const char* file, int count) {
    std::vector<Numbers> out;
    std::ifstream in(PublishedPath(file));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string item; std::getline(ss, item, ',');)
            f.push_back(item);
        if (f.size() < 3)
            continue;
        std::stringstream numbers(f[2]);
        Numbers n;
        for (int v; numbers >> v;)
            n.push_back(v);
        if (f.size() > 3 && int(n.size()) < count) // a last position kept apart
        {
            std::stringstream extra(f[3]);
            for (int v; extra >> v;)
                n.push_back(v);
        }
        if (int(n.size()) == count)
            out.push_back(n);
    }
    return out;
}

} // namespace postest
