#include "graphs/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The layout's start on one side: centred where there is room, else at 0.
double Start(int client, double layout)
{
    return std::max(0.0, (client - layout) / 2);
}

}  // namespace

PictureLayout LayOutPicture(QSize client, QSize designedClient, QRect designedPicture)
{
    const double scale = std::max(1.0, std::min(static_cast<double>(client.width()) / designedClient.width(),
                                                static_cast<double>(client.height()) / designedClient.height()));
    const double left = Start(client.width(), designedClient.width() * scale) + designedPicture.left() * scale;
    const double top = Start(client.height(), designedClient.height() * scale) + designedPicture.top() * scale;
    // Whole pixels, the size rounded up as the rendered picture's is.
    const QSize size(static_cast<int>(std::ceil(designedPicture.width() * scale)),
                     static_cast<int>(std::ceil(designedPicture.height() * scale)));
    return {scale, QRect(QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top))), size)};
}
