// What the star views share: when they may draw, the scale and its division, the colour passes, the chief ray
// and its aiming, the pupil grid, where each ray lands relative to the chief image, the plotting of a hit on screen
// and on paper, the Airy circle, the ticks and the frame of a printed star view.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "optics/Modele.h"
#include "optics/Rayon.h"
#include "optics/TraceRayon.h"
#include "platform/Canevas.h"
#include "stars/EtatEtoiles.h"

// Where the report's first page left the print job, and what the printed views need of it.
struct TPositionImpression
{
    int MargeImpression = 0;
    int AbscisseCourante = 0;
    int OrdonneeCourante = 0;
    int EpaisseurTraitImpression = 1;
    std::string CheminDocument; // its file name heads a page the block moves to
};

// What the window gives a star view on screen, and what the view leaves for the window to apply.
struct TFenetreEtoiles
{
    ICanevas* Dessin = nullptr; // the drawing image under the sheet
    ICanevas* BoiteDistance = nullptr; // the distance box's own canvas (single star)
    int LargeurBoiteDistance = 50;
    bool Depart = false; // a document is being opened: the views draw nothing
    bool Transversales = false;
    bool RetourEtoileMultiple = false;

    bool DessinVisible = false;
    bool ZoomAvantActif = false;
    bool ZoomArriereActif = false;
    bool BoiteDistanceVisible = false;
    int BoiteDistanceGauche = 0; // from the image's left edge; its top is the image's top + 4
    bool TransversalesVisible = false;
    std::string TexteStatut;
};

// ---- Computation --------------------------------------------------------------------------------

// A star view draws only a valid instrument whose solve has not failed, with a valid lens device or none.
bool EtoilesDessinables();

// The scale division for a zoom: 10 units at zoom 1 and 2, 5 at 4 and 8, 1 from 16 on.
int GraduationPourZoom(int zoom);

// `SystemeAfocal` from the last device row's thickness.
void FixeSystemeAfocal();

// `NombreCouleurs`: three passes when the chromatic option is on and every traced glass has its red and blue
// indices, else one.
void ChoisitNombreCouleurs();

// The working indices applied, the system solved from the reference ray and the Airy radius computed; false when the
// user stopped the solve.
bool ResoutSystemeEtoiles();

// Working indices of pass k: 1 green, 2 red, 3 blue. The medium in front of the lens group keeps the green value.
void ChargeIndicesCouleur(int passe);

// The colour of pass k on screen: white for a single pass, else green, red, blue.
TColor CouleurPassageEcran(int passe);

// A density below 1 reads as 1, so that the pupil step stays finite.
int DensiteUtile(int densite);

// The field angle (radians) of a star at this distance: arc minutes on the sky, or degrees of apparent field
// divided by the magnification for an afocal system (the first guess of the aiming).
double AngleChampEtoile(double distance);
void FixeAngleChamp(double angle);

// What the chief ray gave.
enum class TVisee
{
    Trouvee,
    Perdue, // the afocal chief ray no longer passes, or its aiming did not settle: `RayonPerdu` is set
    HorsChamp // it misses the curved image surface: beeped, `RayonBloque` set, the view stops
};

// The aiming gives up after this many adjustments of the field angle.
inline constexpr int LimiteVisee = 200;

// Traces the chief ray of the star at `distance` (field angle already set), aims it for an afocal system so that it
// leaves at the distance's angle, and sets `HauteurImagePrincipale` and `SigneImage`.
TVisee ViseRayonPrincipal(double distance);

// Where one ray meets the image, after a trace that neither lost nor blocked it. Offsets are taken from the chief
// image, x meridional, y sagittal: radians when afocal, mm otherwise.
struct TImageRayon
{
    double Meridien = 0; // meridional offset from the chief image (the curved field: the chord projected)
    double Sagittal = 0; // sagittal coordinate (on the flat field measured from the axis, which is the same)
    double Hauteur = 0; // absolute meridional coordinate: LRayon (afocal), XImage (flat), the hit's x (curved)
};

// False when the ray misses the curved image surface (beeped, `RayonBloque` set). Keeps the image's coordinates in
// `XImage` and `YImage` (focal systems).
bool ImageRayon(TImageRayon& image);
// What ImageRayon keeps of an image.
void NoteImage(const TImageRayon& image);

// Pixels (dots) per unit of offset at the current scale: per radian when afocal, per mm otherwise. Inline, as the
// two below, for they run for every ray of a star.
inline double FacteurPixels()
{
    return Validite.SystemeAfocal ? EtatEtoiles.Etoiles.EchelleDessin / (std::numbers::pi / 10800.0)
                                  : 100.0 * EtatEtoiles.Etoiles.EchelleDessin;
}
// A coordinate dropped to a whole pixel toward zero, kept far outside any image when it is huge or not a number.
inline int EntierPixel(double valeur)
{
    constexpr double limite = 1e8;
    if (std::isnan(valeur))
        return static_cast<int>(limite);
    return static_cast<int>(std::trunc(std::clamp(valeur, -limite, limite)));
}
// The meridional offset in pixels, signed by `SigneImage`, from the chief image.
inline int PixelMeridien(const TImageRayon& image)
{
    return EntierPixel(EtatEtoiles.Etoiles.SigneImage * image.Meridien * FacteurPixels());
}
// The image's abscissa: the origin is added before the fraction is dropped.
inline int PixelAbscisse(const TImageRayon& image)
{
    return EntierPixel(EtatEtoiles.Etoiles.AbscisseOrigine +
                       EtatEtoiles.Etoiles.SigneImage * image.Meridien * FacteurPixels());
}
inline int PixelSagittal(const TImageRayon& image)
{
    return EntierPixel(image.Sagittal * FacteurPixels());
}

// Clears the flags a grid ray is judged by.
void EffaceDrapeauxGrille();
// Clears the flags a grid ray is judged by, then traces it.
void TraceRayonGrille();

// The pupil grid of half the pupil: rows i = 0..n at y = i s, along a row x = 0, +s, -s, +2s, -2s ... until the
// first value outside the row (open interval, or closed with a margin of 1e-4 mm). The points of a row come in groups
// of up to RayonsEnSemble: `groupe`(i, y, x, nombre) with x[0 .. nombre-1]; it returns false to end the walk.
// Returns false when it was ended.
template <class FGroupe>
bool ParcourtPupilleParGroupes(int densite, bool intervalleFerme, FGroupe&& groupe)
{
    const int n = DensiteUtile(densite);
    const double s = Instrument.DiametreEntree / 2.0 / n;
    EtatEtoiles.Etoiles.PasPupille = s;
    std::array<double, RayonsEnSemble> x{};
    for (int i = 0; i <= n; ++i)
    {
        const double y = i * s;
        const double c = std::sqrt(std::abs(Instrument.CarreRayonPupille - y * y));
        EtatEtoiles.Etoiles.DemiCordePupille = c;
        const auto dedans = [&](double v) {
            return intervalleFerme ? (-(c + 0.0001) <= v && v <= c + 0.0001) : (-c < v && v < c);
        };
        double suivant = 0.0;
        while (dedans(suivant))
        {
            int nombre = 0;
            while (nombre < RayonsEnSemble && dedans(suivant))
            {
                x[static_cast<std::size_t>(nombre++)] = suivant;
                suivant = suivant > 0.0 ? -suivant : -suivant + s;
            }
            if (!groupe(i, y, x.data(), nombre))
                return false;
        }
    }
    return true;
}

// The same walk a point at a time: `rayon`(i) is called with the pupil point set in `Rayon`.
template <class FRayon>
bool ParcourtPupille(int densite, bool intervalleFerme, FRayon&& rayon)
{
    return ParcourtPupilleParGroupes(densite, intervalleFerme, [&](int i, double y, const double* x, int nombre) {
        for (int k = 0; k < nombre; ++k)
        {
            Rayon.XDepart = x[k];
            Rayon.YDepart = y;
            if (!rayon(i))
                return false;
        }
        return true;
    });
}

// The rays of one group of the walk, the pupil points x[0 .. nombre-1] of the row at y, traced as TraceRayonGrille
// traces each: `lit`(k, rayon) reads ray k where it ended (a lone ray in `Rayon`, the rays of a group in records of
// their own, `Rayon` keeping what the last instrument pass left) and returns false to skip the rest.
template <class FLit>
bool TraceGroupePupille(double y, const double* x, int nombre, FLit&& lit)
{
    if (nombre == 1)
    {
        Rayon.XDepart = x[0];
        Rayon.YDepart = y;
        TraceRayonGrille();
        return lit(0, static_cast<const TRayon&>(Rayon));
    }
    return TraceRayonsEnSembleLus(
        nombre,
        [&](int k) {
            Rayon.XDepart = x[k];
            Rayon.YDepart = y;
            EffaceDrapeauxGrille();
        },
        lit);
}

// TraceGroupePupille for a reader of the rays' ends alone: `lit`(k, vu) reads ray k as VuDe gives it.
template <class FLit>
void TraceGroupePupilleVue(double y, const double* x, int nombre, FLit&& lit)
{
    if (nombre == 1)
    {
        Rayon.XDepart = x[0];
        Rayon.YDepart = y;
        TraceRayonGrille();
        lit(0, VuDe(Rayon));
        return;
    }
    TraceRayonsEnSembleVus(
        nombre,
        [&](int k) {
            Rayon.XDepart = x[k];
            Rayon.YDepart = y;
            EffaceDrapeauxGrille();
        },
        [&](int k, const TRayonVu& vu) {
            lit(k, vu);
            return true;
        });
}

// The same walk with every grid ray traced as TraceRayonGrille traces it before `suite`(i) reads it in `Rayon`. The
// rays of a group go through the tracer together, which more than halves the time a long lens device takes.
template <class FSuite>
bool ParcourtPupilleTracee(int densite, bool intervalleFerme, FSuite&& suite)
{
    return ParcourtPupilleParGroupes(densite, intervalleFerme, [&](int i, double y, const double* x, int nombre) {
        return TraceGroupePupille(y, x, nombre, [&](int, const TRayon& rayon) {
            if (&rayon != &Rayon)
                Rayon = rayon;
            return suite(i);
        });
    });
}

// The ray's end and flags put back into `Rayon`.
inline void RendRayonVu(const TRayonVu& v)
{
    TRayon& r = Rayon;
    r.XRayon = v.X, r.YRayon = v.Y, r.ZRayon = v.Z;
    r.LRayon = v.L, r.MRayon = v.M, r.NRayon = v.N;
    r.RayonBloque = v.Bloque;
    r.RayonPerdu = v.Perdu;
}

// A group of the pupil walk, as ParcourtPupilleParGroupes hands it over, with the half chord of its row.
struct TGroupePupille
{
    int Ligne = 0;
    double Y = 0;
    double DemiCorde = 0;
    std::array<double, RayonsEnSemble> X{};
    int Nombre = 0;
};

// The fewest rays that are worth a thread of their own.
inline constexpr int RayonsParFil = 4096;
// The threads for tracing that many rays: at least the calling one.
inline int FilsPourRayons(int rayons)
{
    return std::max(1, std::min(EtatEtoiles.FilsEtoiles, rayons / RayonsParFil));
}

// Every ray of the groups traced as ParcourtPupilleTracee traces it, on up to `fils` threads, each starting from a
// copy of the calling thread's `Rayon`; ray k of the groups goes to vus[k]. The calling thread's `Rayon` is then as
// the last group left it, its running maxima including those of every ray.
void TraceGroupesPupille(std::span<const TGroupePupille> groupes, int fils, std::vector<TRayonVu>& vus);

// ParcourtPupilleTracee for the star views, whose `suite`(i) reads in `Rayon` only the pupil point, the ray's point
// and direction, `RayonBloque` and `RayonPerdu` (and may set `RayonBloque`): only these are handed over, not the
// whole record. The grid is traced a block of groups at a time, a dense one on several threads, then handed to
// `suite` in the walk's order, so that every value a view accumulates is what one thread gives, to the last bit.
// When `suite` ends the walk, the other records of `Rayon` are those of the last ray of its block.
template <class FSuite>
bool ParcourtPupilleVue(int densite, bool intervalleFerme, FSuite&& suite)
{
    std::vector<TGroupePupille> groupes;
    int rayons = 0;
    ParcourtPupilleParGroupes(densite, intervalleFerme, [&](int i, double y, const double* x, int nombre) {
        TGroupePupille& g =
            groupes.emplace_back(TGroupePupille{i, y, EtatEtoiles.Etoiles.DemiCordePupille, {}, nombre});
        std::copy(x, x + nombre, g.X.begin());
        rayons += nombre;
        return true;
    });
    const int fils = FilsPourRayons(rayons);
    // Blocks of many groups: each costs the start of the threads, and holds a few megabytes of traced rays.
    constexpr std::size_t bloc = 32768;
    std::vector<TRayonVu> vus;
    for (std::size_t debut = 0; debut < groupes.size(); debut += bloc)
    {
        const std::span<const TGroupePupille> partie(groupes.data() + debut, std::min(bloc, groupes.size() - debut));
        TraceGroupesPupille(partie, fils, vus);
        std::size_t k = 0;
        for (const TGroupePupille& g : partie)
        {
            EtatEtoiles.Etoiles.DemiCordePupille = g.DemiCorde;
            for (int j = 0; j < g.Nombre; ++j, ++k)
            {
                Rayon.XDepart = g.X[static_cast<std::size_t>(j)];
                Rayon.YDepart = g.Y;
                RendRayonVu(vus[k]);
                if (!suite(g.Ligne))
                    return false;
            }
        }
    }
    return true;
}

// What became of a grid ray traced and imaged away from the calling thread.
enum class TIssueRayon : std::uint8_t
{
    Passe, // it reached the image
    Arrete, // blocked or lost
    Manque // it missed the curved image surface: the calling thread traces it again to report it
};
struct TRayonImage
{
    TImageRayon Image; // when it passed
    int X = 0; // PixelAbscisse and PixelSagittal of its image
    int Y = 0;
    TIssueRayon Issue = TIssueRayon::Arrete;
};

// What reads the runs of groups [debut, fin) of a parallel trace, in order, as they are done; false ends the
// reading. A reference to any callable that takes two indices and gives a bool, called once a run.
class TLecteurGroupes
{
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TLecteurGroupes>) TLecteurGroupes(F&& f)
        : Objet_(static_cast<void*>(&f)), Appel_([](void* objet, std::size_t debut, std::size_t fin) {
              return (*static_cast<std::remove_reference_t<F>*>(objet))(debut, fin);
          })
    {}
    bool operator()(std::size_t debut, std::size_t fin) const { return Appel_(Objet_, debut, fin); }

private:
    void* Objet_;
    bool (*Appel_)(void*, std::size_t, std::size_t);
};

// Every ray of the groups traced as TraceGroupesPupille traces it and imaged as ImageRayon images it, on the thread
// that traced it: ray k's outcome goes to images[k], the last ray as it ended to `dernier`. The runs of groups whose
// rays are done go to `lit` on the calling thread, in order, while the other threads trace on. Nothing else is
// written but the calling thread's `Rayon`, left as TraceGroupesPupille leaves it; no ray beeps.
void TraceEtImageGroupes(std::span<const TGroupePupille> groupes, int fils, std::vector<TRayonImage>& images,
                         TRayonVu& dernier, TLecteurGroupes lit);

// The groups of a pupil walk, kept to be traced once per colour pass.
struct TGrillePupille
{
    std::vector<TGroupePupille> Groupes;
    int Rayons = 0;
    // What the walk was made from, and the pupil step and last half chord it left.
    int Densite = -1;
    bool IntervalleFerme = false;
    double DiametreEntree = 0, CarreRayonPupille = 0;
    double PasPupille = 0, DemiCorde = 0;
};
// The walk's groups, with the pupil step and the last row's half chord set as the walk sets them. A grid made from
// the same density, interval and pupil is kept as it is: a dense one takes some 50,000 groups to write.
void ConstruitGrille(int densite, bool intervalleFerme, TGrillePupille& grille);

// The star views' walks work in these, kept from one drawing to the next: a dense star would otherwise fault in
// tens of megabytes of fresh pages each time, on the calling thread alone. One set per thread, as `Rayon`.
struct TTamponsEtoiles
{
    TGrillePupille Grille; // the last PassesEtoile's
    std::array<std::vector<TRayonImage>, 3> ImagesPasses; // its rays, a colour pass each, in the walk's order
    std::vector<TGroupePupille> Groupes; // a part of the grid traced again
    std::vector<TRayonImage> Images; // its rays
};
inline thread_local TTamponsEtoiles TamponsEtoiles;

// A scan of the pupil diameter at -D/2 + i D/`nombrePas` while below D/2, along x, or along y when `sagittal`, the
// other coordinate 0; every ray is traced as TraceRayonGrille traces it before `suite`() reads it in `Rayon`, the
// rays going through the tracer eight at a time. False when `suite` returned false, which ends the scan.
template <class FSuite>
bool ParcourtDiametreTrace(int nombrePas, bool sagittal, FSuite&& suite)
{
    const double D = Instrument.DiametreEntree;
    const double pas = D / nombrePas;
    int n = 0;
    while (-D / 2.0 + n * pas < D / 2.0)
        ++n;
    for (int debut = 0; debut < n; debut += RayonsEnSemble)
    {
        const bool fini = TraceRayonsEnSemble(
            std::min(RayonsEnSemble, n - debut),
            [&](int k) {
                const double v = -D / 2.0 + (debut + k) * pas;
                Rayon.XDepart = sagittal ? 0.0 : v;
                Rayon.YDepart = sagittal ? v : 0.0;
                EffaceDrapeauxGrille();
            },
            [&](int) { return suite(); });
        if (!fini)
            return false;
    }
    return true;
}

// The ray of `groupe` at `rang` that missed the curved image surface on a thread, traced again on the calling one,
// where the miss is reported: false, for the walk to stop.
inline bool RetraceRayonManque(const TGroupePupille& groupe, int rang)
{
    Rayon.XDepart = groupe.X[static_cast<std::size_t>(rang)];
    Rayon.YDepart = groupe.Y;
    TraceRayonGrille();
    TImageRayon image;
    ImageRayon(image);
    return false;
}

// The colour passes of one star: the counts and the sum of image heights start from zero; every grid ray is traced
// and counted; a plotted ray adds its meridional coordinate (on the curved field of the six-star view, the chief
// image's height less its offset) and goes to `point`(px, py); after each pass `apresPasse`(k) runs. Pass k's rays are
// left in TamponsEtoiles.ImagesPasses[k - 1], in the walk's order, for what reads them afterwards. False when a ray
// missed the curved image surface or `apresPasse` returned false.
template <class FCouleur, class FPoint, class FApres>
bool PassesEtoile(int densite, bool intervalleFerme, FCouleur&& couleur, FPoint&& point, FApres&& apresPasse)
{
    EtatEtoiles.Etoiles.SommeHauteursImage = 0.0;
    Systeme.NombreRayonsPasses = 0;
    Systeme.NombreRayonsTraces = 0;
    const bool depuisPrincipal = !intervalleFerme && Instrument.ChampCourbe && !Validite.SystemeAfocal;
    // The grid is the same in every pass. Its rays are traced and imaged on the threads, then handed over here in
    // the walk's order, so that the sums, the counts and the plotting are what one thread gives, to the last bit.
    TGrillePupille& grille = TamponsEtoiles.Grille;
    ConstruitGrille(densite, intervalleFerme, grille);
    const int fils = FilsPourRayons(grille.Rayons);
    for (int passe = 1; passe <= Systeme.NombreCouleurs; ++passe)
    {
        std::vector<TRayonImage>& images = TamponsEtoiles.ImagesPasses[static_cast<std::size_t>(passe - 1)];
        Rayon.EstRayonReference = false;
        ChargeIndicesCouleur(passe);
        EtatEtoiles.Etoiles.CouleurPassage = couleur(passe);
        TRayonVu dernier;
        const TRayonImage* derniereImage = nullptr;
        std::size_t k = 0;
        const TGroupePupille* manque = nullptr;
        int rangManque = 0;
        // The counts and the sum are kept in locals over a run, the sum's additions in the walk's order all the same:
        // `point` draws through the canvas, after which they would be read back at every ray.
        const double hauteurPrincipale = Systeme.HauteurImagePrincipale;
        const auto litRun = [&](std::size_t debut, std::size_t fin, int& traces, int& passes, double& somme) {
            for (std::size_t n = debut; n < fin; ++n)
            {
                const TGroupePupille& g = grille.Groupes[n];
                for (int j = 0; j < g.Nombre; ++j, ++k)
                {
                    ++traces;
                    const TRayonImage& vu = images[k];
                    if (vu.Issue == TIssueRayon::Arrete)
                        continue;
                    if (vu.Issue == TIssueRayon::Manque)
                    {
                        manque = &g;
                        rangManque = j;
                        return false;
                    }
                    Rayon.XDepart = g.X[static_cast<std::size_t>(j)];
                    Rayon.YDepart = g.Y;
                    ++passes;
                    somme += depuisPrincipal ? hauteurPrincipale - vu.Image.Meridien : vu.Image.Hauteur;
                    point(vu.X, vu.Y);
                    derniereImage = &vu;
                }
            }
            return true;
        };
        TraceEtImageGroupes(grille.Groupes, fils, images, dernier, [&](std::size_t debut, std::size_t fin) {
            int traces = Systeme.NombreRayonsTraces;
            int passes = Systeme.NombreRayonsPasses;
            double somme = EtatEtoiles.Etoiles.SommeHauteursImage;
            const bool suite = litRun(debut, fin, traces, passes, somme);
            Systeme.NombreRayonsTraces = traces;
            Systeme.NombreRayonsPasses = passes;
            EtatEtoiles.Etoiles.SommeHauteursImage = somme;
            return suite;
        });
        if (manque != nullptr)
            return RetraceRayonManque(*manque, rangManque);
        if (!grille.Groupes.empty())
        {
            const TGroupePupille& fin = grille.Groupes.back();
            Rayon.XDepart = fin.X[static_cast<std::size_t>(fin.Nombre - 1)];
            Rayon.YDepart = fin.Y;
            RendRayonVu(dernier);
        }
        if (derniereImage != nullptr)
            NoteImage(derniereImage->Image);
        if (!apresPasse(passe))
            return false;
    }
    return true;
}

// ---- Drawing --------------------------------------------------------------------------------------

// A hit on screen: the pixel becomes the bitwise OR of what is there and the colour.
void PointOu(ICanevas& canevas, int x, int y, TColor couleur);

// Hits on screen as PointOu plots them, in the same order, handed to the canvas a block at a time: a dense star has
// millions, and two calls through the canvas for each cost more than the pixel. Vide draws what waits; it is called
// before anything else draws on the canvas.
class TPointsOu
{
public:
    explicit TPointsOu(ICanevas& canevas) : Canevas_(canevas) {}
    void Ajoute(int x, int y, TColor couleur)
    {
        if (Nombre_ == Points_.size() || couleur != Couleur_)
            Vide();
        Couleur_ = couleur;
        Points_[Nombre_++] = {x, y};
    }
    void Vide()
    {
        if (Nombre_ > 0)
            Canevas_.PixelsOu(std::span<const TPointCanevas>(Points_.data(), Nombre_), Couleur_);
        Nombre_ = 0;
    }

private:
    ICanevas& Canevas_;
    std::array<TPointCanevas, 2048> Points_;
    std::size_t Nombre_ = 0;
    TColor Couleur_ = clBlack;
};

// A hit on paper, k dots per screen pixel: the three pass colours as interleaved strokes 3 dots apart, any other
// colour as a filled square of k dots. The pen is left at width `epaisseur`.
void PointImprime(ICanevas& canevas, int x, int y, TColor couleur, int k, int epaisseur);

// A star view that cannot draw says why on its image, filled with its background: the text of the other views'
// gates at the top left.
void EcritRefusEtoiles(ICanevas& canevas, TColor fond, TColor texte);

// Why a luminosity is 0 when the central hole lets none of the beam through: the instrument section's own warning.
inline const std::string TexteTrouTropPetit = " Le trou central est trop petit ";
// That warning in white on the section's orange, its text cell's top-left at (x, y); the brush and the font's colour
// are given back.
void EcritTrouTropPetit(ICanevas& canevas, int x, int y);

// The chord of the circle of radius r around (x0, y0) from angle a to angle b, each end rounded to the nearest pixel.
void CordeCercle(ICanevas& canevas, int x0, int y0, double r, double a, double b);

// The dashed Airy circle of radius r pixels around (x0, y0) in the current pen; nothing for r <= 0.
void DessineCercleAiry(ICanevas& canevas, int x0, int y0, double r);

// The radius of the Airy disc in pixels (dots) at the current scale.
double RayonAiryPixels();

// Which of the four ticks at offset a may be drawn.
struct TTicksVisibles
{
    bool Droite = true;
    bool Gauche = true;
    bool Bas = true;
    bool Haut = true;
};

// Ticks along the two lines through (x0, y0) in the current pen while the offset stays below `limite`: a minor
// tick every division, a major one every 5 divisions (2 at division 5). `visibles`(a) chooses the ticks drawn.
template <class FVisibles>
void DessineGraduationsEtoile(ICanevas& canevas, int x0, int y0, int limite, int majeure, int mineure,
                              FVisibles&& visibles)
{
    const int g = EtatEtoiles.Etoiles.GraduationEtoile;
    const int pas = static_cast<int>(std::trunc(g * EtatEtoiles.Etoiles.EchelleDessin));
    if (pas <= 0)
        return;
    const int seuil = g == 1 ? 5 : g == 5 ? 10 : 50;
    const auto tick = [&](int a, int longueur) {
        const TTicksVisibles v = visibles(a);
        if (v.Droite)
        {
            canevas.MoveTo(x0 + a, y0 + longueur);
            canevas.LineTo(x0 + a, y0 - longueur);
        }
        if (v.Gauche)
        {
            canevas.MoveTo(x0 - a, y0 + longueur);
            canevas.LineTo(x0 - a, y0 - longueur);
        }
        if (v.Bas)
        {
            canevas.MoveTo(x0 - longueur, y0 + a);
            canevas.LineTo(x0 + longueur, y0 + a);
        }
        if (v.Haut)
        {
            canevas.MoveTo(x0 - longueur, y0 - a);
            canevas.LineTo(x0 + longueur, y0 - a);
        }
    };
    int a = 0;
    int unites = 0;
    while (a < limite)
    {
        a += pas;
        unites += g;
        if (unites >= seuil)
        {
            tick(a, majeure);
            unites = 0;
        }
        tick(a, mineure);
    }
}

// ---- Texts ----------------------------------------------------------------------------------------

// The sky angle of the aimed field angle: arc minutes above 2', arc seconds below.
std::string TexteAngleCiel(double angle);
// "Distance focale..." as the screen writes it, with the " = F x " ratio when a device extends the instrument.
std::string TexteFocaleEcran();
// "Distance focale..." as the printed views write it.
std::string TexteFocaleImprimee();
// "Grossissement = " G " = F/" eyepiece focal length " mm".
std::string TexteGrossissement();
// "1 division = ..." of a focal system.
std::string TexteDivisionFocale();
// "1 division = ..." of an afocal system, the division in arc minutes on the image followed by `minute`.
std::string TexteDivisionAfocale(const std::string& minute);

// ---- Printed frame --------------------------------------------------------------------------------

struct TCadreImpression
{
    int k = 1; // printer dots per screen pixel
    int Ligne = 16; // one printed line
    int Largeur = 0; // printable width, 762 k
    int Hauteur = 0; // block height, 550 k
    int Gauche = 0; // the block's corner after the frame's blank line
    int Haut = 0;
    TColor Fond = clWhite;
    TColor PremierPlan = clBlack;
};

// Breaks the page when the block does not fit, moves past a blank line, centres the block and sets the colours.
// False (and the print position untouched) when the gate fails.
bool DebuteCadreImpression(IImprimante& imprimante, TPositionImpression& position, TCadreImpression& cadre);
// Moves the print position past the block.
void TermineCadreImpression(TPositionImpression& position, const TCadreImpression& cadre);
// The colour of pass k on paper.
TColor CouleurPassageImprimee(int passe, const TCadreImpression& cadre);
