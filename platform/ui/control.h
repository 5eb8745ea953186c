// The base of every control and form: the common properties and events. Positions and
// sizes are twips; colours 0x00BBGGRR (system colours 0x800000nn); texts are bytes of
// their document's encoding, UTF-8 or Windows-1252, and show as written in either.
#pragma once

#include "ui/event.h"
#include "ui/font.h"
#include "ui/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Container;
class Form;

namespace detail {
struct Peer;
struct Access;
} // namespace detail

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The kind of control ("Label", "Form" ...).
    virtual const char* TypeName() const = 0;

    const std::string& Name() const { return name_; }
    // The element's index in its control array; -1 for a control outside any array.
    int16_t Index() const { return index_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag; }

    // The form the control is on (the form itself for a form).
    Form* Parent() const { return form_; }
    // The container (form, frame, picture box, user control); nullptr for a form.
    Container* GetContainer() const { return container_; }
    void SetContainer(Container& container);

    virtual float Left() const { return left_; }
    virtual float Top() const { return top_; }
    virtual float Width() const { return width_; }
    virtual float Height() const { return height_; }
    void SetLeft(float v) { Move(v, top_, width_, height_); }
    void SetTop(float v) { Move(left_, v, width_, height_); }
    void SetWidth(float v) { Move(left_, top_, v, height_); }
    void SetHeight(float v) { Move(left_, top_, width_, v); }
    virtual void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
                      std::optional<float> height = {});

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    // Whether the control and every container around it are enabled.
    bool EffectivelyEnabled() const;

    void ZOrder(int16_t position = vbBringToFront);
    // Repaints at once.
    virtual void Refresh();
    void SetFocus();
    bool HasFocus() const;

    // The help topic of the control (0: none).
    int32_t HelpContextID() const { return helpContext_; }
    void SetHelpContextID(int32_t id) { helpContext_ = id; }
    // The place in the form's tab order where a design gives one (-1: none given). The
    // controls given one come first, by it; the others follow in the design's reading
    // order (top to bottom, then left to right, a container's controls at its place).
    int16_t TabIndex() const { return tabIndex_; }
    void SetTabIndex(int16_t index) { tabIndex_ = index; }

    const std::string& ToolTipText() const { return tooltip_; }
    void SetToolTipText(const std::string& text);
    int16_t MousePointer() const { return pointer_; }
    virtual void SetMousePointer(int16_t pointer);
    // vbAutomatic: a press starts a drag; the release drops on the control under the pointer.
    int16_t DragMode() const { return dragMode_; }
    void SetDragMode(int16_t mode) { dragMode_ = mode; }

    int32_t BackColor() const { return backColor_; }
    virtual void SetBackColor(int32_t color);
    int32_t ForeColor() const { return foreColor_; }
    virtual void SetForeColor(int32_t color);

    // The font object; SetFont shares one object among controls.
    const FontRef& Font() const { return font_; }
    void SetFont(FontRef font);
    // These change the control's font object (and so every control sharing it).
    std::string FontName() const { return font_->Name(); }
    void SetFontName(const std::string& v) { font_->SetName(v); }
    float FontSize() const { return font_->Size(); }
    void SetFontSize(float v) { font_->SetSize(v); }
    bool FontBold() const { return font_->Bold(); }
    void SetFontBold(bool v) { font_->SetBold(v); }
    bool FontItalic() const { return font_->Italic(); }
    void SetFontItalic(bool v) { font_->SetItalic(v); }
    bool FontUnderline() const { return font_->Underline(); }
    void SetFontUnderline(bool v) { font_->SetUnderline(v); }
    // Called when the font object changes.
    virtual void FontChanged();

    // Events; a handler may take the element's index first (control arrays).
    Event<> OnClick, OnDblClick, OnGotFocus, OnLostFocus;
    Event<int16_t, int16_t, float, float> OnMouseDown, OnMouseMove,
        OnMouseUp;                               // button, shift, x, y
    Event<int16_t&, int16_t> OnKeyDown, OnKeyUp; // key code (0 drops the key), shift
    Event<int16_t&> OnKeyPress;                  // key ascii (0 drops it, a change changes it)
    Event<Control&, float, float> OnDragDrop;    // source, x, y

    // Copies the design properties and handlers of another control of the same kind
    // (control arrays: a loaded element is a hidden copy of element 0).
    virtual void CopyFrom(const Control& source);

protected:
    // container is nullptr only for forms.
    Control(Container* container, std::string name);
    // Applies every stored property to the widget (after it is made or remade).
    virtual void ApplyAll();
    detail::Peer* peer() const { return peer_; }

private:
    friend struct detail::Access;
    friend class Container;
    void colorsChanged();

    detail::Peer* peer_ = nullptr;
    Container* container_ = nullptr;
    Form* form_ = nullptr;
    std::string name_;
    int16_t index_ = -1;
    std::string tag_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true;
    std::string tooltip_;
    int16_t pointer_ = vbDefault;
    int16_t dragMode_ = vbManual;
    int32_t helpContext_ = 0;
    int16_t tabIndex_ = -1;
    int32_t backColor_ = vbButtonFace;
    int32_t foreColor_ = vbButtonText;
    FontRef font_;
};

// A control that holds other controls: form, frame, picture box, user control.
class Container : public Control {
public:
    ~Container() override;
    // The controls directly inside, in creation order.
    const std::vector<Control*>& Children() const { return children_; }
    // The inner size, in the container's scale (twips unless it has its own scale).
    virtual float ScaleWidth() const;
    virtual float ScaleHeight() const;

protected:
    Container(Container* container, std::string name);

private:
    friend class Control;
    friend struct detail::Access;
    std::vector<Control*> children_;
};

} // namespace ui
