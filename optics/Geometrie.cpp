// The instrument's overall length and transverse extent, form by form, from the solved system.
#include "optics/Geometrie.h"

#include <algorithm>
#include <cmath>

#include "optics/DiametreDispositif.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"

// A primary thickness under 1 mm is taken as not given and replaced by a tenth of the mirror's
// diameter. For example, a 200 mm mirror gives 20 mm.
double EpaisseurBordPrimaireSchmidt()
{
    return Instrument.EpaisseurPrimaire >= 1 ? Instrument.EpaisseurPrimaire : Instrument.DiametreMiroir / 10;
}

namespace {

constexpr double SeuilSansSecondaire = 1e-6; // a flat distance at or below it: no flat

// The last device row, as the geometry reads it.
struct TFinDispositif
{
    double Sommet; // V_N
    double Fleche; // sag of the last surface when it bulges towards the image, else 0
    double Epaisseur;
};

// The surface count is clamped to 1..NombreMaxDioptres, so the index stays inside the device
// tables even for a count of zero or too many. The sag counts only when the radius is positive.
TFinDispositif DernierDioptre()
{
    const int n = std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
    const double rayon = Dispositif.RayonDioptre[n];
    return {Dispositif.SommetDioptre[n], rayon > 0.0 ? FlecheSphere(rayon, Dispositif.DiametreDioptre[n]) : 0.0,
            Dispositif.EpaisseurDioptre[n]};
}

// Where the optical train ends behind the instrument: the device's last vertex, its sag, and its
// distance to the image unless the output is parallel.
double FinDuDispositif()
{
    const TFinDispositif fin = DernierDioptre();
    // The last row's thickness is its distance to the image, so it is dropped when the output is
    // parallel and there is no image to reach.
    return fin.Fleche + fin.Sommet + (Validite.SystemeAfocal ? 0.0 : fin.Epaisseur);
}

// The value a form gives `FinDispositif`: `sansDispositif` alone; with a device, the device's end
// measured from the primary's vertex (`origineFoyer` false) or from its focus (true).
void FixeFinDispositif(double sansDispositif, bool origineFoyer)
{
    if (!Validite.DispositifPresent)
    {
        Instrument.FinDispositif = sansDispositif;
    }
    else
    {
        // Measured from the primary's focus, the same device end comes out F1 shorter.
        Instrument.FinDispositif = FinDuDispositif() - (origineFoyer ? Instrument.FocalePrimaire : 0.0);
    }
}

// The bottom of the tube: the device's end when it lies beyond the primary's back, else the back.
double Fond()
{
    const double fin = Instrument.FinDispositif;
    // A device end at or above SeuilEpaisseurInfinie, or one not beyond the primary's back, leaves
    // the bottom at the primary's thickness.
    return (Instrument.EpaisseurPrimaire < fin && fin < SeuilEpaisseurInfinie) ? fin : Instrument.EpaisseurPrimaire;
}

bool AvecRenvoi()
{
    return Instrument.DistanceSecondaireFoyer > SeuilSansSecondaire;
}

// Sideways, a folded focus stands out of the tube by the flat's distance plus the image shift, or
// for a parallel output by the device's length beyond it.
double EncombrementRenvoi(double diametre)
{
    const double d = Instrument.DistanceSecondaireFoyer;
    if (Validite.SystemeAfocal)
    {
        // With a parallel output, the overhang is the device's last vertex less the
        // primary-to-flat distance F1 − d.
        return diametre / 2.0 + DernierDioptre().Sommet - (Instrument.FocalePrimaire - d);
    }
    return diametre / 2.0 + d + Systeme.DecalageFoyer;
}

// Smallest flat passing the on-axis beam at distance d before the focus, with the primary's sag s.
// Zero when the mirror is too fast for the formula (the validity check refuses such a design).
float FlatMinimal(double s)
{
    const double d = Instrument.DistanceSecondaireFoyer;
    const double D = Instrument.DiametreEntree;
    const double deuxF = 2.0 * (Instrument.FocalePrimaire - s);
    // With s taken as 0, F1 = 1000, D = 200 and d = 100, the width is 100·200·(1/2200 + 1/1800) ≈
    // 20.2 mm.
    if (deuxF - D <= 0.0)
        return 0.0f;
    return static_cast<float>(d * D * (1.0 / (deuxF + D) + 1.0 / (deuxF - D)));
}

void LongueurNewtonAvecRenvoi()
{
    CalculeDiametreMaximalDispositif();
    const double D = Instrument.DiametreEntree;
    const double d = Instrument.DistanceSecondaireFoyer;
    const double s = FlecheSphere(Instrument.RayonCourburePrimaire, D);
    // The focal ratio, with the focal length reduced by the sag.
    const double ouverture = (Instrument.FocalePrimaire - s) / D;
    Instrument.LongueurInstrument = Instrument.FocalePrimaire + Instrument.EpaisseurPrimaire - d;
    Instrument.DiametreSecondaireMinimal = FlatMinimal(s);
    // This is 4N² − 1, which is zero or negative for N ≤ 1/2. In that case the length stays F1 +
    // Ep − d, with no term for the flat's edge or the device.
    const double denominateur = 4.0 * ouverture * ouverture - 1.0;
    if (denominateur <= 0.0)
        return;
    // The flat's far edge, beyond the axis, or the device if it reaches further.
    const double v = d / denominateur;
    const double w = std::max<double>(Instrument.DiametreSecondaire, Instrument.DiametreSecondaireMinimal);
    // The flat's half width, plus its thickness seen at 45° (Es/√2), less v.
    const double bord = w / 2.0 + Instrument.EpaisseurSecondaire / std::sqrt(2.0) - v;
    const double demiDispositif = Instrument.DiametreMaximalDispositif / 2.0;
    // The tube must clear whichever reaches further sideways: half the widest device element or
    // the flat's far edge.
    Instrument.LongueurInstrument += demiDispositif >= bord ? demiDispositif : bord;
}

void LongueurCassegrain()
{
    CalculeDiametreMaximalDispositif();
    const double z = Fond();
    const double es = Instrument.EpaisseurSecondaire;
    const double flecheSecondaire = FlecheSphere(Instrument.RayonCourbureSecondaire, Instrument.DiametreSecondaire);
    // Starts from the device's first centre less the secondary's radius, then adds the secondary's
    // thickness and the bottom of the tube.
    double longueur = (Dispositif.CentreDioptre[0] - Instrument.RayonCourbureSecondaire) + es + z;
    // A secondary whose sag exceeds its thickness stands out by the difference.
    if (es < flecheSecondaire)
        longueur += flecheSecondaire - es;
    // When the device ends short of the back focus, the tube is lengthened to reach it.
    if (Instrument.FinDispositif < Instrument.DegagementFoyer)
    {
        longueur += Instrument.DegagementFoyer - Instrument.EpaisseurPrimaire;
    }
    // A plate lying further out than the secondary sets the length instead.
    Instrument.LongueurInstrument = std::max(longueur, Instrument.DistanceLameMiroir + Instrument.EpaisseurLame + z);
}

void LongueurSansSecondaire()
{
    // The edge thickness less the sag of the sphere over the mirror's diameter gives the thickness
    // at the centre.
    const double epaisseur =
        EpaisseurBordPrimaireSchmidt() - FlecheSphere(Instrument.RayonCourburePrimaire, Instrument.DiametreMiroir);
    const double foyer = epaisseur + Instrument.FocaleEffective + Systeme.DecalageFoyer;
    // Whichever lies further out sets the length: the image (traced focal length plus shift) or
    // the plate's outer face.
    Instrument.LongueurInstrument = Instrument.DistanceLameMiroir <= foyer
                                        ? foyer
                                        : Instrument.DistanceLameMiroir + epaisseur + Instrument.EpaisseurLame;
}

void GeometrieLunette()
{
    // The group count is clamped to the table size; a count of zero leaves the lateral extent at
    // 0.
    const int n = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    double plusLarge = 0.0;
    for (int i = 1; i <= n; ++i)
        plusLarge = std::max(plusLarge, Groupe.DiametreGroupe[i]);
    Instrument.DistanceApresGroupe = Systeme.PositionFoyer;
    Instrument.LongueurInstrument = Instrument.DistanceApresGroupe;
    // The total length comes from the group's own layout, apart from the length measured from the
    // focus.
    Instrument.LongueurTotale = LongueurGroupe();
    Instrument.FinDispositif = Systeme.DecalageFoyer;
    // With a parallel output from a device, the length runs to the device's last vertex plus its
    // sag instead of to the focus.
    if (Validite.DispositifPresent && Validite.SystemeAfocal)
    {
        const TFinDispositif fin = DernierDioptre();
        Instrument.FinDispositif = fin.Fleche;
        Instrument.LongueurInstrument = fin.Sommet;
    }
    Instrument.LongueurInstrument += Instrument.FinDispositif;
    Instrument.EncombrementLateral = plusLarge;
}

void FinKlevtsov()
{
    // Starts from the traced focus position, which is used when a device is present.
    Instrument.FinDispositif = Systeme.PositionFoyer;
    if (!Validite.DispositifPresent)
    {
        Instrument.FinDispositif = Instrument.DegagementFoyer + Systeme.DecalageFoyer;
        return;
    }
    const TFinDispositif fin = DernierDioptre();
    // As in FinDuDispositif, only the part of the last surface's sag that exceeds its thickness
    // reaches beyond the focus.
    if (fin.Fleche > fin.Epaisseur)
        Instrument.FinDispositif += fin.Fleche - fin.Epaisseur;
    Instrument.FinDispositif += Systeme.DecalageFoyer;
    // With a parallel output, the device's last vertex replaces everything computed above.
    if (Validite.SystemeAfocal)
        Instrument.FinDispositif = fin.Sommet;
}

// Sag of the Houghton corrector's first face when it is hollow towards the sky.
double FlecheCorrecteur()
{
    // A radius that is zero or positive adds no sag.
    return Groupe.RayonGroupe[1] < 0.0 ? FlecheSphere(Groupe.RayonGroupe[1], Groupe.DiametreGroupe[1]) : 0.0;
}

// Preparation of a reference trace in the main colour, then the solve.
void ResoutEnVert()
{
    // One colour, on-axis field and a reference ray: the solve finds the green focus that every
    // length below is measured against.
    Systeme.NombreCouleurs = 1;
    AppliqueIndices();
    Rayon.SinusAngleChamp = 0.0;
    Rayon.CosinusAngleChamp = 1.0;
    Rayon.AngleChamp = 0.0;
    // The first medium is given the air index at the green wavelength before the trace indices are
    // copied.
    Dispositif.IndiceVert[1] = IndiceAir(LongueursOnde.LongueurOndeVerte);
    const int n = std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
    // Indices 0 and n+1 are included: the media before the first surface and after the last.
    for (int k = 0; k <= n + 1; ++k)
        Dispositif.IndiceTrace[k] = Dispositif.IndiceVert[k];
    for (int k = 1; k <= NombreMaxDioptresGroupe; ++k)
        Groupe.IndiceTraceGroupe[k] = Groupe.IndiceVertGroupe[k];
    Rayon.RayonPerdu = false;
    Rayon.EstRayonReference = true;
    PrepareSysteme();
}

bool Calculable()
{
    // A design whose device is present but invalid is not measured.
    return Validite.InstrumentValide && !Systeme.CalculEchoue &&
           (Validite.DispositifValide || !Validite.DispositifPresent);
}

} // namespace

void CalculeGeometrieInstrument()
{
    // Zeroed first, so a design that cannot be computed reports a length of 0.
    Instrument.LongueurInstrument = 0.0;
    Validite.ConflitGeometrique = false;
    if (!Calculable())
        return;
    ResoutEnVert();
    // Checked again after the solve, which can change the flags Calculable reads.
    if (!Calculable())
        return;

    const double D = Instrument.DiametreEntree;
    const double Dm = Instrument.DiametreMiroir;
    const double F1 = Instrument.FocalePrimaire;
    const double Ep = Instrument.EpaisseurPrimaire;
    const double Es = Instrument.EpaisseurSecondaire;
    const double t = Instrument.EpaisseurLame;
    const double B = Instrument.DegagementFoyer;
    const double dec = Systeme.DecalageFoyer;
    const float Lp = Instrument.DistanceLameMiroir;
    const float Ls = Instrument.DistanceDiaphragmeMiroir;

    switch (Instrument.TypeInstrument)
    {
    case TTypeInstrument::Aucun: return;
    case TTypeInstrument::Newton:
        if (!AvecRenvoi())
        {
            // With no flat, the tube runs to the focus (or, for a parallel output, to the device's
            // last vertex) plus the primary's thickness.
            Instrument.LongueurInstrument = Validite.SystemeAfocal ? DernierDioptre().Sommet + Ep : F1 + dec + Ep;
            Instrument.EncombrementLateral = D;
            return;
        }
        // The Newton measures the device's end from the primary focus.
        FixeFinDispositif(dec, true);
        LongueurNewtonAvecRenvoi();
        Instrument.EncombrementLateral = EncombrementRenvoi(D);
        return;
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::RitcheyChretien:
    case TTypeInstrument::DallKirkham:
        // The Cassegrain forms measure the back focus plus shift from the primary's vertex.
        FixeFinDispositif(B + dec, false);
        LongueurCassegrain();
        Instrument.EncombrementLateral = D;
        return;
    case TTypeInstrument::Gregory:
        FixeFinDispositif(B + dec, false);
        // The Gregory's secondary sits beyond the primary focus, so the focus-to-secondary
        // distance and the secondary's thickness add to F1.
        Instrument.LongueurInstrument = F1 + Instrument.DistanceSecondaireFoyer + Es + Fond();
        if (Instrument.FinDispositif < B)
            Instrument.LongueurInstrument += B - Ep;
        Instrument.EncombrementLateral = D;
        return;
    case TTypeInstrument::Schmidt:
        // Plate distance, plus the mirror's thickness less its sag, plus the plate's thickness.
        Instrument.LongueurInstrument = Lp + Ep - FlecheSphere(Instrument.RayonCourburePrimaire, Dm) + t;
        Instrument.EncombrementLateral = Dm;
        return;
    case TTypeInstrument::SchmidtNewton:
        if (AvecRenvoi())
        {
            FixeFinDispositif(dec, true);
            CalculeDiametreMaximalDispositif();
            // The minimal flat is figured with the sag over the entrance diameter, not the
            // mirror's diameter.
            Instrument.DiametreSecondaireMinimal = FlatMinimal(FlecheSphere(Instrument.RayonCourburePrimaire, D));
        }
        Instrument.LongueurInstrument =
            Lp + EpaisseurBordPrimaireSchmidt() - FlecheSphere(Instrument.RayonCourburePrimaire, Dm) + t;
        if (!AvecRenvoi())
        {
            Instrument.EncombrementLateral = Dm;
        }
        else if (Validite.SystemeAfocal)
        {
            Instrument.EncombrementLateral = EncombrementRenvoi(Dm);
        }
        else
        {
            // A folded focus that stays inside the tube leaves the mirror's diameter as the
            // extent.
            Instrument.EncombrementLateral = std::max(EncombrementRenvoi(Dm), Dm);
        }
        return;
    case TTypeInstrument::SchmidtCassegrain:
        FixeFinDispositif(B + dec, false);
        LongueurCassegrain();
        if (Validite.SansSecondaire)
            LongueurSansSecondaire();
        Instrument.EncombrementLateral = Dm;
        return;
    case TTypeInstrument::Maksutov:
    case TTypeInstrument::MaksutovNewton:
        if (AvecRenvoi())
            FixeFinDispositif(dec, true);
        // Ls is a float, so this sum is formed in single precision before being stored as a
        // double.
        Instrument.LongueurInstrument = Ls + static_cast<float>(Ep);
        Instrument.EncombrementLateral = AvecRenvoi() ? EncombrementRenvoi(std::max(D, Dm)) : std::max(D, Dm);
        return;
    case TTypeInstrument::MaksutovCassegrain:
    {
        FixeFinDispositif(B + dec, false);
        const double fin = Instrument.FinDispositif;
        // A device end that is not beyond the primary's back, or that lies at or above the
        // threshold, leaves the length at plate distance plus primary and plate thicknesses.
        if (fin <= Ep || fin >= SeuilEpaisseurInfinie)
        {
            Instrument.LongueurInstrument = Lp + static_cast<float>(Ep) + static_cast<float>(t);
        }
        else
        {
            // Otherwise the device's end replaces the primary's thickness, and the first meniscus
            // face's sag over D is added.
            Instrument.LongueurInstrument = Lp + static_cast<float>(FlecheSphere(Instrument.RayonMenisque1, D)) +
                                            static_cast<float>(t) + static_cast<float>(fin);
        }
        Instrument.EncombrementLateral = std::max(D, Dm);
        return;
    }
    case TTypeInstrument::Lunette: GeometrieLunette(); return;
    case TTypeInstrument::Schwarzschild:
        Instrument.LongueurInstrument = F1 + Instrument.DistanceFoyerPrimaireSecondaire + Ep + Es;
        // Its concave secondary may be the wider mirror.
        Instrument.EncombrementLateral = std::max<double>(D, Instrument.DiametreSecondaire);
        return;
    case TTypeInstrument::KlevtsovCassegrain:
        FinKlevtsov();
        // The group's first vertex, plus the bottom of the tube, plus whichever of the secondary's
        // thickness or sag is larger.
        Instrument.LongueurInstrument =
            Groupe.SommetGroupe[0] + Fond() +
            std::max(Es, FlecheSphere(Instrument.RayonCourbureSecondaire, Instrument.DiametreSecondaire));
        Instrument.EncombrementLateral = D;
        return;
    case TTypeInstrument::LurieHoughton:
        FixeFinDispositif(dec, true);
        // The corrector's hollow first face adds its sag to the length.
        Instrument.LongueurInstrument = Ls + static_cast<float>(Ep) + static_cast<float>(FlecheCorrecteur());
        Instrument.EncombrementLateral = AvecRenvoi() ? EncombrementRenvoi(D) : D;
        return;
    case TTypeInstrument::HoughtonCassegrain:
        FixeFinDispositif(B + dec, false);
        // Here the same sag is taken off, and the tube's bottom is used in place of the primary's
        // thickness.
        Instrument.LongueurInstrument = Ls - static_cast<float>(FlecheCorrecteur()) + static_cast<float>(Fond());
        Instrument.EncombrementLateral = std::max(D, Dm);
        return;
    }
}
