// The control as hosts get it: created by name from libquillpad.so in the program folder,
// reached through its late-bound members. This program links no control code itself.
#include "com/component.h"
#include "com/propertybag.h"
#include "ui/app.h"
#include "ui/form.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(QuillpadComponent, TheLibraryServesTheControl) {
    ui::StartApp();
    const char* bin = std::getenv("ORVANTA_BIN");
    ASSERT_NE(bin, nullptr);
    com::SetLibraryFolder(bin);
    ui::Form form("fHost");
    com::DispatchPtr pad = com::CreateObject(com::kQuillPadProgId, &form, "quillpad1");
    ASSERT_NE(pad, nullptr);
    auto* stored = dynamic_cast<com::Persistable*>(pad.get());
    ASSERT_NE(stored, nullptr);
    com::LoadProperties(*stored, nullptr);
    EXPECT_EQ(com::ToLong(com::CallByName(*pad, "MinWidth")), 0);
    com::CallByName(*pad, "UserControl_Show");
    EXPECT_GT(com::ToLong(com::CallByName(*pad, "MinWidth")), 0);
    EXPECT_EQ(com::ToString(com::CallByName(*pad, "Version")), "1.0.0.0001");
    EXPECT_EQ(com::ToLong(com::CallByName(*pad, "BoardColor")), 128);
    EXPECT_EQ(com::ToString(com::CallByName(*pad, "ChessFontName")), "Chess Cases");
    pad->LetProperty("HighlightColor", int32_t{255});
    EXPECT_EQ(com::ToLong(com::CallByName(*pad, "HighlightColor")), 255);
    EXPECT_THROW(com::CallByName(*pad, "NoSuchMember"), kernel::RuntimeError);
    pad.reset();
}

} // namespace
