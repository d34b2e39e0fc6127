/*
 * Answers through the owning object, so none of these calls work in a component's constructor,
 * where owner_ is still null.
 */
#include "platform/core/objects/Component.h"

#include "platform/core/objects/GameObject.h"

namespace tv::core {

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}
const std::string& Component::name() const {
    return owner_->name;
}
bool Component::CompareTag(const std::string& tag) const {
    return owner_->CompareTag(tag);
}

} // namespace tv::core
