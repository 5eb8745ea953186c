// The control kinds: properties, events raised by code and by the user.
#include "kernel/clipboard_hook.h"
#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/controlarray.h"
#include "ui/filelistbox.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/listbox.h"
#include "ui/picturebox.h"
#include "ui/testing.h"
#include "ui/ui_private.h"
#include "ui/usercontrol.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

using namespace ui;
namespace fs = std::filesystem;

// The order of settings matters here: each size is compared with one stored before a single
// property changed, so a new step must not alter anything else between storing and comparing.
TEST(Label, AutoSizeMeasuresCaptionAndBorder) {
    Form f;
    Label l(f, "lbl");
    l.SetAutoSize(true);
    l.SetCaption("Short");
    float shortW = l.Width(), oneLine = l.Height();
    l.SetCaption("A much longer caption");
    EXPECT_GT(l.Width(), shortW);
    l.SetCaption("Two\r\nlines");
    // Two lines need not be exactly twice as high as one, so the bound asks only for more than one
    // and a half times.
    EXPECT_GT(l.Height(), oneLine * 1.5f);
    float w = l.Width(), h = l.Height();
    l.SetBorderStyle(1);
    // The border adds two pixels on each side, four across and four down. At 15 twips a pixel that
    // is 60 twips each way.
    EXPECT_FLOAT_EQ(l.Width(), w + 4 * Screen().TwipsPerPixelX());
    EXPECT_FLOAT_EQ(l.Height(), h + 4 * Screen().TwipsPerPixelY());
    // The border comes off again so that the height compared with h below differs by the font
    // alone.
    l.SetBorderStyle(0);
    l.SetFontSize(24); // the font grows: so does the label
    EXPECT_GT(l.Height(), h * 2);
    // WordWrap keeps the width and grows downwards.
    l.SetFontSize(8.25f);
    l.SetCaption("word word word word word word word word");
    // AutoSize is off while the width is set, since an autosizing label takes its width from the
    // caption. WordWrap goes on before AutoSize returns, otherwise the label would stretch to one
    // long line and lose the 900 twips (60 pixels).
    l.SetAutoSize(false);
    l.SetWidth(900);
    l.SetWordWrap(true);
    l.SetAutoSize(true);
    EXPECT_FLOAT_EQ(l.Width(), 900);
    EXPECT_GT(l.Height(), oneLine * 2);
}

TEST(Label, SharedFontAndDisabledGreyText) {
    Form f;
    Label a(f, "a"), b(f, "b");
    // Both labels hold this one font object, so a change made through font has to reach each of
    // them and make each measure its caption again.
    FontRef font = NewFont("Arial", 12);
    a.SetFont(font);
    b.SetFont(font);
    a.SetAutoSize(true);
    b.SetAutoSize(true);
    a.SetCaption("abcdefgh");
    b.SetCaption("abcdefgh");
    float before = b.Width();
    font->SetBold(true); // changes both labels
    EXPECT_TRUE(b.FontBold());
    EXPECT_GT(b.Width(), before);
    EXPECT_EQ(a.Font(), b.Font());

    // Enabled text is the fore colour; disabled text is grey.
    a.SetForeColor(vbBlack);
    // White behind black text makes the darkest pixel of the picture a pixel of the text.
    a.SetBackColor(vbWhite);
    // In Windows-1252 the byte 0x97 is an em dash. Three of them in bold give broad solid strokes,
    // so some pixels carry the full text colour instead of a smoothed edge.
    a.SetCaption("\x97\x97\x97");
    f.Show();
    // Gives the lowest grey value in the picture, 0 for black to 255 for white. An empty picture
    // gives 255, which fails the upper bounds below.
    auto darkest = [](const QImage& img) {
        int d = 255;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                d = std::min(d, qGray(img.pixel(x, y)));
        return d;
    };
    EXPECT_LT(darkest(detail::Grab(a)), 40);
    a.SetEnabled(false);
    int grey = darkest(detail::Grab(a));
    // The two bounds rule out different failures: 80 or less would be text still drawn dark, 200
    // or more would be text hardly drawn at all on the white ground.
    EXPECT_GT(grey, 80);
    EXPECT_LT(grey, 200);
}

TEST(Fonts, WindowsFacesAndProbing) {
    struct Case {
        const char* name;
        const char* resolved;
    } cases[] = {
        {"Courier New", "Liberation Mono"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"MS Sans Serif", "Liberation Sans"},
    };
    // A Windows name counts as existing although another face draws it, and the lookup ignores
    // case, as "arial" shows.
    for (const auto& c : cases) {
        EXPECT_TRUE(FontExists(c.name)) << c.name;
        EXPECT_EQ(ResolvedFace(c.name), c.resolved) << c.name;
    }
    EXPECT_FALSE(FontExists("No Such Face"));
    // A face is probed by reading it back: a missing one reads back as another name.
    Form f;
    Label l(f, "kWorkLabel");
    // The name is trimmed and matched without regard to case, and what reads back is the proper
    // spelling.
    l.SetFontName("  courier new ");
    EXPECT_EQ(l.FontName(), "Courier New");
    l.SetFontName("No Such Face");
    EXPECT_NE(l.FontName(), "No Such Face");
    EXPECT_EQ(AddFontFile("/nonexistent/casefont.ttf"), 0);
    std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The font file depends on the machine, so this check runs only where it is installed. The
    // result is the number of fonts added: 1 here, 0 for the file that does not exist.
    if (fs::exists(dejavu)) {
        EXPECT_EQ(AddFontFile(dejavu), 1);
    }
}

TEST(CheckAndOption, ValuesAndClicks) {
    Form f;
    CheckBox chk(f, "chk");
    int checks = 0;
    chk.OnClick = [&] { ++checks; };
    Frame fra(f, "fra");
    fra.Move(0, 1000, 3000, 2000);
    // Two groups: on the form, and in the frame; a sparse array in the frame.
    OptionButton a(f, "optA"), b(f, "optB");
    // The array has elements 1 and 3 and no element 2. Its handlers receive the element's own
    // index, so the log shows "opt1" and "opt3".
    ControlArray<OptionButton> opt(fra, "opt", {1, 3});
    std::vector<std::string> log;
    a.OnClick = [&] { log.push_back("a"); };
    b.OnClick = [&] { log.push_back("b"); };
    opt[1].OnClick = [&](int16_t i) { log.push_back("opt" + std::to_string(i)); };
    opt[3].OnClick = [&](int16_t i) { log.push_back("opt" + std::to_string(i)); };
    a.Move(0, 0);
    b.Move(0, 300);
    opt[3].Move(0, 300);
    f.Show();

    // Setting the value from code raises Click just as the user's click does. The count of 3 below
    // is this change to grayed, the click to checked and the click to unchecked.
    chk.SetValue(vbGrayed);
    test::Click(chk);
    EXPECT_EQ(chk.Value(), vbChecked);
    test::Click(chk);
    EXPECT_EQ(chk.Value(), vbUnchecked);
    chk.SetValue(vbUnchecked); // unchanged: no Click
    EXPECT_EQ(checks, 3);
    EXPECT_THROW(chk.SetValue(3), kernel::RuntimeError);

    a.SetValue(true);
    opt[3].SetValue(true);
    // Choosing b turns a off without a Click for a, so the log gains only "b".
    test::Click(b);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_TRUE(opt[3].Value()); // the frame's group is its own
    test::Click(opt[1]);
    EXPECT_FALSE(opt[3].Value());
    // Turning an option off from code raises no Click, which is why the log ends with "opt1".
    b.SetValue(false);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "opt3", "b", "opt1"}));
}

TEST(Lists, ComboAndListBox) {
    Form f;
    ComboBox cbo(f, "cbo");
    ListBox lst(f, "lst");
    std::vector<std::string> log;
    cbo.OnClick = [&] { log.push_back("cbo " + cbo.Text()); };
    lst.OnClick = [&] { log.push_back("lst " + std::to_string(lst.ListIndex())); };
    lst.OnDblClick = [&] { log.push_back("dbl " + lst.Text()); };
    for (const char* s : {"one", "two", "three"}) {
        cbo.AddItem(s);
        lst.AddItem(s);
    }
    // Inserting at 0 moves the others down: zero, one, two, three. Index 2 is therefore "two" in
    // the steps that follow.
    cbo.AddItem("zero", 0);
    EXPECT_EQ(cbo.ListCount(), 4);
    EXPECT_EQ(cbo.ListIndex(), -1);
    EXPECT_EQ(cbo.Text(), "");
    cbo.SetListIndex(2);
    // Setting the same index again raises no second Click, so "cbo two" is logged once.
    cbo.SetListIndex(2);
    cbo.RemoveItem(0);
    EXPECT_EQ(cbo.List(0), "one");
    EXPECT_THROW(cbo.SetListIndex(9), kernel::RuntimeError);
    lst.Move(0, 500, 2000, 1500);
    f.Show();
    lst.SetListIndex(1);
    // The double click logs "lst 0" for the selection it makes and then "dbl one". It also leaves
    // row 0 selected, which the count of 3 below relies on.
    test::DblClickAt(lst, 300, 90); // on the first row
    lst.SetMultiSelect(vbMultiSelectExtended);
    lst.SetSelected(1, true);
    lst.SetSelected(2, true);
    // Row 0 is still selected from the double click, and rows 1 and 2 were added by code, so the
    // change to multi-select has kept the earlier selection.
    EXPECT_EQ(lst.SelCount(), 3);
    EXPECT_TRUE(lst.Selected(2));
    test::ClickItem(lst, 2); // a plain click selects only that item
    EXPECT_EQ(lst.SelCount(), 1);
    test::ClickItem(lst, 0, vbCtrlMask); // Ctrl adds one
    EXPECT_EQ(lst.SelCount(), 2);
    test::ChooseItem(cbo, 0);
    EXPECT_EQ(cbo.Text(), "one");
    // Emptying the list raises no Click: the last entry of the log is still the combo box's "cbo
    // one".
    lst.Clear();
    EXPECT_EQ(lst.ListCount(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"cbo two", "lst 1", "lst 0", "dbl one", "lst 0",
                                             "lst 0", "lst 2", "lst 0", "cbo one"}));
}

class FileLists : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps runs at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("ui_files_" + std::to_string(::getpid()));
        fs::create_directories(dir / "sub b");
        fs::create_directories(dir / "Sub a");
        // The names cover an extension in capitals, a second pattern, a file that matches neither
        // pattern, and a hidden file that matches "*.pgn" but must stay out of the list.
        for (const char* n : {"b.PGN", "a.pgn", "c.ovb", "d.txt", ".hidden.pgn"})
            std::ofstream(dir / n) << "x";
    }
    // Runs after a failed assertion too, so the folder does not stay behind.
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileLists, FilesFoldersAndRoots) {
    Form f;
    FileListBox fil(f, "fil");
    int pathChanges = 0, patternChanges = 0;
    fil.OnPathChange = [&] { ++pathChanges; };
    fil.OnPatternChange = [&] { ++patternChanges; };
    // The handlers are attached before the pattern and path are set, so each of the two changes is
    // counted exactly once.
    fil.SetPattern("*.pgn;*.ovb");
    fil.SetPath(dir.string());
    std::vector<std::string> names;
    for (int i = 0; i < fil.ListCount(); ++i)
        names.push_back(fil.List(i));
    EXPECT_EQ(names, (std::vector<std::string>{"a.pgn", "b.PGN", "c.ovb"}));
    EXPECT_EQ(pathChanges, 1);
    EXPECT_EQ(patternChanges, 1);
    // The temporary stream closes at the end of this statement, so the file is complete when
    // Refresh reads the folder and finds a fourth match.
    std::ofstream(dir / "e.pgn") << "x";
    fil.Refresh();
    EXPECT_EQ(fil.ListCount(), 4);
    EXPECT_THROW(fil.SetPath((dir / "missing").string()), kernel::RuntimeError);

    DirListBox dirs(f, "dir");
    int changes = 0;
    dirs.OnChange = [&] { ++changes; };
    // The slash at the end is dropped: List(-1), the current folder, reads back without it.
    // List(-2) is the folder above, and indexes from 0 are the subfolders.
    dirs.SetPath(dir.string() + "/");
    EXPECT_EQ(dirs.List(-1), dir.string());
    EXPECT_EQ(dirs.List(-2), dir.parent_path().string());
    // Stops the test here on a wrong count, because List(1) is used as a path below.
    ASSERT_EQ(dirs.ListCount(), 2);
    EXPECT_EQ(dirs.List(0), (dir / "Sub a").string());
    // Entries are full paths, so one can be given straight back to SetPath. This is the second
    // Change after the first SetPath.
    dirs.SetPath(dirs.List(1));
    EXPECT_EQ(dirs.Path(), (dir / "sub b").string());
    EXPECT_EQ(changes, 2);

    DriveListBox drv(f, "drv");
    EXPECT_EQ(drv.List(0), "/");
    // An existing folder is still refused when it is not a drive.
    EXPECT_THROW(drv.SetDrive(dir.string()), kernel::RuntimeError);
    drv.SetDrive("/");
    EXPECT_EQ(drv.Drive(), "/");
}

TEST(PictureBox, DrawingInTwipsAndInItsOwnScale) {
    Form f;
    PictureBox p(f, "pic");
    // Without a border the whole 1500 twips are drawing area, which the scale width and the pixel
    // count at the end depend on.
    p.SetBorderStyle(0);
    p.Move(0, 0, 1500, 1500); // 100 x 100 pixels
    p.SetBackColor(vbWhite);
    EXPECT_FLOAT_EQ(p.ScaleWidth(), 1500);
    p.Line(0, 0, 750, 0, vbRed);
    EXPECT_EQ(p.Point(300, 0), vbRed);
    // Each line leaves the current position at its end point, and LineTo below starts from there.
    EXPECT_FLOAT_EQ(p.CurrentX(), 750);
    p.Line(150, 150, 450, 450, vbBlue, PictureBox::LineBoxFilled);
    EXPECT_EQ(p.Point(300, 300), vbBlue);
    p.LineTo(900, 900, vbGreen, PictureBox::LineBox); // from the last end: (450,450)
    // The box runs from (450,450) to (900,900), so (675,450) is the middle of its top edge and
    // (675,675) its centre.
    EXPECT_EQ(p.Point(675, 450), vbGreen);
    EXPECT_EQ(p.Point(675, 675), vbWhite); // B: the inside stays
    p.PSet(1200, 1200, vbBlack);
    EXPECT_EQ(p.Point(1200, 1200), vbBlack);
    // The control is 1500 twips wide, so this point lies outside and reads as -1 instead of a
    // colour.
    EXPECT_EQ(p.Point(5000, 0), -1);

    p.Scale(0, 0, 10, 10); // ten units a side
    EXPECT_FLOAT_EQ(p.ScaleWidth(), 10);
    p.Circle(5, 5, 2, vbRed);
    // The centre is at 5 and the radius is 2, so the rightmost point of the circle is at x = 7.
    // One unit is now ten pixels.
    EXPECT_EQ(p.Point(7, 5), vbRed);
    p.SetCurrentX(0);
    p.SetCurrentY(0);
    p.Print("Hello");
    // Print ends its line: x returns to 0 and y moves down by the text's height, measured in the
    // units of the current scale.
    EXPECT_FLOAT_EQ(p.CurrentX(), 0);
    EXPECT_NEAR(p.CurrentY(), p.TextHeight("Hello"), 0.01);
    p.Cls();
    EXPECT_EQ(p.Point(7, 5), vbWhite);
    p.Line(0, 0, 10, 10, vbRed, PictureBox::LineBoxFilled);
    p.SetBackColor(vbYellow); // setting it clears
    EXPECT_EQ(p.Point(5, 5), vbYellow);
    // The picture keeps its size in pixels, 1500 / 15 = 100, whatever scale is set.
    EXPECT_EQ(p.Image().PixelWidth(), 100);
}

TEST(Capture, SaveFormAsPng) {
    Form f;
    f.Move(0, 0, 3000, 2000);
    Label l(f, "lbl");
    l.SetCaption("Picture");
    f.Show();
    std::string path =
        (fs::temp_directory_path() / ("ui_capture_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(test::SavePng(f, path));
    QImage back(QString::fromStdString(path));
    EXPECT_EQ(back.width(), int(f.ScaleWidth() / 15)); // the inner area
    EXPECT_EQ(back.height(), int(f.ScaleHeight() / 15));
    // The form is 3000 twips wide, 200 pixels. The bound leaves up to 20 pixels for what lies
    // outside the inner area.
    EXPECT_GT(back.width(), 180);
    fs::remove(path);
}

TEST(Mdi, ChildrenShowMaximisedInTheFrame) {
    MDIForm frame("fFrame");
    Form child("fChild");
    child.SetMDIParent(&frame);
    child.Show();
    // The frame was never shown by the test: showing the child brings it up.
    EXPECT_TRUE(frame.Visible());
    ASSERT_EQ(frame.Children().size(), 1u);
    EXPECT_EQ(frame.ActiveForm(), &child);
    int unloads = 0;
    child.OnUnload = [&](int16_t&) { ++unloads; };
    // Unloading the frame unloads its child first-hand, with one Unload event. The handler leaves
    // its argument unchanged, and the call returns true.
    EXPECT_TRUE(frame.Unload());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(child.Loaded());
}

TEST(Mdi, AChildLaysItselfOutWhenFirstShown) {
    MDIForm frame("fFrame");
    frame.Show();
    frame.Move(0, 0, 9000, 6000);
    Form child("fChild");
    child.SetMDIParent(&frame);
    child.Move(0, 0, 3000, 2000);
    float laidOutWidth = 0;
    // Each Resize overwrites the width, so the check sees the last layout. The handler is attached
    // before Load so that no Resize goes unseen.
    child.OnResize = [&] { laidOutWidth = child.ScaleWidth(); };
    child.Load();
    child.Show();
    EXPECT_GT(laidOutWidth, 3000); // at the maximised size, not the design one
    frame.Unload();
}

TEST(UserControl, HostSeesResizeAndPropertyChanges) {
    Form f;
    UserControl uc(f, "kPgn");
    int resizes = 0;
    std::string changed;
    uc.OnResize = [&] { ++resizes; };
    uc.OnPropertyChanged = [&](const std::string& p) { changed = p; };
    uc.Move(0, 0, 2000, 1000);
    // Only the left edge changes, from 0 to 100, with the size as before. No second Resize may
    // follow, so the count stays at 1.
    uc.Move(100, 0, 2000, 1000);
    uc.PropertyChanged("ChessFontName");
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(changed, "ChessFontName");
    Label inside(uc, "lbl");
    // A control inside the user control reports the form as its parent, not the user control, and
    // the form finds it by name.
    EXPECT_EQ(inside.Parent(), &f);
    EXPECT_EQ(f.FindControl("lbl"), &inside);
}

TEST(App, ClipboardScreenAndPrograms) {
    // The byte 0x99 is the trade mark sign in Windows-1252, which comes back as its three bytes in
    // UTF-8.
    Clipboard::SetText("Nf3 \x99");
    EXPECT_TRUE(Clipboard::GetFormat(vbCFText));
    EXPECT_EQ(Clipboard::GetText(), "Nf3 \xE2\x84\xA2"); // the screen's text is UTF-8
    // The native libraries see the same clipboard through the kernel's hook.
    kernel::ClipboardService* hook = kernel::ClipboardHook();
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(hook->HasText());
    EXPECT_TRUE(hook->HasAny());
    hook->Clear();
    EXPECT_FALSE(Clipboard::GetFormat(vbCFText));
    EXPECT_FALSE(hook->HasAny());
    EXPECT_GT(Screen().Width(), 0);
    EXPECT_FALSE(App().Path().empty());
    EXPECT_EQ(App().EXEName(), "ui_tests");
    EXPECT_EQ(StartProgram("/nonexistent/program", {"a b"}), 0);
    // A file of this process alone: runs of the suite at once share the temporary folder.
    std::string out =
        (fs::temp_directory_path() / ("ui_started_" + std::to_string(getpid()) + ".txt")).string();
    // A file left from an earlier process with the same id would satisfy the wait below before the
    // shell had written anything.
    fs::remove(out);
    // With -c, the shell takes the argument after the script as $0 and the next as $1. The script
    // therefore writes "a b; c" to the file out, and its space and semicolon show whether
    // arguments stay whole.
    ASSERT_GT(StartProgram("/bin/sh", {"-c", "echo \"$0\" > \"$1\"", "a b; c", out}), 0);
    // The file appears before the shell has written it: wait for its whole line.
    auto written = [&] {
        std::ifstream in(out, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return !text.empty() && text.back() == '\n';
    };
    // Waits at least 20 seconds in all (4000 rounds of 5 ms) and stops as soon as the line is
    // complete. Events keep running meanwhile.
    for (int i = 0; i < 4000 && !written(); ++i)
        test::Wait(5);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "a b; c"); // one argument, never split by a shell
    fs::remove(out);
}

TEST(LineAndImage, LinesTakeNoClicksImagesTakeThePictureSize) {
    Form f;
    Label under(f, "lblUnder");
    under.Move(0, 0, 3000, 3000);
    ui::Line ln(f, "lin");
    ln.SetPoints(0, 0, 3000, 3000);
    ln.SetBorderColor(vbRed);
    f.Show();
    // The point (100,100) in pixels is (1500,1500) in twips, right on the diagonal line, yet the
    // label beneath is the control found there.
    EXPECT_EQ(detail::ControlAt(detail::WidgetOf(under)->mapToGlobal(QPoint(100, 100)), nullptr),
              &under);

    QImage img(30, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    std::string path =
        (fs::temp_directory_path() / ("ui_image_" + std::to_string(getpid()) + ".png")).string();
    img.save(QString::fromStdString(path));
    ui::Image im(f, "img");
    im.SetPicture(LoadPicture(path));
    // Without Stretch the control takes the picture's size: 30 x 20 pixels at 15 twips make 450 x
    // 300.
    EXPECT_FLOAT_EQ(im.Width(), 450);
    EXPECT_FLOAT_EQ(im.Height(), 300);
    im.SetStretch(true);
    im.Move(0, 0, 900, 900);
    EXPECT_FLOAT_EQ(im.Width(), 900);
    EXPECT_THROW(LoadPicture(path + ".missing"), kernel::RuntimeError);
    // Opening the stream replaces the PNG's content, so the file exists but cannot be read as a
    // picture. That raises an error just as a missing file does.
    std::ofstream(path) << "not a picture";
    EXPECT_THROW(LoadPicture(path), kernel::RuntimeError);
    fs::remove(path);
}

TEST(Mdi, AChildOutlivingItsFrameBecomesAWindowOfItsOwn) {
    // Declared outside the block so that the frame is destroyed first, while the child lives on.
    Form child("fChild");
    {
        MDIForm frame("fFrame");
        child.SetMDIParent(&frame);
        child.Show();
        EXPECT_TRUE(child.Loaded());
    }
    // The frame's end unloads the child and clears its link to the frame, so the next Show loads
    // it as a top-level window.
    EXPECT_FALSE(child.Loaded());
    EXPECT_EQ(child.MDIParent(), nullptr);
    child.Show();
    EXPECT_TRUE(child.Visible());
    EXPECT_TRUE(detail::WidgetOf(child)->isWindow());
}

// A frame enabled again draws its caption in the text colour at once, not greyed as it was
// while disabled (what the screen shows, on a real display).
TEST(FrameCaption, EnabledAgainItIsDrawnInTheTextColour) {
    StartApp();
    if (!test::OnRealDisplay()) GTEST_SKIP() << "the screen's pixels need a real display";
    Form f("fFrames");
    f.Move(600, 600, 4000, 2500);
    Frame kOpts{f, "kOpts"};
    kOpts.Move(120, 120, 3000, 1200);
    kOpts.SetCaption("File Names");
    kOpts.SetEnabled(false);
    f.Show();
    // Lets the greyed caption reach the screen first, so that the later picture tests a redraw and
    // not a first drawing.
    test::Wait(100);
    kOpts.SetEnabled(true);
    test::Wait(100);
    QWidget* w = detail::WidgetOf(kOpts);
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    // Reads the screen itself at the frame's global position, not the widget's own drawing. The
    // top 16 rows are enough, as the caption sits there.
    const QImage shot = w->screen()->grabWindow(0, at.x(), at.y(), w->width(), 16).toImage();
    int darkest = 255;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    EXPECT_LT(darkest, 0x40);
    f.Unload();
}

// A list box that takes the focus (Tab, or first in the window) chooses no item: no Click,
// no list index, as on Windows.
TEST(ListBoxFocus, TakingTheFocusChoosesNoItem) {
    StartApp();
    Form f("fList");
    f.Move(600, 600, 4000, 3000);
    CommandButton kFirst{f, "kFirst"};
    kFirst.Move(120, 120, 1200, 375);
    ListBox kList{f, "kList"};
    kList.Move(120, 600, 2400, 1200);
    kList.AddItem("Openings");
    kList.AddItem("Endings");
    int clicks = 0;
    kList.OnClick = [&] { ++clicks; };
    f.Show();
    // Gives Tab a known starting point, the button created before the list.
    kFirst.SetFocus();
    test::TypedKey(vbKeyTab);
    // Shows that the focus did reach the list. Without this, the absence of a Click below would
    // prove nothing.
    EXPECT_EQ(f.ActiveControl(), &kList);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(kList.ListIndex(), -1);
    f.Unload();
}
