// zelq_jetfixture <jet3|jet4> <out.mdb> [password [rows]]: writes the demo
// question table (30 rows unless told) to an Access file, to look at with
// other programs.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "support/jet/DemoQuestions.h"
#include "support/jet/JetWriter.h"

int main(int argc, char** argv) {
  using namespace zelq::jet;
  const bool jet3 = argc >= 3 && std::strcmp(argv[1], "jet3") == 0;
  const bool jet4 = argc >= 3 && std::strcmp(argv[1], "jet4") == 0;
  if (argc < 3 || argc > 5 || (!jet3 && !jet4)) {
    std::fprintf(stderr, "usage: zelq_jetfixture <jet3|jet4> <out.mdb> [password [rows]]\n");
    return 2;
  }
  Options options;
  options.version = jet3 ? Version::Jet3 : Version::Jet4;
  if (argc >= 4) options.password = QString::fromLocal8Bit(argv[3]);
  const int rows = argc == 5 ? std::atoi(argv[4]) : 30;
  try {
    if (!WriteJetFile(QString::fromLocal8Bit(argv[2]), options, {DemoQuestionTable(rows)})) {
      std::fprintf(stderr, "zelq_jetfixture: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelq_jetfixture: %s\n", e.what());
    return 1;
  }
  return 0;
}
