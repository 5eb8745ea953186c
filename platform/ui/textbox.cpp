/*
 * Wraps a Qt edit widget, a QPlainTextEdit when multi-line and a QLineEdit otherwise, as a text
 * box that counts and returns line ends as CR LF. One widget cannot become the other, so the
 * settings live in fields and makeWidget builds a new widget from them, carrying the text over. A
 * user's edit passes refuseNonAnsi before OnChange fires; code that sets the text raises quiet_
 * around the change and then fires OnChange itself. Methods that touch the widget tell the two
 * kinds apart by a cast to QLineEdit.
 */
#include "ui/textbox.h"

#include "ui/ui_private.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace ui {

namespace {

// Positions count CR LF as two characters, as the Windows text box does; Qt has "\n".
int toQt(const QString& qt, int pos) {
    // In "a\nb", position 3 gives 2, just before the b. Position 2, between CR and LF, gives 2 as
    // well. Zero or less gives 0, and a position past the end gives the size.
    int q = 0, vb = 0;
    while (q < qt.size() && vb < pos) {
        vb += qt[q] == '\n' ? 2 : 1;
        ++q;
    }
    return q;
}

// The way back: in "a\nb", Qt's position 2 is 1 + 2 = 3.
int fromQt(const QString& qt, int pos) {
    int vb = 0;
    for (int q = 0; q < pos && q < qt.size(); ++q)
        vb += qt[q] == '\n' ? 2 : 1;
    return vb;
}

QString lines(const std::string& ansi) {
    QString t = detail::ToQt(ansi);
    t.replace("\r\n", "\n");
    return t;
}

std::string crlf(QString t, kernel::Encoding encoding) {
    // Expects bare "\n", as the widget gives it; a CR LF already in the text would gain a second
    // CR.
    t.replace("\n", "\r\n");
    return detail::FromQt(t, encoding);
}

// Takes a whole code point, so a character that is two units in UTF-16 is not judged by its
// halves.
bool hasAnsiForm(char32_t c) {
    if (c < 0x80) return true;
    std::string out;
    return kernel::Recode(QString::fromUcs4(&c, 1).toStdString(), kernel::Encoding::Utf8,
                          kernel::Encoding::Ansi, out);
}

// The text without the characters Windows-1252 lacks; the first of them in refused.
QString withoutNonAnsi(const QString& text, int& cursor, QString& refused) {
    QString kept;
    // Both count UTF-16 units, as the cursor does. For an a, an emoji of two units and a b with
    // the cursor at 3, the emoji starts before the cursor, so 2 is taken off and the cursor stands
    // at 1, before the b.
    int at = 0, removedBefore = 0;
    for (char32_t c : text.toUcs4()) {
        QString ch = QString::fromUcs4(&c, 1);
        if (hasAnsiForm(c)) {
            kept += ch;
        } else {
            if (refused.isEmpty()) refused = ch;
            if (at < cursor) removedBefore += int(ch.size());
        }
        at += int(ch.size());
    }
    cursor -= removedBefore;
    return kept;
}

} // namespace

TextBox::TextBox(Container& parent, std::string name) : Control(&parent, std::move(name)) {
    detail::Access::SetGeometry(*this, 0, 0, 1215, 285);
    SetBackColor(vbWindowBackground);
    SetForeColor(vbWindowText);
    makeWidget();
}

// The text is put in before the signal is connected, so a rebuild fires no OnChange. The cursor
// and the selection are not carried over.
void TextBox::makeWidget() {
    QWidget* old = detail::WidgetOf(*this);
    QString text;
    if (auto* e = qobject_cast<QLineEdit*>(old))
        text = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(old))
        text = p->toPlainText();
    QWidget* parent = detail::ClientOf(*GetContainer());
    detail::Peer* peer = detail::Access::PeerOf(*this);
    if (multiLine_) {
        auto* w = new QPlainTextEdit(parent);
        w->setPlainText(text);
        w->setReadOnly(locked_);
        w->setLineWrapMode(scrollBars_ & vbHorizontal ? QPlainTextEdit::NoWrap
                                                      : QPlainTextEdit::WidgetWidth);
        w->setVerticalScrollBarPolicy(scrollBars_ & vbVertical ? Qt::ScrollBarAlwaysOn
                                                               : Qt::ScrollBarAlwaysOff);
        w->setHorizontalScrollBarPolicy(scrollBars_ & vbHorizontal ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAlwaysOff);
        // textChanged also comes for text set by code, hence the test of quiet_.
        QObject::connect(w, &QPlainTextEdit::textChanged, [this] {
            if (!quiet_ && !refuseNonAnsi()) fireChange(false);
        });
        peer->wantsReturn = true;
        detail::SetWidget(*this, w);
        // In a scroll area mouse events arrive at the viewport and not at the widget around it.
        detail::Bind(w->viewport(), *this);
    } else {
        auto* w = new QLineEdit(parent);
        w->setText(text);
        w->setReadOnly(locked_);
        // Zero in maxLength_ means no limit of its own, so Qt's default length applies.
        w->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
        w->setAlignment(alignment_ == vbRightJustify ? Qt::AlignRight
                        : alignment_ == vbCenter     ? Qt::AlignHCenter
                                                     : Qt::AlignLeft);
        QObject::connect(w, &QLineEdit::textEdited, [this] {
            if (!refuseNonAnsi()) fireChange(false);
        });
        peer->wantsReturn = false;
        detail::SetWidget(*this, w);
    }
    // Last, since the text was read from it and the new widget has to be in its place first.
    delete old;
}

// Returns true when it removed something, and the callers then fire no OnChange: a single refused
// keystroke leaves the text as it was before.
bool TextBox::refuseNonAnsi() {
    if (encoding_ != kernel::Encoding::Ansi) return false;
    QWidget* w = detail::WidgetOf(*this);
    auto* line = qobject_cast<QLineEdit*>(w);
    auto* plain = line ? nullptr : static_cast<QPlainTextEdit*>(w);
    QString text = line ? line->text() : plain->toPlainText(), refused;
    int cursor = line ? line->cursorPosition() : plain->textCursor().position();
    QString kept = withoutNonAnsi(text, cursor, refused);
    if (refused.isEmpty()) return false;
    // Setting the text below raises textChanged, which would otherwise come back into this check.
    quiet_ = true;
    if (line) {
        line->setText(kept);
        line->setCursorPosition(cursor);
    } else {
        plain->setPlainText(kept);
        QTextCursor c = plain->textCursor();
        c.setPosition(std::clamp(cursor, 0, int(kept.size())));
        plain->setTextCursor(c);
    }
    quiet_ = false;
    kernel::RefuseCharacter(refused.toStdString());
    return true;
}

void TextBox::SetEncoding(kernel::Encoding encoding) {
    encoding_ = encoding;
    // Text already in the box may hold characters that the new encoding lacks.
    refuseNonAnsi();
}

void TextBox::fireChange(bool byCode) {
    // Restored afterwards because a handler may set the text itself: that nested call sets byCode_
    // to true, and the outer user's change must find its false again.
    bool was = byCode_;
    byCode_ = byCode;
    detail::DispatchScope scope(this);
    OnChange.Fire(Index());
    byCode_ = was;
}

std::string TextBox::Text() const {
    QWidget* w = detail::WidgetOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return detail::FromQt(e->text(), encoding_);
    return crlf(static_cast<QPlainTextEdit*>(w)->toPlainText(), encoding_);
}

void TextBox::SetText(const std::string& text) {
    // Comes before the comparison, since Text() encodes with encoding_. Plain ASCII leaves the
    // encoding as it is, and equal text fires no OnChange.
    if (kernel::HasHighBytes(text)) encoding_ = kernel::EncodingOf(text);
    if (text == Text()) return;
    QWidget* w = detail::WidgetOf(*this);
    quiet_ = true;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(detail::ToQt(text));
    else
        static_cast<QPlainTextEdit*>(w)->setPlainText(lines(text));
    quiet_ = false;
    fireChange(true);
}

void TextBox::SetMultiLine(bool v) {
    if (v == multiLine_) return;
    multiLine_ = v;
    makeWidget();
}

void TextBox::SetScrollBars(int16_t v) {
    scrollBars_ = v;
    // A single-line box only keeps the value, for when it becomes multi-line.
    if (multiLine_) makeWidget();
}

void TextBox::SetLocked(bool v) {
    locked_ = v;
    QWidget* w = detail::WidgetOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(v);
    else
        static_cast<QPlainTextEdit*>(w)->setReadOnly(v);
}

void TextBox::SetMaxLength(int32_t v) {
    maxLength_ = std::max(0, v);
    if (auto* e = qobject_cast<QLineEdit*>(detail::WidgetOf(*this)))
        e->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TextBox::SetAlignment(int16_t v) {
    alignment_ = v;
    if (!multiLine_) makeWidget();
}

int32_t TextBox::SelStart() const {
    QWidget* w = detail::WidgetOf(*this);
    // Without a selection selectionStart() is -1, so the cursor stands in for it.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    auto* p = static_cast<QPlainTextEdit*>(w);
    return fromQt(p->toPlainText(), p->textCursor().selectionStart());
}

int32_t TextBox::SelLength() const {
    QWidget* w = detail::WidgetOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return int32_t(e->selectedText().size());
    auto* p = static_cast<QPlainTextEdit*>(w);
    QTextCursor c = p->textCursor();
    QString t = p->toPlainText();
    // With all of "a\nb" selected this is 4, since the line break counts as two.
    return fromQt(t, c.selectionEnd()) - fromQt(t, c.selectionStart());
}

void TextBox::SetSelStart(int32_t v) {
    QWidget* w = detail::WidgetOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setCursorPosition(std::clamp(v, 0, int32_t(e->text().size())));
        return;
    }
    auto* p = static_cast<QPlainTextEdit*>(w);
    QTextCursor c = p->textCursor();
    c.setPosition(toQt(p->toPlainText(), std::max(0, v)));
    p->setTextCursor(c);
}

void TextBox::SetSelLength(int32_t v) {
    // Read first, because the changes below move the cursor.
    int32_t start = SelStart();
    QWidget* w = detail::WidgetOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setSelection(start, std::clamp(v, 0, int32_t(e->text().size()) - start));
        return;
    }
    auto* p = static_cast<QPlainTextEdit*>(w);
    QString t = p->toPlainText();
    QTextCursor c = p->textCursor();
    c.setPosition(toQt(t, start));
    // KeepAnchor leaves the anchor at start and moves only the cursor, which makes the selection.
    c.setPosition(toQt(t, start + std::max(0, v)), QTextCursor::KeepAnchor);
    p->setTextCursor(c);
}

std::string TextBox::SelText() const {
    QWidget* w = detail::WidgetOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return detail::FromQt(e->selectedText(), encoding_);
    QString s = static_cast<QPlainTextEdit*>(w)->textCursor().selectedText();
    // QTextCursor gives line breaks in a selection as U+2029, the paragraph separator.
    s.replace(QChar(0x2029), "\n");
    return crlf(s, encoding_);
}

void TextBox::SetSelText(const std::string& text) {
    QWidget* w = detail::WidgetOf(*this);
    quiet_ = true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->insert(detail::ToQt(text));
    } else {
        auto* p = static_cast<QPlainTextEdit*>(w);
        p->textCursor().insertText(lines(text));
    }
    quiet_ = false;
    fireChange(true);
}

void TextBox::CopyFrom(const Control& source) {
    Control::CopyFrom(source);
    if (auto* s = dynamic_cast<const TextBox*>(&source)) {
        multiLine_ = s->multiLine_;
        locked_ = s->locked_;
        scrollBars_ = s->scrollBars_;
        alignment_ = s->alignment_;
        maxLength_ = s->maxLength_;
        encoding_ = s->encoding_;
        OnChange = s->OnChange;
        // After the fields, which decide the kind of widget. The text then goes in under quiet_,
        // so the handler just copied is not called for it.
        makeWidget();
        QWidget* w = detail::WidgetOf(*this);
        quiet_ = true;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(detail::ToQt(s->Text()));
        else
            static_cast<QPlainTextEdit*>(w)->setPlainText(lines(s->Text()));
        quiet_ = false;
    }
}

} // namespace ui
