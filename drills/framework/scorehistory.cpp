/*
 * Keeps one drill's weekly totals in memory and in a record file. Open sets the record type and
 * path that recording and clearing rely on, so it has to come first; a file it cannot accept is
 * moved aside and the history left empty. Record adds the run to the newest week or to a new one,
 * then rewrites the whole file from memory.
 */
#include "drills/framework/scorehistory.h"

#include "common/bgenutil.h"
#include "common/cmsra.h"
#include "common/globals.h"
#include "drills/framework/drillprogram.h"
#include "kernel/vbruntime.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace drills {
namespace {

constexpr size_t kWeekBytes = 16;

template <class T> void put(std::string& out, T value) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    for (unsigned char c : b) // stored little-endian, as the host is
        out.push_back(char(c));
}

template <class T> T get(const std::string& in, size_t at) {
    T value;
    // Copied rather than cast, since the position need not be aligned for T; the caller keeps at +
    // sizeof(T) within the string.
    std::memcpy(&value, in.data() + at, sizeof(T));
    return value;
}

// Whether every week holds what a history can show: finite numbers, a date within the
// calendar's days, no negative items, and totals that fit in 32 bits.
bool within_range(const std::vector<WeekScore>& weeks) {
    constexpr double kFirstDay = -657434, kLastDay = 2958465; // 1 Jan 100, 31 Dec 9999
    constexpr double kMost = 2147483647;
    double items = 0, points = 0;
    for (const WeekScore& w : weeks) {
        // The finite tests are needed because a NaN compares false with every bound and would pass
        // the others.
        if (!std::isfinite(w.WeekStart) || !std::isfinite(w.Items) || !std::isfinite(w.Points) ||
            w.WeekStart < kFirstDay || w.WeekStart > kLastDay || w.Items < 0)
            return false;
        items += w.Items;
        points += w.Points;
        // Checked after each week and not just at the end, because the totals are converted to 32
        // bits at each step too.
        if (items > kMost || std::fabs(points) > kMost) return false;
    }
    return true;
}

} // namespace

std::function<double()> ScoreHistory::Today = [] { return kernel::vb::Date(); };

std::string ScoreHistory::Encode(const std::vector<WeekScore>& weeks) {
    std::string out;
    for (const WeekScore& w : weeks) {
        put(out, w.WeekStart);
        put(out, w.Items);
        put(out, w.Points);
    }
    return out;
}

std::vector<WeekScore> ScoreHistory::Decode(const std::string& bytes) {
    std::vector<WeekScore> weeks(bytes.size() / kWeekBytes);
    for (size_t i = 0; i < weeks.size(); ++i) {
        weeks[i].WeekStart = get<double>(bytes, i * kWeekBytes);
        weeks[i].Items = get<float>(bytes, i * kWeekBytes + 8);
        weeks[i].Points = get<float>(bytes, i * kWeekBytes + 12);
    }
    return weeks;
}

double ScoreHistory::WeekStartDate(double date) {
    double day = kernel::vb::Int(date);
    // Weekday counts Sunday as 1, so a Sunday is its own start and a Wednesday (4) goes back 3
    // days.
    return day - (kernel::vb::Weekday(day) - 1);
}

int32_t ScoreHistory::Open(const std::string& drillId) {
    record_type_ = kernel::vb::UCase(BGenUtil::Trim(drillId));
    file_path_ = BGenUtil::PathJoin(Globals::AppFolder, kernel::vb::LCase(record_type_) + ".cth");
    weeks_.clear();
    damaged_path_.clear();
    if (!BGenUtil::FileExists(file_path_)) return 0;
    int32_t status = 0;
    common::cmsra record;
    try {
        if (record.LoadMsrFromFile(file_path_, 0) != 0) {
            status = 2;
        } else if (record.Get_MsrType() != record_type_) {
            status = 3;
        } else {
            record.Let_Segment(1);
            std::string bytes;
            // Rounds the size down to whole weeks: 40 bytes are read as 32, and the odd 8 are left
            // out.
            int32_t whole = record.Get_DataSize() / int32_t(kWeekBytes) * int32_t(kWeekBytes);
            if (whole > 0) record.ReadData(0, whole, bytes, 0);
            weeks_ = Decode(bytes);
            if (!within_range(weeks_)) status = 2;
        }
    } catch (const std::exception&) {
        status = 2;
    }
    // Reached after an exception as well, so the record is released before the file is renamed
    // below.
    if (record.Get_Msr() != 0) record.FreeMsr();
    if (status != 0) {
        weeks_.clear();
        move_aside();
    }
    return status;
}

void ScoreHistory::move_aside() {
    // Kept under a name of its own, never deleted: "gnb3.cth.bad", "gnb3.cth.bad2" ...
    for (int n = 1; n < 1000; ++n) {
        std::string target = file_path_ + ".bad" + (n == 1 ? "" : std::to_string(n));
        std::error_code ec;
        // A name already taken is passed over, so earlier damaged files are kept. The first free
        // name gets the only attempt; if that rename fails, the file stays where it is and
        // damaged_path_ stays empty.
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(file_path_, target, ec);
        if (!ec) damaged_path_ = target;
        return;
    }
}

void ScoreHistory::add_to_week(int32_t items, int32_t points) {
    double ws = WeekStartDate(Today());
    // If the clock was set back, the last week starts later than this one and the run is added to
    // it, so a new week is never put behind a later one.
    if (weeks_.empty() || weeks_.back().WeekStart < ws) weeks_.push_back({ws, 0, 0});
    weeks_.back().Items += float(items);
    weeks_.back().Points += float(points);
}

bool ScoreHistory::save() {
    if (weeks_.empty()) return true;
    common::cmsra record;
    bool ok = false;
    try {
        record.CreateMsr(record_type_, 2);
        record.Let_Segment(1);
        record.Let_Compress(0);
        record.PutData(Encode(weeks_));
        record.Let_Compress(DevelopmentBuild() ? 0 : 1);
        // The record store writes a temporary file beside the target and renames it.
        ok = record.SaveMsrToFile(file_path_) == 0;
    } catch (const std::exception&) {
        ok = false;
    }
    if (record.Get_Msr() != 0) record.FreeMsr();
    return ok;
}

// The run stays in memory when the save fails, so the next save that succeeds writes it too.
bool ScoreHistory::Record(int32_t items, int32_t points) {
    add_to_week(items, points);
    return save();
}

void ScoreHistory::Clear() {
    std::remove(file_path_.c_str());
    weeks_.clear();
}

int32_t ScoreHistory::TotalItems() const {
    int32_t sum = 0;
    for (const WeekScore& w : weeks_)
        sum = kernel::vb::CLng(double(sum) + w.Items);
    return sum;
}

int32_t ScoreHistory::TotalPoints() const {
    int32_t sum = 0;
    for (const WeekScore& w : weeks_)
        sum = kernel::vb::CLng(double(sum) + w.Points);
    return sum;
}

} // namespace drills
