#pragma once
#include "conditions/three/ListColumns.h"

// The list windows of TriSift2's dialogs use the list columns shared in TriShared.
namespace tri2 {

using tri::ListColumn;
using tri::NameRow;
using tri::SetUpColumns;

} // namespace tri2
