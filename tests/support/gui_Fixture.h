// Base fixture of GUI tests: the shared data block reset, message boxes,
// file/colour dialogs, help, mail link and program starts scripted or
// recorded, the system key store emptied, printing to a temporary PDF.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "core/GlobalBAS.h"
#include "support/ScriptedMessages.h"
#include "support/gui_Modal.h"
#include "support/gui_PdfPrinting.h"
#include "support/gui_PrintRecorder.h"
#include "support/gui_Recorders.h"
#include "support/gui_ScriptedDialogs.h"

class TabStrip;

// The keys of a navigation strip's tabs, in order.
QStringList tabKeysOf(const TabStrip& strip);

class GuiTest : public ::testing::Test {
protected:
    GuiTest();
    ~GuiTest() override;

    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    HelpRecorder help;
    UrlRecorder urls;
    ProgramRecorder programs;
    PdfPrintTarget pdf;  // the Qt printer writes here; add a PrintRecorder to record lines instead
};

// Skips the current test (GTEST_SKIP) when pdftotext is missing.
#define SKIP_WITHOUT_PDFTOTEXT()                                   \
    do {                                                           \
        if (!havePdfToText()) GTEST_SKIP() << "pdftotext missing"; \
    } while (0)
