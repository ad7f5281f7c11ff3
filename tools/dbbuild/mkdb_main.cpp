// zelq_mkdb <out.mdb> <source.txt>...: builds the question database from its
// readable sources with the program's database password (no source gives an
// empty table).
// zelq_mkdb --from-jet <file.mdb> <out.mdb>: converts a question file in the
// Jet (Access) format, as the program does at start-up, into a new file.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

#include "core/ErrorReport.h"
#include "dbbuild/QuestionSource.h"
#include "store/JetConversion.h"
#include "store/dbMod.h"

namespace {

struct Failure {
  QString text;
};

QString ReadUtf8(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw Failure{path + QStringLiteral(": ") + file.errorString()};
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(file.readAll());
  if (decoder.hasError()) throw Failure{path + QStringLiteral(": not valid UTF-8")};
  return text;
}

struct Origin {
  QString path;
  int line;
};

// All rows of all sources; a number given twice, even in two files, is an error.
std::vector<zelq::QuestionRow> ReadSources(const QStringList& paths) {
  std::vector<zelq::QuestionRow> all;
  std::map<int, Origin> seen;
  for (const QString& path : paths) {
    QString error;
    const auto rows = zelq::ParseQuestionSource(ReadUtf8(path), &error);
    if (!rows) throw Failure{path + QStringLiteral(":") + error};
    for (const zelq::QuestionRow& row : *rows) {
      const auto [it, fresh] = seen.emplace(row.no, Origin{path, row.line});
      if (!fresh) {
        throw Failure{QStringLiteral("%1:%2: duplicate NO %3 (first at %4:%5)")
                          .arg(path)
                          .arg(row.line)
                          .arg(row.no)
                          .arg(it->second.path)
                          .arg(it->second.line)};
      }
      all.push_back(row);
    }
  }
  return all;
}

// Builds beside the target and renames over it, so a failed build never
// leaves a damaged database in place.
void Build(const QString& out, const std::vector<zelq::QuestionRow>& rows) {
  const QString temporary = out + QStringLiteral(".tmp");
  QDir().mkpath(QFileInfo(out).absolutePath());
  QString error;
  if (!zelq::BuildQuestionDatabase(temporary, zelq::DatabasePassword(), rows, &error)) {
    throw Failure{error};
  }
  std::error_code ec;
  std::filesystem::rename(temporary.toStdString(), out.toStdString(), ec);
  if (ec) {
    QFile::remove(temporary);
    throw Failure{out + QStringLiteral(": ") + QString::fromStdString(ec.message())};
  }
}

// Reads the Jet file whole and writes `out` beside its final place, checked,
// then renames it there.
int FromJet(const QString& jet, const QString& out) {
  const QString temporary = out + QStringLiteral(".tmp");
  try {
    const std::vector<zelq::QuestionValues> rows = zelq::ReadJetQuestions(jet);
    std::printf("zelq_mkdb: read %zu rows from %s\n", rows.size(), qPrintable(jet));
    QFile::remove(temporary);
    const int written = zelq::WriteVerifiedDatabase(temporary, zelq::DatabasePassword(), rows);
    std::error_code ec;
    std::filesystem::rename(temporary.toStdString(), out.toStdString(), ec);
    if (ec) {
      QFile::remove(temporary);
      throw Failure{out + QStringLiteral(": ") + QString::fromStdString(ec.message())};
    }
    std::printf("zelq_mkdb: wrote %d rows to %s\n", written, qPrintable(out));
    return 0;
  } catch (const zelq::AppError& e) {
    std::fprintf(stderr, "zelq_mkdb: %s: %d : %s\n", qPrintable(jet), e.number,
                 qPrintable(e.description));
  } catch (const Failure& f) {
    std::fprintf(stderr, "zelq_mkdb: %s\n", qPrintable(f.text));
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "--from-jet") == 0) {
    if (argc != 4) {
      std::fprintf(stderr, "usage: zelq_mkdb --from-jet <file.mdb> <out.mdb>\n");
      return 2;
    }
    return FromJet(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
  }
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: zelq_mkdb <out.mdb> <source.txt>...\n"
                 "       zelq_mkdb --from-jet <file.mdb> <out.mdb>\n");
    return 2;
  }
  QStringList sources;
  for (int i = 2; i < argc; ++i) sources << QString::fromLocal8Bit(argv[i]);
  try {
    const std::vector<zelq::QuestionRow> rows = ReadSources(sources);
    Build(QString::fromLocal8Bit(argv[1]), rows);
    std::printf("zelq_mkdb: %zu questions\n", rows.size());
    return 0;
  } catch (const Failure& f) {
    std::fprintf(stderr, "zelq_mkdb: %s\n", f.text.toUtf8().constData());
    return 1;
  }
}
