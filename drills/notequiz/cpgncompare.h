// A comparer of two move texts with switches that leave out the en passant, capture and
// qualifier tests. Check and mate marks are never compared.
#pragma once

#include <string>

namespace notequiz {

class cpgncompare {
public:
    bool PgnsCompareOk(const std::string& first, const std::string& unused1,
                       const std::string& second, bool ignoreEP, bool ignoreCapture, bool unused2,
                       bool unused3, bool ignoreQualifier);
    std::string Module() const { return "cpgncompare"; }
    std::string ProtoProp() const { return {}; }
    void ProtoSub() {}
};

} // namespace notequiz
