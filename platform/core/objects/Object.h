#pragma once

#include <memory>

namespace tv::core {

// Shared between an object and every reference to it, so a reference can tell that its target is gone.
struct LifeToken {
    bool alive = true;
};

// Base of everything that lives in a scene and can be destroyed: game objects and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    // References outlive their targets (a static cache may name an object of an engine that has since been
    // torn down), so freeing an object must also make every reference to it read empty.
    virtual ~Object() { token_->alive = false; }

    // False from the moment the object is marked for destruction, though its memory lives to the end of the
    // frame.
    bool alive() const { return alive_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

private:
    friend class Engine;
    void markDead() {
        alive_ = false;
        token_->alive = false;
    }

    bool alive_ = true;
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

} // namespace tv::core
