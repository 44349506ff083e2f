#include "game/leveldata/level_data_json.h"

namespace tessera {

std::string LevelDataJson::WriteRecord(const TypeInfo& type, const void* record) const {
    return Instance(type, const_cast<void*>(record)).Write().ToJson(prettyPrinting);
}

std::string LevelDataJson::WriteValue(const Value& value, const FieldShape&) const {
    return value.ToJson(prettyPrinting);
}

Value LevelDataJson::ReadValue(std::string_view text, const FieldShape&) const {
    return Value::FromJson(text);
}

}  // namespace tessera
