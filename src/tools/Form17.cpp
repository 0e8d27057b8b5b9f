/*
 * Adds nothing to TipWindow but the kind that identifies this window.
 */
#include "Form17.h"

Form17::Form17(App& app) : TipWindow(app, Kind) {}
