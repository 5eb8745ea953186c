// Line and Image controls. A line is drawn on its container from (X1, Y1) to (X2, Y2) and
// takes no mouse input; an image shows a picture, stretched or at its own size.
#pragma once

#include "ui/control.h"
#include "ui/picture.h"

namespace ui {

class Line : public Control {
public:
    Line(Container& parent, std::string name);
    const char* TypeName() const override { return "Line"; }
    float X1() const { return x1_; }
    float Y1() const { return y1_; }
    float X2() const { return x2_; }
    float Y2() const { return y2_; }
    void SetX1(float v) {
        x1_ = v;
        place();
    }
    void SetY1(float v) {
        y1_ = v;
        place();
    }
    void SetX2(float v) {
        x2_ = v;
        place();
    }
    void SetY2(float v) {
        y2_ = v;
        place();
    }
    void SetPoints(float x1, float y1, float x2, float y2);
    int32_t BorderColor() const { return color_; }
    void SetBorderColor(int32_t c);
    int16_t BorderWidth() const { return width_; }
    void SetBorderWidth(int16_t w);
    int16_t BorderStyle() const { return style_; }
    void SetBorderStyle(int16_t s);
    void CopyFrom(const Control& source) override;

private:
    void place();
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int32_t color_ = vbWindowText;
    int16_t width_ = 1, style_ = vbSolid;
};

class Image : public Control {
public:
    Image(Container& parent, std::string name);
    const char* TypeName() const override { return "Image"; }
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& p);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    int16_t BorderStyle() const { return border_; }
    void SetBorderStyle(int16_t v);
    void CopyFrom(const Control& source) override;

private:
    void fit();
    Picture picture_;
    bool stretch_ = false;
    int16_t border_ = 0;
};

} // namespace ui
