// The control as hosts get it: created by name from libquillview.so in the program folder,
// reached through its late-bound members. This program links no control code itself.
#include "com/component.h"
#include "com/propertybag.h"
#include "kernel/file_version.h"
#include "ui/app.h"
#include "ui/form.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(QuillviewComponent, TheLibraryServesTheControlWithItsVersion) {
    ui::StartApp();
    const char* bin = std::getenv("ORVANTA_BIN");
    ASSERT_NE(bin, nullptr);
    // The folder has to be set before CreateObject, which looks there for the library.
    com::SetLibraryFolder(bin);
    ui::Form form("fHost");
    com::DispatchPtr view = com::CreateObject(com::kQuillViewProgId, &form, "quillview1");
    ASSERT_NE(view, nullptr);
    auto* stored = dynamic_cast<com::Persistable*>(view.get());
    ASSERT_NE(stored, nullptr);
    com::LoadProperties(*stored, nullptr);
    // MinWidth is zero until UserControl_Show has run, so a host cannot size its form by it
    // earlier.
    EXPECT_EQ(com::ToLong(com::CallByName(*view, "MinWidth")), 0);
    com::CallByName(*view, "UserControl_Show");
    EXPECT_GT(com::ToLong(com::CallByName(*view, "MinWidth")), 0);
    EXPECT_EQ(com::ToString(com::CallByName(*view, "Version")), "1.0.0.0001");
    EXPECT_EQ(com::ToString(com::CallByName(*view, "ChessFontName")), "Chess Cases");
    view->LetProperty("AllowListRClick", true);
    EXPECT_TRUE(com::ToBool(com::CallByName(*view, "AllowListRClick")));
    // This name must raise an error; an empty answer would fail the test.
    EXPECT_THROW(com::CallByName(*view, "SetupComplete"), kernel::RuntimeError);
    // The control is released while the form it sits on still exists.
    view.reset();

    // Reads the record straight from the library file, which must give the same version text as
    // the live control did above.
    std::optional<kernel::FileVersion> record =
        kernel::ReadFileVersion(std::string(bin) + "/libquillview.so");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Description, "PGN viewer control");
    EXPECT_EQ(kernel::ControlVersionText(record), "1.0.0.0001");
}

} // namespace
