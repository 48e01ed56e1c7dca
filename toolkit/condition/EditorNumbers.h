#pragma once

class ICodeData;
class IZovMain;

// The numbers of the filter window's editor page for the number-editor conditions: a number set
// of the analysis view's positions (its analysis-mode entry), made through the host and read
// from the editor text with duplicates removed, so sorted. Null when the picking application,
// its filter window or the number set is not there; a set whose text could not be read stays
// empty. The caller releases the set through the host.
ICodeData* LoadEditorNumbers(IZovMain* host);
