#pragma once

#include <cstdint>

namespace tv::services {

// The ticket a successful review-flow request hands back; a launch needs it, and each ticket launches once.
class ReviewInfo {
public:
    explicit ReviewInfo(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_;
};

} // namespace tv::services
