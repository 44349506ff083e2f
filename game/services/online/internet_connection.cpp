#include "game/services/online/internet_connection.h"

#include "engine/host/application.h"

namespace tessera {

void InternetConnection::Describe(Type<InternetConnection>& type) {
    type.Method("HasConnection", &InternetConnection::HasConnection);
}
TESSERA_CLASS(InternetConnection);

bool InternetConnection::HasConnection() const {
    return Application::Online();
}

}  // namespace tessera
