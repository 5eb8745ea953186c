// What a game's PGN side is doing: one load or one save at a time. Another load or save asked
// for while one runs (from a window event during a load's yields) is refused.
//
// A load the game asks for begins here and runs around clearing the game, reading and showing
// what was read; once the game hands it on, the file object's reader joins it, once. A reader
// called on the file object directly begins a load of its own. Every scope ends its part on
// every way out.
#pragma once

namespace chess {

class PGNWork {
public:
    enum class Kind { None, Load, Save };

    class Scope {
    public:
        Scope() = default;
        Scope(Scope&& other) noexcept : work_(other.work_), joined_(other.joined_) {
            other.work_ = nullptr;
        }
        Scope& operator=(Scope&&) = delete;
        Scope(const Scope&) = delete;
        ~Scope() {
            if (work_ && !joined_) work_->end();
        }
        // False when the work was refused.
        explicit operator bool() const { return work_ != nullptr; }
        // Whether this is the reader of a load the game began (which shows what was read).
        bool Joined() const { return joined_; }

    private:
        friend class PGNWork;
        Scope(PGNWork* work, bool joined) : work_(work), joined_(joined) {}
        PGNWork* work_ = nullptr;
        bool joined_ = false;
    };

    // The game's load or a save: refused while anything runs.
    Scope Begin(Kind kind) {
        if (kind_ != Kind::None || kind == Kind::None) return {};
        kind_ = kind;
        handed_on_ = has_reader_ = false;
        return {this, false};
    }
    // The game's load is ready for its reader.
    void HandOn() {
        if (kind_ == Kind::Load && !has_reader_) handed_on_ = true;
    }
    // The reader: joins the load handed on, else begins a load of its own.
    Scope Read() {
        if (kind_ == Kind::Load && handed_on_) {
            handed_on_ = false;
            has_reader_ = true;
            return {this, true};
        }
        Scope own = Begin(Kind::Load);
        if (own) has_reader_ = true;
        return own;
    }

    bool Busy() const { return kind_ != Kind::None; }
    bool Loading() const { return kind_ == Kind::Load; }

private:
    void end() {
        kind_ = Kind::None;
        handed_on_ = has_reader_ = false;
    }

    Kind kind_ = Kind::None;
    bool handed_on_ = false;  // the game's load waits for its reader
    bool has_reader_ = false; // the running load has had its reader
};

} // namespace chess
