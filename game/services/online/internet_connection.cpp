#include "game/services/online/internet_connection.h"

#include "engine/host/application.h"
#include "game/core/keep_first.h"

namespace tessera {

void InternetConnection::Describe(Type<InternetConnection>& type) {
    type.Method("HasConnection", &InternetConnection::HasConnection);
}
TESSERA_CLASS(InternetConnection);

void InternetConnection::OnCreate() {
    // It holds nothing but the answer of the device, so the first copy serves for all.
    if (KeepFirst(instance, *this)) object().KeepAcrossScenes();
}

bool InternetConnection::HasConnection() const {
    return Application::Online();
}

}  // namespace tessera
