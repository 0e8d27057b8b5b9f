/*
 * Adds nothing to TipWindow but the kind that identifies this window.
 */
#include "Form13.h"

Form13::Form13(App& app) : TipWindow(app, Kind) {}
