/*
 * Draws a caption and, with AutoSize on, resizes the control to fit it. The label holds the
 * properties, while its widget holds what painting and measuring share: the Qt font and the
 * caption as a QString. A setter stores its value, renews the widget's copy if there is one, and
 * calls fit when the size may depend on it. Both fit and paintEvent take their flags from
 * textFlags, so text is measured with the same layout as it is drawn.
 */
#include "ui/label.h"

#include "ui/ui_private.h"

#include <QPainter>

namespace ui {

namespace {

constexpr int kBorder = 2; // the sunken border of BorderStyle 1, in pixels

class LabelWidget : public detail::OwnWidget {
public:
    LabelWidget(QWidget* parent, Label* l) : OwnWidget(parent), label(l) {}

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect r = rect();
        if (label->BackStyle() == vbOpaque) p.fillRect(r, detail::ToQColor(label->BackColor()));
        if (label->BorderStyle() != 0) {
            detail::DrawSunkenBorder(p, r);
            r.adjust(kBorder, kBorder, -kBorder, -kBorder);
        }
        p.setFont(qfont);
        int flags = textFlags(*label);
        // Only the label's own Enabled greys it; a disabled container leaves its look alone.
        if (label->Enabled()) {
            p.setPen(detail::ToQColor(label->ForeColor()));
            p.drawText(r, flags, text);
        } else {
            // Disabled text is drawn embossed in grey.
            p.setPen(Qt::white);
            // The white copy sits one pixel right and down and goes first, so the grey text covers
            // all but its edges.
            p.drawText(r.translated(1, 1), flags, text);
            p.setPen(detail::ToQColor(vbGrayText));
            p.drawText(r, flags, text);
        }
    }

    static int textFlags(const Label& l) {
        int f = Qt::AlignTop;
        f |= l.Alignment() == vbRightJustify ? Qt::AlignRight
             : l.Alignment() == vbCenter     ? Qt::AlignHCenter
                                             : Qt::AlignLeft;
        if (l.WordWrap()) f |= Qt::TextWordWrap;
        f |= l.UseMnemonic() ? Qt::TextShowMnemonic : 0;
        return f;
    }

    Label* label;
    QFont qfont;
    QString text;
};

LabelWidget* widgetOf(const Label& l) {
    return static_cast<LabelWidget*>(detail::WidgetOf(l));
}

QString shownText(const std::string& caption, bool mnemonic) {
    QString t = detail::ToQt(caption);
    // Pairs go first: otherwise the next step would turn the one break in "a\r\nb" into two.
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    if (!mnemonic) t.replace("&", "&&");
    return t;
}

} // namespace

Label::Label(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 255);
    peer()->applyColors = false;
    peer()->applyFont = false;
    auto* w = new LabelWidget(detail::ClientOf(parent), this);
    // Matches the initial opaque BackStyle; SetBackStyle keeps the attribute in step from then on.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->qfont = detail::ToQFont(*Font());
    detail::SetWidget(*this, w, true);
}

void Label::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    widgetOf(*this)->text = shownText(caption_, useMnemonic_);
    fit();
    widgetOf(*this)->update();
}

void Label::SetAutoSize(bool v) {
    autoSize_ = v;
    fit();
}

void Label::SetWordWrap(bool v) {
    wordWrap_ = v;
    fit();
    widgetOf(*this)->update();
}

void Label::SetAlignment(int16_t v) {
    alignment_ = v;
    widgetOf(*this)->update();
}

void Label::SetBackStyle(int16_t v) {
    backStyle_ = v;
    // An opaque label paints all of itself: what lies below need not be painted first.
    widgetOf(*this)->setAttribute(Qt::WA_OpaquePaintEvent, v == vbOpaque);
    widgetOf(*this)->update();
}

void Label::SetBorderStyle(int16_t v) {
    borderStyle_ = v;
    fit();
    widgetOf(*this)->update();
}

void Label::SetUseMnemonic(bool v) {
    useMnemonic_ = v;
    widgetOf(*this)->text = shownText(caption_, useMnemonic_);
    fit();
    widgetOf(*this)->update();
}

void Label::SetEnabled(bool v) {
    Control::SetEnabled(v);
    widgetOf(*this)->update();
}

void Label::FontChanged() {
    // The widget paints with its own copy of the font, which must be renewed before fit measures
    // with it.
    widgetOf(*this)->qfont = detail::ToQFont(*Font());
    fit();
    widgetOf(*this)->update();
}

// Does nothing unless AutoSize is on, so turning AutoSize off leaves the label at its last size.
void Label::fit() {
    if (!autoSize_) return;
    LabelWidget* w = widgetOf(*this);
    QFontMetrics fm(w->qfont);
    // Both sides count: a border adds 2 * 2 = 4 pixels to the width and to the height.
    int border = borderStyle_ ? 2 * kBorder : 0;
    int flags = LabelWidget::textFlags(*this);
    // A space stands in for an empty caption, so that the label keeps the height of one line.
    QString t = w->text.isEmpty() ? QString(" ") : w->text;
    QRect r;
    if (wordWrap_) {
        // With WordWrap the width stays and only the height follows the text: an 81-pixel label
        // with a border wraps at 77. The floor of 1 covers labels no wider than their border.
        int width = std::max(1, detail::PxX(Width()) - border);
        r = fm.boundingRect(QRect(0, 0, width, 1 << 20), flags, t);
        Move(Left(), Top(), Width(), detail::TwY(r.height() + border));
    } else {
        // 1 << 20 pixels acts as no limit, so lines end only at the caption's own breaks.
        r = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), flags & ~Qt::TextWordWrap, t);
        int width = w->text.isEmpty() ? 0 : r.width();
        // Lines are as tall as the label's own face, even where a character it lacks is
        // drawn from another face with taller lines.
        QFont own = w->qfont;
        own.setStyleStrategy(QFont::StyleStrategy(own.styleStrategy() | QFont::NoFontMerging));
        QRect lines = QFontMetrics(own).boundingRect(QRect(0, 0, 1 << 20, 1 << 20),
                                                     flags & ~Qt::TextWordWrap, t);
        Move(Left(), Top(), detail::TwX(width + border), detail::TwY(lines.height() + border));
    }
}

void Label::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const Label*>(&source)) {
        autoSize_ = s->autoSize_;
        wordWrap_ = s->wordWrap_;
        useMnemonic_ = s->useMnemonic_;
        alignment_ = s->alignment_;
        SetBackStyle(s->backStyle_);
        borderStyle_ = s->borderStyle_;
        // Emptied so that SetCaption does not return early when both labels hold the same
        // non-empty caption. It rebuilds the text and refits using the settings copied above, so
        // they must come first.
        caption_.clear();
        SetCaption(s->caption_);
    }
}

namespace {
std::string trimmed_upper(const std::string& s) {
    // For an empty or all-space string both searches give npos and the result is empty. Only ASCII
    // letters change case.
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    std::string t = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return t;
}
} // namespace

bool FontKnownBy(Control& probe, const std::string& name) {
    const std::string before = probe.FontName();
    probe.SetFontName(name);
    probe.Refresh();
    const bool known = trimmed_upper(probe.FontName()) == trimmed_upper(name);
    probe.SetFontName(before);
    return known;
}

} // namespace ui
