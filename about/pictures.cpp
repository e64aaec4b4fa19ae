#include "about/pictures.h"

#include <QImageReader>

namespace about {
namespace {

QImage load(const QString& name) {
    QImageReader reader(":/pictures/" + name, "png");
    reader.setAutoDetectImageFormat(false); // Or start-up would load every image plugin.
    return reader.read();
}

} // namespace

QImage iconPicture() {
    return load("icon.png");
}

QImage railcarPicture() {
    return load("railcar.png");
}

QImage helpPicture() {
    return load("help.png");
}

} // namespace about
