#include "components/config/Lotteries.h"

#include "interfaces/Lottery.h"
#include "interfaces/LotteryDescription.h"

namespace zovcfg {

const std::vector<ShippedLottery>& ShippedLotteryTable() {
    static const std::vector<ShippedLottery> table = {
        {LOTTERY_FC3D, 3},  // three digits with test numbers
        {LOTTERY_PL3, 3},   // three digits
        {LOTTERY_PL5, 5},   // five digits
        {LOTTERY_QXC, 7},   // seven digits
        {LOTTERY_SSQ, 6},   // red-blue balls
        {LOTTERY_DLT, 5},   // front/back-zone balls
        {LOTTERY_QLC, 7},   // seven balls with a special number
        {LOTTERY_HC1, 1},   // one number a draw
    };
    return table;
}

std::vector<uint32_t> ShippedLotteries() {
    std::vector<uint32_t> ids;
    for (const ShippedLottery& l : ShippedLotteryTable())
        ids.push_back(l.id);
    return ids;
}

int KindBase(uint32_t family, int numberCount, uint32_t lotteryId) {
    const uint32_t familyDigit = (family >> 24) & 0x0F;
    const uint32_t count = numberCount < 0 ? 0 : numberCount > 15 ? 15 : uint32_t(numberCount);
    const uint32_t frontBack = (family == FAMILY_BALL && count == 5 && lotteryId == LOTTERY_DLT) ? 1 : 0;
    return int((1 + familyDigit * 32 + count * 2 + frontBack) * 0x10000);
}

}  // namespace zovcfg
