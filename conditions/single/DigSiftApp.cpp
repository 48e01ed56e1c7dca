#include "conditions/single/DigSiftApp.h"
#include "interfaces/IDrawData.h"

const char* const kDigSiftNoParserMessage = "输入解析服务不可用！";

CDigSiftApp& DigSiftApp() {
    static CDigSiftApp app;
    static const bool registered = (RegisterConditionLibrary(&app), true);
    (void)registered;
    return app;
}

int DigSiftMaxNumber() {
    IDrawData* data = DigSiftApp().m_drawData;
    int n = data ? data->GetMaxNumber(0) : 99;
    // The maps of the typed items hold 100 bytes: numbers stay within 1-99.
    return n >= 1 && n <= 99 ? n : 99;
}
