// PictureBox: a container and a drawing surface. Drawing uses the box's scale (twips
// unless ScaleMode or Scale says otherwise), ForeColor, DrawWidth, DrawStyle, FillColor,
// FillStyle and Font, and keeps what is drawn until Cls (setting BackColor clears too).
#pragma once

#include "ui/control.h"
#include "ui/picture.h"

#include <memory>
#include <optional>

namespace ui {

namespace detail {
struct CanvasData;
class CanvasWidget;
class PictureFrame;
} // namespace detail

class PictureBox : public Container {
public:
    PictureBox(Container& parent, std::string name);
    ~PictureBox() override;
    const char* TypeName() const override { return "PictureBox"; }

    // Kinds of Line: a line, a box (B), a filled box (BF).
    enum : int16_t { LineOnly = 0, LineBox = 1, LineBoxFilled = 2 };

    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool v) { autoRedraw_ = v; }
    void Cls();
    // Line (x1, y1)-(x2, y2), colour [B|BF]; colour defaults to ForeColor.
    void Line(float x1, float y1, float x2, float y2, std::optional<int32_t> color = {},
              int16_t kind = LineOnly);
    // Line -(x2, y2): from CurrentX, CurrentY.
    void LineTo(float x2, float y2, std::optional<int32_t> color = {}, int16_t kind = LineOnly);
    void PSet(float x, float y, std::optional<int32_t> color = {});
    // The colour of a point (0x00BBGGRR), -1 outside.
    int32_t Point(float x, float y) const;
    void Circle(float x, float y, float radius, std::optional<int32_t> color = {});
    // Draws text at CurrentX, CurrentY; then moves to the next line (or after the text).
    void Print(const std::string& text, bool newLine = true);
    float TextWidth(const std::string& text) const;
    float TextHeight(const std::string& text) const;

    float CurrentX() const { return curX_; }
    float CurrentY() const { return curY_; }
    void SetCurrentX(float v) { curX_ = v; }
    void SetCurrentY(float v) { curY_ = v; }
    int32_t FillColor() const { return fillColor_; }
    void SetFillColor(int32_t c) { fillColor_ = c; }
    int16_t FillStyle() const { return fillStyle_; }
    void SetFillStyle(int16_t s) { fillStyle_ = s; }
    int16_t DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int16_t w) { drawWidth_ = std::max<int16_t>(1, w); }
    int16_t DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int16_t s) { drawStyle_ = s; }
    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t v);

    // The scale: vbTwips, vbPixels or vbUser (set by Scale or the Scale properties).
    int16_t ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int16_t mode);
    float ScaleLeft() const;
    float ScaleTop() const;
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void SetScaleLeft(float v);
    void SetScaleTop(float v);
    void SetScaleWidth(float v);
    void SetScaleHeight(float v);
    // The upper left and lower right corners in user units.
    void Scale(float x1, float y1, float x2, float y2);

    const ui::Picture& GetPicture() const { return picture_; }
    // The background picture, drawn at the upper left corner.
    void SetPicture(const ui::Picture& p);
    // What the box shows: background, picture and drawing.
    ui::Picture Image() const;

    void SetBackColor(int32_t color) override;
    void Refresh() override;
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {}) override;
    void CopyFrom(const Control& source) override;

    Event<> OnPaint, OnResize;

protected:
    void ApplyAll() override;

private:
    friend class detail::CanvasWidget;
    friend class detail::PictureFrame;
    void place();
    void toUser(int16_t mode);
    double pxX(float x) const;
    double pxY(float y) const;
    double lenX(float v) const;
    void drawn();

    std::unique_ptr<detail::CanvasData> canvas_;
    ui::Picture picture_;
    bool autoRedraw_ = false;
    float curX_ = 0, curY_ = 0;
    int32_t fillColor_ = vbBlack;
    int16_t fillStyle_ = vbFSTransparent, drawWidth_ = 1, drawStyle_ = vbSolid, borderStyle_ = 1;
    int16_t scaleMode_ = vbTwips;
    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0; // user scale
};

} // namespace ui
