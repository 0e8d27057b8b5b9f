/*
 * Adds nothing to TipWindow but the kind that identifies this window.
 */
#include "Form15.h"

Form15::Form15(App& app) : TipWindow(app, Kind) {}
