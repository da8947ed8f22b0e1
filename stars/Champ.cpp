// The field analysis: chief ray and a fan of 144 rays per position and colour pass, reduced to the largest image
// dimension; the luminosity, the eye pupil and the memorised curve.
#include "stars/Champ.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "optics/Eclairement.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/Sentinelles.h"
#include "optics/TraceRayon.h"
#include "platform/Bip.h"
#include "stars/EtatEtoiles.h"
#include "stars/MecaniqueEtoiles.h"

namespace {

constexpr double Pi = std::numbers::pi;
// 10800 / π is the number of arcminutes (180 × 60 / π) in a radian.
constexpr double MinutesParRadian = 10800.0 / Pi;
constexpr int Anneaux = 12;
// One centre point and 11 further rings of 13 azimuths give 1 + 11 × 13 = 144 fan rays.
constexpr int Azimuts = 13;
// The eye-pupil search stops at this many trial distances, keeping the last one.
constexpr int LimitePupille = 10000;

// The last surface's slot, held within 1..NombreMaxDioptres, so an empty device still reads slot
// 1.
int DernierDioptre()
{
    return std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
}

// Clamping keeps rounding just past ±1 from giving NaN.
double AsinBorne(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0));
}

bool EstForme(std::initializer_list<TTypeInstrument> formes)
{
    return std::find(formes.begin(), formes.end(), Instrument.TypeInstrument) != formes.end();
}

// A copy of the current ray's emergent point and direction.
TRayonEmergent RayonEmergent()
{
    return {Rayon.XRayon, Rayon.YRayon, Rayon.ZRayon, Rayon.LRayon, Rayon.MRayon, Rayon.NRayon};
}

// The chief image H of the position's chief ray, already traced; false when it misses the curved image surface.
bool ImagePrincipale(double& H)
{
    if (Validite.SystemeAfocal)
    {
        // Afocal: H is the emergent angle asin(L), and 0 on axis.
        H = Rayon.AngleChamp == 0.0 ? 0.0 : AsinBorne(Rayon.LRayon);
    }
    else if (Instrument.ChampCourbe)
    {
        const double R = Instrument.RayonCourburePrimaire;
        const double rho = R - Instrument.FocalePrimaire - Systeme.DecalageFoyer;
        const double x = Rayon.XRayon, y = Rayon.YRayon, z = Rayon.ZRayon - R;
        const double b = 2.0 * (x * Rayon.LRayon + y * Rayon.MRayon + z * Rayon.NRayon);
        const double delta = b * b - 4.0 * (x * x + y * y + z * z - rho * rho);
        if (!(delta >= 0.0))
        {
            Rayon.RayonBloque = true;
            MessageBeep(BipDefaut);
            return false;
        }
        const double t = (-b - std::sqrt(delta)) / 2.0;
        EtatEtoiles.Etoiles.PointImagePrincipal = {x + t * Rayon.LRayon, y + t * Rayon.MRayon, z + t * Rayon.NRayon};
        // Measured on the sphere's own radius R - F1 - dF, where the star views use R - F1.
        H = AsinBorne(EtatEtoiles.Etoiles.PointImagePrincipal[0] / (R - Instrument.FocalePrimaire)) * rho;
    }
    else
    {
        // Flat field: the ray is carried along its direction to the plane z = PositionFoyer +
        // DecalageFoyer, and H is its x there.
        H = Rayon.XRayon + Rayon.LRayon * (Systeme.PositionFoyer + Systeme.DecalageFoyer - Rayon.ZRayon) / Rayon.NRayon;
    }
    return true;
}

double TailleUnites(const TEtenduesTache& etendues)
{
    // Afocal spot sizes are converted from radians to arcminutes. Other sizes stay in the model's
    // length units.
    return Validite.SystemeAfocal ? etendues.Taille() * MinutesParRadian : etendues.Taille();
}

} // namespace

// Splits by the meridional offset's sign. Negative offsets update MMin and CarreRn, the others
// MMax and CarreRp. Every point updates SMax with |s|. Taille takes the largest of 2 SMax, MMax −
// MMin and sqrt(CarreRn + CarreRp). From zeroed fields, points (−0.3, 0.4) and (0.6, 0) give 0.8,
// 0.9 and about 0.78, so 0.9.
void TEtenduesTache::Ajoute(double m, double s)
{
    const double carre = m * m + s * s;
    if (m < 0.0)
    {
        MMin = std::min(MMin, m);
        CarreRn = std::max(CarreRn, carre);
    }
    else
    {
        MMax = std::max(MMax, m);
        CarreRp = std::max(CarreRp, carre);
    }
    SMax = std::max(SMax, std::abs(s));
}

// Merging keeps each extreme, so Taille of the merge covers the spots of all merged colours
// together.
void TEtenduesTache::Combine(const TEtenduesTache& autre)
{
    MMin = std::min(MMin, autre.MMin);
    CarreRn = std::max(CarreRn, autre.CarreRn);
    SMax = std::max(SMax, autre.SMax);
    CarreRp = std::max(CarreRp, autre.CarreRp);
    MMax = std::max(MMax, autre.MMax);
}

double TEtenduesTache::Taille() const
{
    return std::max({2.0 * SMax, MMax - MMin, std::sqrt(CarreRn + CarreRp)});
}

// Position j lies at j/20 of the field radius: j = 10 is half. With a 30′ angular radius that
// gives 15′ = 15π/10800 ≈ 0.00436 rad. Afocal: the apparent field in degrees, divided by the
// magnification G, or 0 when G is 0. Linear: atan(fraction × radius / effective focal length).
double AngleChampPosition(int j, bool afocal)
{
    const double fraction = j / 20.0;
    if (afocal)
    {
        const double G = Systeme.GrossissementAfocal;
        return G != 0.0 ? fraction * Reglages.RayonChampAfocal * Pi / 180.0 / G : 0.0;
    }
    if (Reglages.ChampLineaire)
        return std::atan(fraction * Reglages.RayonChampLineaire / Instrument.FocaleEffective);
    return fraction * Reglages.RayonChampAngulaire * Pi / 10800.0;
}

TEventailChamp EventailChamp()
{
    TEventailChamp eventail{};
    for (int k = 0, i = 0; k < Anneaux; ++k)
        for (int a = 0; a < (k == 0 ? 1 : Azimuts); ++a, ++i)
        {
            // Ring k has radius k × D / 22, so ring 11 lies at half the entrance diameter, the
            // pupil's edge. Azimuths go from 0 to 180° in 15° steps, so the fan covers one half of
            // the pupil. Only ring 0 is a single point.
            const double rayon = k * Instrument.DiametreEntree / 22.0;
            eventail[static_cast<std::size_t>(i)] = {std::cos(a * Pi / 12.0) * rayon, std::sin(a * Pi / 12.0) * rayon};
        }
    return eventail;
}

// Each position traces the chief ray in colour 1 from the pupil's centre and records whether it
// failed. It then takes H and a position value: apparent degrees (afocal), image height (linear
// field) or arcminutes. Each colour pass then traces the fan. Returns HorsChamp at the first chief
// image or ray image that misses; positions after it keep their earlier results.
TIssueChamp CalculeAnalyseChamp()
{
    const bool afocal = Validite.SystemeAfocal;
    if (afocal && Systeme.GrossissementAfocal == 0.0)
        return TIssueChamp::GrossissementNul;
    const int passes = Systeme.NombreCouleurs == 3 ? 3 : 1;
    const TEventailChamp eventail = EventailChamp();
    for (int j = 0; j < NombrePositionsChamp; ++j)
    {
        TResultatChamp& resultat = EtatEtoiles.ResultatsChamp[static_cast<std::size_t>(j)];
        const double u = AngleChampPosition(j, afocal);
        FixeAngleChamp(u);
        std::array<TEtenduesTache, 3> etendues{};

        ChargeIndicesCouleur(1);
        Rayon.EstRayonReference = true;
        Rayon.XDepart = 0.0;
        Rayon.YDepart = 0.0;
        EffaceDrapeauxRayon();
        TraceRayon();
        EtatEtoiles.EchecRayonPrincipal[static_cast<std::size_t>(j)] = Rayon.RayonPerdu;
        double H = 0.0;
        if (!ImagePrincipale(H))
            return TIssueChamp::HorsChamp;
        Systeme.HauteurImagePrincipale = H;
        if (afocal)
            resultat.Position = std::abs(u * Systeme.GrossissementAfocal) * 180.0 / Pi;
        else if (Reglages.ChampLineaire)
            resultat.Position = std::abs(H);
        else
            resultat.Position = u * MinutesParRadian;

        Rayon.EstRayonReference = false;
        int arrives = 0;
        // Emergent rays are kept only for even positions, stored at slot j / 2.
        // CalculePupilleOculaire reads them.
        const bool gardee = j % 2 == 0;
        for (int passe = 1; passe <= passes; ++passe)
        {
            if (passe > 1)
                ChargeIndicesCouleur(passe);
            auto& emergents =
                EtatEtoiles.RayonsEmergentsChamp[static_cast<std::size_t>(j / 2)][static_cast<std::size_t>(passe - 1)];
            // The fan's rays are independent: they go through the tracer eight at a time, which more than halves
            // the time of a long lens device, and come out exactly as one at a time.
            static_assert(RayonsEventailChamp % RayonsEnSemble == 0);
            for (std::size_t debut = 0; debut < eventail.size(); debut += RayonsEnSemble)
            {
                const bool complet = TraceRayonsEnSemble(
                    RayonsEnSemble,
                    [&](int k) {
                        const auto& point = eventail[debut + static_cast<std::size_t>(k)];
                        Rayon.XDepart = point[0];
                        Rayon.YDepart = point[1];
                        Rayon.ArretGroupe = false;
                        EffaceDrapeauxGrille();
                    },
                    [&](int k) {
                        // A stopped or lost ray counts as not arrived, and its kept slot is
                        // cleared. Returning false ends the batch incomplete, which ends the whole
                        // analysis with HorsChamp.
                        const bool arrive = !RayonArrete(Rayon) && !Rayon.RayonPerdu;
                        if (gardee)
                            emergents[debut + static_cast<std::size_t>(k)] =
                                arrive ? RayonEmergent() : TRayonEmergent{};
                        if (!arrive)
                            return true;
                        TImageRayon image;
                        if (!ImageRayon(image))
                            return false;
                        ++arrives;
                        // The star mechanics measure the flat and afocal offsets from the chief image the other way.
                        const double m = Instrument.ChampCourbe && !afocal ? image.Meridien : -image.Meridien;
                        etendues[static_cast<std::size_t>(passe - 1)].Ajoute(m, image.Sagittal);
                        return true;
                    });
                if (!complet)
                    return TIssueChamp::HorsChamp;
            }
        }
        resultat.TailleVert = TailleUnites(etendues[0]);
        if (passes == 3)
        {
            resultat.TailleRouge = TailleUnites(etendues[1]);
            resultat.TailleBleu = TailleUnites(etendues[2]);
        }
        TEtenduesTache toutes = etendues[0];
        toutes.Combine(etendues[1]);
        toutes.Combine(etendues[2]);
        resultat.TailleTroisCouleurs = TailleUnites(toutes);
        // The share of fan rays that arrived over all passes: 360 arrivals in 3 passes give 360 /
        // 3 / 144 ≈ 0.83.
        resultat.Luminosite = static_cast<double>(arrives) / passes / RayonsEventailChamp;
    }
    return TIssueChamp::Complete;
}

// Illumination is computed from the optics when a secondary has a positive diameter and distance,
// when a device is present, or for the four listed forms.
bool LuminositeParEclairement()
{
    return (Instrument.DiametreSecondaire > 1e-6 && Instrument.DistanceSecondaireFoyer > 1e-6) ||
           Validite.DispositifPresent ||
           EstForme({TTypeInstrument::Schmidt, TTypeInstrument::SchmidtNewton, TTypeInstrument::Maksutov,
                     TTypeInstrument::Lunette});
}

// Afocal here means a device whose last thickness is at least 1e19. The Luminosite values from the
// fan are overwritten per position. Returns whether any position's beam was cut by the hole, and
// false when the illumination path or the magnification rules the computation out.
bool CalculeLuminositeChamp()
{
    if (!LuminositeParEclairement())
        return false;
    const bool afocal =
        Validite.DispositifPresent && Dispositif.EpaisseurDioptre[static_cast<std::size_t>(DernierDioptre())] >= 1e19;
    if (afocal && Systeme.GrossissementAfocal == 0.0)
        return false;
    bool trouFerme = false;
    for (int j = 0; j < NombrePositionsChamp; ++j)
    {
        FixeAngleChamp(AngleChampPosition(j, afocal));
        CalculeEclairement();
        EtatEtoiles.ResultatsChamp[static_cast<std::size_t>(j)].Luminosite = Systeme.Eclairement;
        trouFerme = trouFerme || Systeme.TrouArreteFaisceau;
    }
    return trouFerme;
}

// The width at distance d past the last vertex S is the largest |X| or |Y| of the kept rays at
// plane S + d. Slot 0 (the axis position) and rays with N = 0 are skipped. The search starts at d
// = 0.01 with step 1. Whenever the width grows, the step reverses and halves, closing in on the
// narrowest plane. It stops when the width changes by at most 0.01, when d would reach 0 or less
// (then held at 0 with the previous width), or after LimitePupille trials.
TPupilleOculaire CalculePupilleOculaire()
{
    const double S = Dispositif.SommetDioptre[static_cast<std::size_t>(DernierDioptre())];
    const int passes = Systeme.NombreCouleurs == 3 ? 3 : 1;
    const auto largeur = [&](double d) {
        double w = 0.0;
        for (std::size_t p = 1; p < EtatEtoiles.RayonsEmergentsChamp.size(); ++p)
            for (int c = 0; c < passes; ++c)
                for (const TRayonEmergent& r : EtatEtoiles.RayonsEmergentsChamp[p][static_cast<std::size_t>(c)])
                {
                    if (r.N == 0.0)
                        continue;
                    const double t = (S + d - r.Z) / r.N;
                    w = std::max({w, std::abs(r.X + r.L * t), std::abs(r.Y + r.M * t)});
                }
        return w;
    };
    double w = largeur(0.0);
    double d = 0.01;
    double h = 1.0;
    double changement = 1.0;
    for (int essai = 0; changement > 0.01 && essai < LimitePupille; ++essai)
    {
        const double precedente = w;
        d += h;
        if (d <= 0.0)
        {
            d = 0.0;
            w = precedente;
            break;
        }
        w = largeur(d);
        changement = std::abs(precedente - w);
        if (w > precedente)
            h = -h / 2.0;
    }
    // Answers the pupil diameter, twice the half-width, and its distance from the last vertex.
    return {2.0 * w, d};
}

// Results move up one slot. Slot 0 holds flags: Position 1.0 marks a memorised curve for
// CourbeEstMemorisee, and TailleVert 1.0 marks an afocal one. A position whose chief ray failed is
// stored with zero luminosity.
void CopieCourbeMemorisee(bool afocal)
{
    EtatEtoiles.CourbeMemorisee[0].TailleVert = afocal ? 1.0 : 0.0;
    for (std::size_t j = 0; j < EtatEtoiles.ResultatsChamp.size(); ++j)
    {
        const TResultatChamp& r = EtatEtoiles.ResultatsChamp[j];
        TResultatChamp& m = EtatEtoiles.CourbeMemorisee[j + 1];
        m.Position = r.Position;
        m.TailleVert = r.TailleVert;
        m.TailleTroisCouleurs = r.TailleTroisCouleurs;
        m.Luminosite = EtatEtoiles.EchecRayonPrincipal[j] ? 0.0 : r.Luminosite;
    }
    EtatEtoiles.CourbeMemorisee[0].Position = 1.0;
}

void EffaceCourbeMemorisee()
{
    // Zeroing slot 0's Position also clears the memorised flag.
    EtatEtoiles.CourbeMemorisee = {};
}

bool CourbeEstMemorisee()
{
    return EtatEtoiles.CourbeMemorisee[0].Position == 1.0;
}
