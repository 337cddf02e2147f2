// A FreeType face over a stream that reads the font file (FontFileReader), a scaled
// size per point size (least recently used dropped beyond a bound), and the
// glyphs of each size and synthesis kept once loaded.
#include "toolkit/FreeTypeFace.h"

#include FT_SIZES_H
#include FT_SYNTHESIS_H
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "toolkit/FontFileReader.h"
#include "toolkit/LatinKerning.h"

namespace tk {

namespace {

// Scaled sizes kept per face: each holds the hinting program's state for its
// size (a few kilobytes) and its glyphs. Enough for the sizes a screen uses;
// a fitting loop that walks through many sizes drops the oldest.
constexpr size_t kMaxSizes = 16;

/// Whole pixels of a 26.6 value, rounded up.
int Ceil(FT_Pos value)
{
    return static_cast<int>(((value + 63) & -64) / 64);
}

/// The stream's reader: `count` bytes at `offset`, or a seek when `count` is 0
/// (then 0 means success).
unsigned long ReadFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    if (count == 0) return offset <= stream->size ? 0 : 1;
    return static_cast<FontFileReader*>(stream->descriptor.pointer)->Read(offset, buffer, count);
}

/// The coverage of a rendered glyph's bitmap, one byte a pixel; an unknown
/// pixel mode gives no coverage.
std::vector<unsigned char> CoverageOf(const FT_Bitmap& bitmap)
{
    const unsigned width = bitmap.width;
    const unsigned rows = bitmap.rows;
    std::vector<unsigned char> coverage(static_cast<size_t>(width) * rows);
    const unsigned step = static_cast<unsigned>(bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch);
    for (unsigned y = 0; y < rows && bitmap.buffer; ++y) {
        // A negative pitch means the rows run upwards.
        const unsigned char* row = bitmap.buffer + static_cast<size_t>(bitmap.pitch < 0 ? rows - 1 - y : y) * step;
        unsigned char* out = coverage.data() + static_cast<size_t>(y) * width;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::copy(row, row + width, out);
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (unsigned x = 0; x < width; ++x) out[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        }
    }
    return coverage;
}

}  // namespace

FreeTypeFace::FreeTypeFace(int descriptor, unsigned long fileSize) : reader_(descriptor, fileSize)
{
    stream_.size = fileSize;
    stream_.descriptor.pointer = &reader_;
    stream_.read = ReadFile;
}

FreeTypeFace::~FreeTypeFace()
{
    // Closing the face also drops its sizes.
    if (face_) FT_Done_Face(face_);
}

std::unique_ptr<FreeTypeFace> FreeTypeFace::Open(FT_Library library, const std::string& path)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        static_cast<unsigned long long>(status.st_size) > std::numeric_limits<unsigned long>::max()) {
        close(descriptor);
        return nullptr;
    }
    std::unique_ptr<FreeTypeFace> face(new FreeTypeFace(descriptor, static_cast<unsigned long>(status.st_size)));
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &face->stream_;
    if (FT_Open_Face(library, &args, 0, &face->face_) != 0) {
        face->face_ = nullptr;
        return nullptr;
    }
    face->kerns_ = KernsLatinWithoutScript(face->face_);
    return face;
}

bool FreeTypeFace::Activate(int points)
{
    const auto kept = std::find_if(sizes_.begin(), sizes_.end(),
                                   [&](const ScaledSize& s) { return s.points == points; });
    if (kept != sizes_.end()) {
        sizes_.splice(sizes_.begin(), sizes_, kept);
        return FT_Activate_Size(sizes_.front().size) == 0;
    }
    if (sizes_.size() >= kMaxSizes) {
        FT_Done_Size(sizes_.back().size);
        sizes_.pop_back();
    }
    FT_Size size = nullptr;
    if (FT_New_Size(face_, &size) != 0) return false;
    if (FT_Activate_Size(size) != 0 || FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(points) * 64, 96, 96) != 0) {
        FT_Done_Size(size);
        return false;
    }
    ScaledSize& scaled = sizes_.emplace_front();
    scaled.points = points;
    scaled.size = size;
    if (FT_IS_SCALABLE(face_)) {
        const FT_Fixed scale = size->metrics.y_scale;
        scaled.metrics.ascent = Ceil(FT_MulFix(face_->ascender, scale));
        scaled.metrics.descent = Ceil(FT_MulFix(face_->descender, scale));
        scaled.metrics.height = Ceil(FT_MulFix(face_->ascender - face_->descender, scale));
    } else {
        scaled.metrics.ascent = Ceil(size->metrics.ascender);
        scaled.metrics.descent = Ceil(size->metrics.descender);
        scaled.metrics.height = Ceil(size->metrics.height);
    }
    return true;
}

LineMetrics FreeTypeFace::Metrics() const
{
    return sizes_.empty() ? LineMetrics{} : sizes_.front().metrics;
}

unsigned FreeTypeFace::GlyphIndex(char32_t character) const
{
    return FT_Get_Char_Index(face_, character);
}

long FreeTypeFace::Kerning(unsigned left, unsigned right) const
{
    FT_Vector delta{};
    if (!kerns_ || FT_Get_Kerning(face_, left, right, FT_KERNING_UNFITTED, &delta) != 0) return 0;
    return delta.x;
}

const Glyph* FreeTypeFace::Load(unsigned index, unsigned synthesis, bool needCoverage)
{
    if (sizes_.empty()) return nullptr;
    GlyphCache& glyphs = sizes_.front().glyphs[synthesis & 3];
    if (const Glyph* kept = glyphs.Find(index, needCoverage)) return kept;
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0) return nullptr;
    FT_GlyphSlot slot = face_->glyph;
    if (synthesis & kSynthesiseBold) FT_GlyphSlot_Embolden(slot);
    if (synthesis & kSynthesiseItalic) FT_GlyphSlot_Oblique(slot);
    Glyph glyph;
    glyph.advance = slot->advance.x;
    // Loading an outline already gives the box its bitmap will have, except
    // after a synthesis, which changes the outline: then it is rendered to
    // be measured.
    if (needCoverage || synthesis != kSynthesiseNothing) {
        if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return nullptr;
        glyph.coverage = CoverageOf(slot->bitmap);
        glyph.rasterised = true;
    }
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    return &glyphs.Keep(index, std::move(glyph));
}

}  // namespace tk
