#include "apps/charts/tests/ChartTestSupport.h"
#include <fstream>

namespace charttest {

std::string LayoutFileBytes(const std::vector<LayoutSpec>& layouts) {
    std::string bytes("\0ZOVGF\0\0", 8);
    const uint32_t version = vezad::LayoutTable::kVersion;
    const uint16_t count = uint16_t(layouts.size());
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    bytes.append(reinterpret_cast<const char*>(&count), 2);
    for (const LayoutSpec& spec : layouts) {
        LayoutRecordHead head{};
        head.id = spec.id;
        std::snprintf(head.title, sizeof head.title, "布局%u", spec.id);
        head.columnCount = uint8_t(spec.widths.size());
        head.rowCount = spec.rows;
        head.background = 0x00FFEEDD;
        head.styleCount = uint8_t(spec.styles);
        bytes.append(reinterpret_cast<const char*>(&head), sizeof head);
        for (size_t i = 0; i < spec.widths.size(); ++i) {
            GridColumnRecord column{};
            std::snprintf(column.caption, sizeof column.caption, "%d", int(i % 1000));
            column.label[0] = char('0' + i % 10);
            column.width = spec.widths[i];
            column.alignment = 1;
            bytes.append(reinterpret_cast<const char*>(&column), sizeof column);
        }
        for (int k = 0; k < spec.styles; ++k) {
            GlyphStyleRecord style{};
            style.fill = 0x0000FF, style.text = 0xFFFFFF, style.outline = 0x000080;
            bytes.append(reinterpret_cast<const char*>(&style), sizeof style);
        }
    }
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace charttest
