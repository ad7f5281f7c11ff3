/* iconv over the Win32 code page functions; see iconv.h.
 *
 * A conversion goes one character at a time: the character at the input is
 * decoded to a code point, encoded into a small buffer, and copied to the
 * output only when it fits whole, so that the pointers always stand between
 * two characters. Runs of ASCII, which every encoding here spells the same,
 * are copied without that detour (the Jet question files are mostly ASCII).
 *
 * UTF-8, UTF-16LE and ISO-8859-1 are converted here. Code pages 932 and 1252
 * go through MultiByteToWideChar and WideCharToMultiByte, with the flags that
 * make them fail instead of guessing; where Windows' tables and glibc's still
 * disagree, the tables below give glibc's answer, so that the settings file
 * and the Jet text read the same on Linux and on Windows.
 */

#include "iconv.h"

#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

typedef unsigned char byte;

typedef enum { kUtf8, kUtf16Le, kCp932, kCp1252, kLatin1 } Encoding;

typedef struct {
  Encoding from;
  Encoding to;
} Converter;

/* ------------------------------------------------------------------------ */
/* Names                                                                    */

static const struct {
  const char* name;
  Encoding encoding;
} kNames[] = {
    {"UTF-8", kUtf8},
    {"UTF8", kUtf8},
    /* Jet 4 text is UTF-16 in practice, so UCS-2LE reads and writes
     * surrogate pairs too, where glibc's refuses them. */
    {"UTF-16LE", kUtf16Le},
    {"UCS-2LE", kUtf16Le},
    {"CP932", kCp932},
    {"WINDOWS-31J", kCp932},
    {"MS932", kCp932},
    {"SHIFT_JIS", kCp932},
    {"SHIFT-JIS", kCp932},
    {"SJIS", kCp932},
    {"CP1252", kCp1252},
    {"WINDOWS-1252", kCp1252},
    {"ISO-8859-1", kLatin1},
    {"LATIN1", kLatin1},
};

/* Compares ASCII letters without case, whatever the locale. */
static int SameName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char x = *a >= 'a' && *a <= 'z' ? (char)(*a - 'a' + 'A') : *a;
    char y = *b >= 'a' && *b <= 'z' ? (char)(*b - 'a' + 'A') : *b;
    if (x != y) return 0;
    if (x == '\0') return 1;
  }
}

static int FindEncoding(const char* name, Encoding* encoding) {
  if (name == NULL) return 0;
  for (size_t i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
    if (SameName(name, kNames[i].name)) {
      *encoding = kNames[i].encoding;
      return 1;
    }
  }
  return 0;
}

/* ------------------------------------------------------------------------ */
/* Where glibc and Windows disagree                                         */

/* A code page sequence (one or two bytes, high byte first) and a code point. */
typedef struct {
  uint16_t bytes;
  uint16_t code;
} Pair;

typedef struct {
  /* The character Windows puts for bytes its table leaves undefined, and
   * the bytes that really stand for it. MB_ERR_INVALID_CHARS should make
   * such bytes fail instead; this makes sure they do. */
  uint16_t default_code;
  uint16_t default_bytes;
  /* Sequences Windows decodes and glibc rejects. */
  const uint16_t* undecoded;
  size_t undecoded_count;
  /* Code points Windows encodes and glibc rejects. */
  const uint16_t* unencoded;
  size_t unencoded_count;
  /* Code points glibc encodes and Windows, without best fit, does not. */
  const Pair* encoded;
  size_t encoded_count;
} Differences;

static int Contains(const uint16_t* list, size_t count, uint16_t value) {
  for (size_t i = 0; i < count; ++i) {
    if (list[i] == value) return 1;
  }
  return 0;
}

#define COUNT(array) (sizeof array / sizeof array[0])

/* Code page 932. Windows reads 80 as U+0080, and Microsoft's table for the
 * code page also has A0, FD, FE and FF as U+F8F0..U+F8F3 (Wine's has not);
 * glibc has none of them, in either direction. */
static const uint16_t kCp932Undecoded[] = {0x80, 0xA0, 0xFD, 0xFE, 0xFF};
static const uint16_t kCp932Unencoded[] = {0x0080, 0xF8F0, 0xF8F1, 0xF8F2, 0xF8F3};
/* glibc also writes the characters that other Shift-JIS tables read from
 * these bytes, where Microsoft's table has a look-alike; Windows refuses them
 * without best fit. Both read the bytes as Microsoft's character. */
static const Pair kCp932Encoded[] = {
    {0x5C, 0x00A5},   /* YEN SIGN; 5C is the backslash */
    {0x7E, 0x203E},   /* OVERLINE; 7E is the tilde */
    {0x815C, 0x2014}, /* EM DASH; 815C is U+2015 HORIZONTAL BAR */
    {0x8160, 0x301C}, /* WAVE DASH; 8160 is U+FF5E FULLWIDTH TILDE */
    {0x8161, 0x2016}, /* DOUBLE VERTICAL LINE; 8161 is U+2225 PARALLEL TO */
    {0x817C, 0x2212}, /* MINUS SIGN; 817C is U+FF0D FULLWIDTH HYPHEN-MINUS */
    {0x8191, 0x00A2}, /* CENT SIGN; 8191 is U+FFE0 FULLWIDTH CENT SIGN */
    {0x8192, 0x00A3}, /* POUND SIGN; 8192 is U+FFE1 FULLWIDTH POUND SIGN */
    {0x81CA, 0x00AC}, /* NOT SIGN; 81CA is U+FFE2 FULLWIDTH NOT SIGN */
};
static const Differences kCp932Differences = {
    .default_code = 0x30FB, /* KATAKANA MIDDLE DOT */
    .default_bytes = 0x8145,
    .undecoded = kCp932Undecoded,
    .undecoded_count = COUNT(kCp932Undecoded),
    .unencoded = kCp932Unencoded,
    .unencoded_count = COUNT(kCp932Unencoded),
    .encoded = kCp932Encoded,
    .encoded_count = COUNT(kCp932Encoded),
};

/* Code page 1252: the five bytes the code page leaves undefined, which
 * Windows reads as the C1 controls of the same number and glibc refuses. */
static const uint16_t kCp1252Undecoded[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
static const uint16_t kCp1252Unencoded[] = {0x0081, 0x008D, 0x008F, 0x0090, 0x009D};
static const Differences kCp1252Differences = {
    .default_code = 0x003F, /* "?" */
    .default_bytes = 0x3F,
    .undecoded = kCp1252Undecoded,
    .undecoded_count = COUNT(kCp1252Undecoded),
    .unencoded = kCp1252Unencoded,
    .unencoded_count = COUNT(kCp1252Unencoded),
    .encoded = NULL,
    .encoded_count = 0,
};

/* ------------------------------------------------------------------------ */
/* Decoding: one character at `p` (`n` bytes left) to a code point          */

/* Each returns 0 with the code point and its length in bytes, or EILSEQ, or
 * EINVAL when the input ends inside a character. */

static int DecodeUtf8(const byte* p, size_t n, uint32_t* code, size_t* length) {
  const byte lead = p[0];
  size_t need;
  uint32_t value;
  uint32_t least; /* the least value that needs `need` bytes */
  if (lead < 0x80) {
    *code = lead;
    *length = 1;
    return 0;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 2;
    value = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 3;
    value = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF7) {
    need = 4;
    value = lead & 0x07;
    least = 0x10000;
  } else if (lead >= 0xF8 && lead <= 0xFB) {
    need = 5;
    value = lead & 0x03;
    least = 0x200000;
  } else if (lead == 0xFC || lead == 0xFD) {
    need = 6;
    value = lead & 0x01;
    least = 0x4000000;
  } else {
    return EILSEQ; /* a continuation byte, C0 or C1 (always overlong), FE, FF */
  }
  /* Cut short, the sequence is incomplete as long as what there is of it is
   * continuation bytes, even when it could never become a character. */
  const size_t have = n < need ? n : need;
  for (size_t i = 1; i < have; ++i) {
    if ((p[i] & 0xC0) != 0x80) return EILSEQ;
  }
  if (have < need) return EINVAL;
  for (size_t i = 1; i < need; ++i) value = value << 6 | (p[i] & 0x3F);
  if (value < least || (value >= 0xD800 && value <= 0xDFFF)) return EILSEQ;
  /* A value beyond U+10FFFF (up to the six-byte forms' 2^31 - 1) is no
   * character, but glibc reads it as one and lets the encoder refuse it,
   * after checking the room; Encode does the same. */
  *code = value;
  *length = need;
  return 0;
}

static int DecodeUtf16Le(const byte* p, size_t n, uint32_t* code, size_t* length) {
  if (n < 2) return EINVAL;
  const uint32_t unit = (uint32_t)p[0] | (uint32_t)p[1] << 8;
  if (unit < 0xD800 || unit > 0xDFFF) {
    *code = unit;
    *length = 2;
    return 0;
  }
  if (unit >= 0xDC00) return EILSEQ; /* a low surrogate with no high one */
  if (n < 4) return EINVAL;
  const uint32_t low = (uint32_t)p[2] | (uint32_t)p[3] << 8;
  if (low < 0xDC00 || low > 0xDFFF) return EILSEQ;
  *code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  *length = 4;
  return 0;
}

static int DecodeCodePage(UINT page, const Differences* differences, const byte* p, size_t n,
                          uint32_t* code, size_t* length) {
  const size_t need = IsDBCSLeadByteEx(page, p[0]) ? 2 : 1;
  if (n < need) return EINVAL;
  const uint16_t bytes = need == 2 ? (uint16_t)(p[0] << 8 | p[1]) : p[0];
  if (Contains(differences->undecoded, differences->undecoded_count, bytes)) return EILSEQ;
  WCHAR wide[2];
  const int units = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, (LPCSTR)p, (int)need, wide, 2);
  if (units != 1 || (wide[0] >= 0xD800 && wide[0] <= 0xDFFF)) return EILSEQ;
  if (wide[0] == differences->default_code && bytes != differences->default_bytes) return EILSEQ;
  *code = wide[0];
  *length = need;
  return 0;
}

static int Decode(Encoding encoding, const byte* p, size_t n, uint32_t* code, size_t* length) {
  switch (encoding) {
    case kUtf8:
      return DecodeUtf8(p, n, code, length);
    case kUtf16Le:
      return DecodeUtf16Le(p, n, code, length);
    case kCp932:
      return DecodeCodePage(932, &kCp932Differences, p, n, code, length);
    case kCp1252:
      return DecodeCodePage(1252, &kCp1252Differences, p, n, code, length);
    case kLatin1:
      *code = p[0];
      *length = 1;
      return 0;
  }
  return EILSEQ;
}

/* ------------------------------------------------------------------------ */
/* Encoding: one code point into `out` (room for 4 bytes)                   */

/* Each returns 0 with the length written, or EILSEQ when the encoding has no
 * such character. The decoders never give a surrogate code point; they can
 * give one beyond U+10FFFF (see DecodeUtf8), which Encode refuses. */

static size_t EncodeUtf8(uint32_t code, byte* out) {
  if (code < 0x80) {
    out[0] = (byte)code;
    return 1;
  }
  if (code < 0x800) {
    out[0] = (byte)(0xC0 | code >> 6);
    out[1] = (byte)(0x80 | (code & 0x3F));
    return 2;
  }
  if (code < 0x10000) {
    out[0] = (byte)(0xE0 | code >> 12);
    out[1] = (byte)(0x80 | (code >> 6 & 0x3F));
    out[2] = (byte)(0x80 | (code & 0x3F));
    return 3;
  }
  out[0] = (byte)(0xF0 | code >> 18);
  out[1] = (byte)(0x80 | (code >> 12 & 0x3F));
  out[2] = (byte)(0x80 | (code >> 6 & 0x3F));
  out[3] = (byte)(0x80 | (code & 0x3F));
  return 4;
}

static size_t EncodeUtf16Le(uint32_t code, byte* out) {
  if (code < 0x10000) {
    out[0] = (byte)code;
    out[1] = (byte)(code >> 8);
    return 2;
  }
  const uint32_t high = 0xD800 + ((code - 0x10000) >> 10);
  const uint32_t low = 0xDC00 + (code & 0x3FF);
  out[0] = (byte)high;
  out[1] = (byte)(high >> 8);
  out[2] = (byte)low;
  out[3] = (byte)(low >> 8);
  return 4;
}

static int EncodeCodePage(UINT page, const Differences* differences, uint32_t code, byte* out,
                          size_t* length) {
  /* Neither code page holds a character beyond the BMP. */
  if (code > 0xFFFF) return EILSEQ;
  for (size_t i = 0; i < differences->encoded_count; ++i) {
    if (differences->encoded[i].code == code) {
      const uint16_t bytes = differences->encoded[i].bytes;
      if (bytes > 0xFF) {
        out[0] = (byte)(bytes >> 8);
        out[1] = (byte)bytes;
        *length = 2;
      } else {
        out[0] = (byte)bytes;
        *length = 1;
      }
      return 0;
    }
  }
  if (Contains(differences->unencoded, differences->unencoded_count, (uint16_t)code)) {
    return EILSEQ;
  }
  /* Without WC_NO_BEST_FIT_CHARS Windows would write a look-alike ("a" for
   * "a" with a ring, "\\" for the yen sign); with it, a character it cannot
   * write is the default character and sets `used_default`. */
  const WCHAR wide = (WCHAR)code;
  BOOL used_default = FALSE;
  const int written =
      WideCharToMultiByte(page, WC_NO_BEST_FIT_CHARS, &wide, 1, (LPSTR)out, 4, NULL, &used_default);
  if (written <= 0 || used_default) return EILSEQ;
  *length = (size_t)written;
  return 0;
}

static int Encode(Encoding encoding, uint32_t code, byte* out, size_t* length) {
  if (code > 0x10FFFF) return EILSEQ;
  /* glibc drops the tag characters (U+E0000..U+E007F, invisible language
   * tags) where the target encoding cannot hold them, instead of failing. */
  if (code >> 7 == 0xE0000 >> 7 && encoding != kUtf8 && encoding != kUtf16Le) {
    *length = 0;
    return 0;
  }
  switch (encoding) {
    case kUtf8:
      *length = EncodeUtf8(code, out);
      return 0;
    case kUtf16Le:
      *length = EncodeUtf16Le(code, out);
      return 0;
    case kCp932:
      return EncodeCodePage(932, &kCp932Differences, code, out, length);
    case kCp1252:
      return EncodeCodePage(1252, &kCp1252Differences, code, out, length);
    case kLatin1:
      if (code > 0xFF) return EILSEQ;
      out[0] = (byte)code;
      *length = 1;
      return 0;
  }
  return EILSEQ;
}

/* ------------------------------------------------------------------------ */
/* The interface                                                            */

/* Whether Windows has the code page an encoding needs. */
static int Installed(Encoding encoding) {
  switch (encoding) {
    case kCp932:
      return IsValidCodePage(932);
    case kCp1252:
      return IsValidCodePage(1252);
    default:
      return 1;
  }
}

iconv_t iconv_open(const char* tocode, const char* fromcode) {
  Converter converter;
  if (!FindEncoding(tocode, &converter.to) || !FindEncoding(fromcode, &converter.from) ||
      !Installed(converter.to) || !Installed(converter.from)) {
    errno = EINVAL;
    return (iconv_t)-1;
  }
  Converter* cd = malloc(sizeof *cd);
  if (cd == NULL) {
    errno = ENOMEM;
    return (iconv_t)-1;
  }
  *cd = converter;
  return cd;
}

int iconv_close(iconv_t cd) {
  if (cd == NULL || cd == (iconv_t)-1) {
    errno = EBADF;
    return -1;
  }
  free(cd);
  return 0;
}

/* Copies the ASCII characters at the input for as long as they fit. */
static void CopyAscii(const Converter* converter, const byte** in, size_t* in_n, byte** out,
                      size_t* out_n) {
  const byte* src = *in;
  byte* dst = *out;
  size_t src_n = *in_n;
  size_t dst_n = *out_n;
  if (converter->from != kUtf16Le && converter->to != kUtf16Le) {
    size_t run = 0;
    const size_t limit = src_n < dst_n ? src_n : dst_n;
    while (run < limit && src[run] < 0x80) ++run;
    if (run > 0) memcpy(dst, src, run);
    src += run;
    src_n -= run;
    dst += run;
    dst_n -= run;
  } else if (converter->from != kUtf16Le) {
    for (; src_n > 0 && src[0] < 0x80 && dst_n >= 2; ++src, --src_n, dst += 2, dst_n -= 2) {
      dst[0] = src[0];
      dst[1] = 0;
    }
  } else if (converter->to != kUtf16Le) {
    for (; src_n >= 2 && src[0] < 0x80 && src[1] == 0 && dst_n > 0;
         src += 2, src_n -= 2, ++dst, --dst_n) {
      dst[0] = src[0];
    }
  } else {
    for (; src_n >= 2 && src[0] < 0x80 && src[1] == 0 && dst_n >= 2;
         src += 2, src_n -= 2, dst += 2, dst_n -= 2) {
      dst[0] = src[0];
      dst[1] = 0;
    }
  }
  *in = src;
  *in_n = src_n;
  *out = dst;
  *out_n = dst_n;
}

size_t iconv(iconv_t cd, char** inbuf, size_t* inbytesleft, char** outbuf, size_t* outbytesleft) {
  if (cd == NULL || cd == (iconv_t)-1) {
    errno = EBADF;
    return (size_t)-1;
  }
  /* A reset: there is no shift state to return to, so nothing to write. */
  if (inbuf == NULL || *inbuf == NULL) return 0;

  const Converter* converter = cd;
  const byte* in = (const byte*)*inbuf;
  size_t in_n = inbytesleft ? *inbytesleft : 0;
  const int has_out = outbuf != NULL && *outbuf != NULL && outbytesleft != NULL;
  byte* out = has_out ? (byte*)*outbuf : NULL;
  size_t out_n = has_out ? *outbytesleft : 0;
  /* The least room any character takes; with less, glibc reports a full
   * output before it looks at the character, even one it cannot convert. */
  const size_t least = converter->to == kUtf16Le ? 2 : 1;
  int error = 0;

  while (in_n > 0) {
    CopyAscii(converter, &in, &in_n, &out, &out_n);
    if (in_n == 0) break;
    uint32_t code;
    size_t length;
    error = Decode(converter->from, in, in_n, &code, &length);
    if (error) break;
    if (out_n < least) {
      error = E2BIG;
      break;
    }
    byte encoded[4];
    size_t size;
    error = Encode(converter->to, code, encoded, &size);
    if (error) break;
    if (size > out_n) {
      error = E2BIG;
      break;
    }
    memcpy(out, encoded, size);
    out += size;
    out_n -= size;
    in += length;
    in_n -= length;
  }

  *inbuf = (char*)in;
  if (inbytesleft) *inbytesleft = in_n;
  if (has_out) {
    *outbuf = (char*)out;
    *outbytesleft = out_n;
  }
  if (error) {
    errno = error;
    return (size_t)-1;
  }
  return 0;
}
