#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/core/text/TextCache.h"
#include "platform/ui/Text.h"

namespace tv {

// The driving scene's coin display: the stored balance with its thousands grouped ("12,345"), formatted again
// only when the balance changes.
class CoinDisplay {
public:
    void Show(const core::Ref<ui::Text>& text);

private:
    core::TextCache<int> shown_;
};

} // namespace tv
