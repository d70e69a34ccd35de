// The e-mail link: opens "mailto:" + address in the user's mail program.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

// The maker's address, a build setting.
QString mailAddress();

// Opens the mail program for `address` (through QDesktopServices, never a
// shell). Failure is silent; the result is only for tests.
bool openMailLink(const QString& address);

// Replaces the opener (tests); returns the previous one. Empty restores QDesktopServices.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace platform
