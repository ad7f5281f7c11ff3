// zelq_jet_convert_child <file.mdb>: converts the Jet file in place, as the
// program does at start-up; the kill test stops it at random moments.

#include <cstdio>

#include "core/ErrorReport.h"
#include "store/JetConversion.h"
#include "store/dbMod.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  try {
    zelq::ConvertJetFile(QString::fromLocal8Bit(argv[1]), zelq::DatabasePassword());
    return 0;
  } catch (const zelq::AppError& e) {
    std::fprintf(stderr, "%d : %s\n", e.number, qPrintable(e.description));
    return 1;
  }
}
