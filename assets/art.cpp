/*
 * Maps each Picture to its bitmap resource under the :/pictures/ prefix and loads it as a BMP the
 * first time it is asked for, keeping it in a function-local cache so later calls return the same
 * pixmap. The icon is read as raw bytes from its resource and decoded by the icon decoder once, on
 * the first call to programIcon.
 */
#include "art.h"

#include "icofile.h"
#include "picturefiles.h"

#include <QFile>
#include <QHash>

namespace art {

namespace {

const char *fileName(Picture picture)
{
    switch (picture) {
    case Picture::North: return files::north;
    case Picture::East: return files::east;
    case Picture::South: return files::south;
    case Picture::West: return files::west;
    case Picture::FaceNorth: return files::faceNorth;
    case Picture::FaceEast: return files::faceEast;
    case Picture::FaceSouth: return files::faceSouth;
    case Picture::FaceWest: return files::faceWest;
    case Picture::GiveQuestion: return files::giveQuestion;
    case Picture::Exit: return files::exit;
    case Picture::GiveAnotherQuestion: return files::giveAnotherQuestion;
    case Picture::QuestionBackground: return files::questionBackground;
    }
    Q_UNREACHABLE();
}

QString resourcePath(const char *name)
{
    return QStringLiteral(":/pictures/") + QLatin1String(name);
}

} // namespace

QPixmap pixmap(Picture picture)
{
    static QHash<Picture, QPixmap> loaded;
    auto found = loaded.find(picture);
    if (found == loaded.end())
        found = loaded.insert(picture, QPixmap(resourcePath(fileName(picture)), "BMP"));
    return *found;
}

QByteArray iconFile()
{
    QFile file(resourcePath(files::icon));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QIcon programIcon()
{
    // Built once on first use; later calls hand back the same icon.
    static const QIcon icon(QPixmap::fromImage(ico::decode(iconFile())));
    return icon;
}

} // namespace art
