/*
 * Looks up the font character of a man by its place in kManOrder, and expands the "((n))" codes of
 * a configured font string. Positions count characters, so a string holding codes has to go
 * through TranslateFontString before FontCharacterOf indexes it.
 */
#include "common/fontstring.h"

#include "common/bgenutil.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"

#include <cmath>
#include <cstring>

std::string FontCharacterOf(const std::string& man, const std::string& fontString) {
    std::string letter = BGenUtil::Trim(man);
    if (letter.empty()) return "";
    const char* at = std::strchr(kManOrder, letter[0]);
    // strchr also finds the closing NUL of kManOrder, so a NUL letter would otherwise count as a
    // man at position 12.
    if (!at || letter[0] == '\0') return "";
    size_t pos = static_cast<size_t>(at - kManOrder);
    return pos < fontString.size() ? fontString.substr(pos, 1) : "";
}

namespace {

// The number of a code, read as the runtime reads one; 20 when it does not fit 32 bits.
int32_t code_value(const std::string& text) {
    std::string packed;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') packed += c;
    double v = 0;
    try {
        v = kernel::vb::Val(packed);
    } catch (const kernel::RuntimeError&) { // beyond a double's range
        return 20;
    }
    // CLng rounds, so 2147483647.4 still fits a Long while 2147483647.5 would round up past it.
    if (!std::isfinite(v) || v < -2147483648.5 || v >= 2147483647.5) return 20;
    return kernel::vb::CLng(v);
}

} // namespace

std::string TranslateFontString(const std::string& configured) {
    std::string text = configured, result;
    while (!text.empty()) {
        if (text.size() == 1 || text.compare(0, 2, "((") != 0) {
            result += text[0];
            text.erase(0, 1);
            continue;
        }
        auto close = text.find("))", 2);
        if (close == std::string::npos) {
            // Only one character moves on, so the loop advances even though the code is never
            // closed.
            result += text[0];
            text.erase(0, 1);
            continue;
        }
        // For "((75))" close is 4, the number text is "75", the result gains "K" and six
        // characters go.
        int32_t code = code_value(text.substr(2, close - 2));
        result += code < 0 || code > 255 ? ' ' : static_cast<char>(code);
        text.erase(0, close + 2);
    }
    return result;
}
