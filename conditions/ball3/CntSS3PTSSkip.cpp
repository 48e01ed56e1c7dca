/*
 * Supplies the identity record that this class hands to CBallSkip.
 */
#include "conditions/ball3/CntSS3PTSSkip.h"

const CBallSkip::Member CCntSS3PTSSkip::kMember = {FCID, "ICntSS3PTSSkip", 1};

CCntSS3PTSSkip::CCntSS3PTSSkip() : CBallSkip(kMember) {}
