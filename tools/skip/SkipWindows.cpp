#include "tools/skip/SkipWindows.h"

// The skew search window joins the module here; the skip list window is made in SkipListWnd.cpp.
CSkipFeatureWnd* NewSkewSearchWnd() {
    return nullptr;
}
