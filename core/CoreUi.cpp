/*
 * Hands out the installed CoreUi, held unowned, or a static do-nothing default otherwise.
 */
#include "CoreUi.h"

#include <utility>

namespace {
CoreUi& defaultUi() {
    static CoreUi ui;
    return ui;
}
CoreUi* current = nullptr;
}  // namespace

CoreUi& coreUi() { return current ? *current : defaultUi(); }

CoreUi* setCoreUi(CoreUi* ui) { return std::exchange(current, ui); }
