#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tv::ui {

// A list of bound calls that a widget runs, in the order they were added, when the player acts on it.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener. An empty call is not added.
    int AddListener(Listener listener) {
        if (!listener) {
            return 0;
        }
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }

    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
    }

    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Runs the listeners as they stood when the call began: a listener that adds or removes listeners, or
    // destroys the widget's object, changes only later calls.
    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& entry : snapshot) {
            entry.call(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener call;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

} // namespace tv::ui
