/*
 * Takes the program from its first set-up to a shown main window: the splash, the title and size,
 * the other windows, the coefficient files and the starting values in G. The parts run in a fixed
 * order, nearly all inside step(), so one that throws leaves its own remaining work undone while
 * the later ones still run.
 */
#include "app/Startup.h"

#include <QCoreApplication>
#include <exception>
#include <functional>
#include <memory>

#include "app/BasisForm.h"
#include "app/Forms.h"
#include "app/GuiCoreUi.h"
#include "app/ScreenTexts.h"
#include "app/frmSplash.h"
#include "core/Coefficients.h"
#include "core/GlobalBAS.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"
#include "platform/Account.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"

std::string versionText() { return splashVersionLine() + "  "; }

namespace {
// One guarded step: whatever fails inside is skipped and the start-up goes on.
void step(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception&) {
    } catch (...) {
    }
}
}  // namespace

std::vector<std::filesystem::path> coefficientFolders() {
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    // With the error code, an unreadable working folder is left out of the list instead of
    // throwing.
    const std::filesystem::path work = std::filesystem::current_path(ec);
    if (!ec) folders.push_back(work);
    const std::filesystem::path program = platform::programFolder();
    if (!program.empty()) folders.push_back(program);
    return folders;
}

void runStartup() { runStartup(coefficientFolders()); }

void runStartup(const std::vector<std::filesystem::path>& folders) {
    std::unique_ptr<frmSplash> splash;
    std::vector<std::string> missing;
    step([] { installGuiCoreUi(); });
    step([&] {
        G.CR = "\r";
        splash = std::make_unique<frmSplash>();
        splash->show();
        // The splash gets its paint events here, before the remaining steps run; user input stays
        // queued while the windows are unfinished.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Must come before the window title is set, which is built from G.VersieTekst.
    step([] { G.VersieTekst = versionText(); });
    step([] {
        BasisForm& b = basisForm();
        twips::resizeTwips(&b, 12000, 9200);
        twips::centreOnScreen(&b);
    });
    step([] { basisForm().setWindowTitle(QString::fromStdString(G.VersieTekst + " " + LoadResString(3))); });
    step([] { twips::setGeometryTwips(basisForm().TabBasisForm, 60, 60, 12000 - 180, 9200 - 720); });
    step([] { basisForm().loadScreenTexts(); });
    step([] { dataCtrlForm(); });
    step([] { grenzenForm(); });
    step([] { descriptForm(); });
    step([] { plotForm(); });
    step([] { uclForm(); });
    step([] { verdelingForm(); });
    // If reading throws, missing stays empty and no message appears at the end.
    step([&] { missing = readCoefficientFiles(folders).missing; });
    // Left to the end of the function, the splash would still exist while the message box is open.
    step([&] { splash.reset(); });
    step([] { G.GebruikersNaam = platform::accountName(); });
    step([] {
        G.Dimensie.clear();
        G.RefPeriode.clear();
        G.Duration.clear();
        G.Modified = false;
        basisForm().showInitialState();
    });
    // Runs outside step(), so an exception here reaches the caller.
    showForm(basisForm());
    // Without the coefficient files most results would be wrong without a word: say so once.
    step([&] {
        if (missing.empty()) return;
        MsgBox(missingCoefficientFilesMessage(missing, folders, G.CR), "Coefficient files missing", MsgButtons::Ok,
               MsgIcon::Exclamation);
    });
}
