#include "engines/core/ChartDetails.h"
#include "interfaces/IConfig.h"

namespace chartcore {

bool PublishDetails(IConfig* config, const std::vector<std::string>& lines) {
    if (!config)
        return false;
    config->SetValue(100, int(lines.size()), nullptr);
    for (size_t k = 0; k < lines.size(); ++k)
        config->SetValue(101 + int(k), int(lines[k].size()) + 1, lines[k].c_str());
    return !lines.empty();
}

} // namespace chartcore
