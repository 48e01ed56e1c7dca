#pragma once
#include "interfaces/LotteryDescription.h"
#include <filesystem>
#include <string>
#include <vector>

namespace datamgr {

// Reads the lottery description file (private-profile text, GBK). A lottery whose description
// breaks a limit the callers rely on is left out and named in *errors.
std::vector<LotteryDescription> LoadDescriptions(const std::filesystem::path& file,
                                                 std::vector<std::string>* errors);

// Numbers of one draw across all groups.
int TotalNumbers(const LotteryDescription& d);

} // namespace datamgr
