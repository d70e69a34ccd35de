// Recorders for the help layer, the mail link and program starts: each
// installs itself while it lives and records every call.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "platform/Help.h"
#include "platform/MailLink.h"
#include "platform/SystemInfo.h"

class HelpRecorder {
public:
    HelpRecorder();
    ~HelpRecorder();
    const std::vector<platform::HelpRequest>& calls() const { return calls_; }
    size_t count() const { return calls_.size(); }
    const platform::HelpRequest& last() const { return calls_.back(); }
    void clear() { calls_.clear(); }
    // What the recorded calls return (default true).
    void setResult(bool ok) { result_ = ok; }

private:
    std::vector<platform::HelpRequest> calls_;
    platform::HelpHandler previous_;
    bool result_ = true;
};

class UrlRecorder {
public:
    UrlRecorder();
    ~UrlRecorder();
    const std::vector<QUrl>& urls() const { return urls_; }
    void setResult(bool ok) { result_ = ok; }

private:
    std::vector<QUrl> urls_;
    platform::UrlOpener previous_;
    bool result_ = true;
};

class ProgramRecorder {
public:
    ProgramRecorder();
    ~ProgramRecorder();
    struct Start {
        QString program;
        QStringList arguments;
    };
    const std::vector<Start>& starts() const { return starts_; }
    // What the recorded starts return (default true: started).
    void setResult(bool ok) { result_ = ok; }

private:
    std::vector<Start> starts_;
    platform::ProgramStarter previous_;
    bool result_ = true;
};
