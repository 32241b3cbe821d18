#pragma once

#include <QRect>
#include <QSize>

// Where a graph window shows its picture: its designed client layout (the
// picture and the margins around it) scaled by `scale` and centred in the
// client area. A window larger than designed grows the layout with it as far
// as both sides allow; a smaller one keeps it at the designed size, from the
// top-left corner.
struct PictureLayout {
    double scale;  // max(1, min(width / designed width, height / designed height))
    QRect picture;
};

PictureLayout LayOutPicture(QSize client, QSize designedClient, QRect designedPicture);
