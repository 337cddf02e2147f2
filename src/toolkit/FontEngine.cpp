// Fonts by family name (FontFinder), opened with SDL2_ttf at 96 dpi:
// one opened face per font file, set to the size and style asked for each
// time; text measured after conversion from CP1250, and each measurement kept.
#include "toolkit/FontEngine.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/Cp1250.h"
#include "platform/MappedFile.h"
#include "toolkit/FontFinder.h"

namespace tk {

namespace {

// Sizes outside this range are brought into it: fitting loops start at 1 and
// step upwards, and a size of 0 or less cannot be opened.
constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 1000;

// Measurements kept per engine before the store starts again: far more than
// the texts of all screens, so that only a long run of new task words and
// fitted notice sizes ever refills it.
constexpr size_t kMaxKeptExtents = 8192;

/// A font file opened once, and the size and style it is set to now.
struct Face {
    TTF_Font* font = nullptr;
    int points = 0;
    int style = TTF_STYLE_NORMAL;
};

/// What a font name, size and style comes to: the face opened from its file,
/// the size to set and the style to synthesise on it.
struct Choice {
    Face* face = nullptr;
    int points = 0;
    int style = TTF_STYLE_NORMAL;
};

}  // namespace

struct FontEngine::Impl {
    bool ttfReady = false;
    // One face per font file, whatever sizes and styles are drawn with it:
    // each opened face holds its own copy of the file's tables and its own
    // shaping data (over 100 kB for a face with kerning and ligatures), the
    // same for every size. Setting the size re-scales the face as opening it
    // at that size does, so the pixels are the same.
    std::map<std::string, Face> faces;
    std::map<std::tuple<std::string, int, bool, bool>, Choice> opened;
    // Every size of a face reads the same file: mapped once, so that loading
    // a glyph is a memory access instead of a seek and a read on the file.
    // Font files are replaced by new files on an upgrade, never rewritten in
    // place, so a mapping stays whole while fonts are open.
    std::map<std::string, platform::MappedFile> files;
    // A text's extent depends only on the face, its size and style, and the
    // text, so each is measured (shaped and laid out) once.
    std::map<std::tuple<TTF_Font*, int, int, std::string>, Size, std::less<>> extents;

    TTF_Font* OpenFile(const std::string& file, int points);
    Face* FaceOf(const std::string& file, int points);
    /// The choice for the font, its face set to the size and style; null
    /// when no face opens.
    const Choice* Use(const Font& font);
};

Face* FontEngine::Impl::FaceOf(const std::string& file, int points)
{
    auto it = faces.find(file);
    // A file that does not open is not tried again for every other size.
    if (it == faces.end()) it = faces.emplace(file, Face{OpenFile(file, points), points, TTF_STYLE_NORMAL}).first;
    return it->second.font ? &it->second : nullptr;
}

TTF_Font* FontEngine::Impl::OpenFile(const std::string& file, int points)
{
    auto it = files.find(file);
    if (it == files.end()) {
        std::optional<platform::MappedFile> mapped = platform::MappedFile::Open(file);
        // SDL takes a memory stream's length as an int.
        if (!mapped || mapped->Size() > static_cast<size_t>(std::numeric_limits<int>::max()))
            return TTF_OpenFontDPI(file.c_str(), points, 96, 96);
        it = files.emplace(file, std::move(*mapped)).first;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.Data(), static_cast<int>(it->second.Size()));
    return rw != nullptr ? TTF_OpenFontIndexDPIRW(rw, 1, points, 0, 96, 96) : nullptr;
}

FontEngine::FontEngine() : impl_(std::make_unique<Impl>())
{
    // SDL_ttf counts its initialisations, so every engine takes one of its
    // own and gives it back in its destructor.
    impl_->ttfReady = TTF_Init() == 0;
}

FontEngine::~FontEngine()
{
    for (auto& [file, face] : impl_->faces)
        if (face.font) TTF_CloseFont(face.font);
    impl_->faces.clear();
    impl_->opened.clear();
    impl_->files.clear();
    if (impl_->ttfReady) TTF_Quit();
}

size_t FontEngine::OpenFaces() const
{
    return impl_->faces.size();
}

const Choice* FontEngine::Impl::Use(const Font& font)
{
    if (!ttfReady) return nullptr;
    const int points = std::clamp(font.size, kMinPoints, kMaxPoints);
    const auto key = std::make_tuple(font.name, points, font.bold, font.italic);
    auto it = opened.find(key);
    if (it == opened.end()) {
        Choice choice;
        choice.points = points;
        FontFile resolved = FontFinder::Find(font.name, font.bold, font.italic);
        if (!resolved.path.empty()) choice.face = FaceOf(resolved.path, points);
        if (!choice.face) {
            // A family that resolves to nothing usable falls back to
            // fontconfig's default sans face, so that text is still measured
            // and drawn.
            resolved = FontFinder::Find("sans-serif", font.bold, font.italic);
            if (!resolved.path.empty()) choice.face = FaceOf(resolved.path, points);
        }
        // Bold or italic asked of a family without such a face is synthesised.
        if (font.bold && !resolved.boldFace) choice.style |= TTF_STYLE_BOLD;
        if (font.italic && !resolved.italicFace) choice.style |= TTF_STYLE_ITALIC;
        it = opened.emplace(key, choice).first;
    }
    const Choice& choice = it->second;
    if (!choice.face) return nullptr;
    // Both calls drop the face's kept glyphs (SDL_ttf's cache of rendered
    // glyphs), so they are made only on a change.
    Face& face = *choice.face;
    if (face.points != choice.points) {
        if (TTF_SetFontSizeDPI(face.font, choice.points, 96, 96) != 0) return nullptr;
        face.points = choice.points;
    }
    if (face.style != choice.style) {
        TTF_SetFontStyle(face.font, choice.style);
        face.style = choice.style;
    }
    return &choice;
}

_TTF_Font* FontEngine::Open(const Font& font)
{
    const Choice* choice = impl_->Use(font);
    return choice ? choice->face->font : nullptr;
}

Size FontEngine::TextExtent(const Font& font, std::string_view cp1250Text)
{
    const Choice* choice = impl_->Use(font);
    if (!choice) return {};
    TTF_Font* f = choice->face->font;
    Size size;
    size.cy = TTF_FontHeight(f);
    if (cp1250Text.empty()) return size;
    auto& extents = impl_->extents;
    const auto key = std::make_tuple(f, choice->points, choice->style, std::string(cp1250Text));
    if (auto it = extents.find(key); it != extents.end()) return it->second;
    const std::string utf8 = platform::Cp1250ToUtf8(cp1250Text);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) {
        size.cx = w;
        size.cy = std::max(size.cy, h);
    }
    if (extents.size() >= kMaxKeptExtents) extents.clear();
    extents.emplace(key, size);
    return size;
}

}  // namespace tk
