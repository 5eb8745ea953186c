/*
 * Edits the games held as one text in buffer_ and writes that text to disk. An edit usually cuts
 * the buffer at the member positions, joins the new text between the pieces and splits the result
 * again, because the positions in members_ fit only the buffer they were read from. Entered text
 * must pass EnterText before the buffer is touched, so a refused text leaves the games as they
 * were. While an edit runs, busy_ turns away other edits and saves.
 */
#include "common/bgenutil.h"
#include "common/lineends.h"
#include "common/scopedvalue.h"
#include "kernel/textcode.h"
#include "kernel/vbruntime.h"
#include "library/cgamefile.h"
#include "library/gamefile_disk.h"
#include "library/librarytrace.h"
#include "library/tagsection.h"
#include "pgn/cpgntags.h"

#include <algorithm>
#include <numeric>

namespace library {
namespace {

constexpr const char* kObject = "cgamefile";

std::string trim_blanks(const std::string& s) {
    return BGenUtil::Trim(s);
}

} // namespace

// Start counts from 1 and substr from 0: a member with Start 11 and Length 5 ends at position 15,
// so the first 15 characters are returned. The number is not checked here; callers pass 1 to
// Get_Games().
std::string cgamefile::text_through(int32_t game) const {
    const GameMember& m = members_[size_t(game - 1)];
    return buffer_.substr(0, size_t(m.Start - 1 + m.Length));
}

std::string cgamefile::text_from(int32_t game) const {
    return buffer_.substr(size_t(members_[size_t(game - 1)].Start - 1));
}

// Call this once buffer_ holds its new text, and use no member reference or position taken earlier
// after it.
void cgamefile::resplit() {
    load_member_array(readTags_);
    changed_ = true;
}

int32_t cgamefile::write_file(const std::string& path) {
    errorText_.clear();
    // The check comes before the write, so a file that differs on disk is reported and not
    // overwritten.
    if (read_.ChangedBy(path)) {
        errorText_ = kernel::ChangedOnDiskReason(path);
        return kChangedOnDisk;
    }
    if (!WriteWholeFile(path, buffer_, errorText_)) return kNotSaved;
    // Reached only after a successful write; a refused or failed one keeps the earlier facts for
    // the next ChangedBy check.
    take_file_facts(path);
    return kSaved;
}

int32_t cgamefile::join_and_resplit(std::string head, const std::string& text, std::string rest,
                                    bool writeThrough) {
    std::string entered = text;
    // Nothing has been changed yet at this point, so a refusal can simply return.
    if (!kernel::EnterText(entered, encoding_)) return kNotSaved;
    buffer_ = std::move(head) + written_game(entered) + rest;
    // A failed write does not undo the edit: the new text stays in buffer_ and is split, and only
    // the result tells of the failure. Without writeThrough, kSaved means just that the edit was
    // made.
    int32_t result = writeThrough ? write_file(fullName_) : kSaved;
    resplit();
    return result;
}

// The text goes in front for a number below 1 and at the end for the last number or beyond. With
// three games and game 2, head takes games 1 and 2 and rest takes game 3.
int32_t cgamefile::InsertAfterGame(int32_t game, const std::string& text, bool writeThrough) {
    return Traced(kObject, "InsertAfterGame", [&]() -> int32_t {
        if (busy_) return kNotSaved;
        common::ScopedValue<bool> busy(busy_, true);
        std::string head, rest;
        const int32_t games = Get_Games();
        if (games > 0) {
            if (game < 1)
                rest = trimmed_for_save(buffer_);
            else if (game < games) {
                // Both pieces are copied out of buffer_ while the member positions still fit it;
                // join_and_resplit then replaces the buffer.
                head = trimmed_for_save(text_through(game));
                rest = trimmed_for_save(text_from(game + 1));
            } else
                head = trimmed_for_save(buffer_);
        }
        return join_and_resplit(std::move(head), text, std::move(rest), writeThrough);
    });
}

// Numbers below 1 replace the first game and numbers past the last append. With three games and
// game 2, head is game 1 and rest is game 3, so the old game 2 falls out between them.
int32_t cgamefile::ReplaceGame(int32_t game, const std::string& text, bool writeThrough) {
    return Traced(kObject, "ReplaceGame", [&]() -> int32_t {
        if (busy_) return kNotSaved;
        common::ScopedValue<bool> busy(busy_, true);
        std::string head, rest;
        const int32_t games = Get_Games();
        if (games == 0) {
            // no game: the text alone
        } else if (game > games) {
            head = trimmed_for_save(buffer_); // past the last game: appended
        } else if (game < 2) {
            if (games >= 2) rest = trimmed_for_save(text_from(2));
        } else {
            head = trimmed_for_save(text_through(game - 1));
            if (game < games) rest = trimmed_for_save(text_from(game + 1));
        }
        return join_and_resplit(std::move(head), text, std::move(rest), writeThrough);
    });
}

void cgamefile::DeleteGames(int32_t first, int32_t last) {
    Traced(kObject, "DeleteGames", [&] {
        if (busy_) return;
        const int32_t games = Get_Games();
        // A range that selects no game leaves before the buffer is rebuilt, so it does not count
        // as a change.
        if (games == 0 || first > last || first > games) return;
        common::ScopedValue<bool> busy(busy_, true);
        // The range is clipped at both ends. Deleting 2 to 3 of five games joins game 1 to the
        // text from game 4; deleting 0 to 9 leaves both pieces empty.
        std::string head = first < 2 ? std::string() : trimmed_for_save(text_through(first - 1));
        std::string rest = last >= games ? std::string() : trimmed_for_save(text_from(last + 1));
        buffer_ = head + rest;
        resplit();
    });
}

void cgamefile::AddGameBuffer(const std::string& text) {
    Traced(kObject, "AddGameBuffer", [&] {
        if (busy_) return;
        std::string entered = text;
        if (!kernel::EnterText(entered, encoding_)) return;
        common::ScopedValue<bool> busy(busy_, true);
        TrimForSave(buffer_, lineEnd_);
        buffer_ += written_game(entered);
        resplit();
    });
}

void cgamefile::Let_GamefileBuffer(const std::string& text) {
    Traced(kObject, "Let_GamefileBuffer", [&] {
        if (busy_) return;
        std::string entered = trim_blanks(text);
        // The encoding is taken from the text only when no games are held; otherwise the new text
        // must fit the encoding already in use.
        if (buffer_.empty()) encoding_ = kernel::EncodingOf(entered);
        if (!kernel::EnterText(entered, encoding_)) return;
        common::ScopedValue<bool> busy(busy_, true);
        buffer_ = std::move(entered);
        if (buffer_.empty()) {
            members_.clear();
            return;
        }
        // The line end must be known before TrimForSave, which works with it. An empty text has
        // left above, keeping the earlier line end.
        lineEnd_ = common::LineEndOf(buffer_);
        TrimForSave(buffer_, lineEnd_);
        load_member_array(false);
    });
}

// The member's text with one tag line written anew, or added after the last tag line (or
// in front when it has none); nothing else of the text changes.
std::string cgamefile::rewrite_one_tag(const GameMember& m, const std::string& tagName) const {
    std::string text = buffer_.substr(size_t(m.Start - 1), size_t(m.Length));
    std::vector<TagRecord> records = FindTagRecords(text);
    // Let_TagValues stores the tag in the set before it gets here, so the name is found.
    int32_t index = m.TagSet.Get_TagIndex(tagName);
    std::string line =
        "[" + m.TagSet.Get_TagName(index) + " \"" + m.TagSet.Get_TagValue(index) + "\"]";
    std::string upper = kernel::vb::UCase(trim_blanks(tagName));
    // Names are compared in upper case and the first match is replaced; later lines of the same
    // name stay as they are.
    for (const TagRecord& r : records)
        if (kernel::vb::UCase(r.Name) == upper) return text.replace(r.Open, r.End - r.Open, line);
    if (records.empty()) return line + lineEnd_ + text;
    return text.insert(records.back().End, lineEnd_ + line);
}

std::string cgamefile::retagged(const GameMember& m, const std::string& tagName) const {
    // This is a view into buffer_, not a copy, so the buffer must not change while it is in use.
    std::string_view text(buffer_.data() + (m.Start - 1), size_t(m.Length));
    std::vector<TagRecord> records = FindTagRecords(text);
    // The scan read the whole tag section when it ended where the lenient walk ends.
    bool whole = m.TagEnd > 0 && !records.empty() && records.back().End == size_t(m.TagEnd);
    // Writing the whole section from the tag set would lose lines that the scan did not cover, so
    // here only the one line is touched.
    if (!whole) return rewrite_one_tag(m, tagName);
    return trimmed_for_save(m.TagSet.Get_TagsBuffer(pqxpfImport)) + lineEnd_ +
           trimmed_for_save(std::string(text.substr(size_t(m.TagEnd))));
}

void cgamefile::Let_TagValue(int32_t game, const std::string& tagName, const std::string& value) {
    Traced(kObject, "Let_TagValue", [&] { Let_TagValues(tagName, {{game, value}}); });
}

void cgamefile::Let_TagValues(const std::string& tagName, const std::vector<TagValueOf>& values) {
    Traced(kObject, "Let_TagValues", [&] {
        if (busy_) return;
        common::ScopedValue<bool> busy(busy_, true);
        std::vector<size_t> order(values.size());
        std::iota(order.begin(), order.end(), size_t{0});
        // A stable sort keeps values for the same game in the order given, which makes the last
        // one win. The games 3, 1, 3 are visited as 1, 3, 3, and the first 3 is skipped.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return values[a].first < values[b].first; });
        const int32_t games = Get_Games();
        std::string out;
        // Working in ascending order lets one pass build the new text. buffer_ stays unchanged
        // until the end, so the positions of later games remain right even when earlier ones grow.
        size_t copied = 0; // the text before this position is in out
        bool changed = false;
        for (size_t k = 0; k < order.size(); ++k) {
            const int32_t game = values[order[k]].first;
            // A game's last value is the one it takes.
            if (k + 1 < order.size() && values[order[k + 1]].first == game) continue;
            if (game < 1 || game > games) continue;
            std::string entered = values[order[k]].second;
            // If the last value for a game is refused, the game keeps its text; an earlier value
            // is not used instead.
            if (!kernel::EnterText(entered, encoding_)) continue;
            GameMember& member = members_[size_t(game - 1)];
            if (!member.HasTags) load_member_tags(member);
            // Without its own enclosing quotes, then as PGN writes it, in quotes the tag set
            // takes off.
            member.TagSet.Let_TagValue(
                tagName, "\"" + pgn::cpgntags::EscapeValue(cgametags::trim_quotes(entered)) + "\"");
            // As ReplaceGame puts a game among the others: what stands before it ends in one
            // blank line, and the game is written as the games are.
            const GameMember& m = members_[size_t(game - 1)];
            if (out.empty()) out.reserve(buffer_.size() + buffer_.size() / 8);
            out.append(buffer_, copied, size_t(m.Start - 1) - copied);
            if (game >= 2) TrimForSave(out, lineEnd_);
            out += written_game(retagged(m, tagName));
            // The old text of the game is skipped here, since its new form is already in out.
            copied = size_t(m.Start - 1 + m.Length);
            changed = true;
        }
        if (!changed) return;
        out.append(buffer_, copied);
        TrimForSave(out, lineEnd_);
        buffer_ = std::move(out);
        resplit();
    });
}

int32_t cgamefile::SaveGameFile(const std::string& path) {
    return Traced(kObject, "SaveGameFile", [&]() -> int32_t {
        if (busy_) return kNotSaved;
        std::string p = trim_blanks(path);
        if (p.empty()) p = fullName_;
        if (p.empty()) {
            errorText_ = "The games have no file to be saved to.";
            return kNotSaved;
        }
        int32_t written = write_file(p);
        if (written != kSaved) return written;
        // The name is taken over only after a successful write, so a failed save under a new name
        // leaves the old one in force.
        fullName_ = p;
        BGenUtil::SplitFileName(p, folderName_, fileName_);
        return kSaved;
    });
}

int32_t cgamefile::Save() {
    int32_t result = SaveGameFile("");
    // A save that was refused or failed leaves the games marked as changed.
    if (result == kSaved) changed_ = false;
    return result;
}

int32_t cgamefile::SaveAs(const std::string& path) {
    int32_t result = SaveGameFile(path);
    if (result == kSaved) changed_ = false;
    return result;
}

} // namespace library
