/*
 * Starts the off-screen grid without fixed cells and without rows.
 */
#include "controls/quillview/csoftgrid.h"

namespace quillview {

csoftgrid::csoftgrid() {
    SetFixedRows(0);
    SetFixedCols(0);
    SetCols(3);
    SetRows(0);
}

} // namespace quillview
