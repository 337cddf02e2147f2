// Setting text with Pango.
#include "report/pdf/PdfTypesetter.h"

#include <pango/pangocairo.h>

namespace host {

namespace {

// The window's font family; fontconfig answers with the same face.
constexpr const char* kFamily = "Verdana";

}  // namespace

// The context is made for this cairo context and owned here; cr itself stays the caller's and must
// outlive the typesetter.
PdfTypesetter::PdfTypesetter(cairo_t* cr) : cr_(cr), context_(pango_cairo_create_context(cr))
{
    // One point of the font is one unit of the page.
    pango_cairo_context_set_resolution(context_, 72.0);
}

PdfTypesetter::~PdfTypesetter()
{
    g_object_unref(context_);
}

// Builds the layout that both Measure and Draw use, so a measured height is the height drawn. The
// caller owns the result and must unref it. Pango counts in 1/1024 of a unit, so size 9 becomes
// 9216.
PangoLayout* PdfTypesetter::Layout(const std::string& text, const TextStyle& style, double width, Align align) const
{
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, kFamily);
    pango_font_description_set_size(font, static_cast<int>(style.size * PANGO_SCALE));
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    // The layout keeps a copy of its own, so the description can go now.
    pango_font_description_free(font);
    if (width > 0) {
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        // Breaks between words, and inside a word when it is too long for the line by itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, align == Align::Left     ? PANGO_ALIGN_LEFT
                                       : align == Align::Centre ? PANGO_ALIGN_CENTER
                                                                : PANGO_ALIGN_RIGHT);
    // The length is in bytes, not letters: a Polish letter such as "ż" takes two in UTF-8.
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    return layout;
}

// Aligned left whatever Draw will use, as alignment does not change the height.
TextSize PdfTypesetter::Measure(const std::string& text, const TextStyle& style, double width) const
{
    PangoLayout* layout = Layout(text, style, width, Align::Left);
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    g_object_unref(layout);
    return {static_cast<double>(w) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
}

double PdfTypesetter::Draw(double x, double y, const std::string& text, const TextStyle& style, double width,
                           Align align) const
{
    PangoLayout* layout = Layout(text, style, width, align);
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    cairo_set_source_rgb(cr_, style.r, style.g, style.b);
    // Pango places the layout's top left corner at the current point, not its baseline.
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout);
    g_object_unref(layout);
    return static_cast<double>(h) / PANGO_SCALE;
}

}  // namespace host
