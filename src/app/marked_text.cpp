/*
 * Decodes a file's bytes in pieces and records where each marked byte range lands in the decoded
 * text. MarkForDisplay picks one encoding for the whole input, cuts the bytes at the marks' edges
 * and notes the text length reached at each cut. The marks are then looked up from those lengths,
 * so no piece is decoded twice.
 */
#include "app/marked_text.h"

#include <QStringDecoder>
#include <algorithm>

#include "files/utf8_check.h"

namespace vextora {

namespace {

QString DecodePiece(std::string_view bytes, bool utf8) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder decoder =
      utf8 ? QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless)
           : QStringDecoder("GB18030", QStringDecoder::Flag::Stateless);
  // Where Qt has no GB18030 decoder, Latin-1 still gives one character per byte.
  QString text = decoder.isValid() ? decoder.decode(view) : QString::fromLatin1(view);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

MarkedText MarkForDisplay(std::string_view bytes, const std::vector<std::size_t>& offsets,
                          std::size_t width) {
  const bool utf8 = IsValidUtf8(bytes);
  MarkedText marked;
  // The pieces are cut at every mark's start and end, so overlapping marks
  // ("11111" holds "1111" twice) each find their own start in the text.
  std::vector<std::size_t> cuts;
  for (const std::size_t offset : offsets) {
    cuts.push_back(std::min(offset, bytes.size()));
    cuts.push_back(std::min(offset + width, bytes.size()));
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  // Takes in the text after the last mark; when it repeats the previous cut, the extra piece is
  // empty.
  cuts.push_back(bytes.size());

  std::vector<qsizetype> textAt;  // per cut, where it falls in the text
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    marked.text += DecodePiece(bytes.substr(from, cut - from), utf8);
    textAt.push_back(marked.text.size());
    from = cut;
  }
  // Bytes asked for are clamped as the cuts were, so the search finds them exactly. In "11111",
  // offsets 0 and 1 with width 4 give cuts 0, 1, 4, 5 and marks of length 4 at 0 and 1.
  const auto at = [&](std::size_t byte) {
    return textAt[static_cast<std::size_t>(std::lower_bound(cuts.begin(), cuts.end(), byte) -
                                           cuts.begin())];
  };
  for (const std::size_t offset : offsets) {
    const qsizetype start = at(std::min(offset, bytes.size()));
    marked.marks.push_back({start, at(std::min(offset + width, bytes.size())) - start});
  }
  return marked;
}

}  // namespace vextora
