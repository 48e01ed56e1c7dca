/*
 * Converts banker rows between memory, two binary forms and text, and tests tickets against them.
 * Loading goes through a bounds-checked reader into local rows, which replace the members only
 * once the whole record has been read. Storing writes form 4, the layout LoadForm4 reads back and
 * GetSize measures. The text parser sorts plain groups and drops repeats, while groups with a star
 * keep their order because Passes compares them by position.
 */
#include "conditions/ball1/NumberPatternSet.h"
#include "conditions/ball1/BallSiftApp.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Collections.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Reads little-endian words within size; false once the data runs out.
class Reader {
public:
    Reader(const BYTE* data, DWORD size) : m_data(data), m_size(size) {}
    bool U8(uint32_t* v) { return Take(1, v); }
    bool U16(uint32_t* v) { return Take(2, v); }
    bool U32(uint32_t* v) { return Take(4, v); }
    bool Skip(DWORD n) {
        // Compared with the bytes left, not as m_at + n > m_size, because that sum could wrap for
        // a large n. m_at never passes m_size, so the subtraction cannot wrap.
        if (n > m_size - m_at)
            return false;
        m_at += n;
        return true;
    }
    DWORD At() const { return m_at; }
    DWORD Left() const { return m_size - m_at; }
    const BYTE* Here() const { return m_data + m_at; }

private:
    // On failure neither *v nor the position changes, so a caller's initial value survives a short
    // read.
    bool Take(DWORD n, uint32_t* v) {
        if (n > m_size - m_at)
            return false;
        *v = 0;
        for (DWORD i = 0; i < n; ++i)
            *v |= uint32_t(m_data[m_at + i]) << (8 * i);
        m_at += n;
        return true;
    }
    const BYTE* m_data;
    DWORD m_size, m_at = 0;
};

void Put32(std::vector<BYTE>* out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out->push_back(BYTE(v >> (8 * i)));
}

} // namespace

// With free set the object deletes itself, so it must come from new and must not be touched
// afterwards.
void CNumberPatternSet::Destroy(BOOL free) {
    m_rows.clear();
    if (free)
        delete this;
}

// Must follow Store's layout: 8 header bytes, two counts of 4 bytes per row, one per group, and 4
// per value. One row with the single group 01 02 and no counts gives 8 + 8 + 4 + 8 = 28.
int CNumberPatternSet::GetSize() {
    size_t size = 8;
    for (const CNumberPatternRow& r : m_rows) {
        size += 4 * r.counts.size() + 8;
        for (const auto& g : r.groups)
            size += 4 * g.size() + 4;
    }
    return int(size);
}

int CNumberPatternSet::Store(BYTE** out) {
    std::vector<BYTE> bytes = {BYTE(m_enabled), BYTE(m_reserved), BYTE(m_keep), BYTE(m_tolerance)};
    Put32(&bytes, uint32_t(m_rows.size()));
    for (const CNumberPatternRow& r : m_rows) {
        Put32(&bytes, uint32_t(r.counts.size()));
        for (uint32_t c : r.counts)
            Put32(&bytes, c);
        Put32(&bytes, uint32_t(r.groups.size()));
        for (const auto& g : r.groups) {
            Put32(&bytes, uint32_t(g.size()));
            for (uint32_t v : g)
                Put32(&bytes, v);
        }
    }
    // The buffer goes to the caller and the set keeps no pointer to it. If the allocation fails, 0
    // is returned and *out is not written.
    BYTE* buffer = static_cast<BYTE*>(ZovAlloc(bytes.size()));
    if (!buffer)
        return 0;
    std::memcpy(buffer, bytes.data(), bytes.size());
    *out = buffer;
    return int(bytes.size());
}

// Null data leaves the present rows alone. Any other failure, an unknown format included, returns
// 0 with no rows; success returns the number of bytes read.
int CNumberPatternSet::Load(const BYTE* data, int format, DWORD size) {
    if (!data)
        return 0;
    m_rows.clear();
    const int read = format == FORMAT       ? LoadForm4(data, size)
                     : format == OLD_FORMAT ? LoadForm3(data, size)
                                            : 0;
    if (!read)
        m_rows.clear();
    return read;
}

int CNumberPatternSet::LoadForm4(const BYTE* data, DWORD size) {
    Reader in(data, size);
    uint32_t e = 0, r = 0, k = 0, t = 0, rows = 0;
    if (!in.U8(&e) || !in.U8(&r) || !in.U8(&k) || !in.U8(&t) || !in.U32(&rows))
        return 0;
    // Every count is checked against the bytes left before anything is reserved.
    if (rows > in.Left() / 8)
        return 0;
    std::vector<CNumberPatternRow> read(rows);
    for (CNumberPatternRow& row : read) {
        uint32_t counts = 0, groups = 0;
        // With the count held to a quarter of the bytes left, the reads in the loop below cannot
        // run short, so their results are not tested.
        if (!in.U32(&counts) || counts > in.Left() / 4)
            return 0;
        row.counts.resize(counts);
        for (uint32_t& c : row.counts)
            in.U32(&c);
        // Each group needs at least its own 4-byte length, hence the same divisor.
        if (!in.U32(&groups) || groups > in.Left() / 4)
            return 0;
        row.groups.resize(groups);
        for (auto& g : row.groups) {
            uint32_t n = 0;
            if (!in.U32(&n) || n > in.Left() / 4)
                return 0;
            g.resize(n);
            for (uint32_t& v : g)
                in.U32(&v);
        }
    }
    // Assigned only after the last row was read, so a broken record leaves the old flags in place.
    m_enabled = int(e), m_reserved = int(r), m_keep = int(k), m_tolerance = int(t);
    m_rows = std::move(read);
    return int(in.At());
}

// Layout: four flag bytes, total and text length as 32-bit words, the text, then a 16-bit row
// count. Each row has a 16-bit word, group bytes, a 16-bit length and that many count bytes.
int CNumberPatternSet::LoadForm3(const BYTE* data, DWORD size) {
    Reader in(data, size);
    uint32_t e = 0, r = 0, k = 0, t = 0, total = 0, textLength = 0, rows = 0;
    if (!in.U8(&e) || !in.U8(&r) || !in.U8(&k) || !in.U8(&t) || !in.U32(&total) || !in.U32(&textLength))
        return 0;
    if (textLength > in.Left())
        return 0;
    // The text ends at its first zero byte, but the reader then skips the full stored length, so
    // padding does not shift the rows.
    m_text.assign(reinterpret_cast<const char*>(in.Here()),
                  strnlen(reinterpret_cast<const char*>(in.Here()), textLength));
    in.Skip(textLength);
    if (!in.U16(&rows))
        return 0;
    // The group scan stops at the record's own length too.
    const DWORD bound = std::min<DWORD>(total, size);
    std::vector<CNumberPatternRow> read;
    for (uint32_t i = 0; i < rows; ++i) {
        CNumberPatternRow row;
        uint32_t groups = 0, b = 0;
        if (!in.U16(&groups))
            return 0;
        std::vector<uint32_t> current;
        bool ended = false;
        // 254 closes a group, 255 closes the row's last group and zeros are passed over: 1 2 254 5
        // 255 gives {1,2} and {5}. The word read into groups takes no part in this.
        while (in.At() < bound && in.U8(&b)) {
            if (b == 255) {
                row.groups.push_back(current);
                ended = true;
                break;
            }
            if (b == 254) {
                row.groups.push_back(current);
                current.clear();
            } else if (b >= 1) {
                current.push_back(b);
            }
        }
        // Reached the bound without a 255: the numbers gathered so far still form a group.
        if (!ended && !current.empty())
            row.groups.push_back(current);
        uint32_t countBytes = 0;
        if (!in.U16(&countBytes) || countBytes > in.Left())
            return 0;
        // Compared with countBytes after the loop. With 6 count bytes of which 5 are not zero, 5 +
        // 1 >= 6 clears the list, and Passes then asks for one met group or more.
        uint32_t nonZero = 0;
        for (uint32_t c = 0; c < countBytes; ++c) {
            in.U8(&b);
            if (b) {
                row.counts.push_back(b);
                ++nonZero;
            }
        }
        // Every count (or all but one) allowed: any count passes.
        if (countBytes > 0 && nonZero + 1 >= countBytes)
            row.counts.clear();
        read.push_back(row);
    }
    m_enabled = int(e), m_reserved = int(r), m_keep = int(k), m_tolerance = int(t);
    m_rows = std::move(read);
    return int(in.At());
}

// The enabled flag, m_reserved and m_text are not compared, so sets differing only there are
// equal. A null or different type fails the cast and gives 0.
int CNumberPatternSet::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CNumberPatternSet*>(other);
    return o && m_keep == o->m_keep && m_tolerance == o->m_tolerance && m_rows == o->m_rows ? 1 : 0;
}

void CNumberPatternSet::GetFlags(int* enabled, int* keep, int* inTolerance) const {
    *enabled = m_enabled;
    *keep = m_keep;
    *inTolerance = m_tolerance;
}

// Any nonzero value is stored as 1, which keeps IsEqual's comparison of flags meaningful.
// m_reserved is not touched.
void CNumberPatternSet::SetFlags(int enabled, int keep, int inTolerance) {
    m_enabled = enabled ? 1 : 0;
    m_keep = keep ? 1 : 0;
    m_tolerance = inTolerance ? 1 : 0;
}

// Groups {1,2} and {5} with counts 1 and 2 become "01 02,05=1,2". Numbers get two digits because
// FromText reads digits in pairs.
CString CNumberPatternSet::ToText() const {
    std::string text;
    char piece[32];
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (r)
            text += ";";
        const CNumberPatternRow& row = m_rows[r];
        for (size_t g = 0; g < row.groups.size(); ++g) {
            if (g)
                text += ",";
            std::string group;
            for (uint32_t v : row.groups[g]) {
                if (v == kAny)
                    group += "* ";
                else {
                    std::snprintf(piece, sizeof piece, "%02u ", v);
                    group += piece;
                }
            }
            // Every entry adds a trailing space; the last one is dropped, and an empty group has
            // none to drop.
            if (!group.empty())
                group.pop_back();
            text += group;
        }
        if (!row.counts.empty()) {
            text += "=";
            for (size_t c = 0; c < row.counts.size(); ++c) {
                std::snprintf(piece, sizeof piece, c ? ",%u" : "%u", row.counts[c]);
                text += piece;
            }
        }
    }
    return CString(text.c_str());
}

// The old rows are gone even if parsing fails. On 0 the caller must not rely on m_rows, which may
// hold rows read before the failing piece.
int CNumberPatternSet::FromText(const char* text, int n, int min, int max) {
    m_rows.clear();
    IZovPubFunc* parsers = BallApp().m_pubFunc;
    const std::string all(text ? text : "");
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t semi; (semi = all.find(';', start)) != std::string::npos; start = semi + 1)
        pieces.push_back(all.substr(start, semi - start));
    // A row after the last ";" counts too.
    pieces.push_back(all.substr(start));
    for (const std::string& piece : pieces) {
        // Lets "01 02;" give one row although the split leaves an empty piece behind the
        // semicolon.
        if (piece.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        CNumberPatternRow row;
        const size_t eq = piece.find('=');
        if (eq != std::string::npos) {
            CString counts(piece.substr(eq + 1).c_str()), error;
            CUIntArray flags;
            if (!parsers || !parsers->ParseDigitFlags(&counts, &flags, 0, 9, &error))
                return 0;
            // The index is the count itself: a set flags[2] lets the row pass with exactly two
            // groups met. Only text with "=" needs the public parser.
            for (intptr_t k = 0; k < intptr_t(flags.GetSize()) && k < 10; ++k)
                if (flags[k])
                    row.counts.push_back(uint32_t(k));
        }
        // The added comma closes the last group, since groups are checked and stored only in the
        // comma branch.
        const std::string part = piece.substr(0, eq) + ",";
        std::vector<uint32_t> group;
        bool positional = false, afterComma = false;
        // Holds the first digit of a pair, or -1 between numbers. Spaces are passed over, so
        // "0102" reads like "01 02", while a single digit before a comma fails the text.
        int pending = -1;
        for (char ch : part) {
            if (ch >= '0' && ch <= '9') {
                afterComma = false;
                if (pending < 0) {
                    pending = ch - '0';
                    continue;
                }
                const int number = pending * 10 + (ch - '0');
                pending = -1;
                if (number < min || number > max)
                    return 0;
                group.push_back(uint32_t(number));
            } else if (ch == '*') {
                afterComma = false;
                pending = -1;
                group.push_back(kAny);
                positional = true;
            } else if (ch == ',') {
                if (pending >= 0)
                    return 0;
                // A run of commas closes one group only, so the comma added above does no harm
                // after a trailing one.
                if (afterComma)
                    continue;
                afterComma = true;
                if (positional) {
                    // A group with a star must name every position: for n = 6, "* 08 * * * *" is
                    // accepted and "* 08" is not. Its order is kept, and the sort below works on a
                    // copy just to find a repeated number.
                    if (int(group.size()) != n)
                        return 0;
                    std::vector<uint32_t> numbers;
                    for (uint32_t v : group)
                        if (v != kAny)
                            numbers.push_back(v);
                    std::sort(numbers.begin(), numbers.end());
                    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end())
                        return 0;
                } else {
                    // The size is checked before repeats are removed, so repeated numbers count
                    // towards n.
                    if (int(group.size()) > n)
                        return 0;
                    std::sort(group.begin(), group.end());
                    group.erase(std::unique(group.begin(), group.end()), group.end());
                }
                // Sorting made "02 01" and "01 02" equal, so the second is dropped and cannot
                // raise the number of met groups in Passes.
                if (std::find(row.groups.begin(), row.groups.end(), group) == row.groups.end())
                    row.groups.push_back(group);
                group.clear();
                positional = false;
            }
        }
        m_rows.push_back(row);
    }
    return m_rows.empty() ? 0 : 1;
}

// Rows are alternatives and the first one that passes decides. For the ticket 3 8 17 22 23 31, the
// row "03 08,01 02=1" meets one group and passes; with "=2" it would not.
bool CNumberPatternSet::Passes(const BYTE* numbers, int n, const BYTE present[64]) const {
    for (const CNumberPatternRow& row : m_rows) {
        uint32_t met = 0;
        for (const auto& g : row.groups) {
            // Starts true, so a group without numbers counts as met.
            bool ok = true;
            // One star makes the whole group positional: entry i is then compared with ball i
            // instead of being looked up anywhere on the ticket.
            const bool positional = std::find(g.begin(), g.end(), uint32_t(kAny)) != g.end();
            for (size_t i = 0; i < g.size() && ok; ++i) {
                if (positional)
                    ok = g[i] == kAny || (int(i) < n && g[i] == numbers[i]);
                else
                    ok = g[i] < 64 && present[g[i]];
            }
            met += ok ? 1 : 0;
        }
        // A listed count must match exactly, and 0 is possible: "=0" passes a row only when none
        // of its groups is met.
        const bool pass = row.counts.empty()
                              ? met >= 1
                              : std::find(row.counts.begin(), row.counts.end(), met) != row.counts.end();
        if (pass)
            return true;
    }
    return false;
}
