// A move record's link to its game: a weak link (it never keeps the game alive) that the
// records of one game share. Copies are counted without atomic steps: a game's records are
// made, read and dropped by one thread at a time, and a copy costs a move only an increment.
#pragma once

#include <cstdint>
#include <memory>

namespace chess {

class igame;

class GameLink {
public:
    GameLink() = default;
    // A link to game; none for an empty one.
    explicit GameLink(const std::weak_ptr<igame>& game) {
        if (!game.owner_before(std::weak_ptr<igame>()) &&
            !std::weak_ptr<igame>().owner_before(game))
            return;
        shared_ = new Shared{game, game.lock().get(), 1};
    }
    GameLink(const GameLink& other) noexcept : shared_(other.shared_) {
        if (shared_) ++shared_->holders;
    }
    GameLink(GameLink&& other) noexcept : shared_(other.shared_) { other.shared_ = nullptr; }
    GameLink& operator=(const GameLink& other) noexcept {
        if (other.shared_) ++other.shared_->holders;
        drop();
        shared_ = other.shared_;
        return *this;
    }
    GameLink& operator=(GameLink&& other) noexcept {
        if (this != &other) {
            drop();
            shared_ = other.shared_;
            other.shared_ = nullptr;
        }
        return *this;
    }
    ~GameLink() { drop(); }

    // False without a game or once the game has gone.
    bool Live() const { return shared_ && !shared_->game.expired(); }
    std::shared_ptr<igame> Lock() const { return shared_ ? shared_->game.lock() : nullptr; }
    // The game linked to, read only while Live.
    igame* Raw() const { return shared_ ? shared_->raw : nullptr; }
    // True when this links to the game that other links to (or neither links to any).
    bool SameAs(const GameLink& other) const { return shared_ == other.shared_; }
    void Reset() { drop(); }

private:
    struct Shared {
        std::weak_ptr<igame> game;
        igame* raw;
        uint32_t holders;
    };
    void drop() {
        if (shared_ && --shared_->holders == 0) delete shared_;
        shared_ = nullptr;
    }
    Shared* shared_ = nullptr;
};

} // namespace chess
