#pragma once

#include <QImage>

// The pictures that are compiled into the program.
namespace about {

QImage iconPicture();
QImage railcarPicture();
QImage helpPicture();

} // namespace about
