#pragma once
// The chart settings file ("%sVezad.ini") and grid layout file ("%sGrids.dat") as the chart
// application reads them, for the build steps that write the files the suite ships.
#include "interfaces/IChartEngine.h"
#include <cstdio>
#include <string>
#include <vector>

namespace chartfiles {

struct Column {
    std::string caption;
    int16_t width;
    std::string label; // the glyph text; empty: the caption's first two bytes
};
struct Layout {
    uint32_t id;
    std::string title;
    std::vector<Column> columns;
    int styles = 0; // glyph-style records: a distribution grid's glyphs per column
};
struct Chart {
    uint32_t id;
    std::string title;
    std::vector<uint32_t> grids; // the code table (1) first; none for period, statistics and pictures
    std::string filename = "";   // a picture chart's file in the image folder
};

// Columns captioned from + shown .. to + shown.
inline std::vector<Column> Numbers(int from, int to, int16_t width = 20, int shown = 0) {
    std::vector<Column> c;
    for (int v = from; v <= to; ++v)
        c.push_back({std::to_string(v + shown), width, ""});
    return c;
}

// The value classes' columns: 1 and 3 for two classes (0 and 2 narrow and empty), 1-3 for three.
inline std::vector<Column> Classes(std::initializer_list<const char*> names) {
    std::vector<Column> c = {{"", 6, ""}};
    const bool two = names.size() == 2;
    for (const char* n : names) {
        c.push_back({n, 28, ""});
        if (two && c.size() == 2)
            c.push_back({"", 6, ""});
    }
    return c;
}

inline std::string LayoutBytes(const std::vector<Layout>& layouts) {
    std::string bytes("\0ZOVGF\0\0", 8);
    const uint32_t version = 0x01000001;
    const uint16_t count = uint16_t(layouts.size());
    bytes.append(reinterpret_cast<const char*>(&version), 4);
    bytes.append(reinterpret_cast<const char*>(&count), 2);
    for (const Layout& l : layouts) {
        LayoutRecordHead head{};
        head.id = l.id;
        std::snprintf(head.title, sizeof head.title, "%s", l.title.c_str());
        head.columnCount = uint8_t(l.columns.size());
        head.rowCount = -1;
        head.background = 0xFFFFFF;
        head.styleCount = uint8_t(l.styles);
        bytes.append(reinterpret_cast<const char*>(&head), sizeof head);
        for (const Column& c : l.columns) {
            GridColumnRecord r{};
            std::snprintf(r.caption, sizeof r.caption, "%s", c.caption.c_str());
            std::snprintf(r.label, sizeof r.label, "%.2s", (c.label.empty() ? c.caption : c.label).c_str());
            r.width = c.width;
            r.alignment = 1;
            bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        // One, two and three hits and more: blue, orange, red, purple.
        const uint32_t fills[4] = {0xFF0000, 0x0080FF, 0x0000FF, 0x800080};
        for (int k = 0; k < l.styles; ++k) {
            GlyphStyleRecord s{};
            s.fill = fills[k < 3 ? k : 3], s.text = 0xFFFFFF, s.outline = 0x404040;
            bytes.append(reinterpret_cast<const char*>(&s), sizeof s);
        }
    }
    return bytes;
}

inline std::string SettingsText(const std::vector<Chart>& charts) {
    std::string text;
    char line[160];
    for (const Chart& c : charts) {
        std::snprintf(line, sizeof line, "[0X%08X]\r\nTitle=%s\r\n", unsigned(c.id), c.title.c_str());
        text += line;
        if (!c.grids.empty()) {
            text += "Grids=";
            for (size_t i = 0; i < c.grids.size(); ++i)
                text += (i ? "," : "") + std::to_string(c.grids[i]);
            text += "\r\n";
        }
        if (!c.filename.empty())
            text += "Filename=" + c.filename + "\r\n";
        text += "\r\n";
    }
    return text;
}

inline bool WriteAll(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace chartfiles
