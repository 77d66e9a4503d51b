#pragma once

#include "database/DatabaseError.h"
#include "database/TableReader.h"

namespace qdl::fuzz {

// Reads every value of every record; a TableError is the expected end of a damaged input.
inline void ReadAll(db::TableReader& reader) {
  const int fields = static_cast<int>(reader.Fields().size());
  while (reader.Next()) {
    for (int i = 0; i < fields; ++i)
      reader.Get(i);
  }
  reader.Warnings();
}

}  // namespace qdl::fuzz
