#pragma once

namespace qdl::db {

// The characters of bytes 0x80 to 0xFF of a single-byte code page (U+FFFD where the page has no
// character), or nullptr when the page is not one of the generated ones. Bytes below 0x80 are
// ASCII in every page listed.
const char16_t* GeneratedSingleByteTable(int codePage);

// The same for the two DOS pages that have no Python codec: Mazovia (620) and Kamenicky (895).
const char16_t* HandMadeSingleByteTable(int codePage);

}  // namespace qdl::db
