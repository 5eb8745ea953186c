/*
 * Creates the platform's components by class name against a loaded form, and checks the typed
 * objects behind the returned pointers, the errors without a container and the lifetime of a
 * component held by a form. The HiddenForm fixture prepares the application and the host form
 * before each of its tests. The property test needs no form: it drives a small control through
 * LoadProperties and SaveProperties.
 */
#include "com/component.h"
#include "com/extender.h"
#include "com/formcomponent.h"
#include "com/propertybag.h"
#include "dialogs/commondialog.h"
#include "dialogs/icommondialog.h"
#include "grid/flexgrid.h"
#include "kernel/tests/raised.h"
#include "picture/picture.h"
#include "tree/treeview.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/label.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace com;

namespace {

struct HiddenForm : ::testing::Test {
    void SetUp() override {
        // The application starts before the form loads, as Qt needs its application object before
        // any widget is made.
        ui::StartApp();
        // The libraries this test links, where the program folder has them.
        if (const char* bin = std::getenv("ORVANTA_BIN")) SetLibraryFolder(bin);
        host.Load();
    }
    // The library folder outlives the fixture, so it is reset for the tests that follow.
    void TearDown() override { SetLibraryFolder(""); }
    ui::Form host{"fHost"};
};

} // namespace

TEST_F(HiddenForm, PlatformComponentsAreCreatedByName) {
    // CreateObject returns a general dispatch pointer; the cast shows which class stands behind it
    // and gives null for another one.
    auto dlg = std::dynamic_pointer_cast<ui::CommonDialog>(
        CreateObject(kCommonDialogProgId, &host, "CommonDialog1"));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->Name(), "CommonDialog1");
    auto grid = std::dynamic_pointer_cast<ui::FlexGrid>(
        CreateObject(kFlexGridProgId, &host, "MSFlexGrid1"));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Name(), "MSFlexGrid1");
    EXPECT_EQ(grid->GetContainer(), &host);
    auto tree =
        std::dynamic_pointer_cast<ui::TreeView>(CreateObject(kTreeViewProgId, &host, "TreeView1"));
    ASSERT_TRUE(tree);
    // The form finds the very same object under the given name, so creation has also added the
    // tree to the form's controls.
    EXPECT_EQ(host.FindControl("TreeView1"), tree.get());
    // Unlike the grid and the tree, the image box is created here without a container.
    EXPECT_TRUE(std::dynamic_pointer_cast<picture::ImageBox>(CreateObject(kImageBoxProgId)));
}

TEST_F(HiddenForm, ControlsWithoutAContainerFailLikeAFailedCreation) {
    for (const char* progId : {kFlexGridProgId, kTreeViewProgId}) {
        try {
            CreateObject(progId);
            // Reached only when creation raises nothing; without it such a run would pass
            // unnoticed.
            ADD_FAILURE() << progId;
        } catch (const kernel::RuntimeError& e) {
            EXPECT_EQ(e.Number, kCannotCreateObject);
            EXPECT_EQ(e.Source, progId);
        }
    }
}

TEST_F(HiddenForm, ExtenderIsTheHostsViewOfThePlacedControl) {
    ui::Label kPgn{host, "kPgn"};
    Extender ext(kPgn);
    EXPECT_EQ(ext.Name(), "kPgn");
    ext.Move(120, 240, 3000, 1500);
    EXPECT_EQ(kPgn.Left(), 120);
    EXPECT_EQ(kPgn.Top(), 240);
    EXPECT_EQ(kPgn.Width(), 3000);
    // Called with a position alone, Move leaves the size as the earlier call set it.
    ext.Move(60, 60);
    EXPECT_EQ(kPgn.Width(), 3000) << "width and height kept";
    ext.SetVisible(false);
    EXPECT_FALSE(kPgn.Visible());
    EXPECT_FALSE(ext.Visible());
}

TEST(Persistable, NewInstancesGetDefaultsAndStoredOnesTheirBag) {
    struct Colours : Persistable {
        int32_t back = 0;
        bool enabled = false;
        void InitProperties() override { back = 12632256, enabled = true; }
        void ReadProperties(const PropertyBag& bag) override {
            back = ToLong(bag.ReadProperty("BackColor", int32_t(0)));
            // The default given here must match the one in WriteProperties: a value equal to it is
            // not in the bag and comes back only through this argument.
            enabled = ToBool(bag.ReadProperty("Enabled", true));
        }
        void WriteProperties(PropertyBag& bag) override {
            bag.WriteProperty("BackColor", back);
            bag.WriteProperty("Enabled", enabled, Variant(true));
        }
    } c;
    // InitProperties sets enabled to true, which equals its default, so the save below leaves
    // Enabled out. BackColor is written without a default and is therefore stored.
    LoadProperties(c, nullptr);
    EXPECT_EQ(c.back, 12632256);
    PropertyBag saved = SaveProperties(c);
    EXPECT_TRUE(saved.Contains("BackColor"));
    EXPECT_FALSE(saved.Contains("Enabled")) << "the default is not stored";
    PropertyBag stored;
    // This bag holds Enabled alone, so the load must replace the earlier 12632256 with the default
    // 0 given in ReadProperties.
    stored.WriteProperty("Enabled", false);
    LoadProperties(c, &stored);
    EXPECT_EQ(c.back, 0) << "a colour the bag lacks reads as 0";
    EXPECT_FALSE(c.enabled);
}

// A form's component is created by name when the form first loads, and kept across its
// unloads; one that cannot be created fails the load and leaves the form unloaded.
TEST_F(HiddenForm, AFormsComponentIsCreatedWhenTheFormLoads) {
    ui::Form form{"fDialogs"};
    FormComponent<ui::ICommonDialog> kDlg{form, kCommonDialogProgId, "kDlg"};
    // Until the form has loaded there is no dialog behind the arrow, and using it raises an error.
    EXPECT_EQ(kernel::test::ErrorOf([&] { kDlg->SetCancelError(true); }), kObjectNotSet);
    form.Load();
    kDlg->SetFileName("kept.pgn");
    form.Unload();
    form.Load();
    // A newly created dialog would have an empty file name, so the kept name shows that the second
    // load reused the object.
    EXPECT_EQ(kDlg->FileName(), "kept.pgn");

    RegisterLibraryClass("Test.Absent", "libnot_there.so");
    ui::Form other{"fOther"};
    // Declaring the component raises nothing; the missing library shows only when the form loads.
    FormComponent<ui::ICommonDialog> kMissing{other, "Test.Absent", "kMissing"};
    std::string description;
    EXPECT_EQ(kernel::test::ErrorOf([&] { other.Load(); }, &description), kCannotCreateObject);
    EXPECT_NE(description.find("libnot_there.so"), std::string::npos) << description;
    EXPECT_FALSE(other.Loaded());
    UnregisterClass("Test.Absent");
}
