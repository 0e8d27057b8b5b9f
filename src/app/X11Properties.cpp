/*
 * Asks the X server and waits for each reply, turning a failed request into XCB_ATOM_NONE or an
 * empty list.
 */
#include "X11Properties.h"

#include <cstdlib>
#include <cstring>

namespace x11 {

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

QVector<quint32> items(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    QVector<quint32> result;
    // The length limit counts 4-byte units, so at most 1024 items are read.
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    if (r && r->format == 32) {
        const auto* data = static_cast<const quint32*>(xcb_get_property_value(r));
        // The value length is in bytes: 12 bytes make 3 items.
        result = QVector<quint32>(data, data + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return result;
}

}  // namespace x11
