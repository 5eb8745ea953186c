/*
 * Runs the modal window in which a game list's columns are chosen, ordered and aligned. The
 * handlers change columns_ first, then refill the list boxes from it and work out again which
 * buttons are enabled. Edits stay in memory, marked by changed_, until Save writes them to the
 * settings; leaving without saving reads the settings back. Rows of the right list stand in column
 * order, so row and column number differ by one throughout.
 */
#include "library/window/ccolumnchooser.h"

#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "frame/cwinhelp.h"
#include "frame/program.h"
#include "kernel/prompt.h"
#include "library/window/fnewcol.h"
#include "library/window/mainicon.h"
#include "ui/app.h"

#include <algorithm>

namespace library {
namespace {

// Indexed by option button: entry i belongs to kTitle[i] and kData[i] and to the captions Left,
// Center, Right. option_of is the way back and has to keep the same order.
constexpr int32_t kAlignments[] = {kAlignLeft, kAlignCenter, kAlignRight};

// An alignment that is neither center nor right shows as option 0, Left.
int16_t option_of(int32_t align) {
    return align == kAlignCenter ? 1 : align == kAlignRight ? 2 : 0;
}

} // namespace

// design() reads the caption from columns_, so it runs in the body, after the members exist. The
// margin is three pixels in twips, taken once: at 15 twips a pixel it is 45.
ccolumnchooser::ccolumnchooser(const ColumnVariant& variant, bool honourOnTop)
    : ui::Form(variant.Object), columns_(variant), honourOnTop_(honourOnTop),
      margin_(3 * Globals::TwipsPerPixelX) {
    design();
}

void ccolumnchooser::traced(const char* procedure, const std::function<void()>& body) {
    frame::Traced(columns_.Variant().Object.c_str(), procedure, body);
}

// The moves to 0, 0 just set sizes; Form_Resize gives those controls their places. The option
// buttons are the exception and keep the positions set here inside their frames.
void ccolumnchooser::design() {
    SetCaption(columns_.Variant().Caption);
    SetDesignSize(7350, 4080);
    for (ui::Label* l : {&kLeftTitle, &kRightTitle}) {
        l->SetAlignment(2);
        l->SetBackStyle(0);
        l->Move(0, 0, 2000, 255);
    }
    for (ui::ListBox* l : {&kLeftList, &kRightList}) {
        l->SetFontName("Courier New");
        l->SetFontSize(9.75f);
    }
    const std::pair<ui::CommandButton*, const char*> centre[] = {
        {&kRightButton, ">>>"}, {&kLeftButton, "<<<"}, {&kAddButton, "+"}};
    for (auto [button, caption] : centre) {
        button->SetCaption(caption);
        button->SetFontName("MS Sans Serif");
        button->SetFontSize(8.25f);
        button->SetFontBold(true);
        button->Move(0, 0, 495, 375);
    }
    kTitleFrame.SetCaption("Title Alignment");
    kTitleFrame.Move(0, 0, 1455, 1095);
    kDataFrame.SetCaption("Data Alignment");
    kDataFrame.Move(0, 0, 1455, 1095);
    const char* const names[] = {"Left", "Center", "Right"};
    // The rows start at 240, 480 and 720; the last ends at 975, inside the frame's height of 1095.
    for (int16_t i = 0; i < 3; ++i) {
        for (auto* options : {&kTitle, &kData}) {
            (*options)[i].SetCaption(names[i]);
            (*options)[i].SetTag(std::to_string(kAlignments[i]));
            (*options)[i].Move(120, 240 + 240 * i, 1095, 255);
        }
    }
    kUpButton.SetCaption("Move Up");
    kUpButton.Move(0, 0, 1455, 375);
    kDownButton.SetCaption("Move Down");
    kDownButton.Move(0, 0, 1455, 375);
    const std::pair<ui::CommandButton*, const char*> bottom[] = {
        {&kSaveButton, "Save"}, {&kDoneButton, "Done"}, {&kHelpButton, "Help"}};
    for (auto [button, caption] : bottom) {
        button->SetCaption(caption);
        button->Move(0, 0, 1095, 375);
    }

    OnLoad = [this] { traced("Form_Load", [&] { Form_Load(); }); };
    OnResize = [this] { traced("Form_Resize", [&] { Form_Resize(); }); };
    kRightList.OnClick = [this] {
        traced("kRightList_Click", [&] {
            select_alignments();
            do_enable_all();
        });
    };
    kRightButton.OnClick = [this] { traced("kRightButton_Click", [&] { kRightButton_Click(); }); };
    kLeftButton.OnClick = [this] { traced("kLeftButton_Click", [&] { kLeftButton_Click(); }); };
    kAddButton.OnClick = [this] { traced("kAddButton_Click", [&] { kAddButton_Click(); }); };
    kUpButton.OnClick = [this] { traced("kUpButton_Click", [&] { kUpButton_Click(); }); };
    kDownButton.OnClick = [this] { traced("kDownButton_Click", [&] { kDownButton_Click(); }); };
    kSaveButton.OnClick = [this] { traced("kSaveButton_Click", [&] { kSaveButton_Click(); }); };
    kDoneButton.OnClick = [this] { traced("kDoneButton_Click", [&] { kDoneButton_Click(); }); };
    kHelpButton.OnClick = [this] {
        traced("kHelpButton_Click", [&] { frame::HelpObject().ShowAppContext(600100); });
    };
    // Tab goes as the window reads once laid out (the design places them all at one spot):
    // the two lists, the buttons between them, the row below, then the alignments.
    int16_t tab = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &kLeftList, &kRightList, &kRightButton, &kLeftButton, &kAddButton, &kSaveButton,
             &kDoneButton, &kUpButton, &kDownButton, &kHelpButton})
        c->SetTabIndex(tab++);
    // The ten controls above took 0 to 9, so the title options get 10 to 12 and the data options
    // 13 to 15.
    for (ui::ControlArray<ui::OptionButton>* group : {&kTitle, &kData})
        for (int16_t i = 0; i < 3; ++i)
            (*group)[i].SetTabIndex(tab++);
    // Choosing an option; the selection step's own choice only shows the alignment.
    for (int16_t i = 0; i < 3; ++i) {
        // i is captured by value because the loop is long over when the click comes. Save is
        // enabled just when set_align_title reports that it changed something.
        kTitle[i].OnClick = [this, i] {
            traced("kTitle_Click", [&] {
                if (!showing_ && columns_.set_align_title(selected_column(), kAlignments[i]))
                    Let_Changed(true);
            });
        };
        kData[i].OnClick = [this, i] {
            traced("kData_Click", [&] {
                if (!showing_ && columns_.set_align_data(selected_column(), kAlignments[i]))
                    Let_Changed(true);
            });
        };
    }
}

// Form_Load fills the window during Load, and Show returns once the window is hidden or closed.
// Save and Done both clear changed_, so finding it still set afterwards means the close box was
// used.
void ccolumnchooser::EditColumns() {
    traced("EditColumns", [&] {
        Load();
        if (honourOnTop_) frame::HonourAlwaysOnTop(*this);
        Let_Changed(false);
        Show(ui::vbModal);
        // Closed by the close box with unsaved edits: they are dropped, as Done's Yes does.
        if (changed_) {
            // columns_ outlives the window; without reading it back, Get_TagName and the alignment
            // getters would go on handing out columns that were not saved.
            columns_.ini_to_mvars();
            changed_ = false;
        }
        Unload();
    });
}

void ccolumnchooser::Form_Load() {
    if (honourOnTop_) frame::HonourAlwaysOnTop(*this);
    TakeMainIcon(*this);
    BGenUtil::CenterForm(*this);
    kLeftTitle.SetCaption("Seven-Tag Roster");
    kLeftTitle.SetBorderStyle(0);
    kRightTitle.SetCaption("Member-List Columns");
    kRightTitle.SetBorderStyle(0);
    // The lists are filled before do_enable_all, which judges by their counts and selection.
    mvars_to_controls();
    do_enable_all();
    Let_Changed(false);
}

// Keeps the flag and the Save button in step.
void ccolumnchooser::Let_Changed(bool changed) {
    changed_ = changed;
    kSaveButton.SetEnabled(changed);
}

void ccolumnchooser::mvars_to_controls() {
    refresh_left();
    refresh_right();
}

// Offers the tags that are not columns yet and selects the first, so the >>> button has a row to
// work on.
void ccolumnchooser::refresh_left() {
    kLeftList.Clear();
    for (const AvailableTag& t : columns_.Tags())
        if (!t.InUse) kLeftList.AddItem(t.Name);
    if (kLeftList.ListCount() > 0) kLeftList.SetListIndex(0);
}

// Adds columns 1 to n in order, which is what lets selected_column turn a row into a column.
// Selecting the first row is relied on to run kRightList's click handler, which shows the
// alignments and sets the buttons; an empty list has no such row, so the buttons are set directly.
void ccolumnchooser::refresh_right() {
    kRightList.Clear();
    for (int32_t c = 1; c <= columns_.Get_Columns(); ++c)
        kRightList.AddItem(columns_.Get_TagName(c));
    if (kRightList.ListCount() > 0)
        kRightList.SetListIndex(0);
    else
        do_enable_all();
}

// Row 0 is column 1. An index of -1 gives 0 as well, so callers can test for both an empty list
// and no selection with k < 1.
int32_t ccolumnchooser::selected_column() const {
    return kRightList.ListCount() > 0 ? kRightList.ListIndex() + 1 : 0;
}

// showing_ makes the option handlers ignore clicks raised by SetValue. Without it, an unknown
// alignment, displayed as Left, could be written back as Left merely because its column was
// selected.
void ccolumnchooser::select_alignments() {
    int32_t k = selected_column();
    if (k < 1) return;
    showing_ = true;
    kTitle[option_of(columns_.Get_AlignTitle(k))].SetValue(true);
    kData[option_of(columns_.Get_AlignData(k))].SetValue(true);
    showing_ = false;
}

void ccolumnchooser::do_enable_all() {
    // do_enable_left
    kSaveButton.SetEnabled(changed_);
    // do_enable_right
    int32_t index = kRightList.ListIndex();
    int32_t count = kRightList.ListCount();
    // With three rows, row 0 allows just Down, row 1 both, and row 2 just Up, since 2 < 2 fails.
    kUpButton.SetEnabled(count > 0 && index > 0);
    kDownButton.SetEnabled(count > 0 && index >= 0 && index < count - 1);
    // do_enable_center; a full list takes no more columns
    bool room = columns_.Get_Columns() < kMaxColumns;
    kRightButton.SetEnabled(kLeftList.ListCount() > 0 && room);
    // More than one, so that the last remaining column cannot be taken out.
    kLeftButton.SetEnabled(count > 1);
    kAddButton.SetEnabled(room);
}

// The tag is passed by name, because the left list leaves out tags in use and its row numbers do
// not match columns_.Tags(). When move_right declines, nothing is marked as changed.
void ccolumnchooser::kRightButton_Click() {
    if (kLeftList.ListIndex() < 0 || !columns_.move_right(kLeftList.Text())) return;
    Let_Changed(true);
    refresh_left();
    refresh_right();
    do_enable_all();
}

void ccolumnchooser::kLeftButton_Click() {
    if (kRightList.ListIndex() < 0 || !columns_.move_left(kRightList.Text())) return;
    Let_Changed(true);
    refresh_left();
    refresh_right();
    do_enable_all();
}

std::string ccolumnchooser::ask_new_tag_name() {
    fnewcol prompt(honourOnTop_ ? fnewcol::OnTop::LoadAndShow : fnewcol::OnTop::Never);
    return prompt.Get_NewTagName();
}

void ccolumnchooser::kAddButton_Click() {
    // Checked before the prompt opens, so the user is not asked for a name there is no room for.
    if (columns_.Get_Columns() >= kMaxColumns) return;
    // A cancelled prompt gives "", which goes to add_column like any other name; a false result
    // ends the step.
    if (!columns_.add_column(ask_new_tag_name())) return;
    Let_Changed(true);
    refresh_right();
}

void ccolumnchooser::kUpButton_Click() {
    int32_t k = selected_column();
    if (!columns_.move_up(k)) return;
    Let_Changed(true);
    refresh_right();
    // refresh_right has put the selection back on the first row, so it is moved to follow the
    // column. Column 3 becomes column 2, which is row 1, or k - 2.
    kRightList.SetListIndex(k - 2);
    do_enable_all();
}

void ccolumnchooser::kDownButton_Click() {
    int32_t k = selected_column();
    if (!columns_.move_down(k)) return;
    Let_Changed(true);
    refresh_right();
    // Column 1 becomes column 2, which is row 1, or k.
    kRightList.SetListIndex(k);
    do_enable_all();
}

void ccolumnchooser::kSaveButton_Click() {
    columns_.mvars_to_ini();
    Let_Changed(false);
    iniChanged_ = true;
}

// An answer other than Yes leaves the window open with its edits. After Yes, changed_ is cleared
// before Hide, so EditColumns does not read the settings a second time; EditColumns also does the
// unloading.
void ccolumnchooser::kDoneButton_Click() {
    if (changed_) {
        std::string text =
            std::string("You have made changes and not saved them. If you continue,") +
            " you will lose these changes." + "\r\n\r\n" + "Continue anyway?";
        if (kernel::MsgBox(text, kernel::vbYesNo + kernel::vbCritical, ui::App().Title()) !=
            kernel::vbYes)
            return;
        columns_.ini_to_mvars();
        changed_ = false;
    }
    Hide();
}

// Works outwards from the middle buttons, then up from the bottom frames, because later positions
// are read from controls already moved. The clamps keep a small window from producing negative
// positions and sizes.
void ccolumnchooser::Form_Resize() {
    if (WindowState() == ui::vbMinimized) return;
    const float m = margin_;
    const float W = ScaleWidth(), H = ScaleHeight();
    auto clamp = [](float v) { return std::max(v, 0.0f); };
    float x = clamp((W - kRightButton.Width()) / 2);
    kRightButton.Move(x, clamp((H - kRightButton.Height()) / 5));
    kLeftButton.Move(x, kRightButton.Top() + kRightButton.Height() + m);
    kAddButton.Move(x, kLeftButton.Top() + kLeftButton.Height() + m);
    float half = clamp((W - kLeftButton.Width()) / 2);
    // The centre of the space right of the middle buttons, around which the two frames are set. At
    // a width of 7350 and buttons of 495, half is 3427.5 and mid about 5636.
    float mid = kLeftButton.Left() + kLeftButton.Width() + half / 2;
    float frameTop = clamp(H - kTitleFrame.Height());
    kTitleFrame.Move(clamp(mid - kTitleFrame.Width() - m), frameTop);
    kDataFrame.Move(mid + m, frameTop);
    float upTop = clamp(frameTop - m - kUpButton.Height());
    kUpButton.Move(kTitleFrame.Left(), upTop);
    kDownButton.Move(kDataFrame.Left(), upTop);
    float rightLeft = kRightButton.Left() + kRightButton.Width() + m;
    kRightTitle.Move(rightLeft, m, clamp(half - 2 * m));
    float listTop = kRightTitle.Top() + kRightTitle.Height();
    // The lists get what is left between titles and Up button. At a height of 4080 and a margin of
    // 45, frameTop is 2985, upTop 2565, listTop 300 and the height 2220.
    float listHeight = clamp(upTop - m - listTop);
    kRightList.Move(rightLeft, listTop, clamp(half - 2 * m), listHeight);
    kLeftTitle.Move(m, m, clamp(kRightButton.Left() - 2 * m));
    kLeftList.Move(m, listTop, clamp(kRightButton.Left() - 2 * m), listHeight);
    kSaveButton.Move(m, upTop);
    kDoneButton.Move(kSaveButton.Left() + kSaveButton.Width() + m, upTop);
    kHelpButton.Move(m, kSaveButton.Top() + kSaveButton.Height() + m);
}

} // namespace library
