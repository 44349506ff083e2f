#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Image;
class Text;

/// A switch that signs in to the game services and out again. Signing out also withdraws the consent: it is the only
/// way to.
class GoogleSignIn : public Component {
public:
    Ref<Text> m_text;
    Color loggedIn;
    Color loggedOut;
    Ref<Image> m_image;

    static void Describe(Type<GoogleSignIn>& type);

    /// Shows the state at once; for scenes to call.
    void start() { Refresh(); }
    void SignIn();

private:
    void OnFrame() override;
    void Refresh();
};

}  // namespace tessera
