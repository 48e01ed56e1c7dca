#pragma once
#include "components/codedata/CodeSet.h"
#include <cstdint>
#include <vector>

class CByteArray;
class CFile;

// The layer's byte arrays and files as the set reads and writes them.
namespace PlatformBridge {
bool ReadBytes(const CByteArray* values, std::vector<uint8_t>* out);
void WriteBytes(CByteArray* out, const std::vector<uint8_t>& values);

class FileSink : public ByteSink {
public:
    explicit FileSink(CFile* file) : file_(file) {}
    bool Valid() const;
    bool Write(const void* data, size_t size) override;

private:
    CFile* file_;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(CFile* file) : file_(file) {}
    bool Valid() const;
    size_t Read(void* data, size_t size) override;

private:
    CFile* file_;
};
} // namespace PlatformBridge
