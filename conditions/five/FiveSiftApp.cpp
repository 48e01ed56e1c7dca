#include "conditions/five/FiveSiftApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include <cstring>

namespace five {

const char* const kNoParserMessage = "输入解析服务不可用！";

CFiveSiftApp& App() {
    static CFiveSiftApp app;
    return app;
}

int NumberCount() {
    IDrawData* data = ConditionDrawData();
    int n = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 5;
    return n > 0 && n <= 8 ? n : 5;
}

int MaxNumber() {
    IDrawData* data = ConditionDrawData();
    const int m = data ? data->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 9;
    return m > 0 && m <= 49 ? m : 9;
}

IZovPubFunc* PubFunc() {
    if (App().m_pubFunc)
        return App().m_pubFunc;
    IZovMain* host = ConditionHost();
    return host ? static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC)) : nullptr;
}

int PreviousOf(int period) {
    if (period == -1) {
        IDrawData* data = ConditionDrawData();
        return data ? data->GetDrawCount(DRAW_VIEW_ANALYSIS) - 1 : -1;
    }
    return period > 0 ? period - 1 : -1;
}

bool LoadSaved(IParse* analyser, int index, BYTE saved[8]) {
    IDrawData* data = ConditionDrawData();
    IDrawRecord* draw = analyser && data && index >= 0 ? data->GetDraw(index, DRAW_VIEW_ANALYSIS) : nullptr;
    const BYTE* now = analyser ? analyser->GetNumbers() : nullptr;
    if (!draw || !draw->GetNumbers() || !now)
        return false;
    std::memset(saved, 0, 8);
    std::memcpy(saved, now, size_t(NumberCount()));
    analyser->SetNumber(draw->GetNumbers());
    return true;
}

void Restore(IParse* analyser, const BYTE saved[8]) {
    analyser->SetNumber(saved);
}

} // namespace five
