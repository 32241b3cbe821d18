#pragma once

#include "graphs/drawing/canvas_picture.h"

#include <QImage>
#include <QString>
#include <QWidget>

// Shows a picture at its own size times a scale, drawn afresh for that scale
// and the screen's pixel ratio when it is next painted after either changes,
// and only then. People want the
// graphs in their reports, so a right-click (or the menu key) offers "Save
// picture as..." (PNG, SVG, PDF) and "Copy picture", also on Ctrl+S and Ctrl+C.
// Its accessible name and description say what the picture shows.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent);

    // As shown: at the scale and the screen's pixel ratio.
    const QImage& picture() const;
    void setPicture(const CanvasPicture& picture);
    // The picture's size on screen, in its own size: 1 as designed.
    void setScale(double scale);

    void savePictureAs();
    // PNG at the shown resolution, SVG or PDF by the suffix of `path`, else
    // by `fallbackSuffix`. An empty string, or why it could not be written.
    QString writePicture(const QString& path, const QString& fallbackSuffix) const;
    void copyPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CanvasPicture picture_;
    double scale_ = 1;
    // Rendered from the picture's own description when first wanted at the
    // current scale and ratio.
    mutable QImage image_;
    mutable double imageScale_ = 0;
};
