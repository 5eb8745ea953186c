// What the chess model needs of the game that owns its lines. CGame implements it; tests
// script it. Games are held by std::shared_ptr; the model keeps only weak links to them.
#pragma once

#include <memory>
#include <string>

namespace common {
class cdebug;
}

namespace chess {

class igameline;
class ichesscontrol;
class itbl;

class igame {
public:
    virtual ~igame() = default;

    // True while the game loads a PGN text: no redraws and no message boxes then.
    virtual bool Get_PGNLoading() = 0;
    // Whether the control's dialogs open topmost.
    virtual bool Get_AlwaysOnTop() = 0;
    // The control that shows the game (chess font, dialogs); nullptr when there is none.
    virtual ichesscontrol* Get_AXControl() = 0;
    // The display tables of the control that shows the game (board labels, chess font);
    // nullptr when there are none.
    virtual itbl* Get_tbl() { return nullptr; }
    // The trace writer of the game's control; nullptr: the chess model's.
    virtual common::cdebug* Get_Tracer() { return nullptr; }
    // The game's line whose key is exactly key, or nullptr.
    virtual std::shared_ptr<igameline> GamelineKeyToObject(const std::string& key) = 0;
};

} // namespace chess
