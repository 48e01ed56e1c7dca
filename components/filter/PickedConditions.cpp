/*
 * Stores picked condition rows in a binary file, reads them back, and turns them into conditions
 * of a filter. TransferRows adds a group and asks PlanConditions what each row means for the given
 * family and number count. PlanConditions picks a condition and item by the row's code and parses
 * its text with the small helpers above it. The filter is then called once for each plan. Plans
 * may refer to the row's text, so the rows must stay alive during the transfer.
 */
#include "components/filter/PickedConditions.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/ICondition.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/Lottery.h"
#include "platform/Collections.h"
#include "platform/File.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char kMagic[8] = {'C', 'O', 'N', 'P', 'K', 'F', 'F', 0};

// Writes the value's bytes in memory order; Reader::Get32 copies them back the same way.
void Put32(std::vector<BYTE>& out, int32_t v) {
    BYTE b[4];
    std::memcpy(b, &v, 4);
    out.insert(out.end(), b, b + 4);
}

// A reader over the file's bytes that never reads past them.
struct Reader {
    // Held by reference, so the buffer must outlive the reader.
    const std::vector<BYTE>& bytes;
    size_t at = 0;
    bool Get(void* out, size_t n) {
        // Compares with the bytes left instead of adding n to at, so a huge n cannot overflow the
        // sum. Since at never passes the size, the subtraction cannot wrap. A failed read leaves
        // the position where it was.
        if (n > bytes.size() - at)
            return false;
        std::memcpy(out, bytes.data() + at, n);
        at += n;
        return true;
    }
    bool Get32(int32_t& v) { return Get(&v, 4); }
};

// Keeps digits and drops everything else: "1,2-07" gives 1, 2, 0, 7.
std::vector<unsigned> Digits(const std::string& s) {
    std::vector<unsigned> v;
    for (char c : s)
        if (c >= '0' && c <= '9')
            v.push_back(unsigned(c - '0'));
    return v;
}

// Joins the digits of the text into numbers of a fixed width, ignoring separators. "12 34 5" with
// width 2 gives 12 and 34; the left-over 5 is dropped. The width must be above 0 or the loop would
// not advance.
std::vector<unsigned> Groups(const std::string& s, size_t width) {
    std::vector<unsigned> digits = Digits(s), v;
    for (size_t i = 0; i + width <= digits.size(); i += width) {
        unsigned x = 0;
        for (size_t j = 0; j < width; ++j)
            x = x * 10 + digits[i + j];
        v.push_back(x);
    }
    return v;
}

// Reads card ranks of one character: "A2TK" gives 1, 2, 10, 13. Ten must be written as T, because
// the characters 1 and 0 are skipped.
std::vector<unsigned> Ranks(const std::string& s) {
    std::vector<unsigned> v;
    for (char c : s) {
        if (c >= '2' && c <= '9')
            v.push_back(unsigned(c - '0'));
        else if (c == 'A' || c == 'a')
            v.push_back(1);
        else if (c == 'T' || c == 't')
            v.push_back(10);
        else if (c == 'J' || c == 'j')
            v.push_back(11);
        else if (c == 'Q' || c == 'q')
            v.push_back(12);
        else if (c == 'K' || c == 'k')
            v.push_back(13);
    }
    return v;
}

// Splits at spaces, so numbers may have several digits and leading zeros: "03 12  7" gives 3, 12,
// 7. A piece that does not start with a number gives 0.
std::vector<unsigned> Numbers(const std::string& s) {
    std::vector<unsigned> v;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ')
            ++i;
        size_t j = i;
        while (j < s.size() && s[j] != ' ')
            ++j;
        if (j > i)
            v.push_back(unsigned(std::strtol(s.substr(i, j - i).c_str(), nullptr, 10)));
        i = j;
    }
    return v;
}

// Sets bit d for each digit d from 0 to n: "013" with n = 3 gives 1 + 2 + 8 = 11. Digits above n
// are ignored, and a repeated digit changes nothing.
intptr_t Mask(const std::string& s, int n) {
    intptr_t m = 0;
    for (char c : s)
        if (c >= '0' && c <= '9' && c - '0' <= n)
            m |= intptr_t(1) << (c - '0');
    return m;
}

struct Segment {
    std::string key, value;
};

// Splits "12=01,34=2" into the pairs 12/01 and 34/2. Pieces without an equals sign are left out.
std::vector<Segment> Segments(const std::string& text) {
    std::vector<Segment> out;
    size_t start = 0;
    // The test includes the end position, so a trailing comma yields one empty piece, which is
    // dropped below.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string piece =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // The search starts at the second character, so a key has at least one: "=5" is not a
        // pair.
        size_t eq = piece.find('=', 1);
        if (!piece.empty() && eq != std::string::npos)
            out.push_back({piece.substr(0, eq), piece.substr(eq + 1)});
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

bool InRange(int code, int first, int last) {
    return code >= first && code <= last;
}

// The number-list condition keeps this with the items it makes from a group pick of three codes.
constexpr intptr_t kGroupTripleArgument = 0;

} // namespace

// The number in the label is the code minus the base of its range: 4098 gives 单选2码, 4101 gives
// 组选2码, and both 4177 and 4193 give 2码. A code outside the ranges gives an empty label.
std::string PickKindLabel(int code) {
    char text[32] = {};
    if (InRange(code, 4097, 4099))
        std::snprintf(text, sizeof text, "单选%d码", code - 4096);
    else if (InRange(code, 4100, 4102))
        std::snprintf(text, sizeof text, "组选%d码", code - 4099);
    else if (InRange(code, 4145, 4153))
        std::snprintf(text, sizeof text, "号码%d", code - 4144);
    else if (InRange(code, 4161, 4169))
        std::snprintf(text, sizeof text, "号码%d", code - 4160);
    else if (InRange(code, 4177, 4188))
        std::snprintf(text, sizeof text, "%d码", code - 4175);
    else if (InRange(code, 4193, 4200))
        std::snprintf(text, sizeof text, "%d码", code - 4191);
    else if (code == 4208)
        return "自定义组合";
    else if (code == 4209)
        return "自定义复式";
    else if (code == 4210)
        return "自定义号码";
    return text;
}

namespace pickfile {

// The whole file is built in memory first: the 8 mark bytes, version 2, the row count, then the
// rows. Load reads the fields in this same order, so a change here needs one there and a new
// version.
bool Save(const char* path, const PickedRows& rows) {
    std::vector<BYTE> out(kMagic, kMagic + 8);
    out.push_back(2);
    Put32(out, int32_t(rows.size()));
    for (const auto& r : rows) {
        Put32(out, r->code);
        Put32(out, r->checked);
        Put32(out, r->keep);
        Put32(out, r->inTolerance);
        // The name takes a fixed 32 bytes, at most 31 of them text, so the last is zero.
        char name[32] = {};
        std::memcpy(name, r->name, 31);
        out.insert(out.end(), name, name + 32);
        Put32(out, r->extra);
        // Both lengths are in bytes, so the number of data values is multiplied by 4; Load divides
        // it again.
        Put32(out, int32_t(r->data.size() * 4));
        Put32(out, int32_t(r->text.size()));
        for (int32_t v : r->data)
            Put32(out, v);
        out.insert(out.end(), r->text.begin(), r->text.end());
    }
    return WriteFileAtomic(path, out.data(), out.size(), false) != 0;
}

// Builds the rows in a local list and hands them over at the end, so a missing, short or malformed
// file leaves the caller's rows unchanged.
bool Load(const char* path, PickedRows& rows) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    if (!bytes.empty() && file.Read(bytes.data(), UINT(bytes.size())) != UINT(bytes.size()))
        return false;
    file.Close();
    Reader in{bytes};
    char magic[8];
    BYTE version = 0;
    int32_t count = 0;
    if (!in.Get(magic, 8) || !in.Get(&version, 1) || !in.Get32(count))
        return false;
    if (version > 2 || std::memcmp(magic, kMagic, 8) != 0 || count < 0)
        return false;
    PickedRows read;
    for (int32_t i = 0; i < count; ++i) {
        auto r = std::make_unique<PickedCondition>();
        int32_t dataLength = 0, textLength = 0;
        bool ok = in.Get32(r->code) && in.Get32(r->checked) && in.Get32(r->keep);
        // Version 1 has no tolerance field, so its rows get 1. The other accepted versions have
        // it.
        if (ok && version != 1)
            ok = in.Get32(r->inTolerance);
        else
            r->inTolerance = 1;
        ok = ok && in.Get(r->name, 32) && in.Get32(r->extra) && in.Get32(dataLength) && in.Get32(textLength);
        // Data must be whole 4-byte values, and both parts together must fit in the bytes left.
        // This is tested before any memory is reserved, so a false length cannot cause a huge
        // allocation.
        if (!ok || dataLength < 0 || dataLength % 4 || textLength < 0 ||
            size_t(dataLength) + size_t(textLength) > bytes.size() - in.at)
            return false;
        // Forces an end on the name, since the file's 32 bytes may lack one.
        r->name[31] = 0;
        r->data.resize(size_t(dataLength / 4));
        if (dataLength)
            in.Get(r->data.data(), size_t(dataLength));
        // Copies straight from the buffer; the check above has already shown that the text fits.
        r->text.assign(reinterpret_cast<const char*>(bytes.data() + in.at), size_t(textLength));
        in.at += size_t(textLength);
        // The text ends at its first NUL in memory, as a C string would.
        r->text.resize(std::strlen(r->text.c_str()));
        read.push_back(std::move(r));
    }
    rows = std::move(read);
    return true;
}

} // namespace pickfile

// Translates a row into zero or more conditions without touching the filter. Texts made of pairs
// give one plan for each pair; a code or family without a matching branch gives an empty result.
std::vector<PlannedCondition> PlanConditions(const PickedCondition& row, int f, int n) {
    std::vector<PlannedCondition> out;
    const int code = row.code;
    const int keep = row.keep;
    // Just the low 16 bits are kept, so they can share one argument with a mask in the upper half.
    const intptr_t extra16 = row.extra & 0xFFFF;
    const std::string& text = row.text;
    // The fourth argument is either a number or, with the flag set, a request that TransferRows
    // pass the row's text instead.
    auto plan = [&](WORD fcid, WORD item, std::vector<unsigned> values, int keepArg, intptr_t fourth,
                    bool fourthIsText) {
        out.push_back({fcid, item, std::move(values), keepArg, fourth, fourthIsText});
    };
    // Hands the text on unparsed. A negative keepArg means the row's own keep value.
    auto textArg = [&](WORD fcid, WORD item, std::vector<unsigned> values = {}, int keepArg = -1) {
        plan(fcid, item, std::move(values), keepArg < 0 ? keep : keepArg, 0, true);
    };
    const bool digit = f == int(FAMILY_DIGIT), ball = f == int(FAMILY_BALL), card = f == int(FAMILY_CARD),
               further8 = f == int(FAMILY_FURTHER8);
    // This code is above the range of the pick kinds but its text holds pairs, so it must be
    // caught before the split at the end. "12=02" with n = 3 and extra 1 gives the values 1, 2 and
    // the argument (5 << 16) | 1 = 0x50001.
    if (code == int(0x10020001)) {
        for (const Segment& s : Segments(text))
            plan(0x1002, 0x0001, Digits(s.key), keep, (Mask(s.value, n) << 16) | extra16, false);
        return out;
    }
    // Codes below 0x10000 are pick kinds, whose meaning depends on family and number count. Larger
    // ones already name a condition and item.
    if (code >= 0 && code < 0x10000) {
        if (InRange(code, 4097, 4099)) {
            if (digit || ball) {
                if (n == 3)
                    textArg(0x1001, 0x0301);
                else if (digit)
                    textArg(0x201A, 0x0002);
                else
                    textArg(0x2001, 0x0001);
            } else if (card) {
                // For cards the keep argument carries the pick kind as well: 11 or 1 here, 10 or 0
                // in the group pick below.
                textArg(0x4016, 0x0001, {}, keep ? 11 : 1);
            } else if (further8) {
                textArg(0x3000, 0x0001, {1});
            }
        } else if (InRange(code, 4100, 4102) && card) {
            textArg(0x4016, 0x0001, {}, keep ? 10 : 0);
        } else if (InRange(code, 4100, 4102) && further8) {
            textArg(0x3000, 0x0001, {0});
        } else if (code == 4100 && (digit || ball)) {
            WORD fcid = n == 3 ? 0x1001 : 0x2001, item = n == 3 ? 0x0101 : 0x0001;
            if (digit)
                plan(fcid, item, Digits(text), keep, 0x6F0000 | extra16, false);
            else
                textArg(fcid, item);
        } else if (code == 4101 && (digit || ball)) {
            // Digit pairs are sent as joined numbers: "1223" gives 12 and 23.
            if (digit && n == 3)
                plan(0x1001, 0x0201, Groups(text, 2), keep, 0x070E0001, false);
            else if (digit)
                textArg(0x2001, 0x0001);
            else
                textArg(n == 3 ? 0x1001 : 0x2001, n == 3 ? 0x0101 : 0x0001);
        } else if (code == 4102 && (digit || ball)) {
            if (n == 3)
                plan(0x101B, 0x0002, Groups(text, 3), keep, kGroupTripleArgument, false);
            else
                plan(0x2001, 0x0001, {}, keep, kGroupTripleArgument, false);
        } else if (InRange(code, 4145, 4153)) {
            // Each pair becomes its own condition: the key gives the values, read as digits, ranks
            // or spaced numbers by family, and the value gives the mask. Cards put 1 in the low
            // half where the others put the row's extra.
            for (const Segment& s : Segments(text)) {
                intptr_t mask = Mask(s.value, n) << 16;
                if (digit)
                    plan(0x2002, 0x0001, Digits(s.key), keep, mask | extra16, false);
                else if (card)
                    plan(0x4017, 0x0001, Ranks(s.key), keep, mask | 1, false);
                else if (ball)
                    plan(0x3001, 0x0001, Numbers(s.key), keep, mask | extra16, false);
            }
        } else if (InRange(code, 4161, 4169)) {
            for (const Segment& s : Segments(text))
                plan(0x2002, 0x0001, Digits(s.key), keep, (Mask(s.value, n) << 16) | extra16, false);
        } else if (InRange(code, 4177, 4188)) {
            for (const Segment& s : Segments(text)) {
                // For digits the value is cut at an opening bracket so that digits inside it set
                // no bits: "01(25)" gives the mask of "01", which is 3. Without a bracket the
                // whole value is used.
                if (digit)
                    plan(n == 3 ? 0x1002 : 0x2002, 0x0001, Digits(s.key), keep,
                         (Mask(s.value.substr(0, s.value.find('(')), n) << 16) | extra16, false);
                else if (card)
                    plan(0x4017, 0x0001, Ranks(s.key), keep, Mask(s.value, n) << 16, false);
                else if (ball)
                    plan(0x3001, 0x0001, Numbers(s.key), keep, (Mask(s.value, n) << 16) | extra16, false);
            }
        } else if (InRange(code, 4193, 4200)) {
            for (const Segment& s : Segments(text))
                plan(n == 3 ? 0x1002 : 0x2002, 0x0001, Digits(s.key), keep,
                     (Mask(s.value, n) << 16) | extra16, false);
        }
        return out;
    }
    // The upper half is the condition and the lower half the item: 0x10010201 splits into 0x1001
    // and 0x0201. The unsigned cast keeps the shift free of sign bits.
    const WORD fcid = WORD(uint32_t(code) >> 16), item = WORD(code & 0xFFFF);
    // Three cases of condition 0x1001 take their values from the text; other codes pass the stored
    // data and the full extra value on as they are.
    if (fcid == 0x1001 && (item == 0x0101 || item == 0x0501))
        textArg(0x1001, 0x0301);
    else if (fcid == 0x1001 && item == 0x0601)
        plan(0x1001, 0x0101, Digits(text), keep, 0x6F0000 | extra16, false);
    else if (fcid == 0x1001 && item == 0x0201)
        plan(0x1001, 0x0201, Groups(text, 2), keep, 0x070E0001, false);
    else
        plan(fcid, item, std::vector<unsigned>(row.data.begin(), row.data.end()), keep, intptr_t(row.extra),
             false);
    return out;
}

// Adds the rows as one new group and returns 1, or 0 if there is no filter, no group could be
// added, or the tolerance was refused.
int TransferRows(const PickedRows& rows, IZovFilter* filter, const char* toleranceText, int family,
                 int numberCount, char* errorText) {
    if (!filter || !filter->AddGroup())
        return 0;
    // The new group is taken to be the last one, so its index is the count minus 1.
    const int g = filter->GetGroupCount() - 1;
    for (const auto& row : rows) {
        for (const PlannedCondition& p : PlanConditions(*row, family, numberCount)) {
            ICondition* c = filter->GetOrCreateCondition(p.fcid, g, 0);
            // A condition the filter does not supply is skipped, and the remaining plans still go
            // through.
            if (!c)
                continue;
            CUIntArray values;
            for (unsigned v : p.values)
                values.Add(v);
            // The text goes over as a raw pointer into the row, valid as long as the caller keeps
            // the rows unchanged.
            intptr_t fourth = p.fourthIsText ? reinterpret_cast<intptr_t>(row->text.c_str()) : p.fourth;
            c->SetSubValues(MakeConditionItemCode(p.fcid, p.item), &values, p.keepArgument, fourth);
            c->SetFlags(row->checked, COND_ENABLED);
            c->SetFlags(row->inTolerance, COND_IN_TOLERANCE);
        }
    }
    // A null or empty tolerance text skips this step, and the group stays without a level
    // tolerance.
    if (toleranceText && *toleranceText) {
        // The flag follows a tolerance the engine took; a refused one takes the whole group back.
        if (!filter->SetGroupTolerance(toleranceText, g, 1, errorText)) {
            filter->RemoveGroup(g);
            return 0;
        }
        filter->SetGroupFlags(1, COND_LEVEL_TOLERANCE, g);
    }
    return 1;
}
