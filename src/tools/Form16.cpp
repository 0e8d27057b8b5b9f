/*
 * Adds nothing to TipWindow but the kind that identifies this window.
 */
#include "Form16.h"

Form16::Form16(App& app) : TipWindow(app, Kind) {}
