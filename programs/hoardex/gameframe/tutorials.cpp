/*
 * Holds the fixed settings of the two hint windows and hands them to the shared base. Each
 * constructor passes its own record to ftutor and adds nothing, so a change of wording or size is
 * made in the records alone.
 */
#include "programs/hoardex/gameframe/tutorials.h"

namespace gameframe {
namespace {

const char* const kCaption = "Welcome to the Personal Game Library";

// Values are matched to TutorSettings by position, so a new or moved field there needs the same
// change in both records. "ShowTutorial" and "GameWindow" are also the section and key that the
// tests set to False in hoardex.ini.
const frame::TutorSettings kGame{
    "ftutrgame",
    "ShowTutorial",
    "GameWindow",
    kCaption,
    false,
    500000,
    "ftutrgame",
    false,
    6105,
    4695,
    0,
    5775,
    3735,
    3840,
    4200,
    "\r\n"
    "- Use the up/down arrow keys to change moves.\r\n"
    "\r\n"
    "- Moves in boldface have comments associated with them.\r\n"
    "\r\n"
    "- Move-numbers with a '+' have variations. Click the move number to see the variations,"
    " and click again to collapse them.\r\n"
    "\r\n"
    "- Variations with a single '>' are one-move variations and don't expand.\r\n"
    "\r\n"
    "- Variations with a '>>' can be expanded by double-clicking the move.\r\n"
    "\r\n"
    "- Customize the appearance by clicking 'Options', then 'Game appearance ...'.\r\n"
    "\r\n"
    "- 'Variations in a separate window' is selected in the Options/Game appearance window."};

// Neighbouring literals join into one text; a comma between them would start another value.
const frame::TutorSettings kLibrary{
    "ftutrlib",
    "ShowTutorial",
    "LibraryWindow",
    kCaption,
    false,
    400000,
    "ftutrlib",
    false,
    6090,
    2685,
    0,
    5895,
    1695,
    1800,
    2160,
    "\r\n"
    "- Books are on the left side of the window. Open/close a book by clicking its title.\r\n"
    "\r\n"
    "- To open a chapter, click its title. The games in that chapter will show on the right"
    " side of the window.\r\n"
    "\r\n"
    "- To open a game, click its title, then the 'Load' button (or double-click the title)."
    "\r\n"};

} // namespace

ftutrgame::ftutrgame() : ftutor(kGame) {}
ftutrlib::ftutrlib() : ftutor(kLibrary) {}

} // namespace gameframe
