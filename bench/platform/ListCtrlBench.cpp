/*
 * Times filling a report list of six columns, from the first inserted row to the handling of the
 * events that follow. Each iteration empties the list with the clock stopped, fills it with redraw
 * off, selects the last row and turns redraw on again. The row count comes from the benchmark
 * argument, 3,493 or 10,000.
 */
#include "platform/Controls.h"
#include "platform/ListCtrl.h"
#include "platform/Wnd.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {
// Target: 10,000 rows in under 100 ms.
void BM_FillList(benchmark::State& state) {
    const int rows = int(state.range(0));
    CWnd frame;
    frame.CreateEx(0, "BenchFrame", "列表", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr,
                   0);
    CListCtrl list;
    list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 600, 400), &frame, 1000);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const char* captions[] = {"序号", "日期", "期号", "开奖号码", "试机号", "机球"};
    for (int c = 0; c < 6; ++c)
        list.InsertColumn(c, captions[c], LVCFMT_CENTER, 90);
    char cell[32];
    for (auto _ : state) {
        state.PauseTiming();
        list.DeleteAllItems();
        // Handles what the deletion left in the event queue while the clock is stopped, so it does
        // not count towards the fill.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        list.SetRedraw(FALSE);
        for (int r = 0; r < rows; ++r) {
            std::snprintf(cell, sizeof cell, "%6d", r + 1);
            // Appends at the end; the returned index is the row that takes the other five columns.
            int row = list.InsertItem(list.GetItemCount(), cell);
            list.SetItemText(row, 1, "2026年07月14日");
            std::snprintf(cell, sizeof cell, "%07d", 2026000 + r);
            list.SetItemText(row, 2, cell);
            // The digits come out units first: row 123 gives "3 2 1".
            std::snprintf(cell, sizeof cell, "%d %d %d", r % 10, r / 10 % 10, r / 100 % 10);
            list.SetItemText(row, 3, cell);
            list.SetItemText(row, 4, "0 1 1");
            list.SetItemText(row, 5, "1 1");
        }
        list.EnsureVisible(rows - 1, FALSE);
        list.SetItemState(rows - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // Redraw returns after the scroll and the selection, and before the events are processed
        // within the timed part.
        list.SetRedraw(TRUE);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = rows;
    // The list goes before the frame that is its parent.
    list.DestroyWindow();
    frame.DestroyWindow();
}
BENCHMARK(BM_FillList)->Arg(3493)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
