#pragma once
// Every error number that the standard report shows, in one place. They are
// the numbers users of the question files know from the database engine and
// the runtime for the same failures; engine errors of SQLite carry SQLite's
// own codes instead.

namespace zelq {

// The runtime's numbers.
inline constexpr int kErrOverflow = 6;
inline constexpr int kErrOutOfMemory = 7;
inline constexpr int kErrTypeMismatch = 13;
inline constexpr int kErrInternal = 51;
inline constexpr int kErrFileNotFound = 53;
inline constexpr int kErrFileAccess = 75;
inline constexpr int kErrObjectNotSet = 91;
inline constexpr int kErrInvalidPicture = 481;

// The database engine's numbers.
inline constexpr int kErrNotEditing = 3020;
inline constexpr int kErrNotAValidPassword = 3031;
inline constexpr int kErrNoCurrentRecord = 3021;
inline constexpr int kErrNotADatabase = 3049;
inline constexpr int kErrNullKey = 3058;
inline constexpr int kErrNoSuchTable = 3078;
inline constexpr int kErrRecordDeleted = 3167;
inline constexpr int kErrBadFieldType = 3259;
inline constexpr int kErrItemNotFound = 3265;
inline constexpr int kErrObjectInvalid = 3420;

}  // namespace zelq
