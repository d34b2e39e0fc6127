#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tv::services {

// One life-cycle event of an advert object: handlers added on the main thread, raised by the ad SDK on its
// own thread. The SDK raises only while the main thread waits for it at the end of a frame, so adding and
// raising never overlap.
template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    AdEvent& operator+=(Handler handler) {
        if (handler) {
            handlers_.push_back(std::move(handler));
        }
        return *this;
    }
    void Raise(const Args&... args) const {
        for (const Handler& handler : handlers_) {
            handler(args...);
        }
    }
    std::size_t size() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

} // namespace tv::services
