// The hidden utility window of the diagram program: it holds the captured picture and the
// imaging control that writes it as GIF, JPG or PNG.
#pragma once

#include "picture/picture.h"
#include "ui/form.h"
#include "ui/picturebox.h"

namespace diagram {

class fUtil : public ui::Form {
public:
    fUtil();

    ui::PictureBox kPicture{*this, "kPicture"};
    picture::ImageBox kCSImage;
};

} // namespace diagram
