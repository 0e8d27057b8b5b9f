/*
 * Passes its own Kind to TipWindow, which builds the whole window.
 */
#include "Form8.h"

Form8::Form8(App& app) : TipWindow(app, Kind) {}
