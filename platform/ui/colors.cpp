/*
 * Translates between the numbers that programs use for colours, pointers, pen styles, shift
 * states, mouse buttons and keys, and their Qt counterparts. ResolveColor is the base of the
 * colour side: it turns a system colour into a plain one from the application's palette, and
 * ToQColor passes its input through it. The two key functions share one table and repeat the same
 * ranges in opposite directions, so a change to one usually needs its match in the other. Values
 * without a counterpart fall back to a default instead of raising an error.
 */
#include "ui/app.h"
#include "ui/types.h"
#include "ui/ui_private.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace ui {

int32_t ResolveColor(int32_t color) {
    // A top byte of exactly 0x80 marks a system colour: 0x80000005 is index 5. Other values are
    // plain colours and lose their top byte, so 0x02FF8040 gives 0xFF8040.
    if ((uint32_t(color) & 0xFF000000u) != 0x80000000u) return color & 0xFFFFFF;
    // The palette needs the application object; this returns at once when there is one.
    StartApp();
    QPalette p = QApplication::palette();
    QColor c;
    // Just the low byte selects, so bits 8 to 23 of a system colour are ignored.
    switch (color & 0xFF) {
    case 0:
        c = p.color(QPalette::Button);
        break; // scroll bars
    case 1:
        // The palette has no role for the desktop, hence a fixed colour.
        c = QColor(0, 128, 128);
        break; // desktop
    case 2:
        c = p.color(QPalette::Active, QPalette::Highlight);
        break;
    case 3:
        c = p.color(QPalette::Inactive, QPalette::Highlight);
        break;
    case 4:
        c = p.color(QPalette::Window);
        break; // menu bar
    case 5:
        c = p.color(QPalette::Base);
        break; // window background
    case 6:
        c = p.color(QPalette::Shadow);
        break; // window frame
    case 7:
        c = p.color(QPalette::WindowText);
        break; // menu text
    case 8:
        c = p.color(QPalette::Text);
        break; // window text
    case 9:
        c = p.color(QPalette::HighlightedText);
        break; // title bar text
    case 10:
    case 11:
        c = p.color(QPalette::Button);
        break; // borders
    case 12:
        c = p.color(QPalette::Dark);
        break; // application workspace
    case 13:
        c = p.color(QPalette::Highlight);
        break;
    case 14:
        c = p.color(QPalette::HighlightedText);
        break;
    case 15:
        c = p.color(QPalette::Button);
        break; // button face
    case 16:
        c = p.color(QPalette::Dark);
        break; // button shadow
    case 17:
        // The one entry taken from the Disabled group, so grey text matches what Qt draws for
        // disabled controls.
        c = p.color(QPalette::Disabled, QPalette::Text);
        break; // grey text
    case 18:
        c = p.color(QPalette::ButtonText);
        break;
    case 19:
        c = p.color(QPalette::Inactive, QPalette::WindowText);
        break;
    case 20:
        c = p.color(QPalette::Light);
        break; // 3D highlight
    case 21:
        c = p.color(QPalette::Shadow);
        break; // 3D dark shadow
    case 22:
        c = p.color(QPalette::Midlight);
        break; // 3D light
    case 23:
        c = p.color(QPalette::ToolTipText);
        break;
    case 24:
        c = p.color(QPalette::ToolTipBase);
        break;
    // Indexes from 25 up get the window colour.
    default:
        c = p.color(QPalette::Window);
        break;
    }
    // Red goes into the low byte: the desktop's (0, 128, 128) becomes 0x808000. Alpha is dropped.
    return RGB(c.red(), c.green(), c.blue());
}

namespace detail {

// Unpacks in the same order, red lowest, so 0x0000FF is pure red. System colours are accepted too,
// as ResolveColor has made them plain by then.
QColor ToQColor(int32_t color) {
    int32_t c = ResolveColor(color);
    return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255);
}

// The result is a plain colour; a system index that went through ToQColor doesn't come back.
int32_t FromQColor(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

Qt::CursorShape CursorOf(int16_t pointer) {
    switch (pointer) {
    case vbCrosshair:
        return Qt::CrossCursor;
    case vbIbeam:
        return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll:
        return Qt::SizeAllCursor;
    // Qt names the diagonals by their slope: BDiag runs from bottom left to top right, FDiag from
    // top left to bottom right.
    case vbSizeNESW:
        return Qt::SizeBDiagCursor;
    case vbSizeNS:
        return Qt::SizeVerCursor;
    case vbSizeNWSE:
        return Qt::SizeFDiagCursor;
    case vbSizeWE:
        return Qt::SizeHorCursor;
    case vbUpArrow:
        return Qt::UpArrowCursor;
    case vbHourglass:
        return Qt::WaitCursor;
    case vbNoDrop:
        return Qt::ForbiddenCursor;
    case vbArrowHourglass:
        return Qt::BusyCursor;
    case vbArrowQuestion:
        return Qt::WhatsThisCursor;
    // vbDefault ends here as well, as do numbers without a case.
    default:
        return Qt::ArrowCursor;
    }
}

Qt::PenStyle PenStyleOf(int16_t s) {
    switch (s) {
    case vbDash:
        return Qt::DashLine;
    case vbDot:
        return Qt::DotLine;
    case vbDashDot:
        return Qt::DashDotLine;
    case vbDashDotDot:
        return Qt::DashDotDotLine;
    case vbInvisible:
        return Qt::NoPen;
    // Unlisted styles draw solid, so a line shows up unless vbInvisible asks for none.
    default:
        return Qt::SolidLine;
    }
}

// The two rings of a sunken edge: shadow and highlight outside, dark shadow and light
// inside, so that the bottom and right show on a white background too.
void DrawSunkenBorder(QPainter& p, const QRect& r) {
    // Last pixel, not size: a 100 by 20 rectangle ends at 99 and 19. Of r just the width and
    // height count; the lines start at the painter's origin.
    const int right = r.width() - 1, bottom = r.height() - 1;
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, right, 0);
    p.drawLine(0, 0, 0, bottom);
    // Drawn after the grey lines, so white takes the shared top right and bottom left corners. The
    // inner ring follows the same order.
    p.setPen(Qt::white);
    p.drawLine(0, bottom, right, bottom);
    p.drawLine(right, 0, right, bottom);
    p.setPen(Qt::black);
    p.drawLine(1, 1, right - 1, 1);
    p.drawLine(1, 1, 1, bottom - 1);
    p.setPen(QColor(192, 192, 192));
    p.drawLine(1, bottom - 1, right - 1, bottom - 1);
    p.drawLine(right - 1, 1, right - 1, bottom - 1);
}

// The masks add up, so Shift with Ctrl gives vbShiftMask | vbCtrlMask. Other modifiers, such as
// Meta or the keypad flag, are dropped.
int16_t ShiftOf(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

// Takes a set of buttons, so several held together combine in one result; buttons beyond these
// three are left out.
int16_t ButtonOf(Qt::MouseButtons b) {
    int16_t r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

namespace {
struct KeyPair {
    // An int, because Qt's codes for keys such as Escape lie above 0x01000000 and wouldn't fit 16
    // bits.
    int qt;
    int16_t vb;
};
// Searched from the top in both directions, so row order matters where a code appears twice.
// vbKeyReturn goes back to Key_Return and vbKeyTab to Key_Tab, because those rows stand before
// Key_Enter and Key_Backtab.
const KeyPair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},
    {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Clear, vbKeyClear},
    {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},
    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},
    {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_Pause, vbKeyPause},
    {Qt::Key_CapsLock, vbKeyCapital},
    {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},
    {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},
    {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_Asterisk, vbKeyMultiply},
    {Qt::Key_Plus, vbKeyAdd},
    {Qt::Key_Minus, 189},
    {Qt::Key_Slash, 191},
    {Qt::Key_Period, 190},
    {Qt::Key_Comma, 188},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteLeft, 192},
};
} // namespace

// Letters, digits and function keys are consecutive on both sides and are moved by offset: Key_C
// is vbKeyA + 2. The rest come from the table, and 0 means the key has no code.
int16_t KeyCodeOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return int16_t(vbKeyA + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return int16_t(vbKey0 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return int16_t(vbKeyF1 + (qtKey - Qt::Key_F1));
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey) return k.vb;
    return 0;
}

int QtKeyOf(int16_t code) {
    if (code >= vbKeyA && code <= vbKeyZ) return Qt::Key_A + (code - vbKeyA);
    if (code >= vbKey0 && code <= vbKey9) return Qt::Key_0 + (code - vbKey0);
    // Keypad digits fold onto the ordinary ones, so the way back differs: vbKeyNumpad2 gives
    // Key_2, which KeyCodeOf turns into vbKey0 + 2.
    if (code >= vbKeyNumpad0 && code <= vbKeyNumpad9) return Qt::Key_0 + (code - vbKeyNumpad0);
    // F1 plus 23 is F24, the same upper end as in KeyCodeOf.
    if (code >= vbKeyF1 && code <= vbKeyF1 + 23) return Qt::Key_F1 + (code - vbKeyF1);
    for (const KeyPair& k : kKeys)
        if (k.vb == code) return k.qt;
    // The failure value here is Key_unknown, not the 0 that KeyCodeOf returns.
    return Qt::Key_unknown;
}

} // namespace detail
} // namespace ui
