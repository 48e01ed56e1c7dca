/*
 * Configures CBallPattern for the labels 复, 隔 and 中, without further logic.
 */
#include "conditions/ball3/CntSS3PTGFGZ.h"

const CBallPattern::Member CCntSS3PTGFGZ::kMember = {
    FCID, "ICntSS3PTGFGZ", 2, {"复", "隔", "中"}, "复,隔,中",
};

CCntSS3PTGFGZ::CCntSS3PTGFGZ() : CBallPattern(kMember) {}
