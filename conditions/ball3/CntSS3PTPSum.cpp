/*
 * Sets up CPairCondition for sums of two balls; only the tables and the row conversion are
 * specific to it.
 */
#include "conditions/ball3/CntSS3PTPSum.h"

namespace {

// Index for index with kPrefixes; the constructor's count of 8 must match both tables.
const PairTest kTests[8] = {PAIR_VALUE, PAIR_TAIL,  PAIR_DISTANCE, PAIR_ODD,
                            PAIR_BIG,   PAIR_PRIME, PAIR_ROUTE,    PAIR_BMS};
const char* const kLabels[3] = {"[第1位+第2位]", "[第1位+第3位]", "[第2位+第3位]"};
const char* const kPrefixes[8] = {"位和：",     "位合：",     "位合距离：",  "位合奇偶：",
                                  "位合大小：", "位合质合：", "位合012路：", "位合大中小："};

} // namespace

CCntSS3PTPSum::CCntSS3PTPSum()
    : CPairCondition(FCID, "ICntSS3PTPSum", false, kTests, 8, 100, kLabels, kPrefixes) {}

bool CCntSS3PTPSum::RuleOf(const CBaseSubData* row, Rule* rule) const {
    // Rows that are not pair-sum records are reported as false, with rule unchanged.
    const auto* data = dynamic_cast<const CPairSumItemData*>(row);
    if (!data)
        return false;
    *rule = RuleOfBytes(reinterpret_cast<const BYTE*>(&data->m_item));
    return true;
}
