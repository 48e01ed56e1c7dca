#pragma once
#include "toolkit/condition/ConditionModule.h"

// The module's application object: the first host bound and its services for the module's life;
// the analyser is service 50 in the digit family, else 51.
class CFiveSiftApp : public CConditionLibrary {
public:
    CFiveSiftApp() : CConditionLibrary(ANALYSER_BY_FAMILY) {}
};

namespace five {

// The one application object; the module registers it when it is loaded.
CFiveSiftApp& App();
// The host's public functions (the parsers of typed items), null without a host.
IZovPubFunc* PubFunc();
// Positions of the open lottery (view 0), 2 to 7 in practice; 5 while no draw data is bound.
int NumberCount();
// Message of ParseSubText when the host gave no public functions to parse with.
extern const char* const kNoParserMessage;

} // namespace five
