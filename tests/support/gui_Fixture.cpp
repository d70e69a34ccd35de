/*
 * Resets program-wide state around each GUI test.
 */
#include "support/gui_Fixture.h"

#include <QApplication>

#include "app/WindowFrame.h"
#include "platform/BusyCursor.h"
#include "platform/SystemInfo.h"

GuiTest::GuiTest() {
    // G outlives a single test, so earlier values would otherwise carry over.
    G = GlobalBAS{};
    platform::systemKeys().clear();
    platform::setFileExistsCheck({});
}

// This body runs before the members are destroyed, so their handlers are still installed.
GuiTest::~GuiTest() {
    platform::setBusy(false);
    platform::systemKeys().clear();
    platform::setFileExistsCheck({});
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

QStringList tabKeysOf(const TabStrip& strip) {
    QStringList keys;
    for (int i = 0; i < strip.count(); ++i) keys << strip.key(i);
    return keys;
}
