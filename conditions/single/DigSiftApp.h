#pragma once
#include "toolkit/condition/ConditionModule.h"

// The module's application object: the first host bound and its services 1, 2, 3 and 7 for the
// module's life; the analyser is always service 50 (the single number as a one-position ticket).
class CDigSiftApp : public CConditionLibrary {
public:
    CDigSiftApp() : CConditionLibrary(ANALYSER_MAIN) {}
};

// The one application object, registered with the framework on first use.
CDigSiftApp& DigSiftApp();

// N, the largest number of view 0; 99 while no draw data is bound or it answers nothing usable.
int DigSiftMaxNumber();

extern const char* const kDigSiftNoParserMessage;
