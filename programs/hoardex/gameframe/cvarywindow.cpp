/*
 * Opens, finds and closes variation windows held in numbered slots. A request enters at
 * VariationSelected, which shows the window already open for that source and index or has
 * AddVaryWindow build one. A closing window reports back through VaryWindowClosing, which frees
 * its slot for reuse; CloseAll relies on the same path. Initialize has to run before the first
 * window opens, since the cascade step is 0 until then and the windows would lie exactly on top of
 * each other.
 */
#include "programs/hoardex/gameframe/cvarywindow.h"

#include "chess/cgame.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "frame/program.h"
#include "programs/hoardex/gameframe/fvarywindow.h"
#include "ui/app.h"

namespace gameframe {
namespace {

constexpr const char* kObject = "cvarywindow";

} // namespace

// Defined here, where fVaryWindow is a complete type, because the unique_ptr member must be able
// to delete it.
cvarywindow::Entry::Entry() = default;
cvarywindow::Entry::Entry(Entry&&) noexcept = default;
cvarywindow::Entry& cvarywindow::Entry::operator=(Entry&&) noexcept = default;
cvarywindow::Entry::~Entry() = default;

// Slot 0 is a placeholder that never holds a window, so VaryWindowIndex can return 0 for "not
// open".
cvarywindow::cvarywindow() : entries_(1) {}
cvarywindow::~cvarywindow() = default;

cvarywindow& VaryWindows() {
    static cvarywindow list;
    return list;
}

void cvarywindow::Initialize(const std::string& component) {
    frame::Traced(kObject, "Initialize", [&] {
        component_ = component;
        CloseAll();
        entries_.clear();
        entries_.resize(1);
        // The cascade step: the smallest height a captioned, sizable window may take.
        fVaryWindow probe;
        probe.SetWindowIndex(0);
        probe.Load();
        float h = probe.Height();
        probe.Move(probe.Left(), probe.Top(), probe.Width(), 0);
        title_height_ = probe.Height();
        if (title_height_ <= 0) title_height_ = h - probe.ScaleHeight();
        if (title_height_ <= 0) title_height_ = 25 * Globals::TwipsPerPixelY;
        // The height goes back before Unload, because Form_QueryUnload stores the window's size
        // and would otherwise keep the smallest one.
        probe.Move(probe.Left(), probe.Top(), probe.Width(), h);
        probe.Unload();
    });
}

void cvarywindow::VariationSelected(ivarysource& source, int32_t index, int32_t level,
                                    const std::string& text) {
    frame::Traced(kObject, "VariationSelected", [&] {
        int32_t slot = VaryWindowIndex(source, index);
        if (slot >= 1) {
            entries_[size_t(slot)].Form->Show();
            return;
        }
        // Level 0 gives "Level 1 variation"; that window is given level 1, so one opened from it
        // reads "Level 2 variation".
        std::string caption = "Level " + std::to_string(level + 1) + " variation";
        if (const std::string named = BGenUtil::Trim(text); !named.empty()) caption += " " + named;
        AddVaryWindow(index, caption, source, level + 1);
    });
}

int32_t cvarywindow::AddVaryWindow(int32_t index, const std::string& caption, ivarysource& source,
                                   int32_t level) {
    return frame::TracedValue(Globals::TraceOn, kObject, "AddVaryWindow", [&] {
        size_t slot = 0;
        // The lowest free slot is taken first: with 1 and 3 in use, the new window gets 2 and its
        // place in the cascade.
        for (size_t i = 1; i < entries_.size(); ++i)
            if (!entries_[i].Form) {
                slot = i;
                break;
            }
        if (slot == 0) {
            entries_.emplace_back();
            slot = entries_.size() - 1;
        }
        // Taken only after the list may have grown, since growing moves the entries.
        Entry& e = entries_[slot];
        e.Source = &source;
        e.VariationIndex = index;
        e.Form = std::make_unique<fVaryWindow>();
        fVaryWindow& w = *e.Form;
        // Must come before Load, where Form_Load works out the cascade offset from the slot.
        w.SetWindowIndex(int32_t(slot));
        w.Load();
        w.InitializeWindow(source, caption, level);
        quillview::quillview& from = source.VarySourceControl();
        w.CopyPgnProperties(from);
        w.Show();
        w.ShowVariation(from.Get_Game()->VariationBuffer(index));
        try {
            w.kPgn.SetFocus();
        } catch (...) {
        }
        return int32_t(slot);
    });
}

int32_t cvarywindow::VaryWindowIndex(const ivarysource& source, int32_t index) const {
    for (size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i].Form && entries_[i].Source == &source &&
            entries_[i].VariationIndex == index)
            return int32_t(i);
    return 0;
}

void cvarywindow::VaryWindowClosing(const fVaryWindow& window) {
    frame::Traced(kObject, "VaryWindowClosing", [&] {
        for (size_t i = 1; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            // The windows opened from it stay open; no request can come from it any more.
            if (e.Source == &window) e.Source = nullptr;
            if (e.Form.get() != &window) continue;
            e.VariationIndex = 0;
            // The window may be closing from one of its own handlers.
            ui::DestroyLater(std::move(e.Form));
            e.Source = nullptr;
        }
    });
}

// Unload leads through the window's Form_QueryUnload to VaryWindowClosing, which empties the slot
// but leaves the vector's length alone, so the loop's index stays valid.
void cvarywindow::CloseAll() {
    frame::Traced(kObject, "CloseAll", [&] {
        for (size_t i = 1; i < entries_.size(); ++i) {
            if (!entries_[i].Form) continue;
            entries_[i].Form->Unload();
            ui::DoEvents();
        }
    });
}

fVaryWindow* cvarywindow::Window(int32_t slot) const {
    if (slot < 1 || size_t(slot) >= entries_.size()) return nullptr;
    return entries_[size_t(slot)].Form.get();
}

} // namespace gameframe
