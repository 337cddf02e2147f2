// Text on a cairo page through Pango: fonts found by fontconfig (the family
// the window uses, so Polish letters and the look are the same), sizes in
// points, wrapped to a width when asked, measured before they are drawn.
#pragma once

#include <string>

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace host {

struct TextStyle {
    double size = 9;  // points
    bool bold = false;
    double r = 0, g = 0, b = 0;
};

enum class Align { Left, Centre, Right };

struct TextSize {
    double width = 0, height = 0;
};

class PdfTypesetter {
public:
    /// Text for `cr`, whose user unit is the point.
    explicit PdfTypesetter(cairo_t* cr);
    ~PdfTypesetter();
    PdfTypesetter(const PdfTypesetter&) = delete;
    PdfTypesetter& operator=(const PdfTypesetter&) = delete;

    /// The size of a UTF-8 text, wrapped at `width` points when above 0.
    TextSize Measure(const std::string& text, const TextStyle& style, double width = 0) const;
    /// Draws the text with its top left at (x, y) (in a box `width` wide
    /// when above 0, aligned in it); its height.
    double Draw(double x, double y, const std::string& text, const TextStyle& style, double width = 0,
                Align align = Align::Left) const;

private:
    PangoLayout* Layout(const std::string& text, const TextStyle& style, double width, Align align) const;

    cairo_t* cr_;
    PangoContext* context_;
};

}  // namespace host
