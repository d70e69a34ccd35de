// The Report submenu shared by the windows that have one: its caption rule, run when the
// submenu opens, and the report frame that prints a window's lines.
#pragma once

#include "data/LogFile.h"

class QAction;

// With a data set name: "Form to printer" and the log entry enabled, the log
// entry captioned "To file " and the log file's name. Without one: both
// disabled and the log entry captioned "Append to text file <name>.LOG".
// Either action may be null.
void ApplyReportMenuRule(QAction* menuPrinterPrint, QAction* menuLog);

// The report frame: the lines to the printer, one message (string 760 titled 755) for each line
// that fails, the remaining lines still tried; the job is ended after the last line, so the
// report is printed at once.
void PrintReportLines(const LogBlock& lines);
