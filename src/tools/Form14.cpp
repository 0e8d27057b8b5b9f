/*
 * Adds nothing to TipWindow but the kind that identifies this window.
 */
#include "Form14.h"

Form14::Form14(App& app) : TipWindow(app, Kind) {}
