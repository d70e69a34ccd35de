/*
 * Builds a mailto URL from an address and hands it to a replaceable opener, or to QDesktopServices
 * while none is set.
 */
#include "platform/MailLink.h"

#include <QDesktopServices>
#include <utility>

#ifndef TARVOMET_MAIL_ADDRESS
#define TARVOMET_MAIL_ADDRESS ""
#endif

namespace platform {
namespace {
UrlOpener& opener() {
    static UrlOpener o;
    return o;
}
}  // namespace

QString mailAddress() { return QStringLiteral(TARVOMET_MAIL_ADDRESS); }

bool openMailLink(const QString& address) {
    const QUrl url(QStringLiteral("mailto:") + address.trimmed(), QUrl::TolerantMode);
    if (!url.isValid()) return false;
    // An installed opener has the last word: its false is returned without trying
    // QDesktopServices.
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

UrlOpener setUrlOpener(UrlOpener o) { return std::exchange(opener(), std::move(o)); }

}  // namespace platform
