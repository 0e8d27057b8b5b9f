#pragma once

#include <QVector>

#include <xcb/xcb.h>

// Reading the X server's atoms and window properties.
namespace x11 {

xcb_atom_t intern(xcb_connection_t* c, const char* name);
// The 32-bit items of a window's property (atoms, cardinals, window ids);
// empty when the window lacks it.
QVector<quint32> items(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property);

}  // namespace x11
