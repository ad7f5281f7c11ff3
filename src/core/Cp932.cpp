#include "core/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace zelq {
namespace {

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using Converter = std::unique_ptr<void, IconvCloser>;

Converter OpenConverter(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  return Converter(cd);
}

// Length of the UTF-8 sequence that starts with `lead`.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  return 4;
}

// Converts all of `in`. Where iconv stops at a sequence it cannot convert,
// `invalid(first byte, out)` appends what stands for it and returns how many
// input bytes it stood for.
template <class Invalid>
QByteArray Convert(const Converter& cd, QByteArray in, Invalid invalid) {
  QByteArray out;
  char* src = in.data();
  size_t left = static_cast<size_t>(in.size());
  char buffer[4096];
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    const size_t result = iconv(static_cast<iconv_t>(cd.get()), &src, &left, &dst, &room);
    out.append(buffer, dst - buffer);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      const size_t n = std::min(left, invalid(static_cast<unsigned char>(*src), out));
      src += n;
      left -= n;
    }
  }
  return out;
}

// A byte that starts no character is kept as a lone low surrogate
// U+DC80..U+DCFF, which no text holds, so that ToCp932 gives it back.
constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscapedByte(char16_t c) { return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF; }

}  // namespace

namespace {

// Bytes of the character that starts with `lead`: two for a lead byte of a
// double-byte character, else one.
qsizetype CharacterLength(unsigned char lead) {
  return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
}

// The text of one character's bytes, or nothing when they are no character.
std::optional<QByteArray> ConvertOne(const Converter& cd, QByteArray in) {
  char* src = in.data();
  size_t left = static_cast<size_t>(in.size());
  char buffer[16];
  char* dst = buffer;
  size_t room = sizeof buffer;
  iconv(static_cast<iconv_t>(cd.get()), nullptr, nullptr, nullptr, nullptr);
  if (iconv(static_cast<iconv_t>(cd.get()), &src, &left, &dst, &room) == static_cast<size_t>(-1)) {
    return std::nullopt;
  }
  return QByteArray(buffer, dst - buffer);
}

}  // namespace

// A character is taken only when it turns back into the same bytes: code
// page 932 spells some characters twice, and bytes that are no character, or
// the rarer spelling of one, are escaped byte by byte so that they survive.
QString FromCp932(const QByteArray& bytes) {
  const Converter decode = OpenConverter("UTF-16LE", "CP932");
  const Converter encode = OpenConverter("CP932", "UTF-16LE");
  QString text;
  for (qsizetype i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const QByteArray one = bytes.mid(i, CharacterLength(lead));
    const std::optional<QByteArray> utf16 = ConvertOne(decode, one);
    if (utf16 && !utf16->isEmpty() && ConvertOne(encode, *utf16) == one) {
      text += QString(reinterpret_cast<const QChar*>(utf16->constData()), utf16->size() / 2);
      i += one.size();
    } else {
      text += QChar(char16_t(kEscapeBase + lead));
      ++i;
    }
  }
  return text;
}

QByteArray ToCp932(const QString& text) {
  const Converter cd = OpenConverter("CP932", "UTF-8");
  const auto question = [](unsigned char lead, QByteArray& out) {
    out.append('?');
    return Utf8Length(lead);
  };
  QByteArray out;
  qsizetype run = 0;  // start of the text not yet converted
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsEscapedByte(text[i].unicode())) continue;
    out += Convert(cd, text.mid(run, i - run).toUtf8(), question);
    if (i < text.size()) out.append(static_cast<char>(text[i].unicode() - kEscapeBase));
    run = i + 1;
  }
  return out;
}

}  // namespace zelq
