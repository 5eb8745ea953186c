// The three information holders of a book and the hook of their editing windows.
#include "common/bgenutil.h"
#include "kernel/runtime_error.h"
#include "kernel/textcode.h"
#include "kernel/vbruntime.h"
#include "library/fvxx1book.h"
#include "library/fvxx1file.h"
#include "library/fvxx1pub.h"
#include "library/librarytrace.h"

namespace library {
namespace {

// Shared by the three holders and not owned: nothing here deletes it. Null until SetHolderWindows
// is called.
IHolderWindows* installed_windows = nullptr;

std::string trimmed(const std::string& s) {
    return BGenUtil::Trim(s);
}

// A template, so that w->Edit is called with the holder's own type. Without installed windows it
// does nothing, and the holders stay usable in a program that has no editing windows.
template <class Holder> void edit_in_window(Holder& holder) {
    if (IHolderWindows* w = HolderWindows()) w->Edit(holder);
}

// The address alone names the window to close, so one function serves all three holder types.
void close_window(const void* holder) {
    if (IHolderWindows* w = HolderWindows()) w->Close(holder);
}

// Indexed from 0, while the address lines they belong to count from 1.
const char* const kAddressKeys[] = {"Address1", "Address2", "Address3", "Address4"};

} // namespace

// The object must live as long as it is installed. Null turns Edit and FreeObjects back into calls
// that do nothing.
void SetHolderWindows(IHolderWindows* windows) {
    installed_windows = windows;
}

IHolderWindows* HolderWindows() {
    return installed_windows;
}

// ---- fvxx1book ----

void fvxx1book::CopyPropertiesFrom(const fvxx1book& source) {
    title_ = source.title_;
    authors_ = source.authors_;
    isbn_ = source.isbn_;
    revision_ = source.revision_;
    copyright_ = source.copyright_;
    companion_ = source.companion_;
}

void fvxx1book::Let_Authors(const std::string& authors) {
    authors_ = trimmed(authors);
}

void fvxx1book::Let_ISBN(const std::string& isbn) {
    isbn_ = trimmed(isbn);
}

void fvxx1book::Let_Revision(const std::string& revision) {
    revision_ = trimmed(revision);
}

void fvxx1book::LoadIniProperties(const std::string& ini) {
    Traced("fvxx1book", "LoadIniProperties", [&] {
        Let_Authors(BGenUtil::IniReadText("Book", "Authors", "", ini));
        Let_ISBN(BGenUtil::IniReadText("Book", "ISBN", "", ini));
        Let_Revision(BGenUtil::IniReadText("Book", "Revision", "", ini));
        // Whatever does not equal "True" reads as false, a missing key included, as its default is
        // empty. SaveIniProperties therefore has to write a true flag as that word.
        companion_ =
            kernel::vb::EqualsText(BGenUtil::IniReadText("Book", "Companion", "", ini), "True");
    });
}

void fvxx1book::SaveIniProperties(std::string& ini) const {
    // The text is changed in place: each write works on what the one before it left.
    Traced("fvxx1book", "SaveIniProperties", [&] {
        BGenUtil::IniWriteText("Book", "Authors", authors_, ini);
        BGenUtil::IniWriteText("Book", "ISBN", isbn_, ini);
        BGenUtil::IniWriteText("Book", "Revision", revision_, ini);
        BGenUtil::IniWriteText("Book", "Companion", companion_, ini);
    });
}

void fvxx1book::Edit() {
    Traced("fvxx1book", "Edit", [&] { edit_in_window(*this); });
}

void fvxx1book::FreeObjects() {
    // Closes the editing window only; the holder keeps its values.
    Traced("fvxx1book", "FreeObjects", [&] { close_window(this); });
}

// ---- fvxx1pub ----

void fvxx1pub::CopyPropertiesFrom(const fvxx1pub& source) {
    name_ = source.name_;
    address_ = source.address_;
    phone_ = source.phone_;
}

void fvxx1pub::Let_PubName(const std::string& name) {
    name_ = trimmed(name);
}

void fvxx1pub::Let_Phone(const std::string& phone) {
    phone_ = trimmed(phone);
}

const std::string& fvxx1pub::Get_Address(int32_t line) const {
    // Five slots, 0 to 4, can be reached. The check must come before the cast: -1 as a size_t
    // would be a huge index.
    if (line < 0 || line > 4) kernel::Raise(9, "fvxx1pub", "Subscript out of range");
    return address_[size_t(line)];
}

void fvxx1pub::Let_Address(int32_t line, const std::string& text) {
    if (line < 0 || line > 4) kernel::Raise(9, "fvxx1pub", "Subscript out of range");
    address_[size_t(line)] = trimmed(text);
}

void fvxx1pub::LoadIniProperties(const std::string& ini) {
    Traced("fvxx1pub", "LoadIniProperties", [&] {
        Let_PubName(BGenUtil::IniReadText("Publisher", "Name", "", ini));
        for (int32_t i = 1; i <= 4; ++i)
            Let_Address(i, BGenUtil::IniReadText("Publisher", kAddressKeys[i - 1], "", ini));
        Let_Phone(BGenUtil::IniReadText("Publisher", "Phone", "", ini));
    });
}

void fvxx1pub::SaveIniProperties(std::string& ini) const {
    Traced("fvxx1pub", "SaveIniProperties", [&] {
        BGenUtil::IniWriteText("Publisher", "Name", name_, ini);
        for (int32_t i = 1; i <= 4; ++i)
            BGenUtil::IniWriteText("Publisher", kAddressKeys[i - 1], address_[size_t(i)], ini);
        BGenUtil::IniWriteText("Publisher", "Phone", phone_, ini);
    });
}

void fvxx1pub::Edit() {
    Traced("fvxx1pub", "Edit", [&] { edit_in_window(*this); });
}

void fvxx1pub::FreeObjects() {
    Traced("fvxx1pub", "FreeObjects", [&] { close_window(this); });
}

// ---- fvxx1file ----

std::string fvxx1file::IdNormalForm(const std::string& id) {
    // Four zeros in front guarantee at least four characters, so the count below cannot go under
    // zero. "a7" becomes "0000A7" and gives "00A7"; "12345" gives "2345"; an empty id gives
    // "0000". Applying it again changes nothing.
    std::string s = "0000" + kernel::vb::UCase(trimmed(id));
    // The last four characters: a UTF-8 letter is kept whole.
    return s.substr(kernel::LeftChars(s, kernel::CharCount(s) - 4).size());
}

const std::string& fvxx1file::Get_FileId1() {
    // The normal form is stored back, which is why this getter is not const, nor
    // SaveIniProperties, and why CopyPropertiesFrom takes a source it may change. The reference
    // returned follows later changes of the id.
    id1_ = IdNormalForm(id1_);
    return id1_;
}

const std::string& fvxx1file::Get_FileId2() {
    id2_ = IdNormalForm(id2_);
    return id2_;
}

void fvxx1file::Let_Version(const std::string& version) {
    version_ = trimmed(version);
}

void fvxx1file::Let_Remarks(const std::string& remarks) {
    remarks_ = trimmed(remarks);
}

std::string fvxx1file::Get_Version() const {
    return trimmed(version_);
}

std::string fvxx1file::Get_Remarks() const {
    return trimmed(remarks_);
}

void fvxx1file::LoadIniProperties(const std::string& ini) {
    // Remarks are not part of the settings text; a load leaves them as they were.
    Traced("fvxx1file", "LoadIniProperties", [&] {
        Let_FileId1(BGenUtil::IniReadText("File", "Id1", "", ini));
        Let_FileId2(BGenUtil::IniReadText("File", "Id2", "", ini));
        Let_Version(BGenUtil::IniReadText("File", "Version", "", ini));
    });
}

void fvxx1file::SaveIniProperties(std::string& ini) {
    Traced("fvxx1file", "SaveIniProperties", [&] {
        // Read through the getters, so that ids held only trimmed are still written in normal
        // form.
        BGenUtil::IniWriteText("File", "Id1", Get_FileId1(), ini);
        BGenUtil::IniWriteText("File", "Id2", Get_FileId2(), ini);
        BGenUtil::IniWriteText("File", "Version", Get_Version(), ini);
    });
}

void fvxx1file::CopyPropertiesFrom(fvxx1file& source) {
    // The getters also bring the source's own ids into normal form.
    id1_ = source.Get_FileId1();
    id2_ = source.Get_FileId2();
    version_ = source.Get_Version();
    remarks_ = source.Get_Remarks();
}

void fvxx1file::TakeEdited(const std::string& id1, const std::string& id2,
                           const std::string& version, const std::string& remarks) {
    // Ids are only trimmed here: "a7" is held as typed until Get_FileId1 turns it into "00A7".
    id1_ = trimmed(id1);
    id2_ = trimmed(id2);
    version_ = trimmed(version);
    remarks_ = trimmed(remarks);
}

void fvxx1file::Edit() {
    Traced("fvxx1file", "Edit", [&] { edit_in_window(*this); });
}

void fvxx1file::FreeObjects() {
    Traced("fvxx1file", "FreeObjects", [&] { close_window(this); });
}

} // namespace library
