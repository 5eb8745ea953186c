// A program of the window layer alone, for the ending tests (ending_test.cpp): its main
// window opens a dialog modally and frees it when it unloads, as a drill window frees its
// summary, and over that dialog one of the layer's boxes or modal windows. It says on
// standard output when a box is up ("up TITLE"), so that the test ends it with SIGTERM
// right then.
//   endunder BOX RECORD [--end-in-unload] [--unsaved WORK]
// BOX: a button set of a message box (ok okcancel abortretryignore yesnocancel yesno
// retrycancel), input, open, save, color, font, modal (a form over the dialog), dialog (the
// dialog alone) or start (a box of the start-up, before the event loop runs).
// RECORD: the file the main window's Unload appends "unloaded" to.
// --end-in-unload: the main window ends the program from its Unload, as the programs do.
// --unsaved WORK: the main window holds unsaved work, and its QueryUnload asks whether to
// save it to WORK ("Save"), as an editor does.
#include "kernel/prompt.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/screenprompts.h"
#include "ui/timer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

struct Options {
    std::string box, record, work;
    bool endInUnload = false;
};

const std::pair<const char*, int32_t> kButtonSets[] = {
    {"ok", kernel::vbOKOnly},   {"okcancel", kernel::vbOKCancel},
    {"abortretryignore", 2},    {"yesnocancel", kernel::vbYesNoCancel},
    {"yesno", kernel::vbYesNo}, {"retrycancel", 5},
};

// The box of the case, over the window shown last.
void open_box(const Options& o) {
    for (auto [name, set] : kButtonSets)
        if (o.box == name) {
            kernel::MsgBox("A box over the dialog.", set, "Box");
            return;
        }
    if (o.box == "input") {
        kernel::InputBox("A question over the dialog.", "Input", "text");
    } else if (o.box == "open" || o.box == "save") {
        kernel::FileDialogRequest r;
        r.Save = o.box == "save";
        r.DialogTitle = "Choose";
        r.InitDir = "/";
        kernel::Prompts().File(r);
    } else if (o.box == "color") {
        kernel::ColorDialogRequest r;
        r.DialogTitle = "Colour";
        kernel::Prompts().Color(r);
    } else if (o.box == "font") {
        kernel::FontDialogRequest r;
        r.DialogTitle = "Typeface";
        kernel::Prompts().Font(r);
    } else if (o.box == "modal") {
        ui::Form over("fOver");
        over.SetCaption("Modal");
        over.Show(ui::vbModal);
    }
}

class fDialog : public ui::Form {
public:
    explicit fDialog(const Options& o) : Form("fDialog") {
        SetCaption("Dialog");
        kOpen.SetInterval(1);
        kOpen.OnTimer = [this, &o] {
            kOpen.SetEnabled(false);
            open_box(o);
        };
        kOpen.SetEnabled(o.box != "dialog");
    }
    ui::Timer kOpen{*this, "kOpen"};
};

class fMain : public ui::Form {
public:
    explicit fMain(const Options& o) : Form("fMain"), options_(o) {
        SetCaption("Main");
        kOpen.SetInterval(1);
        kOpen.OnTimer = [this] {
            kOpen.SetEnabled(false);
            dialog_ = std::make_unique<fDialog>(options_);
            dialog_->Show(ui::vbModal);
        };
        kOpen.SetEnabled(o.box != "start");
        OnQueryUnload = [this](int16_t& cancel, int16_t) {
            if (options_.work.empty()) return;
            int32_t answer = kernel::MsgBox("Save the changes?", kernel::vbYesNoCancel, "Save");
            if (answer == kernel::vbCancel) cancel = 1;
            if (answer == kernel::vbYes) std::ofstream(options_.work) << "saved by the end\n";
        };
        OnUnload = [this](int16_t&) {
            std::ofstream(options_.record, std::ios::app) << "unloaded\n";
            // What the window owns goes, the dialog that the box is over among it.
            dialog_.reset();
            if (options_.endInUnload) ui::End();
        };
    }
    ui::Timer kOpen{*this, "kOpen"};

private:
    const Options& options_;
    std::unique_ptr<fDialog> dialog_;
};

// Says once for each box or modal window that comes up that it is up.
void watch_boxes() {
    static std::set<QWidget*> said;
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || said.count(w)) return;
        said.insert(w);
        std::printf("up %s\n", w->windowTitle().toStdString().c_str());
        std::fflush(stdout);
    });
    timer->start(20);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: endunder BOX RECORD [--end-in-unload] [--unsaved WORK]\n");
        return 2;
    }
    Options o{argv[1], argv[2], "", false};
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--end-in-unload") == 0) o.endInUnload = true;
        if (std::strcmp(argv[i], "--unsaved") == 0 && i + 1 < argc) o.work = argv[++i];
    }
    ui::StartApp(argc, argv);
    ui::InstallScreenPrompts();
    watch_boxes();
    fMain main(o);
    main.Show();
    if (o.box == "start") kernel::MsgBox("A box of the start-up.", kernel::vbOKOnly, "Start");
    return ui::Run();
}
