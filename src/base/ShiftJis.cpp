/*
 * Converts text between UTF-8 and code page 932 with iconv, and measures and cuts UTF-8 text by
 * its code page 932 bytes. The forgiving conversions share convert(), which is told how far to
 * skip and what to write at a bad sequence; FromCp932Exact has its own loop because it gives up at
 * the first one. Descriptors are opened once per thread and reused, so a conversion starts by
 * resetting the state the last one left.
 */
#include "ShiftJis.h"

#include "base/Utf8.h"

#include <cerrno>
#include <iconv.h>

namespace fb {

namespace {

// One iconv conversion descriptor, closed on scope exit.
class IconvHandle
{
public:
    IconvHandle(const char *to, const char *from)
        : m_cd(iconv_open(to, from))
    { }
    ~IconvHandle()
    {
        if (valid())
            iconv_close(m_cd);
    }
    // Not copyable: a second owner would close the same descriptor twice.
    IconvHandle(const IconvHandle &) = delete;
    IconvHandle &operator=(const IconvHandle &) = delete;
    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Converts in, replacing what cannot be converted: unconvertible input sequences are skipped
// (skipLength gives their length) and replacement is written instead. Returns false when
// anything was replaced.
bool convert(const IconvHandle &cd, const std::string &in, std::string &out,
             size_t (*skipLength)(unsigned char), const std::string &replacement)
{
    out.clear();
    // With no converter the input is handed back unchanged and reported as inexact.
    if (!cd.valid()) {
        out = in;
        return false;
    }
    iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    bool exact = true;
    char *src = const_cast<char *>(in.data());
    size_t srcLeft = in.size();
    char buffer[1024];
    while (srcLeft > 0) {
        char *dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t rc = iconv(cd.get(), &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        // The buffer is full but src has moved on, so the next pass carries on from there.
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: skip the offending sequence.
        size_t skip = skipLength(static_cast<unsigned char>(*src));
        // A cut-off character can announce more bytes than are left; unclamped, srcLeft would wrap
        // around.
        if (skip > srcLeft)
            skip = srcLeft;
        src += skip;
        srcLeft -= skip;
        out += replacement;
        exact = false;
    }
    // A call without input writes out whatever the descriptor still holds back.
    char *dst = buffer;
    size_t dstLeft = sizeof buffer;
    iconv(cd.get(), nullptr, nullptr, &dst, &dstLeft);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    return exact;
}

size_t oneByte(unsigned char)
{
    return 1;
}

} // namespace

bool ToCp932(const std::string &utf8, std::string &cp932)
{
    static thread_local IconvHandle cd("CP932", "UTF-8");
    // The skip covers a whole UTF-8 character: a four-byte one that does not fit becomes one "?",
    // not four.
    return convert(cd, utf8, cp932, Utf8SequenceLength, "?");
}

std::string ToCp932(const std::string &utf8)
{
    std::string out;
    ToCp932(utf8, out);
    return out;
}

std::string FromCp932(const std::string &cp932)
{
    static thread_local IconvHandle cd("UTF-8", "CP932");
    std::string out;
    // Skipping a single byte lets reading resume right behind a stray lead byte.
    convert(cd, cp932, out, oneByte, "");
    return out;
}

bool FromCp932Exact(const std::string &cp932, std::string &utf8, size_t &badOffset)
{
    static thread_local IconvHandle cd("UTF-8", "CP932");
    utf8.clear();
    if (!cd.valid()) {
        badOffset = 0;
        return false;
    }
    iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    char *src = const_cast<char *>(cp932.data());
    size_t srcLeft = cp932.size();
    char buffer[1024];
    while (srcLeft > 0) {
        char *dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t rc = iconv(cd.get(), &src, &srcLeft, &dst, &dstLeft);
        utf8.append(buffer, static_cast<size_t>(dst - buffer));
        // A character cut off at the end counts as bad too. iconv leaves src at the start of the
        // bad sequence, which gives the offset.
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            badOffset = static_cast<size_t>(src - cp932.data());
            utf8.clear();
            return false;
        }
    }
    return true;
}

int32_t LenB_ASCII(const std::string &utf8)
{
    return static_cast<int32_t>(ToCp932(utf8).size());
}

std::string MidB_ASCII(const std::string &utf8, int32_t start, int32_t length)
{
    const std::string bytes = ToCp932(utf8);
    if (start < 1 || length <= 0 || static_cast<size_t>(start) > bytes.size())
        return {};
    // The cut may split a two-byte character: 3 bytes from position 1 of "あい" leave a lone lead
    // byte at the end, which is dropped, giving "あ". A length past the end is cut short by substr.
    return FromCp932(bytes.substr(static_cast<size_t>(start - 1), static_cast<size_t>(length)));
}

} // namespace fb
