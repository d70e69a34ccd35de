// Driving modal dialogs in tests: act on the dialog once the event loop shows it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

// Runs `act` on the next modal dialog of type W (a QFileDialog, QColorDialog,
// QMessageBox or a window of the program) as soon as it is open. Nest a
// further call inside `act` for a dialog that the first one opens.
template <class W>
void whenModalShown(std::function<void(W*)> act) {
    QTimer::singleShot(0, [act] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr) << "the expected dialog is not open";
        act(w);
    });
}
