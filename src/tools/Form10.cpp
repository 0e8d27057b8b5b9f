/*
 * Adds nothing to TipWindow but the kind that identifies this window.
 */
#include "Form10.h"

Form10::Form10(App& app) : TipWindow(app, Kind) {}
