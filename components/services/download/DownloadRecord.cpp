/*
 * Keeps the resume state of a segmented download: where it comes from, what identifies the
 * server's file, and how far each byte range has got. Split lays out the ranges, SetSegmentCurrent
 * moves their positions, and Save and Load carry the state through an ini-style record file beside
 * the saved file. Matches and IsConsistent tell whether a loaded record fits the download and can
 * be resumed. The segment list is guarded by m_lock.
 */
#include "components/services/download/DownloadRecord.h"
#include "platform/File.h"
#include "platform/Profile.h"
#include <algorithm>
#include <cstdio>

namespace zovother {
namespace {

std::string Text(const char* section, const char* key, const char* file) {
    char buffer[260] = {};
    GetPrivateProfileString(section, key, "", buffer, sizeof buffer, file);
    return buffer;
}

int Number(const char* section, const char* key, const char* file) {
    // Read as signed 32-bit text, so a file-time half above 0x7FFFFFFF comes back unchanged.
    return int(GetPrivateProfileInt(section, key, 0, file));
}

std::string SectionName(int i) {
    char name[24];
    std::snprintf(name, sizeof name, "Thread%02d", i);
    return name;
}

} // namespace

// Also clears the record path, so Save and Load return false until SetSaveFile is called again.
void CDownloadRecord::Reset() {
    std::lock_guard<std::mutex> g(m_lock);
    m_url.clear();
    m_saveFile.clear();
    m_recordFile.clear();
    m_etag.clear();
    m_fileTimeLow = m_fileTimeHigh = 0;
    m_fileSize = 0;
    m_segments.clear();
}

void CDownloadRecord::SetSaveFile(const char* path) {
    if (!path || !*path)
        return;
    m_saveFile = path;
    m_recordFile = m_saveFile + ".dfr";
}

void CDownloadRecord::AddSegment(int begin, int end, int current) {
    std::lock_guard<std::mutex> g(m_lock);
    m_segments.push_back({begin, end, current});
}

int CDownloadRecord::GetSegmentCount() const {
    std::lock_guard<std::mutex> g(m_lock);
    return int(m_segments.size());
}

// The index is checked under the same lock as the read, because Split, Load or Reset may replace
// the list after a caller has asked for the count. An index out of range gives 0.
int CDownloadRecord::GetSegmentBegin(int i) const {
    std::lock_guard<std::mutex> g(m_lock);
    return i >= 0 && i < int(m_segments.size()) ? m_segments[size_t(i)].begin : 0;
}

int CDownloadRecord::GetSegmentEnd(int i) const {
    std::lock_guard<std::mutex> g(m_lock);
    return i >= 0 && i < int(m_segments.size()) ? m_segments[size_t(i)].end : 0;
}

int CDownloadRecord::GetSegmentCurrent(int i) const {
    std::lock_guard<std::mutex> g(m_lock);
    return i >= 0 && i < int(m_segments.size()) ? m_segments[size_t(i)].current : 0;
}

void CDownloadRecord::SetSegmentCurrent(int i, int pos) {
    std::lock_guard<std::mutex> g(m_lock);
    if (i >= 0 && i < int(m_segments.size()))
        m_segments[size_t(i)].current = pos;
}

bool CDownloadRecord::Matches(const char* url, const char* saveFile, const char* etag, int size,
                              uint32_t timeLow, uint32_t timeHigh) const {
    const std::string tag = etag ? etag : "";
    if (m_url != (url ? url : "") || m_saveFile != (saveFile ? saveFile : "") || m_fileSize != size)
        return false;
    if (tag != m_etag || timeLow != m_fileTimeLow || timeHigh != m_fileTimeHigh)
        return false;
    // No validator at all never matches: nothing tells that the server's file is the same.
    return !tag.empty() || timeLow || timeHigh;
}

// Accepts 1 to 128 segments that cover the file from 0 without gap or overlap, each with its
// position inside its own range.
bool CDownloadRecord::IsConsistent() const {
    std::lock_guard<std::mutex> g(m_lock);
    const size_t n = m_segments.size();
    if (n == 0 || n > 128 || m_fileSize < 0)
        return false;
    int64_t next = 0;
    for (size_t i = 0; i < n; ++i) {
        const DownloadSegment& s = m_segments[i];
        const bool last = i + 1 == n;
        // The last segment's end is the file size (one past its last byte), so its position stops
        // there; the others stop one past their end.
        const int64_t stop = last ? int64_t(m_fileSize) : int64_t(s.end) + 1;
        // For size 10000, segments 0-3333, 3334-6666 and 6667-10000 pass; their positions may
        // reach 3334, 6667 and 10000.
        if (s.begin != next || s.end < s.begin || (last && s.end != m_fileSize) ||
            (!last && s.end >= m_fileSize) || s.current < s.begin || s.current > stop)
            return false;
        next = int64_t(s.end) + 1;
    }
    return true;
}

// An empty list counts as complete, so IsConsistent has to be asked as well.
bool CDownloadRecord::IsComplete() const {
    std::lock_guard<std::mutex> g(m_lock);
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const DownloadSegment& s = m_segments[i];
        const int64_t stop = i + 1 == m_segments.size() ? int64_t(m_fileSize) : int64_t(s.end) + 1;
        if (s.current < stop)
            return false;
    }
    return true;
}

std::string CDownloadRecord::Text() const {
    std::lock_guard<std::mutex> g(m_lock);
    char line[256];
    std::string t = "[FileInfo]\r\n";
    t += "DownloadURL=" + m_url + "\r\n";
    t += "SaveFilename=" + m_saveFile + "\r\n";
    t += "ETag=" + m_etag + "\r\n";
    // The time halves are printed signed: 0xFFFFFFFF is written as -1, and Load casts it back to
    // the same bits.
    std::snprintf(line, sizeof line, "FileSize=%d\r\nHighFileTime=%d\r\nLowFileTime=%d\r\n", m_fileSize,
                  int(m_fileTimeHigh), int(m_fileTimeLow));
    t += line;
    std::snprintf(line, sizeof line, "[ThreadCountInfo]\r\nCount=%d\r\n", int(m_segments.size()));
    t += line;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        t += "[" + SectionName(int(i)) + "]\r\n";
        std::snprintf(line, sizeof line, "BeginPos=%d\r\nEndPos=%d\r\nCurPos=%d\r\n", m_segments[i].begin,
                      m_segments[i].end, m_segments[i].current);
        t += line;
    }
    return t;
}

// Takes no lock itself: Text() locks m_lock, and a std::mutex must not be locked twice by one
// thread.
bool CDownloadRecord::Save() const {
    if (m_recordFile.empty())
        return false;
    // Written whole and renamed over the old record, so a crash never leaves half a record and
    // no section of an earlier split lingers.
    const std::string text = Text();
    WriteFileAtomic(m_recordFile.c_str(), text.data(), text.size(), false, true); // it holds the address
    return true;
}

// True means just that a record path is set. A missing file reads as empty values and a count of
// 0, and IsConsistent then refuses it.
bool CDownloadRecord::Load() {
    if (m_recordFile.empty())
        return false;
    const char* file = m_recordFile.c_str();
    // Qualified because the member Text() hides the helper of the same name.
    std::string url = ::zovother::Text("FileInfo", "DownloadURL", file);
    std::string saveFile = ::zovother::Text("FileInfo", "SaveFilename", file);
    std::string etag = ::zovother::Text("FileInfo", "ETag", file);
    const int size = Number("FileInfo", "FileSize", file);
    const uint32_t high = uint32_t(Number("FileInfo", "HighFileTime", file));
    const uint32_t low = uint32_t(Number("FileInfo", "LowFileTime", file));
    const int count = Number("ThreadCountInfo", "Count", file);
    std::vector<DownloadSegment> segments;
    // A count beyond what a download makes loads no segment, so the record cannot be resumed.
    for (int i = 0; i < (count >= 0 && count <= 128 ? count : 0); ++i) {
        const std::string section = SectionName(i);
        segments.push_back({Number(section.c_str(), "BeginPos", file),
                            Number(section.c_str(), "EndPos", file),
                            Number(section.c_str(), "CurPos", file)});
    }
    // Locked only after the file has been read, so other threads do not wait for the disk.
    std::lock_guard<std::mutex> g(m_lock);
    m_url = url;
    // A record without a file name keeps the path from SetSaveFile; m_recordFile stays as it is in
    // either case.
    m_saveFile = saveFile.empty() ? m_saveFile : saveFile;
    m_etag = etag;
    m_fileSize = size;
    m_fileTimeHigh = high;
    m_fileTimeLow = low;
    m_segments = std::move(segments);
    return true;
}

// Does not store size: IsConsistent fails until m_fileSize equals it.
void CDownloadRecord::Split(int size, int threads) {
    std::lock_guard<std::mutex> g(m_lock);
    m_segments.clear();
    // Small files get fewer segments: 10000 bytes with 4 threads give 10000 / 4096 + 1 = 3, and an
    // empty file still gets one.
    const int n = std::max(1, std::min(threads, size / 4096 + 1));
    int64_t previousEnd = -1;
    for (int k = 0; k < n; ++k) {
        // For those 10000 bytes the ends are 3333, 6666 and 10000; the last equals size exactly,
        // as IsConsistent requires. The product is 64-bit because size times k + 1 can exceed an
        // int.
        const int64_t end = int64_t(size) * (k + 1) / n;
        const int begin = int(previousEnd + 1);
        m_segments.push_back({begin, int(end), begin});
        previousEnd = end;
    }
}

} // namespace zovother
