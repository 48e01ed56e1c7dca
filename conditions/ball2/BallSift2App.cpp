/*
 * Creates the application object on first use and registers it once as a condition library.
 */
#include "conditions/ball2/BallSift2App.h"

const char* const kBall2NoParserMessage = "输入解析服务不可用！";

CBallSift2App& BallSift2App() {
    static CBallSift2App app;
    static const bool registered = (RegisterConditionLibrary(&app), true);
    (void)registered;
    return app;
}
