// What the views show that follows from the design alone, computed once by the refresh's set-up.
#pragma once

// After the checks, the form's formulas and the focal length of the instrument alone: the overall geometry, the
// form's values that only the views show (the plate's coefficients, the refractor's usable aperture, the resulting
// focal length of a Schmidt with its device, the Lurie-Houghton's measured focal length, the Airy radius), the
// rules that tie one value to another (no curved field behind a device or a flat) and the checks again. The views
// then only read the design.
void PrepareVues();

// Whether a Schmidt camera's or a Schmidt-Newton's system was solved with its device, so that the resulting focal
// length is the traced one: a device, valid and focal, behind a known primary, and the solve neither failed nor
// stopped.
bool SchmidtResoluAvecDispositif();
