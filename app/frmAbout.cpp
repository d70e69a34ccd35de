/*
 * Keeps at most one About box reachable through instance(): showAboutBox() creates it when none is
 * loaded and otherwise brings the loaded one forward. The constructor lays out the controls and
 * then runs Form_Load(), which replaces the first texts with those of the program and its string
 * table. The OK button and the close box both end in Form_Unload(), which releases the shared
 * pointer before the delayed delete, so a later call builds a new box.
 */
#include "app/frmAbout.h"

#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/frmSplash.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "platform/MessageBoxQt.h"
#include "platform/SystemInfo.h"
#include "platform/Twips.h"

namespace {
// A QPointer turns null by itself when the box is destroyed, so callers can test it instead of
// holding a stale address.
QPointer<frmAbout>& instance() {
    static QPointer<frmAbout> p;
    return p;
}

// Lines for a word-wrapping label, each a paragraph whose wrapped part keeps the line's indent:
// its leading blanks and a list dash "-" hang, so a continuation starts under the text after them.
QString hangingIndentHtml(const QString& text, const QFont& font) {
    // The widths hold for this font only, so the caller passes the font of the label that will
    // show the text.
    const QFontMetrics fm(font);
    QString html;
    for (const QString& line : text.split(u'\n')) {
        qsizetype lead = 0;
        while (lead < line.size() && line[lead] == u' ') ++lead;
        // For "  - text" the two blanks and the dash make lead 3, so hang is the width of "  -". A
        // line without blanks or dash gets 0 and wraps flush left.
        if (lead < line.size() && line[lead] == u'-') ++lead;
        const int hang = fm.horizontalAdvance(line.left(lead));
        // The left margin moves the whole paragraph in by hang and the negative indent pulls its
        // first line back to the edge. Both %1 marks take the same width. Escaping keeps "<" and
        // "&" as text, and pre-wrap keeps leading blanks that HTML would collapse.
        html += QStringLiteral("<p style=\"margin:0; margin-left:%1px; text-indent:-%1px; white-space:pre-wrap\">%2</p>")
                    .arg(hang)
                    .arg(line.toHtmlEscaped());
    }
    return html;
}

QLabel* label(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twips::setGeometryTwips(l, left, top, width, height);
    return l;
}
}  // namespace

frmAbout::frmAbout() : QWidget(nullptr, Qt::Window) {
    setObjectName("frmAbout");
    setWindowTitle(QStringLiteral("About TARVOMET"));
    twips::resizeTwips(this, 7560, 5400);

    lblTitle = label(this, "lblTitle", 240, 180, 7080, 480);
    lblTitle->setText(QStringLiteral("TARVOMET for Windows"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = label(this, "lblVersion", 240, 720, 7080, 300);
    lblDescription = label(this, "lblDescription", 240, 1140, 7080, 1800);
    lblDescription->setWordWrap(true);
    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    twips::setGeometryTwips(Line1, 240, 3060, 7080, 30);
    lblDisclaimer = label(this, "lblDisclaimer", 240, 3240, 5280, 1920);
    lblDisclaimer->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    twips::setGeometryTwips(cmdOK, 5760, 3300, 1560, 375);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName("cmdSysInfo");
    twips::setGeometryTwips(cmdSysInfo, 5760, 3780, 1560, 375);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    // Comes last because Form_Load() writes to the labels made above.
    Form_Load();
}

frmAbout::~frmAbout() {
    // The delete is delayed, so a newer box may already be registered; only this box's own entry
    // is cleared.
    if (instance() == this) instance() = nullptr;
}

void frmAbout::Form_Load() {
    twips::centreOnScreen(this);
    const QString version = QString::fromStdString(G.VersieTekst);
    setWindowTitle(version);
    lblVersion->setText(version);
    lblTitle->setText(QString::fromUtf8(kApplicationTitle));
    std::string description;
    for (int n = 104; n <= 109; ++n) {
        // The break goes before each string but the first: six strings, five breaks, none at
        // either end.
        if (n > 104) description += G.CR;
        description += LoadResString(n);
    }
    // label() set plain text, which would show the paragraph tags literally.
    lblDescription->setTextFormat(Qt::RichText);
    lblDescription->setText(hangingIndentHtml(platform::screenText(description), lblDescription->font()));
    lblDisclaimer->setText(platform::screenText(LoadResString(103)));
}

void frmAbout::cmdOK_Click() { Form_Unload(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::closeEvent(QCloseEvent* e) {
    e->accept();
    Form_Unload();
}

void frmAbout::Form_Unload() {
    // A second close request can arrive before the delayed delete runs; it ends here.
    if (unloaded_) return;
    unloaded_ = true;
    if (instance() == this) instance() = nullptr;
    hide();
    // The object lives on until control is back in the event loop, so the click or close handler
    // that called this can still return through it.
    deleteLater();
}

bool frmAbout::GetKeyValue(std::uint32_t root, const QString& keyName, const QString& valueName, QString& value) {
    // The store is only read: no access beyond querying a value is asked for.
    return platform::systemKeys().GetKeyValue(root, keyName, valueName, value);
}

void frmAbout::StartSysInfo() {
    QString path;
    // This value is used as the complete path of the program. When it exists but the start fails,
    // the second key is not tried and the message below appears.
    if (GetKeyValue(platform::HKEY_LOCAL_MACHINE_KEY, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), path)) {
        if (platform::startProgram(path)) return;
    } else if (GetKeyValue(platform::HKEY_LOCAL_MACHINE_KEY,
                           QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"),
                           path)) {
        // The second key gives a folder, so the program's file name is added and its presence
        // checked before starting.
        const QString program = QDir(path).filePath(QStringLiteral("MSINFO32.EXE"));
        if (platform::fileExists(program) && platform::startProgram(program)) return;
    }
    MsgBox("System Information Is Unavailable At This Time", "", MsgButtons::Ok, MsgIcon::None);
}

frmAbout* frmAboutLoaded() { return instance().data(); }

frmAbout& showAboutBox() {
    QPointer<frmAbout>& p = instance();
    // Noted before the box is made, since p is no longer null afterwards; a box already loaded
    // keeps the place the user gave it.
    const bool loading = !p;
    if (loading) p = new frmAbout;
    p->show();
    // The window frame is known once shown: centre the new window with it.
    if (loading) twips::centreOnScreen(p);
    p->raise();
    p->activateWindow();
    return *p;
}
