#pragma once

#include "database/engine/RecordOrder.h"

namespace qdl::test {

// The limits of the orders made while it lives.
class OrderLimitsFor {
 public:
  explicit OrderLimitsFor(db::OrderLimits limits) : saved_(db::DefaultOrderLimits()) {
    db::DefaultOrderLimits() = limits;
  }
  ~OrderLimitsFor() { db::DefaultOrderLimits() = saved_; }
  OrderLimitsFor(const OrderLimitsFor&) = delete;
  OrderLimitsFor& operator=(const OrderLimitsFor&) = delete;

 private:
  db::OrderLimits saved_;
};

}  // namespace qdl::test
