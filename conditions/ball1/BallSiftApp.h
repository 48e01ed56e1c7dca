#pragma once
#include "toolkit/condition/ConditionModule.h"

// The application object of a ball-condition module: the first host bound and its services 1, 2,
// 3 and 7 for the module's life; the analyser is always service 50, asked on every attach. Every
// module linking BallCore has its own one.
class CBallSiftApp : public CConditionLibrary {
public:
    CBallSiftApp() : CConditionLibrary(ANALYSER_MAIN) {}
};

// The module's one application object, registered with the framework on first use.
CBallSiftApp& BallApp();

// Message of ParseSubText when the host gave no public functions to parse with.
extern const char* const kBallNoParserMessage;
