/*
 * Converts a pattern set between rows in memory, a byte record and text. GetSize and Store both
 * run Encode, so the size one reports is the length the other writes, and Load reads that same
 * layout back. Load and FromText collect rows in a local vector and assign members only once the
 * whole input is accepted, so refused input leaves the object as it was.
 */
#include "toolkit/condition/PatternSet.h"
#include <algorithm>
#include <cstring>
#include <string>
#include "interfaces/ConditionRecords.h"
#include "toolkit/condition/GbkText.h"

namespace {

// Lowest byte first on any machine, as Cursor::U32 expects: 258 becomes 2, 1, 0, 0.
void PutU32(std::vector<BYTE>* out, DWORD v) {
    for (int i = 0; i < 4; ++i)
        out->push_back(BYTE(v >> (8 * i)));
}

// Layout: five flag bytes, the row count, then for each row its counts and its groups, each list
// led by its length. One row with no counts and the single group 1 2 takes 5 + 4 + 4 + 4 + 4 + 8 =
// 29 bytes.
void Encode(const CPatternSet& s, std::vector<BYTE>* out) {
    out->push_back(s.m_on);
    out->push_back(s.m_always);
    out->push_back(s.m_countOnce);
    out->push_back(s.m_keep);
    out->push_back(s.m_inTolerance);
    PutU32(out, DWORD(s.m_rows.size()));
    for (const CPatternSet::Row& row : s.m_rows) {
        PutU32(out, DWORD(row.counts.size()));
        for (int c : row.counts)
            PutU32(out, DWORD(c));
        PutU32(out, DWORD(row.groups.size()));
        for (const std::vector<int>& g : row.groups) {
            PutU32(out, DWORD(g.size()));
            for (int d : g)
                PutU32(out, DWORD(d));
        }
    }
}

// Bounded reader of u32 fields.
struct Cursor {
    const BYTE* p;
    size_t n;
    size_t pos = 0;
    bool U32(DWORD* v) {
        // pos grows only after this check and so never passes n, which keeps the unsigned
        // subtraction from wrapping.
        if (n - pos < 4)
            return false;
        *v = DWORD(p[pos]) | (DWORD(p[pos + 1]) << 8) | (DWORD(p[pos + 2]) << 16) | (DWORD(p[pos + 3]) << 24);
        pos += 4;
        return true;
    }
    // A count of u32 entries that could still be present.
    bool Count(DWORD* v) { return U32(v) && *v <= (n - pos) / 4; }
};

}  // namespace

// Bit 0 of the argument deletes the object; without it the rows go while the flags and the object
// stay.
void CPatternSet::Destroy(BOOL free) {
    if (free & 1)
        delete this;
    else
        m_rows.clear();
}

int CPatternSet::GetSize() {
    std::vector<BYTE> bytes;
    Encode(*this, &bytes);
    return int(bytes.size());
}

int CPatternSet::Load(const BYTE* data, int format, DWORD size) {
    // Five flags and a zero row count make nine bytes, the smallest record; the test also keeps
    // size - 5 from wrapping.
    if (format != FORMAT || !data || size < 9)
        return 0;
    Cursor c{data + 5, size - 5};
    DWORD rowCount;
    if (!c.Count(&rowCount))
        return 0;
    std::vector<Row> rows;
    for (DWORD r = 0; r < rowCount; ++r) {
        Row row;
        DWORD n;
        if (!c.Count(&n))
            return 0;
        for (DWORD i = 0; i < n; ++i) {
            DWORD v = 0;
            // The result needs no test, since Count has already shown that n whole entries remain.
            c.U32(&v);
            row.counts.push_back(int(v));
        }
        if (!c.Count(&n))
            return 0;
        for (DWORD g = 0; g < n; ++g) {
            DWORD len;
            if (!c.Count(&len))
                return 0;
            std::vector<int> group;
            for (DWORD i = 0; i < len; ++i) {
                DWORD v = 0;
                c.U32(&v);
                group.push_back(int(v));
            }
            row.groups.push_back(std::move(group));
        }
        rows.push_back(std::move(row));
    }
    m_on = data[0];
    m_always = data[1];
    m_countOnce = data[2];
    m_keep = data[3];
    m_inTolerance = data[4];
    m_rows = std::move(rows);
    // Bytes consumed, which can be fewer than size when more data follows.
    return int(5 + c.pos);
}

int CPatternSet::Store(BYTE** out) {
    std::vector<BYTE> bytes;
    Encode(*this, &bytes);
    *out = static_cast<BYTE*>(ZovAlloc(bytes.size()));
    if (!*out)
        return 0;
    std::memcpy(*out, bytes.data(), bytes.size());
    return int(bytes.size());
}

int CPatternSet::IsEqual(const CBaseSubData* other) {
    const CPatternSet* o = static_cast<const CPatternSet*>(other);
    if (!o)
        return 0;
    // m_on takes no part, so sets differing only in that flag are equal; rows, counts and groups
    // must match in order.
    return m_always == o->m_always && m_countOnce == o->m_countOnce && m_keep == o->m_keep &&
                   m_inTolerance == o->m_inTolerance && m_rows == o->m_rows
               ? 1
               : 0;
}

int CPatternSet::FromText(const char* text, int positions, const CountsParser& parseCounts) {
    if (!text)
        return 0;
    std::vector<Row> rows;
    std::string all(text);
    size_t start = 0;
    // When the last piece ends at all.size(), start becomes one more than that and the loop ends.
    while (start <= all.size()) {
        size_t end = all.find(';', start);
        if (end == std::string::npos)
            end = all.size();
        std::string piece = all.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        Row row;
        size_t eq = piece.find('=');
        std::string groupsPart = piece.substr(0, eq);
        if (eq != std::string::npos) {
            BYTE flags[10] = {};
            if (!parseCounts || !parseCounts(piece.c_str() + eq + 1, flags))
                return 0;
            for (int d = 0; d < 10; ++d)
                if (flags[d])
                    row.counts.push_back(d);
        }
        std::vector<int> group;
        auto close = [&]() -> bool {
            if (group.empty())
                return true;
            if (int(group.size()) > positions)
                return false;
            // A group repeated within its row is kept once, at its first place.
            if (std::find(row.groups.begin(), row.groups.end(), group) == row.groups.end())
                row.groups.push_back(group);
            group.clear();
            return true;
        };
        for (size_t i = 0; i < groupsPart.size();) {
            size_t len = gbk::CharLength(groupsPart.c_str() + i);
            char ch = groupsPart[i];
            if (len == 1 && ch >= '0' && ch <= '9')
                group.push_back(ch - '0');
            else if (len == 1 && ch == '*')
                group.push_back(kAnyDigit);
            else if (!close())
                return 0;
            i += len;
        }
        // The last group has no separator after it, so it is closed here. A piece without groups,
        // such as "=3", refuses the whole text, not just that piece.
        if (!close() || row.groups.empty())
            return 0;
        rows.push_back(std::move(row));
    }
    if (rows.empty())
        return 0;
    m_rows = std::move(rows);
    return 1;
}

// Groups 1 2 and 3 kAnyDigit with counts 1 and 2 give "12,3*=1,2"; the flags are not part of the
// text.
void CPatternSet::ToText(CString* out) const {
    std::string s;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        if (r)
            s += ';';
        const Row& row = m_rows[r];
        for (size_t g = 0; g < row.groups.size(); ++g) {
            if (g)
                s += ',';
            for (int d : row.groups[g])
                s += d == kAnyDigit ? std::string("*") : std::to_string(d);
        }
        if (!row.counts.empty()) {
            s += '=';
            for (size_t i = 0; i < row.counts.size(); ++i) {
                if (i)
                    s += ',';
                s += std::to_string(row.counts[i]);
            }
        }
    }
    *out = CString(s);
}
