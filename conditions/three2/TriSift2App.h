#pragma once
#include "toolkit/condition/ConditionModule.h"

// The module's application object: the first host bound and its services 1, 2, 3 and 7 for the
// module's life; the analyser is service 50 in the digit family, else 51.
class CTriSift2App : public CConditionLibrary {
public:
    CTriSift2App() : CConditionLibrary(ANALYSER_BY_FAMILY) {}
};

// The one application object, registered with the framework on first use (every class's
// constructor uses it, so it is in place before the first AttachHost).
CTriSift2App& TriSift2App();

// Numbers per draw of view 0; 3 while no draw data is bound.
int Tri2NumberCount();

// Message of ParseSubText when the host gave no public functions to parse with.
extern const char* const kTri2NoParserMessage;
