#include "ui/extended_from_chars.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace ui {

std::from_chars_result extendedFromChars(const char* first, const char* last,
                                         calc::Extended& value) {
#if defined(__MINGW32__)
    // MinGW's libstdc++ reads long double only to double precision; its strtold reads all.
    // strtold takes the C locale's decimal point; `origin` maps its text back to ours.
    const std::string point = std::localeconv()->decimal_point;
    std::string text;
    std::vector<const char*> origin;
    for (const char* c = first; c != last; ++c) {
        const std::string piece = *c == '.' ? point : std::string(1, *c);
        text += piece;
        origin.insert(origin.end(), piece.size(), c);
    }
    origin.push_back(last);
    char* end = nullptr;
    errno = 0;
    const calc::Extended parsed = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    const char* ptr = origin[static_cast<std::size_t>(end - text.c_str())];
    if (errno == ERANGE) {
        return {ptr, std::errc::result_out_of_range};
    }
    value = parsed;
    return {ptr, std::errc()};
#else
    return std::from_chars(first, last, value);
#endif
}

} // namespace ui
