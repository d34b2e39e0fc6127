#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tv::core {

// A text as last made from a key, made again only when the key changes: a label set every frame from a value
// that seldom changes would otherwise format the same text sixty times a second. The key is what the text
// shows (the coins, the whole seconds), not the raw value behind it.
template <class Key> class TextCache {
public:
    template <class Make> const std::string& Get(const Key& key, Make&& make) {
        if (!key_ || !(*key_ == key)) {
            text_ = std::forward<Make>(make)();
            key_ = key;
        }
        return text_;
    }

private:
    std::optional<Key> key_;
    std::string text_;
};

} // namespace tv::core
