#pragma once

#include <QWidget>

namespace toolkit {

// A single-line text field whose text the program sets and reads. It takes the
// keyboard focus like any text field, but typing never changes its text. Its font
// is set up only if it is ever painted, which keeps start-up light.
class TextField : public QWidget
{
    Q_OBJECT

public:
    explicit TextField(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace toolkit
