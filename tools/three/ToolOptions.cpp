/*
 * Builds the paths of per-lottery option files and moves the fixed-size option block between
 * memory and disk as raw bytes. Callers start from DefaultToolOptions and read over it, so
 * whatever a file does not supply keeps its default.
 */
#include "tools/three/ToolOptions.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "platform/File.h"
#include "tools/three/TriToolApp.h"
#include <cstring>

ToolOptionBlock DefaultToolOptions() {
    ToolOptionBlock b;
    // Clears the reserved bytes too, since the whole block goes to disk.
    std::memset(&b, 0, sizeof b);
    b.straight = 1;
    b.separator1 = '-';
    b.separator2 = '-';
    b.categoryPos = 1;
    b.recentResults = 30;
    return b;
}

CString ToolFilePath(const char* format, int folderId) {
    CTriToolApp& app = TriToolApp();
    if (!app.config || !app.drawData)
        return CString();
    const char* temp = app.config->GetPath(folderId);
    int play = 0, mode = 0;
    app.drawData->GetPlayType(&play, nullptr);
    app.drawData->GetAnalysisMode(&mode, nullptr);
    CString path;
    // Lottery 3, code type 1, play 2 and mode 0 turn "%sTool%d%d%d%d.zov107" into Tool3120.zov107
    // after the folder.
    path.Format(format, temp ? temp : "", app.drawData->GetLotteryId(), app.drawData->GetCodeType() & 0xFF,
                play, mode);
    return path;
}

bool ReadToolOptions(const CString& path, ToolOptionBlock* block) {
    if (path.IsEmpty())
        return false;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    // Starting from the caller's values matters for short files: 540 bytes replace everything
    // before extractFolder and leave the rest.
    ToolOptionBlock read = *block;
    const UINT got = file.Read(&read, sizeof read);
    // A short file fills the block as far as it goes.
    std::memcpy(block, &read, got <= sizeof read ? got : sizeof read);
    return true;
}

bool WriteToolOptions(const CString& path, const ToolOptionBlock& block) {
    return !path.IsEmpty() && WriteFileAtomic(path, &block, sizeof block);
}

void SetFolderField(char (&field)[260], const char* folder) {
    std::memset(field, 0, sizeof field);
    // Copies at most 259 bytes, so the last zero remains as terminator.
    if (folder)
        std::strncpy(field, folder, sizeof field - 1);
}
