// The view "Instrument" drawn into a screen image, for each form that has a section: without a device and with one
// of 30 surfaces, and with 30 surfaces only 6 mm wide, so that every edge ray is moved in by 0.1 mm steps.
#include <benchmark/benchmark.h>

#include "ApplicationHorsEcran.h"
#include "optics/ContexteVue.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/PrepareVues.h"
#include "optics/Rayon.h"
#include "optics/Validite.h"
#include "platform/CanevasImage.h"
#include "sections/Cadre.h"
#include "sections/CoupeInstrument.h"
#include "sections/EtatCoupes.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "support/Formes.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct TFormeBanc
{
    const char* Nom;
    TTypeInstrument Type;
    // The Schmidt-Cassegrain without secondary, the Schmidt-Newton without flat (its plate then beyond the focus), the
    // refractor and the Klevtsov with a group of 13 surfaces.
    bool Variante = false;
    // The narrow device's last surface this far before the image: far enough that even an f/20 beam is wider than
    // its lenses, near enough that the device of a Newton or a Maksutov-Newton stays beyond its flat.
    double Tirage = 100;
};

constexpr std::array<TFormeBanc, 20> Formes = {{
    {"Newton", TTypeInstrument::Newton, false, 60},
    {"Cassegrain", TTypeInstrument::Cassegrain},
    {"RitcheyChretien", TTypeInstrument::RitcheyChretien},
    {"Gregory", TTypeInstrument::Gregory},
    {"DallKirkham", TTypeInstrument::DallKirkham},
    {"Schwarzschild", TTypeInstrument::Schwarzschild},
    {"SchmidtCassegrain", TTypeInstrument::SchmidtCassegrain},
    {"SchmidtCassegrainSansSecondaire", TTypeInstrument::SchmidtCassegrain, true, 100},
    {"Schmidt", TTypeInstrument::Schmidt},
    {"SchmidtNewton", TTypeInstrument::SchmidtNewton},
    {"SchmidtNewtonDroit", TTypeInstrument::SchmidtNewton, true, 100},
    {"LurieHoughton", TTypeInstrument::LurieHoughton},
    {"Maksutov", TTypeInstrument::Maksutov},
    {"MaksutovNewton", TTypeInstrument::MaksutovNewton, false, 60},
    {"MaksutovCassegrain", TTypeInstrument::MaksutovCassegrain},
    {"HoughtonCassegrain", TTypeInstrument::HoughtonCassegrain},
    {"Lunette", TTypeInstrument::Lunette},
    {"KlevtsovCassegrain", TTypeInstrument::KlevtsovCassegrain},
    {"Lunette13", TTypeInstrument::Lunette, true},
    {"Klevtsov13", TTypeInstrument::KlevtsovCassegrain, true},
}};

// Row i of the lens group, of BK7 or air.
void LigneGroupe(int i, double rayon, double epaisseur, double diametre, bool verre)
{
    Groupe.RayonGroupe[i] = rayon;
    Groupe.EpaisseurGroupe[i] = epaisseur;
    Groupe.DiametreGroupe[i] = diametre;
    Groupe.IndiceRougeGroupe[i] = verre ? 1.51432f : IndiceAir(LongueursOnde.LongueurOndeRouge);
    Groupe.IndiceVertGroupe[i] = verre ? 1.51872f : IndiceAir(LongueursOnde.LongueurOndeVerte);
    Groupe.IndiceBleuGroupe[i] = verre ? 1.52283f : IndiceAir(LongueursOnde.LongueurOndeBleue);
    Groupe.MatiereGroupe[i] = verre ? "BK7" : "Air";
}

// The Klevtsov's secondary sends its beam converging behind the primary, and its group passes the beam; with 13
// surfaces the group's first meniscus is followed by weak lenses 1 mm thick, the last one silvered as the secondary.
// The refractor's 13 surfaces are its doublet followed by weak lenses.
void GroupeDeLaForme(const TFormeBanc& forme)
{
    const bool klevtsov = forme.Type == TTypeInstrument::KlevtsovCassegrain;
    if (klevtsov)
    {
        Instrument.RayonCourbureSecondaire = forme.Variante ? 1600 : 800;
        Instrument.DiametreSecondaire = 80;
        Groupe.DiametreGroupe[1] = 80;
        Groupe.DiametreGroupe[2] = 80;
    }
    if (!forme.Variante)
        return;
    Groupe.NombreDioptresGroupe = NombreMaxDioptresGroupe;
    const int debut = klevtsov ? 2 : 3;
    Groupe.EpaisseurGroupe[debut] = 1;
    for (int i = debut + 1; i <= NombreMaxDioptresGroupe; ++i)
    {
        // The Klevtsov's glass follows the odd surfaces, the refractor's the even ones, its last medium air.
        const bool verre = klevtsov ? i % 2 == 1 : i % 2 == 0 && i < NombreMaxDioptresGroupe;
        LigneGroupe(i, (klevtsov ? -1 : 1) * (verre ? 5000 : 5200), 1, 80, verre);
    }
    if (klevtsov)
        Groupe.EpaisseurGroupe[NombreMaxDioptresGroupe] = 5;
    else
        Groupe.EpaisseurGroupe[NombreMaxDioptresGroupe] = 0;
}

// The form's test design derived as the refresh does, with `nombre` device surfaces (weak BK7 menisci 1 mm apart,
// the last `tirage` mm before the image) of that diameter.
void Prepare(const TFormeBanc& forme, int nombre, double diametre, double tirage)
{
    ApplicationHorsEcran();
    ConstruitFormeValide(forme.Type);
    // The camera's mirror wide enough for a fully illuminated field, so that the device's rays are drawn.
    if (forme.Type == TTypeInstrument::Maksutov)
        Instrument.DiametreMiroir = 140;
    GroupeDeLaForme(forme);
    if (forme.Variante && forme.Type != TTypeInstrument::Lunette && forme.Type != TTypeInstrument::KlevtsovCassegrain)
    {
        Instrument.DiametreSecondaire = 0;
        Instrument.DistanceSecondaireFoyer = 0;
        if (forme.Type == TTypeInstrument::SchmidtNewton)
            Instrument.DistanceLameMiroir = 1998;
    }
    Dispositif.NombreDioptres = std::max(nombre, 1);
    for (int i = 1; i <= nombre; ++i)
    {
        const bool verre = i % 2 == 1;
        Dispositif.RayonDioptre[i] = verre ? 2000.0 : 2100.0;
        Dispositif.EpaisseurDioptre[i] = verre ? 2.0 : 1.0;
        Dispositif.DiametreDioptre[i] = diametre;
        Dispositif.IndiceRouge[i + 1] = verre ? 1.51432f : IndiceAir(LongueursOnde.LongueurOndeRouge);
        Dispositif.IndiceVert[i + 1] = verre ? 1.51872f : IndiceAir(LongueursOnde.LongueurOndeVerte);
        Dispositif.IndiceBleu[i + 1] = verre ? 1.52283f : IndiceAir(LongueursOnde.LongueurOndeBleue);
        Dispositif.MatiereDioptre[i + 1] = verre ? "BK7" : "Air";
    }
    if (nombre > 0)
        Dispositif.EpaisseurDioptre[nombre] = tirage;
    AppliqueIndices();
    RederiveForme();
    PrepareVues();
    EtatFiche.Controles = TControlesFiche{};
    EtatFiche.Controles.Dessin.Width = 762;
    Edition.AMettreAJour = true;
}

// The section's band holds the incoming light, which every form draws in red: a band only cleared has none.
bool LumiereDessinee(const TCanevasImage& image)
{
    const QImage& pixels = image.Image();
    const QRgb rouge = qRgb(CouleurRouge & 0xFF, (CouleurRouge >> 8) & 0xFF, (CouleurRouge >> 16) & 0xFF);
    for (int y = 0; y < std::min(HauteurBande, pixels.height()); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if ((pixels.pixel(x, y) & 0xFFFFFF) == (rouge & 0xFFFFFF))
                return true;
    return false;
}

void Dessine(benchmark::State& etat, const TFormeBanc& forme, int nombre, double diametre, double tirage)
{
    Prepare(forme, nombre, diametre, tirage);
    if (!PorteCoupeOuverte() || (nombre > 0 && !Validite.DispositifValide))
    {
        etat.SkipWithError("the design is not valid");
        return;
    }
    TCanevasImage image(762, 550);
    for (auto _ : etat)
        DessineCoupeInstrument(image);
    // Each drawing puts the solver's and the tracer's working values back as the set-up left them; one more inside a
    // context of the bench's own leaves what its traces found for the checks to read.
    const TContexteVue contexte;
    DessineCoupeInstrument(image);
    if (!EtatFiche.Controles.Dessin.Visible || !PorteCoupeOuverte() || !LumiereDessinee(image))
        etat.SkipWithError("the section was not drawn");
    else if (nombre > 0 && (Systeme.CalculInterrompu || Rayon.RayonPerdu))
        etat.SkipWithError("the edge rays were not traced");
    else if (diametre < 10 && !Rayon.VignettageDispositif && !EtatCoupes.VignettageSecondaire)
        etat.SkipWithError("the edge rays did not retreat");
}

void CoupeInstrument(benchmark::State& etat)
{
    const TFormeBanc& forme = Formes[static_cast<std::size_t>(etat.range(0))];
    etat.SetLabel(forme.Nom);
    Dessine(etat, forme, static_cast<int>(etat.range(1)), 40, 60);
}
BENCHMARK(CoupeInstrument)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(Formes.size()) - 1, 1), {0, NombreMaxDioptres}})
    ->Unit(benchmark::kMillisecond);

void CoupeInstrumentVignettee(benchmark::State& etat)
{
    const TFormeBanc& forme = Formes[static_cast<std::size_t>(etat.range(0))];
    etat.SetLabel(forme.Nom);
    Dessine(etat, forme, NombreMaxDioptres, 6, forme.Tirage);
}
BENCHMARK(CoupeInstrumentVignettee)
    ->DenseRange(0, static_cast<int>(Formes.size()) - 1, 1)
    ->Unit(benchmark::kMillisecond);

// A pixel of the incoming light: its red, or one of the shades its smoothed lines take towards the white band.
bool PixelDeLumiere(TColor couleur)
{
    const TColor rouge = couleur & 0xFF, vert = (couleur >> 8) & 0xFF, bleu = (couleur >> 16) & 0xFF;
    return rouge == 0xFF && vert == bleu && vert < 0xFF;
}

// The rays crossing column x of the band, top to bottom: the row of each, its smoothed pixels weighted by their red.
std::vector<double> RayonsDeLaColonne(ICanevas& image, int x)
{
    std::vector<double> rayons;
    double somme = 0, poids = 0;
    for (int y = 0; y <= HauteurBande; ++y)
    {
        const TColor couleur = y < HauteurBande ? image.Pixels(x, y) : clWhite;
        if (PixelDeLumiere(couleur))
        {
            const double p = (0xFF - ((couleur >> 8) & 0xFF)) / 255.0;
            somme += p * y;
            poids += p;
        }
        else if (poids > 0)
        {
            rayons.push_back(somme / poids);
            somme = poids = 0;
        }
    }
    return rayons;
}

// The box of the band's pixels of one colour; empty (Droite < Gauche) when there is none.
struct TBoite
{
    int Gauche = INT_MAX, Droite = INT_MIN, Haut = INT_MAX, Bas = INT_MIN;
    bool Vide() const { return Droite < Gauche; }
    double Milieu() const { return (Haut + Bas) / 2.0; }
};

TBoite BoiteEnCouleur(ICanevas& image, TColor couleur)
{
    TBoite b;
    for (int y = 0; y < HauteurBande; ++y)
        for (int x = 0; x < image.Largeur(); ++x)
            if (image.Pixels(x, y) == couleur)
                b = {std::min(b.Gauche, x), std::max(b.Droite, x), std::min(b.Haut, y), std::max(b.Bas, y)};
    return b;
}

// What the Maksutov camera's section shows of a star off the axis, in the frame its drawing fitted: the primary at the
// right end, as high as its diameter; the meniscus at the left end and the film holder between them, all three
// centred on the axis; the two edge rays across the whole tube, and between the film holder and the primary the beam
// the primary returns inside them, meeting at the star's image, off the axis by the height read out. The light comes
// at the star's angle: across the tube the edge rays' middle moves off the axis as that angle gives, to the image's
// side. Nothing when all of it is there, else what is missing.
const char* CoupeMaksutovHorsAxeManquante(ICanevas& image)
{
    constexpr TColor jauneFilm = 0x00FFFF;
    const TRepereDessin& repere = EtatCoupes.RepereDessin;
    const double s = repere.EchelleDessin;
    const double axe = repere.OrdonneeAxe;
    const TBoite primaire = BoiteEnCouleur(image, Instrument.TeinteMiroirs);
    const TBoite menisque = BoiteEnCouleur(image, Instrument.TeinteLentilles);
    const TBoite film = BoiteEnCouleur(image, jauneFilm);
    if (primaire.Vide() || menisque.Vide() || film.Vide())
        return "the primary, the meniscus or the film holder was not drawn";
    if (std::abs(primaire.Droite - repere.AbscisseOrigine) > 3 ||
        std::abs(primaire.Bas - primaire.Haut - Instrument.DiametreMiroir * s) > 3)
        return "the primary is not at the section's right end";
    if (!(menisque.Droite < film.Gauche && film.Droite < primaire.Gauche))
        return "the meniscus, the film holder and the primary are not in that order";
    for (const TBoite& partie : {primaire, menisque, film})
        if (std::abs(partie.Milieu() - axe) > 2)
            return "a part of the instrument is off the axis";

    for (int x = menisque.Droite + 1; x < primaire.Gauche; ++x)
    {
        // The focal plane's dashes, drawn last, cover the rays in their column.
        if (image.Pixels(x, 20) == CouleurGrise)
            continue;
        const std::vector<double> rayons = RayonsDeLaColonne(image, x);
        if (rayons.empty() || rayons.front() >= axe || rayons.back() <= axe)
            return "the edge rays do not cross the tube";
    }
    const int retour = film.Droite + (primaire.Gauche - film.Droite) / 20;
    const std::vector<double> faisceau = RayonsDeLaColonne(image, retour);
    if (faisceau.size() != 4)
        return "the beam the primary returns was not drawn inside the edge rays";
    const double hauteurImage = Systeme.HauteurImagePrincipale * s;
    if (std::abs((faisceau[1] + faisceau[2]) / 2 - axe - hauteurImage) > 1.5)
        return "the returned beam does not meet at the star's image";

    const int debut = menisque.Droite + 1;
    const int fin = primaire.Gauche - (primaire.Gauche - film.Droite) / 10;
    const std::vector<double> avant = RayonsDeLaColonne(image, debut);
    const std::vector<double> apres = RayonsDeLaColonne(image, fin);
    const double derive = (apres.front() + apres.back() - avant.front() - avant.back()) / 2;
    const double attendue =
        std::tan(Reglages.DistanceAxeEtoile * std::numbers::pi / 10800) * (fin - debut) * (hauteurImage < 0 ? -1 : 1);
    if (!(derive / attendue > 0.5 && derive / attendue < 1.5))
        return "the light does not come at the star's angle";
    return nullptr;
}

// The Maksutov camera's curved field with a star 20 minutes off the axis: the chief ray and the two edge paths
// traced, the image found on the field and read out.
void CoupeMaksutovHorsAxe(benchmark::State& etat)
{
    ApplicationHorsEcran();
    ConstruitFormeValide(TTypeInstrument::Maksutov);
    Instrument.DiametreMiroir = 140;
    Instrument.ChampCourbe = true;
    RederiveForme();
    PrepareVues();
    Reglages.DistanceAxeEtoile = 20;
    EtatFiche.Controles = TControlesFiche{};
    EtatFiche.Controles.Dessin.Width = 762;
    EtatFiche.Controles.BoxDistance.Width = 50;
    Edition.AMettreAJour = true;
    TCanevasImage image(762, 550);
    TCanevasImage boite(50, 17);
    for (auto _ : etat)
        DessineCoupeInstrument(image, &boite);
    const TContexteVue contexte;
    DessineCoupeInstrument(image, &boite);
    if (!EtatFiche.Controles.BoxDistance.Visible || Systeme.HauteurImagePrincipale == 0)
        etat.SkipWithError("the star's image was not read out");
    else if (const char* manque = CoupeMaksutovHorsAxeManquante(image))
        etat.SkipWithError(manque);
}
BENCHMARK(CoupeMaksutovHorsAxe)->Unit(benchmark::kMillisecond);

} // namespace
