#pragma once

#include "graphs/drawing/canvas_picture.h"

#include <QImage>
#include <QString>
#include <QWidget>

// Shows a picture at its own size, drawn for the screen's pixel ratio, and
// again when the window moves to a screen of another ratio. People want the
// graphs in their reports, so a right-click (or the menu key) offers "Save
// picture as..." (PNG, SVG, PDF) and "Copy picture", also on Ctrl+S and Ctrl+C.
// Its accessible name and description say what the picture shows.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent);

    // As shown: at the screen's pixel ratio.
    const QImage& picture() const { return image_; }
    void setPicture(const CanvasPicture& picture);

    void savePictureAs();
    // PNG at the shown resolution, SVG or PDF by the suffix of `path`, else
    // by `fallbackSuffix`. An empty string, or why it could not be written.
    QString writePicture(const QString& path, const QString& fallbackSuffix) const;
    void copyPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // At the screen's pixel ratio, from the picture's own description.
    void render();

    CanvasPicture picture_;
    QImage image_;
};
