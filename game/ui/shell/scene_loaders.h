#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

/// Behind a button that loads a scene without the loading screen.
class LoadScene : public Component {
public:
    /// By default the name of its object.
    std::string LevelToLoad;

    static void Describe(Type<LoadScene>& type);

    void OnClick();

private:
    void OnFirstFrame() override;
};

/// Adds the point system's screens to the level that holds it.
class LoadLevelAdditive : public Component {
private:
    void OnFirstFrame() override;
};

/// Sends "LoadNextLevel" to its own object at any click or touch.
class LoadLevelOnClick : public Component {
private:
    void OnFrame() override;
};

}  // namespace tessera
