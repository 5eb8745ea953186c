// The box of men, the captured-men rows, the locks, the highlight and the board picture.
#include "tablesfixture.h"

#include <gtest/gtest.h>
