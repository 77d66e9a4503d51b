// zlib compression for PDF streams.
#include "output/pdf/Deflate.h"

#include <zlib.h>

#include <stdexcept>

namespace qdl::pdf {

// compressBound gives the worst-case size, so the output buffer cannot be too small. The size
// variable goes in as the buffer's capacity and comes back as the number of bytes written.
void Deflate(std::string_view data, int level, std::string& out) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  out.resize(size);
  const int result = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                               reinterpret_cast<const Bytef*>(data.data()),
                               static_cast<uLong>(data.size()), level);
  if (result != Z_OK)
    throw std::runtime_error("zlib could not compress a PDF stream");
  // Cuts off the unused rest of the worst-case buffer.
  out.resize(size);
}

}  // namespace qdl::pdf
