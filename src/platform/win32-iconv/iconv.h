/* iconv for Windows, over the Win32 code page functions.
 *
 * MinGW has no iconv, and both libmdb and core/Cp932.cpp convert text with
 * it, so the Windows build links this small one instead. It declares the
 * interface as glibc does and converts between UTF-8, UTF-16LE (also under
 * the name UCS-2LE), code page 932 (Shift-JIS as Windows extends it), code
 * page 1252 and ISO-8859-1, giving the same bytes and the same errors as
 * glibc's iconv for the same calls. tests/platform/win32-iconv/check.sh
 * compares the two.
 */
#ifndef ZELQ_WIN32_ICONV_H
#define ZELQ_WIN32_ICONV_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void* iconv_t;

/* A converter from `fromcode` to `tocode`, or (iconv_t)-1 with errno EINVAL
 * when either name is not one of the encodings above. Names ignore case. */
iconv_t iconv_open(const char* tocode, const char* fromcode);

/* Converts as much of the input as fits into the output, advancing both
 * pointers and decreasing both counts. Returns 0, or (size_t)-1 with errno
 *   EILSEQ  *inbuf starts a sequence that is invalid or that has no
 *           equivalent in the target encoding,
 *   EINVAL  the input ends in the middle of a multibyte sequence,
 *   E2BIG   the next character does not fit into the output,
 * and *inbuf at that sequence or character: everything before it is
 * converted, and no part of a character is ever written. With a null inbuf
 * (or *inbuf) it resets the converter, which keeps no state, and returns 0. */
size_t iconv(iconv_t cd, char** inbuf, size_t* inbytesleft, char** outbuf, size_t* outbytesleft);

/* Frees the converter; returns 0. */
int iconv_close(iconv_t cd);

#ifdef __cplusplus
}
#endif

#endif /* ZELQ_WIN32_ICONV_H */
