/*
 * Paints a frame's caption and border in a widget that points back to its Frame. The widget asks
 * the Frame for text, colours and style at each paint, so the setters only store a value and
 * request an update.
 */
#include "ui/frame.h"

#include "ui/ui_private.h"

#include <QPainter>

namespace ui {

namespace {

class FrameWidget : public detail::OwnWidget {
public:
    FrameWidget(QWidget* parent, Frame* f) : OwnWidget(parent), frame(f) {}
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), detail::ToQColor(frame->BackColor()));
        QString text = detail::ToQt(frame->Caption());
        QFontMetrics fm(font());
        // The border starts level with the middle of the caption: at a text height of 16, top is
        // 8.
        int top = text.isEmpty() ? 0 : fm.height() / 2;
        if (frame->BorderStyle() != 0) {
            // The pen reaches one pixel past the rectangle's size: in a 100-pixel widget the grey
            // line spans 0 to 98, the white one 1 to 99.
            QRect r = rect().adjusted(0, top, -2, -2);
            p.setPen(detail::ToQColor(vbButtonShadow));
            p.drawRect(r);
            p.setPen(Qt::white);
            p.drawRect(r.translated(1, 1));
        }
        if (!text.isEmpty()) {
            QRect tr(8, 0, fm.horizontalAdvance(text) + 4, fm.height());
            // Clears the border behind the caption, so it must follow the border and precede the
            // text.
            p.fillRect(tr, detail::ToQColor(frame->BackColor()));
            p.setPen(detail::ToQColor(frame->Enabled() ? frame->ForeColor() : vbGrayText));
            p.drawText(tr, Qt::AlignCenter | Qt::TextShowMnemonic, text);
        }
    }
    Frame* frame;
};

} // namespace

Frame::Frame(Container& parent, std::string name) : Container(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 2000, 1500);
    peer()->applyColors = false;
    detail::SetWidget(*this, new FrameWidget(detail::ClientOf(parent), this), true);
}

void Frame::SetCaption(const std::string& caption) {
    caption_ = caption;
    detail::WidgetOf(*this)->update();
}

void Frame::SetBorderStyle(int16_t v) {
    borderStyle_ = v;
    detail::WidgetOf(*this)->update();
}

void Frame::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const Frame*>(&source)) {
        caption_ = s->caption_;
        borderStyle_ = s->borderStyle_;
    }
}

} // namespace ui
