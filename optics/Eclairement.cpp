// Relative illumination: two rim rays per colour give the beam's width and centre on each aperture,
// a closed-form disc overlap gives the share each aperture cuts, and the forms adjust for what the
// meridional rays cannot see (central hole, device shade, mirror edge, flat).
#include "optics/Eclairement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <span>

#include "optics/BlocsMiroirs.h"
#include "optics/Modele.h"
#include "optics/NoyauxDispositif.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/Sentinelles.h"
#include "optics/TraceRayon.h"
#include "optics/TraceSchmidt.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double RimPerdu = -100.0;
constexpr double LargeurMinimale = 0.01; // a beam of zero width on an aperture counts as 0.01 mm

double AngleBorne(double cosinus)
{
    return std::acos(std::clamp(cosinus, -1.0, 1.0));
}

// The lens area shared by two discs of radii a and b, centres d apart, when their edges cross.
double LentilleCommune(double a, double b, double d)
{
    const double alpha = AngleBorne((a * a + d * d - b * b) / (2.0 * a * d));
    const double beta = AngleBorne((a * a + b * b - d * d) / (2.0 * a * b));
    return Pi * b * b - (d * a * std::sin(alpha) + b * b * (alpha + beta) - a * a * alpha);
}

// The ray inputs the views set, given back after the illumination's own rays.
struct TEntreesRayon
{
    double Angle, Sinus, Cosinus, X, Y;
    bool Reference;
};

TEntreesRayon LitEntrees()
{
    return {Rayon.AngleChamp, Rayon.SinusAngleChamp, Rayon.CosinusAngleChamp,
            Rayon.XDepart,    Rayon.YDepart,         Rayon.EstRayonReference};
}

void RendEntrees(const TEntreesRayon& e)
{
    Rayon.AngleChamp = e.Angle;
    Rayon.SinusAngleChamp = e.Sinus;
    Rayon.CosinusAngleChamp = e.Cosinus;
    Rayon.XDepart = e.X;
    Rayon.YDepart = e.Y;
    Rayon.EstRayonReference = e.Reference;
}

int NombreDioptresSur()
{
    return std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
}

// Working indices of one colour: 0 green, 1 red, 2 blue.
void AppliqueCouleur(int couleur)
{
    const auto& dispositif = couleur == 0   ? Dispositif.IndiceVert
                             : couleur == 1 ? Dispositif.IndiceRouge
                                            : Dispositif.IndiceBleu;
    const auto& groupe = couleur == 0   ? Groupe.IndiceVertGroupe
                         : couleur == 1 ? Groupe.IndiceRougeGroupe
                                        : Groupe.IndiceBleuGroupe;
    for (int k = 0; k <= NombreDioptresSur() + 1; ++k)
        Dispositif.IndiceTrace[k] = dispositif[k];
    Groupe.IndiceTraceGroupe = groupe;
}

bool EstForme(std::initializer_list<TTypeInstrument> formes)
{
    return std::find(formes.begin(), formes.end(), Instrument.TypeInstrument) != formes.end();
}

bool AvecSecondaire(double seuil)
{
    return Instrument.DiametreSecondaire * Instrument.DistanceSecondaireFoyer > seuil;
}

// The chief ray of the field point, as a reference ray so that no obstruction hides it.
void TraceRayonPrincipal()
{
    Rayon.XDepart = 0.0;
    Rayon.YDepart = 0.0;
    Rayon.EstRayonReference = true;
    EffaceDrapeauxRayon();
    TraceRayon();
}

// Heights of the upper and lower rim rays: at the secondary's plane (element 0) and on each device
// surface. False when a rim ray is lost.
using THauteurs = std::array<double, NombreMaxDioptres + 1>;

bool TraceBords(double demiPupille, THauteurs& haut, THauteurs& bas)
{
    for (int cote = 0; cote < 2; ++cote)
    {
        THauteurs& hauteurs = cote == 0 ? haut : bas;
        const double x = cote == 0 ? demiPupille : -demiPupille;
        Rayon.XDepart = x;
        Rayon.YDepart = 0.0;
        EffaceDrapeauxRayon();
        TraceRayonBord();
        if (Rayon.RayonPerdu)
            return false;
        hauteurs = Rayon.HauteurBord;
        hauteurs[0] = std::copysign(std::sqrt(Rayon.CarreDistanceAxe[0]), x);
    }
    return true;
}

// A disc seen in the entrance pupil, in units of the pupil's radius. The beam is meridional: a circular aperture, the
// hole or the obstruction, taken back along the rim rays to the pupil, is a circle centred on the pupil's meridian.
struct TDisquePupille
{
    double Centre; // along the meridian
    double Rayon;
};

// The area common to discs centred on one line. Between two abscissae where the lowest of their edges changes, a
// single edge bounds the common part, whose area then has a closed form; two edges cross at most once.
double AireCommune(std::initializer_list<TDisquePupille> disques)
{
    double gauche = -std::numeric_limits<double>::infinity();
    double droite = std::numeric_limits<double>::infinity();
    for (const TDisquePupille& d : disques)
    {
        gauche = std::max(gauche, d.Centre - d.Rayon);
        droite = std::min(droite, d.Centre + d.Rayon);
    }
    if (!(gauche < droite))
        return 0.0;
    std::array<double, 16> bornes{gauche, droite};
    std::size_t n = 2;
    for (auto a = disques.begin(); a != disques.end(); ++a)
        for (auto b = std::next(a); b != disques.end(); ++b)
        {
            if (a->Centre == b->Centre || n == bornes.size())
                continue;
            const double x = (a->Centre + b->Centre) / 2.0 +
                             (a->Rayon * a->Rayon - b->Rayon * b->Rayon) / (2.0 * (b->Centre - a->Centre));
            if (x > gauche && x < droite)
                bornes[n++] = x;
        }
    std::sort(bornes.begin(), bornes.begin() + static_cast<std::ptrdiff_t>(n));
    const auto carreDemiCorde = [](const TDisquePupille& d, double x) {
        return d.Rayon * d.Rayon - (x - d.Centre) * (x - d.Centre);
    };
    // Area under the disc's upper edge, up to x.
    const auto primitive = [](const TDisquePupille& d, double x) {
        const double t = std::clamp((x - d.Centre) / d.Rayon, -1.0, 1.0);
        return d.Rayon * d.Rayon / 2.0 * (t * std::sqrt(1.0 - t * t) + std::asin(t));
    };
    double aire = 0.0;
    for (std::size_t k = 1; k < n; ++k)
    {
        const double milieu = (bornes[k - 1] + bornes[k]) / 2.0;
        const TDisquePupille* bord = disques.begin();
        for (const TDisquePupille& d : disques)
            if (carreDemiCorde(d, milieu) < carreDemiCorde(*bord, milieu))
                bord = &d;
        aire += 2.0 * (primitive(*bord, bornes[k]) - primitive(*bord, bornes[k - 1]));
    }
    return aire;
}

// One colour's illumination, and the aperture's edge that cut the most from its beam, seen in the pupil (none when
// no aperture cuts it).
struct TEclairementCouleur
{
    double Valeur = 0.0;
    std::optional<TDisquePupille> Bord;
};

// An aperture of the given radius centred on the axis, seen in the pupil, from the heights where the upper and lower
// rim rays cross its plane: the beam's middle and half its width there, signed as the pupil's meridian runs across
// that plane (the beam may have crossed a focus on its way).
TDisquePupille OuvertureDansLaPupille(double haut, double bas, double rayonOuverture)
{
    double demiLargeur = (haut - bas) / 2.0;
    if (std::abs(demiLargeur) <= 1e-6)
        demiLargeur = LargeurMinimale;
    return {-(haut + bas) / 2.0 / demiLargeur, rayonOuverture / std::abs(demiLargeur)};
}

// The largest share an aperture cuts from the unit beam of one colour, from its rim heights (the secondary's when
// asked, and the lens device's), and that aperture's edge seen in the pupil (none when no aperture cuts the beam).
struct TCoupeOuverture
{
    double Coupe = 0.0;
    std::optional<TDisquePupille> Bord;
};

TCoupeOuverture CoupeOuvertures(const THauteurs& haut, const THauteurs& bas, bool secondaire)
{
    double coupe = 0.0;
    std::optional<TDisquePupille> bord;
    const auto coupeOuverture = [&](int j, double rayonOuverture) {
        const TDisquePupille ouverture = OuvertureDansLaPupille(haut[j], bas[j], rayonOuverture);
        const double coupeIci = AireRecouvrement(ouverture.Rayon, 1.0, ouverture.Centre);
        if (coupeIci > coupe)
        {
            coupe = coupeIci;
            bord = ouverture;
        }
    };
    if (secondaire)
        coupeOuverture(0, Instrument.DiametreSecondaire / 2.0);
    if (Validite.DispositifPresent)
    {
        for (int j = 1; j <= NombreDioptresSur(); ++j)
            coupeOuverture(j, Dispositif.DiametreDioptre[j] / 2.0);
    }
    return {coupe, bord};
}

// Illumination of one colour: what the apertures and the central obstruction leave of the unit beam, and the edge of
// the aperture that cut the most.
TEclairementCouleur EclairementCouleur(const THauteurs& haut, const THauteurs& bas, double obstruction)
{
    const TCoupeOuverture ouvertures = CoupeOuvertures(haut, bas, AvecSecondaire(1e-6));
    return {std::max(0.0, (Pi - ouvertures.Coupe - obstruction) / Pi), ouvertures.Bord};
}

// The forms whose entering light is lost through a hole wider than the secondary.
bool TrouDansLeFaisceauEntrant()
{
    return EstForme({TTypeInstrument::Cassegrain, TTypeInstrument::RitcheyChretien, TTypeInstrument::Gregory,
                     TTypeInstrument::MaksutovCassegrain, TTypeInstrument::DallKirkham}) &&
           Instrument.DiametreTrouCentral > Instrument.DiametreSecondaire;
}

// The radius of the pupil's dark middle, in units of its radius: the light a hole wider than the secondary lets in,
// or the secondary's shadow.
double RayonOmbre(double pupille)
{
    if (TrouDansLeFaisceauEntrant())
        return Instrument.DiametreTrouCentral / pupille;
    if (AvecSecondaire(1e-6))
        return std::sqrt(Instrument.RayonObstructionCarre) / (pupille / 2.0);
    return 0.0;
}

double Obstruction(double pupille)
{
    const double ombre = RayonOmbre(pupille);
    return Pi * ombre * ombre;
}

// Where the ray from the pupil's meridian point x crosses the hole's plane, signed along the meridian: the
// instrument's pass alone, as a reference ray, the ray leaving it as the hole's test saw it.
double XAuPlanDuTrou(double x)
{
    Rayon.XDepart = x;
    Rayon.YDepart = 0.0;
    Rayon.EstRayonReference = true;
    EffaceDrapeauxRayon();
    const bool dispositifActif = Rayon.DispositifActif;
    Rayon.DispositifActif = false;
    TraceRayon();
    Rayon.DispositifActif = dispositifActif;
    return Rayon.XRayon + (PlanDuTrou() - Rayon.ZRayon) * Rayon.LRayon / Rayon.NRayon;
}

// The hole's edge cuts the beam once it crosses the hole's plane far enough off axis. Seen in the pupil through the
// rim rays, as the apertures are, the hole is a circle; so is the edge that cut the most from each colour's beam. The
// hole takes its share of the lit ring from what that edge left in the same rays, so that a ray both cut is lost
// once: where the two cut the same side of the pupil the hole takes little more, where they cut opposite sides their
// losses add. The estimate goes down smoothly from the whole beam to none of it. True when the hole lets none of the
// beam through: the estimate is then 0.
bool AjusteTrou(std::span<TEclairementCouleur> couleurs, double pupille)
{
    const auto ferme = [&] {
        for (TEclairementCouleur& c : couleurs)
            c.Valeur = 0.0;
        return true;
    };
    // Without a hole the Gregory's pass stops at the primary's plane every ray off the axis, where the other forms
    // let the beam go by.
    if (Instrument.TypeInstrument == TTypeInstrument::Gregory && !(Instrument.DiametreTrouCentral > SeuilDiametreNul))
        return ferme();
    if (Instrument.DiametreTrouCentral <= 1e-6)
        return false;
    const double haut = XAuPlanDuTrou(pupille / 2.0);
    const double bas = XAuPlanDuTrou(-pupille / 2.0);
    const TDisquePupille trou = OuvertureDansLaPupille(haut, bas, Instrument.DiametreTrouCentral / 2.0);
    const TDisquePupille pupilleEntiere{0.0, 1.0};
    const TDisquePupille milieu{0.0, RayonOmbre(pupille)};
    const double ecart = std::abs(trou.Centre);
    if (ecart + pupilleEntiere.Rayon <= trou.Rayon)
        return false;
    // A hole within the dark middle of the beam, or a beam wholly outside the hole.
    if (ecart + trou.Rayon <= milieu.Rayon || ecart >= trou.Rayon + pupilleEntiere.Rayon)
        return ferme();
    // A middle as wide as the beam leaves no lit ring: the rest of the estimate has already found nothing.
    if (milieu.Rayon >= pupilleEntiere.Rayon)
        return false;
    for (TEclairementCouleur& c : couleurs)
    {
        double passe = AireCommune({pupilleEntiere, trou}) - AireCommune({milieu, trou});
        double laisse = AireCommune({pupilleEntiere}) - AireCommune({milieu});
        if (c.Bord)
        {
            passe = AireCommune({pupilleEntiere, *c.Bord, trou}) - AireCommune({milieu, *c.Bord, trou});
            laisse = AireCommune({pupilleEntiere, *c.Bord}) - AireCommune({milieu, *c.Bord});
        }
        c.Valeur *= laisse > 0.0 ? std::clamp(passe / laisse, 0.0, 1.0) : 0.0;
    }
    return false;
}

// The refractor: the beam of the field point against the on-axis beam on each objective surface.
double EclairementLunette(const TEntreesRayon& champ)
{
    const int n = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    Rayon.XDepart = Instrument.DiametreObjectif / 2.0;
    Rayon.YDepart = 0.0;
    Rayon.EstRayonReference = true;
    Rayon.AngleChamp = 0.0;
    Rayon.SinusAngleChamp = 0.0;
    Rayon.CosinusAngleChamp = 1.0;
    EffaceDrapeauxRayon();
    TraceRayonBord();
    const auto surAxe = Rayon.HauteurImpactGroupe;
    Rayon.AngleChamp = champ.Angle;
    Rayon.SinusAngleChamp = champ.Sinus;
    Rayon.CosinusAngleChamp = champ.Cosinus;
    EffaceDrapeauxRayon();
    TraceRayonBord();
    double eclairement = 1.0;
    for (int j = 1; j <= n; ++j)
    {
        const double h0 = std::abs(surAxe[j]);
        eclairement = std::min(eclairement, FractionNonObstruee(Groupe.DiametreGroupe[j] / 2.0, h0,
                                                                Rayon.HauteurImpactGroupe[j] - surAxe[j]));
    }
    return eclairement;
}

// The primary's edge: the beam, centred where the chief ray meets the mirror, against the mirror.
double FacteurBordMiroir()
{
    TraceRayonPrincipal();
    return FractionNonObstruee(Instrument.DiametreMiroir / 2.0, Instrument.DiametreEntree / 2.0,
                               Instrument.ImpactPrimaire[0]);
}

double RapportCompte(const TRayonsComptes& comptes)
{
    return comptes.Traces > 0 ? static_cast<double>(comptes.Passes) / comptes.Traces : 0.0;
}

} // namespace

double AireRecouvrement(double a, double b, double d)
{
    const double grand = std::max(std::abs(a), std::abs(b));
    const double petit = std::min(std::abs(a), std::abs(b));
    d = std::abs(d);
    double aire = 0.0;
    if (d + petit < grand || d == 0.0)
    {
        aire = 0.0;
    }
    else if (petit + grand < d)
    {
        aire = Pi * petit * petit;
    }
    else
    {
        const double alpha = AngleBorne((grand * grand + d * d - petit * petit) / (2.0 * grand * d));
        const double beta = AngleBorne((grand * grand + petit * petit - d * d) / (2.0 * grand * petit));
        aire = d * grand * std::sin(alpha) + petit * petit * (alpha + beta) - grand * grand * alpha;
    }
    if (std::abs(b) > std::abs(a))
        aire += Pi * (b * b - a * a);
    return aire;
}

double FractionNonObstruee(double a, double b, double d)
{
    a = std::abs(a);
    b = std::abs(b);
    d = std::abs(d);
    if (std::abs(a - b) >= d)
        return 1.0;
    if (a + b <= d)
        return 0.0;
    return LentilleCommune(a, b, d) / (Pi * b * b);
}

void TraceRayonBord()
{
    const bool dispositifActif = Rayon.DispositifActif;
    if (Instrument.TypeInstrument == TTypeInstrument::SchmidtCassegrain && Validite.SansSecondaire)
    {
        TraceSchmidt();
    }
    else
    {
        Rayon.DispositifActif = false;
        TraceRayon();
        Rayon.DispositifActif = dispositifActif;
    }
    if (AvecSecondaire(1.0))
    {
        Rayon.HauteurBord[0] =
            Rayon.XRayon + (Instrument.DistanceEntreMiroirs - Rayon.ZRayon) * Rayon.LRayon / Rayon.NRayon;
    }
    Rayon.RayonPerdu = false;
    if (!Validite.DispositifPresent)
        return;
    for (int i = 1; i <= NombreDioptresSur() && !Rayon.RayonPerdu; ++i)
    {
        if (Dispositif.RayonDioptre[i] < SeuilRayonPlan)
        {
            RefracteSphereBord(i);
        }
        else
        {
            RefractePlanBord(i);
        }
    }
}

void CalculeEclairement(std::optional<TRayonsComptes> comptes)
{
    const TEntreesRayon entrees = LitEntrees();
    const double D = Instrument.DiametreEntree;
    const double d = Instrument.DistanceSecondaireFoyer;
    const TTypeInstrument forme = Instrument.TypeInstrument;
    Systeme.Eclairement = 0.0;
    Systeme.TrouArreteFaisceau = false;
    if (D <= 0.0)
        return;

    // The beam's diameter at the secondary's plane: the illumination's own smallest secondary, which the design
    // keeps no copy of. The device's widest diameter is the set-up's.
    const double focale =
        forme == TTypeInstrument::LurieHoughton ? Instrument.FocaleObjectif : Instrument.FocalePrimaire;
    float minimal = focale > 0.0 ? static_cast<float>(d * D / focale) : 0.0f;
    if (forme == TTypeInstrument::MaksutovCassegrain)
        minimal = Instrument.DiametreUtileSecondaire;

    // An undersized secondary narrows the pupil.
    const bool secondaireReduit = Instrument.DiametreSecondaire < minimal && Validite.SecondaireDefini;
    const double pupille = secondaireReduit ? Instrument.DiametreSecondaire * Instrument.FocalePrimaire / d : D;
    const double rapportPupille = pupille / D;
    double plafond = 1.0;
    if (forme != TTypeInstrument::Lunette)
    {
        plafond = secondaireReduit ? rapportPupille * rapportPupille : 1.0;
        if (!(forme == TTypeInstrument::SchmidtNewton && d <= 1.0))
        {
            plafond -= std::pow(Instrument.DiametreSecondaire / D, 2);
        }
    }

    const int couleurs = Systeme.NombreCouleurs > 1 ? 3 : 1;
    std::array<THauteurs, 3> haut{};
    std::array<THauteurs, 3> bas{};
    bool perdu = false;
    for (int c = 0; c < couleurs && !perdu; ++c)
    {
        AppliqueCouleur(c);
        RendEntrees(entrees);
        Rayon.EstRayonReference = false;
        perdu = !TraceBords(pupille / 2.0, haut[c], bas[c]);
    }
    double eclairement = RimPerdu;
    bool trouFerme = false;
    if (!perdu)
    {
        const double obstruction = Obstruction(pupille);
        std::array<TEclairementCouleur, 3> parts{};
        for (int c = 0; c < couleurs; ++c)
            parts[c] = EclairementCouleur(haut[c], bas[c], obstruction);
        RendEntrees(entrees);

        const bool avecSecondaire6 = forme == TTypeInstrument::SchmidtCassegrain && !Validite.SansSecondaire;
        if (EstForme({TTypeInstrument::Cassegrain, TTypeInstrument::RitcheyChretien, TTypeInstrument::Gregory,
                      TTypeInstrument::MaksutovCassegrain, TTypeInstrument::DallKirkham,
                      TTypeInstrument::KlevtsovCassegrain, TTypeInstrument::HoughtonCassegrain}) ||
            avecSecondaire6)
        {
            trouFerme = AjusteTrou(std::span(parts).first(static_cast<std::size_t>(couleurs)), pupille);
        }
        double somme = 0.0;
        for (int c = 0; c < couleurs; ++c)
            somme += parts[c].Valeur;
        eclairement = (couleurs > 1 ? somme / 3.0 : somme) * rapportPupille * rapportPupille;
        if ((forme == TTypeInstrument::SchmidtCassegrain && Validite.SansSecondaire) ||
            (forme == TTypeInstrument::SchmidtNewton && d < 1.0))
        {
            // The device in front of the focus shades the pupil, over the set-up's widest diameter.
            eclairement -= std::pow(Instrument.DiametreMaximalDispositif / D, 2);
        }
        // The objective's own vignetting, unless the lens device's openings (a field stop, a lens's edge) cut more:
        // as among the apertures, the largest cut counts.
        if (forme == TTypeInstrument::Lunette)
        {
            double dispositif = 0.0;
            for (int c = 0; c < couleurs; ++c)
                dispositif += (Pi - CoupeOuvertures(haut[c], bas[c], false).Coupe) / Pi / couleurs;
            eclairement = std::min(dispositif, EclairementLunette(entrees));
        }
        RendEntrees(entrees);

        const bool rapportCompte = comptes.has_value();
        switch (forme)
        {
        case TTypeInstrument::Newton:
            // The Newton's primary is its entrance: no edge to cut the beam.
            if (rapportCompte)
                eclairement = RapportCompte(*comptes);
            break;
        case TTypeInstrument::SchmidtCassegrain:
        case TTypeInstrument::MaksutovCassegrain:
        case TTypeInstrument::HoughtonCassegrain:
        case TTypeInstrument::SchmidtNewton:
            eclairement = rapportCompte ? RapportCompte(*comptes) : eclairement * FacteurBordMiroir();
            break;
        case TTypeInstrument::Schmidt:
        case TTypeInstrument::Maksutov:
            if (rapportCompte)
            {
                eclairement = RapportCompte(*comptes);
            }
            else
            {
                const double lumiere = Instrument.DiametreChampPleineLumiere;
                const double dh = Validite.DispositifPresent && Instrument.DiametreMaximalDispositif > lumiere
                                      ? Instrument.DiametreMaximalDispositif
                                      : lumiere;
                eclairement = (D * D - dh * dh) / (D * D) * FacteurBordMiroir();
                // Beyond this angle the field lies behind the holder of the plate or the device.
                const double limite = std::asin(
                    std::clamp(dh / 2.0 / (Instrument.RayonCourburePrimaire - Instrument.FocalePrimaire), -1.0, 1.0));
                if (entrees.Angle > limite)
                    eclairement = 0.0;
            }
            break;
        case TTypeInstrument::MaksutovNewton:
        case TTypeInstrument::LurieHoughton:
            if (rapportCompte)
            {
                eclairement = RapportCompte(*comptes);
            }
            else
            {
                eclairement *= FacteurBordMiroir();
                const double foyer = Instrument.FocalePrimaire + Systeme.DecalageFoyer;
                if (foyer != 0.0)
                {
                    eclairement *= FractionNonObstruee(Instrument.DiametreSecondaire / 2.0, D / 2.0 * d / foyer,
                                                       (foyer - d) * std::tan(entrees.Angle));
                }
            }
            break;
        case TTypeInstrument::Aucun:
        case TTypeInstrument::Cassegrain:
        case TTypeInstrument::RitcheyChretien:
        case TTypeInstrument::Gregory:
        case TTypeInstrument::Lunette:
        case TTypeInstrument::Schwarzschild:
        case TTypeInstrument::DallKirkham:
        case TTypeInstrument::KlevtsovCassegrain: break;
        }
        eclairement = std::min(eclairement, plafond);
    }
    RendEntrees(entrees);
    // Heights from a degenerate trace must not leave a NaN in the design.
    Systeme.Eclairement = std::isfinite(eclairement) ? eclairement : 0.0;
    // The rays a star view counted have the last word: the hole is blamed only when nothing passes.
    Systeme.TrouArreteFaisceau = trouFerme && Systeme.Eclairement <= 0.0;
}
