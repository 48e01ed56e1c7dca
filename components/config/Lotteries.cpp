#include "components/config/Lotteries.h"

#include "interfaces/Lottery.h"

namespace zovcfg {

const std::vector<uint32_t>& ShippedLotteries() {
    static const std::vector<uint32_t> ids = {
        LOTTERY_FC3D,  // three digits with test numbers
        0x21000330,    // three digits
        0x21000250,    // five digits
        0x21000770,    // seven digits
        LOTTERY_SSQ,   // red-blue balls
        LOTTERY_DLT,   // front/back-zone balls
        0x12002080,    // seven balls with a special number
    };
    return ids;
}

int KindBase(uint32_t family, int numberCount, uint32_t lotteryId) {
    const uint32_t familyDigit = (family >> 24) & 0x0F;
    const uint32_t count = numberCount < 0 ? 0 : numberCount > 15 ? 15 : uint32_t(numberCount);
    const uint32_t frontBack = (family == FAMILY_BALL && count == 5 && lotteryId == LOTTERY_DLT) ? 1 : 0;
    return int((1 + familyDigit * 32 + count * 2 + frontBack) * 0x10000);
}

}  // namespace zovcfg
