// The sheet shows the open design and only it: whatever design, form, folded state or empty page the window showed
// before, opening a design leaves the page exactly as the same design opened in a new window.
#include "app/CommandesFichier.h"
#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/Journal.h"
#include "app/ListesFiche.h"
#include "app/Principale.h"
#include "app/Rafraichissement.h"
#include "app/Vues.h"
#include "doubles/ApplicationQt.h"
#include "platform/ImageVue.h"
#include "doubles/ServicesDeTest.h"
#include "editing/ClicsFiche.h"
#include "editing/EtatEdition.h"
#include "editing/ListeTypes.h"
#include "editing/Nombres.h"
#include "editing/SourisTableaux.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/Validite.h"
#include "sheet/ControlesBlocs.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "support/Formes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using T = TTypeInstrument;

// One design file: a form's valid design, with or without a lens device; `Autre` is a second Newton of other values
// and another device length.
struct TConception
{
    T Forme;
    bool Dispositif;
    bool Autre = false;
};

// What the window shows after a step: a design opened, then its block folded or not; or the empty page of "Nouveau".
struct TEtape
{
    int Conception; // index into the designs, or -1 for "Nouveau"
    bool Plie = false;
};

// What the user sees of the page: its pixels, and each widget on it as it was created, with its state.
struct TInstantane
{
    std::vector<QImage> Images; // the retained image of each image widget shown, in the widgets' order
    std::vector<std::string> Widgets;
};

void AjouteDispositif(int lignes)
{
    Dispositif.TitreDispositif = "Correcteur " + std::to_string(lignes);
    Dispositif.NombreDioptres = lignes;
    for (int i = 1; i <= lignes; ++i)
    {
        const bool verre = i % 2 == 1;
        Dispositif.RayonDioptre[i] = (verre ? 1 : -1) * (100.0 + 10 * i);
        Dispositif.EpaisseurDioptre[i] = i == lignes ? 30 : 5;
        Dispositif.DiametreDioptre[i] = 40;
        Dispositif.IndiceRouge[i + 1] = verre ? 1.51432f : 1.000276f;
        Dispositif.IndiceVert[i + 1] = verre ? 1.51872f : 1.000278f;
        Dispositif.IndiceBleu[i + 1] = verre ? 1.52283f : 1.00028f;
        Dispositif.MatiereDioptre[i + 1] = verre ? "BK7" : "Air";
    }
    AppliqueIndices();
}

std::string Decrit(const QWidget* w, const QWidget* page)
{
    std::ostringstream texte;
    const bool visible = w->isVisibleTo(page);
    texte << w->metaObject()->className() << " visible " << visible << " actif " << w->isEnabled();
    // A hidden entry box keeps the place and text of the last value it showed: nobody sees or types in it, and the
    // next value it opens on gives it both.
    if (!visible && qobject_cast<const QLineEdit*>(w) != nullptr)
        return texte.str();
    const QRect g = w->geometry();
    texte << " (" << g.x() << ", " << g.y() << ", " << g.width() << ", " << g.height() << ")";
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(w))
        texte << " \"" << bouton->text().toStdString() << "\" coche " << bouton->isChecked();
    if (const auto* etiquette = qobject_cast<const QLabel*>(w))
        texte << " \"" << etiquette->text().toStdString() << "\"";
    if (const auto* boite = qobject_cast<const QLineEdit*>(w))
        texte << " \"" << boite->text().toStdString() << "\"";
    return texte.str();
}

class FicheOuvertures : public testing::Test
{
protected:
    void SetUp() override
    {
        AssureApplicationQt();
        // A blinking text cursor would make two pictures of one page differ.
        QApplication::setCursorFlashTime(0);
        std::string modele = (std::filesystem::temp_directory_path() / "quivane-ouvertures-XXXXXX").string();
        Dossier_ = mkdtemp(modele.data());
        for (T forme : FormesInstrument)
            for (bool dispositif : {false, true})
                Conceptions_.push_back({forme, dispositif});
        Conceptions_.push_back({T::Newton, false, true});
        Conceptions_.push_back({T::Newton, true, true});
        for (std::size_t k = 0; k < Conceptions_.size(); ++k)
            EcritConception(k);
    }
    void TearDown() override
    {
        Fenetre_.reset();
        std::filesystem::remove_all(Dossier_);
    }

    std::string Chemin(std::size_t k) const { return Dossier_ + "/conception" + std::to_string(k) + ".qvd"; }

    void EcritConception(std::size_t k)
    {
        const TConception& c = Conceptions_[k];
        ConstruitFormeValide(c.Forme);
        if (c.Autre)
        {
            Instrument.DiametreEntree = 150;
            Instrument.FocalePrimaire = 900;
            Instrument.DiametreSecondaire = 40;
        }
        if (c.Dispositif)
            AjouteDispositif(c.Autre ? 7 : 3);
        Etat.CheminDocument = Chemin(k);
        Etat.NomEnregistrement.clear();
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseProgramme();
    }

    // A new run's state and a new window, shown at a fixed size.
    void NouvelleFenetre()
    {
        Fenetre_.reset();
        ReinitialiseProgramme();
        Etat.CheminJournal = Dossier_ + "/Quivane0.tmp";
        Fenetre_ = std::make_unique<TPrincipale>();
        Fenetre_->resize(1000, 900);
        Widgets_.clear();
        for (QWidget* w : Fenetre_->Fiche->findChildren<QWidget*>())
            Widgets_.emplace_back(w);
        Edition.AMettreAJour = true;
        RafraichitVue();
    }

    void Execute(const TEtape& etape)
    {
        if (etape.Conception < 0)
        {
            CreeNouveauDocument();
            return;
        }
        Services_.DialoguesFichier.RepondOuvre(Chemin(static_cast<std::size_t>(etape.Conception)));
        OuvreDocument();
        if (etape.Plie)
        {
            const TCase& bascule = EtatFiche.MiseEnPage.CaseBasculeInstrument;
            FicheFenetreMouseUp((bascule.Left + bascule.Right) / 2, (bascule.Top + bascule.Bottom) / 2);
        }
        QApplication::processEvents();
    }

    TInstantane Instantane()
    {
        TInstantane instantane;
        for (const QPointer<QWidget>& w : Widgets_)
        {
            instantane.Widgets.push_back(w ? Decrit(w, Fenetre_->Fiche) : "détruit");
            // What the page shows of an image: its widget's part that lies on the page.
            auto* image = qobject_cast<TImageVue*>(w.data());
            if (image == nullptr || !image->isVisibleTo(Fenetre_->Fiche))
                continue;
            const QRect montre = image->geometry().intersected(Fenetre_->Fiche->rect()).translated(-image->pos());
            instantane.Images.push_back(image->Canevas().Image().copy(montre));
        }
        return instantane;
    }

    std::string Nom(const TEtape& etape) const
    {
        if (etape.Conception < 0)
            return "Nouveau";
        const TConception& c = Conceptions_[static_cast<std::size_t>(etape.Conception)];
        return std::to_string(static_cast<int>(c.Forme)) + (c.Autre ? " bis" : "") +
               (c.Dispositif ? " avec dispositif" : "") + (etape.Plie ? " plié" : "");
    }

    // The pixels that differ between two lists of images; -1 when the lists or their sizes differ.
    static int PixelsDifferents(const std::vector<QImage>& a, const std::vector<QImage>& b)
    {
        if (a.size() != b.size())
            return -1;
        int n = 0;
        for (std::size_t k = 0; k < a.size(); ++k)
        {
            if (a[k].size() != b[k].size())
                return -1;
            if (a[k] == b[k])
                continue;
            for (int y = 0; y < a[k].height(); ++y)
                for (int x = 0; x < a[k].width(); ++x)
                    n += a[k].pixel(x, y) != b[k].pixel(x, y);
        }
        return n;
    }

    std::string Dossier_;
    std::vector<TConception> Conceptions_;
    TServicesDeTest Services_;
    std::unique_ptr<TPrincipale> Fenetre_;
    std::vector<QPointer<QWidget>> Widgets_;
};

// Every ordered pair of steps, each design with and without a device, folded and not, and the empty page: one walk
// through the window that passes from every step to every step, each compared with a new window that shows it alone.
TEST_F(FicheOuvertures, ChaqueConceptionSeMontreCommeSeuleQuoiQuAitMontreLaFenetre)
{
    std::vector<TEtape> etapes = {{-1, false}};
    for (std::size_t k = 0; k < Conceptions_.size(); ++k)
        for (bool plie : {false, true})
            etapes.push_back({static_cast<int>(k), plie});

    std::vector<TInstantane> references;
    for (const TEtape& etape : etapes)
    {
        NouvelleFenetre();
        Execute(etape);
        references.push_back(Instantane());
    }

    // A walk that takes every ordered pair once (Hierholzer's circuit in the complete graph with its loops).
    const std::size_t n = etapes.size();
    std::vector<std::size_t> suivant(n, 0);
    std::vector<std::size_t> pile = {0};
    std::vector<std::size_t> circuit;
    while (!pile.empty())
    {
        const std::size_t v = pile.back();
        if (suivant[v] < n)
            pile.push_back(suivant[v]++);
        else
        {
            circuit.push_back(v);
            pile.pop_back();
        }
    }

    NouvelleFenetre();
    int fautes = 0;
    for (std::size_t i = 0; i < circuit.size() && fautes < 20; ++i)
    {
        const TEtape& etape = etapes[circuit[i]];
        Execute(etape);
        const TInstantane vu = Instantane();
        const TInstantane& attendu = references[circuit[i]];
        const std::string pas = (i == 0 ? std::string("départ") : Nom(etapes[circuit[i - 1]])) + " puis " + Nom(etape);
        const int pixels = PixelsDifferents(vu.Images, attendu.Images);
        if (pixels != 0 || vu.Widgets != attendu.Widgets)
        {
            ++fautes;
            std::ostringstream detail;
            detail << pas << ": " << pixels << " pixels différents";
            for (std::size_t w = 0; w < vu.Widgets.size(); ++w)
                if (vu.Widgets[w] != attendu.Widgets[w])
                    detail << "\n  widget " << w << ": " << vu.Widgets[w] << "\n   attendu : " << attendu.Widgets[w];
            ADD_FAILURE() << detail.str();
        }
    }
}

} // namespace

namespace {

// A control the open design's sheet does not show answers no click, even one left over from the design before.
TEST_F(FicheOuvertures, UnControleQueLaFormeNAPasNeChangeRien)
{
    struct TClic
    {
        const char* Nom;
        void (*Clic)();
    };
    const TClic clics[] = {
        {"flèche haute de la lame",
         [] {
             FicheCaseArlMouseDown(50, 3);
             FicheCaseArlMouseUp(50, 3);
         }},
        {"flèche basse de la lame",
         [] {
             FicheCaseArlMouseDown(50, 12);
             FicheCaseArlMouseUp(50, 12);
         }},
        {"profil de la lame", FicheBoutonLameClick},
        {"champ courbe", FicheBoutonChampCourbeClick},
        {"secondaire sur la lame", [] { FicheCheckBox1Click(!Instrument.SecondaireSurMenisque); }},
        {"flèches du verre de la lame",
         [] {
             FicheTableauSchmidtMouseDown(385, 44);
             FicheTableauSchmidtMouseUp(385, 44);
         }},
        {"ligne du verre de la lame",
         [] {
             FicheLigneSchmidtMouseDown(80, 12);
             FicheLigneSchmidtMouseUp(80, 12);
         }},
        {"table du groupe",
         [] {
             FicheTableauKlevtsovMouseDown(100, 75);
             FicheTableauKlevtsovMouseUp(100, 75);
         }},
        {"ligne du miroir",
         [] {
             FicheLigneMiroirMouseDown(170, 12);
             FicheLigneMiroirMouseUp(170, 12);
         }},
    };
    // Each design after one whose sheet shows the controls clicked: a Newton after a Schmidt-Cassegrain and after a
    // Klevtsov, a Maksutov after a Schmidt, the same Maksutov folded.
    struct TCas
    {
        T Avant;
        T Forme;
        bool Plie;
    };
    const TCas cas[] = {{T::SchmidtCassegrain, T::Newton, false},
                        {T::KlevtsovCassegrain, T::Newton, false},
                        {T::MaksutovCassegrain, T::Newton, false},
                        {T::Schmidt, T::Maksutov, false},
                        {T::Schmidt, T::Maksutov, true}};
    const auto indice = [this](T forme) {
        for (std::size_t k = 0; k < Conceptions_.size(); ++k)
            if (Conceptions_[k].Forme == forme && !Conceptions_[k].Dispositif && !Conceptions_[k].Autre)
                return static_cast<int>(k);
        return -1;
    };
    NouvelleFenetre();
    for (const TCas& c : cas)
        for (const TClic& clic : clics)
        {
            // A Maksutov's own plate-glass table and curved-field button are its own: they may act.
            if (c.Forme == T::Maksutov && !c.Plie &&
                (clic.Clic == FicheBoutonChampCourbeClick || std::string(clic.Nom).find("verre") != std::string::npos))
                continue;
            SCOPED_TRACE(std::to_string(static_cast<int>(c.Avant)) + " puis " +
                         std::to_string(static_cast<int>(c.Forme)) + (c.Plie ? " plié" : "") + ": " + clic.Nom);
            Execute({indice(c.Avant), false});
            Execute({indice(c.Forme), c.Plie});
            const std::vector<std::string> avant = LignesFichierConception();
            const int enregistrements = Etat.Journal.NombreEnregistrementsJournal;
            clic.Clic();
            EXPECT_EQ(LignesFichierConception(), avant);
            EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, enregistrements);
            EXPECT_FALSE(Edition.DocumentModifie);
        }
}

// The sheet of a form just chosen in the type list is drawn whole the first time, as it is after a view switch.
TEST_F(FicheOuvertures, LePremierDessinDUnTypeChoisiEstCeluiDApresUnChangementDeVue)
{
    for (const char* entree : EntreesListeTypes)
    {
        SCOPED_TRACE(entree);
        NouvelleFenetre();
        Execute({-1, false});
        ASSERT_TRUE(ChoisitTypeInstrument(entree));
        const TInstantane premier = Instantane();
        const TVue vue = Etat.VueCourante;
        // Away from the view and back.
        AfficheInstrumentExecute();
        ASSERT_NE(Etat.VueCourante, vue);
        AfficheInstrumentExecute();
        ASSERT_EQ(Etat.VueCourante, vue);
        const TInstantane apres = Instantane();
        EXPECT_EQ(PixelsDifferents(premier.Images, apres.Images), 0);
        EXPECT_EQ(premier.Widgets, apres.Widgets);
    }
}

} // namespace

namespace {

// The sheet image is never resized: the tallest page of every form (every lens-group and device row, the tallest
// view below) still lies on it.
TEST_F(FicheOuvertures, LaPageLaPlusHauteTientSurLImageDeLaFeuille)
{
    for (T forme : FormesInstrument)
    {
        SCOPED_TRACE(static_cast<int>(forme));
        NouvelleFenetre();
        ConstruitFormeValide(forme);
        Groupe.NombreDioptresGroupe = NombreMaxDioptresGroupe;
        AjouteDispositif(NombreMaxDioptres);
        Edition.InstrumentDeveloppe = true;
        Edition.DispositifDeveloppe = true;
        for (TBoutonVue bouton : {TBoutonVue::Instrument, TBoutonVue::Unique})
        {
            EnfonceSeul(bouton);
            Etat.VueCourante = VueDuBouton(bouton);
            Edition.AMettreAJour = true;
            RafraichitVue();
            EXPECT_LE(Fenetre_->Fiche->height(), Fenetre_->Fenetre->height());
        }
    }
}

} // namespace

namespace {

// The plate coefficient's box opens on the value its spin box shows, from the first entry of a new design on.
TEST_F(FicheOuvertures, LaBoiteDuCoefficientDeLaLameOuvreSurLaValeurMontree)
{
    for (const char* entree :
         {"Télescope de Schmidt", "Télescope de Schmidt-Newton", "Télescope de Schmidt-Cassegrain"})
    {
        SCOPED_TRACE(entree);
        NouvelleFenetre();
        Execute({-1, false});
        ASSERT_TRUE(ChoisitTypeInstrument(entree));
        ASSERT_TRUE(ControleActif(TControleBloc::CaseArl));
        const double montre = Instrument.CoefficientDeformationLame;
        ASSERT_NE(montre, 0);
        FicheCaseArlMouseUp(10, 5);
        ASSERT_TRUE(EtatSaisie.Saisie.Visible);
        EXPECT_NEAR(LitNombre(EtatSaisie.Saisie.Texte), montre, 0.0005);
    }
}

} // namespace
