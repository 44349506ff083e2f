#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/portrait.h"

namespace tessera {

/// A picture in memory, painted from a recipe (docs/formats/textures.md) or made at run time. Pixels count from the
/// top left, and so do texture coordinates.
class Texture : public Asset {
public:
    static constexpr std::string_view kFolder = "textures";
    static constexpr int kLargestSide = 8192;
    static constexpr int kCellsAcross = 8;

    /// In pixels: the rim that keeps its size when the picture is stretched as a panel.
    struct Border {
        int left = 0, top = 0, right = 0, bottom = 0;

        bool empty() const { return left + top + right + bottom == 0; }
    };

    static void Describe(Type<Texture>& type);
    static Shared<Texture> Create(int width, int height, Color color = kTransparent);

    int width() const { return size_.x; }
    int height() const { return size_.y; }
    Int2 size() const { return size_; }
    /// Whether it is filtered when scaled; otherwise its pixels stay crisp.
    bool smooth() const { return smooth_; }
    void SetSmooth(bool smooth);
    Border border() const { return {border_[0], border_[1], border_[2], border_[3]}; }
    const Portrait& portrait() const { return portrait_; }

    /// A place outside the picture reads as the nearest pixel.
    Color Pixel(int x, int y) const;
    /// A place outside the picture is ignored.
    void SetPixel(int x, int y, Color color);
    /// Red, green, blue and alpha (not multiplied in) for each pixel, top row first.
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    /// Replaces the whole picture.
    void SetBytes(Int2 size, std::vector<std::uint8_t> bytes);
    /// Changes whenever the picture does.
    std::uint32_t revision() const { return revision_; }
    /// The picture cut into a grid of this many cells each way, at whole pixels; fewer when it is smaller.
    Int2 CellCount() const { return glm::min(size_, Int2(kCellsAcross)); }
    /// The pixels of a cell, the first included and the last not.
    std::pair<Int2, Int2> CellPixels(Int2 cell) const {
        return {cell * size_ / CellCount(), (cell + 1) * size_ / CellCount()};
    }
    /// Whether the cell, and the pixels round it that filtering may reach, are wholly clear, as in a vignette's middle.
    /// Never for a portrait, whose pixels only the renderer knows.
    bool IsClearCell(Int2 cell) const;

    /// As a PNG file; `withAlpha` false writes 24-bit RGB and drops the alpha, as an opaque picture wants.
    std::vector<std::uint8_t> EncodePng(bool withAlpha = true) const;

private:
    /// What one file of an `extends` chain paints.
    struct Coat {
        std::vector<std::string> rows;
        std::vector<Value> steps;
    };

    void KeepCoat();
    void OnLoaded() override;
    Int2 SizeToPaint() const;
    void Reset(Int2 size, Color color);
    void TintClearPixels();
    /// `IsClearCell` read from the pixels themselves.
    bool ReadsClear(Int2 cell) const;

    Int2 size_{1};
    std::vector<std::uint8_t> bytes_{0, 0, 0, 0};
    std::uint32_t revision_ = 1;
    mutable std::uint32_t clearCellsRevision_ = 0;
    mutable std::uint64_t clearCells_ = 0;
    bool smooth_ = false;
    std::array<int, 4> border_{};
    Portrait portrait_;

    std::optional<Int2> writtenSize_;
    std::map<std::string, std::string> palette_;
    std::vector<std::string> rows_;
    std::vector<Value> paint_;
    int seed_ = 0;
    std::vector<Coat> coats_;
};

}  // namespace tessera
