// The caption rule of the Report submenu, shared by the windows that have
// one: run when the submenu opens.
#pragma once

class QAction;

// With a data set name: "Form to printer" and the log entry enabled, the log
// entry captioned "To file " and the log file's name. Without one: both
// disabled and the log entry captioned "Append to text file <name>.LOG".
// Either action may be null.
void ApplyReportMenuRule(QAction* menuPrinterPrint, QAction* menuLog);
