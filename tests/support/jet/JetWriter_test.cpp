// The writer's files, read back by mdbtools' programs.

#include "support/jet/JetWriter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/jet/DemoQuestions.h"

namespace zelq::jet {
namespace {

// exitCode stays -1 when the program did not finish within the wait or did not exit normally, and
// then out and err stay empty.
struct ToolResult {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// Runs one of mdbtools' programs, with Jet 3 texts read as code page 932.
ToolResult RunTool(const QString& tool, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("MDB_JET3_CHARSET"), QStringLiteral("CP932"));
  // With a UTF-8 locale the tools print UTF-8, which the checks decode with fromUtf8.
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  process.setProcessEnvironment(environment);
  process.start(tool, arguments);
  ToolResult result;
  // Waits at most 60 seconds. A timeout or crash returns exitCode -1, which Output then fails on.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
    return result;
  result.exitCode = process.exitCode();
  result.out = process.readAllStandardOutput();
  result.err = process.readAllStandardError();
  return result;
}

// SetUp skips the parameterised tests when any of these four programs cannot be found on the
// search path.
bool HaveMdbTools() {
  for (const char* tool : {"mdb-tables", "mdb-export", "mdb-json", "mdb-ver"}) {
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
  }
  return true;
}

// Output of a tool that must succeed without complaint.
QByteArray Output(const QString& tool, const QStringList& arguments) {
  const ToolResult result = RunTool(tool, arguments);
  EXPECT_EQ(result.exitCode, 0) << tool.toStdString() << ": " << result.err.toStdString();
  // Any text on standard error fails the check, even with exit code 0, so warnings from the tools
  // count as failures.
  EXPECT_EQ(result.err, QByteArray()) << tool.toStdString();
  return result.out;
}

QStringList UserTables(const QString& file) {
  // With -1 the tool prints one table per line; the tests expect only the user tables, never
  // MSysObjects.
  return QString::fromUtf8(Output("mdb-tables", {"-1", file})).split('\n', Qt::SkipEmptyParts);
}

// Shared by the JSON and CSV expectations, so an empty string is expected back exactly like Null.
bool IsEmpty(const QVariant& value) {
  return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

// mdb-json: one object a row; a Null or empty value has no key (mdbtools
// reads an empty text as Null).
void ExpectJsonRows(const QString& file, const Table& table) {
  // Each row ends in a newline, so splitting gives one extra, empty part: 3 rows give 4 parts.
  const QList<QByteArray> lines = Output("mdb-json", {file, table.name}).split('\n');
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(table.rows.size()) + 1)
      << table.name.toStdString();
  for (size_t r = 0; r < table.rows.size(); ++r) {
    QJsonParseError error;
    const QJsonObject row =
        QJsonDocument::fromJson(lines[static_cast<qsizetype>(r)], &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError)
        << lines[static_cast<qsizetype>(r)].left(200).toStdString();
    // present counts the keys the row should have. Comparing it with row.size() catches keys for
    // columns that should be absent.
    qsizetype present = 0;
    for (size_t c = 0; c < table.columns.size(); ++c) {
      const QVariant& expected = table.rows[r][c];
      const QString& key = table.columns[c].name;
      const std::string where =
          table.name.toStdString() + " row " + std::to_string(r) + " " + key.toStdString();
      if (IsEmpty(expected)) {
        EXPECT_FALSE(row.contains(key)) << where;
      } else if (expected.typeId() == QMetaType::QString) {
        EXPECT_EQ(row.value(key).toString(), expected.toString()) << where;
        ++present;
      } else {
        // -99999 is returned for a missing or non-numeric value, so such a value fails unless
        // -99999 was expected.
        EXPECT_EQ(row.value(key).toInteger(-99999), expected.toLongLong()) << where;
        ++present;
      }
    }
    EXPECT_EQ(row.size(), present);
  }
}

// mdb-export's CSV: a header of the column names, texts in double quotes
// (inner ones doubled), nothing for Null.
QByteArray ExpectedCsv(const Table& table) {
  // For example, a row {1, a"b, Null} becomes 1,"a""b", with the last field empty.
  QStringList lines;
  QStringList header;
  for (const Column& column : table.columns) header << column.name;
  lines << header.join(',');
  for (const std::vector<QVariant>& row : table.rows) {
    QStringList fields;
    for (const QVariant& value : row) {
      if (IsEmpty(value)) {
        fields << QString();
      } else if (value.typeId() == QMetaType::QString) {
        fields << '"' + value.toString().replace('"', QStringLiteral("\"\"")) + '"';
      } else {
        fields << QString::number(value.toLongLong());
      }
    }
    lines << fields.join(',');
  }
  // Every line, the last included, ends in a newline, and the output is compared byte for byte.
  return (lines.join('\n') + '\n').toUtf8();
}

// name becomes the suffix of each test's name; mdbVer is what mdb-ver must print for files of this
// flavour.
struct Flavor {
  const char* name;
  Version version;
  bool compressText;
  const char* mdbVer;
};

class JetWriterReadBack : public ::testing::TestWithParam<Flavor> {
 protected:
  void SetUp() override {
    if (!HaveMdbTools()) GTEST_SKIP() << "mdbtools' programs are not installed";
    ASSERT_TRUE(dir_.isValid());
  }

  // Writes `tables` to `name` in the temporary folder; returns its path.
  QString Write(const QString& name, const std::vector<Table>& tables,
                const QString& password = QString()) {
    // An empty password leaves the file without one.
    Options options{GetParam().version, password, GetParam().compressText};
    const QString path = dir_.filePath(name);
    EXPECT_TRUE(WriteJetFile(path, options, tables));
    return path;
  }

  QTemporaryDir dir_;
};

TEST_P(JetWriterReadBack, DemoQuestionTableReadsBackExactly) {
  const Table demo = DemoQuestionTable(30);
  qsizetype longest = 0;
  // Column 5 of the demo table holds its longest texts.
  for (const auto& row : demo.rows) longest = std::max(longest, row[5].toString().size());
  ASSERT_GT(longest, 32 * 1024);  // over 64 KB stored, in either version

  const Options options{GetParam().version, QStringLiteral("pt-ot2004"), GetParam().compressText};
  // Two writes of the same input must give identical bytes.
  EXPECT_EQ(WriteJetFile(options, {demo}), WriteJetFile(options, {demo}));
  const QString file = Write("demo.mdb", {demo}, options.password);

  EXPECT_EQ(Output("mdb-ver", {file}).trimmed(), QByteArray(GetParam().mdbVer));
  EXPECT_EQ(UserTables(file), QStringList{"tblMain"});
  ExpectJsonRows(file, demo);
  EXPECT_EQ(Output("mdb-export", {file, "tblMain"}), ExpectedCsv(demo));
}

// Jet 3 rows past 256 bytes need a jump table; tblLengths walks a row's
// columns, data end and total length across the 256- and 512-byte marks one
// byte at a time.
TEST_P(JetWriterReadBack, SeveralTablesNullsLongRowsAndEmptyTables) {
  // 200 characters, so two or three such texts push a row past the 256- and 512-byte marks.
  const QString wide = QString("abcdefghij").repeated(20);
  const QVariant null;
  Table main{
      "tblMain",
      {{"NO", Type::Long}, {"解答", Type::Integer}, {"問題", Type::Text}, {"解説", Type::Memo}},
      {{1, 2, QString("問題"), QString("解説")}, {null, null, null, null}}};
  Table other{
      "tblOther",
      {{"a", Type::Text},
       {"b", Type::Integer},
       {"c", Type::Text},
       {"d", Type::Memo},
       {"e", Type::Long},
       {"f", Type::Text}},
      {{wide, -32768, wide, wide + wide, std::numeric_limits<qint32>::min(), wide.left(150)},
       {QString(""), 32767, wide, QString(""), std::numeric_limits<qint32>::max(), wide.left(60)},
       {null, 0, null, null, null, null}}};
  Table numbers{"tblNumbers", {{"i", Type::Integer}, {"l", Type::Long}}, {{-1, -1}, {null, 7}}};
  Table empty{"tblEmpty", {{"t", Type::Text}, {"m", Type::Memo}}, {}};
  Table lengths{"tblLengths", {{"n", Type::Integer}, {"a", Type::Text}, {"b", Type::Text}}, {}};
  for (int n = 0; n < 256; ++n) lengths.rows.push_back({n, QString(n, 'x'), QString(255, 'y')});
  // These rows repeat the lengths near 256 with b Null, so the same marks are crossed with one
  // fewer text.
  for (int n = 230; n < 256; ++n) lengths.rows.push_back({n, QString(n, 'x'), QString()});

  const QString file = Write("several.mdb", {main, other, numbers, empty, lengths});
  EXPECT_EQ(UserTables(file),
            (QStringList{"tblMain", "tblOther", "tblNumbers", "tblEmpty", "tblLengths"}));
  for (const Table& table : {main, other, numbers, empty, lengths}) ExpectJsonRows(file, table);

  // Written again on its own, so that the same table is also read as the file's only user table.
  const QString alone = Write("other.mdb", {other});
  EXPECT_EQ(UserTables(alone), QStringList{"tblOther"});
  ExpectJsonRows(alone, other);
}

// A table's pages spread over more than 2 MB no longer fit the bitmap a
// usage map row holds; its maps then point to bitmap pages (type 0x05).
TEST_P(JetWriterReadBack, LargeTableReadsBackWhole) {
  const Table demo = DemoQuestionTable(2000);
  const QString file = Write("large.mdb", {demo});
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray bytes = in.readAll();
  // A bitmap page is recognised by type 0x05 in its first byte, so the file is walked one page at
  // a time.
  const qsizetype pageSize = GetParam().version == Version::Jet3 ? 2048 : 4096;
  int bitmapPages = 0;
  for (qsizetype at = 0; at < bytes.size(); at += pageSize) bitmapPages += bytes[at] == 0x05;
  EXPECT_GT(bitmapPages, 0);

  ExpectJsonRows(file, demo);
  EXPECT_EQ(Output("mdb-export", {file, "tblMain"}), ExpectedCsv(demo));
}

// Jet 3 is tested only uncompressed; Jet 4 is tested both ways.
INSTANTIATE_TEST_SUITE_P(Versions, JetWriterReadBack,
                         ::testing::Values(Flavor{"Jet3", Version::Jet3, false, "JET3"},
                                           Flavor{"Jet4", Version::Jet4, true, "JET4"},
                                           Flavor{"Jet4Uncompressed", Version::Jet4, false,
                                                  "JET4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JetWriter, RefusesValuesItCannotStore) {
  const auto table = [](Type type, const QVariant& value) {
    return Table{"tblMain", {{"x", type}}, {{value}}};
  };
  const Options jet4;
  const Options jet3{Version::Jet3, QString(), true};
  // 256 characters, one over the 255 a Text column holds.
  EXPECT_THROW(WriteJetFile(jet4, {table(Type::Text, QString(256, 'a'))}), std::runtime_error);
  // 128 characters of two bytes each in code page 932 make 256 bytes, over Jet 3's 255.
  EXPECT_THROW(WriteJetFile(jet3, {table(Type::Text, QString(128, QChar(0x554F)))}),
               std::runtime_error);
  // 32768 is one past the 16-bit range of an Integer column; ToCell lets it through, since it
  // checks only the type.
  EXPECT_THROW(WriteJetFile(jet4, {table(Type::Integer, 32768)}), std::runtime_error);
  // A QString in a Long column is refused by ToCell.
  EXPECT_THROW(WriteJetFile(jet4, {table(Type::Long, QString("1"))}), std::runtime_error);
  // Hangul does not survive the round trip through code page 932, so the Memo cannot be stored in
  // Jet 3.
  EXPECT_THROW(WriteJetFile(jet3, {table(Type::Memo, QString("한국어"))}), std::runtime_error);
  // Two tables with the same name.
  EXPECT_THROW(
      WriteJetFile(jet4, {table(Type::Text, QString("a")), table(Type::Text, QString("b"))}),
      std::runtime_error);
  // A row with no values for a table of one column.
  const Table shortRow{"tblMain", {{"x", Type::Text}}, {std::vector<QVariant>{}}};
  EXPECT_THROW(WriteJetFile(jet4, {shortRow}), std::runtime_error);
  // 21 characters, one over the 20 a password holds.
  EXPECT_THROW(WriteJetFile(Options{Version::Jet4, QString(21, 'p'), true}, {}),
               std::runtime_error);
}

}  // namespace
}  // namespace zelq::jet
