/* dbf-top FILE.DBF FIELD ROWS: the floor of a sorted report's first page, for first-page.sh.
 * One pass over the records keeps the ROWS smallest values of a numeric field (N or F) in a
 * heap, ties in file order; then it reads those records again by their places and writes their
 * bytes, one line each. No checks beyond what the loop needs to run. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

struct kept {
  double key;
  long record;
};

static int later(const struct kept* a, const struct kept* b) {
  return a->key > b->key || (a->key == b->key && a->record > b->record);
}

static void sift_down(struct kept* heap, int count, int at) {
  for (;;) {
    int largest = at;
    const int left = 2 * at + 1, right = left + 1;
    if (left < count && later(&heap[left], &heap[largest]))
      largest = left;
    if (right < count && later(&heap[right], &heap[largest]))
      largest = right;
    if (largest == at)
      return;
    const struct kept swap = heap[at];
    heap[at] = heap[largest];
    heap[largest] = swap;
    at = largest;
  }
}

static int by_order(const void* a, const void* b) {
  return later(a, b) ? 1 : later(b, a) ? -1 : 0;
}

int main(int argc, char** argv) {
  if (argc != 4)
    return 2;
  FILE* file = fopen(argv[1], "rb");
  unsigned char header[32];
  if (file == NULL || fread(header, 1, 32, file) != 32)
    return 1;
  const long records = header[4] | header[5] << 8 | header[6] << 16 | (long)header[7] << 24;
  const int headerLength = header[8] | header[9] << 8;
  const int recordLength = header[10] | header[11] << 8;
  int offset = 1, length = -1;
  unsigned char descriptor[32];
  while (fread(descriptor, 1, 32, file) == 32 && descriptor[0] != 0x0d) {
    if (strncasecmp((const char*)descriptor, argv[2], 11) == 0) {
      length = descriptor[16];
      break;
    }
    offset += descriptor[16];
  }
  const int rows = atoi(argv[3]);
  if (length < 0 || rows <= 0)
    return 1;
  struct kept* heap = malloc(sizeof(struct kept) * (size_t)rows);
  int count = 0;
  const size_t batch = 4096;
  char* buffer = malloc(batch * (size_t)recordLength);
  char text[64];
  fseek(file, headerLength, SEEK_SET);
  for (long record = 0; record < records;) {
    const size_t got = fread(buffer, (size_t)recordLength, batch, file);
    if (got == 0)
      break;
    for (size_t i = 0; i < got; ++i, ++record) {
      const char* p = buffer + i * (size_t)recordLength;
      if (p[0] == '*')
        continue;
      memcpy(text, p + offset, (size_t)length);
      text[length] = '\0';
      const struct kept row = {strtod(text, NULL), record};
      if (count < rows) {
        heap[count++] = row;
        if (count == rows)
          for (int at = rows / 2 - 1; at >= 0; --at)
            sift_down(heap, rows, at);
      } else if (later(&heap[0], &row)) {
        heap[0] = row;
        sift_down(heap, rows, 0);
      }
    }
  }
  qsort(heap, (size_t)count, sizeof(struct kept), by_order);
  for (int i = 0; i < count; ++i) {
    fseek(file, headerLength + heap[i].record * recordLength, SEEK_SET);
    if (fread(buffer, 1, (size_t)recordLength, file) != (size_t)recordLength)
      return 1;
    fwrite(buffer + 1, 1, (size_t)recordLength - 1, stdout);
    putchar('\n');
  }
  return 0;
}
