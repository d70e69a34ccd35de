/*
 * Keeps one pointer for each window, creates the window the first time it is asked for, and
 * deletes them all at the end. Accessors go through instance(), so a plain request builds a window
 * that is not there, while the loaded checks only read the pointers. A window asked for after
 * destroyAllForms() is therefore built anew.
 */
#include "app/Forms.h"

#include <memory>

#include "app/BasisForm.h"
#include "app/WindowFrame.h"
#include "compliance/GrenzenForm.h"
#include "compliance/PercExForm.h"
#include "data/DataCtrlForm.h"
#include "data/DescriptForm.h"
#include "mean/LandHulpForm.h"
#include "mean/TwoSampCompForm.h"
#include "mean/UCLForm.h"
#include "plot/PlotForm.h"
#include "plot/VerdelingForm.h"

namespace {
// Owned here; destroyed by destroyAllForms() (before the application object goes).
BasisForm* g_basis = nullptr;
DataCtrlForm* g_dataCtrl = nullptr;
DescriptForm* g_descript = nullptr;
GrenzenForm* g_grenzen = nullptr;
PlotForm* g_plot = nullptr;
VerdelingForm* g_verdeling = nullptr;
UCLForm* g_ucl = nullptr;
PercExForm* g_percEx = nullptr;
TwoSampCompForm* g_twoSamp = nullptr;

template <class T>
T& instance(T*& p) {
    if (!p) p = new T();
    return *p;
}

// The pointer is cleared before the delete, so a loaded check made while the window is being
// destroyed already answers false. A null pointer is accepted and nothing happens.
template <class T>
void destroy(T*& p) {
    T* old = p;
    p = nullptr;
    delete old;
}
}  // namespace

BasisForm& basisForm() { return instance(g_basis); }
DataCtrlForm& dataCtrlForm() { return instance(g_dataCtrl); }
DescriptForm& descriptForm() { return instance(g_descript); }
GrenzenForm& grenzenForm() { return instance(g_grenzen); }
PlotForm& plotForm() { return instance(g_plot); }
VerdelingForm& verdelingForm() { return instance(g_verdeling); }
UCLForm& uclForm() { return instance(g_ucl); }
PercExForm& percExForm() { return instance(g_percEx); }
TwoSampCompForm& twoSampCompForm() { return instance(g_twoSamp); }

MainWindowLink& mainWindow() { return basisForm(); }
DensityPicture& densityPicture() { return verdelingForm(); }

bool percExFormLoaded() { return g_percEx != nullptr; }
bool twoSampCompFormLoaded() { return g_twoSamp != nullptr; }

// The density picture has no FrameKind and so cannot be asked about here.
bool formLoaded(FrameKind kind) {
    switch (kind) {
    case FrameKind::Basis: return g_basis;
    case FrameKind::DataCtrl: return g_dataCtrl;
    case FrameKind::Descript: return g_descript;
    case FrameKind::Grenzen: return g_grenzen;
    case FrameKind::PercEx: return g_percEx;
    case FrameKind::Plot: return g_plot;
    case FrameKind::UCL: return g_ucl;
    case FrameKind::TwoSampComp: return g_twoSamp;
    }
    return false;
}

AnalysisWindow& formFor(FrameKind kind) {
    switch (kind) {
    case FrameKind::Basis: return basisForm();
    case FrameKind::DataCtrl: return dataCtrlForm();
    case FrameKind::Descript: return descriptForm();
    case FrameKind::Grenzen: return grenzenForm();
    case FrameKind::PercEx: return percExForm();
    case FrameKind::Plot: return plotForm();
    case FrameKind::UCL: return uclForm();
    case FrameKind::TwoSampComp: return twoSampCompForm();
    }
    // Reached only for a value outside the listed kinds; the main window stands in because a
    // reference must be returned.
    return basisForm();
}

void createLongLivedForms() {
    basisForm();
    dataCtrlForm();
    grenzenForm();
    descriptForm();
    plotForm();
    uclForm();
    verdelingForm();
}

// The active form is reset before any window goes. The main window goes last, so the destruction
// of the others can still reach it through mainWindow() without building a second one. Land's
// progress window goes before the mean window, which it is given as owner.
void destroyAllForms() {
    resetActiveForm();
    destroyLandHulpForm();
    destroy(g_twoSamp);
    destroy(g_percEx);
    destroy(g_verdeling);
    destroy(g_ucl);
    destroy(g_plot);
    destroy(g_descript);
    destroy(g_grenzen);
    destroy(g_dataCtrl);
    destroy(g_basis);
}
