#pragma once
#include "components/config/Store.h"

namespace zovcfg {

// The shipped default of every configuration id, the family records and the lotteries'
// records: the content of the system store.
Items SystemDefaults();

// Ids whose values hold pointers or references valid for one run only: never written.
bool IsRunOnlyId(uint32_t id);

// Per-lottery items and their record sizes; 0 for any other id.
int LotteryValueSize(int id);

}  // namespace zovcfg
