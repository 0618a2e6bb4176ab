#pragma once

namespace engine {

/// The one T of the process. It is made on first use and never destroyed, so it is safe to use from any static
/// initialiser or destructor.
template <class T>
T& Immortal() {
    static union Holder {
        Holder() : value() {}
        ~Holder() {}
        T value;
    } holder;
    return holder.value;
}

}  // namespace engine
