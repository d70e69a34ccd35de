// What the opening windows reach of the density picture: whether it is shown, and its toggle.
// The picture implements it; app/Forms hands it out.
#pragma once

class DensityPicture {
public:
    virtual ~DensityPicture() = default;
    virtual bool pictureShown() const = 0;
    // Shows the picture beside the opener, in front, and draws it for the current context.
    virtual void showPicture() = 0;
    // Hides the picture (as its "Off" entry does, without touching the openers' captions).
    virtual void hidePicture() = 0;
};
