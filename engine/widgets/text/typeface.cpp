/*
 * Wraps FreeType to give letter metrics and pictures, and finds typefaces by name. Metrics are
 * read in the font's own units and divided by its em, so they do not depend on the size last set
 * for rendering. Names become indices into the table of known typefaces, and an index opens its
 * font files at first use.
 */
#include "engine/widgets/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "generated/font_folder.h"

namespace tessera {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

struct KnownTypeface {
    std::string_view name;
    std::string_view folder;
    std::string_view regular;
    std::string_view bold;
};

/// The game's own comes first. The pixel face has one weight, which serves for bold too.
constexpr std::array kKnownTypefaces{
    KnownTypeface{"Play", kFontFolder, "Play-Regular.ttf", "Play-Bold.ttf"},
    KnownTypeface{"DotGothic16", kPixelFontFolder, "DotGothic16-Regular.ttf", "DotGothic16-Regular.ttf"},
};

// Copies row by row, because the source's rows may be padded: the pitch, not the width, leads from
// one to the next.
GlyphBitmap Copied(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{Int2(source.width, source.rows), {glyph.left, glyph.top}};
    for (int y = 0; y < bitmap.size.y; ++y) {
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
    }
    return bitmap;
}

}  // namespace

// Owns the FreeType handles. The stroker goes before the library that it was made from, and
// closing the library also closes the faces. If the constructor of Typeface throws, this still
// cleans up what was opened by then.
struct Typeface::Faces {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    /// Regular, then bold.
    std::array<FT_Face, 2> weights{};

    ~Faces() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Typeface::Typeface(const std::string& regular, const std::string& bold) : faces_(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces_->library) || FT_Stroker_New(faces_->library, &faces_->stroker)) {
        throw Error("FreeType does not start");
    }
    // The flag doubles as the index into the weights, false for regular and true for bold, as in
    // all the lookups below.
    for (const bool weight : {false, true}) {
        const std::string& file = weight ? bold : regular;
        if (FT_New_Face(faces_->library, file.c_str(), 0, &faces_->weights[weight])) {
            throw Error("cannot read {}", file);
        }
    }
}

// Defined here, where Faces is complete, as the unique_ptr needs that to delete it.
Typeface::~Typeface() = default;

// FreeType gives index 0 to a letter that the font lacks.
bool Typeface::Has(char32_t letter, bool bold) const {
    return FT_Get_Char_Index(faces_->weights[bold], letter) != 0;
}

float Typeface::Advance(char32_t letter, bool bold) {
    const FT_Face face = faces_->weights[bold];
    FT_Fixed advance = 0;
    // Unscaled, so an advance of 600 in a font with 1000 units to the em gives 0.6 of the font
    // size.
    FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

float Typeface::Kerning(char32_t left, char32_t right, bool bold) const {
    const FT_Face face = faces_->weights[bold];
    // Starts at zero, which is what a font without kerning data leaves.
    FT_Vector shift{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &shift);
    return static_cast<float>(shift.x) / face->units_per_EM;
}

GlyphBitmap Typeface::Render(const GlyphRequest& request) {
    const FT_Face face = faces_->weights[request.bold];
    if (face->size->metrics.y_ppem != request.pixelSize) FT_Set_Pixel_Sizes(face, 0, request.pixelSize);
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were laid out.
    if (FT_Load_Char(face, request.letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
    // Shifts the outline before it is copied out of the slot: phase 3 of 4 is 3 * 64 / 4 = 48,
    // three quarters of a pixel to the right.
    FT_Outline_Translate(&face->glyph->outline, request.phase * kSubpixels / GlyphRequest::kPhases, 0);

    FT_Glyph glyph = nullptr;
    // The copy belongs to this function from here on and must be released on every path.
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (request.spread > 0) {
        FT_Stroker_Set(faces_->stroker, request.spread * kSubpixels, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which when filled is the whole letter grown by the spread
        // rather than a hollow ring. The original glyph is replaced and freed.
        FT_Glyph_StrokeBorder(&glyph, faces_->stroker, false, true);
    }
    // On success the outline is freed and the pointer leads to the bitmap; on failure it still
    // leads to the outline. The cast is right only in the first case, but the release below suits
    // both.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    GlyphBitmap bitmap = drawn ? Copied(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap();
    FT_Done_Glyph(glyph);
    return bitmap;
}

int Typefaces::Find(const std::string& name) {
    if (name.empty()) return kOwn;
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    const auto entry = std::ranges::find(kKnownTypefaces, name, &KnownTypeface::name);
    if (entry == kKnownTypefaces.end()) {
        Log::Warning("There is no typeface \"{}\": the text is set in the game's own", name);
        // Remembered like a known name, which is why the warning comes only once.
        return found_[name] = kOwn;
    }
    return found_[name] = static_cast<int>(entry - kKnownTypefaces.begin());
}

Typeface& Typefaces::operator[](int face) {
    if (face < 0 || face >= static_cast<int>(kKnownTypefaces.size())) face = kOwn;
    std::unique_ptr<Typeface>& opened = opened_[face];
    // If opening throws, the entry stays null and the next call tries again.
    if (!opened) {
        const KnownTypeface& known = kKnownTypefaces[face];
        opened = std::make_unique<Typeface>(fmt::format("{}/{}", known.folder, known.regular),
                                            fmt::format("{}/{}", known.folder, known.bold));
    }
    return *opened;
}

}  // namespace tessera
