// The weekly score history of one drill: the items and points of the recorded runs, summed
// per week (a week starts on Sunday), kept in the record file "<drill id>.cth" of the
// program folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace drills {

struct WeekScore {
    double WeekStart = 0; // the Sunday, as a day number from 1899-12-30
    float Items = 0;
    float Points = 0;
};

class ScoreHistory {
public:
    // Status of Open: 0 loaded or no file, 2 the file cannot be loaded or holds numbers out
    // of their ranges, 3 it holds another drill's record. After 2 or 3 the file has been moved
    // aside (see DamagedPath) and the history is empty.
    int32_t Open(const std::string& drillId);
    // Adds a run to this week's record and rewrites the file; false when the file could not
    // be written (the old file then stays as it was).
    bool Record(int32_t items, int32_t points);
    // Forgets every week and deletes the file.
    void Clear();

    const std::vector<WeekScore>& Weeks() const { return weeks_; }
    int32_t TotalItems() const;
    int32_t TotalPoints() const;
    const std::string& FilePath() const { return file_path_; }
    const std::string& RecordType() const { return record_type_; }
    // Where the damaged file went (empty when none was).
    const std::string& DamagedPath() const { return damaged_path_; }

    // The Sunday on or before the date's day.
    static double WeekStartDate(double date);
    // Today's date; tests set another clock.
    static std::function<double()> Today;
    // A week's 16 bytes as stored: start (double), items, points (singles), little-endian.
    static std::string Encode(const std::vector<WeekScore>& weeks);
    static std::vector<WeekScore> Decode(const std::string& bytes);

private:
    void add_to_week(int32_t items, int32_t points);
    bool save();
    void move_aside();

    std::string record_type_, file_path_, damaged_path_;
    std::vector<WeekScore> weeks_;
};

} // namespace drills
