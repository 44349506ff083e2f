/*
 * Paints textures from their recipes and gives access to their pixels. While files are read,
 * `KeepCoat` stores what each one paints; `OnLoaded` then settles the size, paints the coats in
 * order and tints the clear pixels last. Whole pictures are replaced through `SetBytes`, which
 * checks that the bytes match the size, so pixel lookups can rely on it. Changes raise
 * `revision_`, by which `IsClearCell` knows when its stored answers are out of date.
 */
#include "engine/assets/texture.h"

#include <stb/stb_image_write.h>

#include "engine/assets/detail/paint_step.h"
#include "engine/math/random.h"

namespace tessera {
namespace {

constexpr int kChannels = 4;
constexpr Int2 kUsualSize{16, 16};

std::size_t ByteCount(Int2 size) {
    // Sides of at least 1 also matter to `Pixel`, whose clamping needs a pixel to land on.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Texture::kLargestSide) {
        throw Error("a texture cannot be {} by {} pixels", size.x, size.y);
    }
    return static_cast<std::size_t>(size.x) * size.y * kChannels;
}

}  // namespace

void Texture::Describe(Type<Texture>& type) {
    type.Field("size", &Texture::writtenSize_).Field("palette", &Texture::palette_).Field("seed", &Texture::seed_);
    type.Field("rows", &Texture::rows_).Field("paint", &Texture::paint_);
    type.Field("smooth", &Texture::smooth_).Field("border", &Texture::border_).Field("portrait", &Texture::portrait_);
    type.AfterRead(&Texture::KeepCoat);
}

Shared<Texture> Texture::Create(int width, int height, Color color) {
    auto texture = std::make_shared<Texture>();
    texture->Reset({width, height}, color);
    return texture;
}

void Texture::SetSmooth(bool smooth) {
    smooth_ = smooth;
    // No pixel changes, but whoever compares revisions must notice the new filtering too.
    ++revision_;
}

Color Texture::Pixel(int x, int y) const {
    const std::uint8_t* at = &bytes_[(Clamp(y, 0, height() - 1) * width() + Clamp(x, 0, width() - 1)) * kChannels];
    return {at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f, at[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    const glm::u8vec4 packed = PackColor(color);
    for (int channel = 0; channel < kChannels; ++channel) {
        bytes_[(y * width() + x) * kChannels + channel] = packed[channel];
    }
    // Counts once for each pixel set. Code that changes many pixels can work on the bytes and
    // raise the revision once.
    ++revision_;
}

bool Texture::IsClearCell(Int2 cell) const {
    // A portrait is painted by the renderer: its own bytes stay clear and say nothing.
    if (portrait_.model) return false;
    // The stored revision starts at 0 and the picture's at 1, so the first call always fills the
    // mask.
    if (clearCellsRevision_ != revision_) {
        clearCellsRevision_ = revision_;
        clearCells_ = 0;
        const Int2 cells = CellCount();
        for (int row = 0; row < cells.y; ++row) {
            for (int column = 0; column < cells.x; ++column) {
                // One bit for each cell, 64 at most: the cell in column 2 of row 1 has bit 10. The
                // shift uses `kCellsAcross` even when the picture has fewer cells, and the lookup
                // below must do the same.
                if (ReadsClear({column, row})) clearCells_ |= std::uint64_t{1} << (row * kCellsAcross + column);
            }
        }
    }
    return (clearCells_ >> (cell.y * kCellsAcross + cell.x)) & 1;
}

bool Texture::ReadsClear(Int2 cell) const {
    const auto [first, last] = CellPixels(cell);
    // The cell is widened by one pixel on each side, as far as the picture goes. In a picture 16
    // wide, cell 1 holds columns 2 and 3, and columns 1 to 4 are read.
    for (int y = std::max(first.y - 1, 0); y < std::min(last.y + 1, height()); ++y) {
        for (int x = std::max(first.x - 1, 0); x < std::min(last.x + 1, width()); ++x) {
            if (bytes_[(y * width() + x) * kChannels + 3] != 0) return false;
        }
    }
    return true;
}

void Texture::SetBytes(Int2 size, std::vector<std::uint8_t> bytes) {
    if (bytes.size() != ByteCount(size)) {
        throw Error("{} bytes do not fill {} by {} pixels", bytes.size(), size.x, size.y);
    }
    size_ = size;
    bytes_ = std::move(bytes);
    ++revision_;
}

std::vector<std::uint8_t> Texture::EncodePng(bool withAlpha) const {
    std::vector<std::uint8_t> png;
    const auto append = [](void* target, void* data, int count) {
        // Appends, so the result is whole whether the encoder delivers it in one piece or several.
        auto& out = *static_cast<std::vector<std::uint8_t>*>(target);
        out.insert(out.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + count);
    };
    const int channels = withAlpha ? kChannels : 3;
    std::vector<std::uint8_t> rgb;
    if (!withAlpha) {
        rgb.reserve(bytes_.size() / kChannels * 3);
        for (std::size_t at = 0; at < bytes_.size(); at += kChannels)
            rgb.insert(rgb.end(), &bytes_[at], &bytes_[at + 3]);
    }
    const std::uint8_t* pixels = withAlpha ? bytes_.data() : rgb.data();
    if (!stbi_write_png_to_func(append, &png, width(), height(), channels, pixels, width() * channels)) {
        throw Error("a picture of {} by {} pixels could not be encoded", width(), height());
    }
    return png;
}

void Texture::KeepCoat() {
    // Taking the fields out leaves them empty, so the next file's coat holds only what that file
    // writes.
    coats_.push_back({std::exchange(rows_, {}), std::exchange(paint_, {})});
}

void Texture::OnLoaded() {
    // This must come first: the border is checked against the size, and the steps paint onto the
    // picture.
    AtPlace("size", [&] { Reset(SizeToPaint(), kTransparent); });
    const Border rim = border();
    if (std::ranges::min(border_) < 0 || rim.left + rim.right > width() || rim.top + rim.bottom > height()) {
        throw Error("border: it does not fit into {} by {} pixels", width(), height());
    }

    const detail::Palette palette(palette_);
    // One generator serves all the coats, and only steps draw from it. Adding a step changes the
    // seeds of those after it, while steps that an heir adds leave its base's painting as it was.
    Rng seeds(seed_);
    for (const Coat& coat : std::exchange(coats_, {})) {
        // Within a coat the rows go down first, so its steps paint over them.
        if (!coat.rows.empty()) detail::Paint(*this, {.rows = coat.rows}, palette, 0);
        for (std::size_t i = 0; i < coat.steps.size(); ++i) {
            AtPlace(fmt::format("paint[{}]", i),
                    [&] { detail::Paint(*this, FromValue<detail::PaintStep>(coat.steps[i]), palette, seeds.Next()); });
        }
    }
    // Must follow the last step, since it needs to know which pixels stay clear.
    TintClearPixels();
}

Int2 Texture::SizeToPaint() const {
    if (writtenSize_) return *writtenSize_;
    for (const Coat& coat : coats_) {
        // The first coat with rows decides, by the length of its first row: 3 rows of 5 characters
        // make a picture 5 wide and 3 high.
        if (!coat.rows.empty()) return {Size(coat.rows.front()), Size(coat.rows)};
    }
    return kUsualSize;
}

void Texture::Reset(Int2 size, Color color) {
    std::vector<std::uint8_t> bytes(ByteCount(size));
    const glm::u8vec4 pixel = PackColor(color);
    // The new bytes are already 0, so a colour that packs to zeros needs no filling.
    if (pixel != glm::u8vec4(0)) {
        for (std::size_t i = 0; i < bytes.size(); i += kChannels) std::copy_n(&pixel[0], kChannels, &bytes[i]);
    }
    SetBytes(size, std::move(bytes));
}

// Filtering mixes in the colour of clear pixels too; left black, they would give every shape a dark fringe.
void Texture::TintClearPixels() {
    // On the bytes themselves: this runs over every pixel of every texture as the game starts, and most of a picture
    // may be clear and far from anything that shows.
    const int w = width();
    const int h = height();
    const auto shows = [&](int x, int y) {
        const auto index = static_cast<std::size_t>(Clamp(y, 0, h - 1) * w + Clamp(x, 0, w - 1));
        return bytes_[index * kChannels + kChannels - 1] > 0;
    };
    // Whether anything shows beside each pixel in its own row, the edge repeating outward.
    std::vector<bool> besides(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        // With this, three lookups in one column answer for all nine pixels round a place, and
        // clear pixels far from any shape are passed over quickly.
        for (int x = 0; x < w; ++x) besides[y * w + x] = shows(x - 1, y) || shows(x, y) || shows(x + 1, y);
    }
    bool tinted = false;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (shows(x, y)) continue;
            const auto near = [&](int row) { return besides[Clamp(row, 0, h - 1) * w + x]; };
            if (!near(y - 1) && !near(y) && !near(y + 1)) continue;
            // Of the neighbours that show, the last in reading order gives its colour.
            for (int i = 8; i >= 0; --i) {
                // `i` counts through the 3 by 3 square: 8 is the pixel below and to the right, 4
                // the pixel itself, 0 the one above and to the left.
                const int nx = Clamp(x + i % 3 - 1, 0, w - 1);
                const int ny = Clamp(y + i / 3 - 1, 0, h - 1);
                if (!shows(nx, ny)) continue;
                // Only the colour is copied. Alpha stays 0, so a tinted pixel still does not show
                // and cannot pass its colour on; the tint reaches one pixel out from a shape, and
                // working in place is no trouble.
                std::copy_n(&bytes_[static_cast<std::size_t>(ny * w + nx) * kChannels], kChannels - 1,
                            &bytes_[static_cast<std::size_t>(y * w + x) * kChannels]);
                tinted = true;
                break;
            }
        }
    }
    if (tinted) ++revision_;
}

}  // namespace tessera
