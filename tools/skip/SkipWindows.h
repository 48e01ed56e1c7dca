#pragma once
#include "interfaces/IFunctionWnd.h"
#include "toolkit/controls/BaseChildDialog.h"

// The two feature windows an ISkip object hosts: the skew search window (dialog 1008) and the
// skip list window (dialog 1019), child dialogs of the picking application's view.
class CSkipFeatureWnd : public CBaseChildDialog {
public:
    using CBaseChildDialog::CBaseChildDialog;
    // Creates the window as a child of parent; FALSE when it could not be made.
    virtual BOOL CreateIn(CWnd* parent) = 0;
    // Skew search: the id it reports when it asks to be closed.
    virtual void SetFunctionId(FunctionId) {}
    // Skip list: show the kind's own option page and compute its list.
    virtual void SelectKind(int, FunctionId) {}
    // After the draw data changed: the skew search empties its results, the skip list recomputes.
    virtual void RefreshData() {}
    // A search runs under its progress dialog (the window's code is on the stack).
    virtual bool Busy() const { return false; }
};

// Deletes the window object, or, while a search of it runs, destroys its window (which stops the
// search at its next step) and deletes the object once the search has returned.
void DisposeFeatureWnd(CSkipFeatureWnd* window);

// The window objects, not yet created (SkewSearchWnd.cpp, SkipListWnd.cpp).
CSkipFeatureWnd* NewSkewSearchWnd();
CSkipFeatureWnd* NewSkipListWnd();
