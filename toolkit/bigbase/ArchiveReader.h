/*
 * Decodes integers and length-prefixed strings from a byte vector by moving one position forward.
 * Each step compares its size with Left() before it moves, so m_pos never passes the end, and
 * false means too few bytes were left.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bigbase {

// Reads files written through the class library's archive stream (little-endian, strings with
// a length prefix of 1, 3 or 7 bytes); every read checks what is left, so damage never overreads.
class ArchiveReader {
public:
    // Only a reference is kept, so the vector must outlive the reader.
    ArchiveReader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    bool ReadI32(int32_t& value) { return ReadRaw(&value, 4); }
    bool ReadU16(uint16_t& value) { return ReadRaw(&value, 2); }
    bool ReadU32(uint32_t& value) { return ReadRaw(&value, 4); }
    bool ReadString(std::string& text) {
        uint8_t first = 0;
        if (!ReadRaw(&first, 1))
            return false;
        // Length 5 is the single byte 05. Length 300 is FF 2C 01, and 70000 is FF FF FF followed
        // by four bytes.
        uint64_t length = first;
        if (first == 0xFF) {
            uint16_t word = 0;
            if (!ReadU16(word))
                return false;
            length = word;
            if (word == 0xFFFF) {
                uint32_t dword = 0;
                if (!ReadU32(dword))
                    return false;
                length = dword;
            }
        }
        // The prefix is already consumed when this fails, but text is unchanged.
        if (length > Left())
            return false;
        text.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), size_t(length));
        m_pos += size_t(length);
        return true;
    }
    size_t Left() const { return m_bytes.size() - m_pos; }
    bool Skip(uint64_t count) {
        if (count > Left())
            return false;
        m_pos += size_t(count);
        return true;
    }
    bool ReadRaw(void* out, size_t count) {
        // Comparing with what is left avoids a sum of m_pos and count that could overflow. On
        // failure neither out nor the position changes.
        if (count > Left())
            return false;
        std::memcpy(out, m_bytes.data() + m_pos, count);
        m_pos += count;
        return true;
    }

private:
    const std::vector<uint8_t>& m_bytes;
    size_t m_pos = 0;
};

} // namespace bigbase
