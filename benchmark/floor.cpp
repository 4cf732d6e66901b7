// The least a Qt Widgets program can do to show what quellan shows at start: one fixed
// 478 x 475 window with one 488 x 368 picture, decoded from a BMP built in as a resource.
// With --text-field it also holds a text field out of sight, as main holds Text1: a text
// field needs the font system, which the bare floor never starts.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(478, 475);
    if (app.arguments().contains(QStringLiteral("--text-field")))
        (new QLineEdit(&window))->setGeometry(496, 48, 41, 25);
    QLabel picture(&window);
    picture.setPixmap(QPixmap(QStringLiteral(":/floor/picture.bmp"), "BMP"));
    picture.setGeometry(0, 0, 488, 368);
    window.show();
    return app.exec();
}
