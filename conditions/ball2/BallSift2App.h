#pragma once
#include "toolkit/condition/ConditionModule.h"

// The module's application object: the first host bound and its services 1, 2, 3 and 7 for the
// module's life; the analyser is always service 50.
class CBallSift2App : public CConditionLibrary {
public:
    CBallSift2App() : CConditionLibrary(ANALYSER_MAIN) {}
};

// The one application object, registered with the framework on first use.
CBallSift2App& BallSift2App();

// Message of ParseSubText when the host gave no public functions to parse with.
extern const char* const kBall2NoParserMessage;
