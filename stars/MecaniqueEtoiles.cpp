// The mechanics shared by the star views: gate, division, colour passes, chief ray and aiming, ray images,
// plotting, Airy circle, texts and the printed frame.
#include "stars/MecaniqueEtoiles.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <numbers>
#include <thread>

#include "optics/ContexteVue.h"
#include "optics/Diffraction.h"
#include "optics/Initialisation.h"
#include "optics/PrepareSysteme.h"
#include "optics/TraceRayon.h"
#include "platform/Bip.h"
#include "platform/Format.h"
#include "sections/Cadre.h"
#include "stars/EtatEtoiles.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double MinuteArc = Pi / 10800.0;

int NombreDioptresSur()
{
    return std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
}

double AsinBorne(double x)
{
    return std::asin(std::clamp(x, -1.0, 1.0));
}

bool EstForme(std::initializer_list<TTypeInstrument> formes)
{
    return std::find(formes.begin(), formes.end(), Instrument.TypeInstrument) != formes.end();
}

// The curved image surface: the sphere centred on the axis at the primary's centre of curvature through the
// instrument's focus moved by the focus shift. Gives the hit of ray `r`, z from the sphere's centre; false when it
// misses the sphere. Reads nothing a walk's helper threads could be writing.
bool ImpactChampCourbe(const TRayonVu& r, std::array<double, 3>& impact)
{
    const double R = Instrument.RayonCourburePrimaire;
    const double rho = R - Instrument.FocalePrimaire - Systeme.DecalageFoyer;
    const double zr = r.Z - R;
    const double b = 2.0 * (r.X * r.L + r.Y * r.M + zr * r.N);
    const double c = r.X * r.X + r.Y * r.Y + zr * zr - rho * rho;
    const double discriminant = b * b - 4.0 * c;
    if (!(discriminant >= 0.0))
        return false;
    const double t = (-b - std::sqrt(discriminant)) / 2.0;
    impact = {r.X + t * r.L, r.Y + t * r.M, zr + t * r.N};
    return true;
}

// The same for the current ray, which a miss blocks, with a beep.
bool ImpactChampCourbe(std::array<double, 3>& impact)
{
    if (ImpactChampCourbe(VuDe(Rayon), impact))
        return true;
    Rayon.RayonBloque = true;
    MessageBeep(BipDefaut);
    return false;
}

double PlanImage()
{
    return Systeme.PositionFoyer + Systeme.DecalageFoyer;
}

void TraceRayonPrincipal()
{
    EffaceDrapeauxRayon();
    TraceRayon();
}

} // namespace

bool EtoilesDessinables()
{
    return Validite.InstrumentValide && !Systeme.CalculEchoue &&
           (Validite.DispositifValide || !Validite.DispositifPresent);
}

int GraduationPourZoom(int zoom)
{
    if (zoom <= 2)
        return 10;
    if (zoom <= 8)
        return 5;
    return 1;
}

void FixeSystemeAfocal()
{
    Validite.SystemeAfocal = EstEpaisseurInfinie(Dispositif.EpaisseurDioptre[NombreDioptresSur()]);
}

void ChoisitNombreCouleurs()
{
    const bool verreInstrument =
        EstForme({TTypeInstrument::Schmidt, TTypeInstrument::SchmidtCassegrain, TTypeInstrument::Maksutov,
                  TTypeInstrument::MaksutovNewton, TTypeInstrument::MaksutovCassegrain, TTypeInstrument::Lunette,
                  TTypeInstrument::KlevtsovCassegrain, TTypeInstrument::LurieHoughton,
                  TTypeInstrument::HoughtonCassegrain, TTypeInstrument::SchmidtNewton}) &&
        !Validite.DispositifPresent && (Validite.DispositifValide || Validite.InstrumentValide);
    const bool trois = Reglages.AnalyseChromatique && Validite.CouleursInstrumentCompletes &&
                       ((Validite.DispositifValide && Validite.TroisCouleursPossibles) || verreInstrument);
    Systeme.NombreCouleurs = trois ? 3 : 1;
}

bool ResoutSystemeEtoiles()
{
    IndicesTracesVerts();
    Rayon.EstRayonReference = true;
    PrepareSysteme();
    if (Systeme.CalculInterrompu)
        return false;
    CalculeTacheDiffraction();
    return true;
}

void ChargeIndicesCouleur(int passe)
{
    const auto& dispositif = passe == 2   ? Dispositif.IndiceRouge
                             : passe == 3 ? Dispositif.IndiceBleu
                                          : Dispositif.IndiceVert;
    const auto& groupe = passe == 2   ? Groupe.IndiceRougeGroupe
                         : passe == 3 ? Groupe.IndiceBleuGroupe
                                      : Groupe.IndiceVertGroupe;
    for (int k = 0; k <= NombreDioptresSur() + 1; ++k)
        Dispositif.IndiceTrace[k] = dispositif[k];
    for (int k = 1; k <= NombreMaxDioptresGroupe; ++k)
        Groupe.IndiceTraceGroupe[k] = groupe[k];
    Groupe.IndiceTraceGroupe[0] = Groupe.IndiceVertGroupe[0];
}

TColor CouleurPassageEcran(int passe)
{
    if (passe == 2)
        return clRed;
    if (passe == 3)
        return clBlue;
    return Systeme.NombreCouleurs == 1 ? clWhite : clLime;
}

int DensiteUtile(int densite)
{
    return std::max(densite, 1);
}

double AngleChampEtoile(double distance)
{
    if (Validite.SystemeAfocal)
        return Systeme.GrossissementAfocal != 0.0 ? distance * Pi / 180.0 / Systeme.GrossissementAfocal : 0.0;
    return distance * MinuteArc;
}

void FixeAngleChamp(double angle)
{
    Rayon.AngleChamp = angle;
    Rayon.SinusAngleChamp = std::sin(angle);
    Rayon.CosinusAngleChamp = std::cos(angle);
}

TVisee ViseRayonPrincipal(double distance)
{
    Rayon.XDepart = 0.0;
    Rayon.YDepart = 0.0;
    Rayon.EstRayonReference = true;
    TraceRayonPrincipal();
    EtatEtoiles.Etoiles.PrincipalArrete = !Validite.SystemeAfocal && ArreteDansDispositif(Rayon);
    double& h = Systeme.HauteurImagePrincipale;
    if (Validite.SystemeAfocal)
    {
        if (Rayon.AngleChamp == 0.0)
        {
            h = 0.0;
        }
        else
        {
            h = AsinBorne(Rayon.LRayon);
            EtatEtoiles.Etoiles.AngleVise = distance * Pi / 180.0;
            // The field angle scales by the square root of the ratio still to go; a step that cannot be computed,
            // or an aiming that does not settle within its bound, counts as a chief ray lost.
            bool atteint = false;
            for (int pas = 0; pas < LimiteVisee; ++pas)
            {
                const double u = std::abs(Rayon.AngleChamp * std::sqrt(std::abs(EtatEtoiles.Etoiles.AngleVise / h)));
                if (!std::isfinite(u))
                    break;
                FixeAngleChamp(u);
                TraceRayonPrincipal();
                if (Rayon.RayonPerdu)
                    break;
                h = AsinBorne(Rayon.LRayon);
                if (std::abs(EtatEtoiles.Etoiles.AngleVise - std::abs(h)) <= 1e-7)
                {
                    atteint = true;
                    break;
                }
            }
            // A chief ray past a field stop still places the star, but no light of it reaches the eye.
            if (!atteint || ArreteDansDispositif(Rayon))
                Rayon.RayonPerdu = true;
        }
    }
    else if (!Instrument.ChampCourbe)
    {
        h = Rayon.XRayon + Rayon.LRayon * (PlanImage() - Rayon.ZRayon) / Rayon.NRayon;
    }
    else
    {
        if (!ImpactChampCourbe(EtatEtoiles.Etoiles.PointImagePrincipal))
            return TVisee::HorsChamp;
        const double rayon = Instrument.RayonCourburePrimaire - Instrument.FocalePrimaire;
        h = rayon * AsinBorne(EtatEtoiles.Etoiles.PointImagePrincipal[0] / rayon);
    }
    EtatEtoiles.Etoiles.SigneImage = h > 0.0 ? 1 : -1;
    return Validite.SystemeAfocal && Rayon.RayonPerdu ? TVisee::Perdue : TVisee::Trouvee;
}

namespace {

// Where ray `r` meets the image, as ImageRayon, without its records: false when it misses the curved image surface.
// The field angle's cosine is the calling thread's, which every ray of a star shares.
bool ImageDe(const TRayonVu& r, TImageRayon& image)
{
    if (Validite.SystemeAfocal)
    {
        image.Meridien = AsinBorne(r.L) - Systeme.HauteurImagePrincipale;
        image.Sagittal = AsinBorne(r.M);
        image.Hauteur = r.L;
    }
    else if (!Instrument.ChampCourbe)
    {
        const double t = (PlanImage() - r.Z) / r.N;
        const double x = r.X + t * r.L;
        image.Meridien = x - Systeme.HauteurImagePrincipale;
        image.Sagittal = r.Y + t * r.M;
        image.Hauteur = x;
    }
    else
    {
        std::array<double, 3> impact{};
        if (!ImpactChampCourbe(r, impact))
            return false;
        image.Meridien = (impact[0] - EtatEtoiles.Etoiles.PointImagePrincipal[0]) / Rayon.CosinusAngleChamp;
        image.Sagittal = impact[1] - EtatEtoiles.Etoiles.PointImagePrincipal[1];
        image.Hauteur = impact[0];
    }
    return true;
}

} // namespace

void NoteImage(const TImageRayon& image)
{
    if (Validite.SystemeAfocal)
        return;
    EtatEtoiles.Etoiles.XImage = Instrument.ChampCourbe ? image.Meridien : image.Hauteur;
    EtatEtoiles.Etoiles.YImage = image.Sagittal;
}

bool ImageRayon(TImageRayon& image)
{
    if (!ImageDe(VuDe(Rayon), image))
    {
        Rayon.RayonBloque = true;
        MessageBeep(BipDefaut);
        return false;
    }
    NoteImage(image);
    return true;
}

void EffaceDrapeauxGrille()
{
    EffaceDrapeauxRayon();
    Rayon.RayonOcculte = false;
    Rayon.ManqueSecondaire = false;
    Rayon.DansOmbreSecondaire = false;
}

void TraceRayonGrille()
{
    EffaceDrapeauxGrille();
    TraceRayon();
}

void PointOu(ICanevas& canevas, int x, int y, TColor couleur)
{
    const TColor ancien = canevas.Pixels(x, y);
    if (ancien != CouleurIllisible)
        canevas.Pixels(x, y, ancien | couleur);
}

void EcritRefusEtoiles(ICanevas& canevas, TColor fond, TColor texte)
{
    canevas.Pinceau() = TPinceau{fond, TStylePinceau::Plein};
    canevas.FillRect(0, 0, canevas.Largeur(), canevas.Hauteur());
    canevas.Police().Nom = "Arial";
    canevas.Police().Couleur = texte;
    canevas.TextOut(5, 5, "Les données sont incomplètes ou incohérentes");
}

void EcritTrouTropPetit(ICanevas& canevas, int x, int y)
{
    const TColor police = canevas.Police().Couleur;
    const TPinceau pinceau = canevas.Pinceau();
    canevas.Police().Couleur = clWhite;
    canevas.Pinceau() = TPinceau{CouleurOrange, TStylePinceau::Plein};
    canevas.TextOut(x, y, TexteTrouTropPetit);
    canevas.Police().Couleur = police;
    canevas.Pinceau() = pinceau;
}

void PointImprime(ICanevas& canevas, int x, int y, TColor couleur, int k, int epaisseur)
{
    const int m = std::max(0, k / 3 - 1);
    canevas.Stylo().Epaisseur = 1;
    canevas.Stylo().Couleur = couleur;
    canevas.Pinceau().Couleur = couleur;
    const bool traits = couleur == clRed || couleur == clLime || couleur == clBlue;
    const int decalage = couleur == clRed ? 1 : couleur == clBlue ? -1 : 0;
    if (traits)
    {
        for (int j = 0; j <= m; ++j)
        {
            canevas.MoveTo(x + decalage + 3 * j, y);
            canevas.LineTo(x + decalage + 3 * j, y + k);
        }
    }
    else
    {
        for (int j = 0; j <= m; ++j)
            canevas.Rectangle(x, y, x + k, y + k);
    }
    canevas.Stylo().Epaisseur = epaisseur;
}

void DessineCercleAiry(ICanevas& canevas, int x0, int y0, double r)
{
    if (!(r > 0.0) || !std::isfinite(r))
        return;
    // The circle reaches the canvas only between its nearest and farthest points from the centre: a radius of
    // billions of pixels around a star on the canvas draws nothing, where its chords once took minutes.
    const double largeur = canevas.Largeur();
    const double hauteur = canevas.Hauteur();
    const double proche = std::hypot(x0 - std::clamp<double>(x0, 0, largeur), y0 - std::clamp<double>(y0, 0, hauteur));
    const double loin = std::hypot(std::max<double>(std::abs(x0), std::abs(largeur - x0)),
                                   std::max<double>(std::abs(y0), std::abs(hauteur - y0)));
    if (r + 1.0 < proche || r - 1.0 > loin)
        return;
    // Dashes and gaps of about 4.4 pixels whatever the radius: chord k spans k p to k p + delta, p = 2 delta.
    const double delta = (500.0 / r) * (Pi / 2.0) / 180.0;
    const double pas = 2.0 * delta;
    const auto cordes = static_cast<long long>(std::ceil(2.0 * Pi / pas));
    long long premiere = 0;
    long long derniere = cordes - 1;
    const double diagonale = std::hypot(largeur, hauteur);
    if (r > 4.0 * diagonale)
    {
        // A centre far off the canvas: only the chords of the turn that faces the canvas, which lies within half a
        // diagonal of its middle, can show.
        const double mx = largeur / 2.0 - x0;
        const double my = hauteur / 2.0 - y0;
        const double demiAngle = std::asin(std::min(1.0, (diagonale / 2.0 + 2.0) / std::hypot(mx, my)));
        const double milieu = std::atan2(my, mx);
        premiere = static_cast<long long>(std::floor((milieu - demiAngle) / pas)) - 1;
        derniere = static_cast<long long>(std::ceil((milieu + demiAngle) / pas)) + 1;
    }
    for (long long k = premiere; k <= derniere; ++k)
    {
        const double theta = static_cast<double>(((k % cordes) + cordes) % cordes) * pas;
        CordeCercle(canevas, x0, y0, r, theta, theta + delta);
    }
}

void CordeCercle(ICanevas& canevas, int x0, int y0, double r, double a, double b)
{
    canevas.MoveTo(x0 + EntierPixel(std::nearbyint(r * std::cos(a))),
                   y0 + EntierPixel(std::nearbyint(r * std::sin(a))));
    canevas.LineTo(x0 + EntierPixel(std::nearbyint(r * std::cos(b))),
                   y0 + EntierPixel(std::nearbyint(r * std::sin(b))));
}

double RayonAiryPixels()
{
    return Validite.SystemeAfocal ? Systeme.RayonAiryImage * EtatEtoiles.Etoiles.EchelleDessin
                                  : Systeme.RayonAiryImage * EtatEtoiles.Etoiles.EchelleDessin / 10.0;
}

std::string TexteAngleCiel(double angle)
{
    const double minutes = angle * 180.0 / Pi * 60.0;
    if (minutes > 2.0)
        return FormateNombre(minutes, "0.00") + "' sur le ciel";
    return FormateNombre(minutes * 60.0, "0.00") + "\" sur le ciel";
}

std::string TexteFocaleEcran()
{
    const TInstrument& I = Instrument;
    std::string texte = Validite.DispositifPresent
                            ? "Distance focale résultante = " + FormateNombre(I.FocaleEffective, "0.0") + " mm"
                            : "Distance focale = " + FormateNombre(I.FocaleObjectif, "0.0") + " mm";
    if (I.FocaleObjectif > 1.0 && Validite.DispositifPresent && !Validite.SansSecondaire)
    {
        const bool parPrimaire = EstForme({TTypeInstrument::Newton, TTypeInstrument::Schmidt,
                                           TTypeInstrument::LurieHoughton, TTypeInstrument::SchmidtNewton});
        const double diviseur = parPrimaire ? I.FocalePrimaire : I.FocaleResultante;
        if (diviseur != 0.0)
            texte += " = F x " + FormateNombre(I.FocaleEffective / diviseur, "0.00");
    }
    return texte;
}

std::string TexteFocaleImprimee()
{
    const TInstrument& I = Instrument;
    if (!Validite.DispositifPresent)
        return "Distance focale = " + FormateNombre(I.FocaleObjectif, "0.0") + " mm";
    std::string texte = "Distance focale résultante = " + FormateNombre(I.FocaleEffective, "0.0") + " mm";
    if (I.FocaleObjectif != 0.0)
        texte += " = F x " + FormateNombre(I.FocaleEffective / I.FocaleObjectif, "0.00");
    return texte;
}

std::string TexteGrossissement()
{
    const double G = Systeme.GrossissementAfocal;
    std::string texte = "Grossissement = " + FormateNombre(G, "0.0");
    if (G != 0.0)
        texte += " = F/" + FormateNombre(Instrument.FocaleObjectif / G, "0.0") + " mm";
    return texte;
}

std::string TexteDivisionFocale()
{
    const double g = EtatEtoiles.Etoiles.GraduationEtoile;
    const double secondes =
        Instrument.FocaleEffective != 0.0 ? std::atan(g / 100.0 / Instrument.FocaleEffective) / MinuteArc * 60.0 : 0.0;
    return "1 division = " + FormateNombre(g / 100.0, "0.00") + " mm = " + FormateNombre(secondes, "0.00") + "\"";
}

std::string TexteDivisionAfocale(const std::string& minute)
{
    const int g = EtatEtoiles.Etoiles.GraduationEtoile;
    const double G = Systeme.GrossissementAfocal;
    return "1 division = " + std::to_string(g) + minute +
           " sur l'image = " + FormateNombre(G != 0.0 ? g * 60.0 / G : 0.0, "0.00") + "\" sur le ciel";
}

bool DebuteCadreImpression(IImprimante& imprimante, TPositionImpression& position, TCadreImpression& cadre)
{
    if (!EtoilesDessinables())
        return false;
    ICanevas& c = imprimante.Canevas();
    cadre.k = std::max(1, (imprimante.LargeurPage() - 2 * position.MargeImpression) / 762);
    cadre.Hauteur = 550 * cadre.k;
    cadre.Largeur = 762 * cadre.k;
    cadre.Ligne = 16 * cadre.Largeur / 762;
    if (imprimante.HauteurPage() - position.OrdonneeCourante < cadre.Hauteur)
    {
        imprimante.NouvellePage();
        const std::size_t barre = position.CheminDocument.find_last_of("/\\");
        const std::string nom =
            barre == std::string::npos ? position.CheminDocument : position.CheminDocument.substr(barre + 1);
        if (!nom.empty())
        {
            c.Police().Couleur = clBlack;
            c.Pinceau().Couleur = clWhite;
            c.TextOut(0, 0, "Suite de : " + nom);
        }
        position.OrdonneeCourante = cadre.Ligne;
    }
    position.OrdonneeCourante += cadre.Ligne;
    position.AbscisseCourante = (imprimante.LargeurPage() - cadre.Largeur) / 2;
    cadre.Gauche = position.AbscisseCourante;
    cadre.Haut = position.OrdonneeCourante;
    cadre.Fond = Reglages.ImpressionFondNoir ? clBlack : clWhite;
    cadre.PremierPlan = Reglages.ImpressionFondNoir ? clWhite : clBlack;
    c.Police().Nom = "Arial";
    c.Police().Couleur = cadre.PremierPlan;
    c.Stylo().Couleur = cadre.PremierPlan;
    c.Stylo().Style = TStyleStylo::Plein;
    c.Stylo().Epaisseur = position.EpaisseurTraitImpression;
    c.Pinceau().Couleur = cadre.Fond;
    c.Pinceau().Style = TStylePinceau::Plein;
    return true;
}

void TermineCadreImpression(TPositionImpression& position, const TCadreImpression& cadre)
{
    position.AbscisseCourante = position.MargeImpression;
    position.OrdonneeCourante += cadre.Hauteur + cadre.Ligne;
}

TColor CouleurPassageImprimee(int passe, const TCadreImpression& cadre)
{
    if (Systeme.NombreCouleurs == 1 || !Reglages.ImpressionCouleur)
        return cadre.PremierPlan;
    return passe == 2 ? clRed : passe == 3 ? clBlue : clLime;
}

namespace {

// Every ray of the groups traced as TraceGroupePupille traces it, on up to `fils` threads, each starting from a copy
// of the calling thread's `Rayon`; `ecrit`(k, rayon) takes ray k of the groups where it ended, on the thread that
// traced it. The calling thread hands the runs of groups whose rays are all written to `lit`, in the groups' order,
// as they come, until it returns false. Its `Rayon` is then as the last group left it, its running maxima including
// those of every ray; `dernier` is the last ray as it ended.
template <class FEcrit>
void TraceGroupesEnParallele(std::span<const TGroupePupille> groupes, int fils, TRayonVu& dernier, FEcrit&& ecrit,
                             TLecteurGroupes lit)
{
    std::vector<std::size_t> debuts(groupes.size());
    std::size_t rayons = 0;
    for (std::size_t g = 0; g < groupes.size(); ++g)
    {
        debuts[g] = rayons;
        rayons += static_cast<std::size_t>(groupes[g].Nombre);
    }
    // Every ray's trace depends on nothing but its pupil point and the state the walk started from, so the helper
    // threads take runs of groups as they come free, from a copy of that state. The calling thread takes runs too,
    // and reads those that are done, then traces the last one, after which its records are those the walk leaves
    // when one thread traces every ray.
    const TRayon depart = Rayon;
    constexpr std::size_t suite = 64;
    const std::size_t derniere = groupes.size() - std::min(groupes.size(), suite);
    const std::size_t nombreSuites = (derniere + suite - 1) / suite;
    std::vector<std::atomic<bool>> faites(nombreSuites);
    std::vector<std::array<double, NombreMaxDioptres + 1>> maxima(static_cast<std::size_t>(std::max(fils, 1)));
    std::atomic<std::size_t> suivant{0};
    const auto trace = [&](std::size_t a, std::size_t b) {
        for (std::size_t g = a; g < b; ++g)
        {
            const std::size_t debut = debuts[g];
            TraceGroupePupilleVue(groupes[g].Y, groupes[g].X.data(), groupes[g].Nombre,
                                  [&](int k, const TRayonVu& r) { ecrit(debut + static_cast<std::size_t>(k), r); });
        }
    };
    // Traces the next run free; false when none is left.
    const auto prendUne = [&] {
        const std::size_t a = suivant.fetch_add(suite);
        if (a >= derniere)
            return false;
        trace(a, std::min(a + suite, derniere));
        faites[a / suite].store(true, std::memory_order_release);
        return true;
    };
    bool lecture = true;
    std::size_t lues = 0;
    const auto litPretes = [&] {
        while (lecture && lues < nombreSuites && faites[lues].load(std::memory_order_acquire))
        {
            lecture = lit(lues * suite, std::min((lues + 1) * suite, derniere));
            ++lues;
        }
    };
    {
        std::vector<std::jthread> aides;
        for (std::size_t fil = 1; fil < maxima.size(); ++fil)
        {
            aides.emplace_back([&, fil] {
                TraceAuxiliaire = true;
                Rayon = depart;
                while (prendUne())
                {}
                maxima[fil] = Rayon.CarreDistanceAxeMaximal;
            });
        }
        for (;;)
        {
            litPretes();
            if (!prendUne())
                break;
        }
        // The helpers finish their last runs, which are read as they end.
        while (lecture && lues < nombreSuites)
        {
            litPretes();
            if (lues < nombreSuites)
                std::this_thread::yield();
        }
        maxima[0] = Rayon.CarreDistanceAxeMaximal;
    }
    for (std::size_t g = derniere; g < groupes.size(); ++g)
    {
        TraceGroupePupilleVue(groupes[g].Y, groupes[g].X.data(), groupes[g].Nombre, [&](int k, const TRayonVu& r) {
            ecrit(debuts[g] + static_cast<std::size_t>(k), r);
            dernier = r;
        });
    }
    if (lecture && derniere < groupes.size())
        lit(derniere, groupes.size());
    // The running maxima of one thread walking every ray: the largest over all of them.
    for (const auto& m : maxima)
        for (std::size_t i = 0; i < m.size(); ++i)
            Rayon.CarreDistanceAxeMaximal[i] = std::max(Rayon.CarreDistanceAxeMaximal[i], m[i]);
}

} // namespace

void TraceGroupesPupille(std::span<const TGroupePupille> groupes, int fils, std::vector<TRayonVu>& vus)
{
    std::size_t rayons = 0;
    for (const TGroupePupille& g : groupes)
        rayons += static_cast<std::size_t>(g.Nombre);
    vus.resize(rayons);
    TRayonVu dernier;
    TraceGroupesEnParallele(
        groupes, fils, dernier, [&vus](std::size_t k, const TRayonVu& r) { vus[k] = r; },
        [](std::size_t, std::size_t) { return false; });
}

void TraceEtImageGroupes(std::span<const TGroupePupille> groupes, int fils, std::vector<TRayonImage>& images,
                         TRayonVu& dernier, TLecteurGroupes lit)
{
    std::size_t rayons = 0;
    for (const TGroupePupille& g : groupes)
        rayons += static_cast<std::size_t>(g.Nombre);
    images.resize(rayons);
    TraceGroupesEnParallele(
        groupes, fils, dernier,
        [&images](std::size_t k, const TRayonVu& r) {
            TRayonImage& vu = images[k];
            if (r.Bloque || r.Perdu || EtatEtoiles.Etoiles.PrincipalArrete)
            {
                vu.Issue = TIssueRayon::Arrete;
                return;
            }
            if (!ImageDe(r, vu.Image))
            {
                vu.Issue = TIssueRayon::Manque;
                return;
            }
            vu.Issue = TIssueRayon::Passe;
            vu.X = PixelAbscisse(vu.Image);
            vu.Y = PixelSagittal(vu.Image);
        },
        lit);
}

void ConstruitGrille(int densite, bool intervalleFerme, TGrillePupille& grille)
{
    // Compared bit for bit: a zero's sign would change the grid's zeros.
    const auto meme = [](double a, double b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    if (grille.Densite == densite && grille.IntervalleFerme == intervalleFerme &&
        meme(grille.DiametreEntree, Instrument.DiametreEntree) &&
        meme(grille.CarreRayonPupille, Instrument.CarreRayonPupille))
    {
        EtatEtoiles.Etoiles.PasPupille = grille.PasPupille;
        EtatEtoiles.Etoiles.DemiCordePupille = grille.DemiCorde;
        return;
    }
    grille.Groupes.clear();
    grille.Rayons = 0;
    ParcourtPupilleParGroupes(densite, intervalleFerme, [&](int i, double y, const double* x, int nombre) {
        TGroupePupille& g =
            grille.Groupes.emplace_back(TGroupePupille{i, y, EtatEtoiles.Etoiles.DemiCordePupille, {}, nombre});
        std::copy(x, x + nombre, g.X.begin());
        grille.Rayons += nombre;
        return true;
    });
    grille.Densite = densite;
    grille.IntervalleFerme = intervalleFerme;
    grille.DiametreEntree = Instrument.DiametreEntree;
    grille.CarreRayonPupille = Instrument.CarreRayonPupille;
    grille.PasPupille = EtatEtoiles.Etoiles.PasPupille;
    grille.DemiCorde = EtatEtoiles.Etoiles.DemiCordePupille;
}
