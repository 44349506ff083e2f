#include "game/services/messages/reply_texts.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/services/online/online_settings.h"

namespace tessera {

Routine DownloadText(std::string url, std::function<void(const std::string&)> use) {
    // A level started directly passes through the menu for one frame; a request from there would be sent and then
    // dropped unheard. Ask only from a scene that stays.
    co_await NextFrame();
    const WebRequest request = Web::Get(std::move(url), OnlineSettings::Instance().Limits());
    while (!request.Done()) co_await NextFrame();
    const std::string reply = ReplyText(request.Reply());
    if (reply.empty()) {
        Log::Info("{}", kNoReplyLine);
        co_return;
    }
    Log::Info("{}", reply);
    use(reply);
}

std::optional<Value> JsonObject(std::string_view text) {
    try {
        Value parsed = Value::FromJson(text);
        if (parsed.isRecord()) return parsed;
    } catch (const Error&) {
        // Malformed, or nested too deep: no object either way.
    }
    return std::nullopt;
}

std::optional<std::string> MemberText(const Value& object, std::string_view name) {
    const Value* member = object.Find(name);
    if (!member) return std::nullopt;
    if (member->isString()) return member->AsString();
    if (member->isBool()) return ToText(member->AsBool());
    if (member->isInteger()) return fmt::format("{}", member->AsInt64());
    if (member->isNumber()) return fmt::format("{}", member->AsDouble());
    return std::nullopt;
}

}  // namespace tessera
