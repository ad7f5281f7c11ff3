/* Drives the iconv interface through a fixed table of cases and exhaustive
 * sweeps and prints every result as one line "<key> => <result>".
 *
 * The same source is built twice: on Linux against glibc's iconv, and with
 * MinGW against src/platform/win32-iconv (run under Wine). check.sh diffs the
 * two outputs, so every line must read the same when the two agree: no
 * addresses, no timings, nothing that depends on the platform.
 *
 * A result reads "<status> <consumed>/<input length> <output hex>", where the
 * status is "ok" (with "+N" when iconv counted N irreversible conversions) or
 * the errno name, and the output is "-" when nothing was written. A written
 * byte beyond the room given, or pointers and counts that disagree, add
 * " OVERRUN" or " MISCOUNT". Long outputs print as their length and hash.
 *
 * Usage: iconv_check [section...]   (no argument: every section)
 * Sections: open reset fixed drive long decode932 roundtrip932 encode932
 *           unicode singlebyte
 */

#include <errno.h>
#include <iconv.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

typedef unsigned char byte;

/* ------------------------------------------------------------------------ */
/* Output                                                                   */

static void PrintHex(const byte* p, size_t n) {
  static const char kDigits[] = "0123456789abcdef";
  if (n == 0) {
    putchar('-');
    return;
  }
  if (n > 64) {
    /* FNV-1a: enough to tell outputs apart without printing kilobytes. */
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 16777619u;
    printf("[%zu bytes, fnv %08lx]", n, (unsigned long)hash);
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    putchar(kDigits[p[i] >> 4]);
    putchar(kDigits[p[i] & 15]);
  }
}

static const char* ErrnoName(int e) {
  switch (e) {
    case EILSEQ:
      return "EILSEQ";
    case EINVAL:
      return "EINVAL";
    case E2BIG:
      return "E2BIG";
    case EBADF:
      return "EBADF";
    default:
      return NULL;
  }
}

static void PrintStatus(size_t ret, int err) {
  if (ret != (size_t)-1) {
    if (ret == 0) {
      printf("ok");
    } else {
      printf("ok+%zu", ret);
    }
  } else if (ErrnoName(err)) {
    printf("%s", ErrnoName(err));
  } else {
    printf("errno%d", err);
  }
}

static void Fail(const char* what) {
  fflush(stdout);
  fprintf(stderr, "iconv_check: %s\n", what);
  exit(2);
}

static iconv_t Open(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == (iconv_t)-1) {
    fflush(stdout);
    fprintf(stderr, "iconv_check: cannot open %s to %s\n", from, to);
    exit(2);
  }
  return cd;
}

/* ------------------------------------------------------------------------ */
/* One call                                                                 */

enum { kGuard = 32 };

typedef struct {
  size_t ret;
  int err;
  size_t consumed;
  size_t produced;
  int overrun;
  int miscount;
  byte* out; /* owned; `produced` bytes */
} Outcome;

/* One iconv call after a reset, with `room` bytes of output; the bytes after
 * the room are checked to be untouched. */
static Outcome Call(iconv_t cd, const byte* in, size_t in_n, size_t room) {
  Outcome o;
  byte* input = malloc(in_n + 1);
  byte* buffer = malloc(room + kGuard);
  if (!input || !buffer) Fail("out of memory");
  if (in_n) memcpy(input, in, in_n);
  memset(buffer, 0xA5, room + kGuard);

  if (iconv(cd, NULL, NULL, NULL, NULL) != 0) Fail("reset did not return 0");
  char* src = (char*)input;
  size_t left = in_n;
  char* dst = (char*)buffer;
  size_t avail = room;
  errno = 0;
  o.ret = iconv(cd, &src, &left, &dst, &avail);
  o.err = o.ret == (size_t)-1 ? errno : 0;
  o.consumed = (size_t)((byte*)src - input);
  o.produced = (size_t)((byte*)dst - buffer);
  o.miscount = o.consumed > in_n || o.produced > room || left != in_n - o.consumed ||
               avail != room - o.produced;
  o.overrun = 0;
  for (size_t i = room; i < room + kGuard; ++i) o.overrun |= buffer[i] != 0xA5;
  if (o.produced > room) o.produced = room;
  o.out = buffer;
  free(input);
  return o;
}

static void PrintOutcome(const Outcome* o, size_t in_n) {
  PrintStatus(o->ret, o->err);
  printf(" %zu/%zu ", o->consumed, in_n);
  PrintHex(o->out, o->produced);
  if (o->overrun) printf(" OVERRUN");
  if (o->miscount) printf(" MISCOUNT");
}

/* Prints "<key> => <outcome>" for one call and returns the outcome, whose
 * output the caller frees. */
static Outcome Case(iconv_t cd, const char* key, const byte* in, size_t in_n, size_t room) {
  Outcome o = Call(cd, in, in_n, room);
  printf("%s => ", key);
  PrintOutcome(&o, in_n);
  putchar('\n');
  return o;
}

static void CaseFree(iconv_t cd, const char* key, const byte* in, size_t in_n, size_t room) {
  Outcome o = Case(cd, key, in, in_n, room);
  free(o.out);
}

/* ------------------------------------------------------------------------ */
/* Encoding helpers for building inputs                                     */

static size_t PutUtf8(uint32_t c, byte* p) {
  if (c < 0x80) {
    p[0] = (byte)c;
    return 1;
  }
  if (c < 0x800) {
    p[0] = (byte)(0xC0 | c >> 6);
    p[1] = (byte)(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    p[0] = (byte)(0xE0 | c >> 12);
    p[1] = (byte)(0x80 | (c >> 6 & 0x3F));
    p[2] = (byte)(0x80 | (c & 0x3F));
    return 3;
  }
  p[0] = (byte)(0xF0 | c >> 18);
  p[1] = (byte)(0x80 | (c >> 12 & 0x3F));
  p[2] = (byte)(0x80 | (c >> 6 & 0x3F));
  p[3] = (byte)(0x80 | (c & 0x3F));
  return 4;
}

static size_t PutUnit(uint32_t u, byte* p) {
  p[0] = (byte)(u & 0xFF);
  p[1] = (byte)(u >> 8);
  return 2;
}

/* UTF-16LE; a value below 0x10000 is written as one unit even when it is a
 * surrogate. */
static size_t PutUtf16(uint32_t c, byte* p) {
  if (c < 0x10000) return PutUnit(c, p);
  c -= 0x10000;
  PutUnit(0xD800 | c >> 10, p);
  PutUnit(0xDC00 | (c & 0x3FF), p + 2);
  return 4;
}

/* Parses hex digits, ignoring spaces, into `out`; returns the length. */
static size_t FromHex(const char* hex, byte* out) {
  size_t n = 0;
  int high = -1;
  for (const char* p = hex; *p; ++p) {
    int v;
    if (*p >= '0' && *p <= '9') {
      v = *p - '0';
    } else if (*p >= 'a' && *p <= 'f') {
      v = *p - 'a' + 10;
    } else if (*p >= 'A' && *p <= 'F') {
      v = *p - 'A' + 10;
    } else {
      continue;
    }
    if (high < 0) {
      high = v;
    } else {
      out[n++] = (byte)(high << 4 | v);
      high = -1;
    }
  }
  if (high >= 0) Fail("odd number of hex digits");
  return n;
}

/* "<prefix> <hex of the bytes>" into `key`. */
static void HexKey(char* key, size_t size, const char* prefix, const byte* p, size_t n) {
  int k = snprintf(key, size, "%s ", prefix);
  for (size_t i = 0; i < n && (size_t)k + 3 < size; ++i)
    k += snprintf(key + k, size - k, "%02x", p[i]);
}

/* Supplementary code points sampled by the sweeps: a stride through every
 * plane plus the edges and some that text actually holds. */
static size_t SupplementarySample(uint32_t* out) {
  static const uint32_t kNamed[] = {0x1F600, 0x1F9D1, 0x20000,  0x20B9F,  0x2A6D6, 0x2F800,
                                    0xE0000, 0xE0001, 0xE0020,  0xE007F,  0xE0080, 0xF0000,
                                    0xFFFFD, 0xFFFFF, 0x100000, 0x10FFFD, 0x10FFFF};
  size_t n = 0;
  for (size_t i = 0; i < sizeof kNamed / sizeof kNamed[0]; ++i) out[n++] = kNamed[i];
  for (uint32_t c = 0x10000; c <= 0x10FFFF; c += 0x3FF1) out[n++] = c;
  return n;
}

/* ------------------------------------------------------------------------ */
/* Sections                                                                 */

static const char* const kNames[] = {
    "UTF-8",      "utf-8",     "Utf8",      "UTF8",         "UCS-2LE",      "ucs-2le",
    "UTF-16LE",   "utf-16le",  "CP932",     "cp932",        "WINDOWS-31J",  "Windows-31J",
    "SHIFT-JIS",  "SHIFT_JIS", "Shift_JIS", "SJIS",         "sjis",         "MS932",
    "ms932",      "CP1252",    "cp1252",    "WINDOWS-1252", "windows-1252", "ISO-8859-1",
    "iso-8859-1", "LATIN1",    "latin1",    "NO-SUCH-CODE", "CP9320",       "UTF--8",
    "SHIFT JIS"};

/* The canonical names; every pair of them must convert. */
static const char* const kCodes[] = {"UTF-8", "UCS-2LE", "UTF-16LE",
                                     "CP932", "CP1252",  "ISO-8859-1"};
enum { kCodeCount = sizeof kCodes / sizeof kCodes[0] };

static void SectionOpen(void) {
  for (size_t i = 0; i < sizeof kNames / sizeof kNames[0]; ++i) {
    for (int dir = 0; dir < 2; ++dir) {
      const char* to = dir ? "UTF-8" : kNames[i];
      const char* from = dir ? kNames[i] : "UTF-8";
      errno = 0;
      iconv_t cd = iconv_open(to, from);
      printf("open [%s]<-[%s] => ", to, from);
      if (cd == (iconv_t)-1) {
        PrintStatus((size_t)-1, errno);
      } else {
        printf("ok");
        if (iconv_close(cd) != 0) printf(" close-failed");
      }
      putchar('\n');
    }
  }
  /* Every pair converts ASCII and the character each can hold ("é" but not
   * in code page 932, "日" only in the Unicode forms and 932). */
  static const uint32_t kText[] = {'A', 0xE9, 0x65E5, 'z'};
  for (int t = 0; t < kCodeCount; ++t) {
    for (int f = 0; f < kCodeCount; ++f) {
      iconv_t to_from = Open(kCodes[t], kCodes[f]);
      iconv_t from_utf8 = Open(kCodes[f], "UTF-8");
      for (size_t k = 0; k < sizeof kText / sizeof kText[0]; ++k) {
        byte utf8[8];
        char key[96];
        Outcome source = Call(from_utf8, utf8, PutUtf8(kText[k], utf8), 16);
        snprintf(key, sizeof key, "pair %s<-%s U+%04lX", kCodes[t], kCodes[f],
                 (unsigned long)kText[k]);
        if (source.ret == (size_t)-1) {
          printf("%s => not in %s\n", key, kCodes[f]);
        } else {
          CaseFree(to_from, key, source.out, source.produced, 16);
        }
        free(source.out);
      }
      iconv_close(to_from);
      iconv_close(from_utf8);
    }
  }
  /* The aliases of code page 932 agree on characters every Shift-JIS holds. */
  static const char* const k932[] = {"CP932",     "WINDOWS-31J", "SHIFT-JIS",
                                     "SHIFT_JIS", "SJIS",        "MS932"};
  for (size_t i = 0; i < sizeof k932 / sizeof k932[0]; ++i) {
    byte in[32];
    size_t n = FromHex("93fa 967b 8cea 82a0 8341 b1 41 8140", in);
    char key[64];
    iconv_t cd = Open("UTF-8", k932[i]);
    snprintf(key, sizeof key, "alias %s>UTF-8", k932[i]);
    CaseFree(cd, key, in, n, 64);
    iconv_close(cd);
  }
}

/* Resets, empty input, the converter handle of a failed open. */
static void SectionReset(void) {
  iconv_t cd = Open("UTF-16LE", "UTF-8");
  char buffer[8] = {0};
  char* out = buffer;
  size_t left = sizeof buffer;
  errno = 0;
  printf("reset all-null => %zu\n", iconv(cd, NULL, NULL, NULL, NULL));
  printf("reset out-given => %zu left=%zu moved=%d\n", iconv(cd, NULL, NULL, &out, &left), left,
         (int)(out - buffer));
  char* none = NULL;
  size_t zero = 0;
  printf("reset null-inbuf => %zu left=%zu\n", iconv(cd, &none, &zero, &out, &left), left);
  char text[] = "x";
  char* in = text;
  size_t in_left = 0;
  printf("empty-input => %zu in-moved=%d out-moved=%d\n", iconv(cd, &in, &in_left, &out, &left),
         (int)(in - text), (int)(out - buffer));
  /* Room for nothing and input: nothing is converted. */
  in_left = 1;
  left = 0;
  errno = 0;
  size_t r = iconv(cd, &in, &in_left, &out, &left);
  printf("no-room => ");
  PrintStatus(r, errno);
  printf(" in-left=%zu\n", in_left);
  printf("close => %d\n", iconv_close(cd));

  /* Volatile, so that the compiler does not object to closing it. */
  iconv_t volatile bad = (iconv_t)-1;
  errno = 0;
  r = iconv(bad, NULL, NULL, NULL, NULL);
  printf("bad-handle iconv => ");
  PrintStatus(r, errno);
  putchar('\n');
  errno = 0;
  int c = iconv_close(bad);
  printf("bad-handle close => %d %s\n", c, c ? ErrnoName(errno) : "");
}

/* Calls with a fixed table of inputs, each with room to spare and then with
 * every smaller room, so that the E2BIG positions show. */
typedef struct {
  const char* to;
  const char* from;
  const char* hex;
} Fixed;

static const Fixed kFixed[] = {
    /* UTF-8 to UTF-16: valid text, then each kind of bad sequence in the
     * middle and at the end. */
    {"UTF-16LE", "UTF-8", "41 c3a9 e697a5 f09f9880 7a"},
    {"UCS-2LE", "UTF-8", "41 c3a9 e697a5 e69cac 7a"},
    {"UTF-16LE", "UTF-8", "41 c0af 42"},          /* overlong "/" */
    {"UTF-16LE", "UTF-8", "41 e080af 42"},        /* overlong, 3 bytes */
    {"UTF-16LE", "UTF-8", "41 f08282ac 42"},      /* overlong, 4 bytes */
    {"UTF-16LE", "UTF-8", "41 eda080 42"},        /* U+D800 */
    {"UTF-16LE", "UTF-8", "41 edbfbf 42"},        /* U+DFFF */
    {"UTF-16LE", "UTF-8", "41 eda0bd edb880 42"}, /* a pair spelled as two */
    {"UTF-16LE", "UTF-8", "41 f4908080 42"},      /* above U+10FFFF */
    {"UTF-16LE", "UTF-8", "41 f7bfbfbf 42"},
    {"UTF-16LE", "UTF-8", "41 f888808080 42"}, /* the old five- and six-byte forms */
    {"UTF-16LE", "UTF-8", "41 f880808080 42"},
    {"UTF-16LE", "UTF-8", "41 fdbfbfbfbfbf 42"},
    {"UTF-16LE", "UTF-8", "41 fc83bfbfbfbf 42"},
    {"CP932", "UTF-8", "41 f4908080 42"},
    {"CP932", "UTF-8", "41 fc8480808080 42"},
    {"ISO-8859-1", "UTF-8", "41 f7bfbfbf 42"},
    {"CP932", "UTF-8", "41 f3a08081 f3a081bf 42"}, /* tag characters */
    {"CP1252", "UTF-16LE", "4100 40db01dc 4200"},
    {"UTF-16LE", "UTF-8", "41 80 42"},   /* lone continuation */
    {"UTF-16LE", "UTF-8", "41 e697 42"}, /* cut short in the middle */
    {"UTF-16LE", "UTF-8", "41 e697"},    /* cut short at the end */
    {"UTF-16LE", "UTF-8", "41 f09f98"},
    {"UTF-16LE", "UTF-8", "41 c3"},
    {"UTF-16LE", "UTF-8", "41 ff 42"},
    {"UTF-16LE", "UTF-8", "41 f8888080 80 42"},
    {"UCS-2LE", "UTF-8", "41 eda080 42"},
    {"UCS-2LE", "UTF-8", "41 e697"},
    {"UCS-2LE", "UTF-8", "41 c0af 42"},
    {"UCS-2LE", "UTF-8", "41 e080af 42"},
    {"UCS-2LE", "UTF-8", "41 80 42"},
    {"UCS-2LE", "UTF-8", "41 f4908080 42"},
    /* UTF-16 to UTF-8. */
    {"UTF-8", "UTF-16LE", "4100 e900 e565 3dd8 00de 7a00"},
    {"UTF-8", "UCS-2LE", "4100 e900 e565 2c67 7a00"},
    {"UTF-8", "UTF-16LE", "4100 00dc 4200"}, /* lone low surrogate */
    {"UTF-8", "UTF-16LE", "4100 00d8 4200"}, /* high surrogate, then no low */
    {"UTF-8", "UTF-16LE", "4100 00d8 00d8 00dc"},
    {"UTF-8", "UTF-16LE", "4100 00d8"}, /* high surrogate at the end */
    {"UTF-8", "UTF-16LE", "4100 00d8 00"},
    {"UTF-8", "UTF-16LE", "4100 42"}, /* odd byte at the end */
    {"UTF-8", "UCS-2LE", "4100 00dc 4200"},
    {"UTF-8", "UCS-2LE", "4100 42"},
    {"UTF-8", "UTF-16LE", "fffe 4100 feff"}, /* no byte order marks here */
    /* Code page 932 to Unicode, as the Jet files and the settings file hold. */
    {"UTF-8", "CP932", "93fa 967b 8cea 82cc 8345 8342 8393 8368 8345 b3 b2 dd 5c 7e 41"},
    {"UTF-16LE", "CP932", "93fa 967b 8cea 82cc b3 5c 7e 41"},
    {"UTF-8", "CP932", "8140 817c 815f 8160 8161 8191 8192 81ca 8790 879a ed40 fa40 fa54 fa5b"},
    {"UTF-8", "CP932", "41 80 42"},
    {"UTF-8", "CP932", "41 a0 42"},
    {"UTF-8", "CP932", "41 fd 42"},
    {"UTF-8", "CP932", "41 8120 42"}, /* lead byte, then no trail byte */
    {"UTF-8", "CP932", "41 857f 42"},
    {"UTF-8", "CP932", "41 8540 42"}, /* unassigned double-byte */
    {"UTF-8", "CP932", "41 f040 f9fc 42"},
    {"UTF-8", "CP932", "41 93"}, /* lead byte at the end */
    {"UTF-16LE", "CP932", "41 e0"},
    {"UTF-8", "MS932", "82a0 82a2"},
    {"UTF-8", "WINDOWS-31J", "82a0 82a2"},
    /* Unicode to code page 932. */
    {"CP932", "UTF-8", "e697a5 e69cac e8aa9e efbdb1 5c 7e 41"},
    {"CP932", "UTF-16LE", "e565 2c67 9e8a 71ff 5c00 7e00 4100"},
    {"CP932", "UTF-8", "41 c2a5 42"},   /* ¥ */
    {"CP932", "UTF-8", "41 e280be 42"}, /* ‾ */
    {"CP932", "UTF-8", "41 e28094 e28095 e28096 e288a5 42"},
    {"CP932", "UTF-8", "41 e28892 efbc8d 42"},
    {"CP932", "UTF-8", "41 e3809c efbd9e 42"},
    {"CP932", "UTF-8", "41 c2a2 c2a3 c2ac efbfa0 efbfa1 efbfa2 42"},
    {"CP932", "UTF-8", "41 c3a9 42"},     /* é: not in code page 932 */
    {"CP932", "UTF-8", "41 f09f9880 42"}, /* 😀 */
    {"CP932", "UTF-16LE", "4100 3dd8 00de 4200"},
    {"CP932", "UTF-8", "41 c280 42"},    /* U+0080 */
    {"CP932", "UTF-8", "41 ef a3b0 42"}, /* U+F8F0 */
    {"CP932", "UTF-8", "41 ee8080 42"},  /* U+E000 */
    {"CP932", "UTF-8", "41 e697"},
    {"CP932", "UTF-8", "41 eda080 42"},
    {"CP932", "UTF-8", "e697a5 c0af"},
    {"SHIFT_JIS", "UTF-8", "e697a5 e69cac"},
    /* Code page 1252 and Latin-1. */
    {"UTF-8", "CP1252", "41 80 81 8d 8f 90 9d 9f a0 e9 ff"},
    {"UTF-8", "CP1252", "41 e9 80 42"},
    {"UTF-8", "CP1252", "41 81 42"},
    {"CP1252", "UTF-8", "41 c3a9 e282ac c5be 42"},
    {"CP1252", "UTF-8", "41 c281 42"},
    {"CP1252", "UTF-8", "41 e697a5 42"},
    {"UTF-8", "ISO-8859-1", "41 80 9f a0 e9 ff"},
    {"ISO-8859-1", "UTF-8", "41 c280 c3bf 42"},
    {"ISO-8859-1", "UTF-8", "41 e282ac 42"},
    {"LATIN1", "WINDOWS-1252", "41 e9 80 42"},
    {"WINDOWS-1252", "LATIN1", "41 e9 80 42"},
    /* Between the code pages, without passing through UTF-8. */
    {"CP932", "CP1252", "41 e9 42"},
    {"CP1252", "CP932", "41 93fa 42"},
    {"CP932", "ISO-8859-1", "41 a5 42"},
    {"UTF-16LE", "ISO-8859-1", "41 e9 ff"},
    /* A conversion to the same code checks its input all the same. */
    {"UTF-8", "UTF-8", "41 e697a5 c0af"},
    {"UTF-8", "UTF-8", "41 f4908080 42"},
    {"CP932", "CP932", "41 93fa 80 42"},
    {"UTF-16LE", "UTF-16LE", "4100 00dc"},
};

static void SectionFixed(void) {
  for (size_t i = 0; i < sizeof kFixed / sizeof kFixed[0]; ++i) {
    byte in[128];
    size_t n = FromHex(kFixed[i].hex, in);
    iconv_t cd = Open(kFixed[i].to, kFixed[i].from);
    char key[256];
    snprintf(key, sizeof key, "fixed %s<-%s %s", kFixed[i].to, kFixed[i].from, kFixed[i].hex);
    Outcome full = Case(cd, key, in, n, 96);
    /* Every room from none to one more than the whole output took. */
    for (size_t room = 0; room <= full.produced + 1; ++room) {
      snprintf(key, sizeof key, "fixed %s<-%s %s room=%zu", kFixed[i].to, kFixed[i].from,
               kFixed[i].hex, room);
      CaseFree(cd, key, in, n, room);
    }
    free(full.out);
    iconv_close(cd);
  }
}

/* Converts all of `in` as libmdb and Cp932.cpp do: call after call, with
 * `chunk` bytes of room each; on an error other than E2BIG, skip `skip` bytes
 * (0: as many as the UTF-8 lead byte says) and write '?'. Prints the calls'
 * statuses and the whole output. */
static void Drive(iconv_t cd, const char* key, const byte* in, size_t in_n, size_t chunk,
                  size_t skip) {
  byte* input = malloc(in_n + 1);
  byte* out = malloc(in_n * 4 + 16);
  if (!input || !out) Fail("out of memory");
  memcpy(input, in, in_n);
  size_t out_n = 0;
  char* src = (char*)input;
  size_t left = in_n;
  printf("%s =>", key);
  iconv(cd, NULL, NULL, NULL, NULL);
  int calls = 0;
  while (left > 0) {
    byte buffer[64];
    char* dst = (char*)buffer;
    size_t avail = chunk;
    errno = 0;
    size_t r = iconv(cd, &src, &left, &dst, &avail);
    int e = r == (size_t)-1 ? errno : 0;
    ++calls;
    memcpy(out + out_n, buffer, (size_t)((byte*)dst - buffer));
    out_n += (size_t)((byte*)dst - buffer);
    if (r == (size_t)-1 && e != E2BIG) {
      printf(" %s@%zu", ErrnoName(e) ? ErrnoName(e) : "errno?", in_n - left);
      size_t n = skip;
      if (n == 0) {
        byte lead = *(byte*)src;
        n = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
      }
      if (n > left) n = left;
      src += n;
      left -= n;
      out[out_n++] = '?';
    } else if (r == (size_t)-1 && dst == (char*)buffer) {
      /* The room is too small for the next character. */
      printf(" stuck@%zu", in_n - left);
      break;
    }
  }
  printf(" calls=%d ", calls);
  PrintHex(out, out_n);
  putchar('\n');
  free(input);
  free(out);
}

static void SectionDrive(void) {
  static const struct {
    const char* to;
    const char* from;
    size_t skip;
    const char* hex;
  } kLoops[] = {
      /* libmdb, Jet 4: UCS-2LE text to UTF-8, two bytes skipped. */
      {"UTF-8", "UCS-2LE", 2, "4100 e900 e565 00dc 2c67 3dd8 00de 7a00 00d8"},
      {"UTF-8", "UCS-2LE", 2, "4100 42"},
      /* libmdb, Jet 3: code page 932 text to UTF-8, one byte skipped. */
      {"UTF-8", "CP932", 1, "93fa 967b 80 8cea a0 8120 b1 fd 82"},
      /* Cp932.cpp's ToCp932: UTF-8 to 932, skipping a UTF-8 character. */
      {"CP932", "UTF-8", 0, "e697a5 c3a9 e69cac f09f9880 c2a5 e28094 41 e697"},
      {"UCS-2LE", "UTF-8", 0, "41 c3a9 c0af e697a5 eda080 7a"},
  };
  static const size_t kChunks[] = {1, 2, 3, 4, 5, 7, 64};
  for (size_t i = 0; i < sizeof kLoops / sizeof kLoops[0]; ++i) {
    byte in[128];
    size_t n = FromHex(kLoops[i].hex, in);
    iconv_t cd = Open(kLoops[i].to, kLoops[i].from);
    for (size_t c = 0; c < sizeof kChunks / sizeof kChunks[0]; ++c) {
      char key[256];
      snprintf(key, sizeof key, "drive %s<-%s skip=%zu chunk=%zu %s", kLoops[i].to, kLoops[i].from,
               kLoops[i].skip, kChunks[c], kLoops[i].hex);
      Drive(cd, key, in, n, kChunks[c], kLoops[i].skip);
    }
    iconv_close(cd);
  }
}

/* A sequence that `code` refuses as input, or NULL when it has none. */
static const char* BadSequence(const char* code) {
  if (strcmp(code, "UTF-8") == 0) return "c0af";
  if (strcmp(code, "UTF-16LE") == 0 || strcmp(code, "UCS-2LE") == 0) return "00dc";
  if (strcmp(code, "CP932") == 0) return "80";
  if (strcmp(code, "CP1252") == 0) return "81";
  return NULL;
}

/* Long runs of ASCII, as the Jet question files hold, with room cut at
 * several points, and with one other character after the first quarter. */
static void SectionLong(void) {
  enum { kLength = 20000 };
  byte* text = malloc(kLength);
  if (!text) Fail("out of memory");
  for (size_t i = 0; i < kLength; ++i) text[i] = (byte)(0x20 + (i * 7) % 95);
  static const char* const kPairs[][2] = {
      {"UTF-8", "UCS-2LE"}, {"UCS-2LE", "UTF-8"}, {"UTF-16LE", "UTF-8"},   {"UTF-8", "UTF-16LE"},
      {"UTF-8", "CP932"},   {"CP932", "UTF-8"},   {"UCS-2LE", "CP932"},    {"CP932", "UCS-2LE"},
      {"CP932", "CP1252"},  {"CP1252", "UTF-8"},  {"UTF-8", "ISO-8859-1"},
  };
  for (size_t p = 0; p < sizeof kPairs / sizeof kPairs[0]; ++p) {
    const char* to = kPairs[p][0];
    const char* from = kPairs[p][1];
    /* The input is made with UTF-16LE where it is UCS-2LE, so that it is
     * the same whichever UCS-2LE the converter has. */
    iconv_t make = Open(strcmp(from, "UCS-2LE") == 0 ? "UTF-16LE" : from, "UTF-8");
    iconv_t cd = Open(to, from);
    Outcome ascii = Call(make, text, kLength, kLength * 2);
    if (ascii.ret != 0) Fail("ASCII did not convert");
    const size_t n = ascii.produced;
    static const size_t kRooms[] = {0, 1, 2, 3, 4095, 4096, 4097, 19999, 20000, 40000, 40001};
    for (size_t r = 0; r < sizeof kRooms / sizeof kRooms[0]; ++r) {
      char key[128];
      snprintf(key, sizeof key, "long %s<-%s ascii room=%zu", to, from, kRooms[r]);
      CaseFree(cd, key, ascii.out, n, kRooms[r]);
    }
    /* A character that converts to some codes and not to others, and a bad
     * sequence. */
    static const uint32_t kBreaks[] = {0x65E5, 0xE9, 0x20AC, 0x1F600};
    enum { kBreakCount = sizeof kBreaks / sizeof kBreaks[0] };
    const size_t head = n / 4;
    for (size_t b = 0; b <= kBreakCount; ++b) {
      byte one[8];
      size_t one_n = 0;
      if (b < kBreakCount) {
        byte utf8[4];
        Outcome c = Call(make, utf8, PutUtf8(kBreaks[b], utf8), 8);
        if (c.ret == (size_t)-1) {
          free(c.out);
          continue; /* `from` has no such character */
        }
        one_n = c.produced;
        memcpy(one, c.out, one_n);
        free(c.out);
      } else {
        if (!BadSequence(from)) continue;
        one_n = FromHex(BadSequence(from), one);
      }
      byte* mixed = malloc(n + one_n);
      if (!mixed) Fail("out of memory");
      memcpy(mixed, ascii.out, head);
      memcpy(mixed + head, one, one_n);
      memcpy(mixed + head + one_n, ascii.out + head, n - head);
      char key[128];
      snprintf(key, sizeof key, "long %s<-%s break=%zu", to, from, b);
      CaseFree(cd, key, mixed, n + one_n, kLength * 4);
      free(mixed);
    }
    free(ascii.out);
    iconv_close(cd);
    iconv_close(make);
  }
  free(text);
}

/* Every one-byte and two-byte sequence decoded from code page 932, one
 * character at a time as Cp932.cpp does. */
static void SweepDecode932(const char* to) {
  iconv_t cd = Open(to, "CP932");
  char key[64];
  for (unsigned b = 0; b < 0x100; ++b) {
    byte in[1] = {(byte)b};
    snprintf(key, sizeof key, "932>%s %02x", to, b);
    CaseFree(cd, key, in, 1, 16);
  }
  for (unsigned w = 0; w < 0x10000; ++w) {
    byte in[2] = {(byte)(w >> 8), (byte)w};
    snprintf(key, sizeof key, "932>%s %04x", to, w);
    CaseFree(cd, key, in, 2, 16);
  }
  iconv_close(cd);
}

/* Cp932.cpp's FromCp932 keeps a character only when it encodes back to the
 * same bytes; this prints, for each sequence that decodes, what it encodes
 * back to. */
static void SweepRoundTrip932(void) {
  iconv_t decode = Open("UTF-16LE", "CP932");
  iconv_t encode = Open("CP932", "UTF-16LE");
  for (unsigned w = 0; w < 0x10000; ++w) {
    byte lead = (byte)(w >> 8);
    int two = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    if (w < 0x100 ? 0 : !two) continue;
    byte in[2];
    size_t n;
    if (w < 0x100) {
      in[0] = (byte)w;
      n = 1;
    } else {
      in[0] = lead;
      in[1] = (byte)w;
      n = 2;
    }
    Outcome d = Call(decode, in, n, 16);
    if (d.ret != (size_t)-1) {
      Outcome e = Call(encode, d.out, d.produced, 16);
      printf("roundtrip932 %0*x => ", (int)(n * 2), w);
      if (e.ret == (size_t)-1) {
        PrintStatus(e.ret, e.err);
      } else if (e.produced == n && memcmp(e.out, in, n) == 0) {
        printf("same");
      } else {
        PrintHex(e.out, e.produced);
      }
      putchar('\n');
      free(e.out);
    }
    free(d.out);
  }
  iconv_close(decode);
  iconv_close(encode);
}

/* Every UTF-16 unit on its own, and a sample of supplementary characters,
 * converted from UTF-16LE (or UCS-2LE) to `to`. */
static void SweepFromUtf16(const char* to, const char* from) {
  iconv_t cd = Open(to, from);
  char key[64];
  for (uint32_t u = 0; u < 0x10000; ++u) {
    byte in[2];
    snprintf(key, sizeof key, "%s>%s U+%04lX", from, to, (unsigned long)u);
    CaseFree(cd, key, in, PutUnit(u, in), 16);
  }
  uint32_t sample[200];
  size_t count = SupplementarySample(sample);
  for (size_t i = 0; i < count; ++i) {
    byte in[4];
    snprintf(key, sizeof key, "%s>%s U+%04lX", from, to, (unsigned long)sample[i]);
    CaseFree(cd, key, in, PutUtf16(sample[i], in), 16);
  }
  iconv_close(cd);
}

/* Every scalar value of the BMP, and a sample of supplementary ones, converted
 * from UTF-8 to `to`. */
static void SweepFromUtf8(const char* to) {
  iconv_t cd = Open(to, "UTF-8");
  char key[64];
  for (uint32_t c = 0; c < 0x10000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    byte in[4];
    snprintf(key, sizeof key, "UTF-8>%s U+%04lX", to, (unsigned long)c);
    CaseFree(cd, key, in, PutUtf8(c, in), 16);
  }
  uint32_t sample[200];
  size_t count = SupplementarySample(sample);
  for (size_t i = 0; i < count; ++i) {
    byte in[4];
    snprintf(key, sizeof key, "UTF-8>%s U+%04lX", to, (unsigned long)sample[i]);
    CaseFree(cd, key, in, PutUtf8(sample[i], in), 16);
  }
  iconv_close(cd);
}

/* One case of SweepBadUtf8: with room to spare, and with room for less than
 * a UTF-16 unit, which tells whether the sequence was refused as it was read
 * (EILSEQ) or read as a value and refused by the encoder (E2BIG first). */
static void BadUtf8Case(iconv_t cd, const char* key, const byte* in, size_t n) {
  char small[80];
  CaseFree(cd, key, in, n, 16);
  snprintf(small, sizeof small, "%s room=1", key);
  CaseFree(cd, small, in, n, 1);
}

/* Bad and cut-short UTF-8: every one- and two-byte sequence that does not
 * start with ASCII, three-byte sequences after the leads where the rules
 * change, and four-, five- and six-byte forms. */
static void SweepBadUtf8(void) {
  iconv_t cd = Open("UTF-16LE", "UTF-8");
  char key[64];
  for (unsigned a = 0x80; a < 0x100; ++a) {
    byte in[1] = {(byte)a};
    HexKey(key, sizeof key, "bad8", in, 1);
    BadUtf8Case(cd, key, in, 1);
  }
  for (unsigned a = 0x80; a < 0x100; ++a) {
    for (unsigned b = 0; b < 0x100; ++b) {
      byte in[2] = {(byte)a, (byte)b};
      HexKey(key, sizeof key, "bad8", in, 2);
      BadUtf8Case(cd, key, in, 2);
    }
  }
  static const byte kLeads3[] = {0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF};
  static const byte kThird[] = {0x41, 0x80, 0xBF, 0xC0};
  for (size_t l = 0; l < sizeof kLeads3; ++l) {
    for (unsigned b = 0; b < 0x100; ++b) {
      for (size_t t = 0; t < sizeof kThird; ++t) {
        byte in[3] = {kLeads3[l], (byte)b, kThird[t]};
        HexKey(key, sizeof key, "bad8", in, 3);
        BadUtf8Case(cd, key, in, 3);
      }
    }
  }
  static const byte kLeads4[] = {0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF7};
  static const byte kLater[] = {0x41, 0x80, 0x8F, 0x90, 0xBF, 0xC0};
  for (size_t l = 0; l < sizeof kLeads4; ++l) {
    for (unsigned b = 0x7F; b <= 0xC0; ++b) {
      for (size_t t = 0; t < sizeof kLater; ++t) {
        for (size_t f = 0; f <= sizeof kLater; ++f) {
          byte in[4] = {kLeads4[l], (byte)b, kLater[t], f < sizeof kLater ? kLater[f] : 0};
          size_t n = f < sizeof kLater ? 4 : 3;
          HexKey(key, sizeof key, "bad8", in, n);
          BadUtf8Case(cd, key, in, n);
        }
      }
    }
  }
  static const byte kLong[] = {0xF8, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
  for (size_t l = 0; l < sizeof kLong; ++l) {
    for (size_t n = 3; n <= 7; ++n) {
      byte in[8] = {kLong[l], 0x88, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80};
      HexKey(key, sizeof key, "bad8", in, n);
      BadUtf8Case(cd, key, in, n);
    }
  }
  iconv_close(cd);
}

/* UTF-16LE surrogates: every pair after three high surrogates, and a high
 * surrogate followed by what is not a low one. */
static void SweepPairs(void) {
  iconv_t cd = Open("UTF-8", "UTF-16LE");
  char key[64];
  static const uint32_t kHigh[] = {0xD800, 0xDB7F, 0xDBFF};
  for (size_t h = 0; h < sizeof kHigh / sizeof kHigh[0]; ++h) {
    for (uint32_t low = 0xDC00; low <= 0xDFFF; ++low) {
      byte in[4];
      PutUnit(kHigh[h], in);
      PutUnit(low, in + 2);
      snprintf(key, sizeof key, "pair16 %04lX %04lX", (unsigned long)kHigh[h], (unsigned long)low);
      CaseFree(cd, key, in, 4, 16);
    }
    static const uint32_t kAfter[] = {0x0000, 0x0041, 0xD7FF, 0xD800, 0xDBFF, 0xE000, 0xFFFF};
    for (size_t a = 0; a < sizeof kAfter / sizeof kAfter[0]; ++a) {
      for (size_t n = 3; n <= 4; ++n) {
        byte in[4];
        PutUnit(kHigh[h], in);
        PutUnit(kAfter[a], in + 2);
        snprintf(key, sizeof key, "pair16 %04lX %04lX cut=%zu", (unsigned long)kHigh[h],
                 (unsigned long)kAfter[a], n);
        CaseFree(cd, key, in, n, 16);
      }
    }
  }
  iconv_close(cd);
}

/* Every byte of a single-byte code page decoded, every UTF-16 unit encoded. */
static void SweepSingleByte(const char* code) {
  iconv_t cd = Open("UTF-16LE", code);
  char key[64];
  for (unsigned b = 0; b < 0x100; ++b) {
    byte in[1] = {(byte)b};
    snprintf(key, sizeof key, "%s>UTF-16LE %02x", code, b);
    CaseFree(cd, key, in, 1, 16);
  }
  iconv_close(cd);
  SweepFromUtf16(code, "UTF-16LE");
}

static const char* const kSections[] = {"open",    "reset",     "fixed",        "drive",
                                        "long",    "decode932", "roundtrip932", "encode932",
                                        "unicode", "singlebyte"};

static int Wanted(int argc, char** argv, const char* section) {
  if (argc < 2) return 1;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], section) == 0) return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
#ifdef _WIN32
  /* Lines end in "\n" alone, as on Linux. */
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  static char buffer[1 << 16];
  setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  for (int i = 1; i < argc; ++i) {
    size_t k = 0;
    while (k < sizeof kSections / sizeof kSections[0] && strcmp(argv[i], kSections[k]) != 0) ++k;
    if (k == sizeof kSections / sizeof kSections[0]) Fail("no such section");
  }

  if (Wanted(argc, argv, "open")) SectionOpen();
  if (Wanted(argc, argv, "reset")) SectionReset();
  if (Wanted(argc, argv, "fixed")) SectionFixed();
  if (Wanted(argc, argv, "drive")) SectionDrive();
  if (Wanted(argc, argv, "long")) SectionLong();
  if (Wanted(argc, argv, "decode932")) {
    SweepDecode932("UTF-16LE");
    SweepDecode932("UTF-8");
  }
  if (Wanted(argc, argv, "roundtrip932")) SweepRoundTrip932();
  if (Wanted(argc, argv, "encode932")) {
    SweepFromUtf16("CP932", "UTF-16LE");
    SweepFromUtf8("CP932");
  }
  if (Wanted(argc, argv, "unicode")) {
    SweepFromUtf16("UTF-8", "UTF-16LE");
    SweepFromUtf16("UTF-8", "UCS-2LE");
    SweepFromUtf8("UTF-16LE");
    SweepFromUtf8("UCS-2LE");
    SweepBadUtf8();
    SweepPairs();
  }
  if (Wanted(argc, argv, "singlebyte")) {
    SweepSingleByte("CP1252");
    SweepSingleByte("ISO-8859-1");
  }
  if (fflush(stdout) != 0) Fail("cannot write the output");
  return 0;
}
