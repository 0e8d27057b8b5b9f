/*
 * Adds nothing to TipWindow but the kind that identifies this window.
 */
#include "Form12.h"

Form12::Form12(App& app) : TipWindow(app, Kind) {}
