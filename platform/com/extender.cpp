/*
 * Forwards the host's calls to the placed control, which is not owned and must outlive the
 * Extender.
 */
#include "com/extender.h"

#include "ui/control.h"

namespace com {

std::string Extender::Name() const {
    return control_->Name();
}
bool Extender::Get_Visible() const {
    return control_->Visible();
}
void Extender::Let_Visible(bool visible) {
    control_->SetVisible(visible);
}

void Extender::Move(float left, float top, float width, float height) {
    // Only negative sizes become nullopt; 0 is passed on as a size.
    control_->Move(left, top, width < 0 ? std::nullopt : std::optional<float>(width),
                   height < 0 ? std::nullopt : std::optional<float>(height));
}

} // namespace com
