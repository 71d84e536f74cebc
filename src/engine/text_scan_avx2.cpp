#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/four_byte_characters.h"
#include "engine/text_scan.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VEXTORA_HAVE_AVX2_KERNEL 1
#endif

namespace vextora {

#if VEXTORA_HAVE_AVX2_KERNEL

// The AVX2 kernel works on blocks of 32 bytes. Per block it computes, for
// every position at once, whether the L bytes ending there are all in the
// alphabet (a bit mask) and their base-11 code (sixteen-bit lanes, or 32-bit
// ones for five digits, whose codes pass 65535); only the marking of found
// codes stays scalar. The build needs no CPU feature: these
// functions carry their own target and run only after a check at run time.
#define VEXTORA_AVX2 __attribute__((target("avx2,bmi,popcnt")))

namespace {

// Per byte, its value in the alphabet (digit, or 10 for "*") and, as a bit
// mask, whether it is in the alphabet at all; the values of other bytes do not
// matter, since their positions are masked out.
struct Classified {
  __m256i values;
  std::uint32_t alphabet;
};

VEXTORA_AVX2 inline Classified Classify(__m256i bytes) {
  const __m256i digit = _mm256_sub_epi8(bytes, _mm256_set1_epi8('0'));
  const __m256i isDigit = _mm256_cmpeq_epi8(_mm256_min_epu8(digit, _mm256_set1_epi8(9)), digit);
  const __m256i isStar = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('*'));
  // "*" - "0" is -6; adding 16 makes it 10.
  const __m256i values = _mm256_add_epi8(digit, _mm256_and_si256(isStar, _mm256_set1_epi8(16)));
  return {values,
          static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_or_si256(isDigit, isStar)))};
}

// Per byte, as a bit mask, whether it lies in the `count` bytes from `first` on:
// after the subtraction, the unsigned minimum leaves exactly those unchanged.
VEXTORA_AVX2 inline std::uint32_t RangeMask(__m256i bytes, unsigned char first, int count) {
  const __m256i offset = _mm256_sub_epi8(bytes, _mm256_set1_epi8(static_cast<char>(first)));
  const __m256i last = _mm256_set1_epi8(static_cast<char>(count - 1));
  return static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(offset, last), offset)));
}

VEXTORA_AVX2 inline std::uint32_t LeadMask(__m256i bytes) { return RangeMask(bytes, 0x81, 126); }

VEXTORA_AVX2 inline std::uint32_t DigitMask(__m256i bytes) { return RangeMask(bytes, '0', 10); }

// Positions of the block where lead, digit, lead, digit begins: a four-byte
// character when that first lead starts a character. The next block's first
// bytes complete the patterns that begin near the block's end.
VEXTORA_AVX2 inline std::uint32_t FourBytePatterns(__m256i bytes, __m256i next) {
  // Most blocks of most texts are ASCII.
  if (_mm256_movemask_epi8(bytes) == 0) return 0;
  const std::uint32_t blockLeads = LeadMask(bytes);
  if (blockLeads == 0) return 0;
  const std::uint64_t leads = blockLeads | std::uint64_t{LeadMask(next)} << 32;
  const std::uint64_t digits = DigitMask(bytes) | std::uint64_t{DigitMask(next)} << 32;
  return static_cast<std::uint32_t>(leads & digits >> 1 & leads >> 2 & digits >> 3);
}

// The values of the block moved up by `shift` bytes (1 to 4), the previous
// block's last bytes filling in at the front.
template <int shift>
VEXTORA_AVX2 inline __m256i ShiftedIn(__m256i current, __m256i previous) {
  // [previous high half, current low half], so each 128-bit half sees its predecessor.
  const __m256i seam = _mm256_permute2x128_si256(previous, current, 0x21);
  return _mm256_alignr_epi8(current, seam, 16 - shift);
}

// Two characters in base 11 fit a byte (at most 120); times 11 as 8 + 2 + 1.
VEXTORA_AVX2 inline __m256i PairCode(__m256i high, __m256i low) {
  const __m256i twice = _mm256_add_epi8(high, high);
  const __m256i four = _mm256_add_epi8(twice, twice);
  const __m256i eight = _mm256_add_epi8(four, four);
  return _mm256_add_epi8(_mm256_add_epi8(eight, twice), _mm256_add_epi8(high, low));
}

// Per 8-bit mask, the byte shuffle that moves the 16-bit lanes picked by the
// mask to the front, in order.
struct CompressTable {
  alignas(16) std::uint8_t shuffles[256][16];
};

constexpr CompressTable MakeCompressTable() {
  CompressTable table{};
  for (int mask = 0; mask < 256; ++mask) {
    int out = 0;
    for (int lane = 0; lane < 8; ++lane) {
      if ((mask >> lane) & 1) {
        table.shuffles[mask][2 * out] = static_cast<std::uint8_t>(2 * lane);
        table.shuffles[mask][2 * out + 1] = static_cast<std::uint8_t>(2 * lane + 1);
        ++out;
      }
    }
    for (; out < 8; ++out) table.shuffles[mask][2 * out] = table.shuffles[mask][2 * out + 1] = 0x80;
  }
  return table;
}

constexpr CompressTable kCompress = MakeCompressTable();

// Appends the codes of the 8 positions picked by `mask` at out; writes 8 lanes.
VEXTORA_AVX2 inline std::uint16_t* AppendPicked(__m128i codes, std::uint32_t mask,
                                                std::uint16_t* out) {
  const __m128i shuffle =
      _mm_load_si128(reinterpret_cast<const __m128i*>(kCompress.shuffles[mask & 0xFF]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(codes, shuffle));
  return out + __builtin_popcount(mask & 0xFF);
}

// Per 8-bit mask, the 32-bit lanes picked by the mask, in order, as indexes
// for a permutation of eight lanes.
constexpr std::array<std::uint64_t, 256> kCompressWide = [] {
  std::array<std::uint64_t, 256> table{};
  for (int mask = 0; mask < 256; ++mask) {
    int out = 0;
    for (int lane = 0; lane < 8; ++lane) {
      if ((mask >> lane) & 1) table[mask] |= std::uint64_t(lane) << (8 * out++);
    }
  }
  return table;
}();

// Appends the 32-bit codes of the 8 lanes picked by `mask` at out; writes 8 lanes.
VEXTORA_AVX2 inline std::uint32_t* AppendPickedWide(__m256i codes, std::uint32_t mask,
                                                    std::uint32_t* out) {
  const __m256i lanes =
      _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(kCompressWide[mask & 0xFF])));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_permutevar8x32_epi32(codes, lanes));
  return out + __builtin_popcount(mask & 0xFF);
}

// Per 16-bit lane, the code of the characters ending at its position, recent +
// 121 * older: recent the pair ending there, older the character before it
// (three digits) or the pair before it (four). The unpacks work within
// 128-bit halves: `low` holds positions 0-7 and 16-23, `high` 8-15 and 24-31.
struct ShortCodes {
  __m256i low;
  __m256i high;
};

template <int kDigits>
VEXTORA_AVX2 inline ShortCodes ShortCodesOf(__m256i values, __m256i previous) {
  static_assert(kDigits == 3 || kDigits == 4);
  const __m256i recent = PairCode(ShiftedIn<1>(values, previous), values);
  __m256i older;
  if constexpr (kDigits == 3) {
    older = ShiftedIn<2>(values, previous);
  } else {
    older = PairCode(ShiftedIn<3>(values, previous), ShiftedIn<2>(values, previous));
  }
  const __m256i weights = _mm256_set1_epi16(static_cast<short>(1 | (121 << 8)));
  return {_mm256_maddubs_epi16(_mm256_unpacklo_epi8(recent, older), weights),
          _mm256_maddubs_epi16(_mm256_unpackhi_epi8(recent, older), weights)};
}

// Codes of up to four digits fit 16 bits, of five (up to 161050) 32.
template <int kDigits>
using CodeOf = std::conditional_t<(kDigits <= 4), std::uint16_t, std::uint32_t>;

// Appends, without a branch, the code of the L characters ending at each
// position picked by `ends`; writes up to 32 lanes past out.
template <int kDigits>
requires(kDigits <= 4) VEXTORA_AVX2
    inline std::uint16_t* AppendCodes(__m256i values, __m256i previous, std::uint32_t ends,
                                      std::uint16_t* out) {
  const ShortCodes codes = ShortCodesOf<kDigits>(values, previous);
  out = AppendPicked(_mm256_castsi256_si128(codes.low), ends, out);
  out = AppendPicked(_mm256_castsi256_si128(codes.high), ends >> 8, out);
  out = AppendPicked(_mm256_extracti128_si256(codes.low, 1), ends >> 16, out);
  return AppendPicked(_mm256_extracti128_si256(codes.high, 1), ends >> 24, out);
}

// Five digits: the code of the last four plus 14641 times the character before
// them, in 32-bit lanes by one multiply-add of each code with its character.
// The unpacks leave each register positions i to i + 3 in its low half and
// i + 16 to i + 19 in its high half, so each takes those bits of `ends`; the
// codes of a block are listed out of order, which marking does not mind.
template <int kDigits>
requires(kDigits == 5) VEXTORA_AVX2
    inline std::uint32_t* AppendCodes(__m256i values, __m256i previous, std::uint32_t ends,
                                      std::uint32_t* out) {
  const ShortCodes lastFour = ShortCodesOf<4>(values, previous);
  const __m256i first = ShiftedIn<4>(values, previous);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i firstLow = _mm256_unpacklo_epi8(first, zero);
  const __m256i firstHigh = _mm256_unpackhi_epi8(first, zero);
  const __m256i weights = _mm256_set1_epi32(1 | (14641 << 16));
  const auto quarter = [ends](int first4) {
    return ((ends >> first4) & 0xF) | ((ends >> (first4 + 12)) & 0xF0);
  };
  out = AppendPickedWide(_mm256_madd_epi16(_mm256_unpacklo_epi16(lastFour.low, firstLow), weights),
                         quarter(0), out);
  out = AppendPickedWide(_mm256_madd_epi16(_mm256_unpackhi_epi16(lastFour.low, firstLow), weights),
                         quarter(4), out);
  out = AppendPickedWide(
      _mm256_madd_epi16(_mm256_unpacklo_epi16(lastFour.high, firstHigh), weights), quarter(8), out);
  return AppendPickedWide(
      _mm256_madd_epi16(_mm256_unpackhi_epi16(lastFour.high, firstHigh), weights), quarter(12),
      out);
}

// What a block passes on to the next, besides its four-byte characters (kept
// apart so that this stays in registers).
struct BlockState {
  __m256i values;              // alphabet values of the previous block
  std::uint32_t alphabet = 0;  // its alphabet bits, less the digits of four-byte characters
};

// Appends the codes of the runs of L that end in the block at `at`; `next`
// holds the bytes that follow it.
template <int kDigits>
[[gnu::always_inline]] VEXTORA_AVX2 inline CodeOf<kDigits>* ScanBlock(
    __m256i bytes, __m256i next, std::string_view text, std::size_t at, BlockState& state,
    FourByteState& fourByte, CodeOf<kDigits>* out) {
  Classified block = Classify(bytes);
  const std::uint32_t patterns = FourBytePatterns(bytes, next);
  if (FourByteCharactersNear(patterns, fourByte)) {
    block.alphabet &= ~SwallowedDigitsOf32(patterns, text, at, fourByte);
  }
  // Bit k of window: position k - (L - 1) of this block is in the alphabet.
  const std::uint64_t window =
      (std::uint64_t{block.alphabet} << (kDigits - 1)) | (state.alphabet >> (33 - kDigits));
  std::uint64_t run = window;
  for (int back = 1; back < kDigits; ++back) run &= window >> back;
  out = AppendCodes<kDigits>(block.values, state.values, static_cast<std::uint32_t>(run), out);
  state.values = block.values;
  state.alphabet = block.alphabet;
  return out;
}

// The 32 bytes from `at`; past the text's end, spaces, which are outside the
// alphabet and no lead byte.
VEXTORA_AVX2 inline __m256i LoadBlock(const unsigned char* p, std::size_t n, std::size_t at) {
  if (at + 32 <= n) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + at));
  alignas(32) unsigned char padded[32];
  std::memset(padded, ' ', sizeof padded);
  if (at < n) std::memcpy(padded, p + at, n - at);
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(padded));
}

// tallies[code] += flags[code], 32 codes at a time.
VEXTORA_AVX2 void AddFlags(const std::uint8_t* flags, std::uint8_t* tallies, std::size_t codes) {
  std::size_t code = 0;
  for (; code + 32 <= codes; code += 32) {
    auto* to = reinterpret_cast<__m256i*>(tallies + code);
    const __m256i add = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(flags + code));
    _mm256_storeu_si256(to, _mm256_add_epi8(_mm256_loadu_si256(to), add));
  }
  for (; code < codes; ++code)
    tallies[code] = static_cast<std::uint8_t>(tallies[code] + flags[code]);
}

// The codes a block of 32 bytes of the digit corpus holds, about: 14.8, 10.7
// and 7.1 on average for three, four and five digits.
template <int kDigits>
constexpr int kCodesPerBlock = kDigits == 3   ? 15
                               : kDigits == 4 ? 11
                                              : 8;

// Codes are gathered for a stretch of blocks, then marked in one loop, so that
// the number of codes per block costs no branch; flagged, each block flags a
// fixed number of the stretch before's, as in the AVX-512 kernel. Each block
// is loaded while the one before is scanned, as that one's patterns may end
// in it.
template <int kDigits, bool kFlagged>
VEXTORA_AVX2 void ScanStretches(std::string_view text, CodeMarker& marker) {
  using Code = CodeOf<kDigits>;
  constexpr std::size_t kBlocksPerStretch = 64;
  constexpr std::size_t kPrefetchAhead = 2048;
  constexpr std::size_t kCodesPerVector = 32 / sizeof(Code);
  alignas(32) Code codes[2][kBlocksPerStretch * 32 + 32];
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::uint8_t* const flags = kFlagged ? marker.UseFlags(&AddFlags) : nullptr;
  const __m256i sinks = sizeof(Code) == 2 ? _mm256_set1_epi16(static_cast<short>(marker.sinkCode()))
                                          : _mm256_set1_epi32(static_cast<int>(marker.sinkCode()));
  const auto padWithSinks = [sinks](Code* at) VEXTORA_AVX2 {
    for (std::size_t lane = 0; lane < 32; lane += kCodesPerVector) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(at + lane), sinks);
    }
  };
  padWithSinks(codes[1]);
  const Code* unflagged = codes[1];
  const Code* gathered = codes[1];
  BlockState state;
  state.values = _mm256_setzero_si256();
  FourByteState fourByte;
  __m256i bytes = LoadBlock(p, n, 0);
  std::size_t i = 0;
  for (int current = 0; i < n; current ^= kFlagged) {
    Code* out = codes[current];
    for (std::size_t block = 0; block < kBlocksPerStretch && i < n; ++block, i += 32) {
      const __m256i next = LoadBlock(p, n, i + 32);
      // The hardware's own prefetch falls behind on this stream; asking ahead
      // keeps the loads in cache.
      _mm_prefetch(reinterpret_cast<const char*>(p + std::min(i + kPrefetchAhead, n - 1)),
                   _MM_HINT_T0);
      out = ScanBlock<kDigits>(bytes, next, text, i, state, fourByte, out);
      bytes = next;
      if constexpr (kFlagged) {
        unflagged = CodeMarker::FlagSome<kCodesPerBlock<kDigits>>(flags, unflagged, gathered);
      }
    }
    if constexpr (kFlagged) {
      marker.FlagAll(unflagged, gathered);
      padWithSinks(out);
      unflagged = codes[current];
      gathered = out;
    } else {
      marker.MarkAll(codes[current], out);
    }
  }
  if constexpr (kFlagged) marker.FlagAll(unflagged, gathered);
}

template <int kDigits>
VEXTORA_AVX2 void ScanDigits(std::string_view text, CodeMarker& marker) {
  if (marker.ShouldFlag(text.size())) {
    ScanStretches<kDigits, true>(text, marker);
  } else {
    ScanStretches<kDigits, false>(text, marker);
  }
}

}  // namespace

VEXTORA_AVX2 void ScanTextAvx2(std::string_view text, CodeMarker& marker) {
  switch (marker.codeSpace()) {
    case CodeSpaceOf(3):
      return ScanDigits<3>(text, marker);
    case CodeSpaceOf(5):
      return ScanDigits<5>(text, marker);
    default:
      return ScanDigits<4>(text, marker);
  }
}

bool Avx2ScanAvailable() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
         __builtin_cpu_supports("popcnt");
}

#else

void ScanTextAvx2(std::string_view text, CodeMarker& marker) { ScanTextScalar(text, marker); }

bool Avx2ScanAvailable() { return false; }

#endif

}  // namespace vextora
