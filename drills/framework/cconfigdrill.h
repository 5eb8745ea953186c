// The configurable drill descriptor: one of the numbered drills whose title and settings
// the user chooses. The frame gives it its number, from which its drill id ("gngx3") and
// default title ("Configurable Drill 3") follow; its window is configured as starting.
#pragma once

#include "drills/framework/cbasicdrill.h"

namespace drills {

class cconfigdrill : public cbasicdrill {
public:
    // constants.DrillId is the prefix of the drill ids ("gngx").
    cconfigdrill(DrillConstants constants, WindowFactory makeWindow);

    void SetDrillId(const std::string& number) override;

protected:
    std::string section() const override { return drill_id_; }
    std::string default_caption() const override { return default_title_; }

private:
    std::string drill_id_, default_title_;
};

} // namespace drills
