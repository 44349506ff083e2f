/*
 * Keeps a label and an image in step with the sign-in state, and switches that state on a click.
 * The display is polled from OnFrame and not told of changes, so a sign-in that finishes later, or
 * elsewhere, still shows up.
 */
#include "game/services/google_sign_in.h"

#include "engine/online/game_services.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/services/consent.h"
#include "game/ui/texts.h"

namespace tessera {
namespace {

/// The label follows the state this often, in frames.
constexpr int kRefreshFrames = 15;

}  // namespace

void GoogleSignIn::Describe(Type<GoogleSignIn>& type) {
    type.Field("m_text", &GoogleSignIn::m_text)
        .Field("loggedIn", &GoogleSignIn::loggedIn)
        .Field("loggedOut", &GoogleSignIn::loggedOut)
        .Field("m_image", &GoogleSignIn::m_image);
    type.Method("start", &GoogleSignIn::start).Method("SignIn", &GoogleSignIn::SignIn);
}
TESSERA_CLASS(GoogleSignIn);

void GoogleSignIn::OnFrame() {
    // Runs on frames 0, 15, 30 and so on; after a click the old label can stay for up to 15
    // frames.
    if (Time::Frame() % kRefreshFrames == 0) Refresh();
}

void GoogleSignIn::Refresh() {
    const bool signedIn = GameServices::SignedIn();
    if (m_image) m_image->color = signedIn ? loggedIn : loggedOut;
    SetText(m_text, signedIn ? "Sign out from Google" : "Sign in with Google");
}

void GoogleSignIn::SignIn() {
    // The live sign-in state picks the branch, not the stored consent: a player who has agreed but
    // is signed out gets another sign-in.
    if (GameServices::SignedIn()) {
        Consent::Withdraw();
        GameServices::SignOut();
        return;
    }
    Consent::Give();
    if (LaunchController::Instance) LaunchController::Instance->GooglePlayLogIn();
}

}  // namespace tessera
