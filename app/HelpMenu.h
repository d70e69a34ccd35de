// The main window's Options and Help entries beyond the help file itself:
// e-mail link, background colour, language (the options dialog), About box,
// website and fonts. The main window's handlers call these.
#pragma once

#include <QString>

class QWidget;

namespace helpmenu {

// MenuEmail_Click: opens "mailto:" and the maker's address through the desktop; a failure is silent.
void MenuEmail_Click();
// The address behind the e-mail entry (a build setting).
QString mailAddress();
// The caption of the e-mail entry: string 8 and the address, "E-mail the maker <address>"
// (string 8 alone when the build has no address).
QString emailCaption();

// MenuColor_Click: the colour dialog; the chosen colour becomes BackColour and the background of
// `mainWindow`. Cancel or failure: "No color loaded!" titled "Choose a new backbround color",
// the background unchanged.
void MenuColor_Click(QWidget* mainWindow);
// The background colour of a window as its classic whole number (red + 256 green + 65536 blue).
unsigned backgroundColour(const QWidget* window);

// MenuLanguage_Click: shows the options dialog modeless, loading it when it is not loaded.
void MenuLanguage_Click();
// MenuAbout_Click: shows the About box modeless, loading it when it is not loaded.
void MenuAbout_Click();
// MenuWebsite_Click and MenuFont_Click: nothing happens.
void MenuWebsite_Click();
void MenuFont_Click();

}  // namespace helpmenu
