/* UTF-8 file names for libmdb on Windows.
 *
 * libmdb opens a database with fopen() after checking it with stat(). On
 * Windows both take the name in the ANSI code page, so a path with Japanese
 * in it fails on any system whose code page cannot spell it. zelq passes
 * mdb_open() UTF-8 paths; scripts/windows-toolchain compiles every libmdb
 * source with -include of this header, which sends both calls through
 * wrappers that convert the name to UTF-16 and call _wfopen() and _wstat64().
 * A name that is not valid UTF-8 goes to the ANSI call unchanged.
 */
#ifndef ZELQ_MDB_UTF8_PATHS_H
#define ZELQ_MDB_UTF8_PATHS_H

#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>

/* With _FILE_OFFSET_BITS=64 MinGW's sys/stat.h maps stat and fstat to their
 * 64-bit forms, struct and function alike. Undone here, libmdb's
 * stat(name, &status) reaches the wrapper, and every struct stat is the plain
 * one that the wrapper (and MinGW's fstat) fills. */
#ifdef stat
#undef stat
#endif
#ifdef fstat
#undef fstat
#endif

#ifdef __cplusplus
extern "C" {
#endif

FILE *zelq_mdb_fopen_utf8(const char *path, const char *mode);
int zelq_mdb_stat_utf8(const char *path, struct stat *status);

#ifdef __cplusplus
}
#endif

#ifndef ZELQ_MDB_UTF8_PATHS_IMPL
#define fopen(path, mode) zelq_mdb_fopen_utf8((path), (mode))
#define stat(path, status) zelq_mdb_stat_utf8((path), (status))
#endif

#endif /* ZELQ_MDB_UTF8_PATHS_H */
