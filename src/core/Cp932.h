#pragma once
// Code page 932 (Shift-JIS as Windows extends it) at the settings file's
// boundary, converted with glibc's iconv.

#include <QByteArray>
#include <QString>

namespace zelq {

// A byte that starts no valid character becomes a lone surrogate
// U+DC80..U+DCFF, which ToCp932 turns back into that byte.
QString FromCp932(const QByteArray& bytes);

// A character that code page 932 cannot represent becomes "?".
QByteArray ToCp932(const QString& text);

}  // namespace zelq
