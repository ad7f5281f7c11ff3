// Texts as each version stores them: Jet 3 in code page 932, Jet 4 in UCS-2,
// or in its compressed form.

#include <stdexcept>
#include <string>

#include "core/Cp932.h"
#include "support/jet/JetParts.h"

namespace zelq::jet::detail {
namespace {

constexpr int kMaxNameLength = 64;

std::runtime_error CannotStore(const QString& text, const char* why) {
  return std::runtime_error("cannot store \"" + text.left(40).toStdString() + "\": " + why);
}

QByteArray Ucs2(const QString& text) {
  QByteArray out;
  out.reserve(text.size() * 2);
  for (QChar c : text) {
    out += static_cast<char>(c.unicode() & 0xFF);
    out += static_cast<char>(c.unicode() >> 8);
  }
  return out;
}

bool IsNarrow(QChar c) { return c.unicode() < 0x100; }

// Jet 4's compressed form: 0xFF 0xFE, then characters below U+0100 in one
// byte and the others in two, a 0x00 byte switching between the two modes
// (it starts in the one-byte mode). A run of narrow characters is written in
// one-byte mode only when that is shorter, switches included. Texts with a
// character whose low byte is 0x00 cannot be compressed: the byte would read
// as a switch.
std::optional<QByteArray> Compressed(const QString& text) {
  for (QChar c : text) {
    if ((c.unicode() & 0xFF) == 0) return std::nullopt;
  }
  QByteArray out("\xFF\xFE", 2);
  bool oneByte = true;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    const bool narrow = IsNarrow(text[i]);
    qsizetype end = i;
    while (end < n && IsNarrow(text[end]) == narrow) ++end;
    const qsizetype length = end - i;
    const qsizetype asOneByte = length + (oneByte ? 0 : 1) + (end < n ? 1 : 0);
    const qsizetype asTwoBytes = 2 * length + (oneByte ? 1 : 0);
    const bool wantOneByte = narrow && asOneByte < asTwoBytes;
    if (wantOneByte != oneByte) {
      out += '\0';
      oneByte = wantOneByte;
    }
    for (; i < end; ++i) {
      out += static_cast<char>(text[i].unicode() & 0xFF);
      if (!oneByte) out += static_cast<char>(text[i].unicode() >> 8);
    }
  }
  if (out.size() >= 2 * n) return std::nullopt;
  return out;
}

QByteArray Cp932(const QString& text) {
  const QByteArray bytes = ToCp932(text);
  if (FromCp932(bytes) != text) throw CannotStore(text, "not representable in code page 932");
  return bytes;
}

}  // namespace

QByteArray EncodeText(const Format& format, const QString& text, bool compress) {
  if (format.Jet3()) return Cp932(text);
  if (text.isEmpty()) return {};
  if (compress) {
    if (std::optional<QByteArray> small = Compressed(text)) return *small;
  }
  // Uncompressed UCS-2 that starts with 0xFF 0xFE would read as compressed.
  if (text.front() == QChar(0xFEFF)) throw CannotStore(text, "starts with U+FEFF");
  return Ucs2(text);
}

QByteArray EncodeName(const Format& format, const QString& name) {
  if (name.isEmpty() || name.size() > kMaxNameLength) {
    throw CannotStore(name, "a name has 1 to 64 characters");
  }
  QByteArray out;
  if (format.Jet3()) {
    const QByteArray bytes = Cp932(name);
    out += static_cast<char>(bytes.size());
    return out + bytes;
  }
  const QByteArray bytes = Ucs2(name);
  AppendU16(out, static_cast<std::uint32_t>(bytes.size()));
  return out + bytes;
}

// The password's bytes, zero-padded: 20 bytes of code page 932 in Jet 3,
// 20 UCS-2 characters in Jet 4.
QByteArray EncodePassword(const Format& format, const QString& password) {
  const QByteArray bytes = format.Jet3() ? Cp932(password) : Ucs2(password);
  const int size = format.Jet3() ? 20 : 40;
  if (bytes.size() > size) throw CannotStore(password, "a password has up to 20 characters");
  return bytes + QByteArray(size - bytes.size(), '\0');
}

}  // namespace zelq::jet::detail
