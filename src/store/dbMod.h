#pragma once
// Database access of the program: opening and closing, the question set
// chosen by the options, and the per-question answer marks.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

#include "core/AppState.h"
#include "core/Ui.h"

namespace zelq {

class Recordset;
struct AppError;
enum class Derivation;

// The database password: ZELQ_DB_PASSWORD when set (it is then removed from
// the environment and remembered), otherwise the default.
QString DatabasePassword();

// The key derivation of a file keyed with `password`: fast for the public
// default password, the library's standard one for any other.
Derivation DerivationFor(const QString& password);

// True when the database is open in s.Db. A missing file returns false
// quietly; a refusal by the engine is reported naming "dbMod.Open_DB".
bool Open_DB(AppState& s, Ui& ui, const QString& path, const QString& password);
// Closes s.Rst, if open, then s.Db; failures are reported naming "dbMod.Close_DB".
void Close_DB(AppState& s, Ui& ui);

// The SELECT statement for the current options, or nothing when the options
// give no set (no genre chosen, or an examination index outside 0..6).
std::optional<QString> RstStatement(const AppState& s);

// Rebuilds s.Rst from the options: open on its first row with RstOpen -1
// and RstCount rows, or closed with RstOpen 0 and RstCount 0.
void MakeRst(AppState& s, Ui& ui);

// Shifts the current row's answer history by one and writes `mark` newest.
void RirekiSet(Recordset& rst, const QString& mark, Ui& ui);
// Reports `error` as RirekiSet reports its own failures, for a history write
// that could not even start.
void ReportRirekiSetFailure(Ui& ui, const AppError& error);

// Sets [正解] back to "OFF" in every row of the table, so every question is
// asked again; the answer history stays. The options screen's cmdClearChk.
void RirekiClear(AppState& s, Ui& ui);

// Moves s.Rst forward to the question numbered `no` (or past its last row).
void mvMondaiIdx(AppState& s, int16_t no, Ui& ui);

}  // namespace zelq
