#include <algorithm>
#include <cstdint>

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
// gathers a block's codes with two compressions (VBMI2). On long texts what
// bounds it is the one store per code of flag marking, not the block work.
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

constexpr ByteIndexes kValues = ValueTable(1, 0xFF);
constexpr ByteIndexes kElevenTimesValues = ValueTable(11, 0);
constexpr ByteIndexes kBackOne = ShiftIndexes(1);
constexpr ByteIndexes kLowPairs = PairIndexes(0);
constexpr ByteIndexes kHighPairs = PairIndexes(32);

// The tables and shuffles in registers for a whole text.
struct Shuffles {
  __m512i values;
  __m512i elevenTimesValues;
  __m512i backOne;
  __m512i lowPairs;
  __m512i highPairs;
};

VEXTORA_AVX512 inline __m512i Load(const ByteIndexes& indexes) {
  return _mm512_load_si512(indexes.lanes);
}

// The entry of `table` for each byte's low six bits. The zero-masked forms of
// this and of the widening in AddFlags avoid a false "uninitialized" warning
// in GCC 12's own headers.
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
  __m512i elevens;             // 11 times the alphabet values of the previous block
  __m512i pairs;               // its pair codes
  std::uint64_t alphabet = 0;  // its alphabet bits, less the digits of four-byte characters
  bool fourByteNear = false;   // whether the next block must ask about four-byte characters
};

// Appends the codes of the runs of four that end in the block at `at`;
// writes up to 32 lanes past the codes it appends. Inlined by force: called
// as a function, its tables and state would go through memory every block.
[[gnu::always_inline]] VEXTORA_AVX512 inline std::uint16_t* ScanBlock(
    __m512i bytes, std::string_view text, std::size_t at, const Shuffles& shuffles,
    BlockState& state, FourByteState& fourByte, std::uint16_t* out) {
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
  const std::uint64_t ends = alphabet & (alphabet << 1 | before >> 63) &
                             (alphabet << 2 | before >> 62) & (alphabet << 3 | before >> 61);

  // Two characters in base 11 fit a byte (at most 120); a code is the pair
  // ending at its position and, times 121, the pair two positions back.
  const __m512i pairs =
      _mm512_add_epi8(_mm512_permutex2var_epi8(state.elevens, shuffles.backOne, elevens), values);
  const __m512i weights = _mm512_set1_epi16(static_cast<short>(1 | (121 << 8)));
  const __m512i low = _mm512_maddubs_epi16(
      _mm512_permutex2var_epi8(state.pairs, shuffles.lowPairs, pairs), weights);
  const __m512i top = _mm512_maddubs_epi16(
      _mm512_permutex2var_epi8(state.pairs, shuffles.highPairs, pairs), weights);
  const auto lowEnds = static_cast<__mmask32>(ends);
  const auto topEnds = static_cast<__mmask32>(ends >> 32);
  _mm512_storeu_si512(out, _mm512_maskz_compress_epi16(lowEnds, low));
  out += _mm_popcnt_u32(lowEnds);
  _mm512_storeu_si512(out, _mm512_maskz_compress_epi16(topEnds, top));
  out += _mm_popcnt_u32(topEnds);

  state.elevens = elevens;
  state.pairs = pairs;
  state.alphabet = alphabet;
  return out;
}

// counts[code] += flags[code], 64 codes at a time.
VEXTORA_AVX512 void AddFlags(const std::uint8_t* flags, std::uint32_t* counts, std::size_t codes) {
  std::size_t code = 0;
  for (; code + 64 <= codes; code += 64) {
    for (std::size_t part = 0; part < 64; part += 16) {
      const __m512i add = _mm512_maskz_cvtepu8_epi32(
          0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i*>(flags + code + part)));
      std::uint32_t* const to = counts + code + part;
      _mm512_storeu_si512(to, _mm512_add_epi32(_mm512_loadu_si512(to), add));
    }
  }
  for (; code < codes; ++code) counts[code] += flags[code];
}

// The codes of a stretch of blocks are gathered, then marked in one loop, so
// that the number of codes per block costs no branch. Flagged, the stores of
// the flags overlap the work of the blocks instead: while one stretch gathers
// its codes, each block flags a fixed number of the stretch before's, and what
// is left at the stretch's end.
template <bool kFlagged>
VEXTORA_AVX512 void ScanStretches(std::string_view text, CodeMarker& marker) {
  constexpr std::size_t kBlocksPerStretch = 32;
  constexpr std::size_t kPrefetchAhead = 4096;
  alignas(64) std::uint16_t codes[2][kBlocksPerStretch * 64 + 32];
  std::uint8_t* const flags = kFlagged ? marker.UseFlags(&AddFlags) : nullptr;
  const Shuffles shuffles{Load(kValues), Load(kElevenTimesValues), Load(kBackOne), Load(kLowPairs),
                          Load(kHighPairs)};
  const __m512i sinks = _mm512_set1_epi16(static_cast<short>(marker.sinkCode()));
  _mm512_store_si512(codes[1], sinks);
  const std::uint16_t* unflagged = codes[1];
  const std::uint16_t* gathered = codes[1];
  BlockState state;
  state.elevens = state.pairs = _mm512_setzero_si512();
  FourByteState fourByte;
  std::size_t i = 0;
  for (int current = 0; i < text.size(); current ^= kFlagged) {
    std::uint16_t* out = codes[current];
    for (std::size_t block = 0; block < kBlocksPerStretch && i < text.size(); ++block, i += 64) {
      // The hardware's own prefetch falls behind on this stream. A prefetch
      // past the text's end is harmless, and the address is only a number.
      _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(text.data()) + i +
                                                 kPrefetchAhead),
                   _MM_HINT_T0);
      out = ScanBlock(LoadBlock(text, i), text, i, shuffles, state, fourByte, out);
      // 22 codes: a block of the digit corpus holds 21.3 on average.
      if constexpr (kFlagged) unflagged = CodeMarker::FlagSome<22>(flags, unflagged, gathered);
    }
    if constexpr (kFlagged) {
      marker.FlagAll(unflagged, gathered);
      _mm512_storeu_si512(out, sinks);
      unflagged = codes[current];
      gathered = out;
    } else {
      marker.MarkAll(codes[current], out);
    }
  }
  if constexpr (kFlagged) marker.FlagAll(unflagged, gathered);
}

}  // namespace

VEXTORA_AVX512 void ScanTextAvx512(std::string_view text, CodeMarker& marker) {
  // Numbers of other lengths than four have no vector kernel of their own yet.
  if (marker.codeSpace() != static_cast<std::size_t>(CodeSpaceOf(kDefaultDigits))) {
    ScanTextScalar(text, marker);
    return;
  }
  if (CodeMarker::ShouldFlag(text.size())) {
    ScanStretches<true>(text, marker);
  } else {
    ScanStretches<false>(text, marker);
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
