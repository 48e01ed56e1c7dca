/*
 * Turns a lottery's chart files into structures the chart code can build grids from. Two ini files
 * share section names and keys: the settings file lists a chart's grids, and the user file may
 * reorder them and override their display values. ReadGridList joins the two through the parsing
 * and merging helpers. LayoutTable separately reads the binary layout file into records that it
 * owns and hands out by id.
 */
#include "apps/charts/ChartFiles.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vezad {

ChartFileNames ChartFileNames::For(const char* folder, const char* kind) {
    ChartFileNames names;
    names.settings.Format("%s%sVezad.ini", folder, kind);
    names.user.Format("%s%sVezad2.ini", folder, kind);
    names.layout.Format("%s%sGrids.dat", folder, kind);
    return names;
}

CString ChartSection(uint32_t chartId) {
    CString section;
    section.Format("0X%08X", chartId);
    return section;
}

// A comma at the very end closes the list, but an empty piece in the middle counts as id 0: "3,1,"
// gives 3 and 1, while "3,,1" gives 3, 0 and 1.
std::vector<uint32_t> ParseGridIds(const char* text) {
    std::vector<uint32_t> ids;
    if (!text || !*text)
        return ids;
    const char* p = text;
    for (;;) {
        const char* comma = std::strchr(p, ',');
        const std::string piece(p, comma ? comma - p : std::strlen(p));
        ids.push_back(static_cast<uint32_t>(std::atoi(piece.c_str())));
        if (!comma || !comma[1])
            break;
        p = comma + 1;
    }
    return ids;
}

// Collects characters into index or value until a bar stores the pair, so "0,1|3,255|" sets
// values[0] to 1 and values[3] to 255. Entries not named stay -1, and a later pair for the same
// index wins.
void ParseDisplayValues(const char* text, int values[8]) {
    for (int i = 0; i < 8; ++i)
        values[i] = -1;
    std::string index, value;
    bool afterComma = false;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == ',' && !afterComma) {
            afterComma = true;
        } else if (*p == '|') {
            const int at = std::atoi(index.c_str());
            if (afterComma && at >= 0 && at < 8)
                values[at] = std::atoi(value.c_str());
            index.clear();
            value.clear();
            afterComma = false;
        } else {
            (afterComma ? value : index).push_back(*p);
        }
    }
}

// With defaults 1,2,3 and user order 3,9 the list grows to 3,9,1,2 and then loses the unknown 9,
// giving 3,1,2. An id the user lists twice stays twice.
std::vector<uint32_t> MergeGridOrder(const std::vector<uint32_t>& defaults, std::vector<uint32_t> user) {
    for (uint32_t id : defaults)
        if (std::find(user.begin(), user.end(), id) == user.end())
            user.push_back(id);
    // Walks backwards so that an erase moves only elements already checked.
    for (size_t i = user.size(); i-- > 0;)
        if (std::find(defaults.begin(), defaults.end(), user[i]) == defaults.end())
            user.erase(user.begin() + static_cast<long>(i));
    return user;
}

bool ReadGridList(const ChartFileNames& files, const char* section, std::vector<GridEntry>* out) {
    out->clear();
    char text[128] = {};
    GetPrivateProfileString(section, "Grids", "", text, sizeof text, files.settings);
    if (!*text)
        return false;
    const std::vector<uint32_t> defaults = ParseGridIds(text);
    char userText[128] = {};
    GetPrivateProfileString(section, "Grids", "", userText, sizeof userText, files.user);
    for (uint32_t id : MergeGridOrder(defaults, ParseGridIds(userText))) {
        GridEntry entry;
        entry.gridId = id;
        char key[16], pairs[256] = {};
        // Each grid's display values sit in the chart's own section, under the grid id in decimal.
        std::snprintf(key, sizeof key, "%u", id);
        GetPrivateProfileString(section, key, "", pairs, sizeof pairs, files.user);
        ParseDisplayValues(pairs, entry.values);
        out->push_back(entry);
    }
    return true;
}

void LayoutTable::Clear() {
    m_records.clear();
}

LayoutRecord* LayoutTable::Find(uint32_t layoutId) {
    for (auto& stored : m_records)
        if (stored->record.head.id == layoutId)
            return &stored->record;
    return nullptr;
}

// Empties the table first and fills a local list, so a failure at any point leaves no records
// instead of part of a file.
bool LayoutTable::Load(const char* path, std::string* error) {
    Clear();
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) {
        *error = "无法打开图表布局文件";
        return false;
    }
    const auto readAll = [&file](void* buffer, UINT size) { return file.Read(buffer, size) == size; };
    unsigned char header[14] = {};
    static const unsigned char magic[8] = {0x00, 'Z', 'O', 'V', 'G', 'F', 0x00, 0x00};
    if (!readAll(header, sizeof header) || std::memcmp(header, magic, sizeof magic) != 0) {
        *error = "图表布局文件格式错误";
        return false;
    }
    uint32_t version;
    uint16_t count;
    // The header is 8 magic bytes, then the version at 8 and the count at 12, copied out because a
    // byte array promises no alignment for wider types.
    std::memcpy(&version, header + 8, 4);
    std::memcpy(&count, header + 12, 2);
    if (version != kVersion) {
        *error = "图表布局文件版本不符";
        return false;
    }
    std::vector<std::unique_ptr<Stored>> records;
    for (int i = 0; i < count; ++i) {
        auto stored = std::make_unique<Stored>();
        LayoutRecordHead& head = stored->record.head;
        bool ok = readAll(&head, sizeof head);
        if (ok && head.columnCount) {
            stored->columns.resize(head.columnCount);
            ok = readAll(stored->columns.data(), UINT(head.columnCount * sizeof(GridColumnRecord)));
        }
        if (ok && head.styleCount) {
            stored->styles.resize(head.styleCount);
            ok = readAll(stored->styles.data(), UINT(head.styleCount * sizeof(GlyphStyleRecord)));
        }
        if (!ok) {
            *error = "图表布局文件不完整";
            return false;
        }
        // Text fields come straight from the file and may fill their arrays, so each gets a
        // terminator before it is used as a string.
        head.title[sizeof head.title - 1] = 0;
        for (GridColumnRecord& column : stored->columns) {
            column.caption[sizeof column.caption - 1] = 0;
            column.label[sizeof column.label - 1] = 0;
            column.note[sizeof column.note - 1] = 0;
        }
        // These pointers lead into the vectors of the same Stored. Each Stored has its own heap
        // block, so they, and the pointers Find returns, survive growth and moving of the outer
        // list until Clear or the next Load.
        stored->record.columns = stored->columns.empty() ? nullptr : stored->columns.data();
        stored->record.styles = stored->styles.empty() ? nullptr : stored->styles.data();
        stored->record.columnCapacity = head.columnCount;
        records.push_back(std::move(stored));
    }
    m_records = std::move(records);
    return true;
}

} // namespace vezad
