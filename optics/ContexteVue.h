// The working values of the solver and the tracer, and the context in which a view uses them.
#pragma once

#include "optics/Modele.h"
#include "optics/Rayon.h"

#include <array>

// The traced indices set to the green ones, the line of the reference ray; the design's own indices stay as they are.
void IndicesTracesVerts();
// The traces that follow in the green line alone: one colour traced, in green.
void TraceEnVert();

// The working values below and the ray back to what a new run has, the device at the distance the design starts
// from: what a set-up then leaves in them is its own, never what an earlier set-up or trace left where this one writes
// nothing.
void EffaceValeursTravail();

// The solver and the tracer keep their results beside the design's values, where every ray reads them: the solved
// system (`Systeme`), the ray in flight (`Rayon`), the colour a trace runs in and where the last solve placed the
// surfaces (the device's and the lens group's traced indices, vertices, centres and squared half-diameters), the last
// hit on the primary (`Instrument.ImpactPrimaire`), the effective focal length of the last reference trace
// (`Instrument.FocaleEffective`), and the validity flags a solve sets again (it checks the device anew, and a solve
// that fails marks the instrument invalid). The refresh's set-up leaves them as the design gives them; a view solves
// and traces in its own colours, so these are its working values: this context, opened for the length of one drawing,
// puts them back as the set-up left them, with the whole instrument and lens group, and nothing a view draws next
// depends on which view drew before. A context opened inside another shares it: only the outermost puts the values
// back, so that a caller may read what a view left.
class TContexteVue
{
public:
    // A context is open, and the working values it holds will be put back: a view is drawing, or a computation is
    // being run only to be looked at (the replay that takes the journal's snapshots between edits).
    static bool ValeursTenues();

    TContexteVue();
    ~TContexteVue();
    TContexteVue(const TContexteVue&) = delete;
    TContexteVue& operator=(const TContexteVue&) = delete;

private:
    bool Exterieur_;
    TValidite Validite_;
    TSysteme Systeme_;
    TRayon Rayon_;
    std::array<float, NombreMaxDioptres + 2> IndiceTrace_;
    std::array<double, NombreMaxDioptres + 1> SommetDioptre_, CentreDioptre_, CarreDemiDiametre_;
    // Whole: the focus a view's solve traces writes the values some forms derive from it (a meniscus's or a
    // corrector's focal length, the lens group's faces), which the set-up may have left otherwise, the design being
    // one it cannot compute.
    TInstrument Instrument_;
    TDioptreGroupe Groupe_;
};
