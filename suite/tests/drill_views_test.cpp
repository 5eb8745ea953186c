// Every window of the three drill programs as a user sees it (suite/tests/views.h): each
// frame, and for each drill of its Drill menu the introduction, the configure dialog, the
// drill window before and after Begin, and its score summary.
#include "suite/tests/views.h"

#include "common/bgenutil.h"
#include "drills/framework/drillprogram.h"
#include "drills/framework/fcth.h"
#include "drills/framework/fintro.h"
#include "drills/framework/fmdi.h"
#include "drills/notequiz/bmain.h"
#include "drills/notequiz/bstatic.h"
#include "drills/notequiz/fgame.h"
#include "drills/patternquiz/bmain.h"
#include "drills/squarequiz/bmain.h"
#include "drills/squarequiz/bstatic.h"
#include "drills/squarequiz/fmdi.h"
#include "ui/commandbutton.h"
#include "ui/testing.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

namespace views {
namespace {

ui::CommandButton* ButtonOf(ui::Form& form, const std::string& name) {
    for (ui::Control* c : form.Controls())
        if (c->Name() == name)
            if (auto* b = dynamic_cast<ui::CommandButton*>(c)) return b;
    return nullptr;
}

// Looks at each modal window that opens until it is stopped, then closes it as its OK or
// Apply button does (a dialog without them is hidden).
class ModalLooker {
public:
    // look: what is done with each window instead of looking at its picture.
    explicit ModalLooker(std::string name, std::function<void(ui::Form&)> look = {})
        : name_(std::move(name)), look_(std::move(look)) {
        arm();
    }
    ~ModalLooker() { *stopped_ = true; }

private:
    void arm() {
        ui::test::Post([this, stopped = stopped_] {
            if (*stopped) return;
            for (ui::Form* f : ui::Forms())
                if (f->Visible() && f->IsModal() && !seen_.count(f)) {
                    seen_.insert(f);
                    if (look_)
                        look_(*f);
                    else
                        Look(name_ + " " + f->Name(), *f);
                    if (auto* b = ButtonOf(*f, "kApplyButton"))
                        ui::test::Click(*b);
                    else if (auto* ok = ButtonOf(*f, "kOKButton"))
                        ui::test::Click(*ok);
                    else
                        f->Hide();
                    break;
                }
            ui::test::Wait(10);
            arm();
        });
    }

    std::string name_;
    std::function<void(ui::Form&)> look_;
    std::set<ui::Form*> seen_;
    std::shared_ptr<bool> stopped_ = std::make_shared<bool>(false);
};

// The frame given, or else one made by the program's maker (kept in own), shown.
drills::DrillFrame& shown_frame(drills::DrillFrame* made,
                                std::unique_ptr<drills::DrillFrame>& own) {
    if (!made) {
        own = drills::Program().MakeFrame();
        made = own.get();
        drills::SetMainFrame(made);
    }
    made->Show();
    ui::DoEvents();
    return *made;
}

// A drill program's frame (made by the program's own maker when it has one) and every
// drill of its Drill menu.
void LookAtDrills(const std::string& program, drills::DrillFrame* made = nullptr) {
    std::unique_ptr<drills::DrillFrame> own;
    drills::DrillFrame* frame = &shown_frame(made, own);
    Look(program, *frame);
    for (int32_t i = 1; i <= frame->DrillCount(); ++i) {
        drills::DrillDescriptor* drill = frame->Drill(i);
        const std::string name = program + " " + drill->DrillId();
        {
            ModalLooker modals(name);
            ui::test::ChooseMenu(*drill->MenuItem());
        }
        std::vector<ui::Form*> children = frame->Children();
        if (children.empty()) {
            ADD_FAILURE() << name << ": no drill window";
            continue;
        }
        ui::Form& window = *children.front();
        Look(name, window);
        if (ui::CommandButton* begin = ButtonOf(window, "kAdvanceButton");
            begin && begin->Visible() && begin->Enabled()) {
            ui::test::Click(*begin);
            ui::test::Wait(100);
            Look(name + " running", window);
        }
        {
            ModalLooker modals(name + " exit");
            drill->ExitDrill();
            ui::DoEvents();
        }
    }
    frame->Unload();
    ui::DoEvents();
    drills::SetMainFrame(nullptr);
}

// Each drill of a drill program's frame (made by the program's own maker when it has one)
// started, its score summary opened where the drill has one, and left: the introduction,
// the Configure Drill dialog and the Drill Summary each open their help readable.
void HelpOfDrills(const std::string& program, drills::DrillFrame* made = nullptr) {
    std::unique_ptr<drills::DrillFrame> own;
    drills::DrillFrame* frame = &shown_frame(made, own);
    std::vector<HelpView> table;
    std::vector<std::string> names;
    names.reserve(size_t(frame->DrillCount()));
    for (int32_t i = 1; i <= frame->DrillCount(); ++i) {
        drills::DrillDescriptor* drill = frame->Drill(i);
        names.push_back(program + " " + drill->DrillId());
        table.push_back({names.back().c_str(), [frame, drill] {
                             ui::test::ChooseMenu(*drill->MenuItem());
                             std::vector<ui::Form*> children = frame->Children();
                             if (!children.empty())
                                 if (ui::CommandButton* scores =
                                         ButtonOf(*children.front(), "kScoresButton");
                                     scores && scores->Visible() && scores->Enabled())
                                     ui::test::Click(*scores);
                             drill->ExitDrill();
                             ui::DoEvents();
                         }});
    }
    CheckHelpOfEvery(table);
    frame->Unload();
    ui::DoEvents();
    drills::SetMainFrame(nullptr);
}

// The control that has the focus in a shown window, once the window system has made the
// window active (a busy machine may take a while).
std::string Focused(ui::Form& window) {
    for (int i = 0; i < 500 && !window.ActiveControl(); ++i)
        ui::test::Wait(10);
    ui::Control* c = window.ActiveControl();
    return c ? c->Name() : "nothing";
}

// Each drill of a drill program opens on the button that starts it, its introduction on
// OK: Enter or Space goes on, and never quits the drill or ticks "Don't show this again".
void FocusOfDrills(const std::string& program, drills::DrillFrame* made = nullptr) {
    std::unique_ptr<drills::DrillFrame> own;
    drills::DrillFrame* frame = &shown_frame(made, own);
    for (int32_t i = 1; i <= frame->DrillCount(); ++i) {
        drills::DrillDescriptor* drill = frame->Drill(i);
        const std::string name = program + " " + drill->DrillId();
        {
            ModalLooker modals(name, [&name](ui::Form& f) {
                if (f.Name() == "fintro") EXPECT_EQ(Focused(f), "kOKButton") << name;
            });
            ui::test::ChooseMenu(*drill->MenuItem());
        }
        std::vector<ui::Form*> children = frame->Children();
        if (!children.empty())
            if (ui::CommandButton* begin = ButtonOf(*children.front(), "kAdvanceButton")) {
                // A button in a hidden frame is never given the focus.
                bool shown = true;
                for (ui::Control* k = begin; shown && k && k != children.front();
                     k = k->GetContainer())
                    shown = k->Visible();
                if (shown && begin->Enabled())
                    EXPECT_EQ(Focused(*children.front()), "kAdvanceButton") << name;
                else
                    EXPECT_NE(Focused(*children.front()), "kAdvanceButton") << name;
            }
        ModalLooker modals(name + " exit", [](ui::Form&) {});
        drill->ExitDrill();
        ui::DoEvents();
    }
    frame->Unload();
    ui::DoEvents();
    drills::SetMainFrame(nullptr);
}

// The three drill programs, each drill in turn looked at by look.
void EveryDrillProgram(const std::filesystem::path& dir,
                       const std::function<void(const std::string&, drills::DrillFrame*)>& look) {
    const char* bin = std::getenv("ORVANTA_BIN");
    ASSERT_NE(bin, nullptr);
    // The introductions of the drills.
    for (const auto& file : std::filesystem::directory_iterator(bin))
        if (file.path().extension() == ".txt")
            std::filesystem::copy_file(file.path(), dir / file.path().filename(),
                                       std::filesystem::copy_options::skip_existing);
    drills::SetProgram(squarequiz::Program());
    squarequiz::BStatic::InitGlobals();
    squarequiz::OpenFrame();
    look("Square Drills", squarequiz::Frame());
    squarequiz::CloseFrame();

    drills::SetProgram(patternquiz::Program());
    BGenUtil::IniWrite("prs01", "Checked", true);
    look("Pattern Drills", nullptr);

    std::filesystem::copy_file(std::filesystem::path(bin) / "notequiz.fil", dir / "notequiz.fil",
                               std::filesystem::copy_options::skip_existing);
    notequiz::BStatic::InitGlobals();
    notequiz::CreateGameSource();
    drills::SetProgram(notequiz::Program());
    BGenUtil::IniWrite("gns01", "Checked", true); // the drills after the setup drill open
    look("Notation Drills", nullptr);
    notequiz::ReleaseGameSource();
}

TEST_F(EveryWindow, ShowsEveryControlAndTextWholeInTheDrills) {
    Settings("");
    EveryDrillProgram(dir, [](const std::string& program, drills::DrillFrame* frame) {
        LookAtDrills(program, frame);
    });
}

TEST_F(EveryWindow, OpensEveryDrillOnItsBeginButton) {
    Settings("");
    EveryDrillProgram(dir, [](const std::string& program, drills::DrillFrame* frame) {
        FocusOfDrills(program, frame);
    });
}

TEST_F(EveryWindow, OpensReadableHelpFromEveryDrillWindow) {
    Settings("");
    EveryDrillProgram(dir, [](const std::string& program, drills::DrillFrame* frame) {
        HelpOfDrills(program, frame);
    });
}

// An introduction of its own text.
class Intro : public drills::IntroSource {
public:
    std::string DrillId() override { return "frm01"; }
    std::string IntroFile() override { return "frm01"; }
    std::string IntroCaption() override { return "Introduction"; }
    int32_t HelpContext() override { return 24000; }
    std::string IntroText() override { return "Click the squares as they are named."; }
};

// The drills' modal windows offer no minimise, and keep their maximise and sizable border.
TEST_F(EveryWindow, ShowsTheDrillsModalWindowsWithoutMinimise) {
    Settings("");
    Intro intro;
    const std::vector<ModalFrame> windows = {
        {{"Drill Introduction", Shown<drills::fintro>([&](auto& f) { f.ShowIntro(intro); })},
         true,
         true},
        {{"Drill Summary", Shown<drills::fcth>([](auto& f) {
              f.Initialize("frm01");
              f.ShowHistory();
          })},
         true,
         true},
    };
    CheckEveryModalFrame(windows);
}

} // namespace
} // namespace views
