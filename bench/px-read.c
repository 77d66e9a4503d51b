/* px-read FILE.DB: every record of a Paradox table read through pxlib and written as text, one
 * line a record, fields apart by commas, for dump-benchmark.sh. Blobs are left out: Debian's
 * pxlib aborts when it opens a .MB file. */
#define _GNU_SOURCE /* the unlocked stdio calls */
#include <paradox.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 2)
    return 2;
  pxdoc_t* doc = PX_new();
  if (doc == NULL || PX_open_file(doc, argv[1]) < 0)
    return 1;
  const int records = PX_get_num_records(doc);
  const int count = PX_get_num_fields(doc);
  /* The array comes from the document handle and is not freed separately here. */
  pxfield_t* fields = PX_get_fields(doc);
  char* record = malloc((size_t)doc->px_head->px_recordsize);
  /* The buffer is static because stdout is flushed at exit, after main has returned. */
  static char out[1 << 20];
  setvbuf(stdout, out, _IOFBF, sizeof out);
  for (int r = 0; r < records; ++r) {
    if (PX_get_record(doc, r, record) == NULL)
      return 1;
    /* Records carry no separators: p starts at the first field and moves on by each field's
       length. */
    char* p = record;
    for (int f = 0; f < count; ++f) {
      if (f > 0)
        putchar_unlocked(',');
      const int length = fields[f].px_flen;
      char* text = NULL;
      long whole = 0;
      short small = 0;
      double number = 0;
      char flag = 0;
      switch (fields[f].px_ftype) {
        case pxfAlpha:
          /* Here and in the cases below, a result of zero or less prints nothing, so the field
             stays empty between its commas. */
          if (PX_get_data_alpha(doc, p, length, &text) > 0 && text != NULL) {
            fputs_unlocked(text, stdout);
            /* The library allocated the text, so it goes back through the document's own free
               function. */
            doc->free(doc, text);
          }
          break;
        case pxfShort:
          if (PX_get_data_short(doc, p, length, &small) > 0)
            printf("%d", small);
          break;
        case pxfLong:
        case pxfAutoInc:
          if (PX_get_data_long(doc, p, length, &whole) > 0)
            printf("%ld", whole);
          break;
        case pxfNumber:
        case pxfCurrency:
          if (PX_get_data_double(doc, p, length, &number) > 0)
            printf("%.15g", number);
          break;
        case pxfDate:
          if (PX_get_data_long(doc, p, length, &whole) > 0) {
            int year, month, day;
            /* The stored day count is shifted to the serial day number the library call expects:
               day 1 becomes 1721426, which is 0001-01-01. */
            PX_SdnToGregorian(whole + 1721425, &year, &month, &day);
            printf("%04d-%02d-%02d", year, month, day);
          }
          break;
        case pxfLogical:
          if (PX_get_data_byte(doc, p, length, &flag) > 0)
            fputs_unlocked(flag ? "TRUE" : "FALSE", stdout);
          break;
        case pxfTimestamp:
          /* The timestamp is printed as its raw number, rounded to a whole, not as a date. */
          if (PX_get_data_double(doc, p, length, &number) > 0)
            printf("%.0f", number);
          break;
        case pxfBCD:
          /* This call takes the field's px_fdc where the others take its length. */
          if (PX_get_data_bcd(doc, (unsigned char*)p, fields[f].px_fdc, &text) > 0 && text) {
            fputs_unlocked(text, stdout);
            doc->free(doc, text);
          }
          break;
        default:
          break;
      }
      /* This must also run for types that print nothing, or every later field would be read from
         the wrong place. */
      p += length;
    }
    putchar_unlocked('\n');
  }
  free(record);
  PX_close(doc);
  PX_delete(doc);
  return 0;
}
