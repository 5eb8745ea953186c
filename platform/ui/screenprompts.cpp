/*
 * Answers the kernel's prompt requests with modal Qt dialogs and writes the user's choice back
 * into the request or out parameter. Every handler of the screen service first turns to a
 * standard-error service when no QApplication runs, then holds an OwnerFocus and runs its dialog
 * inside a ModalScope. A message box is first planned by LayoutOf without touching a widget, then
 * built from that plan. ReleaseDialogs comes in from the other side: when a window goes, it closes
 * the dialogs opened over it and marks them, and the handlers that own their dialog object look
 * for the mark once exec returns.
 */
#include "ui/screenprompts.h"

#include "dialogs/commondialog.h"

#include "help/help.h"
#include "kernel/ansi.h"
#include "kernel/textcode.h"
#include "ui/app.h"
#include "ui/ui_private.h"
#include "ui/xwindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace ui {
namespace {

// While a dialog of the window system is up, and after: the window it was opened from
// (the modal form on top, else the active window) gets the focus back when it closes,
// wherever the window manager would put it.
class OwnerFocus {
public:
    // The owner is looked up at construction, so this has to be made before the dialog it is the
    // parent of. Being declared first it is also destroyed last, which is when the focus goes
    // back.
    OwnerFocus() : owner_(ui::detail::OwnerWindow()) {}
    ~OwnerFocus() {
        // The owner may have been destroyed or hidden while the dialog ran; neither is raised.
        if (!owner_ || !owner_->isVisible()) return;
        owner_->raise();
        ui::detail::Activate(owner_);
    }
    QWidget* owner() const { return owner_; }

private:
    // Guarded, since the dialog's nested event loop can delete the window.
    QPointer<QWidget> owner_;
};

// A file dialog whose name box may hold a pattern ("*.*"): accepted, the pattern lists the
// folder's matching files and the dialog stays open, as a name does not.
class PatternFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // The name box is found by the object name Qt's own widget dialog gives it. Without such a box
    // the text is empty and the call is an ordinary accept.
    void accept() override {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString text = name ? name->text().trimmed() : QString();
        if (text.contains(u'*') || text.contains(u'?')) {
            // This replaces the whole filter list, so afterwards the selected filter need not be
            // one of those File set; File copes with that when it works out FilterIndex.
            setNameFilter(text);
            return;
        }
        QFileDialog::accept();
    }
};

QString qt(const std::string& text) {
    return QString::fromStdString(kernel::ShownText(text));
}
// Paths and font names are UTF-8; an answer is in the encoding of its default text.
std::string bytes(const QString& text, kernel::Encoding encoding = kernel::Encoding::Utf8) {
    std::string utf8 = text.toStdString();
    return encoding == kernel::Encoding::Utf8 ? utf8 : kernel::Utf8ToAnsi(utf8);
}

// A message as a reader can see it (UTF-8 in): a control character but the line breaks
// and tabs, C1 controls included, as \xNN, as the PGN reader's messages quote them.
std::string visibleControls(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    auto escaped = [&out](unsigned value) {
        // Four characters and the terminating zero fit, because both callers pass a single byte
        // (at most FF).
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", value);
        out += hex;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, or on a platform with signed char the bytes of UTF-8 sequences would be
        // negative and pass for control characters below 0x20.
        auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F) {
            escaped(byte);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            escaped(static_cast<unsigned char>(text[++i]));
        } else {
            out += text[i];
        }
    }
    return out;
}

// CR LF and a lone CR both become one "\n", and an LF on its own is kept: "a\r\nb\rc" gives
// "a\nb\nc".
std::string lineBreaks(std::string s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            out += '\n';
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

QMessageBox::Icon qtIcon(int32_t icon) {
    switch (icon) {
    case kernel::vbCritical:
        return QMessageBox::Critical;
    case kernel::vbQuestion:
        return QMessageBox::Question;
    case kernel::vbExclamation:
        return QMessageBox::Warning;
    case kernel::vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The roles only steer how Qt arranges and treats the buttons. Message finds the answer by the
// button's pointer, so two answers may share a role.
QMessageBox::ButtonRole roleOf(int32_t answer) {
    switch (answer) {
    case kernel::vbOK:
    case kernel::vbYes:
    case kernel::vbRetry:
        return QMessageBox::AcceptRole;
    case kernel::vbNo:
        return QMessageBox::NoRole;
    case kernel::vbCancel:
    case kernel::vbAbort:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::ActionRole;
    }
}

// The title of a colour or font dialog: its own, or the standard one.
QString dialog_title(const std::string& title, const char* fallback) {
    return title.empty() ? QString::fromUtf8(fallback) : qt(title);
}

// A box without a way to decline (Abort, Retry, Ignore): Esc and the close box do nothing.
class NoEscape : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        // The event is ignored as well as filtered: ignoring tells Qt that the close was refused,
        // and returning true keeps the box's own handler from seeing it.
        if (e->type() == QEvent::Close) {
            e->ignore();
            return true;
        }
        // Both kinds of event are QKeyEvents, which the cast relies on. Other keys compare false
        // and go on to the box.
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)
            return static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
        return false;
    }
};

// Set on a box closed because the window it was opened over went.
constexpr const char* kOwnerGone = "orvantaOwnerGone";

// A dialog that was never marked has no such property, and the invalid value reads as false.
bool ownerGone(const QDialog& dialog) {
    return dialog.property(kOwnerGone).toBool();
}

// The answer of a box closed unanswered: what Esc gives, else the one that does nothing more.
int32_t unanswered(const MessageBoxLayout& layout) {
    if (layout.EscapeAnswer) return layout.EscapeAnswer;
    // Reached only when Esc has no answer, which LayoutOf leaves so for Abort, Retry, Ignore
    // alone: No is not among them, Abort is, so Abort is returned.
    for (int32_t answer : {kernel::vbNo, kernel::vbAbort})
        if (std::find(layout.Answers.begin(), layout.Answers.end(), answer) != layout.Answers.end())
            return answer;
    return layout.DefaultAnswer;
}

// A missing application or one without widgets fails the cast, and the callers then use the
// standard-error service.
bool haveWindows() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Used when the program has no window system: the questions go to standard error.
kernel::PromptService& fallback() {
    struct Stderr : kernel::PromptService {
        // With nobody to ask, a message counts as answered by its default button, and the other
        // four prompts as cancelled.
        int32_t Message(const kernel::MessageRequest& r) override {
            std::fprintf(stderr, "[%s] %s\n", r.Title.c_str(), r.Prompt.c_str());
            return r.DefaultAnswer();
        }
        bool Input(const kernel::InputRequest&, std::string&) override { return false; }
        bool File(kernel::FileDialogRequest&) override { return false; }
        bool Color(kernel::ColorDialogRequest&) override { return false; }
        bool Font(kernel::FontDialogRequest&) override { return false; }
    };
    static Stderr s;
    return s;
}

class ScreenPromptService : public kernel::PromptService {
public:
    int32_t Message(const kernel::MessageRequest& request) override {
        if (!haveWindows()) return fallback().Message(request);
        MessageBoxLayout layout = LayoutOf(request);
        if (layout.Title.empty()) layout.Title = kernel::ShownText(ui::App().Title());
        // Stands before the box so that it outlives it: the focus returns only when the box is
        // gone.
        OwnerFocus owner;
        QMessageBox box(qtIcon(layout.Icon), QString::fromStdString(layout.Title),
                        QString::fromStdString(layout.Text), QMessageBox::NoButton, owner.owner());
        // The texts are shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        // A title bar with the close box alone, wide enough for the whole title.
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (request.Buttons & kernel::vbSystemModal) flags |= Qt::WindowStaysOnTopHint;
        box.setWindowFlags(flags);
        // QMessageBox sizes itself from its grid, so the width is forced from inside: an item of
        // no height but the title's width, in a new last row across all columns.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(ui::detail::TitleWidth(box.windowTitle()), 0),
                          grid->rowCount(), 0, 1, grid->columnCount());
        ui::detail::SetWithoutMinimise(&box, true);
        std::vector<std::pair<QAbstractButton*, int32_t>> buttons;
        for (int32_t answer : layout.Answers) {
            auto* b = box.addButton(QString::fromUtf8(ButtonCaption(answer)), roleOf(answer));
            buttons.emplace_back(b, answer);
            if (answer == layout.DefaultAnswer) box.setDefaultButton(b);
            // An EscapeAnswer of 0 matches no button, so none is set here; the event filter below
            // handles that case.
            if (answer == layout.EscapeAnswer) box.setEscapeButton(b);
        }
        if (layout.HelpButton) {
            // The Help button opens the help file and leaves the box open.
            auto* help = new QPushButton(QStringLiteral("Help"));
            box.addButton(help, QMessageBox::HelpRole);
            // Adding the button wired its click to closing the box. The order matters:
            // disconnecting after the connect below would drop the help handler too.
            help->disconnect();
            std::string file = request.HelpFile;
            int32_t context = request.Context;
            QObject::connect(help, &QPushButton::clicked, [file, context] {
                // A context of 0 means no topic was given and opens the contents.
                help::WinHelp(file, context ? help::HELP_CONTEXT : help::HELP_CONTENTS, context);
            });
        }
        NoEscape noEscape;
        // With no escape button set, Qt takes a lone button of the reject role for it, here Abort.
        // The filter keeps Esc and the close box from pressing it.
        if (!layout.EscapeAnswer) box.installEventFilter(&noEscape);
        {
            ui::detail::ModalScope modal;
            box.exec();
        }
        // Looked at before the buttons, since a box closed by ReleaseDialogs was not answered by a
        // click.
        if (ownerGone(box)) return unanswered(layout);
        for (auto& [b, answer] : buttons)
            if (box.clickedButton() == b) return answer;
        return layout.EscapeAnswer ? layout.EscapeAnswer : layout.DefaultAnswer;
    }

    bool Input(const kernel::InputRequest& request, std::string& answer) override {
        if (!haveWindows()) return fallback().Input(request, answer);
        OwnerFocus owner;
        QInputDialog dlg(owner.owner());
        dlg.setWindowTitle(qt(request.Title.empty() ? ui::App().Title() : request.Title));
        dlg.setLabelText(
            QString::fromStdString(lineBreaks(visibleControls(kernel::ShownText(request.Prompt)))));
        dlg.setTextValue(qt(request.Default));
        // QInputDialog has no setting for the text format, so its labels are set directly, after
        // setLabelText has made the one that matters. Otherwise a prompt with tags in it could be
        // shown as rich text.
        for (auto* label : dlg.findChildren<QLabel*>())
            label->setTextFormat(Qt::PlainText);
        ui::detail::ModalScope modal;
        // On any way out but OK the caller's answer stays as it was.
        if (dlg.exec() != QDialog::Accepted || ownerGone(dlg)) return false;
        // The text goes back in the encoding of the default it was offered with, so the caller can
        // compare or store it like its own.
        answer = bytes(dlg.textValue(), kernel::EncodingOf(request.Default));
        return true;
    }

    bool File(kernel::FileDialogRequest& r) override {
        if (!haveWindows()) return fallback().File(r);
        OwnerFocus owner;
        PatternFileDialog dlg(owner.owner());
        // PatternFileDialog needs the name box of Qt's own dialog; a native one has none to find.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.setWindowTitle(r.DialogTitle.empty()
                               ? (r.Save ? QStringLiteral("Save As") : QStringLiteral("Open"))
                               : qt(r.DialogTitle));
        dlg.setAcceptMode(r.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        if (r.Save) {
            dlg.setFileMode(QFileDialog::AnyFile);
            // Qt asks before overwriting unless told not to, so the absent flag has to switch the
            // question off.
            if (!(r.Flags & ui::cdlOFNOverwritePrompt))
                dlg.setOption(QFileDialog::DontConfirmOverwrite);
        } else {
            dlg.setFileMode((r.Flags & ui::cdlOFNFileMustExist) ? QFileDialog::ExistingFile
                                                                : QFileDialog::AnyFile);
        }
        QStringList filters;
        for (auto& f : NameFilters(r.Filter))
            filters << qt(f);
        if (!filters.isEmpty()) {
            dlg.setNameFilters(filters);
            // FilterIndex counts from 1. With three filters, 0 selects the first and 9 the third.
            // The clamp needs a list that is not empty, hence the check around it.
            dlg.selectNameFilter(
                filters.value(std::clamp(r.FilterIndex, 1, int32_t(filters.size())) - 1));
        }
        // Paths are UTF-8; a stray Windows-1252 byte shows as its character.
        std::string name = kernel::ShownText(r.FileName);
        std::string dir = kernel::ShownText(r.InitDir);
        auto slash = name.rfind('/');
        if (slash != std::string::npos) {
            // An explicit InitDir wins over the folder in the name. With none, "games/a.pgn" opens
            // in "games" with "a.pgn" in the name box.
            if (dir.empty()) dir = name.substr(0, slash);
            name = name.substr(slash + 1);
        }
        if (!dir.empty()) dlg.setDirectory(QString::fromStdString(dir));
        // A pattern such as "*.*" stands in the name box, as a name does.
        if (!name.empty()) dlg.selectFile(QString::fromStdString(name));
        ui::detail::ModalScope modal;
        if (dlg.exec() != QDialog::Accepted || ownerGone(dlg) || dlg.selectedFiles().isEmpty())
            return false;
        r.FileName = WithDefaultExt(bytes(dlg.selectedFiles().front()), r.DefaultExt);
        // A pattern typed into the name box may have replaced the filters. The chosen one is then
        // not found (-1), and the request keeps its old index.
        int index = filters.indexOf(dlg.selectedNameFilter());
        if (index >= 0) r.FilterIndex = index + 1;
        return true;
    }

    bool Color(kernel::ColorDialogRequest& r) override {
        if (!haveWindows()) return fallback().Color(r);
        // The colour holds red in the low byte, then green, then blue: 0xFF8000 is red 0, green
        // 128, blue 255. The way back below packs it in the same order.
        QColor initial(r.Color & 0xFF, (r.Color >> 8) & 0xFF, (r.Color >> 16) & 0xFF);
        OwnerFocus owner;
        // Declared after owner and so ended before it: the modal state is over by the time the
        // focus is handed back.
        ui::detail::ModalScope modal;
        QColor c =
            QColorDialog::getColor(initial, owner.owner(), dialog_title(r.DialogTitle, "Color"));
        if (!c.isValid()) return false;
        r.Color = c.red() | (c.green() << 8) | (c.blue() << 16);
        return true;
    }

    bool Font(kernel::FontDialogRequest& r) override {
        if (!haveWindows()) return fallback().Font(r);
        QFont initial(qt(r.FontName));
        // A size of 0 or less means none was given and leaves the default font's size.
        if (r.FontSize > 0) initial.setPointSizeF(r.FontSize);
        initial.setBold(r.FontBold);
        initial.setItalic(r.FontItalic);
        bool ok = false;
        OwnerFocus owner;
        ui::detail::ModalScope modal;
        QFont f =
            QFontDialog::getFont(&ok, initial, owner.owner(), dialog_title(r.DialogTitle, "Font"));
        // On Cancel getFont returns the initial font, so only ok tells a choice from none.
        if (!ok) return false;
        r.FontName = bytes(f.family());
        r.FontSize = float(f.pointSizeF());
        r.FontBold = f.bold();
        r.FontItalic = f.italic();
        return true;
    }
};

} // namespace

MessageBoxLayout LayoutOf(const kernel::MessageRequest& r) {
    using namespace kernel;
    static const std::vector<int32_t> sets[6] = {
        {vbOK},        {vbOK, vbCancel},    {vbAbort, vbRetry, vbIgnore}, {vbYes, vbNo, vbCancel},
        {vbYes, vbNo}, {vbRetry, vbCancel},
    };
    MessageBoxLayout l;
    // The set indexes the table above; a number past its end gets the lone OK button.
    int32_t set = r.ButtonSet() <= 5 ? r.ButtonSet() : 0;
    l.Answers = sets[set];
    l.DefaultAnswer = r.DefaultAnswer();
    // Cancel, where offered, is what Esc gives. A lone OK answers for itself, and Yes/No gives No.
    // Set 2 (Abort, Retry, Ignore) matches no branch and keeps 0, which makes Message block Esc.
    if (std::find(l.Answers.begin(), l.Answers.end(), vbCancel) != l.Answers.end())
        l.EscapeAnswer = vbCancel;
    else if (set == 0)
        l.EscapeAnswer = vbOK;
    else if (set == 4)
        l.EscapeAnswer = vbNo; // Esc declines a question: No is always the safe answer
    int32_t icon = r.Icon();
    l.Icon =
        (icon == vbCritical || icon == vbQuestion || icon == vbExclamation || icon == vbInformation)
            ? icon
            : 0;
    l.HelpButton = r.HasHelpButton();
    // A message may name a document's text (UTF-8) beside the suite's own (Windows-1252).
    l.Text = lineBreaks(visibleControls(kernel::ShownText(r.Prompt)));
    l.Title = visibleControls(kernel::ShownText(r.Title));
    return l;
}

const char* ButtonCaption(int32_t answer) {
    switch (answer) {
    case kernel::vbOK:
        return "OK";
    case kernel::vbCancel:
        return "Cancel";
    case kernel::vbAbort:
        return "&Abort";
    case kernel::vbRetry:
        return "&Retry";
    case kernel::vbIgnore:
        return "&Ignore";
    case kernel::vbYes:
        return "&Yes";
    case kernel::vbNo:
        return "&No";
    default:
        return "";
    }
}

namespace {

// Patterns separated by ";" or blanks, as one blank-separated list.
std::string spaced_patterns(const std::string& patterns) {
    std::string out;
    for (char c : patterns) {
        bool gap = c == ';' || c == ' ';
        // A separator is dropped at the start and after another one; the loop below trims the
        // last. "*.pgn; *.txt;" becomes "*.pgn *.txt".
        if (gap && (out.empty() || out.back() == ' ')) continue;
        out += gap ? ' ' : c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

} // namespace

std::vector<std::string> NameFilters(const std::string& filter) {
    std::vector<std::string> parts;
    size_t start = 0;
    // An empty filter yields no parts, and so an empty list.
    while (start <= filter.size() && !filter.empty()) {
        size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < parts.size(); i += 2) {
        std::string patterns = spaced_patterns(i + 1 < parts.size() ? parts[i + 1] : "*");
        std::string description = parts[i];
        // A description that ends with its own patterns already shows them; Qt reads them
        // from there, blank-separated.
        size_t open = description.rfind('(');
        // Both sides are compared in spaced form. "PGN (*.a;*.b)|*.a;*.b" matches, is cut to "PGN
        // " and ends as "PGN (*.a *.b)"; "PGN|*.a" gets a blank and becomes "PGN (*.a)".
        if (open != std::string::npos && description.back() == ')' &&
            spaced_patterns(description.substr(open + 1, description.size() - open - 2)) ==
                patterns)
            description.erase(open);
        else
            description += ' ';
        out.push_back(description + "(" + patterns + ")");
    }
    return out;
}

std::string WithDefaultExt(const std::string& path, const std::string& defaultExt) {
    std::string ext = defaultExt;
    while (!ext.empty() && ext.front() == '.')
        ext.erase(0, 1);
    if (ext.empty()) return path;
    auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Only the last component is searched for a dot: "my.games/round" with ".pgn" becomes
    // "my.games/round.pgn", while "round.txt" stays. A path ending in "/" has no name to extend.
    if (name.empty() || name.find('.') != std::string::npos) return path;
    return path + "." + ext;
}

namespace detail {

void ReleaseDialogs(QWidget* window) {
    // findChildren returns a list of its own, so taking dialogs away from the window inside the
    // loop does not disturb it.
    for (QDialog* d : window->findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (!d->isVisible()) continue;
        d->setProperty(kOwnerGone, true);
        // Message, Input and File keep their dialogs on the stack. Left as a child, such a dialog
        // would be deleted along with the window, so it is detached first. The flags are passed on
        // because setParent without them resets them.
        d->setParent(nullptr, d->windowFlags());
        d->done(QDialog::Rejected);
    }
}

} // namespace detail

kernel::PromptService& ScreenPrompts() {
    static ScreenPromptService s;
    return s;
}

void InstallScreenPrompts() {
    // The service is a function's static object, so the pointer handed over stays valid after this
    // returns.
    kernel::SetPrompts(&ScreenPrompts());
}

} // namespace ui
