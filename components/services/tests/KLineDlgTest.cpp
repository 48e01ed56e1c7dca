/*
 * Runs the K-line dialog modally and reads its grid, chart and helper functions from inside the
 * modal loop. GridHost supplies 20 draws and loads the grid from a shared library, while the
 * second test uses the plain fake host and expects a dialog without a grid. In both tests the
 * K-line object is created through the module's entry point, filled, shown and then released
 * through the matching entry point.
 */
#include "components/services/kline/KLineDlg.h"
#include "components/services/ServicesModule.h"
#include "components/services/tests/ServicesFakes.h"
#include "interfaces/IZovGridCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/Skin.h"
#include <cstdlib>
#include <string>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

using namespace zovother;

namespace {

// A host that creates the general grid from the built ZovGrid.so of the suite folder.
struct GridHost : servicesfake::FakeHost {
    void* module = nullptr;
    GridHost() {
        if (const char* suite = std::getenv("SUITE_DIR"))
            module = dlopen((std::string(suite) + "/ZovGrid.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        // Draw i carries issue 2024001 + i, so the occurrence at index 4 appears in the grid as
        // 2024005.
        for (int i = 0; i < 20; ++i)
            m_drawData.AddDraw(2024001 + i, CTime(), "", {uint8_t(i % 10), 1, 2});
    }
    // Objects made from the module run its code, so they have to be released before the host is
    // destroyed.
    ~GridHost() {
        if (module)
            dlclose(module);
    }
    int CreateInstance(const ComponentKey* key, void** out) override {
        auto create =
            module ? reinterpret_cast<PFN_DllCreateInstance>(dlsym(module, "DllCreateInstance")) : nullptr;
        *out = nullptr;
        return create && create(key, out) && *out ? 1 : 0;  // as the host answers: 1 on success
    }
    int ReleaseInstance(void** object) override {
        auto release =
            module ? reinterpret_cast<PFN_DllReleaseInstance>(dlsym(module, "DllReleaseInstance")) : nullptr;
        return release ? release(object, nullptr, nullptr, nullptr) : 0;
    }
};

// The caller owns the returned object and gives it back through ReleaseServiceObject.
IKLine* NewKLine(IZovMain* host) {
    const ComponentKey key = KLineComponentKey();
    void* out = nullptr;
    EXPECT_EQ(CreateServiceObject(&key, &out), 1);
    auto* k = static_cast<IKLine*>(out);
    k->Initialize(host);
    return k;
}

} // namespace

TEST(KLineDlg, StatisticsRowsOfTheOccurrences) {
    GridHost host;
    ASSERT_NE(std::getenv("SUITE_DIR"), nullptr);
    servicesfake::SuiteSkin skinPictures;
    ASSERT_NE(host.module, nullptr) << "ZovGrid.so from SUITE_DIR";
    IKLine* kline = NewKLine(&host);
    kline->SetTitle("百位 1/2:3");
    kline->SetRange(0, 19);
    kline->AddPoint(3, 3);
    kline->AddPoint(4, 0);
    kline->AddPoint(12, 7);
    kline->SetCurrentOmission(5);
    // The callback must be in place before DoModal, which returns only once the dialog has closed.
    // The IDCANCEL at the callback's end closes it.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        auto* d = static_cast<CKLineDlg*>(dlg);
        IZovGridCtrl* grid = d->Grid();
        ASSERT_NE(grid, nullptr);
        // The three occurrences fill rows 0 to 2 and the six statistics rows start at row 3.
        EXPECT_EQ(grid->GetRowCount(), 3 + 6);
        EXPECT_STREQ(grid->GetColumnName(3), "遗漏值");
        EXPECT_STREQ(grid->GetCellText(1, 1, nullptr), "2024005");
        EXPECT_STREQ(grid->GetCellText(4, 1, nullptr), "中出次数");
        EXPECT_STREQ(grid->GetCellText(4, 2, nullptr), "3");
        EXPECT_STREQ(grid->GetCellText(6, 2, nullptr), "4.00") << "(20 - 5 - 3) / 3";
        EXPECT_EQ(grid->GetCellColors(6, 2, nullptr), COLORREF(0x0000FF)) << "5 >= 4.00 is red";
        EXPECT_STREQ(grid->GetCellText(7, 2, nullptr), "7");
        EXPECT_EQ(grid->GetCellColors(7, 2, nullptr), COLORREF(0)) << "5 < 7 is black";
        // 3 occurrences in 20 draws make 15 percent.
        EXPECT_STREQ(grid->GetCellText(8, 2, nullptr), "15.00 %");
        const auto& points = d->Chart().Points();
        // The three occurrences are followed by one forecast point that carries the current
        // omission of 5.
        ASSERT_EQ(points.size(), 4u);
        EXPECT_EQ(points[3].value, 5u);
        EXPECT_STREQ(points[3].issue, "") << "the forecast point has no issue";
        EXPECT_GT(skin::BitmapSize(&d->TogglePicture()).cx, 0)
            << "the toggle's picture comes from the suite's Skin folder, wherever the program was started";
        SaveWindowPng(dlg, "services_kline_dialog.png");
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    kline->DoModal();
    void* object = kline;
    ReleaseServiceObject(&object);
}

TEST(KLineDlg, WithoutTheGridAndTheExportName) {
    servicesfake::FakeHost host;
    IKLine* kline = NewKLine(&host);
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        auto* d = static_cast<CKLineDlg*>(dlg);
        EXPECT_EQ(d->Grid(), nullptr);
        EXPECT_EQ(d->Chart().Points().size(), 0u) << "no occurrences, no open omission: axes only";
        dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    kline->DoModal();
    void* object = kline;
    ReleaseServiceObject(&object);
    // The two parts are joined with an underscore, and characters that Windows forbids in file
    // names are replaced: '/' and ':' by '-', '*' by '&'.
    EXPECT_STREQ(CKLineDlg::ExportName("第2024001期", "a/b:c*d"), "第2024001期_a-b-c&d");
    // Pairs of slider position and resulting step. Up to 25 the two are equal; 26 to 45 fits 4
    // more per position, as 29 + 19 x 4 = 105. The rows on both sides of 45 and 48 pin the jumps
    // to 172 and 241.
    const int steps[][2] = {{1, 1},    {25, 25},  {26, 29},  {45, 105},
                            {46, 172}, {48, 186}, {49, 241}, {50, 250}};
    for (const auto& s : steps)
        EXPECT_EQ(CKLineDlg::StepOfPosition(s[0]), s[1]);
}
