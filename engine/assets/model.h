#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/mesh.h"
#include "engine/assets/texture.h"

namespace tessera {

/// A flat, painted piece of a model's surface.
struct Facet {
    /// Clockwise, with texture coordinates within `patch`.
    std::vector<MeshVertex> corners;
    Shared<Texture> patch;
    /// The longest side of the box that it is a face of.
    float boxSize = 0;
};

/// Boxes with a skin (docs/formats/models.md): one mesh and one texture, in parts that move separately.
class Model : public Asset {
public:
    static constexpr std::string_view kFolder = "models";
    static constexpr int kMostParts = 24;
    /// `farMesh` leaves out the boxes that are no longer than this on any side, in world units.
    static constexpr float kFarDetail = 0.06f;

    /// Posed by the object of its name below the one that shows the model; without such an object, by that one itself.
    struct Part {
        /// Empty for the boxes that stay with the object that shows the model.
        std::string name;
        /// In its own space.
        Bounds bounds;
        /// Its run in the mesh's indices.
        int firstIndex = 0;
        int indexCount = 0;
    };

    static void Describe(Type<Model>& type);

    /// In world units; each vertex lies in the space of its part.
    const Shared<Mesh>& mesh() const { return mesh_; }
    /// The same without its smallest boxes, for where they would cover no more than a pixel; `mesh` itself when
    /// there are none. Boxes that glow stay, since a spark catches the eye however small it is.
    const Shared<Mesh>& farMesh() const { return farMesh_; }
    /// Opaque, a multiple of 64 by 32 pixels, and in the model's colours all over, so that debris can sample it
    /// anywhere.
    const Shared<Texture>& skin() const { return skin_; }
    const std::vector<Part>& parts() const { return parts_; }
    /// The surface that mesh and skin were made from, for models that take this one in.
    const std::vector<Facet>& facets() const { return facets_; }

private:
    /// A box as written, with its place in the file.
    struct Entry {
        std::string part;
        std::string place;
        Value box;
    };

    void KeepEntries();
    void OnLoaded() override;
    int PartIndex(const std::string& name);
    void BuildMesh();

    Shared<Mesh> mesh_ = std::make_shared<Mesh>();
    Shared<Mesh> farMesh_ = mesh_;
    Shared<Texture> skin_ = std::make_shared<Texture>();
    std::vector<Part> parts_;
    std::vector<Facet> facets_;

    std::map<std::string, std::string> palette_;
    float pixelsPerUnit_ = 16;
    float detail_ = 1;
    float grain_ = 0.04f;
    float edges_ = 0.12f;
    std::vector<Value> writtenBoxes_;
    Named<std::vector<Value>> writtenParts_;
    std::vector<std::string> without_;
    std::vector<Entry> entries_;
};

}  // namespace tessera
