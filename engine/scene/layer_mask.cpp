/*
 * Translates layer masks to and from JSON, with the bits as one number for output and several
 * forms for input.
 */
#include "engine/scene/layer_mask.h"

namespace tessera {

Value Codec<LayerMask>::Write(const LayerMask& value) {
    // A full mask is written as -1, which `Read` turns back into all 32 bits.
    return static_cast<int>(value.bits());
}

void Codec<LayerMask>::Read(const Value& source, LayerMask& target, Reader&) {
    if (source.isNumber()) {
        target = LayerMask::FromBits(static_cast<std::uint32_t>(source.AsInt64()));
    } else if (source.isString() && source.AsString() == "all") {
        target = LayerMask::All();
    } else if (source.isRecord() && source.AsRecord().size() == 1) {
        // The inner value may take any form: {"except": [0, 1]} gives every layer from 2 to 31.
        target = ~FromValue<LayerMask>(source["except"]);
    } else {
        LayerMask mask;
        for (const Value& layer : source.AsList()) {
            // Without this check a layer such as 32 would add no bit and vanish unnoticed.
            if (!LayerMask::All().Has(layer.AsInt())) layer.Reject("a layer from 0 to 31");
            mask = mask | LayerMask{layer.AsInt()};
        }
        target = mask;
    }
}

}  // namespace tessera
