// Ending the program at once, without any window's closing steps. Tests replace it.
#pragma once

#include <functional>

namespace frame {

extern std::function<void()> EndProgram;

} // namespace frame
