#pragma once

#include <functional>

/// What the process holds beyond one game: singletons, caches, registries and plain variables that a game started
/// later in the same process must find as a new process has them. Each holder says how to bring its part back, and
/// `Run` does so for all of them, the last added first, as if the process ended and began again.
namespace engine::FreshStart {

/// Can be called from a static initialiser: `const bool kFresh = FreshStart::Add([] { cache.clear(); });`
bool Add(std::function<void()> reset);

/// Gives the variables back the values that they have now. For a variable with a constant initialiser, any static
/// initialiser sees that value.
template <class... T>
bool Keep(T&... variables) {
    (Add([&variables, initial = variables] { variables = initial; }), ...);
    return true;
}

/// Has `reset` run by the next `Run` alone, before the others.
void Once(std::function<void()> reset);

/// Gives the variable back the value that it has now at the next `Run`, for one who changes what the program set up,
/// such as a registry that static initialisers fill.
template <class T>
void Restore(T& variable) {
    Once([&variable, initial = variable] { variable = initial; });
}

/// Only between games: after every object is freed and no step is under way.
void Run();

}  // namespace engine::FreshStart
