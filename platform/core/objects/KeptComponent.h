#pragma once

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv::core {

// The first live T on an object, found once and kept, for code that reads it every frame: searching an
// object's components by type costs a failed type test per component. It is found again when asked about
// another object, or once the kept object or component is gone. An object's components are set when it is
// built, so a miss is kept as well, until the object changes.
template <class T> class KeptComponent {
public:
    T* Of(GameObject* owner) {
        if (owner == nullptr) {
            owner_.reset();
            kept_.reset();
            return nullptr;
        }
        if (owner_.get() != owner || (found_ && !kept_)) {
            owner_ = owner;
            kept_ = owner->GetComponent<T>();
            found_ = static_cast<bool>(kept_);
        }
        return kept_.get();
    }

private:
    Ref<GameObject> owner_;
    Ref<T> kept_;
    bool found_ = false;
};

} // namespace tv::core
