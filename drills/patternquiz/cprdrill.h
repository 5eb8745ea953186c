// The descriptors of the pattern drills: the fixed facts of a drill (captions, array size,
// rotation, timer lengths) on top of the drill framework's descriptors.
#pragma once

#include "drills/framework/cbasicdrill.h"
#include "drills/framework/cconfigdrill.h"

namespace patternquiz {

class carray;
class csquare;

struct PatternConstants {
    std::string FormCaption;
    bool Rotate = false;
    int32_t ArraySize = 2;
    int32_t QSTime = 0, QDTime = 0, ASTime = 0, ADTime = 0; // seconds
};

class cprdrill : public drills::cbasicdrill {
public:
    cprdrill(drills::DrillConstants constants, PatternConstants pattern,
             drills::WindowFactory makeWindow)
        : cbasicdrill(std::move(constants), std::move(makeWindow)), p_(std::move(pattern)) {}

    const std::string& FormCaption() const { return p_.FormCaption; }
    bool Rotate() const { return p_.Rotate; }
    int32_t ArraySize() const { return p_.ArraySize; }
    int32_t QSTime() const { return p_.QSTime; }
    int32_t QDTime() const { return p_.QDTime; }
    int32_t ASTime() const { return p_.ASTime; }
    int32_t ADTime() const { return p_.ADTime; }
    // The running drill's answer array and question square (the window's).
    carray* Board() const { return board_; }
    csquare* QSquare() const { return qsquare_; }
    void FreeObjects() override;

protected:
    void window_loaded(drills::DrillWindow& window) override;

private:
    PatternConstants p_;
    carray* board_ = nullptr;
    csquare* qsquare_ = nullptr;
};

// The drills of the program: the setup drill, the basic drills ("Timers and Rotation", or
// with review "Instant Review"; "Configuring Drills") and one configurable drill.
std::shared_ptr<drills::DrillDescriptor> MakeSetupDrill();
std::shared_ptr<drills::DrillDescriptor> MakeMatchingDrill();
std::shared_ptr<drills::DrillDescriptor> MakeTimedDrill(bool review);
std::shared_ptr<drills::DrillDescriptor> MakeConfiguringDrill();
std::shared_ptr<drills::DrillDescriptor> MakeConfigurableDrill();

} // namespace patternquiz
