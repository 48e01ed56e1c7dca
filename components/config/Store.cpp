/*
 * Turns a map of items into the byte image of a store file and back, and moves such images to and
 * from disk. Saving runs SerializeItems and then WriteFileAtomic; loading runs ReadWholeFile and
 * then ParseItems, which checks the whole image before the caller's map changes. The caller passes
 * the magic on both sides, so an image written with one magic is refused when read with another.
 */
#include "components/config/Store.h"

#include <cstring>
#include <fstream>
#include <zlib.h>

#include "platform/File.h"
#include "platform/LastError.h"
#include "platform/Path.h"

namespace zovcfg {

namespace {

// These bits are part of the file format and separate from ITEM_KEEP in memory; changing one makes
// existing files read differently.
enum : uint8_t { FILE_KEEP = 0x01, FILE_DATA = 0x02, FILE_VALUE = 0x04 };

// Above this an item is taken as damage rather than a setting.
constexpr uint32_t kMaxItemBytes = 64u << 20;

// Shifting fixes the byte order whatever the host uses: 0x01020304 is written as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

uint32_t GetU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t Crc(const uint8_t* p, size_t n) {
    return uint32_t(crc32(crc32(0L, Z_NULL, 0), p, uInt(n)));
}

}  // namespace

// Copies the bytes. With n of 0 the result still has hasData set, so an empty block stays distinct
// from a missing value.
Value Value::Bytes(const void* p, size_t n) {
    Value v;
    v.hasData = true;
    const uint8_t* b = static_cast<const uint8_t*>(p);
    v.data.assign(b, b + n);
    return v;
}

std::vector<uint8_t> SerializeItems(const Items& items, const char magic[4]) {
    std::vector<uint8_t> out(magic, magic + 4);
    PutU32(out, uint32_t(items.size()));
    for (const auto& [key, item] : items) {
        PutU32(out, uint32_t(key.space));
        PutU32(out, key.key);
        // A kept item gets 0x01 without a value, 0x05 with a plain number and 0x07 with a block.
        uint8_t flags = (item.flags & ITEM_KEEP) ? FILE_KEEP : 0;
        if (item.value) {
            flags |= FILE_VALUE;
            if (item.value->hasData)
                flags |= FILE_DATA;
        }
        out.push_back(flags);
        // Padding brings the fixed part of an item to 16 bytes (4 + 4 + 1 + 3 + 4), the step
        // ParseItems advances by.
        out.insert(out.end(), 3, 0);
        if (item.value && item.value->hasData) {
            PutU32(out, uint32_t(item.value->data.size()));
            out.insert(out.end(), item.value->data.begin(), item.value->data.end());
        } else {
            // An item without a value writes 0 too; only the clear FILE_VALUE bit tells it from a
            // stored plain 0.
            PutU32(out, item.value ? item.value->plain : 0);
        }
    }
    // The checksum is computed before PutU32 appends it, so it covers exactly the bytes ahead of
    // it.
    PutU32(out, Crc(out.data(), out.size()));
    return out;
}

bool ParseItems(const std::vector<uint8_t>& bytes, const char magic[4], Items& out, std::string& error) {
    const size_t n = bytes.size();
    // The smallest image is an empty store: magic, count and checksum, 4 bytes each.
    if (n < 12 || std::memcmp(bytes.data(), magic, 4) != 0) {
        error = "not a store file (bad header)";
        return false;
    }
    if (GetU32(bytes.data() + n - 4) != Crc(bytes.data(), n - 4)) {
        error = "checksum mismatch";
        return false;
    }
    const uint8_t* p = bytes.data();
    const size_t end = n - 4;
    size_t pos = 4;
    const uint32_t count = GetU32(p + pos);
    pos += 4;
    Items items;
    for (uint32_t i = 0; i < count; ++i) {
        // pos never passes end, so this subtraction cannot wrap around.
        if (end - pos < 16) {
            error = "truncated item " + std::to_string(i);
            return false;
        }
        StoreKey key{Space(GetU32(p + pos)), GetU32(p + pos + 4)};
        const uint8_t flags = p[pos + 8];
        const uint32_t lengthOrPlain = GetU32(p + pos + 12);
        pos += 16;
        if (uint32_t(key.space) > uint32_t(Space::State) || (flags & ~(FILE_KEEP | FILE_DATA | FILE_VALUE)) ||
            ((flags & FILE_DATA) && !(flags & FILE_VALUE))) {
            error = "bad item " + std::to_string(i);
            return false;
        }
        Item item;
        item.flags = (flags & FILE_KEEP) ? ITEM_KEEP : 0;
        if (flags & FILE_DATA) {
            // The length is compared with the bytes left instead of being added to pos, so a huge
            // length cannot overflow the sum.
            if (lengthOrPlain > kMaxItemBytes || lengthOrPlain > end - pos) {
                error = "item " + std::to_string(i) + " runs past the end";
                return false;
            }
            item.value = Value::Bytes(p + pos, lengthOrPlain);
            pos += lengthOrPlain;
        } else if (flags & FILE_VALUE) {
            item.value = Value::Plain(lengthOrPlain);
        }
        if (!items.emplace(key, std::move(item)).second) {
            error = "duplicate item " + std::to_string(i);
            return false;
        }
    }
    // A count lower than the number of items present ends up here.
    if (pos != end) {
        error = "bytes after the last item";
        return false;
    }
    // out is assigned only after all checks, so a failed parse leaves the caller's items as they
    // were.
    out = std::move(items);
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    std::ifstream in(ToOsPath(path.c_str()), std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // In one read: the system store is a few hundred kilobytes, read at every start.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    out.resize(size > 0 ? size_t(size) : 0);
    if (size > 0)
        in.read(reinterpret_cast<char*>(out.data()), size);
    // An empty file is read successfully; ParseItems then rejects it as shorter than its header.
    if (in.bad() || (size > 0 && in.gcount() != size)) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error,
                     bool ownerOnly) {
    // The leading :: selects the platform function; without it the name would be looked up in this
    // namespace first.
    if (!::WriteFileAtomic(path.c_str(), bytes.data(), bytes.size(), true, ownerOnly)) {
        error = "cannot write " + path + " (error " + std::to_string(::GetLastError()) + ")";
        return false;
    }
    return true;
}

}  // namespace zovcfg
