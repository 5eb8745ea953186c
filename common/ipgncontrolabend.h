// What a host window implements to hear of an error that a control has caught.
#pragma once

#include <cstdint>
#include <string>

namespace common {

// Handed to a control with SetAbendNotify; the control's tracer calls it for every error
// one of its procedures catches. Whatever the method does or throws is ignored.
class IPGNControlAbend {
public:
    virtual ~IPGNControlAbend() = default;
    virtual void PGNControlAbend(const std::string& szModule, const std::string& szRoutine,
                                 int32_t lLocation, int32_t lErrorNumber,
                                 const std::string& szErrorText) = 0;
};

} // namespace common
