#include <algorithm>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "engine/four_byte_characters.h"
#include "engine/text_scan.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define VEXTORA_HAVE_AVX512_KERNEL 1
#endif

namespace vextora {

#if VEXTORA_HAVE_AVX512_KERNEL

// The AVX-512 kernel works on blocks of 64 bytes, with the masks of a block in
// one 64-bit word and byte shuffles across the whole register (VBMI), and
// gathers a block's codes with two compressions (VBMI2); five digits, whose
// codes pass 65535, add a third, of their first characters. On long texts
// what bounds it is the one store per code of flag marking, not the block
// work.
// As with the AVX2 kernel, only these functions carry the target, and they
// run only after a check at run time.
#define VEXTORA_AVX512 \
  __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

namespace {

// Byte indexes for a two-register shuffle, where 0-63 pick from the first
// register and 64-127 from the second.
struct ByteIndexes {
  alignas(64) std::uint8_t lanes[64];
};

// Lane i takes byte i - shift of the second register, or, for the first
// lanes, the last bytes of the first: a block moved up with the previous
// block's end filling in.
constexpr ByteIndexes ShiftIndexes(int shift) {
  ByteIndexes indexes{};
  for (int i = 0; i < 64; ++i) indexes.lanes[i] = static_cast<std::uint8_t>(64 + i - shift);
  return indexes;
}

// Lanes 2j and 2j + 1 take, from the pair codes of [previous block, this
// block], the pair ending at position `first` + j of this block and the pair
// two positions back: sixteen-bit lanes of both halves of a code, in order.
constexpr ByteIndexes PairIndexes(int first) {
  ByteIndexes indexes{};
  for (int j = 0; j < 32; ++j) {
    indexes.lanes[2 * j] = static_cast<std::uint8_t>(64 + first + j);
    indexes.lanes[2 * j + 1] = static_cast<std::uint8_t>(64 + first + j - 2);
  }
  return indexes;
}

// Per byte, looked up by its low six bits: `scale` times its value in the
// alphabet (a digit, or 10 for "*"), or `other` for the bytes 0x00-0x3F that
// are outside it. Bytes from 0x40 on share the entries and need a test of
// their own.
constexpr ByteIndexes ValueTable(int scale, int other) {
  ByteIndexes table{};
  for (int low = 0; low < 64; ++low) table.lanes[low] = static_cast<std::uint8_t>(other);
  for (int d = 0; d < 10; ++d) table.lanes[('0' + d) & 63] = static_cast<std::uint8_t>(scale * d);
  table.lanes['*' & 63] = static_cast<std::uint8_t>(scale * 10);
  return table;
}

// Three digits: lanes 2j and 2j + 1 take, from [pairs of this block, values
// two positions back], the pair ending at position `first` + j and the
// character before it.
constexpr ByteIndexes PairAndCharacterIndexes(int first) {
  ByteIndexes indexes{};
  for (int j = 0; j < 32; ++j) {
    indexes.lanes[2 * j] = static_cast<std::uint8_t>(first + j);
    indexes.lanes[2 * j + 1] = static_cast<std::uint8_t>(64 + first + j);
  }
  return indexes;
}

constexpr ByteIndexes kValues = ValueTable(1, 0xFF);
constexpr ByteIndexes kElevenTimesValues = ValueTable(11, 0);
constexpr ByteIndexes kBackOne = ShiftIndexes(1);
constexpr ByteIndexes kBackTwo = ShiftIndexes(2);
constexpr ByteIndexes kBackFour = ShiftIndexes(4);
constexpr ByteIndexes kLowPairs = PairIndexes(0);
constexpr ByteIndexes kHighPairs = PairIndexes(32);
constexpr ByteIndexes kLowPairsAndCharacters = PairAndCharacterIndexes(0);
constexpr ByteIndexes kHighPairsAndCharacters = PairAndCharacterIndexes(32);

// The tables and shuffles in registers for a whole text. Three digits use
// their own `low` and `high` and `older` for the shift by two; five digits
// use `older` for the shift by four to their fifth characters.
struct Shuffles {
  __m512i values;
  __m512i elevenTimesValues;
  __m512i backOne;
  __m512i lowPairs;
  __m512i highPairs;
  __m512i older;
};

VEXTORA_AVX512 inline __m512i Load(const ByteIndexes& indexes) {
  return _mm512_load_si512(indexes.lanes);
}

// The entry of `table` for each byte's low six bits. The zero-masked form
// avoids a false "uninitialized" warning in GCC 12's own headers.
VEXTORA_AVX512 inline __m512i Lookup(__m512i bytes, __m512i table) {
  return _mm512_maskz_permutexvar_epi8(~std::uint64_t{0}, bytes, table);
}

// Per byte, as a bit, whether it lies in the `count` bytes from `first` on.
VEXTORA_AVX512 inline std::uint64_t RangeMask(__m512i bytes, unsigned char first, int count) {
  const __m512i offset = _mm512_sub_epi8(bytes, _mm512_set1_epi8(static_cast<char>(first)));
  return _mm512_cmple_epu8_mask(offset, _mm512_set1_epi8(static_cast<char>(count - 1)));
}

VEXTORA_AVX512 inline std::uint64_t LeadMask(__m512i bytes) { return RangeMask(bytes, 0x81, 126); }

VEXTORA_AVX512 inline std::uint64_t DigitMask(__m512i bytes) { return RangeMask(bytes, '0', 10); }

// The 64 bytes from `at`; past the text's end, spaces, which are outside the
// alphabet and no lead byte. The masked load reads no byte past the end.
VEXTORA_AVX512 inline __m512i LoadBlock(std::string_view text, std::size_t at) {
  if (at + 64 <= text.size()) return _mm512_loadu_si512(text.data() + at);
  const __m512i spaces = _mm512_set1_epi8(' ');
  if (at >= text.size()) return spaces;
  return _mm512_mask_loadu_epi8(spaces, _bzhi_u64(~std::uint64_t{0}, text.size() - at),
                                text.data() + at);
}

// Positions of the block at `at` where lead, digit, lead, digit begins; the
// next block completes the patterns that begin near the block's end.
VEXTORA_AVX512 inline std::uint64_t FourBytePatterns(__m512i bytes, std::string_view text,
                                                     std::size_t at) {
  const std::uint64_t leads = LeadMask(bytes);
  if (leads == 0) return 0;
  const __m512i next = LoadBlock(text, at + 64);
  const std::uint64_t nextLeads = LeadMask(next);
  const std::uint64_t digits = DigitMask(bytes);
  const std::uint64_t nextDigits = DigitMask(next);
  return leads & (digits >> 1 | nextDigits << 63) & (leads >> 2 | nextLeads << 62) &
         (digits >> 3 | nextDigits << 61);
}

// What a block passes on to the next, besides its four-byte characters (kept
// apart so that this stays in registers).
struct BlockState {
  __m512i values;              // the alphabet values of the previous block
  __m512i elevens;             // 11 times them
  __m512i pairs;               // its pair codes
  std::uint64_t alphabet = 0;  // its alphabet bits, less the digits of four-byte characters
  bool fourByteNear = false;   // whether the next block must ask about four-byte characters
};

// Codes of up to four digits fit 16 bits, of five (up to 161050) 32.
template <int kDigits>
using CodeOf = std::conditional_t<(kDigits <= 4), std::uint16_t, std::uint32_t>;

// Where a block appends what it gathers. Five digits gather a code in two
// parts, the code of the last four digits and the value of the character
// before them, so that a block compresses 16-bit lanes and bytes as four
// digits do rather than 32-bit lanes; a pass over the stretch joins them.
struct FiveDigitParts {
  std::uint16_t* lastFour;
  std::uint8_t* fifth;
};
template <int kDigits>
using GatheredOf = std::conditional_t<(kDigits <= 4), std::uint16_t*, FiveDigitParts>;

// Appends the codes of the 64 positions picked by `ends`, given in 16-bit
// lanes for positions 0-31 (`low`) and 32-63 (`high`).
VEXTORA_AVX512 inline std::uint16_t* AppendPicked(__m512i low, __m512i high, std::uint64_t ends,
                                                  std::uint16_t* out) {
  const auto lowEnds = static_cast<__mmask32>(ends);
  const auto highEnds = static_cast<__mmask32>(ends >> 32);
  _mm512_storeu_si512(out, _mm512_maskz_compress_epi16(lowEnds, low));
  out += _mm_popcnt_u32(lowEnds);
  _mm512_storeu_si512(out, _mm512_maskz_compress_epi16(highEnds, high));
  return out + _mm_popcnt_u32(highEnds);
}

// Codes of five digits from their parts, 14641 times the fifth character
// plus the code of the last four, 16 at a time: writes up to 15 codes of 0
// past `count`.
VEXTORA_AVX512 inline std::uint32_t* JoinFiveDigitCodes(const std::uint16_t* lastFour,
                                                        const std::uint8_t* fifth,
                                                        std::size_t count, std::uint32_t* out) {
  const __m512i weight = _mm512_set1_epi32(14641);
  for (std::size_t k = 0; k < count; k += 16) {
    const auto lanes = static_cast<__mmask16>(
        _bzhi_u32(0xFFFF, static_cast<unsigned>(std::min<std::size_t>(count - k, 16))));
    const __m512i low =
        _mm512_maskz_cvtepu16_epi32(lanes, _mm256_maskz_loadu_epi16(lanes, lastFour + k));
    const __m512i high = _mm512_maskz_cvtepu8_epi32(lanes, _mm_maskz_loadu_epi8(lanes, fifth + k));
    _mm512_storeu_si512(out + k, _mm512_add_epi32(low, _mm512_mullo_epi32(high, weight)));
  }
  return out + count;
}

// Appends the codes of the runs of L that end in the block at `at`; writes
// up to 32 lanes past the codes it appends, and 64 past the fifth
// characters. Inlined by force: called as a function, its tables and state
// would go through memory every block.
template <int kDigits>
[[gnu::always_inline]] VEXTORA_AVX512 inline GatheredOf<kDigits> ScanBlock(
    __m512i bytes, std::string_view text, std::size_t at, const Shuffles& shuffles,
    BlockState& state, FourByteState& fourByte, GatheredOf<kDigits> out) {
  // Values by table lookup, since a lookup costs one instruction, and the
  // alphabet as the bytes below 0x40 that have a value.
  const __m512i values = Lookup(bytes, shuffles.values);
  const __m512i elevens = Lookup(bytes, shuffles.elevenTimesValues);
  std::uint64_t alphabet = _mm512_mask_cmple_epu8_mask(
      _mm512_testn_epi8_mask(bytes, _mm512_set1_epi8(static_cast<char>(0xC0))), values,
      _mm512_set1_epi8(10));
  // Most blocks of most texts are ASCII, and follow a block without four-byte
  // characters: one test.
  if ((_mm512_movepi8_mask(bytes) != 0) | state.fourByteNear) {
    const std::uint64_t patterns = FourBytePatterns(bytes, text, at);
    if (FourByteCharactersNear(patterns, fourByte)) {
      alphabet &= ~SwallowedDigitsOf64(patterns, text, at, fourByte);
    }
    state.fourByteNear = FourByteCharactersNear(0, fourByte);
  }
  const std::uint64_t before = state.alphabet;
  std::uint64_t ends = alphabet;
  for (int back = 1; back < kDigits; ++back) {
    ends &= alphabet << back | before >> (64 - back);
  }

  // Two characters in base 11 fit a byte (at most 120). A code of four is the
  // pair ending at its position and, times 121, the pair two positions back;
  // of three, the pair and, times 121, the character two back.
  const __m512i pairs =
      _mm512_add_epi8(_mm512_permutex2var_epi8(state.elevens, shuffles.backOne, elevens), values);
  const __m512i weights = _mm512_set1_epi16(static_cast<short>(1 | (121 << 8)));
  if constexpr (kDigits == 3) {
    const __m512i older = _mm512_permutex2var_epi8(state.values, shuffles.older, values);
    out = AppendPicked(
        _mm512_maddubs_epi16(_mm512_permutex2var_epi8(pairs, shuffles.lowPairs, older), weights),
        _mm512_maddubs_epi16(_mm512_permutex2var_epi8(pairs, shuffles.highPairs, older), weights),
        ends, out);
  } else {
    const __m512i low = _mm512_maddubs_epi16(
        _mm512_permutex2var_epi8(state.pairs, shuffles.lowPairs, pairs), weights);
    const __m512i high = _mm512_maddubs_epi16(
        _mm512_permutex2var_epi8(state.pairs, shuffles.highPairs, pairs), weights);
    if constexpr (kDigits == 4) {
      out = AppendPicked(low, high, ends, out);
    } else {
      const __m512i fifth = _mm512_permutex2var_epi8(state.values, shuffles.older, values);
      _mm512_storeu_si512(out.fifth, _mm512_maskz_compress_epi8(ends, fifth));
      out.fifth += _mm_popcnt_u64(ends);
      out.lastFour = AppendPicked(low, high, ends, out.lastFour);
    }
  }

  if constexpr (kDigits != 4) state.values = values;
  state.elevens = elevens;
  state.pairs = pairs;
  state.alphabet = alphabet;
  return out;
}

// tallies[code] += flags[code], 64 codes at a time.
VEXTORA_AVX512 void AddFlags(const std::uint8_t* flags, std::uint8_t* tallies, std::size_t codes) {
  std::size_t code = 0;
  for (; code + 64 <= codes; code += 64) {
    std::uint8_t* const to = tallies + code;
    _mm512_storeu_si512(to,
                        _mm512_add_epi8(_mm512_loadu_si512(to), _mm512_loadu_si512(flags + code)));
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

// The codes of a stretch of blocks are gathered, then marked in one loop, so
// that the number of codes per block costs no branch. Flagged, the stores of
// the flags overlap the work of the blocks instead: while one stretch gathers
// its codes, each block flags a fixed number of the stretch before's, and what
// is left at the stretch's end.
// The shuffles of numbers of kDigits characters.
template <int kDigits>
VEXTORA_AVX512 Shuffles ShufflesOf() {
  if constexpr (kDigits == 3) {
    return {Load(kValues),
            Load(kElevenTimesValues),
            Load(kBackOne),
            Load(kLowPairsAndCharacters),
            Load(kHighPairsAndCharacters),
            Load(kBackTwo)};
  } else {
    return {Load(kValues),   Load(kElevenTimesValues), Load(kBackOne),
            Load(kLowPairs), Load(kHighPairs),         Load(kBackFour)};
  }
}

// Five digits flag a bit per code, 20 KB, which stays in the first-level
// cache, where a byte per code, 157 KB, would not: setting a bit costs a load
// besides the store, but the store need not wait for the second level.
// Measured, the bits take 10 to 15% off the tally.
// tallies[code] += the code's bit in each of kCount tables, 64 codes at a
// time; the tables' words are cleared eight at a time, a vector store each.
template <std::size_t kCount>
VEXTORA_AVX512 void AddFlagBitTables(std::uint64_t* tables, std::size_t stride,
                                     std::uint8_t* tallies, std::size_t codes) {
  const __m512i ones = _mm512_set1_epi8(1);
  const auto add = [&](__m512i sums, std::size_t w) VEXTORA_AVX512 {
#pragma GCC unroll 4
    for (std::size_t t = 0; t < kCount; ++t) {
      sums = _mm512_mask_add_epi8(sums, tables[t * stride + w], sums, ones);
    }
    return sums;
  };
  std::size_t w = 0;
  for (; 64 * w + 512 <= codes; w += 8) {
#pragma GCC unroll 8
    for (std::size_t k = w; k < w + 8; ++k) {
      std::uint8_t* const to = tallies + 64 * k;
      _mm512_storeu_si512(to, add(_mm512_loadu_si512(to), k));
    }
    for (std::size_t t = 0; t < kCount; ++t) {
      _mm512_storeu_si512(tables + t * stride + w, _mm512_setzero_si512());
    }
  }
  for (; 64 * w < codes; ++w) {
    const std::size_t left = codes - 64 * w;
    const std::uint64_t lanes =
        left >= 64 ? ~std::uint64_t{0} : _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(left));
    std::uint8_t* const to = tallies + 64 * w;
    _mm512_mask_storeu_epi8(to, lanes, add(_mm512_maskz_loadu_epi8(lanes, to), w));
    for (std::size_t t = 0; t < kCount; ++t) tables[t * stride + w] = 0;
  }
}

VEXTORA_AVX512 void AddFlagBits(std::uint64_t* tables, std::size_t stride, std::size_t count,
                                std::uint8_t* tallies, std::size_t codes) {
  static_assert(CodeMarker::kFlagBitTables == 4);
  switch (count) {
    case 1:
      return AddFlagBitTables<1>(tables, stride, tallies, codes);
    case 2:
      return AddFlagBitTables<2>(tables, stride, tallies, codes);
    case 3:
      return AddFlagBitTables<3>(tables, stride, tallies, codes);
    default:
      return AddFlagBitTables<4>(tables, stride, tallies, codes);
  }
}

template <int kDigits, bool kFlagged>
VEXTORA_AVX512 void ScanStretches(std::string_view text, CodeMarker& marker) {
  using Code = CodeOf<kDigits>;
  constexpr std::size_t kBlocksPerStretch = 32;
  constexpr std::size_t kPrefetchAhead = 4096;
  constexpr std::size_t kGatheredPerStretch = kBlocksPerStretch * 64;
  // Five digits join their parts with up to 16 codes past the stretch's.
  alignas(64) Code codes[2][kGatheredPerStretch + 16 + 32];
  // The parts of five digits' codes, the stretch's only.
  alignas(64) std::uint16_t lastFours[kDigits == 5 ? kGatheredPerStretch + 32 : 1];
  alignas(64) std::uint8_t fifths[kDigits == 5 ? kGatheredPerStretch + 64 : 1];
  constexpr bool kFlagsBits = kFlagged && kDigits == 5;
  std::uint8_t* const flags = kFlagged && !kFlagsBits ? marker.UseFlags(&AddFlags) : nullptr;
  std::uint64_t* const flagBits = kFlagsBits ? marker.UseFlagBits(&AddFlagBits) : nullptr;
  const auto flagAll = [&](const Code* from, const Code* end) {
    if constexpr (kFlagsBits) {
      CodeMarker::FlagAllBits(flagBits, from, end);
    } else {
      marker.FlagAll(from, end);
    }
  };
  const Shuffles shuffles = ShufflesOf<kDigits>();
  // At least 32 sinks, more than FlagSome reads past the codes. Flagged as
  // bits, each sink has a word of its own, past the codes' words.
  static_assert(CodeMarker::kSinkWords == 16);
  const __m512i sinks =
      sizeof(Code) == 2 ? _mm512_set1_epi16(static_cast<short>(marker.sinkCode()))
      : kFlagsBits
          ? _mm512_add_epi32(
                _mm512_set1_epi32(static_cast<int>(marker.sinkCode())),
                _mm512_slli_epi32(
                    _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), 6))
          : _mm512_set1_epi32(static_cast<int>(marker.sinkCode()));
  const auto padWithSinks = [sinks](Code* at) VEXTORA_AVX512 {
    for (std::size_t lane = 0; lane < 32; lane += 64 / sizeof(Code)) {
      _mm512_storeu_si512(at + lane, sinks);
    }
  };
  padWithSinks(codes[1]);
  const Code* unflagged = codes[1];
  const Code* gathered = codes[1];
  BlockState state;
  state.values = state.elevens = state.pairs = _mm512_setzero_si512();
  FourByteState fourByte;
  std::size_t i = 0;
  for (int current = 0; i < text.size(); current ^= kFlagged) {
    GatheredOf<kDigits> gathering;
    if constexpr (kDigits == 5) {
      gathering = {lastFours, fifths};
    } else {
      gathering = codes[current];
    }
    for (std::size_t block = 0; block < kBlocksPerStretch && i < text.size(); ++block, i += 64) {
      // The hardware's own prefetch falls behind on this stream. A prefetch
      // past the text's end is harmless, and the address is only a number.
      _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(text.data()) + i +
                                                 kPrefetchAhead),
                   _MM_HINT_T0);
      gathering =
          ScanBlock<kDigits>(LoadBlock(text, i), text, i, shuffles, state, fourByte, gathering);
      if constexpr (kFlagged) {
        constexpr int kCount = 2 * kCodesPerBlock<kDigits>;
        if constexpr (kFlagsBits) {
          unflagged = CodeMarker::FlagSomeBits<kCount>(flagBits, unflagged, gathered);
        } else {
          unflagged = CodeMarker::FlagSome<kCount>(flags, unflagged, gathered);
        }
      }
    }
    Code* out;
    if constexpr (kDigits == 5) {
      out = JoinFiveDigitCodes(lastFours, fifths,
                               static_cast<std::size_t>(gathering.lastFour - lastFours),
                               codes[current]);
    } else {
      out = gathering;
    }
    if constexpr (kFlagged) {
      flagAll(unflagged, gathered);
      padWithSinks(out);
      unflagged = codes[current];
      gathered = out;
    } else {
      marker.MarkAll(codes[current], out);
    }
  }
  if constexpr (kFlagged) flagAll(unflagged, gathered);
}

template <int kDigits>
VEXTORA_AVX512 void ScanDigits(std::string_view text, CodeMarker& marker) {
  if (marker.ShouldFlag(text.size())) {
    ScanStretches<kDigits, true>(text, marker);
  } else {
    ScanStretches<kDigits, false>(text, marker);
  }
}

}  // namespace

VEXTORA_AVX512 void ScanTextAvx512(std::string_view text, CodeMarker& marker) {
  switch (marker.codeSpace()) {
    case CodeSpaceOf(3):
      return ScanDigits<3>(text, marker);
    case CodeSpaceOf(5):
      return ScanDigits<5>(text, marker);
    default:
      return ScanDigits<4>(text, marker);
  }
}

bool Avx512ScanAvailable() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
         __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi") &&
         __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

#else

void ScanTextAvx512(std::string_view text, CodeMarker& marker) { ScanTextScalar(text, marker); }

bool Avx512ScanAvailable() { return false; }

#endif

}  // namespace vextora
