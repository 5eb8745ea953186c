// Control arrays: an indexed family of one control. The designed elements exist from the
// start; Load(i) makes a hidden copy of the first (container, font, border, colours,
// handlers); handlers that take an index learn which element raised the event.
//
//   ui::ControlArray<ui::Label> kSquare{*this, "kSquare"};      // element 0
//   kSquare[0].OnClick = [this](int16_t index) { ... };
//   kSquare.Load(1); kSquare[1].Move(...); kSquare[1].SetVisible(true);
#pragma once

#include "kernel/runtime_error.h"
#include "ui/control.h"

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui {

namespace detail {

class ArrayBase {
public:
    virtual ~ArrayBase() = default;
    // Unloads the elements loaded at run time (the form unloads).
    virtual void UnloadLoaded() = 0;
};

Form* RegisterArray(Control& first, ArrayBase* array);
void UnregisterArray(Form* form, ArrayBase* array);
void SetElementIndex(Control& c, int16_t index);
// Applies the properties copied into a loaded element and places it after prev.
void FinishLoad(Control& c, Control* prev);
// Destroys an unloaded element now, or from the event loop while a handler runs.
void Discard(std::unique_ptr<Control> c);

} // namespace detail

template <class T> class ControlArray : public detail::ArrayBase {
public:
    // parent: the container (or, for menus, the parent menu or the form).
    template <class P>
    ControlArray(P& parent, std::string name, std::initializer_list<int16_t> designed = {0})
        : name_(name), make_([&parent, name] { return std::make_unique<T>(parent, name); }) {
        for (int16_t i : designed) {
            auto e = make_();
            detail::SetElementIndex(*e, i);
            designed_.insert(i);
            elements_[i] = std::move(e);
        }
        if (!elements_.empty()) form_ = detail::RegisterArray(*elements_.begin()->second, this);
    }
    ~ControlArray() override { detail::UnregisterArray(form_, this); }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::string& Name() const { return name_; }

    T& operator[](int16_t index) const {
        auto it = elements_.find(index);
        if (it == elements_.end())
            kernel::Raise(errControlArrayElementMissing, name_,
                          "Control array element '" + std::to_string(index) + "' doesn't exist");
        return *it->second;
    }
    bool Exists(int16_t index) const { return elements_.count(index) != 0; }

    // A hidden copy of the first element.
    T& Load(int16_t index) {
        if (Exists(index)) kernel::Raise(errObjectAlreadyLoaded, name_, "Object already loaded");
        if (elements_.empty())
            kernel::Raise(errControlArrayElementMissing, name_,
                          "Control array element '0' doesn't exist");
        T& first = *elements_.begin()->second;
        auto e = make_();
        detail::SetElementIndex(*e, index);
        e->CopyFrom(first);
        auto next = elements_.lower_bound(index);
        Control* prev = next == elements_.begin() ? nullptr : std::prev(next)->second.get();
        T& ref = *e;
        elements_[index] = std::move(e);
        detail::FinishLoad(ref, prev);
        return ref;
    }

    void Unload(int16_t index) {
        auto it = elements_.find(index);
        if (it == elements_.end())
            kernel::Raise(errControlArrayElementMissing, name_,
                          "Control array element '" + std::to_string(index) + "' doesn't exist");
        if (designed_.count(index))
            kernel::Raise(errCantUnloadDesignControl, name_,
                          "Can't unload controls created at design time");
        std::unique_ptr<Control> gone = std::move(it->second);
        elements_.erase(it);
        detail::Discard(std::move(gone));
    }

    void UnloadLoaded() override {
        for (auto it = elements_.begin(); it != elements_.end();) {
            if (designed_.count(it->first)) {
                ++it;
                continue;
            }
            std::unique_ptr<Control> gone = std::move(it->second);
            it = elements_.erase(it);
            detail::Discard(std::move(gone));
        }
    }

    // Runs f on every element in index order (to give all of them a handler, say).
    template <class F> void ForEach(F f) const {
        for (auto& [i, e] : elements_)
            f(*e);
    }

    int16_t Count() const { return int16_t(elements_.size()); }
    int16_t LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int16_t UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    std::vector<int16_t> Indices() const {
        std::vector<int16_t> r;
        for (auto& [i, e] : elements_)
            r.push_back(i);
        return r;
    }

private:
    std::string name_;
    std::function<std::unique_ptr<T>()> make_;
    std::map<int16_t, std::unique_ptr<T>> elements_;
    std::set<int16_t> designed_;
    Form* form_ = nullptr;
};

} // namespace ui
