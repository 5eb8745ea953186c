// The men that move along rays: queen, rook and bishop differ only in their directions, the
// line test of their check path and their letter.
#pragma once

#include "chess/bcompass.h"
#include "chess/cmanbase.h"

#include <string>
#include <vector>

namespace chess {

class clineman : public cmanbase {
public:
    std::string EligibleSquares(csquare& objSquare) override;
    std::string PathToKing(const std::string& szFromSquare, const std::string& szToSquare) override;

protected:
    // Whether two squares share a line the man moves along.
    using LineTest = bool (*)(const std::string&, const std::string&);
    clineman(const char* module, std::vector<BCompass::Scanner> rays, LineTest lineTest)
        : cmanbase(module), rays_(std::move(rays)), line_test_(lineTest) {}
    std::string box_the_compass(const BoardArray& men, int32_t file, int32_t rank) override;

private:
    std::vector<BCompass::Scanner> rays_;
    LineTest line_test_;
};

} // namespace chess
