// Forms: top-level windows holding controls. The form object outlives its window: after
// Unload its own members stay readable, and Show or Load loads it again. Unload removes the
// control-array elements and menu items loaded at run time; the designed controls keep the
// values they had (a new Load does not restore the design values, so Form_Load sets what
// it needs).
#pragma once

#include "ui/control.h"
#include "ui/picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class CommandButton;
class Menu;
class MDIForm;

namespace detail {
class ArrayBase;
}

class Form : public Container {
public:
    explicit Form(std::string name = "Form1");
    ~Form() override;
    const char* TypeName() const override { return "Form"; }

    // Runs Load once until the form is unloaded.
    void Load();
    // A step of each load, run before OnLoad: a control that the form creates by name. An
    // error it raises leaves the form unloaded and is raised by Load (or Show).
    void AddLoadStep(std::function<void()> step) { loadSteps_.push_back(std::move(step)); }
    bool Loaded() const { return loaded_; }
    // vbModal: returns once the form is hidden or unloaded. The owner stays below the form.
    void Show(int16_t style = vbModeless, Form* owner = nullptr);
    void Hide();
    // QueryUnload (mode vbFormCode) then Unload; returns false when a handler cancels.
    // Called from one of the form's own handlers, what it destroys goes only when the
    // handler returns.
    bool Unload(int16_t mode = vbFormCode);
    bool IsModal() const { return modalDepth_ > 0; }
    Form* Owner() const { return owner_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    const Picture& Icon() const { return icon_; }
    void SetIcon(const Picture& icon);

    // Outer position and size (frame and menu bar included), right at once after Move or
    // Show; a user's moving or resizing of the window changes them.
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {}) override;
    // Sizes the form for a client area of width x height below its menu bar, as a form's
    // design stores it; the form keeps that client area while its caption, border or menu
    // bar change, until its size is set otherwise or it is first shown.
    void SetDesignSize(float width, float height);
    // The inner (client) size.
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void SetVisible(bool v) override;

    int16_t WindowState() const;
    void SetWindowState(int16_t state);
    int16_t BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int16_t style);
    bool ControlBox() const { return controlBox_; }
    void SetControlBox(bool v);
    bool MinButton() const { return minButton_; }
    void SetMinButton(bool v);
    bool MaxButton() const { return maxButton_; }
    void SetMaxButton(bool v);
    bool ShowInTaskbar() const { return showInTaskbar_; }
    void SetShowInTaskbar(bool v);
    // The form sees key events before the control with the focus.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    bool AlwaysOnTop() const { return onTop_; }
    void SetAlwaysOnTop(bool v);
    void SetBackColor(int32_t color) override;
    void SetMousePointer(int16_t pointer) override;
    // Places the form in the middle of the screen (or of another form).
    void Center(const Form* over = nullptr);

    // The controls of the form, in creation order, and lookup by name.
    const std::vector<Control*>& Controls() const { return controls_; }
    Control* FindControl(const std::string& name, int16_t index = -1) const;
    Control* ActiveControl() const;
    CommandButton* DefaultButton() const { return default_; }
    CommandButton* CancelButton() const { return cancel_; }

    // Shows an invisible menu at the pointer; the chosen item's Click runs before it returns.
    void PopupMenu(Menu& menu);

    // A child window of an MDI frame: shown maximised inside it without a control box.
    void SetMDIParent(MDIForm* frame);
    MDIForm* MDIParent() const { return mdiParent_; }

    // Events.
    Event<> OnLoad, OnActivate, OnDeactivate, OnResize, OnPaint;
    Event<int16_t&, int16_t> OnQueryUnload; // cancel, mode
    Event<int16_t&> OnUnload;               // cancel

protected:
    void ApplyAll() override;

private:
    friend struct detail::Access;
    friend class CommandButton;

    void applyFlags();
    // Tab goes through the controls in their tab order (see Control::TabIndex).
    void applyTabOrder();
    // The window system minimised, maximised or restored the window.
    void stateChanged(int16_t state);
    void keepNormalPlace();
    // What Qt's window flags cannot say to an X window manager.
    void applyXHints();
    // Whether the window offers its minimise button now.
    bool offersMinimise() const;
    void finishUnload();
    // Sets the outer place, the window's place and size following from it.
    void placeWindow(float left, float top, float width, float height);
    // Places the window again after its frame changed: the design size, else the same place.
    void refitWindow();

    std::string caption_;
    Picture icon_;
    std::vector<std::function<void()>> loadSteps_;
    bool loaded_ = false, shownSinceLoad_ = false;
    int modalDepth_ = 0;
    // Shown modally: the window offers no minimise, which would leave the program waiting
    // for a window out of sight.
    bool shownModal_ = false;
    // False once the form is destroyed: a modal loop it ran may return after that.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Form* owner_ = nullptr;
    MDIForm* mdiParent_ = nullptr;
    int16_t borderStyle_ = vbSizable;
    bool controlBox_ = true, minButton_ = true, maxButton_ = true, showInTaskbar_ = true;
    bool keyPreview_ = false, onTop_ = false;
    int16_t windowState_ = vbNormal;
    // The place of the normal window while it is minimised or maximised.
    struct NormalPlace {
        float left, top, width, height;
    };
    std::optional<NormalPlace> normal_;
    // The client area of the design, while it holds.
    std::optional<std::pair<float, float>> designSize_;
    std::vector<Control*> controls_;
    std::vector<detail::ArrayBase*> arrays_;
    CommandButton* default_ = nullptr;
    CommandButton* cancel_ = nullptr;
};

// An MDI frame: its client area holds the child forms.
class MDIForm : public Form {
public:
    explicit MDIForm(std::string name = "MDIForm1");
    ~MDIForm() override;
    const char* TypeName() const override { return "MDIForm"; }
    // The child forms shown in the frame.
    std::vector<Form*> Children() const;
    Form* ActiveForm() const;
};

// The loaded forms.
const std::vector<Form*>& Forms();
// Unloads a form (QueryUnload with vbFormCode, then Unload).
inline bool Unload(Form& form) {
    return form.Unload();
}

namespace detail {
void DestroyLater(std::shared_ptr<void> object, const Control* control);
}

// Destroys a form (or control) once no handler runs any more and, for a form, once it is
// no longer shown modally: for a form released from one of its own handlers. Takes a
// std::unique_ptr, or a std::shared_ptr whose last holder's release waits.
template <class T> void DestroyLater(std::unique_ptr<T> object) {
    const Control* c = object.get();
    detail::DestroyLater(std::shared_ptr<T>(std::move(object)), c);
}
template <class T> void DestroyLater(std::shared_ptr<T> object) {
    const Control* c = object.get();
    detail::DestroyLater(std::move(object), c);
}

} // namespace ui
