/*
 * Turns the boxes written in a model's files into one mesh, one skin and a run of indices for each
 * part. `KeepEntries` gathers the boxes as the files are read, and `OnLoaded` then parses them in
 * order, paints them in parallel and collects their facets in order again. `BuildMesh` comes last,
 * since it needs all the facets to lay out the skin before it can place any texture coordinate.
 */
#include "engine/assets/model.h"

#include "engine/assets/detail/model_box.h"
#include "engine/assets/detail/skin_atlas.h"
#include "engine/base/parallel.h"
#include "engine/math/random.h"

namespace tessera {

void Model::Describe(Type<Model>& type) {
    type.Field("palette", &Model::palette_).Field("pixelsPerUnit", &Model::pixelsPerUnit_);
    type.Field("detail", &Model::detail_).Field("grain", &Model::grain_).Field("edges", &Model::edges_);
    type.Field("boxes", &Model::writtenBoxes_).Field("parts", &Model::writtenParts_).Field("without", &Model::without_);
    type.AfterRead(&Model::KeepEntries);
}

// Runs for each file of an `extends` chain, so that an heir adds to its base's boxes instead of replacing them.
void Model::KeepEntries() {
    // Removal comes before this file's own boxes are added, so a file can drop an inherited part
    // and write a new one under the same name.
    for (const std::string& part : std::exchange(without_, {})) {
        if (std::erase_if(entries_, [&](const Entry& entry) { return entry.part == part; }) == 0) {
            throw Error("without: no part \"{}\" is inherited", part);
        }
    }
    const auto keep = [&](const std::string& part, const std::string& place, const std::vector<Value>& boxes) {
        for (int i = 0; i < Size(boxes); ++i) entries_.push_back({part, fmt::format("{}[{}]", place, i), boxes[i]});
    };
    // `std::exchange` empties the written fields, so that the next file of the chain does not add
    // these boxes again. The place, such as "parts.arm[2]", is kept for error messages that come
    // up later.
    keep("", "boxes", std::exchange(writtenBoxes_, {}));
    for (const auto& [name, boxes] : std::exchange(writtenParts_, {})) keep(name, "parts." + name, boxes);
}

void Model::OnLoaded() {
    if (pixelsPerUnit_ <= 0 || detail_ <= 0) throw Error("pixelsPerUnit and detail must be above 0");
    const detail::ModelStyle style{detail::Palette(palette_), pixelsPerUnit_, detail_, grain_, edges_};

    // Reading an entry may load other assets, which only this thread may do. Painting its faces is the slow part of
    // every model, and each entry paints its own, so the entries are painted side by side.
    struct Job {
        int part = 0;
        detail::ModelBox box;
        detail::FacePictures pictures;
        std::uint64_t seed = 0;
        std::vector<Facet> facets;
        std::exception_ptr error;
    };
    const std::vector<Entry> entries = std::exchange(entries_, {});
    std::vector<Job> jobs;
    Rng seeds;
    for (const Entry& entry : entries) {
        AtPlace(entry.place, [&] {
            Job& job = jobs.emplace_back();
            job.part = PartIndex(entry.part);
            job.box = FromValue<detail::ModelBox>(entry.box);
            job.pictures = detail::PicturesOn(job.box, style.palette);
            // Seeds are drawn here, in the order of the entries, so that the painting does not
            // depend on which thread finishes first.
            job.seed = seeds.Next();
        });
    }
    RunInParallel(Size(jobs), [&](int i) {
        Job& job = jobs[i];
        try {
            job.facets = detail::FacetsOf(job.box, job.pictures, style, job.seed);
        } catch (...) {
            // The error is held until all jobs are done. The loop below then reports the first
            // faulty entry in file order, with its place.
            job.error = std::current_exception();
        }
    });
    for (int i = 0; i < Size(jobs); ++i) {
        Job& job = jobs[i];
        if (job.error) AtPlace(entries[i].place, [&] { std::rethrow_exception(job.error); });
        for (Facet& facet : job.facets) {
            // From here on, the corners alone tell which part a facet belongs to; `BuildMesh`
            // reads it from the first of them.
            for (MeshVertex& corner : facet.corners) corner.part = job.part;
            facets_.push_back(std::move(facet));
        }
    }
    if (facets_.empty()) throw Error("a model needs at least one box");
    BuildMesh();
}

int Model::PartIndex(const std::string& name) {
    const auto index = static_cast<int>(std::ranges::find(parts_, name, &Part::name) - parts_.begin());
    // An unknown name yields the index one past the end, and known ones reach at most 23. So 24
    // means that a new part is asked for when the list is full.
    if (index == kMostParts) throw Error("a model has at most {} parts", kMostParts);
    if (index == Size(parts_)) parts_.push_back({name});
    return index;
}

void Model::BuildMesh() {
    // Each part is drawn as a single run of indices, so its facets must stand together. The sort
    // is stable and keeps their order within the part.
    std::ranges::stable_sort(facets_, {}, [](const Facet& facet) { return facet.corners.front().part; });
    const detail::SkinAtlas atlas(facets_);
    skin_ = atlas.texture();
    std::vector<std::vector<MeshVertex>> far;
    for (const Facet& facet : facets_) {
        Part& part = parts_[facet.corners.front().part];
        if (part.indexCount == 0) part.firstIndex = Size(mesh_->indices());
        // A copy, because `facets_` must keep texture coordinates within the patch for models that
        // take this one in.
        std::vector<MeshVertex> corners = facet.corners;
        for (MeshVertex& corner : corners) {
            corner.uv = atlas.Locate(*facet.patch, corner.uv);
            part.bounds.Include(corner.position);
        }
        mesh_->AddPolygon(corners);
        part.indexCount = Size(mesh_->indices()) - part.firstIndex;
        if (facet.boxSize > kFarDetail || corners.front().glow > 0) far.push_back(std::move(corners));
    }
    // A far mesh of nothing would make a small model vanish in the distance.
    if (far.empty() || Size(far) == Size(facets_)) return;
    farMesh_ = std::make_shared<Mesh>();
    for (const std::vector<MeshVertex>& corners : far) farMesh_->AddPolygon(corners);
}

}  // namespace tessera
