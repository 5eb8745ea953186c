#include "ui/picturebox.h"

#include "ui/ui_private.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ui {

namespace detail {

class CanvasWidget;

struct CanvasData {
    QImage layer; // the drawing, over the background and picture
    QWidget* frame = nullptr;
    CanvasWidget* canvas = nullptr;
    bool inPaint = false;
};

class CanvasWidget : public detail::OwnWidget {
public:
    CanvasWidget(QWidget* parent, PictureBox* b) : OwnWidget(parent), box(b) {}

    void grow() {
        QImage& layer = box->canvas_->layer;
        QSize want = size().expandedTo(layer.size());
        if (want == layer.size() || want.isEmpty()) return;
        QImage bigger(want, QImage::Format_ARGB32_Premultiplied);
        bigger.fill(Qt::transparent);
        if (!layer.isNull()) {
            QPainter p(&bigger);
            p.drawImage(0, 0, layer);
        }
        layer = bigger;
    }

    void compose(QPainter& p) const {
        p.fillRect(rect(), ToQColor(box->BackColor()));
        const QImage& pic = ImageOf(box->GetPicture());
        if (!pic.isNull()) p.drawImage(0, 0, pic);
        p.drawImage(0, 0, box->canvas_->layer);
    }

    void paintEvent(QPaintEvent*) override {
        if (!box->AutoRedraw() && box->OnPaint && !Ending()) {
            box->canvas_->inPaint = true;
            DispatchScope scope(box);
            box->OnPaint.Fire(box->Index());
            box->canvas_->inPaint = false;
        }
        QPainter p(this);
        compose(p);
    }

    void resizeEvent(QResizeEvent*) override {
        grow();
        if (!Ending()) {
            DispatchScope scope(box);
            box->OnResize.Fire(box->Index());
        }
    }

    PictureBox* box;
};

class PictureFrame : public OwnWidget {
public:
    PictureFrame(QWidget* parent, PictureBox* b) : OwnWidget(parent), box(b) {}
    int border() const { return box->BorderStyle() ? 2 : 0; }
    void place(QWidget* canvas) {
        int b = border();
        canvas->setGeometry(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
    }
    void resizeEvent(QResizeEvent*) override { place(box->canvas_->canvas); }
    void paintEvent(QPaintEvent*) override {
        if (!border()) return;
        QPainter p(this);
        DrawSunkenBorder(p, rect());
    }
    PictureBox* box;
};

} // namespace detail

PictureBox::PictureBox(Container& parent, std::string name)
    : Container(&parent, std::move(name)), canvas_(std::make_unique<detail::CanvasData>()) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 1215);
    peer()->applyColors = false;
    auto* frame = new detail::PictureFrame(detail::ClientOf(parent), this);
    canvas_->frame = frame;
    canvas_->canvas = new detail::CanvasWidget(frame, this);
    peer()->client = canvas_->canvas;
    peer()->toScale = [this](QPointF px) {
        QWidget* c = canvas_->canvas;
        return QPointF(ScaleLeft() + px.x() * ScaleWidth() / std::max(1, c->width()),
                       ScaleTop() + px.y() * ScaleHeight() / std::max(1, c->height()));
    };
    detail::SetWidget(*this, frame, true);
    detail::Bind(canvas_->canvas, *this);
}

PictureBox::~PictureBox() = default;

float PictureBox::ScaleLeft() const {
    return scaleMode_ == vbUser ? scaleLeft_ : 0;
}
float PictureBox::ScaleTop() const {
    return scaleMode_ == vbUser ? scaleTop_ : 0;
}

float PictureBox::ScaleWidth() const {
    int w = canvas_->canvas->width();
    if (scaleMode_ == vbUser) return scaleWidth_;
    return scaleMode_ == vbPixels ? float(w) : detail::TwX(w);
}

float PictureBox::ScaleHeight() const {
    int h = canvas_->canvas->height();
    if (scaleMode_ == vbUser) return scaleHeight_;
    return scaleMode_ == vbPixels ? float(h) : detail::TwY(h);
}

void PictureBox::toUser(int16_t) {
    if (scaleMode_ == vbUser) return;
    scaleLeft_ = ScaleLeft(), scaleTop_ = ScaleTop();
    scaleWidth_ = ScaleWidth(), scaleHeight_ = ScaleHeight();
    scaleMode_ = vbUser;
}

void PictureBox::SetScaleMode(int16_t mode) {
    if (mode == vbUser) {
        toUser(mode);
        return;
    }
    scaleMode_ = mode == vbPixels ? vbPixels : vbTwips;
}

void PictureBox::SetScaleLeft(float v) {
    toUser(0);
    scaleLeft_ = v;
}
void PictureBox::SetScaleTop(float v) {
    toUser(0);
    scaleTop_ = v;
}
void PictureBox::SetScaleWidth(float v) {
    toUser(0);
    if (v != 0) scaleWidth_ = v;
}
void PictureBox::SetScaleHeight(float v) {
    toUser(0);
    if (v != 0) scaleHeight_ = v;
}

void PictureBox::Scale(float x1, float y1, float x2, float y2) {
    toUser(0);
    scaleLeft_ = x1, scaleTop_ = y1;
    if (x2 != x1) scaleWidth_ = x2 - x1;
    if (y2 != y1) scaleHeight_ = y2 - y1;
}

double PictureBox::pxX(float x) const {
    return (x - ScaleLeft()) * canvas_->canvas->width() / double(ScaleWidth() ? ScaleWidth() : 1);
}

double PictureBox::pxY(float y) const {
    return (y - ScaleTop()) * canvas_->canvas->height() / double(ScaleHeight() ? ScaleHeight() : 1);
}

double PictureBox::lenX(float v) const {
    return std::fabs(v * canvas_->canvas->width() / double(ScaleWidth() ? ScaleWidth() : 1));
}

void PictureBox::drawn() {
    if (!canvas_->inPaint) canvas_->canvas->update();
}

void PictureBox::Cls() {
    canvas_->layer.fill(Qt::transparent);
    curX_ = ScaleLeft();
    curY_ = ScaleTop();
    drawn();
}

void PictureBox::Line(float x1, float y1, float x2, float y2, std::optional<int32_t> color,
                      int16_t kind) {
    canvas_->canvas->grow();
    QPainter p(&canvas_->layer);
    QColor c = detail::ToQColor(color.value_or(ForeColor()));
    QPen pen(c, drawWidth_, detail::PenStyleOf(drawStyle_), Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    QPointF a(pxX(x1), pxY(y1)), b(pxX(x2), pxY(y2));
    if (kind == LineOnly) {
        p.drawLine(a, b);
    } else {
        QRectF r = QRectF(a, b).normalized();
        if (kind == LineBoxFilled)
            p.fillRect(r.adjusted(0, 0, 1, 1), c);
        else {
            if (fillStyle_ == vbFSSolid) p.fillRect(r, detail::ToQColor(fillColor_));
            p.drawRect(r);
        }
    }
    curX_ = x2;
    curY_ = y2;
    drawn();
}

void PictureBox::LineTo(float x2, float y2, std::optional<int32_t> color, int16_t kind) {
    Line(curX_, curY_, x2, y2, color, kind);
}

void PictureBox::PSet(float x, float y, std::optional<int32_t> color) {
    canvas_->canvas->grow();
    QPainter p(&canvas_->layer);
    QColor c = detail::ToQColor(color.value_or(ForeColor()));
    int px = int(std::floor(pxX(x))), py = int(std::floor(pxY(y)));
    if (drawWidth_ <= 1)
        p.fillRect(px, py, 1, 1, c);
    else
        p.fillRect(px - drawWidth_ / 2, py - drawWidth_ / 2, drawWidth_, drawWidth_, c);
    curX_ = x;
    curY_ = y;
    drawn();
}

int32_t PictureBox::Point(float x, float y) const {
    int px = int(std::floor(pxX(x))), py = int(std::floor(pxY(y)));
    QWidget* c = canvas_->canvas;
    if (px < 0 || py < 0 || px >= c->width() || py >= c->height()) return -1;
    const QImage& layer = canvas_->layer;
    if (px < layer.width() && py < layer.height() && qAlpha(layer.pixel(px, py)) == 255)
        return detail::FromQColor(QColor(layer.pixel(px, py)));
    const QImage& pic = detail::ImageOf(picture_);
    if (px < pic.width() && py < pic.height()) return detail::FromQColor(QColor(pic.pixel(px, py)));
    return ResolveColor(BackColor());
}

void PictureBox::Circle(float x, float y, float radius, std::optional<int32_t> color) {
    canvas_->canvas->grow();
    QPainter p(&canvas_->layer);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(detail::ToQColor(color.value_or(ForeColor())), drawWidth_,
                  detail::PenStyleOf(drawStyle_)));
    p.setBrush(fillStyle_ == vbFSSolid ? QBrush(detail::ToQColor(fillColor_))
                                       : QBrush(Qt::NoBrush));
    double r = lenX(radius);
    p.drawEllipse(QPointF(pxX(x), pxY(y)), r, r);
    curX_ = x;
    curY_ = y;
    drawn();
}

void PictureBox::Print(const std::string& text, bool newLine) {
    canvas_->canvas->grow();
    QPainter p(&canvas_->layer);
    QFont f = detail::ToQFont(*Font());
    p.setFont(f);
    p.setPen(detail::ToQColor(ForeColor()));
    QFontMetrics fm(f);
    QString t = detail::ToQt(text);
    t.replace("\r\n", "\n");
    QStringList lines = t.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        double x = pxX(curX_), y = pxY(curY_);
        p.drawText(QPointF(x, y + fm.ascent()), lines[i]);
        bool last = i + 1 == lines.size();
        if (last && !newLine) {
            curX_ += TextWidth(detail::FromQt(lines[i]));
        } else {
            curX_ = ScaleLeft();
            curY_ += TextHeight("X");
        }
    }
    drawn();
}

float PictureBox::TextWidth(const std::string& text) const {
    QFontMetrics fm(detail::ToQFont(*Font()));
    QString t = detail::ToQt(text);
    t.replace("\r\n", "\n");
    int w = 0;
    for (const QString& line : t.split('\n'))
        w = std::max(w, fm.horizontalAdvance(line));
    return float(w * double(ScaleWidth()) / std::max(1, canvas_->canvas->width()));
}

float PictureBox::TextHeight(const std::string& text) const {
    QFontMetrics fm(detail::ToQFont(*Font()));
    QString t = detail::ToQt(text);
    t.replace("\r\n", "\n");
    int lines = int(t.count('\n')) + 1;
    return float(lines * fm.height() * double(ScaleHeight()) /
                 std::max(1, canvas_->canvas->height()));
}

void PictureBox::SetBorderStyle(int16_t v) {
    borderStyle_ = v;
    place();
    canvas_->frame->update();
}

void PictureBox::SetPicture(const ui::Picture& p) {
    picture_ = p;
    canvas_->canvas->update();
}

ui::Picture PictureBox::Image() const {
    QImage img(canvas_->canvas->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&img);
    canvas_->canvas->compose(p);
    p.end();
    return detail::MakePicture(img);
}

void PictureBox::SetBackColor(int32_t color) {
    Control::SetBackColor(color);
    Cls();
}

void PictureBox::Refresh() {
    canvas_->canvas->repaint();
}

void PictureBox::place() {
    static_cast<detail::PictureFrame*>(canvas_->frame)->place(canvas_->canvas);
    canvas_->canvas->grow();
}

void PictureBox::Move(float left, std::optional<float> top, std::optional<float> width,
                      std::optional<float> height) {
    Control::Move(left, top, width, height);
    place();
}

void PictureBox::ApplyAll() {
    Control::ApplyAll();
    place();
}

void PictureBox::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const PictureBox*>(&source)) {
        autoRedraw_ = s->autoRedraw_;
        fillColor_ = s->fillColor_, fillStyle_ = s->fillStyle_;
        drawWidth_ = s->drawWidth_, drawStyle_ = s->drawStyle_;
        scaleMode_ = s->scaleMode_;
        scaleLeft_ = s->scaleLeft_, scaleTop_ = s->scaleTop_;
        scaleWidth_ = s->scaleWidth_, scaleHeight_ = s->scaleHeight_;
        picture_ = s->picture_;
        OnPaint = s->OnPaint;
        OnResize = s->OnResize;
        SetBorderStyle(s->borderStyle_);
    }
}

} // namespace ui
