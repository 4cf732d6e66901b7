// Draws the program's pictures into a folder: BMP files and the icon file for the build,
// or PNG files (with --png) for a developer to look at.

#include "background.h"
#include "bars.h"
#include "facing.h"
#include "icofile.h"
#include "icon.h"
#include "picturefiles.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // False if the file cannot be opened or fewer bytes were written than given.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writePicture(const QDir &folder, const artgen::NamedPicture &picture, bool png)
{
    // Converted to 24-bit RGB so the files carry no alpha.
    const QImage image = picture.image.convertToFormat(QImage::Format_RGB888);
    if (!png)
        return image.save(folder.filePath(picture.fileName), "BMP");
    QString name = picture.fileName;
    // Every ".bmp" in the name becomes ".png", so face-north.bmp is saved as face-north.png.
    name.replace(QLatin1String(".bmp"), QLatin1String(".png"));
    return image.save(folder.filePath(name), "PNG");
}

std::vector<artgen::NamedPicture> allPictures()
{
    // Pictures are written in this order: facing pictures, glossy bars, the give-another-question
    // bar, then the background.
    std::vector<artgen::NamedPicture> pictures = artgen::facingPictures();
    for (artgen::NamedPicture &bar : artgen::glossyBars())
        pictures.push_back(std::move(bar));
    pictures.push_back(artgen::giveAnotherQuestionBar());
    pictures.push_back(artgen::questionBackground());
    return pictures;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: quellan_artgen FOLDER [--png]\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    const bool png = arguments.contains(QLatin1String("--png"));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder.path()))
        return 1;

    bool written = true;
    for (const artgen::NamedPicture &picture : allPictures())
        written = writePicture(folder, picture, png) && written;

    const QByteArray icon = artgen::programIconFile();
    // The PNG is decoded from the icon bytes themselves, so it shows exactly what the icon file
    // holds; it is written in both modes, the .ico file only without --png.
    written = art::ico::decode(icon).save(folder.filePath(QLatin1String(art::files::iconPng)), "PNG") && written;
    if (!png)
        written = writeFile(folder.filePath(QLatin1String(art::files::icon)), icon) && written;
    // Any failed write ends with status 1; bad usage ends with 2.
    if (!written) {
        std::fprintf(stderr, "quellan_artgen: cannot write into %s\n", qPrintable(folder.path()));
        return 1;
    }
    return 0;
}
