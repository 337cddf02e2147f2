// Fonts by family name (FontFinder), drawn with FreeType at 96 dpi: one face
// per font file serving all its sizes and styles, texts laid out glyph by
// glyph from CP1250 with the fonts' kerning tables, and each measurement kept.
#include "toolkit/FontEngine.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Cp1250.h"
#include "toolkit/FontFinder.h"
#include "toolkit/FreeTypeFace.h"

namespace tk {

namespace {

// Sizes outside this range are brought into it: fitting loops start at 1 and
// step upwards, and a size of 0 or less cannot be scaled to.
constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 1000;

// Measurements kept per engine before the store starts again: far more than
// the texts of all screens, so that only a long run of new task words and
// fitted notice sizes ever refills it.
constexpr size_t kMaxKeptExtents = 8192;

/// Whole pixels of a 26.6 value, rounded down.
int Floor(long value)
{
    return static_cast<int>((value & -64) / 64);
}

/// What a font name, size and style comes to: the face opened from its file,
/// the size to scale it to and what to synthesise on it.
struct Choice {
    FreeTypeFace* face = nullptr;
    int points = 0;
    unsigned synthesis = kSynthesiseNothing;
};

/// A text's glyphs placed on one line: each glyph's pen in whole pixels, and
/// the box of all their pixels with the line (0 to the line height) in it,
/// relative to the first pen on the line's top.
struct Layout {
    struct Placed {
        unsigned index = 0;
        int x = 0;
    };
    std::vector<Placed> glyphs;
    int ascent = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};

struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};

}  // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

struct FontEngine::Impl {
    // Declared first so that it goes last, after the faces made with it.
    std::unique_ptr<FT_LibraryRec_, LibraryDone> library;
    // One face per font file (null for a file that does not open, so that it
    // is not tried again), whatever sizes and styles are drawn with it.
    std::map<std::string, std::unique_ptr<FreeTypeFace>> faces;
    std::map<std::tuple<std::string, int, bool, bool>, Choice> chosen;
    // A text's extent depends only on the face, its size and synthesis, and
    // the text, so each is measured once.
    std::map<std::tuple<const FreeTypeFace*, int, unsigned, std::string>, Size> extents;

    FreeTypeFace* FaceOf(const std::string& file);
    /// The choice for the font; null when no face opens.
    const Choice* Choose(const Font& font);
    /// The choice for the font with its face scaled to the font's size; null
    /// when no face opens or scales.
    const Choice* Use(const Font& font);
    /// The text laid out on the chosen face (scaled already); with
    /// `placeGlyphs` also each glyph's place.
    static Layout LayOut(const Choice& choice, std::string_view cp1250Text, bool placeGlyphs);
};

FreeTypeFace* FontEngine::Impl::FaceOf(const std::string& file)
{
    auto it = faces.find(file);
    if (it == faces.end()) it = faces.emplace(file, FreeTypeFace::Open(library.get(), file)).first;
    return it->second.get();
}

const Choice* FontEngine::Impl::Choose(const Font& font)
{
    if (!library) return nullptr;
    const int points = std::clamp(font.size, kMinPoints, kMaxPoints);
    const auto key = std::make_tuple(font.name, points, font.bold, font.italic);
    auto it = chosen.find(key);
    if (it == chosen.end()) {
        Choice choice;
        choice.points = points;
        FontFile resolved = FontFinder::Find(font.name, font.bold, font.italic);
        if (!resolved.path.empty()) choice.face = FaceOf(resolved.path);
        if (!choice.face) {
            // A family that resolves to nothing usable falls back to
            // fontconfig's default sans face, so that text is still measured
            // and drawn.
            resolved = FontFinder::Find("sans-serif", font.bold, font.italic);
            if (!resolved.path.empty()) choice.face = FaceOf(resolved.path);
        }
        // Bold or italic asked of a family without such a face is synthesised.
        if (font.bold && !resolved.boldFace) choice.synthesis |= kSynthesiseBold;
        if (font.italic && !resolved.italicFace) choice.synthesis |= kSynthesiseItalic;
        it = chosen.emplace(key, choice).first;
    }
    return it->second.face ? &it->second : nullptr;
}

const Choice* FontEngine::Impl::Use(const Font& font)
{
    const Choice* choice = Choose(font);
    return choice && choice->face->Activate(choice->points) ? choice : nullptr;
}

Layout FontEngine::Impl::LayOut(const Choice& choice, std::string_view cp1250Text, bool placeGlyphs)
{
    FreeTypeFace& face = *choice.face;
    const LineMetrics line = face.Metrics();
    Layout layout;
    layout.ascent = line.ascent;
    layout.maxY = line.height;
    long pen = 0;  // 1/64 pixel
    unsigned previous = 0;
    for (size_t i = 0; i < cp1250Text.size(); ++i) {
        const unsigned index = face.GlyphIndex(platform::Cp1250ToUnicode(cp1250Text[i]));
        if (i > 0) pen += face.Kerning(previous, index);
        previous = index;
        const Glyph* glyph = face.Load(index, choice.synthesis, false);
        if (!glyph) continue;
        // Each glyph starts on the whole pixel at or before its pen.
        const int x = Floor(pen);
        const int y = line.ascent - glyph->top;
        layout.minX = std::min(layout.minX, x + glyph->left);
        layout.maxX = std::max(layout.maxX, x + glyph->left + glyph->width);
        layout.minY = std::min(layout.minY, y);
        layout.maxY = std::max(layout.maxY, y + glyph->rows);
        if (placeGlyphs) layout.glyphs.push_back({index, x});
        pen += glyph->advance;
    }
    // A text ending in blanks, or of blanks only, is as wide as its advances.
    layout.maxX = std::max(layout.maxX, Floor(pen));
    return layout;
}

FontEngine::FontEngine() : impl_(std::make_unique<Impl>())
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) impl_->library.reset(library);
}

FontEngine::~FontEngine() = default;

size_t FontEngine::OpenFaces() const
{
    return impl_->faces.size();
}

int FontEngine::LineHeight(const Font& font)
{
    const Choice* choice = impl_->Use(font);
    return choice ? choice->face->Metrics().height : 0;
}

Size FontEngine::TextExtent(const Font& font, std::string_view cp1250Text)
{
    const Choice* choice = impl_->Choose(font);
    if (!choice) return {};
    auto& extents = impl_->extents;
    auto key = std::make_tuple(static_cast<const FreeTypeFace*>(choice->face), choice->points, choice->synthesis,
                               std::string(cp1250Text));
    if (auto it = extents.find(key); it != extents.end()) return it->second;
    if (!choice->face->Activate(choice->points)) return {};
    Size size{0, choice->face->Metrics().height};
    if (!cp1250Text.empty()) {
        const Layout layout = Impl::LayOut(*choice, cp1250Text, false);
        size = {layout.maxX - layout.minX, layout.maxY - layout.minY};
    }
    if (extents.size() >= kMaxKeptExtents) extents.clear();
    extents.emplace(std::move(key), size);
    return size;
}

TextSurface FontEngine::RenderText(const Font& font, std::string_view cp1250Text)
{
    const Choice* choice = impl_->Use(font);
    if (!choice || cp1250Text.empty()) return nullptr;
    const Layout layout = Impl::LayOut(*choice, cp1250Text, true);
    const int width = layout.maxX - layout.minX;
    const int height = layout.maxY - layout.minY;
    if (width <= 0 || height <= 0) return nullptr;
    TextSurface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    // The colour everywhere, the alpha the glyphs' coverage: where glyphs
    // overlap, the larger coverage.
    const Uint32 colour = (static_cast<Uint32>(RedOf(font.color)) << 16) |
                          (static_cast<Uint32>(GreenOf(font.color)) << 8) | static_cast<Uint32>(BlueOf(font.color));
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const int stride = surface->pitch / 4;
    for (int y = 0; y < height; ++y) std::fill_n(pixels + y * stride, width, colour);
    // A glyph rising above the line or starting left of the first pen moves
    // the line down or right within the surface.
    const int originX = -layout.minX;
    const int baseline = layout.ascent - layout.minY;
    for (const Layout::Placed& placed : layout.glyphs) {
        const Glyph* glyph = choice->face->Load(placed.index, choice->synthesis, true);
        if (!glyph) continue;
        const int left = originX + placed.x + glyph->left;
        const int top = baseline - glyph->top;
        for (int row = 0; row < glyph->rows; ++row) {
            const int y = top + row;
            if (y < 0 || y >= height) continue;
            const unsigned char* coverage = glyph->coverage.data() + static_cast<size_t>(row) * glyph->width;
            Uint32* out = pixels + y * stride;
            for (int column = 0; column < glyph->width; ++column) {
                const int x = left + column;
                if (x < 0 || x >= width || coverage[column] == 0) continue;
                const Uint32 alpha = std::max<Uint32>(out[x] >> 24, coverage[column]);
                out[x] = (alpha << 24) | colour;
            }
        }
    }
    return surface;
}

}  // namespace tk
