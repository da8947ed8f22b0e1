// The sections' one record of program-wide state, and its reset to a new run's values.
#pragma once

#include "platform/Canevas.h"
#include "sections/Cadre.h"
#include "sections/CoupeDispositif.h"
#include "sections/Primitives.h"
#include "sections/Repere.h"

#include <array>

// The path of one traced ray through a meniscus or corrector form as (x, z) pairs in single precision: x its height
// in the section's plane, z its axial position counted from the primary's vertex towards the light. Pair 0 the start
// on the aperture stop's plane, 1 and 2 the hits on the corrector's first and second faces, 3 the hit on the
// primary, 4 the chief ray's image point.
struct TPointTrajet
{
    float X = 0;
    float Z = 0;
};
using TTrajetRayon = std::array<TPointTrajet, 5>;

struct TEtatCoupes
{
    TBandeau BandeauOcculte;
    // Working values of one drawing: the joined-face flags of the device element being drawn.
    bool JointPrecedent = false;
    bool JointSuivant = false;
    // The edge ray's first trace passed outside the flat or secondary.
    bool VignettageSecondaire = false;
    TTrajetRayon TrajetRayonPrincipal{};
    TTrajetRayon TrajetBordNegatif{};
    TTrajetRayon TrajetBordPositif{};
    // Ramp from black (0) to the colour (9), and from white (0) to nine tenths of the way to the colour (9).
    TDegrade DegradeNoir{};
    TDegrade DegradeBlanc{};
    TBordsFaces BordsFaces;
    TRepereDessin RepereDessin;
    // The axial length and the transverse height (mm) the drawing must fit, set by each drawer before the fit.
    double LongueurSchema = 0;
    double HauteurSchema = 0;
    // The height in dots of the band being printed, taken from the block's height by each printed section.
    int HauteurBandeImprimee = 0;
    TLegendesDispositif LegendesDispositif;
    // The step of the distance box's arrows in the lens-device view: a thousandth of the primary's focal length, at
    // least 1.
    int PasDistanceDispositif = 1;
    // The distance box's image for the instrument section being drawn; a drawer that shows the box paints its face.
    ICanevas* BoiteDistance = nullptr;
};
inline TEtatCoupes EtatCoupes;

// Every member back to the value a new run starts with.
inline void ReinitialiseEtatCoupes()
{
    EtatCoupes = TEtatCoupes{};
}
