/* The wrappers mdb-utf8-paths.h puts in place of fopen() and stat() in
 * libmdb: UTF-8 names converted to UTF-16 for the wide-character calls. */
#define ZELQ_MDB_UTF8_PATHS_IMPL
#include "mdb-utf8-paths.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

/* A malloc'ed UTF-16 copy of a UTF-8 string, or NULL when the string is not
 * valid UTF-8 (or memory runs out). */
static wchar_t *utf8_to_wide(const char *text) {
  int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, NULL, 0);
  if (n <= 0) return NULL;
  wchar_t *wide = (wchar_t *)malloc((size_t)n * sizeof(wchar_t));
  if (!wide) return NULL;
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, n) != n) {
    free(wide);
    return NULL;
  }
  return wide;
}

FILE *zelq_mdb_fopen_utf8(const char *path, const char *mode) {
  wchar_t *wpath = utf8_to_wide(path);
  wchar_t *wmode = utf8_to_wide(mode);
  FILE *file;
  if (wpath && wmode)
    file = _wfopen(wpath, wmode);
  else
    file = fopen(path, mode);
  free(wpath);
  free(wmode);
  return file;
}

int zelq_mdb_stat_utf8(const char *path, struct stat *status) {
  wchar_t *wpath = utf8_to_wide(path);
  if (!wpath) return stat(path, status);
  struct _stat64 wide;
  int result = _wstat64(wpath, &wide);
  free(wpath);
  if (result != 0) return result;
  memset(status, 0, sizeof *status);
  status->st_dev = wide.st_dev;
  status->st_ino = wide.st_ino;
  status->st_mode = wide.st_mode;
  status->st_nlink = wide.st_nlink;
  status->st_uid = wide.st_uid;
  status->st_gid = wide.st_gid;
  status->st_rdev = wide.st_rdev;
  status->st_size = (_off_t)wide.st_size;
  status->st_atime = wide.st_atime;
  status->st_mtime = wide.st_mtime;
  status->st_ctime = wide.st_ctime;
  if (wide.st_size != (__int64)status->st_size) {
    errno = EOVERFLOW;
    return -1;
  }
  return 0;
}
