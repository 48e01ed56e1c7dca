/*
 * Gives chart engine tests a fixed draw history and answers computed by plain arithmetic, so the
 * expected content of a cell can be worked out by hand. The host serves that data and the parser,
 * makes period grids and engines by key, and takes them back by asking the object for its key. The
 * rig sizes a grid from the draw count, lets the engine fill it and hands ownership to the test.
 */
#include "engines/three/tests/TriChartTestSupport.h"
#include "interfaces/Lottery.h"

namespace tritest {

const std::vector<Draw>& FixtureDraws() {
    // Built once on the first call; later calls return the same vector.
    static const std::vector<Draw> draws = [] {
        const int digits[30] = {337, 111, 901, 90,  841, 317, 36,  12,  550, 888, 252, 525, 168, 372, 123,
                                999, 0,   345, 246, 135, 158, 789, 469, 350, 604, 297, 505, 59,  441, 713};
        const int tests[30] = {339, 500, 123, 456, 178, 331, 900, 21,  505, 888, 252, 746, 613, 9,   111,
                               990, 1,   543, 642, 531, 851, 987, 964, -1,  406, 729, 550, 95,  414, 137};
        std::vector<Draw> out;
        for (int i = 0; i < 30; ++i) {
            Draw d{};
            // Leading zeros are missing in the table and come back here: 90 becomes 0, 9, 0.
            d.digits = {uint8_t(digits[i] / 100), uint8_t(digits[i] / 10 % 10), uint8_t(digits[i] % 10)};
            // Splitting -1 like the others would give 0, 0, 0xFF, so all three places are set
            // outside 0-9 instead.
            if (tests[i] < 0)
                d.test = {0xFF, 0xFF, 0xFF};
            else
                d.test = {uint8_t(tests[i] / 100), uint8_t(tests[i] / 10 % 10), uint8_t(tests[i] % 10)};
            out.push_back(d);
        }
        return out;
    }();
    return draws;
}

FixtureData::FixtureData() {
    m_info.options = LOTTERY_OPT_TEST;
    m_name = "福彩3D";
    Use(FixtureDraws());
}

void FixtureData::Use(const std::vector<Draw>& draws) {
    m_records.clear();
    for (size_t i = 0; i < draws.size(); ++i) {
        std::array<uint8_t, 16> n;
        n.fill(0xFF);
        // Slots 0-2 take the digits and 5-7 the test digits; the rest stay 0xFF.
        for (int k = 0; k < 3; ++k)
            n[size_t(k)] = draws[i].digits[size_t(k)], n[size_t(5 + k)] = draws[i].test[size_t(k)];
        doubles::DrawDouble& d = m_records.emplace_back(n);
        d.m_issue = 2020001 + int(i);
        d.m_date = 20200101 + int(i);
    }
}

int FixtureData::Omission(unsigned code, int param, int index) {
    // For code 1, param 10, index 2: 14 + 130 + 3 = 147, 147 % 61 = 25, and the last digit 5 is
    // returned.
    const int v = int((unsigned(index) * 7 + unsigned(param) * 13 + (code & 0xFF) * 3) % 61);
    return param == 10 ? v % 10 : v; // the omission "合值" runs 0-9
}

int FixtureData::Skip(unsigned code, unsigned param, int index) {
    // Rows 3, 10, 17 and so on have no answer, which exercises the -1 case.
    if (index % 7 == 3)
        return -1;
    const unsigned h = unsigned(index) * 5 + (code & 0xFF) + (param & 0xFFF) * 3;
    switch (param) {
    case 0xFFFF0010:
    case 0xFFFF0011:
    case 0xFFFF0012:
        return int(h % 4);
    case 0xFFFF0100: {
        // The ten ways to split 3 over three decimal places, from 003 to 300.
        static const int kRatios[10] = {3, 12, 21, 30, 102, 111, 120, 201, 210, 300};
        return kRatios[h % 10];
    }
    case 0xFFFF0200:
        // Writes the three lowest base-3 digits of h, lowest first: h = 5 gives 2, 1, 0, so 210.
        return int(h % 3 * 100 + h / 3 % 3 * 10 + h / 9 % 3);
    case 0xFFFF1000:
        return int(h % 5);
    default:
        return int(h % 3); // a state 0-2 of position or value offset
    }
}

int FixtureData::GetDrawValue(int index, int view) {
    IDrawRecord* draw = GetDraw(index, view);
    if (!draw)
        return -1;
    const uint8_t* n = draw->GetNumbers();
    return n[0] * 100 + n[1] * 10 + n[2];
}

EngineHost::EngineHost() {
    Serve(HOST_SVC_DRAWDATA, &fixture);
    Serve(HOST_SVC_PARSE_MAIN, static_cast<IParse*>(&parse));
    parse.Bind(FAMILY_DIGIT, 3, 0, 9, 0);
}

EngineHost::~EngineHost() = default;

int EngineHost::CreateInstance(const ComponentKey* key, void** out) {
    // The out pointer loses its type, so the object is cast to its interface before it is stored.
    if (*key == PeriodGridKey()) {
        *out = static_cast<IPeriodGrid*>(new CPeriodGrid);
        ++live, ++periodGrids;
        return 1;
    }
    // Takes precedence over makeEngine; a failed module create returns 0 and does not fall back to
    // the built-in engine.
    if (*key == TriChartKey() && modules) {
        if (modules->Create(key, out) != 0)
            return 0;
        ++live;
        return 1;
    }
    if (*key == TriChartKey() && makeEngine) {
        auto* engine = new trichart::CTriChartEngine;
        engine->QueryInterface(out);
        ++live;
        return 1;
    }
    return Host::CreateInstance(key, out);
}

int EngineHost::ReleaseInstance(void** object) {
    if (!object || !*object)
        return 0;
    auto* component = static_cast<IComponent*>(*object);
    ComponentKey key;
    component->GetKey(&key);
    if (key == PeriodGridKey()) {
        // Casts back step by step, so delete gets the complete object.
        delete static_cast<CPeriodGrid*>(static_cast<IPeriodGrid*>(component));
        --live, --periodGrids;
        *object = nullptr;
        return 1;
    }
    // The path depends on modules at this moment, so it must not change between making and
    // releasing an engine.
    if (key == TriChartKey() && modules) {
        --live;
        return modules->Release(object) == 0 ? 1 : 0;
    }
    if (key == TriChartKey()) {
        delete static_cast<trichart::CTriChartEngine*>(static_cast<IChartEngine*>(component));
        --live;
        *object = nullptr;
        return 1;
    }
    return Host::ReleaseInstance(object);
}

std::unique_ptr<CTrendGrid> EngineRig::Trend(unsigned gridId, int chartId, int cols) {
    auto grid = std::make_unique<CTrendGrid>();
    grid->Create(0, 0, host.fixture.GetDrawCount(2), cols, -1);
    engine.FillTrendGrid(static_cast<ITrendGrid*>(grid.get()), gridId, chartId);
    return grid;
}

std::unique_ptr<CDistributeGrid> EngineRig::Distribution(unsigned gridId, int cols, int rows,
                                                         const std::vector<std::string>& captions) {
    auto grid = std::make_unique<CDistributeGrid>();
    grid->Create(0, 0, rows < 0 ? host.fixture.GetDrawCount(2) + 1 : rows, cols, -1);
    // Captions go in before the fill, so the engine finds them in place.
    for (size_t c = 0; c < captions.size(); ++c)
        grid->SetColumnTexts(int(c), captions[c].c_str(), nullptr, nullptr);
    engine.FillDistributionGrid(static_cast<IDistributeGrid*>(grid.get()), gridId, 0);
    return grid;
}

int CellImage(CGrid& grid, int row, int col) {
    return grid.GetCellType(row, col) == GRID_CELL_IMAGE ? grid.Body().Cell(row, col).intValue : -1;
}

} // namespace tritest
