/*
 * Searches byte ranges for CsvReader's line skipping. With SSE2 the bulk goes 16 bytes at a time
 * and a plain search takes the rest; without it the plain search does everything, with the same
 * result. Pointers returned lie within the given range, or are null when nothing is found.
 */
#include "LineScan.h"

#include <cstring>

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define FB_LINE_SCAN_SSE2 1
#include <emmintrin.h>
#endif

namespace fb {

size_t CountByte(const char *begin, const char *end, char byte)
{
    size_t count = 0;
#ifdef FB_LINE_SCAN_SSE2
    const __m128i wanted = _mm_set1_epi8(byte);
    const __m128i zero = _mm_setzero_si128();
    while (end - begin >= 16) {
        // Byte counters overflow after 255 steps: sum them up before that.
        __m128i counts = zero;
        for (int step = 0; step < 255 && end - begin >= 16; ++step, begin += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(begin));
            // A matching byte compares as 0xFF, that is -1, so subtracting it adds one.
            counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, wanted));
        }
        // Adds up each half of 8 counters, at most 8 * 255 = 2040, so the low 16 bits of each half
        // hold its sum.
        const __m128i sums = _mm_sad_epu8(counts, zero);
        count += static_cast<size_t>(_mm_cvtsi128_si32(sums))
            + static_cast<size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
    for (; begin < end; ++begin)
        count += *begin == byte;
    return count;
}

const char *FindBytes(const char *begin, const char *end, std::string_view needle)
{
    const size_t size = needle.size();
    // Shorter needles count as not found; size - 2 below relies on this.
    if (size < 2 || static_cast<size_t>(end - begin) < size)
        return nullptr;
#ifdef FB_LINE_SCAN_SSE2
    // 16 places are tried at once by the needle's first and last byte; only where both agree
    // is the rest compared.
    const __m128i first = _mm_set1_epi8(needle.front());
    const __m128i last = _mm_set1_epi8(needle.back());
    // The tails load ends at begin + size + 15: a needle of 4 needs 19 bytes left.
    for (; end - begin >= static_cast<std::ptrdiff_t>(size + 15); begin += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i *>(begin));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i *>(begin + size - 1));
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpeq_epi8(heads, first), _mm_cmpeq_epi8(tails, last))));
        // Lowest bit first, so the earliest match is returned.
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            if (std::memcmp(begin + bit + 1, needle.data() + 1, size - 2) == 0)
                return begin + bit;
            mask &= mask - 1;
        }
    }
#endif
    // Starts at the first place not yet tried, so a match across the boundary is not missed.
    const std::string_view rest(begin, static_cast<size_t>(end - begin));
    const size_t at = rest.find(needle);
    return at == std::string_view::npos ? nullptr : begin + at;
}

const char *FindLastByte(const char *begin, const char *end, char byte)
{
    const size_t at = std::string_view(begin, static_cast<size_t>(end - begin)).rfind(byte);
    return at == std::string_view::npos ? nullptr : begin + at;
}

} // namespace fb
