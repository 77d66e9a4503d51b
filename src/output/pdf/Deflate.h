#pragma once

#include <string>
#include <string_view>

namespace qdl::pdf {

// Compresses bytes into a zlib stream (what a PDF /FlateDecode filter reads) at a zlib level
// from 1 (fastest) to 9 (smallest), replacing the contents of out. Throws std::runtime_error
// when zlib fails, which it does only when memory runs out.
void Deflate(std::string_view data, int level, std::string& out);

}  // namespace qdl::pdf
