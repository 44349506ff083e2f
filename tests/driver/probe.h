#pragma once

#include "tests/driver/game_test.h"

namespace tessera {

/// Gives the protocol something to reach. It counts its lives in the store.
class Probe : public Component {
public:
    struct Limits {
        int low = 0;
        int high = 0;

        static void Describe(Type<Limits>& type) { type.Field("low", &Limits::low).Field("high", &Limits::high); }
    };

    Weekday day = Weekday::Sunday;
    Limits limits;
    Ref<Probe> partner;

    static void Describe(Type<Probe>& type);

private:
    void OnCreate() override { Store::SetInt("Created", Store::GetInt("Created") + 1); }
    void OnDestroy() override { Store::SetInt("Destroyed", Store::GetInt("Destroyed") + 1); }
};

/// The game with a scene list of two small scenes, "First" and "Second".
class ProbeGameTest : public GameTest {
protected:
    ProbeGameTest();
};

}  // namespace tessera
