/*
 * Wraps the Win32 file calls so that a transfer counts as done only when the full size was moved,
 * and positions and sizes are 64-bit values. Telling and seeking share Move, which joins the two
 * 32-bit halves.
 */
#include "toolkit/condition/BlockFile.h"
#include "platform/File.h"
#include "platform/LastError.h"

bool BlockRead(HANDLE file, void* buffer, size_t size) {
    if (size > 0xFFFFFFFFu)
        return false;
    DWORD read = 0;
    return ReadFile(file, buffer, DWORD(size), &read, nullptr) && read == size;
}

bool BlockWrite(HANDLE file, const void* buffer, size_t size) {
    if (size > 0xFFFFFFFFu)
        return false;
    DWORD written = 0;
    return WriteFile(file, buffer, DWORD(size), &written, nullptr) && written == size;
}

static int64_t Move(HANDLE file, int64_t distance, DWORD method) {
    LONG high = LONG(distance >> 32);
    // A low half of 0xFFFFFFFF is also a legal position, such as 0x1FFFFFFFF, so only a last error
    // set after this reset marks a failure.
    SetLastError(0);
    DWORD low = SetFilePointer(file, LONG(distance & 0xFFFFFFFF), &high, method);
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != 0)
        return -1;
    return (int64_t(high) << 32) | low;
}

int64_t BlockTell(HANDLE file) { return Move(file, 0, FILE_CURRENT); }

bool BlockSeek(HANDLE file, int64_t position) { return position >= 0 && Move(file, position, FILE_BEGIN) == position; }

int64_t BlockSize(HANDLE file) {
    DWORD high = 0;
    SetLastError(0);
    DWORD low = GetFileSize(file, &high);
    if (low == INVALID_FILE_SIZE && GetLastError() != 0)
        return -1;
    return (int64_t(high) << 32) | low;
}
