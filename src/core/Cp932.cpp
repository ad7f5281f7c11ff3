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
// `skip(first byte)` input bytes are dropped and `replacement` is written.
template <class Skip>
QByteArray Convert(const Converter& cd, QByteArray in, const QByteArray& replacement,
                   Skip skip) {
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
      const size_t n = std::min(left, skip(static_cast<unsigned char>(*src)));
      src += n;
      left -= n;
      out.append(replacement);
    }
  }
  return out;
}

}  // namespace

QString FromCp932(const QByteArray& bytes) {
  const Converter cd = OpenConverter("UTF-8", "CP932");
  const QByteArray utf8 =
      Convert(cd, bytes, QByteArrayLiteral("\xEF\xBF\xBD"), [](unsigned char) -> size_t { return 1; });
  return QString::fromUtf8(utf8);
}

QByteArray ToCp932(const QString& text) {
  const Converter cd = OpenConverter("CP932", "UTF-8");
  return Convert(cd, text.toUtf8(), QByteArrayLiteral("?"), Utf8Length);
}

}  // namespace zelq
