/*
 * Configures CBallPattern for the labels 重, 斜 and 跳, without further logic.
 */
#include "conditions/ball3/CntSS3PTGCXT.h"

const CBallPattern::Member CCntSS3PTGCXT::kMember = {
    FCID, "ICntSS3PTGCXT", 8, {"重", "斜", "跳"}, "重,斜,跳",
};

CCntSS3PTGCXT::CCntSS3PTGCXT() : CBallPattern(kMember) {}
