/*
 * Asks a lookup service for the device's country and stores it under the key that
 * DevMessageManager compares with a message's countries. LookUp ends at once when the key exists;
 * otherwise the reply goes to ParseJson, which writes it.
 */
#include "game/services/messages/location_manager.h"

#include <fmt/format.h>

#include "engine/host/application.h"
#include "engine/storage/store.h"
#include "game/services/messages/message_download.h"
#include "game/services/messages/message_keys.h"
#include "game/services/online/json_members.h"
#include "game/services/online/online_settings.h"

namespace tessera {

void LocationManager::Describe(Type<LocationManager>& type) {
    type.State("lookupUrl", &LocationManager::lookupUrl);
    type.Method("ParseJson", &LocationManager::ParseJson);
}
TESSERA_CLASS(LocationManager);

Routine LocationManager::LookUp() {
    // Even an empty code counts as known: it is never asked again.
    if (Store::Has(kCountryCodeKey)) co_return;
    lookupUrl = fmt::format("{}/api/cascade/{}", OnlineSettings::Instance().LookupHost(), Application::Identifier());
    // Made before the await, as `DownloadReply` asks.
    Routine download = DownloadLogged(lookupUrl, [this](const std::string& reply) { ParseJson(reply); });
    co_await std::move(download);
}

void LocationManager::ParseJson(const std::string& jsonTxt) {
    const std::optional<Value> reply = JsonObject(jsonTxt);
    if (!reply) return;
    // Each step needs the one before: {"location": {}} leaves `country` null and stores nothing,
    // so the next start asks again.
    const Value* location = reply->Find("location");
    const Value* country = location ? location->Find("country") : nullptr;
    if (!country || !country->isString()) return;
    Log::Info("LOCATION {}", country->AsString());
    // Stored just as it came, and later compared exactly: "br" would not match a message for "BR".
    Store::SetString(kCountryCodeKey, country->AsString());
}

}  // namespace tessera
