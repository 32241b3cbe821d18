#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// Shows a picture at its own size, nothing else. People want the graphs in
// their reports, so a right-click offers "Save picture as..." (PNG) and
// "Copy picture", also on Ctrl+S and Ctrl+C.
class PictureView : public QWidget {
    Q_OBJECT

public:
    // `suggestedFileName` is what the save dialog proposes.
    PictureView(const QString& suggestedFileName, QWidget* parent);

    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& picture);

    void savePictureAs();
    void copyPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QString suggestedFileName_;
};
