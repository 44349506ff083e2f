/*
 * Describes a blob shadow's settings and keeps it in the running list from when it is enabled
 * until it is disabled; nothing is drawn here.
 */
#include "engine/render/blob_shadow.h"

#include "engine/scene/running_list.h"

namespace tessera {

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Field("radius", &BlobShadow::radius).Field("opacity", &BlobShadow::opacity).Field("reach", &BlobShadow::reach);
}
TESSERA_CLASS(BlobShadow);

void BlobShadow::OnEnable() {
    RunningList<BlobShadow>::Add(*this);
}

void BlobShadow::OnDisable() {
    RunningList<BlobShadow>::Remove(*this);
}

}  // namespace tessera
