#pragma once

namespace tessera {

namespace detail {
void AtRunEnd(void (*release)());
}

/// The one `T` of the current run of the game, made on first use. State that would be a static goes here, so that a
/// second run in the same process starts as clean as a second launch.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AtRunEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys everything that `PerRun` has made, newest first.
void EndRun();

}  // namespace tessera
