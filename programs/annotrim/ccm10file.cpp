/*
 * Holds a whole game file in file_ and, beside it, the tags and moves of the one selected member.
 * Selecting a member copies both out of the file; changes to these copies reach the file only when
 * the caller passes text, such as Get_MemberBuffer builds, to Update or ReplaceMember. Saving
 * writes file_, so copies not passed back are left out.
 */
#include "programs/annotrim/ccm10file.h"

#include "common/bgenutil.h"

namespace annotrim {

void ccm10file::Let_MovesText(const std::string& text) {
    moves_ = text;
    TrimForSave(moves_);
}

void ccm10file::Let_Member(int32_t member) {
    member_ = member;
    // Without a valid selection the former tags and moves stay.
    if (selected()) parse_member();
}

void ccm10file::parse_member() {
    // Blank tags first, so that a null tag set does not leave the last member's.
    tags_ = library::cgametags();
    const library::cgametags* read = file_.Get_TagSet(member_);
    if (read) tags_ = *read;
    std::string text = file_.Get_GameBuffer(member_);
    int32_t tagEnd = file_.Get_MemberTagEnd(member_);
    // The moves start where the tags end; an offset past the text would make substr throw.
    moves_ = text.substr(size_t(tagEnd));
    TrimForSave(moves_);
}

void ccm10file::Clear() {
    file_.Clear();
    fullName_.clear();
    member_ = 0;
    changed_ = false;
}

void ccm10file::Let_GamefileBuffer(const std::string& text) {
    std::string t = text;
    TrimForSave(t);
    file_.LoadFromBuffer(t);
}

int32_t ccm10file::LoadFromBuffer(const std::string& text) {
    fullName_.clear();
    int32_t result = file_.LoadFromBuffer(text);
    member_ = 0;
    return result;
}

std::string ccm10file::Get_TagValue(const std::string& name) const {
    return selected() ? tags_.Get_TagValue(name) : std::string();
}

void ccm10file::Let_TagValue(const std::string& name, const std::string& value) {
    if (!selected()) return;
    tags_.Let_TagValue(name, value);
    changed_ = true;
}

void ccm10file::InsertAfterMember(int32_t after, const std::string& text) {
    file_.InsertAfterGame(after, text, false);
    changed_ = true;
    // Inserting after 3 selects member 4.
    Let_Member(after + 1);
}

int32_t ccm10file::ReplaceMember(const std::string& text) {
    file_.ReplaceGame(member_, text, false);
    changed_ = true;
    return SaveGameFile(fullName_);
}

void ccm10file::Update(const std::string& text) {
    file_.ReplaceGame(member_, text, false);
    changed_ = true;
}

void ccm10file::DeleteMembers(int32_t first, int32_t last) {
    file_.DeleteGames(first, last);
    // Deleting can shift the numbers, so the selection is dropped.
    member_ = 0;
    changed_ = true;
}

std::string ccm10file::Get_MemberBuffer() const {
    if (!selected()) return {};
    return tags_.Get_TagsBuffer(library::pqxpfImport) + "\r\n\r\n" + moves_;
}

int32_t ccm10file::LoadGameFile(const std::string& path) {
    changed_ = false;
    member_ = 0;
    int32_t result = file_.LoadGDB(path) == library::cgamefile::kLoaded ? 0 : 1;
    fullName_ = result == 0 ? path : std::string();
    return result;
}

int32_t ccm10file::SaveGameFile(const std::string& path) {
    std::string p = BGenUtil::Trim(path);
    // A blank path means the file's present name.
    if (p.empty()) p = fullName_;
    return file_.SaveGameFile(p) == library::cgamefile::kSaved ? 0 : 1;
}

int32_t ccm10file::Save() {
    int32_t result = SaveGameFile(fullName_);
    // A failed save leaves the changes marked as unsaved.
    if (result == 0) changed_ = false;
    return result;
}

int32_t ccm10file::SaveAs(const std::string& path) {
    int32_t result = SaveGameFile(path);
    if (result == 0) {
        fullName_ = path;
        changed_ = false;
    }
    return result;
}

} // namespace annotrim
