/*
 * Each recorder swaps its own callback in for a platform hook and puts the earlier one back when
 * destroyed, so nested recorders must end in reverse order. setResult() affects later calls only,
 * because callbacks read result_ when called.
 */
#include "support/gui_Recorders.h"

HelpRecorder::HelpRecorder()
    : previous_(platform::setHelpHandler([this](const platform::HelpRequest& r) {
          calls_.push_back(r);
          return result_;
      })) {}

HelpRecorder::~HelpRecorder() { platform::setHelpHandler(previous_); }

UrlRecorder::UrlRecorder()
    : previous_(platform::setUrlOpener([this](const QUrl& u) {
          urls_.push_back(u);
          return result_;
      })) {}

UrlRecorder::~UrlRecorder() { platform::setUrlOpener(previous_); }

ProgramRecorder::ProgramRecorder()
    : previous_(platform::setProgramStarter([this](const QString& p, const QStringList& a) {
          starts_.push_back(Start{p, a});
          return result_;
      })) {}

ProgramRecorder::~ProgramRecorder() { platform::setProgramStarter(previous_); }
