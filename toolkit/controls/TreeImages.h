#pragma once
#include "platform/ImageList.h"

namespace toolkit {
// The check trees' state images, 13 x 13 on white: 0 none, 1 an empty box, 2 a tick on grey
// (partly ticked), 3 a tick on white.
void MakeCheckStateImages(CImageList& list);
// The condition trees' images, 16 x 16 on white: 0 and 1 a folder (normal, selected), 2 and 3 a
// table (normal, selected).
void MakeTreeItemImages(CImageList& list);
} // namespace toolkit
