/*
 * Reads the table header and field descriptors, prints the column names, then streams the records
 * in blocks and turns each field into CSV text by its type letter. The memo handle and block size
 * are file-level state that main sets before the record loop, because put_memo relies on both and
 * also reuses one growing buffer between calls. All output goes through a large stdout buffer, and
 * the unlocked calls suit it because the program runs a single thread.
 */
#define _GNU_SOURCE /* the unlocked stdio calls */
/* dbf-csv FILE.DBF: a minimal C loop writing the CSV of quendel --dump-table for the dBase
 * tables of qdl-sample-gen (types C, N, F, D, L and M/B memos in a dBase IV .DBT; text copied as
 * it is), the yardstick of dump-benchmark.sh. No checks beyond what the loop needs to run. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The offset counts from the start of the record, including the deletion flag in byte 0. */
struct field {
  char type;
  int offset, length;
};

static FILE* memo;
/* This default stays in force when the memo header is short or gives a size below 64. */
static unsigned memoBlock = 512;
static char* memoBuffer;
static size_t memoCapacity;

/* The first loop stops at the first character that needs quoting, so plain text goes out in one
   write. Otherwise inner quotes are doubled: a"b becomes "a""b". */
static void put_quoted(const char* p, size_t n, FILE* out) {
  int quote = 0;
  for (size_t i = 0; i < n && !quote; ++i)
    quote = p[i] == ',' || p[i] == '"' || p[i] == '\r' || p[i] == '\n';
  if (!quote) {
    fwrite_unlocked(p, 1, n, out);
    return;
  }
  putc_unlocked('"', out);
  for (size_t i = 0; i < n; ++i) {
    if (p[i] == '"')
      putc_unlocked('"', out);
    putc_unlocked(p[i], out);
  }
  putc_unlocked('"', out);
}

/* The field holds a block number in ASCII digits, and padding is skipped. With 512-byte blocks, "
   12" seeks to byte 6144; a blank field gives block 0 and writes nothing. */
static void put_memo(const char* p, int length, char type, FILE* out) {
  unsigned block = 0;
  for (int i = 0; i < length; ++i)
    if (p[i] >= '0' && p[i] <= '9')
      block = block * 10 + (unsigned)(p[i] - '0');
  if (block == 0 || memo == NULL)
    return;
  unsigned char head[8];
  fseek(memo, (long)block * memoBlock, SEEK_SET);
  if (fread(head, 1, 8, memo) != 8)
    return;
  /* The stored little-endian length includes the 8 bytes just read, so a stored 13 means 5 bytes
     of content. */
  size_t n = (size_t)(head[4] | head[5] << 8 | head[6] << 16 | (unsigned)head[7] << 24) - 8;
  if (n > memoCapacity)
    memoBuffer = realloc(memoBuffer, memoCapacity = n);
  /* Taking the count actually read limits the output of a memo cut short by the end of the file. */
  n = fread(memoBuffer, 1, n, memo);
  if (type == 'M') {
    put_quoted(memoBuffer, n, out);
  } else {
    for (size_t i = 0; i < n; ++i)
      fprintf(out, "%02x", (unsigned char)memoBuffer[i]);
  }
}

int main(int argc, char** argv) {
  if (argc != 2)
    return 2;
  FILE* in = fopen(argv[1], "rb");
  if (in == NULL)
    return 1;
  unsigned char header[32];
  if (fread(header, 1, 32, in) != 32)
    return 1;
  const unsigned records = header[4] | header[5] << 8 | header[6] << 16 | (unsigned)header[7] << 24;
  const int headerLength = header[8] | header[9] << 8;
  const int recordLength = header[10] | header[11] << 8;
  struct field fields[256];
  int count = 0, offset = 1;
  unsigned char descriptor[32];
  static char out[1 << 20];
  setvbuf(stdout, out, _IOFBF, sizeof out);
  /* The first byte is read alone because the 0x0D that ends the list is not followed by a full
     descriptor. */
  while (fread(descriptor, 1, 1, in) == 1 && descriptor[0] != 0x0D) {
    if (fread(descriptor + 1, 1, 31, in) != 31)
      return 1;
    fields[count] = (struct field){(char)descriptor[11], offset, descriptor[16]};
    offset += descriptor[16];
    /* The precision bounds a name that fills all 11 bytes without a terminator. */
    printf("%s%.11s", count ? "," : "", (const char*)descriptor);
    ++count;
  }
  fputs("\r\n", stdout);
  char path[4096];
  /* Only the last three characters are replaced, so the argument must end in a three-letter
     extension: ITEMS.DBF gives ITEMS.DBT. */
  snprintf(path, sizeof path, "%.*sDBT", (int)strlen(argv[1]) - 3, argv[1]);
  memo = fopen(path, "rb");
  if (memo != NULL) {
    unsigned char memoHeader[32];
    if (fread(memoHeader, 1, 32, memo) == 32 && (memoHeader[20] | memoHeader[21] << 8) >= 64)
      memoBlock = memoHeader[20] | memoHeader[21] << 8;
  }
  fseek(in, headerLength, SEEK_SET);
  const size_t perRead = 4096;
  char* chunk = malloc(perRead * (size_t)recordLength);
  for (unsigned done = 0; done < records;) {
    /* With the record as the item size, got counts whole records and a partial one at the end is
       dropped. */
    const size_t got = fread(chunk, (size_t)recordLength, perRead, in);
    if (got == 0)
      break;
    for (size_t r = 0; r < got; ++r) {
      const char* record = chunk + r * (size_t)recordLength;
      /* Deleted records are skipped but still count towards done, as got covers them too. */
      if (record[0] == '*')
        continue;
      for (int f = 0; f < count; ++f) {
        if (f > 0)
          putchar_unlocked(',');
        const char* p = record + fields[f].offset;
        int begin = 0, end = fields[f].length;
        while (end > 0 && (p[end - 1] == ' ' || p[end - 1] == 0))
          --end;
        switch (fields[f].type) {
          case 'C':
            put_quoted(p, (size_t)end, stdout);
            break;
          case 'N':
          case 'F': {
            while (begin < end && p[begin] == ' ')
              ++begin;
            int point = 0;
            for (int i = begin; i < end; ++i)
              point |= p[i] == '.';
            /* Zeros are cut only after a point, so 100 stays whole. 12.500 becomes 12.5, 3.00
               becomes 3, and .00 shrinks to nothing and is written as 0. */
            if (point) {
              while (end > begin && p[end - 1] == '0')
                --end;
              if (end > begin && p[end - 1] == '.')
                --end;
              if (end == begin)
                putchar_unlocked('0');
            }
            fwrite_unlocked(p + begin, 1, (size_t)(end - begin), stdout);
            break;
          }
          case 'D':
            /* A blank date was trimmed to length 0 above and leaves the field empty. */
            if (end == 8) {
              const char date[10] = {p[0], p[1], p[2], p[3], '-', p[4], p[5], '-', p[6], p[7]};
              fwrite_unlocked(date, 1, 10, stdout);
            }
            break;
          case 'L':
            if (*p == 'T' || *p == 't' || *p == 'Y' || *p == 'y')
              fwrite_unlocked("TRUE", 1, 4, stdout);
            else if (*p == 'F' || *p == 'f' || *p == 'N' || *p == 'n')
              fwrite_unlocked("FALSE", 1, 5, stdout);
            break;
          default:
            put_memo(p, fields[f].length, fields[f].type, stdout);
            break;
        }
      }
      fwrite_unlocked("\r\n", 1, 2, stdout);
    }
    done += (unsigned)got;
  }
  return 0;
}
