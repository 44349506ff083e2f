#include "game/leveldata/asset_reference.h"

namespace tessera {

void AssetReference::Describe(Type<AssetReference>& type) {
    // The path is no member of the written form.
    type.Field("guid", &AssetReference::guid);
}
TESSERA_CLASS(AssetReference);

bool AssetReference::Equals(const AssetReference* other) const {
    if (!other) return false;
    if (IsNullAssetReference() && other->IsNullAssetReference()) return true;
    return guid == other->guid;
}

}  // namespace tessera
