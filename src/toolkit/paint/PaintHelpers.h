// Drawing pieces that several control kinds share: 3-D frames, focus
// rectangles, arrows, check marks and the text colour of disabled controls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Canvas.h"
#include "toolkit/Types.h"

namespace tk {

class Control;

namespace paint {

enum class ArrowDirection { Up, Down };

/// Fills a rectangle with a colour.
void FillSolid(Canvas& canvas, const Rect& r, TColor color);
/// Draws `width` rings inside r, top and left in one colour, bottom and
/// right in the other, and moves r inside them.
void Frame3D(Canvas& canvas, Rect& r, TColor topLeft, TColor bottomRight, int width);
/// The sunken two-pixel frame of edits and drop-down lists; moves r inside it.
void SunkenFrame(Canvas& canvas, Rect& r);
/// The raised two-pixel frame of buttons; moves r inside it.
void RaisedFrame(Canvas& canvas, Rect& r);
/// A dotted rectangle, as the focus is shown.
void FocusRect(Canvas& canvas, const Rect& r);
/// A filled triangle centred in the box.
void Arrow(Canvas& canvas, const Rect& box, ArrowDirection direction, TColor color);
/// A tick mark centred in the box.
void CheckMark(Canvas& canvas, const Rect& box, TColor color);
/// The colour of a control's text: grey when it or a parent is disabled.
TColor TextColor(const Control& control, TColor normal);
/// The control's font with the text colour of its state.
Font TextFont(const Control& control);
/// A caption as buttons, check boxes, radio buttons, group boxes and panels
/// show it: "&" marks the accelerator letter and is not shown ("&&" shows
/// one "&"). The letter is not underlined here, as the system shows it
/// until Alt is pressed; a push button on a form with accelerators
/// underlines it.
std::string CaptionText(std::string_view caption);
/// The caption of a check box or radio button, `left` pixels from the
/// control's left edge and vertically centred, with a dotted frame around it
/// while the control has the focus.
void MarkCaption(Canvas& canvas, const Control& control, int left);
/// Draws one line of text with a clear background.
void Text(Canvas& canvas, int x, int y, std::string_view text);
/// Lines of a text: split at line breaks and, with a width limit above 0,
/// wrapped at spaces so that each line fits it where a word boundary allows.
std::vector<std::string> Lines(Canvas& canvas, std::string_view text, int wrapWidth);

}  // namespace paint
}  // namespace tk
