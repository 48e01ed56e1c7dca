/*
 * Converts condition records to and from their byte form and manages the buffers they own. Writing
 * appends fields one by one to a vector, low byte first; reading goes through a bounded Reader and
 * attaches the new lists to the record only after every item was read. The tolerance helpers share
 * one layout: a byte for each error count from 0 to subCount, then the text and its terminator.
 */
#include "toolkit/condition/ConditionBlock.h"
#include <cstring>

size_t ToleranceListSize(const ConditionHeader& header) {
    if (header.toleranceLength == 0)
        return 0;
    // The 2 covers the byte for count 0 and the text's terminator. With subCount 3 and a text
    // length of 5 the list has 10 bytes: counts at 0 to 3, text at 4 to 8, terminator at 9.
    return size_t(header.subCount) + header.toleranceLength + 2;
}

int ToleranceMaxErrors(const ConditionHeader& header, const BYTE* tolerance) {
    if (!tolerance || header.toleranceLength == 0)
        return 0;
    // Only the value 1 marks a count as allowed. Bytes 1, 0, 1, 0 with subCount 3 give 2. Entry 0
    // is not looked at, as the result is 0 either way.
    for (int e = header.subCount; e > 0; --e)
        if (tolerance[e] == 1)
            return e;
    return 0;
}

const char* ToleranceText(const ConditionHeader& header, const BYTE* tolerance) {
    if (!tolerance || header.toleranceLength == 0)
        return "";
    return reinterpret_cast<const char*>(tolerance + header.subCount + 1);
}

void FreeConditionItems(SubCondition* items, int count) {
    if (!items)
        return;
    for (int i = 0; i < count; ++i) {
        ZovFree(items[i].data);
        ZovFree(items[i].extra);
    }
    ZovFree(items);
}

void ClearConditionRecord(ConditionRecord* record) {
    // This has to run before the counts are zeroed, because subCount tells how many items have
    // buffers to free.
    FreeConditionItems(record->items, record->header.subCount);
    ZovFree(record->tolerance);
    record->items = nullptr;
    record->tolerance = nullptr;
    record->header.subCount = 0;
    record->header.toleranceLength = 0;
}

namespace {

void Put(std::vector<BYTE>* out, const void* p, size_t n) {
    const BYTE* b = static_cast<const BYTE*>(p);
    out->insert(out->end(), b, b + n);
}
void PutU8(std::vector<BYTE>* out, BYTE v) { out->push_back(v); }
void PutU16(std::vector<BYTE>* out, WORD v) {
    out->push_back(BYTE(v));
    out->push_back(BYTE(v >> 8));
}
void PutU32(std::vector<BYTE>* out, DWORD v) {
    // Low byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out->push_back(BYTE(v >> (8 * i)));
}

// Reads little-endian fields from a bounded buffer; every read checks what is left.
class Reader {
public:
    Reader(const BYTE* p, size_t n) : p_(p), n_(n) {}
    bool Bytes(void* dst, size_t n) {
        // Comparing with what is left, rather than adding n to pos_, cannot overflow, and pos_
        // never passes n_, so the subtraction cannot wrap.
        if (n > n_ - pos_)
            return false;
        std::memcpy(dst, p_ + pos_, n);
        pos_ += n;
        return true;
    }
    bool U8(BYTE* v) { return Bytes(v, 1); }
    bool U16(WORD* v) {
        BYTE b[2];
        if (!Bytes(b, 2))
            return false;
        *v = WORD(b[0] | (b[1] << 8));
        return true;
    }
    bool U32(DWORD* v) {
        BYTE b[4];
        if (!Bytes(b, 4))
            return false;
        *v = DWORD(b[0]) | (DWORD(b[1]) << 8) | (DWORD(b[2]) << 16) | (DWORD(b[3]) << 24);
        return true;
    }
    // A newly allocated copy of the next n bytes, or null (also for n 0).
    bool Buffer(size_t n, BYTE** out) {
        *out = nullptr;
        // The length is checked before the allocation, so a damaged length cannot ask for more
        // memory than the body holds.
        if (n > n_ - pos_)
            return false;
        if (n == 0)
            return true;
        *out = static_cast<BYTE*>(ZovAlloc(n));
        if (!*out)
            return false;
        std::memcpy(*out, p_ + pos_, n);
        pos_ += n;
        return true;
    }
    size_t Position() const { return pos_; }

private:
    const BYTE* p_;
    size_t n_;
    size_t pos_ = 0;
};

}  // namespace

// Items are written with 32-bit lengths, the form ReadConditionBody expects for versions whose low
// 4 bits are not 2.
void WriteConditionBody(const ConditionRecord& record, std::vector<BYTE>* out) {
    const ConditionHeader& h = record.header;
    // Counts are written as they will be read back: no list without its buffer, no items
    // without the array.
    BYTE subCount = record.items ? h.subCount : 0;
    BYTE tolLength = record.tolerance ? h.toleranceLength : 0;
    PutU16(out, h.FCID);
    Put(out, h.name, sizeof h.name);
    PutU8(out, h.flags);
    PutU8(out, h.format);
    PutU8(out, subCount);
    PutU8(out, tolLength);
    if (tolLength) {
        // The reader works out the list size from the counts it has just read, so the size here
        // must come from the counts written above, not from the header's own.
        ConditionHeader layout = h;
        layout.subCount = subCount;
        Put(out, record.tolerance, ToleranceListSize(layout));
    }
    for (int i = 0; i < subCount; ++i) {
        const SubCondition& s = record.items[i];
        // A length without its buffer is written as 0, otherwise the reader would take the
        // following bytes for this item's data.
        DWORD dataLength = s.data ? s.dataLength : 0;
        DWORD extraLength = s.extra ? s.extraLength : 0;
        PutU16(out, s.id);
        Put(out, s.name, sizeof s.name);
        PutU8(out, s.flags);
        PutU8(out, s.format);
        PutU32(out, dataLength);
        PutU32(out, extraLength);
        Put(out, s.data, dataLength);
        Put(out, s.extra, extraLength);
    }
}

bool ReadConditionBody(const BYTE* body, size_t size, int version, ConditionRecord* record, size_t* consumed) {
    Reader r(body, size);
    ConditionHeader h{};
    record->tolerance = nullptr;
    record->items = nullptr;
    *consumed = 0;
    // The fields are read in file order, and the chain stops at the first one that does not fit.
    bool headOk = r.U16(&h.FCID) && r.Bytes(h.name, sizeof h.name) && r.U8(&h.flags) && r.U8(&h.format) &&
                  r.U8(&h.subCount) && r.U8(&h.toleranceLength);
    if (!headOk) {
        std::memset(&record->header, 0, sizeof record->header);
        return false;
    }
    h.name[sizeof h.name - 1] = 0;
    // The header is published with zero counts, so a failure further down leaves a record that
    // claims no items or list. The real counts are set at the end, together with the pointers they
    // describe.
    record->header = h;
    record->header.subCount = 0;
    record->header.toleranceLength = 0;

    BYTE* tolerance = nullptr;
    size_t tolSize = ToleranceListSize(h);
    if (tolSize) {
        if (!r.Buffer(tolSize, &tolerance))
            return false;
        tolerance[tolSize - 1] = 0;  // the text is always terminated, whatever the file held
    }
    SubCondition* items = nullptr;
    if (h.subCount) {
        items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * h.subCount));
        if (!items) {
            ZovFree(tolerance);
            return false;
        }
    }
    // The high bits of version play no part: 0x12 selects the same form as 2.
    bool v2 = (version & 0x0F) == 2;
    for (int i = 0; i < h.subCount; ++i) {
        SubCondition& s = items[i];
        bool ok = r.U16(&s.id) && r.Bytes(s.name, sizeof s.name) && r.U8(&s.flags) && r.U8(&s.format);
        // Version 2 stores both lengths as 16-bit values, which makes each head 4 bytes shorter.
        // They are widened here, so the rest of the loop is the same for both forms.
        if (ok && v2) {
            WORD d = 0, e = 0;
            ok = r.U16(&d) && r.U16(&e);
            s.dataLength = d;
            s.extraLength = e;
        } else if (ok) {
            ok = r.U32(&s.dataLength) && r.U32(&s.extraLength);
        }
        ok = ok && r.Buffer(s.dataLength, &s.data) && r.Buffer(s.extraLength, &s.extra);
        if (!ok) {
            FreeConditionItems(items, i + 1);
            ZovFree(tolerance);
            return false;
        }
        // The stored name may fill its whole field, so the last byte is forced to a terminator.
        s.name[sizeof s.name - 1] = 0;
    }
    record->header.subCount = h.subCount;
    record->header.toleranceLength = h.toleranceLength;
    record->tolerance = tolerance;
    record->items = items;
    *consumed = r.Position();
    return true;
}
