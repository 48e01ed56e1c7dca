#pragma once
#include <functional>
#include <string>
#include <vector>

// File work of the upgrade programs. Paths are OS paths; folders end in '/'.
class CFileUtil {
public:
    // 1 when the file's SHA-256 equals digest; a digest that is not exactly 64 lowercase hex
    // characters never matches, nor does a file that cannot be read.
    static int CheckFileDigest(const char* path, const char* digest);
    // Writes the first entry of a zip file to output (a new file); 1/0. Stops at maxBytes.
    static int UnzipFirstEntry(const char* zipPath, const char* outputPath,
                               unsigned long long maxBytes = 1ull << 31);
    // The same from the bytes of a zip already read (and checked) in memory.
    static int UnzipFirstEntryOf(const std::string& zipBytes, const char* outputPath,
                                 unsigned long long maxBytes = 1ull << 31);
    // The first entry of a zip in memory into out; false (out empty) as UnzipFirstEntry fails.
    static bool FirstEntryOf(const std::string& zipBytes, std::string* out,
                             unsigned long long maxBytes = 1ull << 31);
    static int SameContent(const char* a, const char* b);
    // Creates the folder and its parents; an existing folder counts.
    static int CreateFolderPath(const char* path);
    // Copies source over target through a file beside the target renamed into place, so the
    // target is whole or unchanged even when a running program holds it open. The new file has
    // the permission bits of the target it replaces, else the source's.
    static int ReplaceFile(const char* source, const char* target, int* error);
    // Makes path ready to be written below folder: every folder on the way from folder is a real
    // folder (missing ones are made owner-only and added to made) and path itself is no link and
    // no folder. Nothing else is written.
    static bool PrepareConfined(const std::string& folder, const std::string& path,
                                std::vector<std::string>* made);
    // Starts the program file path with args when its content has the SHA-256 digest, from the
    // very bytes that were tested; the process id, 0 when it was not started.
    static int StartVerified(const std::string& path, const std::string& digest,
                             const std::vector<std::string>& args);
    // Tests only: called with a file's path right after its bytes passed their test, to change the
    // file on disk in the window between the test and the use.
    static std::function<void(const std::string& path)>& AfterCheckForTest();
    // path lies inside folder (both made absolute and normal; no link may lead out).
    static bool IsInside(const std::string& path, const std::string& folder);
};

// The whole file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// The whole file, opened once without following a link or waiting on a pipe; false when it
// cannot be read, is a link, no regular file, not the user's own or longer than maxBytes.
bool ReadFileOnce(const std::string& path, std::string* out, unsigned long long maxBytes);
// printf into a string (texts of messages and keys; at most 4095 bytes).
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An OS path in the system form the layer's files and engine take.
std::string SystemPathOf(const std::string& osPath);
