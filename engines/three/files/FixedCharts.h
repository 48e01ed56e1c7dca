#pragma once
// The fixed-number charts of the three-digit tree: picture charts whose tables of numbers the
// build draws into the image folder, one file each.
#include <cstdint>
#include <cstdio>
#include <string>

namespace trifixed {

struct FixedChart {
    uint32_t id;
    const char* title;
};

inline constexpr FixedChart kCharts[] = {
    {0x8000001, "和值号码分区表"},   {0x8000002, "合值号码分区表"}, {0x8000003, "大小－奇偶分区表"},
    {0x8000004, "奇偶－大小分区表"}, {0x8000005, "胆托号码分区表"}, {0x8000006, "除三余数值分区表"},
    {0x8000007, "连号组合分区表"},   {0x8000008, "跨度组合分区表"}, {0x8000009, "二码和值分区表"},
    {0x800000A, "二码合值分区表"},   {0x800000B, "二码差值分区表"}, {0x8000012, "二码合差分区表"},
    {0x800000E, "积数号码分区表"},   {0x800000D, "号码形态分区表"}, {0x800000F, "单选间距分区表"},
    {0x8000010, "组选间距分区表"},   {0x800000C, "和值对照表"},     {0x8000011, "胆合跨分区表"}};

// The picture's name in the image folder.
inline std::string FileName(uint32_t id) {
    char name[32];
    std::snprintf(name, sizeof name, "S3Fixed%02X.png", unsigned(id & 0xFF));
    return name;
}

} // namespace trifixed
