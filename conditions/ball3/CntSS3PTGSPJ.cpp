/*
 * Configures CBallPattern for the labels 升, 平 and 降, without further logic.
 */
#include "conditions/ball3/CntSS3PTGSPJ.h"

const CBallPattern::Member CCntSS3PTGSPJ::kMember = {
    FCID, "ICntSS3PTGSPJ", 16, {"升", "平", "降"}, "升,平,降",
};

CCntSS3PTGSPJ::CCntSS3PTGSPJ() : CBallPattern(kMember) {}
