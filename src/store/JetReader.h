#pragma once
// Reading the question table of a database file in the Jet (Access) format,
// through the mdbtools library. The program converts such a file once into
// its own format (JetConversion.h); nothing else reads Jet.

#include <QString>
#include <functional>
#include <vector>

#include "store/QuestionTable.h"

namespace zelq {

enum class JetKind { NotJet, Jet3, Jet4, Ace };

// The kind of database file `path` is, from the signature on its first page.
// A file that cannot be read counts as NotJet.
JetKind JetKindOf(const QString& path);

// Called now and then while rows are read, with the rows read so far and the
// table's row count.
using RowProgress = std::function<void(int done, int total)>;

// Every row of tblMain with the columns the program uses, found by name, in
// the order of QuestionColumnNames(). Texts come whole (long memos
// included) as Unicode; numbers keep their values; Null stays Null (the
// library reads an empty text as Null). A damaged or cut-off file, a missing
// table or column, or a row without a question number throws AppError.
std::vector<QuestionValues> ReadJetQuestions(const QString& path, const RowProgress& progress = {});

}  // namespace zelq
