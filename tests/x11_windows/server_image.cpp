#include "tests/x11_windows/server_image.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace velumo::test {

QImage serverImageOf(quint32 window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return {};
    }
    QImage image;
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (geometry != nullptr && geometry->depth == 24) {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
            nullptr);
        const int bytes = reply ? xcb_get_image_data_length(reply) : 0;
        if (bytes == geometry->width * geometry->height * 4) {
            // 24-bit pixels in 32-bit units, blue first: Qt's RGB32 on a little-endian machine.
            image = QImage(geometry->width, geometry->height, QImage::Format_RGB32);
            for (int y = 0; y < geometry->height; ++y)
                std::memcpy(image.scanLine(y), xcb_get_image_data(reply) + y * geometry->width * 4, geometry->width * 4);
        }
        std::free(reply);
    }
    std::free(geometry);
    xcb_disconnect(connection);
    return image;
}

} // namespace velumo::test
