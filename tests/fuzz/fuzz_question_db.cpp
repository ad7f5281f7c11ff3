// Opening a question database whose bytes the fuzzer picks, as start-up
// does: the bytes become S3_ZELQ.mdb in a scratch folder, and Open_DB takes
// it (a file in the Jet format is converted first). When it opens, the
// question set is built for the default options and for the sequential
// review of the whole table, and the database is closed.
//
// SQLCipher derives each key with 64000 rounds of PBKDF2, which under the
// sanitizers takes a tenth of a second per open: the target lowers the
// process's default to 2 rounds, which every database it opens or writes
// then uses. The SQLCipher file of the corpus was made by zelq_mkdb and
// exported with 2 rounds (see corpus/README).

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "FuzzSupport.h"
#include "core/AppState.h"
#include "store/dbMod.h"

namespace {

struct Scratch {
  QTemporaryDir dir;
  QString path;

  Scratch() {
    if (!dir.isValid()) zelq::fuzz::Fail("no temporary folder", dir.errorString());
    path = dir.filePath(QStringLiteral("S3_ZELQ.mdb"));
  }

  // A conversion keeps the original beside the database (S3_ZELQ.jet.mdb,
  // then .jet-2...), and a failed one may leave its journal: every input
  // starts in an empty folder.
  void Clear() const {
    const QDir folder(dir.path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
      QFile::remove(folder.filePath(name));
    }
  }

  void Write(const uint8_t* data, size_t size) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size)) {
      zelq::fuzz::Fail("cannot write the database", path);
    }
  }
};

void UseFewKeyRounds() {
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
      sqlite3_exec(db, "PRAGMA cipher_default_kdf_iter = 2", nullptr, nullptr, nullptr) !=
          SQLITE_OK) {
    zelq::fuzz::Fail("cannot set the key rounds", QString::fromUtf8(sqlite3_errmsg(db)));
  }
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelq;
  fuzz::QuietQt();
  static const Scratch scratch;
  static const bool fewRounds = (UseFewKeyRounds(), true);
  (void)fewRounds;
  static const QString password = DatabasePassword();
  scratch.Clear();
  scratch.Write(data, size);

  fuzz::NullUi ui;
  AppState state;
  state.SetDefaults();
  if (Open_DB(state, ui, scratch.path, password)) {
    MakeRst(state, ui);
    state.SeqMode = ReviewMode::Sequential;
    MakeRst(state, ui);
    if (fuzz::Showing()) std::fprintf(stderr, "opened: %d questions\n", int(state.RstCount));
    Close_DB(state, ui);
  }
  return 0;
}
