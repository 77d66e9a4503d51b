#pragma once

#include <memory>
#include <utility>

namespace qdl {

// The user's request to stop long work, which the work asks between its steps. Copies share
// one request: the control that stops the work holds one, the work another.
class StopToken {
 public:
  StopToken() : requested_(std::make_shared<bool>(false)) {}

  bool Requested() const { return *requested_; }
  void Request() { *requested_ = true; }

 private:
  std::shared_ptr<bool> requested_;
};

}  // namespace qdl
