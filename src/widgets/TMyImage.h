// The task picture of the exercise area: a square green frame whose size and
// place follow the parent, holding a JPEG from the archive, or filled with a
// colour when the picture's name is a colour word.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/Control.h"
#include "toolkit/Image.h"
#include "toolkit/Shape.h"

class RESDATFILE;

class TMyImage : public tk::Control {
public:
    /// The owner is also the parent (when it is a control).
    explicit TMyImage(tk::Component& owner);
    ~TMyImage() override;

    /// Frame, picture settings and proportions; then resize.
    void init();
    /// Size and place from the parent's current size.
    void resize();
    void setPosition();

    void setTop(int v);
    void setLeft(int v);
    /// Sets the width and, to keep the control square, the height.
    void setWidth(int v);
    void setHeight(int v);
    int getTop() const { return Top(); }
    int getLeft() const { return Left(); }
    int getWidth() const { return Width(); }
    int getHeight() const { return Height(); }

    /// True when the name (without folders and ".jpg") is a colour word: the
    /// frame is then filled with that colour.
    bool changeColor(std::string_view name);
    /// 1 when the JPEG entry was shown; 0 for a colour word, a missing entry
    /// or a picture that does not decode.
    int LoadJpgFromResDat(std::string_view name, RESDATFILE& archive);

    tk::Shape& Frame() const { return *frame_; }
    tk::Image& Picture() const { return *picture_; }
    int PenWidth() const { return frame_->GetPen().width; }

private:
    tk::Shape* frame_ = nullptr;
    tk::Image* picture_ = nullptr;
    float topProportion_ = 0.125f;
    float widthProportion_ = 0.33333334f;
};
