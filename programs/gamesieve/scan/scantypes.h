// What a scan run works with: the option snapshot taken when Begin Scan is pressed, the
// record behind each line of the results list, and the window that shows the run.
#pragma once

#include <cstdint>
#include <string>

namespace gamesieve {

struct ScanOptions {
    bool StopOnError = false;
    bool SaveFiles = false; // reformat and update in place
    bool SaveSpecial = false;
    std::string SavePath;
    int32_t SaveFormat = 0; // 0 as-is, 100 import, 200 export
    bool SearchPosition = false;
    bool BoardIncVary = false;
    bool SearchFilter = false;
    bool CountIncVary = false;
    bool SearchECO = false;
    std::string ECOString;
};

enum ResultKind : int32_t { rkOther = 0, rkIllegal = 1, rkBoard = 2, rkCount = 3, rkECO = 4 };
enum ResultSource : int32_t { rsNone = 0, rsSingle = 1, rsMulti = 2, rsBook = 3 };

struct ScanResult {
    std::string Text;
    int32_t Kind = rkOther;
    std::string File;
    int32_t Source = rsNone;
    int32_t Chapter = 0;
    int32_t Game = 0;
    int32_t Line = 0;
    std::string Move;
};

// The window side of a run: the results list, the progress display, pending events and
// the cancel request.
class iscanhost {
public:
    virtual ~iscanhost() = default;
    virtual void AddItem(const ScanResult& result) = 0;
    virtual void DoEvents() = 0;
    virtual bool CancelRequested() = 0;
    virtual void ClearCancel() = 0;
    // The file of kFileList being scanned (0-based).
    virtual void SelectFile(int32_t index) = 0;
    // After every game, once the count of games scanned went up.
    virtual void ShowProgress() = 0;
    virtual void ShowFileBar(bool visible) = 0;
    virtual void FileProgress(float done, float total) = 0;
    virtual void ClearRunBar() = 0;
    // The position the board search looks for (64 characters).
    virtual std::string SearchImage() = 0;
};

// A host that shows nothing, is never cancelled and searches for no position: a scan without
// a window (benchmarks, tests) says only what it does with the results.
class QuietScanHost : public iscanhost {
public:
    void DoEvents() override {}
    bool CancelRequested() override { return false; }
    void ClearCancel() override {}
    void SelectFile(int32_t) override {}
    void ShowProgress() override {}
    void ShowFileBar(bool) override {}
    void FileProgress(float, float) override {}
    void ClearRunBar() override {}
    std::string SearchImage() override { return std::string(64, ' '); }
};

} // namespace gamesieve
