#include "conditions/five/FiveSiftApp.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"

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

IZovPubFunc* PubFunc() {
    if (App().m_pubFunc)
        return App().m_pubFunc;
    IZovMain* host = ConditionHost();
    return host ? static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC)) : nullptr;
}

} // namespace five
