/*
 * Wraps a temporary file whose handle goes to the block functions; the constructor fills and
 * positions it, and bytes() and pos() let a test inspect the result.
 */
#pragma once
#include <unistd.h>
#include <string>
#include <vector>
#include "platform/File.h"
#include "platform/Handle.h"
#include "platform/Path.h"
#include "toolkit/condition/BlockFile.h"

// A file in the temporary folder, open for reading and writing through the layer's handle
// calls, removed again at the end.
class TestFile {
public:
    explicit TestFile(const std::vector<BYTE>& bytes = {}, size_t position = 0) {
        static int serial = 0;
        char folder[MAX_PATH] = {};
        GetTempPath(MAX_PATH, folder);
        // Process id plus a counter keep names apart between parallel test processes and between
        // objects in one process.
        m_path = std::string(folder) + "condblock_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + ".bin";
        m_handle = CreateFile(m_path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (!bytes.empty())
            BlockWrite(m_handle, bytes.data(), bytes.size());
        // The write left the position behind its last byte, so the seek comes after it.
        BlockSeek(m_handle, int64_t(position));
    }
    ~TestFile() {
        // The handle is closed before the file is deleted by name.
        CloseHandle(m_handle);
        DeleteFile(m_path.c_str());
    }
    TestFile(const TestFile&) = delete;
    TestFile& operator=(const TestFile&) = delete;

    HANDLE handle() const { return m_handle; }
    size_t pos() const { return size_t(BlockTell(m_handle)); }
    // The whole content; the position is kept.
    std::vector<BYTE> bytes() const {
        int64_t keep = BlockTell(m_handle);
        std::vector<BYTE> all(static_cast<size_t>(BlockSize(m_handle)));
        BlockSeek(m_handle, 0);
        if (!all.empty())
            BlockRead(m_handle, all.data(), all.size());
        BlockSeek(m_handle, keep);
        return all;
    }

private:
    std::string m_path;
    HANDLE m_handle = nullptr;
};
