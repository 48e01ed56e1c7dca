#pragma once
#include <string>
#include <vector>

class IConfig;

namespace chartcore {

// Publishes a chart's explanation lines: value 100 the count (a plain value), 101 + k line k with
// its NUL. No lines store 0. Returns whether any line was stored.
bool PublishDetails(IConfig* config, const std::vector<std::string>& lines);

} // namespace chartcore
