/*
 * Configures CBallPattern for the labels 热, 温 and 冷, without further logic.
 */
#include "conditions/ball3/CntSS3PTGRWL.h"

const CBallPattern::Member CCntSS3PTGRWL::kMember = {
    FCID, "ICntSS3PTGRWL", 4, {"热", "温", "冷"}, "热,温,冷",
};

CCntSS3PTGRWL::CCntSS3PTGRWL() : CBallPattern(kMember) {}
