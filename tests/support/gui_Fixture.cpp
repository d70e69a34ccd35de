#include "support/gui_Fixture.h"

#include <QApplication>

#include "platform/BusyCursor.h"
#include "platform/SystemInfo.h"

GuiTest::GuiTest() {
    G = GlobalBAS{};
    platform::systemKeys().clear();
    platform::setFileExistsCheck({});
}

GuiTest::~GuiTest() {
    platform::setBusy(false);
    platform::systemKeys().clear();
    platform::setFileExistsCheck({});
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
