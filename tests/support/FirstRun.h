#pragma once
// The exact bytes of the settings file after a first run that changed nothing.

#include <QByteArray>

namespace zelq::test {

inline QByteArray FirstRunAppFile() {
  const QByteArray crlf("\r\n");
  QByteArray dashes;  // twenty full-width hyphen-minus in code page 932
  for (int i = 0; i < 20; ++i) dashes += (i ? QByteArray(",\x81\x7C") : QByteArray("\x81\x7C"));
  QByteArray out = "0" + crlf + "0,0,0,0,0,0,0,0,1,0,0,0,0" + crlf + "1" + crlf + "2" + crlf + "6" +
                   crlf + "0" + crlf + "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0" + crlf +
                   QByteArray(19, ',') + crlf;
  for (int g = 0; g < 13; ++g) out += dashes + crlf;
  return out + crlf;
}

}  // namespace zelq::test
