#pragma once
#include <cstdint>
#include <vector>

namespace zovcfg {

// Lotteries of an installation whose RXSystem.ini names none. The ids agree with the data
// manager's shipped descriptions; numbers = main numbers of a draw.
struct ShippedLottery {
    uint32_t id;
    int numbers;
};
const std::vector<ShippedLottery>& ShippedLotteryTable();
std::vector<uint32_t> ShippedLotteries();

// The per-kind base of ids 4000-4999: one value per (family, main-number count), with the
// front/back-zone lottery apart from other five-ball lotteries. Stable across runs, since
// stored keys contain it.
int KindBase(uint32_t family, int numberCount, uint32_t lotteryId);

}  // namespace zovcfg
