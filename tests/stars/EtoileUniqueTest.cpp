// The single-star view: the Strehl line and its formats, the perfect axis image of a paraboloid, the distortion's
// condition on the focus shift, the lost afocal chief ray reported once per failure, the transverse curves, the
// status line, the printed block, a dense star drawn alike on one thread and on several, and the light a field stop of
// the lens device stops, against an own trace to its plane, shown without touching the computed illumination.
#include "stars/ChampTextes.h"
#include "stars/EtoileUnique.h"
#include "stars/EtoileMultiple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Conceptions.h"
#include "Diaphragme.h"
#include "doubles/CanevasEnregistreur.h"
#include "doubles/ServicesDeTest.h"
#include "optics/Arrondis.h"
#include "optics/Diffraction.h"
#include "optics/Eclairement.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "stars/EtatEtoiles.h"
#include "stars/MecaniqueEtoiles.h"
#include "support/Formes.h"

namespace {

class EtoileUnique : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AssureApplicationGraphique(); }

    void Dessine()
    {
        Image.EffaceJournal();
        Fenetre.Dessin = &Image;
        Fenetre.BoiteDistance = &Boite;
        DessineEtoileUnique(Fenetre);
    }

    bool TexteCommencePar(const std::string& debut) const
    {
        for (const TAppelCanevas& texte : Image.Textes())
            if (texte.Texte.rfind(debut, 0) == 0)
                return true;
        return false;
    }

    std::string Luminosite() const
    {
        for (const TAppelCanevas& texte : Image.Textes())
            if (texte.Texte.rfind("Luminosité = ", 0) == 0)
                return texte.Texte;
        return {};
    }

    // The hits of the spot: the only pixels the view writes without the transverse curves.
    int PointsDessines() const
    {
        return static_cast<int>(std::count_if(Image.Journal().begin(), Image.Journal().end(),
                                              [](const auto& a) { return a.Operation == TOperationCanevas::Pixels; }));
    }

    TServicesDeTest Services;
    TCanevasEnregistreur Image{762, 550};
    TCanevasEnregistreur Boite{50, 17};
    TFenetreEtoiles Fenetre;
};

TEST_F(EtoileUnique, LaLigneDeStrehlSuitSonRapport)
{
    struct Cas
    {
        float rapport;
        const char* texte;
    };
    for (const Cas& cas : {Cas{0.05f, "Rapport de Strehl = 0.050 "}, Cas{0.5f, "Rapport de Strehl = 0.5 "},
                           Cas{1.0f, "Rapport de Strehl = 1 "}, Cas{0.1f, "Rapport de Strehl = 0.100 "},
                           Cas{0.0005f, nullptr}, Cas{0.001f, nullptr}})
    {
        SCOPED_TRACE(cas.rapport);
        const auto texte = TexteRapportStrehl(cas.rapport);
        ASSERT_EQ(texte.has_value(), cas.texte != nullptr);
        EXPECT_EQ(texte.value_or(""), cas.texte != nullptr ? cas.texte : "");
    }
}

// A paraboloid images the axis star perfectly: every ray falls inside the Airy circle (1.22 lambda F / D at
// 546.1 nm, less with the obstruction), so the Strehl estimate is 1; on the axis there is no distortion line and
// no focus arrow.
TEST_F(EtoileUnique, LeParaboloideSurLAxeEstParfait)
{
    NewtonEtoiles(true);
    Reglages.DistanceAxeEtoile = 0;
    Dessine();
    ASSERT_TRUE(Fenetre.DessinVisible);
    EXPECT_NEAR(Systeme.RayonAiryImage, 1.22 * 0.5461 * 5.0, 0.6);
    EXPECT_TRUE(TexteDessine(Image, {.Texte = "Rapport de Strehl = 1 ", .Y = 37}));
    EXPECT_FALSE(TexteCommencePar("Distorsion"));
    EXPECT_FALSE(TexteCommencePar("Foyer"));
    EXPECT_TRUE(TexteDessine(Image, {.Texte = " = 0.000 mm", .Y = 5}));

    int rayons = 0;
    Rayon.EstRayonReference = false;
    ParcourtPupille(15, true, [&](int) {
        TraceRayonGrille();
        if (Rayon.RayonBloque || Rayon.RayonPerdu)
            return true;
        TImageRayon image;
        EXPECT_TRUE(ImageRayon(image));
        EXPECT_LT(std::hypot(image.Meridien, image.Sagittal), Systeme.RayonAiryImage / 1000.0);
        ++rayons;
        return true;
    });
    EXPECT_GT(rayons, 300);
}

// A Schmidt camera images a star 1 degree off the axis on its curved field, at the arc (R - F1) u = 17.486 mm from
// the axis, as sharply as on the axis and without distortion: its stop lies at the mirror's centre of curvature.
TEST_F(EtoileUnique, LaChambreDeSchmidtImageSurSonChampCourbe)
{
    SchmidtEtoiles();
    ASSERT_TRUE(Instrument.ChampCourbe);
    Reglages.DistanceAxeEtoile = 60;
    Dessine();
    ASSERT_TRUE(Fenetre.DessinVisible);
    EXPECT_TRUE(TexteDessine(Image, {.Texte = " = 17.486 mm", .Y = 5}));
    EXPECT_TRUE(TexteDessine(Image, {.Texte = "Rapport de Strehl = 1 ", .Y = 37}));
    bool distorsion = false;
    for (const TAppelCanevas& texte : Image.Textes())
    {
        const std::size_t egal = texte.Texte.find(" mm = ");
        if (texte.Texte.rfind("Distorsion = ", 0) == 0 && egal != std::string::npos)
        {
            EXPECT_LT(std::abs(std::stod(texte.Texte.substr(egal + 6))), 0.01) << texte.Texte;
            distorsion = true;
        }
    }
    EXPECT_TRUE(distorsion);
    EXPECT_EQ(Services.Bip.Total(), 0);
}

// The distortion is written only without a positive focus shift: -2 mm shows it, 0.5 mm hides it.
TEST_F(EtoileUnique, LaDistorsionDependDuDecalageDeMiseAuPoint)
{
    for (const auto& [decalage, montree] : {std::pair{-2.0f, true}, {0.5f, false}, {0.0f, true}})
    {
        SCOPED_TRACE(decalage);
        NewtonEtoiles(true);
        Reglages.DistanceAxeEtoile = 10;
        Reglages.DecalageMiseAuPoint = decalage;
        Dessine();
        ASSERT_TRUE(Fenetre.DessinVisible);
        EXPECT_EQ(TexteCommencePar("Distorsion = "), montree);
        EXPECT_TRUE(TexteCommencePar("Luminosité = "));
    }
}

// An afocal star beyond the field the eyepiece takes: the first drawing says so and stops, the distance left as it
// is; a second failing drawing in a row draws on silently; the third says it again. The distance box that set the
// distance puts back the last working one, once the view said so; a click on the box saves the distance and clears
// the flag.
TEST_F(EtoileUnique, LeRayonCentralPerduEstSignaleUneFoisParEchec)
{
    NewtonOculaire();
    Reglages.DistanceAxeEtoile = 30;
    EtatEtoiles.EtatEtoileUnique.DistanceAxeEtoileValide = 10;
    EXPECT_FALSE(RemetDistanceEtoileSiRefusee());
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 30);

    Services.Question.Repond(ReponseOk);
    Dessine();
    ASSERT_EQ(Services.Question.Posees.size(), 1u);
    EXPECT_EQ(Services.Question.Posees[0].Titre, "Quivane - Analyse Etoile Unique");
    EXPECT_EQ(Services.Question.Posees[0].Ligne1, MessageRayonCentralPerdu);
    EXPECT_EQ(Services.Question.Posees[0].Icone, TIconeQuestion::Stop);
    EXPECT_EQ(Services.Question.Posees[0].Largeur, 420);
    EXPECT_EQ(Services.Bip.Nombre(48), 1);
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 30);
    EXPECT_TRUE(EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche);
    EXPECT_FALSE(TexteCommencePar("Distance à l'axe"));

    Dessine();
    EXPECT_EQ(Services.Question.Posees.size(), 1u);
    EXPECT_FALSE(EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche);
    EXPECT_TRUE(TexteCommencePar("Distance à l'axe sur l'image = "));

    Services.Question.Repond(ReponseOk);
    Dessine();
    EXPECT_EQ(Services.Question.Posees.size(), 2u);
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 30);
    EXPECT_TRUE(RemetDistanceEtoileSiRefusee());
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 10);

    // The restored distance works: the drawing goes through and leaves the flag as it was.
    Dessine();
    EXPECT_EQ(Services.Question.Posees.size(), 2u);
    EXPECT_TRUE(EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche);
    EXPECT_FALSE(TexteCommencePar("Rapport de Strehl"));
    EXPECT_TRUE(TexteCommencePar("Distorsion = "));
    // The refresh gives the distance box the afocal step, in degrees.
    FixeReglagesVues();
    EXPECT_EQ(Reglages.PasBoiteDistance, static_cast<float>(Reglages.PasEtoileUniqueAfocal));
}

// The transverse curves keep to their insets, and the insets to the image, 5 pixels inside its lower and right edges:
// whatever the option adds to the picture lies in one of the two insets. A defocused axis star draws straight slopes
// across both, the pupil's rim 140 pixels either side of its centre; a strongly defocused star off the axis, in three
// colours, draws curves that leave their insets' edges and are cut there instead of crossing the star image, whose
// spot reaches down into the lower one.
TEST_F(EtoileUnique, LesCourbesTransversalesRestentDansLeursEncarts)
{
    struct Cas
    {
        const char* nom;
        void (*conception)();
        double distance;
        float decalage;
    };
    const Cas cas[] = {{"pentes sur l'axe", [] { NewtonEtoiles(false); }, 0, 0.05f},
                       {"trois couleurs hors des encarts", [] { NewtonDispositif(2); }, 10, 0.5f}};
    const int W = 762;
    const int H = 550;
    const int x0 = W / 3;
    const int y0 = 275;
    // The insets, right and bottom excluded.
    const int meridien[4] = {x0 - 150, H - 75, x0 + 150, H - 5};
    const int sagittal[4] = {W - 75, y0 - 150, W - 5, y0 + 150};
    const auto dans = [](const int(&e)[4], int x, int y) { return e[0] <= x && x < e[2] && e[1] <= y && y < e[3]; };
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.nom);
        c.conception();
        Reglages.AnalyseChromatique = true;
        Reglages.DistanceAxeEtoile = c.distance;
        Reglages.DecalageMiseAuPoint = c.decalage;
        Fenetre.Transversales = false;
        Dessine();
        std::vector<TColor> sans;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                sans.push_back(Image.Pixels(x, y));
        Fenetre.Transversales = true;
        Dessine();
        ASSERT_TRUE(Fenetre.DessinVisible);

        int encarts = 0;
        for (const TAppelCanevas& appel : Image.Journal())
            if (appel.Operation == TOperationCanevas::Rectangle && appel.Pinceau.Couleur == clWhite)
            {
                EXPECT_TRUE(appel.Valeurs == std::vector<int>(std::begin(meridien), std::end(meridien)) ||
                            appel.Valeurs == std::vector<int>(std::begin(sagittal), std::end(sagittal)));
                ++encarts;
            }
        EXPECT_EQ(encarts, 2);
        int dehors = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                dehors += Image.Pixels(x, y) != sans[static_cast<std::size_t>(y * W + x)] && !dans(meridien, x, y) &&
                          !dans(sagittal, x, y);
        // The curves' points, written one pixel at a time as the spot's.
        int courbeMeridien = 0;
        int courbeSagittal = 0;
        int gaucheMeridien = W;
        int droiteMeridien = 0;
        for (const TAppelCanevas& appel : Image.Journal())
        {
            if (appel.Operation != TOperationCanevas::Pixels)
                continue;
            const int x = appel.Valeurs[0];
            const int y = appel.Valeurs[1];
            if (dans(meridien, x, y))
            {
                ++courbeMeridien;
                gaucheMeridien = std::min(gaucheMeridien, x);
                droiteMeridien = std::max(droiteMeridien, x);
            }
            courbeSagittal += dans(sagittal, x, y);
        }
        EXPECT_EQ(dehors, 0);
        EXPECT_GT(courbeMeridien, 150);
        EXPECT_GT(courbeSagittal, 150);
        if (c.distance == 0)
        {
            // The slopes cross the whole inset: the pupil's rim lands at its edge's marks.
            EXPECT_EQ(gaucheMeridien, x0 - 140);
            EXPECT_GE(droiteMeridien, x0 + 139);
        }
    }
}

// On paper too: the two insets lie inside the block's frame, clear of its edges, and every point of the curves,
// a square of dots, inside an inset.
TEST_F(EtoileUnique, LesEncartsImprimesSontDansLeCadreEtLesCourbesDedans)
{
    NewtonDispositif(2);
    Reglages.AnalyseChromatique = true;
    Reglages.DistanceAxeEtoile = 10;
    Reglages.DecalageMiseAuPoint = 0.5f;
    TPositionImpression position{100, 100, 1000, 8, "essai.qvd"};
    auto page = TCanevasEnregistreur::Page(4960, 7016, 600);
    ImprimeEtoileUnique(*page, position, true);
    ASSERT_EQ(Systeme.NombreCouleurs, 3);
    // The block is 550 x 762 screen pixels of 6 dots; the insets 1800 x 420 dots.
    const std::vector<int> cadre{(4960 - 4572) / 2, 1096, (4960 - 4572) / 2 + 4572, 1096 + 3300};
    std::vector<std::vector<int>> encarts;
    int points = 0;
    for (const TAppelCanevas& appel : page->Journal())
    {
        const std::vector<int>& v = appel.Valeurs;
        if (appel.Operation == TOperationCanevas::Rectangle && v.size() == 4)
        {
            const int largeur = v[2] - v[0];
            const int hauteur = v[3] - v[1];
            if ((largeur == 1800 && hauteur == 420) || (largeur == 420 && hauteur == 1800))
            {
                EXPECT_TRUE(cadre[0] < v[0] && v[2] < cadre[2] && cadre[1] < v[1] && v[3] < cadre[3])
                    << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
                encarts.push_back(v);
            }
        }
        if (appel.Operation == TOperationCanevas::FillRect)
        {
            ASSERT_EQ(encarts.size(), 2u);
            const bool dedans = std::any_of(encarts.begin(), encarts.end(), [&](const std::vector<int>& e) {
                return e[0] < v[0] && v[2] < e[2] && e[1] < v[1] && v[3] < e[3];
            });
            EXPECT_TRUE(dedans) << v[0] << " " << v[1];
            ++points;
        }
    }
    EXPECT_EQ(encarts.size(), 2u);
    EXPECT_GT(points, 100);
}

TEST_F(EtoileUnique, LaLigneDEtatDitLaDensiteOuLeRetour)
{
    NewtonEtoiles(true);
    Dessine();
    EXPECT_EQ(Fenetre.TexteStatut, "Densité = 30 rayons / diamètre");
    EXPECT_TRUE(Fenetre.ZoomAvantActif);
    Fenetre.RetourEtoileMultiple = true;
    Reglages.ZoomEtoileUnique = 128;
    Dessine();
    EXPECT_EQ(Fenetre.TexteStatut, "Double-clic sur l'image pour revenir en affichage Etoile Multiple");
    EXPECT_FALSE(Fenetre.ZoomAvantActif);
    EXPECT_TRUE(Fenetre.ZoomArriereActif);
}

// On paper a lost afocal chief ray ends the block silently: no message, the distance and the flag untouched, and
// the print position past the block all the same.
TEST_F(EtoileUnique, ImprimeSansMessageQuandLeRayonCentralEstPerdu)
{
    NewtonOculaire();
    Reglages.DistanceAxeEtoile = 30;
    EtatEtoiles.EtatEtoileUnique.DistanceAxeEtoileValide = 10;
    TPositionImpression position{100, 100, 1000, 8, "essai.qvd"};
    auto page = TCanevasEnregistreur::Page(4960, 7016, 600);
    ImprimeEtoileUnique(*page, position, true);
    EXPECT_TRUE(Services.Question.Posees.empty());
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 30);
    EXPECT_FALSE(EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche);
    EXPECT_EQ(position.OrdonneeCourante, 1000 + 96 + 3300 + 96);
    EXPECT_TRUE(page->Textes().empty());
}

TEST_F(EtoileUnique, UneFocaleDeCentCinquanteMillionsDeKilometresSeDessineSansAttendre)
{
    // A Newton of focal length 1.5e11 mm, as a file gave it: its Airy circle, billions of pixels wide, was drawn
    // chord by chord for minutes.
    NewtonEtoiles(false);
    Instrument.FocalePrimaire = 1.5e11;
    Instrument.RayonCourburePrimaire = 3e11;
    Instrument.RayonPrimaireCube = std::pow(3e11, 3);
    Instrument.RayonPrimairePuissance5 = std::pow(3e11, 5);
    Instrument.FocaleObjectif = Instrument.FocalePrimaire;
    PrepareSysteme();
    CalculeTacheDiffraction();
    const auto debut = std::chrono::steady_clock::now();
    Dessine();
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
}

// On paper the block is the screen's layout scaled to the page, its texts too: whatever the printer's resolution,
// the heading rows keep one line apart and every text ends inside the frame.
TEST_F(EtoileUnique, LesTextesImprimesSuiventLEchelleDuCadre)
{
    for (const int resolution : {300, 600, 1200})
    {
        SCOPED_TRACE(resolution);
        NewtonEtoiles(true);
        Reglages.DistanceAxeEtoile = 10;
        const int largeurPage = 8268 * resolution / 1000;
        const int marge = resolution / 3;
        TPositionImpression position{marge, marge, marge, 1, "essai.qvd"};
        auto page = TCanevasEnregistreur::Page(largeurPage, 11693 * resolution / 1000, resolution);
        ImprimeEtoileUnique(*page, position, true);
        const int k = (largeurPage - 2 * marge) / 762;
        const int gauche = (largeurPage - 762 * k) / 2;
        const int droite = gauche + 762 * k;
        const int ligne = 16 * k;
        int textes = 0;
        for (const TAppelCanevas& appel : page->Textes())
        {
            if (appel.Texte.rfind("Suite de", 0) == 0)
                continue;
            SCOPED_TRACE(appel.Texte);
            page->Police() = appel.Police;
            EXPECT_LE(appel.Valeurs[0] + page->TextWidth(appel.Texte), droite);
            EXPECT_LE(page->TextHeight(appel.Texte), ligne);
            ++textes;
        }
        EXPECT_GE(textes, 6);
    }
}

// A dense star is traced on several threads: what is drawn, in the same order, the texts with the Strehl ratio, the
// distortion and the luminosity, the counts and the sum of the image heights are what one thread gives, to the last
// bit, at every thread count, on a device of several surfaces, the Cassegrain's aspheric secondary, the refractor's
// group, the Maksutov's meniscus and the curved field of the Schmidt camera.
TEST_F(EtoileUnique, PlusieursFilsDessinentCommeUnSeul)
{
    const std::function<void()> conceptions[] = {
        [] { NewtonDispositif(8); },
        [] { ConstruitFormeDerivee(TTypeInstrument::Cassegrain); },
        [] { ConstruitFormeDerivee(TTypeInstrument::Lunette); },
        [] { ConstruitFormeDerivee(TTypeInstrument::MaksutovCassegrain); },
        SchmidtEtoiles,
    };
    const int filsMachine = EtatEtoiles.FilsEtoiles;
    for (std::size_t c = 0; c < std::size(conceptions); ++c)
    {
        SCOPED_TRACE(c);
        struct TResultat
        {
            std::vector<TAppelCanevas> journal;
            int passes = 0;
            int traces = 0;
            double somme = 0;
        };
        std::vector<TResultat> resultats;
        for (const int fils : {1, 2, 4, 8})
        {
            conceptions[c]();
            Reglages.DistanceAxeEtoile = 20;
            Reglages.DensiteEtoileUnique = 150;
            Fenetre.Transversales = true;
            EtatEtoiles.FilsEtoiles = fils;
            Dessine();
            ASSERT_TRUE(Fenetre.DessinVisible);
            resultats.push_back({Image.Journal(), Systeme.NombreRayonsPasses, Systeme.NombreRayonsTraces,
                                 EtatEtoiles.Etoiles.SommeHauteursImage});
        }
        EtatEtoiles.FilsEtoiles = filsMachine;
        const TResultat& un = resultats[0];
        // Enough rays in a pass for eight threads, and many of them plotted.
        EXPECT_GE(un.traces / Systeme.NombreCouleurs, 8 * RayonsParFil);
        EXPECT_GT(un.passes, 1000);
        for (std::size_t f = 1; f < resultats.size(); ++f)
        {
            SCOPED_TRACE(f);
            const TResultat& plusieurs = resultats[f];
            EXPECT_EQ(plusieurs.passes, un.passes);
            EXPECT_EQ(plusieurs.traces, un.traces);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(plusieurs.somme), std::bit_cast<std::uint64_t>(un.somme));
            ASSERT_EQ(plusieurs.journal.size(), un.journal.size());
            for (std::size_t k = 0; k < un.journal.size(); ++k)
            {
                const TAppelCanevas& a = un.journal[k];
                const TAppelCanevas& b = plusieurs.journal[k];
                ASSERT_TRUE(a.Operation == b.Operation && a.Valeurs == b.Valeurs && a.Texte == b.Texte &&
                            a.Couleur == b.Couleur)
                    << "call " << k << " " << a.Texte << " / " << b.Texte;
            }
        }
    }
}

// The pupil grid is kept from one walk to the next: each walk traces the grid of its own density, interval and
// pupil, point for point, whichever walk came before, and a star drawn again after others is drawn as it was.
TEST_F(EtoileUnique, LaGrilleGardeeSuitLaPupilleLaDensiteEtLIntervalle)
{
    struct TResultat
    {
        std::vector<TAppelCanevas> journal;
        double somme = 0;
    };
    // The grid the last walk traced, against the walk made afresh.
    const auto grilleAJour = [](int densite, bool ferme) {
        const std::vector<TGroupePupille>& gardee = TamponsEtoiles.Grille.Groupes;
        std::size_t n = 0;
        bool pareille = true;
        const auto meme = [](double a, double b) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        };
        ParcourtPupilleParGroupes(densite, ferme, [&](int i, double y, const double* x, int nombre) {
            pareille = pareille && n < gardee.size() && gardee[n].Ligne == i && meme(gardee[n].Y, y) &&
                       gardee[n].Nombre == nombre && meme(gardee[n].DemiCorde, EtatEtoiles.Etoiles.DemiCordePupille) &&
                       std::equal(x, x + nombre, gardee[n].X.begin(), meme);
            ++n;
            return true;
        });
        return pareille && n == gardee.size();
    };
    const auto etoile = [&](const std::function<void()>& conception, int densite) {
        conception();
        Reglages.DistanceAxeEtoile = 20;
        Reglages.DensiteEtoileUnique = densite;
        Dessine();
        const TResultat resultat{Image.Journal(), EtatEtoiles.Etoiles.SommeHauteursImage};
        EXPECT_TRUE(grilleAJour(densite, true)) << densite;
        return resultat;
    };
    const auto newton = [] { NewtonDispositif(8); };
    const auto lunette = [] { ConstruitFormeDerivee(TTypeInstrument::Lunette); };
    const TResultat premier = etoile(newton, 40);
    const double diametre = Instrument.DiametreEntree;
    const std::function<void()> avant[] = {
        [&] {
            etoile(lunette, 40);
            EXPECT_NE(Instrument.DiametreEntree, diametre);
        },
        [&] { etoile(newton, 41); },
        [&] {
            newton();
            Reglages.DensiteEtoileMultiple = 40;
            TCanevasEnregistreur six(762, 550);
            TFenetreEtoiles fenetre;
            fenetre.Dessin = &six;
            DessineEtoileMultiple(fenetre);
            EXPECT_TRUE(grilleAJour(40, false));
        },
        [] {},
    };
    for (std::size_t a = 0; a < std::size(avant); ++a)
    {
        SCOPED_TRACE(a);
        avant[a]();
        const TResultat apres = etoile(newton, 40);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(apres.somme), std::bit_cast<std::uint64_t>(premier.somme));
        ASSERT_EQ(apres.journal.size(), premier.journal.size());
        for (std::size_t k = 0; k < premier.journal.size(); ++k)
        {
            const TAppelCanevas& x = premier.journal[k];
            const TAppelCanevas& y = apres.journal[k];
            ASSERT_TRUE(x.Operation == y.Operation && x.Valeurs == y.Valeurs && x.Texte == y.Texte &&
                        x.Couleur == y.Couleur)
                << "call " << k;
        }
    }
}

// A stop 40 mm before the focus of an f/5 beam: the single star plots exactly the grid rays that cross the stop's
// plane inside it, and its luminosity is their share; once its chief ray crosses that plane outside the stop, the star
// lies past the field stop and its image is empty at 0 %, edge rays that slip by included.
TEST_F(EtoileUnique, LEtoileUniqueNeMontreQueLesRayonsQuiPassentLeDiaphragme)
{
    bool partielle = false, eteinte = false, bordsIgnores = false;
    for (const double distance : {0.0, 10.0, 16.0, 18.0, 20.0, 23.0, 40.0})
    {
        SCOPED_TRACE(distance);
        NewtonDiaphragme();
        ASSERT_FALSE(Validite.SystemeAfocal);
        Reglages.AnalyseChromatique = false;
        Reglages.DistanceAxeEtoile = distance;
        Dessine();
        ASSERT_TRUE(Fenetre.DessinVisible);
        const int traces = Systeme.NombreRayonsTraces;
        const int passes = Systeme.NombreRayonsPasses;

        const double u = AngleChampEtoile(distance);
        int passent = 0, grille = 0;
        ParcourtPupille(Reglages.DensiteEtoileUnique, true, [&](int) {
            ++grille;
            passent += PasseLeDiaphragme(u, Rayon.XDepart, Rayon.YDepart);
            return true;
        });
        const bool principalPasse = PrincipalAuDiaphragme(u) <= Dispositif.DiametreDioptre[1] / 2.0;
        const int attendus = principalPasse ? passent : 0;
        EXPECT_EQ(traces, grille);
        EXPECT_EQ(passes, attendus);
        EXPECT_EQ(Luminosite(), "Luminosité = " + std::to_string(Round(100.0 * attendus / grille)) + " %");
        if (attendus == 0)
        {
            EXPECT_EQ(PointsDessines(), 0);
        }
        partielle |= attendus > 0 && attendus < grille * 3 / 4;
        eteinte |= attendus == 0;
        bordsIgnores |= !principalPasse && passent > 0;
    }
    EXPECT_TRUE(partielle && eteinte && bordsIgnores);
}

// Past the refractor's field stop the star's chief ray is stopped and the view says 0 %, while the rim rays of the
// illumination estimate still partly pass: the view shows its own figure and leaves the computed illumination as the
// computation left it.
TEST_F(EtoileUnique, LaLuminositeAfficheeLaisseLEclairementCalcule)
{
    bool ecart = false;
    for (const double distance : {0.0, 8.0, 12.0, 16.0, 30.0})
    {
        SCOPED_TRACE(distance);
        LunetteDiaphragme();
        Reglages.AnalyseChromatique = false;
        Reglages.DistanceAxeEtoile = distance;
        Dessine();
        ASSERT_TRUE(Fenetre.DessinVisible);
        const double laisse = Systeme.Eclairement;
        const bool arrete = EtatEtoiles.Etoiles.PrincipalArrete;
        CalculeEclairement(TRayonsComptes{Systeme.NombreRayonsPasses, Systeme.NombreRayonsTraces});
        EXPECT_EQ(laisse, Systeme.Eclairement);
        const std::string pourcent = arrete ? "0" : std::to_string(Round(100.0 * Systeme.Eclairement));
        EXPECT_EQ(Luminosite(), "Luminosité = " + pourcent + " %");
        ecart |= arrete && Systeme.Eclairement > 0.0;
    }
    EXPECT_TRUE(ecart);
}

// The Plössl's stop lies at the instrument's focus. A star whose aimed chief ray crosses the stop's plane outside it
// is lost, as at a total reflection: the message once, then the star drawn empty at 0 %. A star within the stop shows
// what it showed with the stop opened wide. On the refractor its luminosity is the estimate's, cut by the stop.
TEST_F(EtoileUnique, LOculaireEteintLEtoileUniqueAuDelaDeSonDiaphragme)
{
    const std::pair<const char*, void (*)()> conceptions[] = {{"lunette", LunettePlossl}, {"Newton", NewtonPlossl}};
    for (const auto& [nom, construit] : conceptions)
    {
        for (const double distance : {10.0, 25.0, 31.0, 33.0, 36.0, 40.0})
        {
            SCOPED_TRACE(std::string(nom) + " " + std::to_string(distance));
            construit();
            ASSERT_TRUE(Validite.SystemeAfocal);
            EtatEtoiles.EtatEtoileUnique.MessageRayonPrincipalAffiche = false;
            EtatEtoiles.EtatEtoileUnique.DistanceAxeEtoileValide = 5;
            Reglages.DistanceAxeEtoile = distance;
            const double diametre = DiametreDiaphragme(100);
            Dessine();
            ASSERT_TRUE(Services.Question.Posees.empty());
            const double u = Rayon.AngleChamp;
            const int passesOuvert = Systeme.NombreRayonsPasses;
            const std::string luminositeOuvert = Luminosite();
            DiametreDiaphragme(diametre);
            const double h = PrincipalAuDiaphragme(u);
            // Its beam at the focus is much narrower than this margin: wholly within the stop or wholly past it.
            ASSERT_TRUE(std::abs(h - diametre / 2.0) > 0.1) << h;
            EXPECT_EQ(h > diametre / 2.0, distance > 30.0) << h;

            if (h < diametre / 2.0)
            {
                Dessine();
                EXPECT_TRUE(Services.Question.Posees.empty());
                EXPECT_EQ(Systeme.NombreRayonsPasses, passesOuvert);
                EXPECT_EQ(Luminosite(), luminositeOuvert);
                EXPECT_GT(PointsDessines(), 0);
                continue;
            }
            Services.Question.Repond(ReponseOk);
            Dessine();
            ASSERT_EQ(Services.Question.Posees.size(), 1u);
            EXPECT_EQ(Services.Question.Posees[0].Ligne1, MessageRayonCentralPerdu);
            EXPECT_EQ(Reglages.DistanceAxeEtoile, distance);
            Services.Question.Posees.clear();
            Dessine();
            EXPECT_TRUE(Services.Question.Posees.empty());
            EXPECT_EQ(Systeme.NombreRayonsPasses, 0);
            EXPECT_EQ(PointsDessines(), 0);
            EXPECT_EQ(Luminosite(), "Luminosité = 0 %");
        }
    }
}

} // namespace
