#pragma once
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace zovother {

// One byte range of a segmented download: begin and end inclusive (the last segment's end is the
// file size), current the next byte to fetch.
struct DownloadSegment {
    int begin = 0;
    int end = 0;
    int current = 0;
};

// The resume record of one download, kept beside the target file as target + ".dfr" (a
// private-profile text). Workers set their segment's position while the engine saves.
class CDownloadRecord {
public:
    void Reset();
    void SetUrl(const char* url) { m_url = url ? url : ""; }
    void SetETag(const char* etag) { m_etag = etag ? etag : ""; }
    void SetFileTime(uint32_t low, uint32_t high) {
        m_fileTimeLow = low;
        m_fileTimeHigh = high;
    }
    void SetFileSize(int size) { m_fileSize = size; }
    int GetFileSize() const { return m_fileSize; }
    // An empty path is ignored.
    void SetSaveFile(const char* path);
    const std::string& SaveFile() const { return m_saveFile; }
    const std::string& RecordFile() const { return m_recordFile; }
    const std::string& Url() const { return m_url; }
    const std::string& ETag() const { return m_etag; }
    uint32_t FileTimeLow() const { return m_fileTimeLow; }
    uint32_t FileTimeHigh() const { return m_fileTimeHigh; }

    void AddSegment(int begin, int end, int current);
    int GetSegmentCount() const;
    int GetSegmentBegin(int i) const;
    int GetSegmentEnd(int i) const;
    int GetSegmentCurrent(int i) const;
    void SetSegmentCurrent(int i, int pos);

    // Segments in file order from byte 0, each beginning just after the one before, the last
    // ending at the file size, each position inside its own range (at most 128 segments): a
    // record a download can resume from.
    bool IsConsistent() const;
    // Every segment fetched to its end.
    bool IsComplete() const;

    // URL, save file and size equal, and the server's validators the same: the ETag and the
    // Last-Modified time both equal to the record's, at least one of them present.
    bool Matches(const char* url, const char* saveFile, const char* etag, int size, uint32_t timeLow,
                 uint32_t timeHigh) const;

    // The record file as text, keys in their fixed order.
    std::string Text() const;
    bool Save() const;
    // True even when the file does not exist (everything empty then).
    bool Load();

    // Splits size bytes into min(threads, size / 4096 + 1) segments (bounds in 64-bit arithmetic).
    void Split(int size, int threads);

private:
    std::string m_url, m_saveFile, m_recordFile, m_etag;
    uint32_t m_fileTimeLow = 0, m_fileTimeHigh = 0;
    int m_fileSize = 0;
    std::vector<DownloadSegment> m_segments;
    mutable std::mutex m_lock;
};

} // namespace zovother
