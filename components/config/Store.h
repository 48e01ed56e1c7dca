#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zovcfg {

// Name spaces of the store's keys. Values holds the configuration ids (per-kind ids with their
// kind base added); the others hold the records stored per lottery, per family or once.
enum class Space : uint32_t {
    Values = 0,
    LotteryInfos = 1,  // key: lottery id, 32211 bytes
    Selections = 2,    // key: lottery id, 7 bytes
    Families = 3,      // key: family code + record id (220, 221), 31 bytes
    State = 4,         // key: StateKey
};

enum StateKey : uint32_t { STATE_CURRENT_LOTTERY = 0 };

struct StoreKey {
    Space space = Space::Values;
    uint32_t key = 0;
    auto operator<=>(const StoreKey&) const = default;
};

inline StoreKey ValueKey(uint32_t id) { return {Space::Values, id}; }

// A stored value: a byte block, or a bare 32-bit number.
struct Value {
    bool hasData = false;
    uint32_t plain = 0;
    std::vector<uint8_t> data;

    static Value Plain(uint32_t v) { return Value{false, v, {}}; }
    static Value Bytes(const void* p, size_t n);
    bool operator==(const Value& o) const {
        return hasData == o.hasData && (hasData ? data == o.data : plain == o.plain);
    }
};

enum : uint8_t { ITEM_KEEP = 0x01 };

// An item may hold only its flags (a keep flag set for an id that has no value of its own).
struct Item {
    uint8_t flags = ITEM_KEEP;
    std::optional<Value> value;
    bool operator==(const Item& o) const { return flags == o.flags && value == o.value; }
};

using Items = std::map<StoreKey, Item>;

// Store files: magic[4], u32 item count, the items, u32 CRC-32 of all bytes before it.
// Item: u32 space, u32 key, u8 flags (bit 0 keep, bit 1 data, bit 2 has a value), u8[3] zero,
// u32 length or plain value, then length bytes. Little-endian.
std::vector<uint8_t> SerializeItems(const Items& items, const char magic[4]);
// Reads every byte or nothing: false with a reason on any defect.
bool ParseItems(const std::vector<uint8_t>& bytes, const char magic[4], Items& out, std::string& error);

// File names are system paths (GBK, '\\' separators).
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error);
// Writes a temporary file beside path, flushes it to disk and renames it over path.
// ownerOnly: readable and writable by its owner alone (a user's settings).
bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error,
                     bool ownerOnly = false);

inline constexpr char kStoreMagic[4] = {'Z', 'C', 'F', '1'};
inline constexpr char kExportMagic[4] = {'Z', 'C', 'F', 'X'};

}  // namespace zovcfg
