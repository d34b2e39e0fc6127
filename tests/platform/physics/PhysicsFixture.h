#pragma once

#include "support/EngineFixture.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/contacts/Collision.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/physics/world/PhysicsWorld.h"

#include <array>
#include <string>
#include <vector>

namespace tv::physics {

// Writes every contact callback its object receives into a list, with the last collision kept whole.
class ContactLog : public core::Behaviour {
public:
    std::vector<std::string> events;
    std::vector<std::string>* alsoTo = nullptr; // outlives the object, for tests that destroy it
    Collision lastCollision;
    std::vector<Collision> enters;

    void OnTriggerEnter(Collider& other) override { note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        keep("CollisionEnter", c);
        enters.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { keep("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { keep("CollisionExit", c); }

    int count(const std::string& what) const {
        int n = 0;
        for (const std::string& event : events) {
            n += event.rfind(what, 0) == 0 ? 1 : 0;
        }
        return n;
    }

private:
    void note(const char* what, Collider& other) { write(std::string(what) + ":" + other.gameObject().name); }
    void keep(const char* what, const Collision& c) {
        write(std::string(what) + ":" + (c.gameObject() ? c.gameObject()->name : "?"));
        lastCollision = c;
    }
    void write(const std::string& line) {
        events.push_back(line);
        if (alsoTo != nullptr) {
            alsoTo->push_back(line);
        }
    }
};

// A fresh engine stepped once per frame of exactly one fixed step, with helpers to place ground, boxes and a
// small four-wheeled test car.
class PhysicsTest : public test::EngineFixture {
protected:
    static constexpr float kStep = 0.02f;

    struct TestCar {
        core::GameObject* root = nullptr;
        Rigidbody* body = nullptr;
        std::array<WheelCollider*, 4> wheels{}; // front left, front right, rear left, rear right
        WheelCollider& frontLeft() const { return *wheels[0]; }
        WheelCollider& rearLeft() const { return *wheels[2]; }
    };

    PhysicsWorld& world() { return engine.system<PhysicsWorld>(); }
    void steps(int count) { step(count, kStep); }

    // A flat static box whose top face lies at y = 0.
    core::GameObject& ground(float size = 400.0f) {
        core::GameObject& object = make("Ground");
        object.AddComponent<BoxCollider>().setSize({size, 1.0f, size});
        object.transform().setPosition({0.0f, -0.5f, 0.0f});
        return object;
    }

    core::GameObject& crate(const std::string& name, glm::vec3 position, float size = 1.0f) {
        core::GameObject& object = make(name);
        object.transform().setPosition(position);
        object.AddComponent<BoxCollider>().setSize(glm::vec3(size));
        return object;
    }

    Rigidbody& dynamicCrate(const std::string& name, glm::vec3 position, float mass = 1.0f) {
        Rigidbody& body = crate(name, position).AddComponent<Rigidbody>();
        body.setMass(mass);
        return body;
    }

    // A 1000 kg box (centred on the wheel tops) on four wheels (radius 0.35, travel 0.25), wheel tops 1.3 m
    // ahead and behind the middle.
    TestCar car(glm::vec3 position) {
        TestCar made;
        core::Engine::BuildScope scope(engine);
        made.root = &make("Car");
        made.root->transform().setPosition(position);
        auto& shell = made.root->AddComponent<BoxCollider>();
        shell.setSize({1.8f, 0.5f, 4.0f});
        made.body = &made.root->AddComponent<Rigidbody>();
        made.body->setMass(1000.0f);
        const std::array<glm::vec3, 4> places{glm::vec3(-0.8f, 0.0f, 1.3f), glm::vec3(0.8f, 0.0f, 1.3f),
                                              glm::vec3(-0.8f, 0.0f, -1.3f), glm::vec3(0.8f, 0.0f, -1.3f)};
        for (std::size_t i = 0; i < places.size(); ++i) {
            core::GameObject& wheel = make("Wheel" + std::to_string(i));
            wheel.transform().SetParent(&made.root->transform(), false);
            wheel.transform().setLocalPosition(places[i]);
            WheelCollider& collider = wheel.AddComponent<WheelCollider>();
            collider.radius = 0.35f;
            collider.suspensionDistance = 0.25f;
            collider.suspensionSpring = {30000.0f, 3500.0f, 0.5f};
            made.wheels[i] = &collider;
        }
        return made;
    }
};

} // namespace tv::physics
