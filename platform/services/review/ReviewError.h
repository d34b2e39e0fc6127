#pragma once

namespace tv::services {

// Why the in-app review service turned down a request or a launch; None when it went through.
enum class ReviewError {
    None,
    // The store app is missing or can't be reached on this device.
    ServiceUnavailable,
    // The launch was given no flow information, or information that was already used.
    InvalidRequest,
    // The service failed for a reason of its own.
    Internal,
};

} // namespace tv::services
