#pragma once
#include "platform/CString.h"
#include <cstdint>

#pragma pack(push, 1)
// Folders and options of the big-base tool windows, 1060 bytes written and read whole.
struct ToolOptionBlock {
    char baseFolder[260];    // 0: big-base folder of the prize check page
    char exportFolder[260];  // 260: last folder of the big-base list's text export
    uint8_t straight;        // 520: 1 = 单选, 0 = 组选 (prize check page)
    uint8_t firstLineIsName; // 521: 首行为大底名 (prize check page)
    uint8_t subfolders;      // 522: include subfolders when reading a folder of text files
    uint8_t byNameIssue;     // 523: 按名称期号对奖
    char separator1;         // 524: first separator of generated names ("%c%d期%c%d注")
    char separator2;         // 525: second separator
    uint8_t reserved1[2];    // 526
    int32_t categoryPos;     // 528: 分类名位置, 1-5
    uint8_t trackingMode;    // 532: 0 "显示最近加入的", 1 "自定义分类"
    uint8_t reserved2[3];    // 533
    int32_t recentResults;   // 536: results the tracking page shows, 0 = all
    char extractFolder[260]; // 540: source folder of the condition extraction
    char extractExport[260]; // 800: last folder of the condition extraction's text export
};
#pragma pack(pop)
static_assert(sizeof(ToolOptionBlock) == 1060);

// The defaults of a block no file filled.
ToolOptionBlock DefaultToolOptions();

// A per-lottery file of the tool windows: format holds "%s" (the Temp folder) and four "%d"
// (lottery id, code type, play-type number, analysis-mode number), e.g. "%sTool%d%d%d%d.zov107".
// folderId: the IConfig::GetPath folder (6 Temp). Empty when the module has no configuration or
// draw data.
CString ToolFilePath(const char* format, int folderId = 6);
inline CString ToolOptionFilePath() {
    return ToolFilePath("%sTool%d%d%d%d.zov107");
}

// Reads as many of the 1060 bytes as the file holds over block (the rest keeps its values);
// false when the file cannot be opened.
bool ReadToolOptions(const CString& path, ToolOptionBlock* block);
// Writes the whole block; false (without a message) when the file cannot be written.
bool WriteToolOptions(const CString& path, const ToolOptionBlock& block);

// Copies a folder text into a 260-byte field, NUL-terminated (cut when longer).
void SetFolderField(char (&field)[260], const char* folder);
