/*
 * Finds texts by number with a binary search in a constant table; a number that is absent gives an
 * empty text or false.
 */
#include "StringTable.h"

#include <algorithm>
#include <iterator>

namespace {
struct Entry {
    int number;
    const char* text;
};

// Generated from resources/strings.inc: one `{number, R"~(text)~"},` per line, ascending.
constexpr Entry kTable[] = {
#include "strings.inc"
};

const Entry* find(int number) {
    // The search relies on ascending numbers and stops at the first entry not below the one
    // sought, so equality must still be checked to tell a hit from a gap.
    auto it = std::lower_bound(std::begin(kTable), std::end(kTable), number,
                               [](const Entry& e, int n) { return e.number < n; });
    return (it != std::end(kTable) && it->number == number) ? it : nullptr;
}
}  // namespace

std::string LoadResString(int number) {
    const Entry* e = find(number);
    return e ? std::string(e->text) : std::string();
}

bool HasResString(int number) { return find(number) != nullptr; }

int ResStringCount() { return static_cast<int>(std::size(kTable)); }
