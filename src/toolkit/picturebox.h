#pragma once

#include "art.h"

#include <QWidget>

namespace toolkit {

// A picture control: shows its picture unscaled from its top left corner and
// raises Click when the left button is pressed and released over it, as long as
// its window is loaded and on screen. The picture is decoded when it is first
// painted, so pictures kept hidden cost nothing.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(art::Picture picture, QWidget *parent = nullptr);

    QPixmap picture() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool windowOnScreen() const;

    const art::Picture m_picture;
    bool m_pressed = false;
};

} // namespace toolkit
