// Where a server password comes from when the server asks for one.
#include "database/engine/PasswordSource.h"

namespace qdl::db {

namespace {
// One program, one user: every connect of the process asks the same source.
PasswordSource* current = nullptr;
}  // namespace

PasswordSource* CurrentPasswordSource() {
  return current;
}

UsePasswordSource::UsePasswordSource(PasswordSource& source) : previous_(current) {
  current = &source;
}

UsePasswordSource::~UsePasswordSource() {
  current = previous_;
}

}  // namespace qdl::db
