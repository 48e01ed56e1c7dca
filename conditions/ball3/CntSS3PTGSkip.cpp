/*
 * Passes an identity record to CBallSkip and adds no logic.
 */
#include "conditions/ball3/CntSS3PTGSkip.h"

const CBallSkip::Member CCntSS3PTGSkip::kMember = {FCID, "ICntSS3PTGSkip", 16};

CCntSS3PTGSkip::CCntSS3PTGSkip() : CBallSkip(kMember) {}
