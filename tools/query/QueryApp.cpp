/*
 * Gives the query windows one shared access point to the host and fills their draw table. Attach
 * must run first, since it stores the host and looks up the services that the other functions
 * read; without a host those pointers are null and the helpers return null, zero or an empty
 * string. BuildDrawTable takes its column positions from query::LayoutFor, creates condition
 * components through the host, writes one grid row per draw and releases the components before it
 * returns.
 */
#include "tools/query/QueryApp.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICondition.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IProgress.h"
#include "interfaces/IZovGridCtrl.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/ParseCodes.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Wnd.h"
#include "toolkit/ModuleState.h"
#include "tools/query/QueryCore.h"
#include <cstdio>
#include <cstring>

// A function-local static is built on first use, so all callers share one object and its attached
// services.
CQueryApp& QueryApp() {
    static CQueryApp app;
    return app;
}

void CQueryApp::Attach(IZovMain* h) {
    host = h;
    toolkit::SetModuleHost(h);
    // With a null host each lookup gives null, so attaching null also clears services left from an
    // earlier attach.
    auto get = [h](int service) { return h ? h->GetInterface(service) : nullptr; };
    config = static_cast<IConfig*>(get(HOST_SVC_CONFIG));
    drawData = static_cast<IDrawData*>(get(HOST_SVC_DRAWDATA));
    input = static_cast<IInput*>(get(HOST_SVC_INPUT));
    pubFunc = static_cast<IZovPubFunc*>(get(HOST_SVC_PUBFUNC));
}

void* CQueryApp::Create(const char* module, const char* iface) {
    if (!host)
        return nullptr;
    void* object = nullptr;
    const ComponentKey key = ComponentKey::Make(module, iface);
    // Both the return value and the pointer are checked, so a call that reports success without an
    // object still yields null.
    return host->CreateInstance(&key, &object) && object ? object : nullptr;
}

void CQueryApp::Release(void* object) {
    if (host && object)
        host->ReleaseInstance(&object);
}

int CQueryApp::DrawCount() const {
    return drawData ? drawData->GetDrawCount(0) : 0;
}

const char* CQueryApp::IssueLabel() const {
    const char* label = pubFunc ? pubFunc->GetIssueLabel(1) : nullptr;
    return label ? label : "";
}

ICondition* CreateItemCondition(DWORD code, const char** caption) {
    CQueryApp& app = QueryApp();
    ConditionDescriptor* desc = nullptr;
    // The high word of the code is the condition type and the low word the item within it:
    // 0x00030005 looks up type 3, item 5.
    const ConditionItemDescriptor* item =
        app.config ? app.config->FindCatalogueItem(int(code >> 16), int(code & 0xFFFF), nullptr, &desc)
                   : nullptr;
    if (!item || !desc || !app.host)
        return nullptr;
    // The caption is stored before the component is made, so it can be set even when the function
    // returns null.
    if (caption)
        *caption = item->caption;
    void* object = nullptr;
    if (!app.host->CreateInstance(&desc->key, &object) || !object)
        return nullptr;
    auto* condition = static_cast<ICondition*>(object);
    // Initialize receives the condition type only; the item is chosen later, when the full code is
    // passed to GetValueText.
    condition->Initialize(app.host, int(code >> 16));
    return condition;
}

void ReleaseCondition(ICondition* condition) {
    QueryApp().Release(condition);
}

void Inform(CWnd* owner, const char* text) {
    ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, "提示信息", MB_OK | MB_ICONINFORMATION);
}

namespace {
// A copy of the caption with its NUL guaranteed.
CString Caption32(const char* text) {
    char buf[33] = {};
    // Copies exactly 32 bytes wherever the text ends, so the source must be a field of at least
    // that size; the extra zeroed byte of buf ends a caption that fills it.
    std::memcpy(buf, text, 32);
    return buf;
}
} // namespace

// Works in three passes: lay out the columns, make a component for each run of condition items,
// then fill the rows. A null order means no condition columns, and a null parse leaves the repeat
// counts empty.
int CQueryApp::BuildDrawTable(IZovGridCtrl* grid, IParse* parse, IConditionOrder* order,
                              int* firstConditionColumn) {
    const int conditions = order ? order->GetCount() : 0;
    const unsigned lottery = drawData ? unsigned(drawData->GetLotteryId()) : 0;
    const int family = drawData ? drawData->GetFamily(0) : 0;
    const int numberCount = drawData ? drawData->GetNumberCount(0) : 0;
    const query::TableLayout layout = query::LayoutFor(lottery, family, numberCount, conditions);
    if (firstConditionColumn)
        *firstConditionColumn = layout.firstConditionColumn;
    // Without a grid the call only computes the layout, which lets a caller ask for the column
    // positions alone.
    if (!grid)
        return layout.drawColumn;
    const int drawCount = DrawCount();
    // From here on drawData is known to be non-null, because DrawCount returns 0 without it.
    if (drawCount < 1) {
        grid->Reset(0, 0);
        grid->Redraw();
        return layout.drawColumn;
    }
    CWaitCursor wait;
    grid->Reset(drawCount, layout.columnCount);
    grid->SetFixedColumns(1, 0);
    for (size_t c = 0; c < layout.fixedCaptions.size(); ++c)
        grid->SetColumnName(int(c), layout.fixedCaptions[c].c_str());

    // One component serves a run of consecutive items of one condition type.
    struct Column {
        ICondition* condition;
        DWORD code;
    };
    std::vector<Column> columns;
    std::vector<ICondition*> created;
    WORD lastFcid = 0;
    ICondition* last = nullptr;
    for (int i = 0; i < conditions; ++i) {
        const DWORD code = order->GetItem(i);
        const WORD fcid = WORD(code >> 16);
        ConditionDescriptor* desc = nullptr;
        const ConditionItemDescriptor* item =
            config ? config->FindCatalogueItem(fcid, int(code & 0xFFFF), nullptr, &desc) : nullptr;
        ICondition* condition = nullptr;
        if (item && desc) {
            // Only neighbouring items share a component: types 3, 3, 5, 3 create three, the last 3
            // getting a new one. Each column keeps its full code, so a shared component can still
            // tell its items apart.
            if (last && fcid == lastFcid) {
                condition = last;
            } else {
                void* object = nullptr;
                if (host && host->CreateInstance(&desc->key, &object) && object) {
                    condition = static_cast<ICondition*>(object);
                    condition->Initialize(host, fcid);
                    // Components are listed once in created, while columns may repeat them;
                    // releasing through columns would release a shared one twice.
                    created.push_back(condition);
                }
            }
        }
        // An item the catalogue no longer holds keeps an empty column.
        last = condition;
        // A failed item ends the run, so the next item of the same type tries to create a
        // component again.
        lastFcid = condition ? fcid : 0;
        const int col = layout.firstConditionColumn + i;
        grid->SetColumnName(col, item ? Caption32(item->caption).GetString() : "");
        grid->SetColumnStorage(col, 255);
        columns.push_back({condition, code});
    }

    const BYTE issueType = BYTE(GRIDCTRL_CELL_INT + (drawData->GetIssueFormat() >> 16));
    int playId = 0, modeId = 0;
    const bool plain = drawData->GetCodeType() == 0 && !drawData->GetPlayType(&playId, nullptr) &&
                       !drawData->GetAnalysisMode(&modeId, nullptr);
    // Text mode 1 applies only when the code type is 0 and neither a play type nor an analysis
    // mode is reported; the same mode is used for the sample and for all rows.
    const int textMode = plain ? 1 : 0;
    const char* first = drawData->GetDrawText(0, 0, textMode, 1);
    // The first draw's text sets the storage size of the draw column, capped at 255 because the
    // size is passed as a BYTE.
    grid->SetColumnStorage(layout.drawColumn, BYTE(std::min<size_t>(255, first ? std::strlen(first) : 0)));

    auto* progress = static_cast<IProgress*>(Create("ZovOther.dll", "IProgress"));
    // The product is formed in 64 bits so it cannot overflow. 5000 draws with 41 conditions give
    // 205000 and open the box; 40 conditions give exactly 200000 and do not.
    if (progress && static_cast<long long>(drawCount) * conditions > 200000) {
        progress->Create("条件信息处理进度框", 1);
        progress->SetRange(drawCount / 100 + 1);
        progress->SetStep(1);
        progress->SetText("正在处理条件数据，请等待 ...");
    }
    query::RepeatCounter counter;
    bool cancelled = false;
    for (int v = 0; v < drawCount; ++v) {
        if (progress && v % 100 == 0)
            progress->StepIt();
        IDrawRecord* draw = drawData->GetDraw(v, 0);
        if (!draw)
            continue;
        const uint8_t* numbers = draw->GetNumbers();
        // The parser must hold this draw's numbers before GetAttribute is called further down.
        if (parse)
            parse->SetNumber(numbers);
        grid->SetCellInt(v, 0, v + 1, GRIDCTRL_CELL_INT);
        grid->SetCellInt(v, 1, draw->GetIssue(), issueType);
        if (layout.machineColumns) {
            grid->SetCellInt(v, 2, numbers[3], GRIDCTRL_CELL_INT);
            grid->SetCellInt(v, 3, numbers[4], GRIDCTRL_CELL_INT);
            const int test = query::TestNumberOf(numbers);
            // A draw without a test number leaves the cell empty.
            if (test >= 0)
                grid->SetCellInt(v, 4, test, GRIDCTRL_CELL_INT + 3);
        }
        const char* text = drawData->GetDrawText(v, 0, textMode, 1);
        grid->SetCellText(v, layout.drawColumn, text ? text : "");
        if (layout.countColumns && parse) {
            const auto counts =
                counter.Add(parse->GetAttribute(0xFFFF0000u), parse->GetAttribute(0xFFFFF000u));
            grid->SetCellInt(v, layout.drawColumn + 1, counts.first, GRIDCTRL_CELL_INT);
            grid->SetCellInt(v, layout.drawColumn + 2, counts.second, GRIDCTRL_CELL_INT);
        }
        // Cancelling is sticky: later rows still get their issue, draw text and counts, but their
        // condition cells stay empty.
        if (!cancelled && progress && progress->PumpMessages())
            cancelled = true;
        if (cancelled)
            continue;
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].condition) {
                const char* value = columns[i].condition->GetValueText(columns[i].code, v, 1);
                grid->SetCellText(v, layout.firstConditionColumn + int(i), value ? value : "");
            }
    }
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        Release(*it);
    grid->SetDefaultColors(COLORREF(-1), 0xFFFFFF, 0x984E00, 0xFFFFFF);
    char marker[32];
    std::snprintf(marker, sizeof marker, "=> %d", drawCount);
    // The longer marker text is in place only while the columns are fitted, so column 0 becomes
    // wide enough for "=> 5000"; the plain integer is then written back.
    grid->SetCellText(drawCount - 1, 0, marker);
    grid->AutoFitAllColumns(0, 20, 10000);
    grid->SetCellInt(drawCount - 1, 0, drawCount, GRIDCTRL_CELL_INT);
    if (progress)
        Release(progress);
    return layout.drawColumn;
}
