/*
 * Checks the creation of objects by class name, from factories in the process and from shared
 * libraries, and then the conversions between variant values. The library folder is state shared
 * by the tests, so those that set it reset it at their end. Failures are run through ErrorOf,
 * which gives the raised number and, on request, its description.
 */
#include "com/component.h"

#include "kernel/tests/raised.h"
#include <gtest/gtest.h>

using namespace com;

namespace {

// Names other than Count go to the base class, whose Invoke raises kNoSuchMember.
struct Counter : Dispatch {
    int32_t count = 0;
    Variant Invoke(const std::string& member, std::vector<Variant>& args) override {
        if (SameName(member, "Count")) return count;
        return Dispatch::Invoke(member, args);
    }
    void LetProperty(const std::string& member, const Variant& value) override {
        if (SameName(member, "Count"))
            count = ToLong(value);
        else
            Dispatch::LetProperty(member, value);
    }
};

} // namespace

TEST(Components, InProcessClassByNameWithoutCase) {
    RegisterClass("Test.Counter",
                  [](ui::Control*, const std::string&) { return std::make_shared<Counter>(); });
    auto object = CreateObject("test.COUNTER");
    ASSERT_TRUE(object);
    object->LetProperty("count", int32_t(5));
    EXPECT_EQ(ToLong(CallByName(*object, "Count")), 5);
    EXPECT_EQ(kernel::test::ErrorOf([&] { CallByName(*object, "Missing"); }), kNoSuchMember);
    UnregisterClass("Test.Counter");
    EXPECT_FALSE(IsClassRegistered("Test.Counter"));
}

TEST(Components, FailedCreationsRaise429WithTheirCause) {
    SetLibraryFolder(COMPONENT_DIR);
    RegisterLibraryClass("Test.Absent", "libnot_there.so");
    // This library does load, but its entry function returns null for names other than
    // "Orvanta.Echo", which gives the "does not serve" cause.
    RegisterLibraryClass("Test.Unserved", "libcom_test_component.so");
    // The return type is spelled out because the body only throws: it would otherwise be deduced
    // as void and not fit a factory.
    RegisterClass("Test.Throws", [](ui::Control*, const std::string&) -> DispatchPtr {
        throw std::runtime_error("no window");
    });
    struct Case {
        const char* progId;
        const char* cause;
    };
    const Case cases[] = {{"No.Such.Class", "not registered"},
                          {"Test.Absent", "cannot load"},
                          {"Test.Unserved", "does not serve"},
                          {"Test.Throws", "no window"}};
    for (const auto& c : cases) {
        std::string description;
        EXPECT_EQ(kernel::test::ErrorOf([&] { CreateObject(c.progId); }, &description),
                  kCannotCreateObject)
            << c.progId;
        // The four cases share one error number, so only the description tells their causes apart.
        EXPECT_NE(description.find(c.cause), std::string::npos) << description;
    }
    SetLibraryFolder("");
}

TEST(Components, LibraryClassLoadedFromTheLibraryFolder) {
    SetLibraryFolder(COMPONENT_DIR);
    RegisterLibraryClass("Orvanta.Echo", "libcom_test_component.so");
    auto echo = CreateObject("Orvanta.Echo", nullptr, "kEcho");
    EXPECT_EQ(ToString(CallByName(*echo, "Version")), "1.2.3");
    EXPECT_EQ(ToString(CallByName(*echo, "Name")), "kEcho");
    // Twice writes its result into the vector it was given, so the caller's 21 becomes 42.
    std::vector<Variant> args{int32_t(21)};
    echo->Invoke("Twice", args);
    EXPECT_EQ(ToLong(args[0]), 42) << "arguments by reference";
    SetLibraryFolder("");
}

TEST(Components, SuiteControlsAreRegisteredAndFailWithoutTheirLibraries) {
    // Nothing in this test registers the two names; they are known before their libraries can be
    // loaded.
    EXPECT_TRUE(IsClassRegistered(kQuillViewProgId));
    EXPECT_TRUE(IsClassRegistered(kQuillPadProgId));
    SetLibraryFolder(COMPONENT_DIR);
    EXPECT_EQ(kernel::test::ErrorOf([] { CreateObject(kQuillViewProgId); }), kCannotCreateObject);
    SetLibraryFolder("");
}

TEST(Variants, Conversions) {
    EXPECT_EQ(ToLong(std::string(" 12 ")), 12);
    // A half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(ToLong(2.5), 2) << "banker's rounding";
    EXPECT_EQ(ToLong(3.5), 4);
    EXPECT_EQ(ToLong(true), -1);
    EXPECT_EQ(ToString(false), "False");
    EXPECT_EQ(ToString(1.5), "1.5");
    EXPECT_TRUE(ToBool(std::string("True")));
    EXPECT_EQ(kernel::test::ErrorOf([] { ToLong(std::string("abc")); }), 13);
    // 1e12 is far above 2147483647, the largest 32-bit value, and raises a different error from
    // unreadable text.
    EXPECT_EQ(kernel::test::ErrorOf([] { ToLong(1e12); }), 6);
    // Numbers of different types compare by value, but text does not equal a number even when its
    // digits match.
    EXPECT_TRUE(SameValue(int32_t(128), 128.0));
    EXPECT_FALSE(SameValue(std::string("128"), int32_t(128)));
}
