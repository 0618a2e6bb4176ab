/*
 * Moves enabled bodies up or down in the fixed-motion phase: enabling and disabling keep the list
 * in Contacts up to date, and the system walks it.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/contacts.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

void Fall() {
    const auto dt = static_cast<float>(Time::kFixedStep);
    for (Rigidbody* body : Contacts::Bodies()) {
        // Speed changes before position, so a step already moves by its new speed.
        if (body->useGravity) body->verticalSpeed -= Rigidbody::kGravity * dt;
        if (body->freezeY) body->verticalSpeed = 0;
        if (body->verticalSpeed == 0) continue;
        body->Object().SetPosition(body->Object().Position() + kUp * (body->verticalSpeed * dt));
    }
}

const bool kRegistered = Frame::AddSystem(Phase::FixedMotion, Fall);

}  // namespace

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::OnEnable() { Contacts::Bodies().push_back(this); }
void Rigidbody::OnDisable() { std::erase(Contacts::Bodies(), this); }

}  // namespace engine
