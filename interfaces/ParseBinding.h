#pragma once
#include <cstdint>
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"

// Binds an analyser to the analysis level (view 0) of the draw data: its family, number count and
// number range. tails 1 for the second analyser (host service 51).
inline int BindParseToDrawData(IParse* parse, IDrawData* data, int tails) {
    if (!parse || !data)
        return 0;
    return parse->Bind(uint32_t(data->GetFamily(0)), data->GetNumberCount(0), data->GetMinNumber(0),
                       data->GetMaxNumber(0), tails);
}
