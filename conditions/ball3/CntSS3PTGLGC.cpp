/*
 * Configures CBallPattern for the labels 邻, 孤 and 传, without further logic.
 */
#include "conditions/ball3/CntSS3PTGLGC.h"

const CBallPattern::Member CCntSS3PTGLGC::kMember = {
    FCID, "ICntSS3PTGLGC", 1, {"邻", "孤", "传"}, "邻,孤,传",
};

CCntSS3PTGLGC::CCntSS3PTGLGC() : CBallPattern(kMember) {}
