/*
 * Function-local statics build the application object first, then register it exactly once.
 */
#include "conditions/ball1/BallSiftApp.h"

const char* const kBallNoParserMessage = "输入解析服务不可用！";

CBallSiftApp& BallApp() {
    static CBallSiftApp app;
    static const bool registered = (RegisterConditionLibrary(&app), true);
    (void)registered;
    return app;
}
