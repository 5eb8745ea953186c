/*
 * Ends the program through ui::End, behind a function object tests replace.
 */
#include "frame/endprogram.h"

#include "ui/app.h"

namespace frame {

std::function<void()> EndProgram = [] { ui::End(); };

} // namespace frame
