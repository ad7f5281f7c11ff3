#include "core/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>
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

QString FromCp932(const QByteArray& bytes) {
  const Converter cd = OpenConverter("UTF-16LE", "CP932");
  const QByteArray utf16 = Convert(cd, bytes, [](unsigned char byte, QByteArray& out) -> size_t {
    const char16_t escaped = kEscapeBase + byte;
    out.append(static_cast<char>(escaped & 0xFF)).append(static_cast<char>(escaped >> 8));
    return 1;
  });
  return QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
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
