/*
 * Copies bytes between the platform's arrays and files and the standard types used by the code
 * set. The file adapters borrow their CFile and use it unchecked in Write and Read, so Valid must
 * have answered true first.
 */
#include "components/codedata/PlatformBridge.h"
#include "platform/Collections.h"
#include "platform/File.h"
#include <climits>

namespace PlatformBridge {
bool ReadBytes(const CByteArray* values, std::vector<uint8_t>* out) {
    if (!values || !out)
        return false;
    out->assign(values->GetData(), values->GetData() + values->GetSize());
    return true;
}

void WriteBytes(CByteArray* out, const std::vector<uint8_t>& values) {
    if (!out)
        return;
    out->SetSize(int(values.size()));
    std::copy(values.begin(), values.end(), out->GetData());
}

bool FileSink::Valid() const {
    return file_ && file_->IsOpen();
}

bool FileSink::Write(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (size) {
        // The count is a UINT, so big buffers go out in pieces: 5,000,000,000 bytes become two
        // writes of 2,147,483,647 and one of 705,032,706.
        UINT n = size > UINT_MAX / 2 ? UINT_MAX / 2 : UINT(size);
        if (!file_->Write(p, n))
            return false;
        p += n;
        size -= n;
    }
    return true;
}

bool FileSource::Valid() const {
    return file_ && file_->IsOpen();
}

size_t FileSource::Read(void* data, size_t size) {
    // A file may hand out fewer bytes than asked before its end.
    auto* p = static_cast<uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        UINT n = file_->Read(p + done, UINT(std::min<size_t>(size - done, UINT_MAX / 2)));
        // Zero bytes means the end, so a result below size tells the caller that the data ran out.
        if (!n)
            break;
        done += n;
    }
    return done;
}
} // namespace PlatformBridge
