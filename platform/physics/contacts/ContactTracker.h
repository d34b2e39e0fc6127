#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace tv::physics {

class Collider;

// The pairs of colliders that touch after a physics step, compared with the pairs of the step before, so that
// each contact is told as enter once, then stay every step, then exit once. Pairs are keyed by the colliders'
// ids, so the order of events is the same on every run.
class ContactTracker {
public:
    enum class Phase { Enter, Stay, Exit };

    // One point of a pair; the normal points toward the pair's first collider.
    struct Touch {
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        float separation = 0.0f;
    };

    struct Event {
        Phase phase = Phase::Enter;
        Collider* first = nullptr; // the collider with the lower id
        Collider* second = nullptr;
        bool trigger = false;
        std::vector<Touch> touches; // empty for an exit
    };

    // Starts collecting the pairs of a new step.
    void BeginStep();
    // Records one point where `a` (id `idA`) and `b` touch; `normalTowardA` points from b to a.
    void Add(Collider& a, std::uint32_t idA, Collider& b, std::uint32_t idB, bool trigger, glm::vec3 point,
             glm::vec3 normalTowardA, float separation);
    // Ends the step: the changes against the previous step, in the order of the pairs' keys.
    std::vector<Event> Compare();
    // Drops every pair of a collider that has left the world, so no exit is told for it.
    void Forget(std::uint32_t colliderId);
    bool empty() const { return previous_.empty(); }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t order = 0; // among the step's points
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
        Touch touch;
    };
    struct Pair {
        std::uint64_t key = 0;
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
    };

    static std::uint64_t Key(std::uint32_t low, std::uint32_t high) {
        return (static_cast<std::uint64_t>(low) << 32) | high;
    }

    std::vector<Entry> entries_;
    std::vector<Pair> previous_; // sorted by key
    std::vector<Pair> current_;  // the step's pairs as they are gathered, kept for its storage
};

} // namespace tv::physics
