#include "tools/skip/SkipWindows.h"

// The skew search and skip list windows join the module here.
CSkipFeatureWnd* NewSkewSearchWnd() {
    return nullptr;
}

CSkipFeatureWnd* NewSkipListWnd() {
    return nullptr;
}
