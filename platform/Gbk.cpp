/*
 * Converts text between GBK bytes and UTF-8 or QString, and orders GBK texts without regard to
 * ASCII case. Pure ASCII input is returned as it is; the rest goes through a per-thread iconv
 * converter, whose Run marks what it cannot convert and carries on. The QString functions take the
 * same route by way of UTF-8, while the comparison steps through the raw bytes with GbkCharLen and
 * converts nothing.
 */
#include "platform/Gbk.h"
#include <QString>
#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {
// Bytes below 0x80 mean the same in both charsets, and a multi-byte character always starts above
// them, so a true result lets the caller skip iconv.
bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// One converter per direction and thread: iconv_t keeps state and is not shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in, putting `bad` in place of every byte the source charset cannot decode or
    // character the target charset cannot encode.
    std::string Run(std::string_view in, std::string_view bad) {
        std::string out;
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            return std::string(in);
        // The converter is reused, so state left by an earlier call has to be cleared first.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        out.reserve(in.size() * 2 + 8);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[1024];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            // iconv may have written output before it stopped with an error, so the buffer is
            // saved before r is looked at.
            out.append(buf, size_t(dst - buf));
            if (r != size_t(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (cut off at the end): skip one byte and mark it.
            out.append(bad);
            // A three-byte UTF-8 character cut off after two bytes gives two marks, as each byte
            // is skipped in turn.
            ++src;
            --srcLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        iconv(m_cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, size_t(dst - buf));
        return out;
    }

private:
    iconv_t m_cd;
};

Converter& ToUtf8() {
    thread_local Converter c("UTF-8", "GB18030");
    return c;
}

Converter& ToGbk() {
    thread_local Converter c("GB18030", "UTF-8");
    return c;
}
} // namespace

std::string GbkToUtf8(std::string_view gbk) {
    if (IsAscii(gbk))
        return std::string(gbk);
    return ToUtf8().Run(gbk, "\xEF\xBF\xBD");
}

std::string Utf8ToGbk(std::string_view utf8) {
    if (IsAscii(utf8))
        return std::string(utf8);
    return ToGbk().Run(utf8, "?");
}

QString GbkToQString(std::string_view gbk) {
    std::string utf8 = GbkToUtf8(gbk);
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::string QStringToGbk(const QString& text) {
    // Kept in a local because the view below points into it.
    QByteArray utf8 = text.toUtf8();
    return Utf8ToGbk(std::string_view(utf8.constData(), size_t(utf8.size())));
}

int GbkCompareNoCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        int la = GbkCharLen(a.data() + i, a.size() - i);
        int lb = GbkCharLen(b.data() + j, b.size() - j);
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[j]);
        if (la == 1 && ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (lb == 1 && cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return ca < cb ? -1 : 1;
        for (int k = 1; k < std::min(la, lb); ++k) {
            unsigned char ta = static_cast<unsigned char>(a[i + size_t(k)]);
            unsigned char tb = static_cast<unsigned char>(b[j + size_t(k)]);
            if (ta != tb)
                return ta < tb ? -1 : 1;
        }
        // Equal so far but of different length, such as a lone lead byte against a full pair: the
        // shorter one sorts first.
        if (la != lb)
            return la < lb ? -1 : 1;
        i += size_t(la);
        j += size_t(lb);
    }
    // Here b ran out first, so "abc" sorts after "AB".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}
