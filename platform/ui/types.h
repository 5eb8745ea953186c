// Constants of the window layer: colours, key codes, mouse buttons, shift states, pointers,
// border styles and the other numbered property values of the controls.
#pragma once

#include <cstdint>

namespace ui {

// Colours are 0x00BBGGRR; 0x800000nn is system colour nn, resolved to the palette.
inline constexpr int32_t RGB(int r, int g, int b) {
    return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}
enum : int32_t {
    vbBlack = 0x000000,
    vbRed = 0x0000FF,
    vbGreen = 0x00FF00,
    vbYellow = 0x00FFFF,
    vbBlue = 0xFF0000,
    vbMagenta = 0xFF00FF,
    vbCyan = 0xFFFF00,
    vbWhite = 0xFFFFFF,
};
enum : int32_t {
    vbScrollBars = (int32_t)0x80000000,
    vbDesktop = (int32_t)0x80000001,
    vbActiveTitleBar = (int32_t)0x80000002,
    vbInactiveTitleBar = (int32_t)0x80000003,
    vbMenuBar = (int32_t)0x80000004,
    vbWindowBackground = (int32_t)0x80000005,
    vbWindowFrame = (int32_t)0x80000006,
    vbMenuText = (int32_t)0x80000007,
    vbWindowText = (int32_t)0x80000008,
    vbTitleBarText = (int32_t)0x80000009,
    vbActiveBorder = (int32_t)0x8000000A,
    vbInactiveBorder = (int32_t)0x8000000B,
    vbApplicationWorkspace = (int32_t)0x8000000C,
    vbHighlight = (int32_t)0x8000000D,
    vbHighlightText = (int32_t)0x8000000E,
    vbButtonFace = (int32_t)0x8000000F,
    vbButtonShadow = (int32_t)0x80000010,
    vbGrayText = (int32_t)0x80000011,
    vbButtonText = (int32_t)0x80000012,
    vbInactiveCaptionText = (int32_t)0x80000013,
    vb3DHighlight = (int32_t)0x80000014,
    vb3DDKShadow = (int32_t)0x80000015,
    vb3DLight = (int32_t)0x80000016,
    vbInfoText = (int32_t)0x80000017,
    vbInfoBackground = (int32_t)0x80000018,
};
// A colour as 0x00BBGGRR with system colours resolved.
int32_t ResolveColor(int32_t color);

// Mouse buttons and shift states of the mouse and key events.
enum : int16_t { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum : int16_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Key codes of KeyDown and KeyUp.
enum : int16_t {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyClear = 12,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,
    vbKey1 = 49,
    vbKey2 = 50,
    vbKey3 = 51,
    vbKey4 = 52,
    vbKey5 = 53,
    vbKey6 = 54,
    vbKey7 = 55,
    vbKey8 = 56,
    vbKey9 = 57,
    vbKeyA = 65,
    vbKeyB = 66,
    vbKeyC = 67,
    vbKeyD = 68,
    vbKeyE = 69,
    vbKeyF = 70,
    vbKeyG = 71,
    vbKeyH = 72,
    vbKeyI = 73,
    vbKeyJ = 74,
    vbKeyK = 75,
    vbKeyL = 76,
    vbKeyM = 77,
    vbKeyN = 78,
    vbKeyO = 79,
    vbKeyP = 80,
    vbKeyQ = 81,
    vbKeyR = 82,
    vbKeyS = 83,
    vbKeyT = 84,
    vbKeyU = 85,
    vbKeyV = 86,
    vbKeyW = 87,
    vbKeyX = 88,
    vbKeyY = 89,
    vbKeyZ = 90,
    vbKeyNumpad0 = 96,
    vbKeyNumpad9 = 105,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF3 = 114,
    vbKeyF4 = 115,
    vbKeyF5 = 116,
    vbKeyF6 = 117,
    vbKeyF7 = 118,
    vbKeyF8 = 119,
    vbKeyF9 = 120,
    vbKeyF10 = 121,
    vbKeyF11 = 122,
    vbKeyF12 = 123,
};

// MousePointer values.
enum : int16_t {
    vbDefault = 0,
    vbArrow = 1,
    vbCrosshair = 2,
    vbIbeam = 3,
    vbSizePointer = 5,
    vbSizeNESW = 6,
    vbSizeNS = 7,
    vbSizeNWSE = 8,
    vbSizeWE = 9,
    vbUpArrow = 10,
    vbHourglass = 11,
    vbNoDrop = 12,
    vbArrowHourglass = 13,
    vbArrowQuestion = 14,
    vbSizeAll = 15,
};

// Form BorderStyle; a label's or picture box's BorderStyle is 0 none, 1 fixed single.
enum : int16_t {
    vbBSNone = 0,
    vbFixedSingle = 1,
    vbSizable = 2,
    vbFixedDialog = 3,
    vbFixedToolWindow = 4,
    vbSizableToolWindow = 5,
};

// Form WindowState.
enum : int16_t { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// Show styles.
enum : int16_t { vbModeless = 0, vbModal = 1 };

// QueryUnload modes.
enum : int16_t {
    vbFormControlMenu = 0,
    vbFormCode = 1,
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4,
    vbFormOwner = 5
};

// Alignment of labels and text boxes.
enum : int16_t { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// BackStyle.
enum : int16_t { vbTransparent = 0, vbOpaque = 1 };

// CheckBox values.
enum : int16_t { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// DragMode.
enum : int16_t { vbManual = 0, vbAutomatic = 1 };

// ZOrder positions.
enum : int16_t { vbBringToFront = 0, vbSendToBack = 1 };

// ScaleMode.
enum : int16_t { vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3 };

// ListBox MultiSelect.
enum : int16_t { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };

// ComboBox Style.
enum : int16_t { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

// TextBox ScrollBars.
enum : int16_t { vbSBNone = 0, vbHorizontal = 1, vbVertical = 2, vbBoth = 3 };

// Clipboard formats.
enum : int16_t { vbCFText = 1, vbCFBitmap = 2 };

// DrawStyle and FillStyle of a picture box.
enum : int16_t {
    vbSolid = 0,
    vbDash = 1,
    vbDot = 2,
    vbDashDot = 3,
    vbDashDotDot = 4,
    vbInvisible = 5,
    vbInsideSolid = 6
};
enum : int16_t { vbFSSolid = 0, vbFSTransparent = 1 };

// Error numbers the layer raises.
enum : int32_t {
    errControlArrayElementMissing = 340,
    errObjectAlreadyLoaded = 360,
    errCantUnloadDesignControl = 362,
    errInvalidProperty = 380,
    errDeviceUnavailable = 68,
    errPathNotFound = 76,
    errFileNotFound = 53,
    errInvalidPicture = 481,
};

} // namespace ui
