/*
 * Draws lines and pictures, each in a widget that reads its control's properties while painting.
 * For a line the end points are the master data and place derives the widget's box from them; for
 * an image fit derives the size from the picture unless Stretch is on. Setters that can change the
 * geometry go through these two, the others only request a repaint.
 */
#include "ui/line.h"

#include "ui/ui_private.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

class LineWidget : public QWidget {
public:
    LineWidget(QWidget* parent, Line* l) : QWidget(parent), line(l) {
        // The box of a slanted line covers far more than the line itself; mouse events in it go to
        // what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(detail::ToQColor(line->BorderColor()), line->BorderWidth(),
                 detail::PenStyleOf(line->BorderStyle()));
        p.setPen(pen);
        // The end points are in the container's coordinates, so the widget's position is
        // subtracted: an end at pixel 10 in a widget placed at 8 is drawn at 2.
        p.drawLine(QPointF(detail::PxX(line->X1()) - x(), detail::PxY(line->Y1()) - y()),
                   QPointF(detail::PxX(line->X2()) - x(), detail::PxY(line->Y2()) - y()));
    }
    Line* line;
};

class ImageWidget : public detail::OwnWidget {
public:
    ImageWidget(QWidget* parent, Image* i) : OwnWidget(parent), image(i) {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage& img = detail::ImageOf(image->GetPicture());
        if (!img.isNull()) {
            if (image->Stretch())
                p.drawImage(rect(), img);
            else
                p.drawImage(0, 0, img);
        }
        if (image->BorderStyle()) {
            p.setPen(Qt::black);
            // One pixel less each way keeps the right and bottom edges inside the widget.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    Image* image;
};

} // namespace

Line::Line(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    peer()->applyColors = false;
    peer()->applyFont = false;
    detail::SetWidget(*this, new LineWidget(detail::ClientOf(parent), this));
}

void Line::SetPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    place();
}

void Line::place() {
    // The widget covers the line's box, widened by the pen.
    float pad = detail::TwX(width_ + 1);
    // In pixels, a line from 10 to 50 with width 1 has a pad of 2, so its box starts at 8 and is
    // 44 wide. Taking the minimum lets the ends come in either order.
    float l = std::min(x1_, x2_) - pad, t = std::min(y1_, y2_) - pad;
    Move(l, t, std::fabs(x2_ - x1_) + 2 * pad, std::fabs(y2_ - y1_) + 2 * pad);
    // Needed even if the box stays the same: swapping Y1 and Y2 flips the slant within it.
    detail::WidgetOf(*this)->update();
}

void Line::SetBorderColor(int32_t c) {
    color_ = c;
    detail::WidgetOf(*this)->update();
}
void Line::SetBorderWidth(int16_t w) {
    // Zero and negative widths become 1. The pad depends on the width, hence place and not just an
    // update.
    width_ = std::max<int16_t>(1, w);
    place();
}
void Line::SetBorderStyle(int16_t s) {
    style_ = s;
    detail::WidgetOf(*this)->update();
}

void Line::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const Line*>(&source)) {
        // The width must be set before SetPoints, which computes the pad from it.
        color_ = s->color_, width_ = s->width_, style_ = s->style_;
        SetPoints(s->x1_, s->y1_, s->x2_, s->y2_);
    }
}

Image::Image(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    peer()->applyColors = false;
    detail::Access::SetGeometry(*this, 0, 0, 975, 975);
    detail::SetWidget(*this, new ImageWidget(detail::ClientOf(parent), this), true);
}

void Image::SetPicture(const Picture& p) {
    picture_ = p;
    fit();
    detail::WidgetOf(*this)->update();
}

void Image::SetStretch(bool v) {
    stretch_ = v;
    fit();
    detail::WidgetOf(*this)->update();
}

void Image::SetBorderStyle(int16_t v) {
    border_ = v;
    detail::WidgetOf(*this)->update();
}

// An empty picture leaves the size as it was.
void Image::fit() {
    // Without Stretch the control takes the picture's size.
    if (!stretch_ && !picture_.Empty()) Move(Left(), Top(), picture_.Width(), picture_.Height());
}

void Image::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const Image*>(&source)) {
        // Stretch has to be copied before SetPicture, whose call to fit depends on it.
        stretch_ = s->stretch_;
        border_ = s->border_;
        SetPicture(s->picture_);
    }
}

} // namespace ui
