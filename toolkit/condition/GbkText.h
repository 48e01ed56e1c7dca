#pragma once
#include <cstddef>

// GBK texts are cut only between characters: a lead byte 0x81-0xFE starts a two-byte
// character (four bytes when the second byte is a digit, as GB18030 writes them).
namespace gbk {

// Bytes of the character starting at s (s not empty); 1 for a lone or broken lead byte.
size_t CharLength(const char* s);

// Length of the longest prefix of s (up to its NUL) that has at most maxBytes bytes and
// ends on a character boundary.
size_t FitLength(const char* s, size_t maxBytes);

// Copies s into dst (dstSize bytes, NUL included), cut at a character boundary; the rest of
// dst is zero-filled so stored fields hold no stale bytes.
void CopyField(char* dst, size_t dstSize, const char* s);

}  // namespace gbk
