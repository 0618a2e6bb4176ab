#pragma once

#include <vector>

namespace engine {

class Collider;
class Rigidbody;

/// Finds and reports the contacts of each step. Colliders and rigid bodies enrol here while they are enabled.
namespace Contacts {

void Add(Collider& collider);
void Remove(Collider& collider);
std::vector<Rigidbody*>& Bodies();

/// Forgets every collider and body, once the world has been freed without its hooks.
void Clear();

}  // namespace Contacts
}  // namespace engine
