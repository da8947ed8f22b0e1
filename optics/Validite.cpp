// Validity checks: whether the instrument of each form and the lens device can be computed and drawn.
#include "optics/Validite.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "optics/Arrondis.h"
#include "optics/FormulesSchmidt.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"

namespace {

// The values the checks compare, named as the formulas name them.
struct TValeurs
{
    // Filled by position in LitValeurs, so the order of these fields must match the order of the
    // initialiser there; moving one silently swaps values of the same type.
    double D, Dm, F1, F, R, R2, d, B, t, h;
    float DS, Lp, Ls;
    int N;
    double r1, r2;
    float n1, n2, lim;
    bool ligneVerte;
};

// Only indices 1 to NombreLongueursOnde name a line; 0 or anything beyond it counts as no line.
bool EstLigneSpectrale(TLongueurOnde ligne)
{
    return ligne >= 1 && ligne <= NombreLongueursOnde;
}

// Writes back the clamped row count to Groupe as a side effect, so N and every later loop over
// Groupe rows stay inside the arrays.
TValeurs LitValeurs()
{
    // A row count out of its range (a damaged file) is brought back before any loop reads rows.
    Groupe.NombreDioptresGroupe = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    const TInstrument& I = Instrument;
    // The braces are positional: each value lands in the TValeurs field of the same rank.
    return TValeurs{I.DiametreEntree,
                    I.DiametreMiroir,
                    I.FocalePrimaire,
                    I.FocaleResultante,
                    I.RayonCourburePrimaire,
                    I.RayonCourbureSecondaire,
                    I.DistanceSecondaireFoyer,
                    I.DegagementFoyer,
                    I.EpaisseurLame,
                    I.DiametreTrouCentral,
                    I.DiametreSecondaire,
                    I.DistanceLameMiroir,
                    I.DistanceDiaphragmeMiroir,
                    Groupe.NombreDioptresGroupe,
                    Groupe.RayonGroupe[1],
                    Groupe.RayonGroupe[2],
                    Groupe.IndiceVertGroupe[1],
                    Groupe.IndiceVertGroupe[2],
                    Reglages.IndiceLimite,
                    EstLigneSpectrale(LongueursOnde.LongueurOndeVerte)};
}

void TestSecondaire(const TValeurs& v)
{
    // Both the diameter DS and the distance d must exceed 1e-6; each call overwrites the flag, so
    // a form that calls this never keeps an earlier verdict.
    Validite.SecondaireDefini = v.DS > 1e-6 && v.d > 1e-6;
}

void CouleursLame(const TValeurs& v)
{
    // Only ever clears the flag; VerifieInstrument sets it to true first, so any one failing check
    // leaves it false for the whole pass.
    if (Groupe.IndiceRougeGroupe[1] < v.lim || Groupe.IndiceBleuGroupe[1] < v.lim)
        Validite.CouleursInstrumentCompletes = false;
}

// Row checks of the lens group; the Houghton correctors test radius and diameter against D.
// `sansDerniereEpaisseur`: the refractor's last thickness is the solved focus distance.
bool LignesGroupeValides(const TValeurs& v, bool houghton, bool sansDerniereEpaisseur)
{
    // With N at 0 the loop does not run and the rows count as valid.
    bool valide = true;
    for (int i = 1; i <= v.N; ++i)
    {
        // For Houghton correctors a radius under half the aperture counts as missing: with D =
        // 200, a radius of 90 fails and one of 110 passes.
        const bool rayonManquant =
            houghton ? std::abs(Groupe.RayonGroupe[i]) < v.D / 2 : EstRayonManquant(Groupe.RayonGroupe[i]);
        // With D = 200 a Houghton row needs a diameter of at least 160.
        const bool diametreManquant =
            houghton ? Groupe.DiametreGroupe[i] < 0.8 * v.D : EstDiametreManquant(Groupe.DiametreGroupe[i]);
        // The skipped last thickness is the one solved for the focus, so it may still be unset
        // when this runs.
        const bool epaisseurManquante =
            !(sansDerniereEpaisseur && i == v.N) && EstEpaisseurInvalide(Groupe.EpaisseurGroupe[i]);
        if (rayonManquant || epaisseurManquante || diametreManquant ||
            EstIndiceInutilisable(Groupe.IndiceVertGroupe[i]))
            valide = false;
        // A missing red or blue index only drops the three-colour flag; it never makes the rows
        // invalid.
        if (EstIndiceInutilisable(Groupe.IndiceRougeGroupe[i]) || EstIndiceInutilisable(Groupe.IndiceBleuGroupe[i]))
            Validite.CouleursInstrumentCompletes = false;
    }
    return valide;
}

// Axial coordinate of the plate's profiled face in the plate trace.
void PositionLame(const TValeurs& v)
{
    // Plates up to 90 thick get the fixed 100; thicker ones get twice the thickness, rounded, so
    // 120 gives 240.
    Instrument.CoteLame = v.t <= 90 ? 100 : static_cast<std::int32_t>(Round(2 * v.t));
}

void ConflitSchmidt()
{
    // Depends on DispositifValide from a VerifieDispositif run made before this check.
    Validite.ConflitGeometrique = Validite.DispositifValide && Dispositif.SommetDioptre[1] < 0;
}

// Smallest flat of the Newton forms and its collision with the lens device. A primary so fast
// that its focus lies within half an aperture of its sag has no flat that folds the beam: the
// instrument is then invalid rather than given a NaN or negative flat.
bool PlanNewton(const TValeurs& v)
{
    // With F1 - s <= D/2 the denominator 2 F1 - 2 s - D below would be zero or negative; this test
    // keeps it positive.
    const double s = FlecheSphere(2 * v.F1, v.D);
    if (2 * v.F1 < v.D / 2 || v.F1 - s <= v.D / 2)
    {
        Instrument.DiametreSecondaireMinimal = 0;
        return false;
    }
    // The focal ratio taken from the sag: F1 - s = 1000 with D = 200 gives 5, and recul = d / 99.
    const double ouverture = (v.F1 - s) / v.D;
    const double recul = v.d / (4 * ouverture * ouverture - 1);
    double largeur = v.DS;
    if (v.DS <= 1e-6)
    {
        // Example: 2 (F1 - s) = 2000, D = 200, d = 150 give 150 * 200 * (1/2200 + 1/1800), about
        // 30.3.
        Instrument.DiametreSecondaireMinimal =
            static_cast<float>(v.d * v.D * (1 / (2 * v.F1 - 2 * s + v.D) + 1 / (2 * v.F1 - 2 * s - v.D)));
        largeur = Instrument.DiametreSecondaireMinimal;
    }
    // Compares the flat's far edge along the axis, F1 - d plus half its width less recul, with the
    // device's first vertex.
    Validite.ConflitGeometrique =
        Validite.DispositifPresent && v.d > 1e-6 && (v.F1 - v.d) + largeur / 2 - recul > Dispositif.SommetDioptre[1];
    return true;
}

void ConflitMenisque(const TValeurs& v)
{
    // Overwrites any earlier conflict; a magnification under 0.1 is a conflict outright.
    Validite.ConflitGeometrique = Instrument.Grandissement < 0.1;
    // Reads the InstrumentValide just set by the MaksutovCassegrain branch; being valid there
    // needs R > 1 and r1, r2 < -1, so none of the divisors is zero.
    if (Validite.InstrumentValide && !Validite.ConflitGeometrique)
    {
        const double dn = static_cast<double>(v.n1) - v.n2;
        const double puissance = 2 / v.R + dn * dn * v.t / (v.n1 * v.r1 * v.r2) + dn * (1 / v.r1 - 1 / v.r2);
        if (puissance < 0)
            Validite.ConflitGeometrique = true;
    }
}

bool SchmidtValide(const TValeurs& v)
{
    // The aperture must lie between a third of the mirror and the mirror itself: with Dm = 300, D
    // must be over 100 and at most 300.
    bool valide = v.D > 1 && v.Dm > 1 && v.Dm >= v.D && v.D > v.Dm / 3 && v.F1 > 1;
    // Without a plate its thickness and glass are not checked.
    if (Instrument.ProfilLame != ProfilAucun)
        valide = valide && v.t > 1e-6 && v.n1 > v.lim && v.ligneVerte;
    return valide;
}

bool SchmidtVierge(const TValeurs& v)
{
    return v.D < 1 && v.Dm < 1 && v.R < 1 && v.t < 1e-6 && v.n1 < v.lim;
}

bool DeuxMiroirsValide(const TValeurs& v)
{
    // With F1 = 1000 the resulting focal length must exceed 1100.
    return v.D > 1 && v.F1 > 1 && v.F > 1.1 * v.F1 && std::abs(v.B) <= SeuilDegagementNonSaisi && v.DS > 1e-6;
}

bool DeuxMiroirsVierge(const TValeurs& v)
{
    return v.D < 1 && v.F1 < 1 && v.DS < 1 && v.F < 1;
}

bool VerreHoughtonValide(const TValeurs& v)
{
    // Either the first row's glass is usable at the green line, or that row is a diaphragm and its
    // index is at least 1.
    return (v.n1 > v.lim && v.ligneVerte) || (EstDiaphragme(v.r1) && v.n1 >= 1);
}

} // namespace

void VerifieInstrument()
{
    // Reset on each pass; the checks below only clear it, except the Houghton forms, which set it
    // again.
    Validite.CouleursInstrumentCompletes = true;
    const TValeurs v = LitValeurs();
    // References: each branch writes the Validite flags directly, and later calls in the same
    // branch read them.
    bool& valide = Validite.InstrumentValide;
    bool& vierge = Validite.InstrumentVierge;
    // Set only by the forms that judge their secondary: the others never keep an earlier form's or variant's.
    Validite.SecondaireDefini = false;

    switch (Instrument.TypeInstrument)
    {
    case TTypeInstrument::Aucun:
        valide = false;
        vierge = true;
        break;

    case TTypeInstrument::Newton:
        valide = v.D > 1 && v.F1 > 1;
        TestSecondaire(v);
        if (valide)
            valide = PlanNewton(v);
        else
            Instrument.DiametreSecondaireMinimal = 0;
        vierge = v.D < 1 && v.F1 < 1 && v.DS < 1 && v.d < 1;
        break;

    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::Gregory:
    case TTypeInstrument::DallKirkham:
        valide = DeuxMiroirsValide(v);
        TestSecondaire(v);
        vierge = DeuxMiroirsVierge(v);
        break;

    case TTypeInstrument::RitcheyChretien:
        valide = DeuxMiroirsValide(v) && !EstCoefficientACalculer(Instrument.CoefficientDeformationPrimaire) &&
                 !EstCoefficientACalculer(Instrument.CoefficientDeformationSecondaire);
        TestSecondaire(v);
        vierge = DeuxMiroirsVierge(v);
        break;

    case TTypeInstrument::Schwarzschild:
        valide = v.D > 1 && v.F1 > 1 && v.F > 1 && v.DS > 1e-6;
        TestSecondaire(v);
        vierge = DeuxMiroirsVierge(v);
        break;

    case TTypeInstrument::Schmidt:
        valide = SchmidtValide(v);
        PositionLame(v);
        ConflitSchmidt();
        CouleursLame(v);
        vierge = SchmidtVierge(v);
        break;

    case TTypeInstrument::SchmidtNewton:
    {
        TestSecondaire(v);
        // The flat's size if one is given; otherwise the aperture if the plate lies beyond the
        // primary's focus, else 0, which fails the next check.
        const double ouverture = v.DS > 1 ? v.DS : (v.Lp > v.F1 ? v.D : 0.0);
        valide = SchmidtValide(v) && ouverture > 1;
        // With no flat the plate must lie beyond F1, or at it when there is no plate; with one,
        // e.g. DS = 50, F1 = 1000, d = 200, Lp must exceed 825.
        if (!Validite.SecondaireDefini)
            valide = valide && (Instrument.ProfilLame == ProfilAucun ? v.Lp >= v.F1 : v.Lp > v.F1);
        else
            valide = valide && v.Lp > v.DS / 2 + v.F1 - v.d;
        PositionLame(v);
        ConflitSchmidt();
        CouleursLame(v);
        vierge = SchmidtVierge(v);
        break;
    }

    case TTypeInstrument::SchmidtCassegrain:
    {
        // Its primary's focal length follows from the radius, and the set-up of a design found incomplete sets it
        // to 0, which a later check would take for a focal length short enough: the check derives it.
        const std::optional<double> F1 = FocaleSchmidtDuRayon();
        // An empty optional makes the design invalid before it is dereferenced; && stops
        // evaluation first.
        valide = v.D > 1 && v.R > 1 && F1 && v.F > 1.1 * *F1 && std::abs(v.B) < SeuilDegagementNonSaisi &&
                 !(v.t <= 0.01 && Instrument.ProfilLame != ProfilAucun) && v.n1 > v.lim && v.ligneVerte;
        TestSecondaire(v);
        Validite.SansSecondaire = v.DS < 1e-6;
        PositionLame(v);
        // An invalid design that has a secondary loses its plate deformation coefficient.
        if (!valide && !Validite.SansSecondaire)
            Instrument.CoefficientDeformationLame = 0;
        CouleursLame(v);
        vierge = v.D < 1 && v.R < 1 && v.DS < 1 && v.F < 1 && v.t < 0.01 && v.n1 < v.lim;
        break;
    }

    case TTypeInstrument::Maksutov:
        valide = v.D > 1 && v.Dm > 1 && v.Dm >= v.D && v.R > 1 && v.t > 1e-6 && v.Lp > 1 && v.r1 < -1 && v.r2 < -1 &&
                 v.n1 > v.lim && v.ligneVerte && v.D > v.Dm / 3;
        CouleursLame(v);
        vierge = v.D < 1 && v.Dm < 1 && v.R < 1 && v.t < 1e-6 && v.Ls < 1 && v.Lp < 1 && v.r1 > -1 && v.r2 > -1 &&
                 v.n1 < v.lim;
        break;

    case TTypeInstrument::MaksutovNewton:
        valide = v.D > 1 && v.R > 1 && v.t > 1e-6 && v.Ls > 1 && v.Lp > 1 && v.r1 < -1 && v.r2 < -1 && v.n1 > v.lim &&
                 v.ligneVerte && v.DS > 1e-6 && v.d > 1e-6;
        TestSecondaire(v);
        // The focal length comes from the traced meniscus and mirror: until it is known there is no
        // flat to size, which is no fault of the design.
        if (valide && v.F1 > 1)
            valide = PlanNewton(v);
        else
            Instrument.DiametreSecondaireMinimal = 0;
        CouleursLame(v);
        vierge = v.D < 1 && v.R < 1 && v.F < 1 && v.t < 1e-6 && v.Ls < 1 && v.Lp < 1 && v.r1 > -1 && v.r2 > -1 &&
                 v.n1 < v.lim && v.DS <= 1 && v.d <= 1;
        break;

    case TTypeInstrument::MaksutovCassegrain:
        if (!Instrument.SecondaireSurMenisque)
        {
            valide = v.D > 1 && v.R > 1 && v.F > 1.1 * v.F1 && std::abs(v.B) < SeuilDegagementNonSaisi && v.t > 1e-6 &&
                     v.h > 1 && v.Lp > 1 && v.r1 < -1 && v.r2 < -1 && v.n1 > v.lim && v.ligneVerte && v.DS > 1e-6;
            TestSecondaire(v);
            vierge = v.D < 1 && v.R < 1 && v.F < 1 && std::abs(v.B) > SeuilDegagementNonSaisi && v.h <= 1 &&
                     v.t <= 1e-6 && v.DS <= 1 && Instrument.EpaisseurSecondaire <= 0.1 &&
                     Instrument.CoefficientDeformationSecondaire <= 1e-6 && v.Lp <= 1 && v.r1 >= -1 && v.r2 >= -1 &&
                     v.d <= 1;
        }
        else
        {
            valide = v.D > 1 && v.R > 1 && v.t > 1e-6 && v.Lp > 1 && v.r1 < -1 && v.r2 < -1 && v.n1 > v.lim &&
                     v.ligneVerte && v.DS > 1e-6;
            vierge = v.D < 1 && v.R < 1 && v.F < 1 && v.t < 1e-6 && v.Ls < 1 && v.Lp < 1 && v.r1 > -1 && v.r2 > -1 &&
                     v.DS < 1 && v.d < 1;
        }
        ConflitMenisque(v);
        CouleursLame(v);
        break;

    case TTypeInstrument::Lunette:
    {
        // The first row's radius and diameter must exceed 1 in size and there must be at least one
        // row.
        valide = std::abs(v.r1) > 1 && std::abs(Groupe.DiametreGroupe[1]) > 1 && v.N >= 1;
        valide = LignesGroupeValides(v, false, true) && valide;
        valide = valide && (v.n1 > v.lim || (EstDiaphragme(v.r1) && v.n2 > v.lim));
        // The last row's green index must be below the limit.
        valide = valide && v.ligneVerte && Groupe.IndiceVertGroupe[static_cast<std::size_t>(v.N)] < v.lim;
        // An invalid refractor has its focal length zeroed.
        if (!valide)
            Instrument.FocalePrimaire = 0;
        vierge = v.N < 1 && std::abs(v.r1) < 1 && std::abs(Groupe.DiametreGroupe[1]) < 1 &&
                 Groupe.IndiceRougeGroupe[1] < v.lim && v.n1 < v.lim && Groupe.IndiceBleuGroupe[1] < v.lim;
        break;
    }

    case TTypeInstrument::KlevtsovCassegrain:
        valide = v.D > 1 && v.R > 1 && v.Ls > 1 && v.DS > 1e-6 && v.R2 > 1 && v.h > 1;
        // The lens group is optional here: its rows and glass are checked only when rows exist.
        if (v.N > 0)
        {
            valide = LignesGroupeValides(v, false, false) && valide;
            valide = valide && v.n1 > v.lim && v.ligneVerte;
        }
        vierge = v.D < 1 && v.R < 1 && v.Ls < 1 && v.DS < 1 && v.n1 < v.lim && v.R2 <= 1;
        break;

    case TTypeInstrument::LurieHoughton:
        valide = v.D > 1 && v.Dm > v.D && v.R > 1 && v.d > 1 && v.DS > 1e-6 && v.N >= 2;
        TestSecondaire(v);
        Validite.CouleursInstrumentCompletes = true;
        valide = LignesGroupeValides(v, true, false) && valide;
        valide = valide && VerreHoughtonValide(v);
        if (valide)
            Validite.ConflitGeometrique = Systeme.PositionFoyer - v.d > Instrument.DistanceApresGroupe;
        vierge = v.D < 1 && v.Dm < 1 && v.R < 1 && v.DS < 1e-6 && v.n1 < v.lim;
        break;

    case TTypeInstrument::HoughtonCassegrain:
        valide = v.D > 1 && v.R > 1 && v.F > 1 && v.h > 1 && v.B < SeuilDegagementNonSaisi && v.DS > 1e-6 && v.N >= 2;
        TestSecondaire(v);
        Validite.CouleursInstrumentCompletes = true;
        valide = LignesGroupeValides(v, true, false) && valide;
        // The last row's thickness must be at least the aperture.
        valide = valide && Groupe.EpaisseurGroupe[static_cast<std::size_t>(v.N)] >= v.D;
        valide = valide && VerreHoughtonValide(v);
        if (valide)
            Validite.ConflitGeometrique = Instrument.FocaleEffective <= v.R / 2;
        vierge = v.D < 1 && v.F < 1 && v.R < 1 && v.B < 1 && v.h < 1 && v.DS < 1e-6 && v.n1 < v.lim;
        break;
    }
}

void VerifieDispositif()
{
    // A row count out of its range (a damaged file) is brought back before any loop reads rows.
    Dispositif.NombreDioptres = std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
    // After the clamp n is at least 1, so row 1 and row n exist and the loop runs at least once.
    const int n = Dispositif.NombreDioptres;
    const TDioptre& P = Dispositif;

    bool valide = EstLigneSpectrale(LongueursOnde.LongueurOndeVerte);
    bool troisCouleurs = true;
    for (int i = 1; i <= n; ++i)
    {
        // Row i's medium index is stored at i + 1; an infinite thickness is accepted only on the
        // last row, which makes the device afocal.
        if (EstRayonManquant(P.RayonDioptre[i]) || EstEpaisseurInvalide(P.EpaisseurDioptre[i]) ||
            (i < n && EstEpaisseurInfinie(P.EpaisseurDioptre[i])) || EstDiametreManquant(P.DiametreDioptre[i]) ||
            EstIndiceInutilisable(P.IndiceVert[i + 1]))
            valide = false;
        if (EstIndiceInutilisable(P.IndiceRouge[i + 1]) || EstIndiceInutilisable(P.IndiceBleu[i + 1]))
            troisCouleurs = false;
    }
    // Three colours also need a valid device and at least one of the red and blue wavelengths set.
    troisCouleurs =
        valide && troisCouleurs && (LongueursOnde.LongueurOndeRouge > 0 || LongueursOnde.LongueurOndeBleue > 0);

    Validite.DispositifValide = valide;
    // Present when there is more than one row or any field of the first row holds a value.
    Validite.DispositifPresent = n > 1 || std::abs(P.RayonDioptre[1]) >= 0.01 || P.EpaisseurDioptre[1] >= 0 ||
                                 P.DiametreDioptre[1] >= 0.1 || P.IndiceRouge[2] >= 1 || P.IndiceVert[2] >= 1 ||
                                 P.IndiceBleu[2] >= 1;
    Validite.SystemeAfocal = EstEpaisseurInfinie(P.EpaisseurDioptre[n]);

    // In a Schmidt camera the device sits in the beam in front of the mirror and obstructs it.
    if (Instrument.TypeInstrument == TTypeInstrument::Schmidt && Validite.DispositifValide &&
        Validite.DispositifPresent)
    {
        // The widest surface; on a tie the first one is kept, since the comparison is strict.
        int j = 1;
        for (int i = 2; i <= n; ++i)
            if (P.DiametreDioptre[i] > P.DiametreDioptre[j])
                j = i;
        double longueur = 0;
        for (int i = j; i <= n; ++i)
            longueur += P.EpaisseurDioptre[i];
        // TesteObstructionSchmidt reads these two values as the obstruction's diameter and its
        // distance from the focus, so the device shadows the beam from its widest surface onward.
        Instrument.DiametreSecondaire = static_cast<float>(P.DiametreDioptre[j]);
        Instrument.DistanceSecondaireFoyer = longueur;
    }

    // Reads CouleursInstrumentCompletes as VerifieInstrument last left it.
    Validite.TroisCouleursPossibles = troisCouleurs && Validite.CouleursInstrumentCompletes;
}

void VerifieValidite()
{
    // The first pass gives VerifieInstrument the device flags it reads; the second uses the
    // instrument's colour flag and takes the Schmidt secondary values again.
    VerifieDispositif();
    VerifieInstrument();
    VerifieDispositif();
}
