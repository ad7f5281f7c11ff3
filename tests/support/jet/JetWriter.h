#pragma once
// Writes Access (Jet 3 / Jet 4) database files for tests: a catalog,
// tables of 16-bit, 32-bit, text and memo columns and their rows, without
// indexes. Jet 3 texts are stored in code page 932, Jet 4 texts as UCS-2.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <vector>

namespace zelq::jet {

enum class Version { Jet3, Jet4 };

enum class Type {
  Integer,  // 16-bit
  Long,     // 32-bit
  Text,     // variable, up to 255 characters (Jet 3: up to 255 bytes of code page 932)
  Memo,
};

struct Column {
  QString name;
  Type type;
};

struct Table {
  QString name;
  // In the table's column order.
  std::vector<Column> columns;
  // QVariant() = Null; int for Integer/Long, QString for Text/Memo.
  std::vector<std::vector<QVariant>> rows;
};

struct Options {
  Version version = Version::Jet4;
  // Database password, stored in the header the way the format stores it ("" = none).
  QString password;
  // Jet 4: write texts in the compressed Unicode form where the format allows.
  bool compressText = true;
};

// The whole file. Throws std::runtime_error on values the writer cannot store.
QByteArray WriteJetFile(const Options& options, const std::vector<Table>& tables);

// Convenience: writes to a path; false on I/O error.
bool WriteJetFile(const QString& path, const Options& options, const std::vector<Table>& tables);

}  // namespace zelq::jet
