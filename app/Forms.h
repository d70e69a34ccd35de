// The single instances of the main and analysis windows and the density picture.
// Each is created on first use (its constructor is its load handling: the window stays hidden);
// the start-up creates the long-lived ones in its own order.
#pragma once

class AnalysisWindow;
class BasisForm;
class DataCtrlForm;
class DescriptForm;
class GrenzenForm;
class PlotForm;
class VerdelingForm;
class UCLForm;
class PercExForm;
class TwoSampCompForm;
enum class FrameKind;
class MainWindowLink;
class DensityPicture;

BasisForm& basisForm();
DataCtrlForm& dataCtrlForm();
DescriptForm& descriptForm();
GrenzenForm& grenzenForm();
PlotForm& plotForm();
VerdelingForm& verdelingForm();
UCLForm& uclForm();
PercExForm& percExForm();            // created when first shown
TwoSampCompForm& twoSampCompForm();  // created when first shown

// The narrow faces of the main window and the density picture that other windows use.
MainWindowLink& mainWindow();
DensityPicture& densityPicture();

// Whether an instance exists (without creating it).
bool percExFormLoaded();
bool twoSampCompFormLoaded();
bool formLoaded(FrameKind kind);

// The main or analysis window of a role (created when needed).
AnalysisWindow& formFor(FrameKind kind);

// Creates the main window and the long-lived windows (main, raw data, limits, descriptive,
// plot, mean, density picture), in that order.
void createLongLivedForms();
// Destroys every window (tests; the end of the program). Nothing is asked.
void destroyAllForms();
