// Labels: caption with alignment, vertical layout, transparency and
// auto-size, which measures the text with the font engine.
#include "toolkit/Label.h"

#include <algorithm>
#include <string_view>

#include "toolkit/Application.h"

namespace tk {

namespace {

// Number of lines the text takes when broken at blanks to fit `width`.
int WrappedLineCount(FontEngine& fonts, const Font& font, const std::string& text, int width)
{
    int lines = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        const std::string_view paragraph(text.data() + pos, (end == std::string::npos ? text.size() : end) - pos);
        std::string line;
        size_t i = 0;
        int paragraphLines = 1;
        while (i < paragraph.size()) {
            size_t next = paragraph.find(' ', i);
            const std::string_view word = paragraph.substr(i, next == std::string_view::npos ? std::string_view::npos
                                                                                             : next - i);
            std::string tried = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (!line.empty() && fonts.TextWidth(font, tried) > width) {
                ++paragraphLines;
                line = std::string(word);
            } else {
                line = std::move(tried);
            }
            if (next == std::string_view::npos) {
                break;
            }
            i = next + 1;
        }
        lines += paragraphLines;
        if (end == std::string::npos) {
            break;
        }
        pos = end + 1;
    }
    return std::max(lines, 1);
}

}  // namespace

Label::Label(Component& owner) : Control(owner, ComponentKind::Label)
{
    SetParentColor(true);
    SetBounds(0, 0, 65, 17);
}

void Label::SetAutoSize(bool v)
{
    if (v == autoSize_) {
        return;
    }
    autoSize_ = v;
    AdjustSize();
}

void Label::SetAlignment(Alignment a)
{
    if (a != alignment_) {
        alignment_ = a;
        Invalidate();
    }
}

void Label::SetLayout(TextLayout l)
{
    if (l != layout_) {
        layout_ = l;
        Invalidate();
    }
}

void Label::SetTransparent(bool v)
{
    if (v != transparent_) {
        transparent_ = v;
        Invalidate();
    }
}

void Label::SetWordWrap(bool v)
{
    if (v != wordWrap_) {
        wordWrap_ = v;
        AdjustSize();
        Invalidate();
    }
}

void Label::CaptionUpdated()
{
    AdjustSize();
}

void Label::FontUpdated()
{
    AdjustSize();
}

void Label::AdjustSize()
{
    if (!autoSize_) {
        return;
    }
    FontEngine& fonts = App().Fonts();
    const Font& font = GetFont();
    if (wordWrap_) {
        // A wrapping label keeps its width and takes the height of its lines.
        const int lineHeight = fonts.TextHeight(font, "");
        SetBounds(Left(), Top(), Width(), lineHeight * WrappedLineCount(fonts, font, Caption(), Width()));
        return;
    }
    const Size extent = fonts.TextExtent(font, Caption());
    // A right-aligned label keeps its right edge as it grows or shrinks.
    const int left = alignment_ == Alignment::Right ? Left() + Width() - extent.cx : Left();
    SetBounds(left, Top(), extent.cx, extent.cy);
}

}  // namespace tk
