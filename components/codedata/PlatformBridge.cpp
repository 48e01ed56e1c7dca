#include "components/codedata/PlatformBridge.h"

// The layer does not have byte arrays and files yet: until it does, the operations that take
// them refuse (0), and the set stays as it is.
namespace PlatformBridge {
bool ReadBytes(const CByteArray*, std::vector<uint8_t>*) { return false; }
void WriteBytes(CByteArray*, const std::vector<uint8_t>&) {}
bool FileSink::Valid() const { return false; }
bool FileSink::Write(const void*, size_t) { return false; }
bool FileSource::Valid() const { return false; }
size_t FileSource::Read(void*, size_t) { return 0; }
}  // namespace PlatformBridge
