// The density picture: the lognormal density of GM and GSD, shown beside the window that opened it.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <array>

#include "app/DensityPicture.h"
#include "plot/DensityScene.h"

class QAction;
class QLabel;

// The drawing surface: what is drawn with lines and points stays in a persistent image (it is what
// Save Picture writes); the picture's texts are labels lying on it and are not part of that image.
class DensityPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit DensityPictureBox(QWidget* parent);
    const QImage& persistentImage() const { return image_; }
    // Clears the image to the box's size and draws the scene's lines and points on it.
    void drawScene(const DensityScene& scene);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage image_;
};

class VerdelingForm : public QMainWindow, public DensityPicture {
    Q_OBJECT
public:
    VerdelingForm();
    QAction* Menuclose;
    QAction* menuSavePicture;
    DensityPictureBox* VerdelingPict;
    // Width and height given to the picture box at the last activation, in twips.
    double PictBreedte = 0;
    double PictHoogte = 0;

    // Lays out the picture box and draws the picture for the data as they stand.
    void Form_Activate();
    // "Off": hides the picture; the openers' MenuVerd entries read "Lognormal frequency distribution".
    void Menuclose_Click();
    // "Save Picture": the lines and points of the picture as a Windows bitmap file.
    void menuSavePicture_Click();

    bool pictureShown() const override { return isVisible(); }
    void showPicture() override;
    void hidePicture() override { hide(); }

    // The picture drawn last and its label controls (what the window shows).
    const DensityScene& scene() const { return scene_; }
    QLabel* label(DensityLabelId id) const { return labels_[static_cast<std::size_t>(id)]; }

protected:
    // The user bringing the picture to the front draws it again.
    bool event(QEvent* e) override;

private:
    // TekenVerdeling: the scene for the data block, painted and its labels placed.
    void TekenVerdeling();
    void placeLabels();

    std::array<QLabel*, kDensityLabelCount> labels_{};
    DensityLabels labelState_;
    DensityScene scene_;
    QString lastFileName_;  // the save dialog opens with the name chosen last in this run
    bool inSaveCommand_ = false;
};
