/*
 * Builds and registers the module's application object once, and asks its draw data for the number
 * count.
 */
#include "conditions/three2/TriSift2App.h"
#include "interfaces/IDrawData.h"

const char* const kTri2NoParserMessage = "输入解析服务不可用！";

CTriSift2App& TriSift2App() {
    static CTriSift2App app;
    static const bool registered = (RegisterConditionLibrary(&app), true);
    (void)registered;
    return app;
}

int Tri2NumberCount() {
    IDrawData* data = TriSift2App().m_drawData;
    int n = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 3;
    // A count outside 1 to 8 also falls back to 3.
    return n > 0 && n <= 8 ? n : 3;
}
