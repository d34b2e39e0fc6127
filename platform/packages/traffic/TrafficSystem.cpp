/*
 * Moves each traffic car along its lane once per fixed step, or finds it a new place when it is
 * hidden, out of reach or at the end of an open lane. A car's position is a lane index plus a
 * distance along that lane, and shapes_ holds the running lengths that turn this into a point,
 * entry for entry with lanes. RebuildLanes must therefore follow a change of lane points before
 * the cars move again. The stretches where a car may appear depend on where the reference is, so
 * they are worked out at most once per step, by the first car that needs a place.
 */
#include "platform/packages/traffic/TrafficSystem.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/packages/traffic/TrafficCar.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "platform/physics/bodies/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tv::packages {
namespace {

constexpr float kKmhToMetresPerSecond = 1.0f / 3.6f;
// Cars start at this share of their cruise speed, so a new car does not stand in the road.
constexpr float kStartSpeedShare = 0.8f;
// How many places a car tries before it waits for the next step.
constexpr int kPlaceAttempts = 4;
// The reference counts as in a car's way this far ahead, in follow gaps.
constexpr float kLookAheadGaps = 3.0f;
// A car is placed at least this many follow gaps from the others on its lane, so it starts free to cruise.
constexpr float kPlaceSpacingGaps = 3.0f;

// The part [lo, hi] of a segment's length where the distance from its start plus s along dir to the centre
// is within `radius`; empty (lo > hi) when the segment never comes that close.
void WithinRadius(glm::vec3 start, glm::vec3 dir, glm::vec3 centre, float radius, float& lo, float& hi) {
    // Solves |w + s * dir| = radius for s; dir must have length 1, which removes the leading
    // factor. A segment starting 100 m before the centre and running through it, with radius 40,
    // gives b = -100 and disc = 1600, so s runs from 60 to 140.
    const glm::vec3 w = start - centre;
    const float b = glm::dot(dir, w);
    const float disc = b * b - glm::dot(w, w) + radius * radius;
    if (disc < 0.0f) {
        lo = 1.0f;
        hi = 0.0f;
        return;
    }
    const float root = std::sqrt(disc);
    lo = -b - root;
    hi = -b + root;
}

} // namespace

void TrafficSystem::SetCamera(core::Transform* reference) {
    reference_ = reference;
}

core::Transform* TrafficSystem::reference() const {
    return reference_.get();
}

void TrafficSystem::Register(TrafficCar& car) {
    // Registering a car twice has no effect; a second entry would make it drive twice per step.
    if (std::any_of(cars_.begin(), cars_.end(), [&car](const auto& known) { return known == &car; })) {
        return;
    }
    cars_.emplace_back(car);
    core::GameObject& object = car.gameObject();
    if (object.GetComponent<VehicleMarker>() == nullptr) {
        // Entries of gone cars stay in the list, so its size after the append keeps growing and
        // two cars numbered here never share a number.
        object.AddComponent<VehicleMarker>().carNumber = static_cast<int>(cars_.size());
    }
    if (physics::Rigidbody* body = object.GetComponent<physics::Rigidbody>()) {
        body->setIsKinematic(true);
    }
}

void TrafficSystem::RebuildLanes() {
    shapes_.clear();
    for (const TrafficLane& lane : lanes) {
        LaneShape shape;
        float length = 0.0f;
        for (std::size_t i = 0; i < lane.points.size(); ++i) {
            if (i > 0) {
                length += glm::distance(lane.points[i - 1], lane.points[i]);
            }
            // The first entry is 0 and each further one ends a segment. A looped square with 10 m
            // sides gives 0, 10, 20, 30 and, from the closing side below, 40.
            shape.cumulative.push_back(length);
        }
        if (lane.loop && lane.points.size() > 2) {
            length += glm::distance(lane.points.back(), lane.points.front());
            shape.cumulative.push_back(length);
        }
        shape.length = length;
        shapes_.push_back(std::move(shape));
    }
    // Cars on lanes that changed shape are placed anew.
    for (const auto& car : cars_) {
        if (TrafficCar* c = car.get()) {
            // A negative lane means not placed, so the next step sends the car through place
            // instead of driving it with a distance that belonged to the old shape.
            c->lane_ = -1;
        }
    }
}

void TrafficSystem::Start() {
    // The seed is read here only, so a later change to it does not alter the draws.
    random_.seed(seed);
    for (TrafficCar* car : gameObject().GetComponentsInChildren<TrafficCar>(true)) {
        Register(*car);
    }
    RebuildLanes();
}

// A float holds 24-bit integers exactly, so the largest draw, 16777215, scales to just below 1 and
// is never rounded up to it.
float TrafficSystem::nextUnit() {
    // 24 random bits give a float in [0, 1) the same way on every standard library.
    return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

// Turns a distance along a lane into a point and the unit direction of travel there. The lane must
// have at least one point and an up-to-date shape; a lane without length gives its first point and
// a fixed forward direction.
glm::vec3 TrafficSystem::pointAt(int lane, float along, glm::vec3& tangent) const {
    const TrafficLane& route = lanes[static_cast<std::size_t>(lane)];
    const LaneShape& shape = shapes_[static_cast<std::size_t>(lane)];
    const std::size_t count = route.points.size();
    if (count == 1 || shape.length <= 0.0f) {
        tangent = glm::vec3(0, 0, 1);
        return route.points.front();
    }
    if (route.loop) {
        along = std::fmod(along, shape.length);
        // fmod keeps the sign of its input, so a negative distance is brought back into the lane
        // by one length.
        along = along < 0.0f ? along + shape.length : along;
    }
    along = std::clamp(along, 0.0f, shape.length);
    // Finds the first entry beyond the distance; the segment starts one entry earlier. With
    // entries 0, 10, 25 and a distance of 12 that is segment 1, 2 m in.
    const auto upper = std::upper_bound(shape.cumulative.begin(), shape.cumulative.end(), along);
    std::size_t segment =
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(upper - shape.cumulative.begin() - 1, 0));
    // At the very end of the lane the search yields the last entry, which starts no segment, so
    // the last real segment is taken.
    segment = std::min(segment, shape.cumulative.size() - 2);
    const glm::vec3 a = route.points[segment];
    // The remainder makes the closing segment of a loop end at the first point.
    const glm::vec3 b = route.points[(segment + 1) % count];
    const float span = shape.cumulative[segment + 1] - shape.cumulative[segment];
    tangent = span > 0.0f ? (b - a) / span : glm::vec3(0, 0, 1);
    return a + tangent * (along - shape.cumulative[segment]);
}

void TrafficSystem::findStretches(glm::vec3 centre) {
    stretches_.clear();
    // Set even when nothing is found, so the other cars of this step do not repeat the search.
    stretchesFound_ = true;
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        const TrafficLane& route = lanes[lane];
        const LaneShape& shape = shapes_[lane];
        for (std::size_t i = 0; i + 1 < shape.cumulative.size(); ++i) {
            const glm::vec3 a = route.points[i];
            const glm::vec3 b = route.points[(i + 1) % route.points.size()];
            const float span = shape.cumulative[i + 1] - shape.cumulative[i];
            // Two equal points in a row make a segment without a direction, and the division below
            // would be by zero.
            if (span <= 0.0f) {
                continue;
            }
            const glm::vec3 dir = (b - a) / span;
            float outerLo = 0.0f;
            float outerHi = 0.0f;
            float innerLo = 0.0f;
            float innerHi = 0.0f;
            WithinRadius(a, dir, centre, radius, outerLo, outerHi);
            WithinRadius(a, dir, centre, spawnMinDistance, innerLo, innerHi);
            outerLo = std::max(outerLo, 0.0f);
            outerHi = std::min(outerHi, span);
            if (outerLo >= outerHi) {
                continue;
            }
            const float base = shape.cumulative[i];
            const int index = static_cast<int>(lane);
            // The segment stays outside the inner circle, so all of its part within reach can be
            // used.
            if (innerLo >= innerHi) {
                stretches_.push_back({index, base + outerLo, base + outerHi});
                continue;
            }
            // Cuts the inner circle out of the middle, which can leave a piece on either side. A
            // 300 m segment with the reference at its midpoint, radius 150 and inner distance 40,
            // leaves 0 to 110 and 190 to 300.
            if (innerLo > outerLo) {
                stretches_.push_back({index, base + outerLo, base + std::min(innerLo, outerHi)});
            }
            if (innerHi < outerHi) {
                stretches_.push_back({index, base + std::max(innerHi, outerLo), base + outerHi});
            }
        }
    }
}

bool TrafficSystem::spaced(const TrafficCar& car, int lane, float along) const {
    const float length = shapes_[static_cast<std::size_t>(lane)].length;
    const bool loop = lanes[static_cast<std::size_t>(lane)].loop;
    for (const auto& other : cars_) {
        const TrafficCar* o = other.get();
        if (o == nullptr || o == &car || o->lane_ != lane || !o->gameObject().activeSelf()) {
            continue;
        }
        float apart = std::abs(o->along_ - along);
        // On a loop the shorter way round counts: cars at 395 and 5 on a 400 m loop are 10 m
        // apart, not 390.
        if (loop) {
            apart = std::min(apart, length - apart);
        }
        if (apart < kPlaceSpacingGaps * followGap) {
            return false;
        }
    }
    return true;
}

// Draws a random spot, with longer stretches proportionally more likely, and tries again when
// another car is too near. A car that finds none is hidden, and since it is then inactive the next
// step tries it again.
bool TrafficSystem::place(TrafficCar& car, glm::vec3 centre) {
    if (!stretchesFound_) {
        findStretches(centre);
    }
    float total = 0.0f;
    for (const Stretch& s : stretches_) {
        total += s.to - s.from;
    }
    // This also covers an empty list, for which back() below would be undefined.
    if (total <= 0.0f) {
        hide(car);
        return false;
    }
    for (int attempt = 0; attempt < kPlaceAttempts; ++attempt) {
        float pick = nextUnit() * total;
        // Used when rounding leaves pick just beyond the end of every stretch.
        const Stretch* chosen = &stretches_.back();
        for (const Stretch& s : stretches_) {
            if (pick <= s.to - s.from) {
                chosen = &s;
                break;
            }
            // With stretches of 30 m and 50 m, a pick of 45 passes the first and lands 15 m into
            // the second.
            pick -= s.to - s.from;
        }
        const float along = std::min(chosen->from + pick, chosen->to);
        if (!spaced(car, chosen->lane, along)) {
            continue;
        }
        car.lane_ = chosen->lane;
        car.along_ = along;
        car.speed_ = kStartSpeedShare * lanes[static_cast<std::size_t>(chosen->lane)].speedLimit *
                     kKmhToMetresPerSecond * car.cruiseFactor;
        // Posed before it is switched on, so the car does not show up for a moment at its old
        // position.
        pose(car, true);
        car.gameObject().SetActive(true);
        return true;
    }
    hide(car);
    return false;
}

void TrafficSystem::hide(TrafficCar& car) {
    // Giving up the lane also stops the car from counting as an obstacle in spaced and gapAhead.
    car.lane_ = -1;
    car.speed_ = 0.0f;
    car.gameObject().SetActive(false);
}

void TrafficSystem::pose(TrafficCar& car, bool teleport) {
    glm::vec3 tangent;
    const glm::vec3 at = pointAt(car.lane_, car.along_, tangent);
    glm::vec3 flat = tangent;
    flat.y = 0.0f;
    // On a vertical stretch the direction is parallel to the up vector and defines no facing, so
    // the car keeps its rotation. Otherwise the full tangent is used, so the car pitches with the
    // slope.
    const glm::quat facing = glm::length(flat) > 1e-4f
                                 ? glm::quatLookAtLH(glm::normalize(tangent), glm::vec3(0, 1, 0))
                                 : car.transform().rotation();
    physics::Rigidbody* body = car.body_.Of(&car.gameObject());
    // A jump sets the transform directly, as does a car without a body or one that is inactive;
    // normal driving goes through the body so that physics sees it as motion.
    if (teleport || body == nullptr || !car.gameObject().activeInHierarchy()) {
        car.transform().SetPositionAndRotation(at, facing);
    } else {
        body->MovePosition(at);
        body->MoveRotation(facing);
    }
}

float TrafficSystem::gapAhead(const TrafficCar& car, glm::vec3 position, glm::vec3 tangent,
                              glm::vec3 centre) const {
    // Infinity stands for a clear road, and drive tests for it.
    float gap = std::numeric_limits<float>::infinity();
    const float length = shapes_[static_cast<std::size_t>(car.lane_)].length;
    const bool loop = lanes[static_cast<std::size_t>(car.lane_)].loop;
    for (const auto& other : cars_) {
        const TrafficCar* o = other.get();
        if (o == nullptr || o == &car || o->lane_ != car.lane_ || !o->gameObject().activeSelf()) {
            continue;
        }
        float ahead = o->along_ - car.along_;
        if (loop && ahead < 0.0f) {
            // On a 400 m loop, a car at 5 seen from 395 is -390 ahead, which becomes 10.
            ahead += length;
        }
        if (ahead > 0.0f) {
            gap = std::min(gap, ahead);
        }
    }
    const glm::vec3 toReference = centre - position;
    const float ahead = glm::dot(toReference, tangent);
    // The reference need not be on a lane, so it is measured in a straight line along the current
    // direction and sideways from it, not round the lane's bends. With the default settings it
    // counts within 30 m ahead and 2 m to the side.
    const float aside = glm::length(toReference - tangent * ahead);
    if (ahead > 0.0f && ahead < kLookAheadGaps * followGap && aside < 2.0f * carHalfWidth) {
        gap = std::min(gap, ahead);
    }
    return gap;
}

void TrafficSystem::drive(TrafficCar& car, float dt, glm::vec3 centre) {
    const TrafficLane& lane = lanes[static_cast<std::size_t>(car.lane_)];
    glm::vec3 tangent;
    const glm::vec3 position = pointAt(car.lane_, car.along_, tangent);
    const float cruise = lane.speedLimit * kKmhToMetresPerSecond * car.cruiseFactor;
    const float gap = gapAhead(car, position, tangent, centre);
    // The highest speed from which braking still stops the car followGap short of the obstacle,
    // the root of 2 * braking * distance. With a gap of 14 m, followGap 10 and braking 8 that is
    // the root of 64, or 8 m/s; inside followGap it is 0.
    const float allowed =
        std::isinf(gap) ? cruise : std::sqrt(std::max(0.0f, 2.0f * braking * (gap - followGap)));
    const float wanted = std::max(std::min(cruise, allowed), 0.0f);
    // Speed moves towards the wanted value by at most one step's acceleration or braking, and
    // never past it.
    car.speed_ = wanted > car.speed_ ? std::min(car.speed_ + acceleration * dt, wanted)
                                     : std::max(car.speed_ - braking * dt, wanted);
    car.along_ += car.speed_ * dt;
    const float length = shapes_[static_cast<std::size_t>(car.lane_)].length;
    if (lane.loop && length > 0.0f) {
        // The other methods compare raw lane distances, so a loop's distance has to stay below its
        // length.
        car.along_ = std::fmod(car.along_, length);
    } else if (car.along_ >= length) {
        // The end of an open lane: the car leaves and comes back somewhere within reach.
        ++recycled_;
        place(car, centre);
        // place has already posed or hidden the car, and a hidden car has no lane for pose to
        // read.
        return;
    }
    pose(car, false);
}

void TrafficSystem::FixedUpdate() {
    core::Transform* centreTransform = reference();
    // The reference may have moved since the last step, which makes the stretches found then out
    // of date.
    stretchesFound_ = false;
    if (shapes_.size() != lanes.size()) {
        RebuildLanes();
    }
    if (centreTransform == nullptr) {
        for (std::size_t i = 0; i < cars_.size(); ++i) { // by index: hiding runs the car's behaviours
            if (TrafficCar* c = cars_[i].get();
                c != nullptr && (c->placed() || c->gameObject().activeSelf())) {
                hide(*c);
            }
        }
        return;
    }
    const glm::vec3 centre = centreTransform->position();
    const float dt = core::Time::deltaTime();
    // Showing or hiding a car runs its behaviours, which may register more cars: walk by index, as the list
    // can grow (and move) under the loop.
    for (std::size_t i = 0; i < cars_.size(); ++i) {
        TrafficCar* car = cars_[i].get();
        if (car == nullptr) {
            continue;
        }
        // Both tests are needed: a car switched off from outside still has its lane, and one that
        // RebuildLanes reset is still active.
        if (!car->gameObject().activeSelf() || !car->placed()) {
            place(*car, centre);
            continue;
        }
        if (glm::distance(car->transform().position(), centre) > radius) {
            ++recycled_;
            place(*car, centre);
            continue;
        }
        drive(*car, dt, centre);
    }
}

} // namespace tv::packages
