/*
 * Creates the module's one application object on first use, registers it once, and reads the
 * number count from its draw data.
 */
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IDrawData.h"

const char* const kNoParserMessage = "输入解析服务不可用！";

CTriSiftApp& TriSiftApp() {
    static CTriSiftApp app;
    static const bool registered = (RegisterConditionLibrary(&app), true);
    (void)registered;
    return app;
}

int TriNumberCount() {
    IDrawData* data = TriSiftApp().m_drawData;
    int n = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 3;
    // Counts outside 1 to 8 become 3, as does missing draw data.
    return n > 0 && n <= 8 ? n : 3;
}
