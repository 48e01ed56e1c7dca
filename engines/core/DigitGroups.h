#pragma once
#include "engines/core/ChartMakerBase.h"

class IDrawData;
class IParse;

namespace chartcore {

// Rows of the digits 0-9 by their group 0, 1, 2 of a grouping as of each draw, "%s - %s - %s" in
// column 0; one row more than the charted draws when there is no forecast row (the draw to come).
void FillDigitGroupRows(IDrawData* draws, const DistributeTarget& grid, unsigned grouping);
// For each charted draw: the analyser's attribute code, when it is a value, marked in its column.
void FillAttributeMarks(IDrawData* draws, IParse* parse, const DistributeTarget& grid, unsigned code);

} // namespace chartcore
