/*
 * Passes its own Kind to TipWindow, which picks the matching texts.
 */
#include "Form9.h"

Form9::Form9(App& app) : TipWindow(app, Kind) {}
