/*
 * A dialog that shows a picture at the position its Train keeps.
 */
#pragma once

#include "about/train.h"

#include <QDialog>

namespace about {

class frmAbout : public QDialog {
public:
    explicit frmAbout(QWidget* parent);

private:
    Train train_;
};

} // namespace about
