// The start-number dialog's parser on any text: as UTF-8, and as UTF-16 when
// the input has an even length. A value must come back only for a text that
// holds at least one digit.

#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "quiz/ShiteiLogic.h"

namespace {

void Check(const QString& text) {
  const std::optional<double> value = zelq::NumberValue(text);
  if (!value) return;
  if (std::isnan(*value)) zelq::fuzz::Fail("a number read as NaN", text);
  bool digit = false;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    digit = digit || (u >= u'0' && u <= u'9') || (u >= u'\uFF10' && u <= u'\uFF19');
  }
  if (!digit) zelq::fuzz::Fail("a text without digits read as a number", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelq::fuzz::QuietQt();
  const auto* chars = reinterpret_cast<const char*>(data);
  Check(QString::fromUtf8(chars, static_cast<qsizetype>(size)));
  if (size % 2 == 0) {
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, size);
    Check(QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
  }
  return 0;
}
