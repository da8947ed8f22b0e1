// The page's widgets of the views in the real main window: what a refresh leaves in the records reaches the screen.
#include "app/CablageVues.h"
#include "app/Etat.h"
#include "app/FichierFenetre.h"
#include "app/FichierLecture.h"
#include "app/Principale.h"
#include "app/Rafraichissement.h"
#include "app/Vues.h"
#include "doubles/ApplicationQt.h"
#include "doubles/ServicesDeTest.h"
#include "editing/EtatEdition.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "optics/Modele.h"
#include "optics/Initialisation.h"
#include "optics/Validite.h"
#include "platform/ImageVue.h"
#include "sections/Cadre.h"
#include "sections/EtatCoupes.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/TableauGroupe.h"
#include "stars/PageEtoiles.h"
#include "support/Formes.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace {

using T = TTypeInstrument;

class CablageVuesFenetre : public testing::Test
{
protected:
    void SetUp() override
    {
        AssureApplicationQt();
        Principale_ = std::make_unique<TPrincipale>();
    }
    void TearDown() override { Principale_.reset(); }

    // The form built valid, its block expanded, shown in a view through the view's own button.
    void Montre(T forme, TBoutonVue bouton, TVue vue)
    {
        ConstruitFormeValide(forme);
        Affiche(bouton, vue);
    }
    void Affiche(TBoutonVue bouton, TVue vue)
    {
        Edition.InstrumentDeveloppe = true;
        Edition.DispositifDeveloppe = true;
        EnfonceSeul(bouton);
        Etat.VueCourante = vue;
        Edition.AMettreAJour = true;
        RafraichitVue();
    }

    // A Newton of 1000 mm with two BK7 singlets 30 mm before the image.
    void AjouteDispositif()
    {
        const auto ligne = [](int i, double rayon, double epaisseur, bool verre) {
            Dispositif.RayonDioptre[i] = rayon;
            Dispositif.EpaisseurDioptre[i] = epaisseur;
            Dispositif.DiametreDioptre[i] = 40;
            Dispositif.IndiceRouge[i + 1] = verre ? 1.51432f : 1.000276f;
            Dispositif.IndiceVert[i + 1] = verre ? 1.51872f : 1.000278f;
            Dispositif.IndiceBleu[i + 1] = verre ? 1.52283f : 1.00028f;
            Dispositif.MatiereDioptre[i + 1] = verre ? "BK7" : "Air";
        };
        Dispositif.NombreDioptres = 4;
        ligne(1, 100, 5, true);
        ligne(2, -100, 5, false);
        ligne(3, 150, 5, true);
        ligne(4, -150, 30, false);
        AppliqueIndices();
        VerifieValidite();
    }

    static std::set<TColor> Couleurs(TImageVue& image, int haut, int bas)
    {
        std::set<TColor> couleurs;
        TCanevasImage& c = image.Canevas();
        for (int y = haut; y < std::min(bas, c.Hauteur()); ++y)
            for (int x = 0; x < c.Largeur(); x += 2)
                couleurs.insert(c.Pixels(x, y));
        return couleurs;
    }

    std::unique_ptr<TPrincipale> Principale_;
};

// A Newton's section, shown through the instrument button, must be drawn on the page and sit below
// the grid.
TEST_F(CablageVuesFenetre, LaCoupeDUnNewtonSeDessineSousLaFiche)
{
    Montre(T::Newton, TBoutonVue::Instrument, TVue::Instrument);
    TPrincipale& p = *Principale_;
    // isVisibleTo is taken relative to the page widget, so the check holds even though the main
    // window itself is never shown.
    ASSERT_TRUE(p.Dessin->isVisibleTo(p.Fiche));
    // The drawing's top must be at or past the grid's bottom, which is the grid's top plus the
    // height recorded for it in EtatFiche.
    EXPECT_GE(p.Dessin->y(), p.Grille->y() + EtatFiche.Controles.Grille.Height);
    // The band holds the light: red rays over the white band and the button face around it.
    const std::set<TColor> couleurs = Couleurs(*p.Dessin, 0, HauteurBande);
    // More than three distinct colours means something besides a plain background and frame was
    // drawn in the band.
    EXPECT_GT(couleurs.size(), 3u);
    EXPECT_TRUE(couleurs.contains(CouleurRouge));
    // The objective's table belongs to the lens forms, so a Newton leaves it hidden.
    EXPECT_FALSE(CablageVues->TableauKlevtsov->isVisibleTo(p.Fiche));
}

// Each form goes through three refreshes in turn: the sheet with no view, then the single star,
// then the instrument's section.
TEST_F(CablageVuesFenetre, ApresLEtoileUniqueLaVueInstrumentMontreSaBandeOuAucuneImage)
{
    // One row of the table: a form, whether its stripped-down variant is used, and whether the
    // section should be drawn.
    struct TCas
    {
        T Forme;
        bool Variante; // the Schmidt-Cassegrain without secondary, the Schmidt-Newton without flat
        // Every row of the table below sets this to true, so the skip after the height check is
        // never taken with this table.
        bool Dessinee;
    };
    const TCas cas[] = {{T::Cassegrain, false, true},
                        {T::RitcheyChretien, false, true},
                        {T::Gregory, false, true},
                        {T::DallKirkham, false, true},
                        {T::Schwarzschild, false, true},
                        {T::SchmidtCassegrain, false, true},
                        {T::SchmidtCassegrain, true, true},
                        {T::Schmidt, false, true},
                        {T::SchmidtNewton, false, true},
                        {T::SchmidtNewton, true, true},
                        {T::LurieHoughton, false, true},
                        {T::Maksutov, false, true},
                        {T::MaksutovCassegrain, false, true},
                        {T::HoughtonCassegrain, false, true},
                        {T::Lunette, false, true}};
    // The window is built once in SetUp and reused for every case; each case rebuilds the design
    // itself.
    TPrincipale& p = *Principale_;
    for (const TCas& c : cas)
    {
        // The trace key packs the form and the variant into one number: a form numbered 7 with its
        // variant shows as 71, without it as 70.
        SCOPED_TRACE(static_cast<int>(c.Forme) * 10 + c.Variante);
        ConstruitFormeValide(c.Forme);
        if (c.Variante)
        {
            // The variant removes the secondary mirror by zeroing its diameter and its distance to
            // the focus.
            Instrument.DiametreSecondaire = 0;
            Instrument.DistanceSecondaireFoyer = 0;
            // The Schmidt-Newton variant also gets its own plate-to-mirror distance.
            if (c.Forme == T::SchmidtNewton)
                Instrument.DistanceLameMiroir = 1998;
        }
        // The sheet alone first, every view button up.
        Etat.BoutonsVue.fill(false);
        Etat.VueCourante = TVue::Tableau;
        Edition.InstrumentDeveloppe = true;
        Edition.DispositifDeveloppe = true;
        Edition.AMettreAJour = true;
        RafraichitVue();
        // The page height with the sheet alone is the baseline against which the section's band is
        // measured.
        const int hauteurFiche = Etat.HauteurPage;
        Affiche(TBoutonVue::Unique, TVue::EtoileUnique);
        ASSERT_TRUE(p.Dessin->isVisibleTo(p.Fiche));
        // copy() makes a deep copy, so redrawing the canvas later cannot change this reference
        // picture of the star.
        const QImage etoile = p.Dessin->Canevas().Image().copy();
        Affiche(TBoutonVue::Instrument, TVue::Instrument);
        // ASSERT stops the test if the drawing's visibility is not the expected one, so the pixel
        // checks never read a hidden canvas.
        ASSERT_EQ(p.Dessin->isVisibleTo(p.Fiche), c.Dessinee);
        // The page is the sheet and the section's band, whatever height the drawing takes.
        EXPECT_EQ(Etat.HauteurPage, hauteurFiche + HauteurBande);
        if (!c.Dessinee)
            continue;
        // The band framed in black, the star's picture gone.
        TCanevasImage& image = p.Dessin->Canevas();
        // The top-left pixel belongs to the black frame, and the pixel one column in and two rows
        // above the band's bottom is the white inside.
        EXPECT_EQ(image.Pixels(0, 0), clBlack);
        EXPECT_EQ(image.Pixels(1, HauteurBande - 2), clWhite);
        // If the canvas still held the star's picture, the switch of view would not have redrawn
        // it.
        EXPECT_NE(image.Image(), etoile);
        EXPECT_GT(Couleurs(*p.Dessin, 0, HauteurBande).size(), 3u);
    }
}

// A lens objective gets its table widget, placed where the sheet's records say and drawn by the
// sheet.
TEST_F(CablageVuesFenetre, LeTableauDeLObjectifDUneLunetteEstInstalleEtMontre)
{
    Montre(T::Lunette, TBoutonVue::Instrument, TVue::Instrument);
    TImageVue& tableau = *CablageVues->TableauKlevtsov;
    // The sheet draws into the canvas the widget displays, so what the sheet paints is what
    // appears on screen.
    EXPECT_EQ(EtatFiche.ImagesGroupe.TableauKlevtsov, &tableau.Canevas());
    ASSERT_TRUE(tableau.isVisibleTo(Principale_->Fiche));
    const TControle& place = EtatFiche.Controles.TableauKlevtsov;
    // The widget's rectangle must match the Left, Top, Width and Height recorded for it.
    EXPECT_EQ(tableau.geometry(), QRect(place.Left, place.Top, place.Width, place.Height));
    // Three surfaces: a header and three rows of values, drawn in black on the button face.
    EXPECT_EQ(place.Height, HauteurEnteteGroupe + 1 + 16 * Groupe.NombreDioptresGroupe);
    // Black is searched only below the header, so it has to come from the rows of values.
    EXPECT_TRUE(Couleurs(tableau, HauteurEnteteGroupe, place.Height).contains(clBlack));
    // The focus distance of the last surface covers its thickness cell.
    EXPECT_EQ(CablageVues->CaseZf->isVisibleTo(Principale_->Fiche), EtatFiche.Controles.CaseZf.Visible);
}

// Each plate profile and field choice must show up as the captions of the two Schmidt buttons.
TEST_F(CablageVuesFenetre, LesBoutonsDeLaLamePortentLeProfilEtLeChamp)
{
    const struct
    {
        TProfilLame Profil;
        bool ChampCourbe;
        const char* Lame;
        const char* Champ;
    } cas[] = {{ProfilAvant, false, "Profil de Schmidt sur la face avant", "Champ plan"},
               {ProfilArriere, true, "Profil de Schmidt sur la face arrière", "Champ courbe"},
               {ProfilPartage, false, "Profil de Schmidt réparti sur les deux faces", "Champ plan"}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Lame);
        // Each case starts from a freshly built Schmidt, so the previous case's profile and field
        // setting cannot carry over.
        ConstruitFormeValide(T::Schmidt);
        Instrument.ProfilLame = c.Profil;
        Instrument.ChampCourbe = c.ChampCourbe;
        Edition.InstrumentDeveloppe = true;
        Etat.VueCourante = TVue::Tableau;
        Edition.AMettreAJour = true;
        // Only the instrument block is expanded, and the refresh happens in the table view.
        RafraichitVue();
        ASSERT_TRUE(CablageVues->BoutonLame->isVisibleTo(Principale_->Fiche));
        EXPECT_EQ(CablageVues->BoutonLame->text().toStdString(), c.Lame);
        ASSERT_TRUE(CablageVues->BoutonChampCourbe->isVisibleTo(Principale_->Fiche));
        EXPECT_EQ(CablageVues->BoutonChampCourbe->text().toStdString(), c.Champ);
        // The field button is moved to the Left and Top recorded for it.
        EXPECT_EQ(CablageVues->BoutonChampCourbe->pos(),
                  QPoint(EtatFiche.Controles.BoutonChampCourbe.Left, EtatFiche.Controles.BoutonChampCourbe.Top));
    }
}

// The device view's rays button toggles its caption and shows the distance controls, and the
// distance box steps the image distance.
TEST_F(CablageVuesFenetre, LesRayonsDuDispositifSeCommandentEtLaDistanceAvanceDUnPas)
{
    ConstruitFormeValide(T::Newton);
    AjouteDispositif();
    Affiche(TBoutonVue::Dispositif, TVue::Dispositif);
    TCablageVues& v = *CablageVues;
    QWidget* page = Principale_->Fiche;
    ASSERT_TRUE(v.BoutonRayons->isVisibleTo(page));
    EXPECT_EQ(v.BoutonRayons->text().toStdString(), "Tracer les rayons lumineux");
    // The distance box stays hidden until rays are drawn.
    EXPECT_FALSE(v.BoxDistance->isVisibleTo(page));

    // A click toggles the rays; the caption then offers to erase them.
    v.BoutonRayons->click();
    EXPECT_EQ(v.BoutonRayons->text().toStdString(), "Effacer les rayons lumineux");
    ASSERT_TRUE(v.BoxDistance->isVisibleTo(page));
    EXPECT_TRUE(v.LabelDistanceAxe->isVisibleTo(page));
    EXPECT_EQ(v.LabelUnites->text().toStdString(), "mm");
    // The buttons sit just above the drawing, the box after its label.
    EXPECT_EQ(v.BoutonRayons->y(), Principale_->Dessin->y() - 16);
    // The box starts exactly at the label's right edge.
    EXPECT_EQ(v.BoxDistance->x(), v.LabelDistanceAxe->x() + v.LabelDistanceAxe->width());

    // A 1000 mm primary steps the image distance by one millimetre per arrow.
    const double avant = Reglages.DistanceAxeImage;
    // The checks show that a left-button release at height 4 adds one step and a release at height
    // 13 takes it back.
    emit v.BoxDistance->SourisRelachee(Qt::LeftButton, {}, 45, 4);
    EXPECT_DOUBLE_EQ(Reglages.DistanceAxeImage, avant + 1);
    emit v.BoxDistance->SourisRelachee(Qt::LeftButton, {}, 45, 13);
    EXPECT_DOUBLE_EQ(Reglages.DistanceAxeImage, avant);
}

// The single-star view reports its ray density in the status bar.
TEST_F(CablageVuesFenetre, LEtoileUniqueDitSaDensiteDansLaBarreDEtat)
{
    ConstruitFormeValide(T::Newton);
    // The message shown below reads 40 for a setting of 20, so the status text reports twice this
    // value.
    Reglages.DensiteEtoileUnique = 20;
    // A value is open, as always once the program has started: the refresh opens none over the view's text.
    OuvreSaisieDiametreEntree();
    Affiche(TBoutonVue::Unique, TVue::EtoileUnique);
    EXPECT_EQ(Principale_->statusBar()->currentMessage().toStdString(), "Densité = 40 rayons / diamètre");
    // The distance box is shown in the single-star view as well.
    EXPECT_TRUE(CablageVues->BoxDistance->isVisibleTo(Principale_->Fiche));
}

// The banner's caption, colour and horizontal place follow the values held in EtatCoupes.
TEST_F(CablageVuesFenetre, LeBandeauSuitSaLegendeEtSaCouleur)
{
    Montre(T::Newton, TBoutonVue::Instrument, TVue::Instrument);
    // The banner gets a caption, a colour and a third flag set to true.
    EtatCoupes.BandeauOcculte = {" Le faisceau est interrompu par le bord du trou central ", CouleurRouge, true};
    // The record is made visible and aligned with the drawing's top by hand, so no refresh is
    // needed.
    EtatFiche.Controles.LabelOcculte.Visible = true;
    EtatFiche.Controles.LabelOcculte.Top = EtatFiche.Controles.Dessin.Top;
    // AppliqueCablageVues copies the records onto the widgets without running a refresh.
    AppliqueCablageVues();
    QLabel& bandeau = *CablageVues->LabelOcculte;
    ASSERT_TRUE(bandeau.isVisibleTo(Principale_->Fiche));
    EXPECT_EQ(bandeau.text().toStdString(), EtatCoupes.BandeauOcculte.Legende);
    // CouleurRouge reaches the widget's window colour as pure red, 255, 0, 0.
    EXPECT_EQ(bandeau.palette().color(QPalette::Window), QColor(255, 0, 0));
    // Its right edge stays on the drawing's, whatever its caption's width.
    EXPECT_EQ(bandeau.x() + bandeau.width(), EtatFiche.Controles.Dessin.Left + EtatFiche.Controles.Dessin.Width);
    // A form that places it at a given left keeps it there.
    EtatCoupes.BandeauOcculte.Place.Gauche = 20;
    AppliqueCablageVues();
    // Place.Gauche is measured from the drawing's left edge, so 20 puts the banner 20 pixels
    // inside it.
    EXPECT_EQ(bandeau.x(), EtatFiche.Controles.Dessin.Left + 20);
}

// Reopening entry picks a code that depends on the form: the Newton's and the Cassegrain's entry
// diameters, and the lens's group radius.
TEST_F(CablageVuesFenetre, LOuvertureRouvreLaSaisieSurLaPremiereValeurDeLaForme)
{
    const struct
    {
        T Forme;
        int Code;
    } cas[] = {{T::Newton, SaisieDiametreEntreeNewton},
               {T::Cassegrain, SaisieDiametreEntreeCassegrain},
               {T::Lunette, SaisieRayonGroupe}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(static_cast<int>(c.Forme));
        Montre(c.Forme, TBoutonVue::Instrument, TVue::Instrument);
        // The code is cleared first, so a match can only come from RouvreSaisie.
        EtatSaisie.CodeSaisie = 0;
        // The cell is put on row 1 before the entry is reopened.
        Edition.Cellule.PlaceLigne(1);
        FenetreFichier.RouvreSaisie();
        EXPECT_EQ(static_cast<int>(EtatSaisie.CodeSaisie), c.Code);
    }
}

// Each zoom action steps its setting and disables itself at the end of its range.
TEST_F(CablageVuesFenetre, LesZoomsDesEtoilesServentJusquAuxLimitesDeLaVue)
{
    TPrincipale& p = *Principale_;
    ConstruitFormeValide(T::Newton);
    // Starting at 64, each press doubles the zoom up to 256; the third press leaves it at 256.
    Reglages.ZoomEtoileMultiple = 64;
    Affiche(TBoutonVue::Etoiles, TVue::EtoileMultiple);
    ASSERT_TRUE(p.ZoomAvant->isVisible());
    EXPECT_TRUE(p.ZoomArriere->isEnabled());
    // From 64: 128, then 256, where a further press is refused and the zoom stays.
    for (int attendu : {128, 256, 256})
    {
        SCOPED_TRACE(attendu);
        p.ZoomAvant->trigger();
        EXPECT_EQ(Reglages.ZoomEtoileMultiple, attendu);
    }
    // At 256 only zooming in is refused; zooming out stays available.
    EXPECT_FALSE(p.ZoomAvant->isEnabled());
    EXPECT_TRUE(p.ZoomArriere->isEnabled());

    // The single star stops at 1 on the way out; its transverse aberrations can be switched on.
    Reglages.ZoomEtoileUnique = 2;
    Affiche(TBoutonVue::Unique, TVue::EtoileUnique);
    EXPECT_TRUE(p.ZoomAvant->isEnabled());
    p.ZoomArriere->trigger();
    EXPECT_EQ(Reglages.ZoomEtoileUnique, 1);
    EXPECT_FALSE(p.ZoomArriere->isEnabled());
    EXPECT_TRUE(p.ZoomAvant->isEnabled());
    ASSERT_TRUE(p.Transversales->isVisible());
    EXPECT_TRUE(p.Transversales->isEnabled());
    // Triggering the action sets Etat.Transversales and leaves the action checked.
    p.Transversales->trigger();
    EXPECT_TRUE(Etat.Transversales);
    EXPECT_TRUE(p.Transversales->isChecked());
}

// The field's scale moves through 12, 24, 60 and 150, and the copy command depends on the analysis
// accepting the data.
TEST_F(CablageVuesFenetre, LesCommandesDuChampSuiventSonEchelleEtSesDonnees)
{
    TPrincipale& p = *Principale_;
    ConstruitFormeValide(T::Newton);
    Reglages.AmplitudeChamp = 12;
    Affiche(TBoutonVue::Champ, TVue::Champ);
    ASSERT_TRUE(p.ZoomMoins->isVisible());
    // At 12, the start of the scale, zooming in is already disabled.
    EXPECT_FALSE(p.ZoomPlus->isEnabled());
    EXPECT_TRUE(p.ZoomMoins->isEnabled());
    EXPECT_TRUE(p.Copiercourbe->isEnabled());
    // A focal system goes out to 150, the scale's end.
    for (int attendu : {24, 60, 150})
    {
        SCOPED_TRACE(attendu);
        p.ZoomMoins->trigger();
        EXPECT_EQ(Reglages.AmplitudeChamp, attendu);
        EXPECT_TRUE(p.ZoomPlus->isEnabled());
    }
    EXPECT_FALSE(p.ZoomMoins->isEnabled());
    // One step back from 150 lands on 60, the previous value on the scale.
    p.ZoomPlus->trigger();
    EXPECT_EQ(Reglages.AmplitudeChamp, 60);

    // Data the analysis refuses leave no curve to copy.
    Instrument.DiametreEntree = 0;
    Affiche(TBoutonVue::Champ, TVue::Champ);
    ASSERT_FALSE(Validite.InstrumentValide);
    EXPECT_FALSE(p.Copiercourbe->isEnabled());
}

TEST_F(CablageVuesFenetre, LaLigneDuMiroirDUnKlevtsovNeResteNiSurUnNewtonNiApresUnInstrumentNouveau)
{
    // Builds a Klevtsov in a new window and makes the mirror rows appear, as a click on the
    // secondary's row would.
    const auto montreKlevtsov = [this] {
        ConstruitFormeValide(T::KlevtsovCassegrain);
        // A window made now has the reset hooks that building the design dropped.
        Principale_.reset();
        Principale_ = std::make_unique<TPrincipale>();
        Affiche(TBoutonVue::Instrument, TVue::Instrument);
        // As a click on the secondary mirror's row leaves it.
        EtatFiche.Controles.LigneMiroirActive.Visible = true;
        // RedessinePage applies the Visible flag set just above to the widgets.
        Principale_->RedessinePage();
        ASSERT_TRUE(CablageVues->LigneMiroir->isVisibleTo(Principale_->Fiche));
        ASSERT_TRUE(Principale_->LigneMiroirActive->isVisibleTo(Principale_->Fiche));
    };
    montreKlevtsov();
    // A Newton's refresh hides the rows, also one that redraws nothing; the keys read the page's records.
    Instrument.TypeInstrument = T::Newton;
    RafraichitVue();
    EXPECT_FALSE(CablageVues->LigneMiroir->isVisibleTo(Principale_->Fiche));
    EXPECT_FALSE(Principale_->LigneMiroirActive->isVisibleTo(Principale_->Fiche));
    EXPECT_FALSE(EtatFiche.Controles.LigneMiroirActive.Visible);

    montreKlevtsov();
    // Starting a new instrument has to clear both records and hide both widgets.
    InitialiseInstrument();
    EXPECT_FALSE(CablageVues->LigneMiroir->isVisibleTo(Principale_->Fiche));
    EXPECT_FALSE(Principale_->LigneMiroirActive->isVisibleTo(Principale_->Fiche));
    EXPECT_FALSE(EtatFiche.Controles.LigneMiroir.Visible);
    EXPECT_FALSE(EtatFiche.Controles.LigneMiroirActive.Visible);
}

// Files that froze the program: a Houghton-Cassegrain whose set-up ran for half a minute, a Newton of focal length
// 1.5e11 mm and an old-format file of focal length 1.5e9 mm whose single-star view drew a circle of billions of pixels
// chord by chord. The first opens, the other two carry a focal length the entry box refuses and are refused as
// incorrect; each answers, and each view draws, without a wait.
TEST_F(CablageVuesFenetre, LesFichiersQuiFigeaientSOuvrentEtSeDessinentSansAttendre)
{
    // A file to read: its bytes, whether only the instrument is read, and whether
    // LitFichierConception should accept it.
    struct TCas
    {
        const char* Nom;
        std::string Octets;
        bool InstrumentSeul;
        bool Lu;
    };
    // Joins the given lines with CR LF after each line, the line ending these files use.
    const auto lignes = [](std::initializer_list<const char*> textes) {
        std::string octets;
        for (const char* texte : textes)
            octets += std::string(texte) + "\r\n";
        return octets;
    };
    // Three files: a Houghton-Cassegrain that is read, and a Newton and an old-format file that
    // are refused.
    const TCas cas[] = {
        {"Houghton-Cassegrain de rayon 9653",
         lignes({"<Quivane 3.3.0>",
                 "[T\xE9"
                 "lescope Houghton-Cassegrain]",
                 "200",
                 "9653",
                 "2400",
                 "150",
                 "50",
                 "60",
                 "25",
                 "10",
                 "[Groupe correcteur de Houghton]",
                 "4",
                 "600",
                 "12",
                 "200",
                 "1,51432",
                 "1,51872",
                 "1,52283",
                 "BK7",
                 "1E20",
                 "6",
                 "200",
                 "1,000276",
                 "1,000278",
                 "1,00028",
                 "Air",
                 "-1000",
                 "4",
                 "200",
                 "1,51432",
                 "1,51872",
                 "1,52283",
                 "BK7",
                 "1500",
                 "460",
                 "200",
                 "1,000276",
                 "1,000278",
                 "1,00028",
                 "Air",
                 "[Dispositif dioptrique]",
                 "",
                 "8",
                 "13",
                 "15",
                 "1",
                 "0",
                 "-1",
                 "0",
                 "0",
                 "0",
                 "0",
                 "",
                 "12",
                 "24",
                 "True",
                 "25",
                 "90",
                 "20",
                 "30",
                 "1,1",
                 "0",
                 "10",
                 "5",
                 "5",
                 "5",
                 "0",
                 "15",
                 "10",
                 "0",
                 "0",
                 "0,43301",
                 "$00D4FFF0",
                 "$00FBEBE7",
                 "$00AEFFFF",
                 "$00FFDCFF",
                 "$00E6BBDC",
                 "$00C4E5FB",
                 "$00C2EAD6",
                 "$00FFF7C5",
                 "$00D2EDF5",
                 "$00FBC4C4"}),
         false, true},
        {"Newton de 1.5e11 mm",
         lignes({"<Quivane 3.3.0>",
                 "[T\xE9"
                 "lescope de Newton]",
                 "200",
                 "147466662283",
                 "-1",
                 "50",
                 "170",
                 "25",
                 "8",
                 "[Dispositif dioptrique]",
                 "Correcteur de champ / Formule de Ross \xE0"
                 " 2 lentilles",
                 "8",
                 "13",
                 "17",
                 "4",
                 "93,21",
                 "2,01",
                 "50",
                 "1,51432",
                 "1,51872",
                 "1,53024",
                 "BK7",
                 "47,31",
                 "5,7",
                 "50",
                 "1,000276",
                 "1,000278",
                 "1,000283",
                 "Air",
                 "215,52",
                 "5,28",
                 "50",
                 "1,51432",
                 "1,51872",
                 "1,53024",
                 "BK7",
                 "-173,29",
                 "53,51",
                 "50",
                 "1,000276",
                 "1,000278",
                 "1,000283",
                 "air",
                 "12",
                 "24",
                 "True",
                 "25",
                 "90",
                 "20",
                 "30",
                 "1,1",
                 "0",
                 "8",
                 "5",
                 "17",
                 "5",
                 "8",
                 "15",
                 "10",
                 "0",
                 "0",
                 "0,43301",
                 "$00D4FFF0",
                 "$00FBEBE7",
                 "$00AEFFFF",
                 "$00FFDCFF",
                 "$00E6BBDC",
                 "$00C4E5FB",
                 "$00C2EAD6",
                 "$00FFF7C5",
                 "$00D2EDF5",
                 "$00FBC4C4"}),
         false, false},
        {"ancien format de 1.5e9 mm", "Quivane 1\r\r2\r147466662283\n\n\n\n", true, false},
    };
    // The test services record each question asked in Posees and give back the answers queued with
    // Repond.
    TServicesDeTest services;
    const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "quivane-figes";
    std::filesystem::create_directories(dossier);
    const struct
    {
        TBoutonVue Bouton;
        TVue Vue;
    } vues[] = {{TBoutonVue::Instrument, TVue::Instrument},
                {TBoutonVue::Dispositif, TVue::Dispositif},
                {TBoutonVue::Champ, TVue::Champ},
                {TBoutonVue::Etoiles, TVue::EtoileMultiple},
                {TBoutonVue::Unique, TVue::EtoileUnique}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // The state is reset for each file, so one case's design cannot affect the next.
        ReinitialiseEtat();
        const std::string chemin = (dossier / "fige.qvd").string();
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is read.
        std::ofstream(chemin, std::ios::binary) << c.Octets;
        Etat.CheminDocument = chemin;
        // A fresh reading state, with only the instrument-only flag set from the case.
        Etat.Lecture = TLecture{};
        Etat.Lecture.LectureInstrumentSeul = c.InstrumentSeul;
        services.Question.Posees.clear();
        // A refused file raises exactly one question, answered OK from the queue; an accepted file
        // raises none.
        if (!c.Lu)
            services.Question.Repond(ReponseOk);
        auto debut = std::chrono::steady_clock::now();
        EXPECT_EQ(LitFichierConception(), c.Lu);
        EXPECT_EQ(services.Question.Posees.size(), c.Lu ? 0u : 1u);
        // Both the read and, below, each of the five views must finish within 2 seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
        for (const auto& v : vues)
        {
            SCOPED_TRACE(static_cast<int>(v.Vue));
            debut = std::chrono::steady_clock::now();
            Affiche(v.Bouton, v.Vue);
            EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
        }
    }
    // The temporary folder is removed with everything written into it.
    std::filesystem::remove_all(dossier);
}

} // namespace
