// Editing through the real main window, end to end: a click on the sheet opens a value, the keys type and commit it,
// the refusals say why and put the old value back; a design typed with the keyboard alone survives an abrupt stop
// of the run and its journal steps back through every typed value.
#include "FenetrePrincipaleTest.h"

#include "app/AnnulerRefaire.h"
#include "app/CablageVues.h"
#include "app/CadreDioptre.h"
#include "app/CadreLentille.h"
#include "app/CadresTables.h"
#include "app/Enregistrement.h"
#include "app/Etat.h"
#include "dialogs/HomothetieCalcul.h"
#include "dialogs/PositionCalcul.h"
#include "app/ListesFiche.h"
#include "app/Principale.h"
#include "app/Session.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/Position.h"
#include "editing/BoiteSaisie.h"
#include "editing/ChoixVerre.h"
#include "editing/OuvreSaisie.h"
#include "editing/EtatEdition.h"
#include "editing/ListeTypes.h"
#include "editing/Navigation.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/Sentinelles.h"
#include "optics/Validite.h"
#include "platform/Canevas.h"
#include "platform/EtatPlateforme.h"
#include "platform/Format.h"
#include "platform/ImageVue.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/FormatsNombresTableau.h"
#include "sheet/LignesEditees.h"
#include "stars/EtoileUnique.h"
#include "support/Formes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStatusBar>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

namespace fs = std::filesystem;

namespace {

using T = TTypeInstrument;

class EditionBoutEnBout : public FenetrePrincipaleTest
{
protected:
    // Whether the highlighted row shows the current row of `table`, the edited table, as that row paints it.
    bool MontreLaLigneCourante(TImageVue& ligne, TTableEditee table)
    {
        const QImage montree = ligne.Canevas().Image();
        if (Edition.Cellule.Table() != table)
            return false;
        DessineLigneEditee();
        return montree == ligne.Canevas().Image();
    }

    // The pixels of a rectangle of the sheet image.
    static std::vector<TColor> Pixels(TImageVue& image, const TCase& c)
    {
        std::vector<TColor> pixels;
        for (int y = c.Top; y <= c.Bottom; ++y)
            for (int x = c.Left; x <= c.Right; ++x)
                pixels.push_back(image.Canevas().Pixels(x, y));
        return pixels;
    }

    // The form and every value of the instrument, exact.
    static std::vector<std::string> ValeursInstrument()
    {
        std::vector<std::string> t = {"type " + std::to_string(static_cast<int>(Instrument.TypeInstrument))};
        for (double TInstrument::*champ : ChampsReelsInstrument())
            t.push_back(Exact(Instrument.*champ));
        for (float TInstrument::*champ : ChampsSimplesInstrument())
            t.push_back(Exact(Instrument.*champ));
        return t;
    }

    static std::string Nombre(const char* entier, const char* decimale)
    {
        return std::string(entier) + EtatPlateforme.SeparateurDecimal + decimale;
    }

    void CoupeEtColleLaPremiereLigneDuGroupe(TTypeInstrument forme);

    // A Cassegrain whose device is a Kepler eyepiece, counted as saved, the box open on the eyepiece's field stop.
    void OuvreLeDiaphragmeDUnOculaire(TPrincipale& p)
    {
        OuvreBase(TTypeInstrument::Cassegrain, false);
        Edition.AMettreAJour = true;
        RafraichitVue();
        PortsOculaire.Montre = [](TEtatDispositifOculaire) { return std::optional<TChoixOculaire>({"Kepler", "25"}); };
        p.OculaireA->trigger();
        Edition.DocumentModifie = false;
        Clic(p.Grille, QPoint(60, 16 * 1 + 40));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
        ASSERT_EQ(p.Saisie->text().toStdString(), "Diaph.");
    }
};

TEST_F(EditionBoutEnBout, UnClicSurLeDiametreDuNewtonLeRefusePuisLeStockeArrondi)
{
    TPrincipale& p = Demarre();
    ConstruitFormeValide(T::Newton);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const TCase caseDiametre = EtatFiche.MiseEnPage.CaseValeur[0];
    const std::vector<TColor> avant = Pixels(*p.Fenetre, caseDiametre);
    const std::int32_t records = Etat.Journal.NombreEnregistrementsJournal;

    const QPoint centre((caseDiametre.Left + caseDiametre.Right) / 2, (caseDiametre.Top + caseDiametre.Bottom) / 2);

    // Every refusal is said: one right after another is not swallowed by the message toggle.
    const struct
    {
        const char* Tape;
        const char* Titre;
        const char* Texte;
    } refus[] = {
        {"0,5", "Quivane - Saisie du diamètre du miroir", "Le diamètre doit être supérieur à 1mm"},
        {"50000", "Quivane - Saisie du diamètre", "Le diamètre doit être inférieur à 50.000mm (50m)"},
        {"0,5", "Quivane - Saisie du diamètre du miroir", "Le diamètre doit être supérieur à 1mm"},
    };
    for (const auto& r : refus)
    {
        SCOPED_TRACE(r.Tape);
        Clic(p.Fenetre, centre);
        ASSERT_TRUE(p.Saisie->isVisibleTo(p.Fiche));
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreEntreeNewton);
        EXPECT_EQ(p.Saisie->text().toStdString(), "200");
        EXPECT_EQ(p.Saisie->x(), caseDiametre.Left);
        EXPECT_EQ(p.Saisie->selectedText(), p.Saisie->text());
        if (r.Titre != nullptr)
            Services.Question.Repond(ReponseOk);
        Tape(p.Saisie, r.Tape);
        EXPECT_EQ(p.Saisie->text().toStdString(), r.Tape);
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        if (r.Titre == nullptr)
            EXPECT_TRUE(Services.Question.Posees.empty());
        else
        {
            ASSERT_EQ(Services.Question.Posees.size(), 1u);
            EXPECT_EQ(Services.Question.Posees[0].Titre, r.Titre);
            EXPECT_EQ(Services.Question.Posees[0].Ligne1, r.Texte);
            // The value refused aloud stays open, showing the old one again.
            EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreEntreeNewton);
            EXPECT_EQ(p.Saisie->text().toStdString(), "200");
        }
        Services.Question.Posees.clear();
        // Nothing is stored nor journaled.
        EXPECT_EQ(Instrument.DiametreEntree, 200);
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, records);
    }

    // Six characters do not fit the box by typing; pasted they do, and the commit rounds them to 0.1 mm.
    Services.PressePapiers.Contenu = "254,55";
    Clic(p.Fenetre, centre);
    ASSERT_TRUE(p.Coller->isEnabled());
    p.Coller->trigger();
    EXPECT_EQ(p.Saisie->text().toStdString(), "254,55");
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Services.Question.Posees.empty());
    EXPECT_EQ(Instrument.DiametreEntree, 254.6);
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, records + 1);
    const std::vector<std::string> journal = LignesJournal();
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(journal.end() - 3, journal.end()),
              (std::vector<std::string>{"1", "0", Nombre("254", "6")}));
    EXPECT_TRUE(Edition.DocumentModifie);
    // The sheet is drawn again with the new value, which the box shows when it is opened again.
    EXPECT_NE(Pixels(*p.Fenetre, caseDiametre), avant);
    Clic(p.Fenetre, centre);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreEntreeNewton);
    EXPECT_EQ(p.Saisie->text().toStdString(), Nombre("254", "6"));
}

TEST_F(EditionBoutEnBout, UnCassegrainTapeAuClavierSurvitALArretBrutalEtSeDefaitValeurParValeur)
{
    TPrincipale& p = Demarre();
    ASSERT_EQ(Instrument.TypeInstrument, T::Aucun);
    QComboBox* types = ListesFiche->ComboBox;
    ASSERT_TRUE(types->isVisibleTo(p.Fiche));
    for (int pas = 0; pas < types->count() && types->currentText() != QStringLiteral("Télescope de Cassegrain"); ++pas)
        Touche(types, Qt::Key_Down);
    ASSERT_EQ(types->currentText(), QStringLiteral("Télescope de Cassegrain"));
    Touche(types, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Instrument.TypeInstrument, T::Cassegrain);
    // The form chosen first is the journal's starting design.
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 1);

    // The values in the order the keys move through the form; Enter and the right arrow both commit and move on.
    const std::map<TCodeSaisie, std::string> valeurs = {{11, "200"}, {12, "1000"}, {13, "4000"}, {15, "200"},
                                                        {18, "40"},  {14, "60"},   {16, "30"},   {17, "10"}};
    std::vector<TCodeSaisie> parcourus;
    // The instrument before each typed value.
    std::vector<std::vector<std::string>> avant;
    for (int pas = 0; valeurs.contains(EtatSaisie.CodeSaisie) && pas < 20; ++pas)
    {
        const TCodeSaisie code = EtatSaisie.CodeSaisie;
        SCOPED_TRACE(code);
        ASSERT_TRUE(p.Saisie->isVisibleTo(p.Fiche));
        avant.push_back(ValeursInstrument());
        // Each box opens with its text selected, so the keys replace it.
        EXPECT_EQ(p.Saisie->selectedText(), p.Saisie->text());
        Tape(p.Saisie, valeurs.at(code));
        if (pas % 2 == 0)
            Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        else
            Touche(p.Saisie, Qt::Key_Right);
        parcourus.push_back(code);
    }
    EXPECT_EQ(parcourus, (std::vector<TCodeSaisie>{11, 12, 13, 15, 18, 14, 16, 17}));
    EXPECT_TRUE(Services.Question.Posees.empty());
    // One record a typed value, on disk as soon as it is typed.
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 1 + static_cast<std::int32_t>(parcourus.size()));
    // The new sheet's print settings, a new run's, are its journal's start: nothing is written before them.
    EXPECT_FALSE(Reglages.ImpressionFondNoir);
    EXPECT_EQ(LignesJournal().size(), 3 * (1 + parcourus.size()));
    const std::vector<std::string> tapee = Conception();
    EXPECT_EQ(Instrument.DiametreEntree, 200);
    EXPECT_EQ(Instrument.FocaleResultante, 4000);
    EXPECT_EQ(Instrument.EpaisseurSecondaire, 10);

    // The run stops dead here: what is on disk at this instant is all the next start has. The doomed run still
    // shows its undo before it goes.
    const fs::path arret = fs::path(Dossier).parent_path() / (fs::path(Dossier).filename().string() + "-arret");
    fs::remove_all(arret);
    fs::copy(Dossier, arret);

    // Undo steps back through the typed values, last first, down to the form as it was chosen.
    for (std::size_t k = avant.size(); k-- > 0;)
    {
        SCOPED_TRACE(parcourus[k]);
        ASSERT_TRUE(p.Annuler->isEnabled());
        p.Annuler->trigger();
        EXPECT_EQ(Ecarts(ValeursInstrument(), avant[k]), "");
    }
    EXPECT_FALSE(p.Annuler->isEnabled());

    Principale_.reset();
    LibereSession();
    fs::remove_all(Dossier);
    fs::rename(arret, Dossier);
    EtatDeDepart();
    Services.Question.Repond(ReponseOui);
    TPrincipale& relancee = Demarre();
    ASSERT_EQ(Services.Question.Posees.size(), 1u);
    EXPECT_EQ(Services.Question.Posees[0].Ligne1, "Voulez-vous récupérer la dernière session interrompue ?");
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), tapee), "");
    EXPECT_EQ(relancee.windowTitle().toStdString(), "Quivane - Fichier Récupéré");
    EXPECT_TRUE(Edition.DocumentModifie);
}

TEST_F(EditionBoutEnBout, UnCorrecteurTapeAuClavierSEnregistreSeRelitEtSeDefait)
{
    TPrincipale& p = Demarre();
    OuvreBase(T::Newton, false);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const std::vector<std::string> vide = Conception();
    const std::int32_t base = Etat.Journal.NombreEnregistrementsJournal;

    // From the entrance diameter the right arrow walks the sheet to the device title.
    for (int pas = 0; pas < 40 && EtatSaisie.CodeSaisie != SaisieTitreDispositif; ++pas)
        Touche(p.Saisie, Qt::Key_Right);
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieTitreDispositif);
    Tape(p.Saisie, "Correcteur");
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    // The three spectral lines are kept as they are.
    for (int liste = 0; liste < 3; ++liste)
        Touche(ListesFiche->ComboBoxLambda, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
    ASSERT_EQ(Edition.Cellule.Ligne(), 1);

    // Two BK7 lenses; the last surface a plane typed with its key. Enter moves cell by cell and row by row.
    const std::vector<std::vector<std::string>> lignes = {
        {"200", "5", "60", "1,51432", "1,51872", "1,52283", "BK7"},
        {"-200", "10", "60", "1,000276", "1,000278", "1,00028", "Air"},
        {"150", "5", "60", "1,51432", "1,51872", "1,52283", "BK7"},
        {"p", "100", "60", "1,000276", "1,000278", "1,00028", "Air"},
    };
    for (std::size_t r = 0; r < lignes.size(); ++r)
        for (std::size_t c = 0; c < lignes[r].size(); ++c)
        {
            SCOPED_TRACE(lignes[r][c]);
            ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre + static_cast<TCodeSaisie>(c));
            ASSERT_EQ(Edition.Cellule.Ligne(), static_cast<int>(r + 1));
            Tape(p.Saisie, lignes[r][c]);
            if (lignes[r][c] == "p")
            {
                EXPECT_EQ(p.Saisie->text().toStdString(), "Plan");
            }
            Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        }
    EXPECT_TRUE(Services.Question.Posees.empty());
    EXPECT_EQ(Dispositif.TitreDispositif, "Correcteur");
    EXPECT_EQ(Dispositif.RayonDioptre[3], 150);
    EXPECT_EQ(Dispositif.RayonDioptre[4], RayonPlan);
    EXPECT_EQ(Dispositif.MatiereDioptre[4], "BK7");
    EXPECT_EQ(Dispositif.IndiceVert[4], 1.51872f);
    EXPECT_EQ(Dispositif.EpaisseurDioptre[4], 100);
    const TDioptre tape = Dispositif;
    const auto memeDispositif = [&tape] {
        const TDioptre& d = Dispositif;
        return d.NombreDioptres == tape.NombreDioptres && d.TitreDispositif == tape.TitreDispositif &&
               d.RayonDioptre == tape.RayonDioptre && d.EpaisseurDioptre == tape.EpaisseurDioptre &&
               d.DiametreDioptre == tape.DiametreDioptre && d.IndiceRouge == tape.IndiceRouge &&
               d.IndiceVert == tape.IndiceVert && d.IndiceBleu == tape.IndiceBleu &&
               d.MatiereDioptre == tape.MatiereDioptre;
    };

    const std::vector<std::string> fichierTape = LignesFichierConception();
    // Undo steps back to the empty device the file gave, redo to the corrector.
    const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal - base;
    ASSERT_GT(enregistrements, 0);
    for (std::int32_t k = 0; k < enregistrements; ++k)
        p.Annuler->trigger();
    EXPECT_FALSE(p.Annuler->isEnabled());
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), vide), "");
    for (std::int32_t k = 0; k < enregistrements; ++k)
        p.Retablir->trigger();
    EXPECT_TRUE(memeDispositif());
    // The file the typed design gives, the distance its last finished solve left included.
    EXPECT_EQ(Ecarts(LignesFichierConception(), fichierTape), "");

    // Saved, then read again and saved under another name twice: the same bytes. The solve of this corrector is
    // stopped; the focus distance saved first is the one the last finished solve of the typing left, which the
    // read's own solve replaces.
    const auto octets = [](const std::string& chemin) {
        std::ifstream f(chemin, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::vector<std::string> sauvees;
    for (const char* nom : {"correcteur.qvd", "relu.qvd", "relu2.qvd"})
    {
        if (!sauvees.empty())
        {
            Services.DialoguesFichier.RepondOuvre(sauvees.back());
            p.OuvrirA->trigger();
        }
        sauvees.push_back(Chemin(nom));
        Services.DialoguesFichier.RepondEnregistreSous(sauvees.back());
        p.EnregistrerSous->trigger();
        ASSERT_TRUE(fs::exists(sauvees.back()));
    }
    EXPECT_EQ(octets(sauvees[2]), octets(sauvees[1]));
}

// The first row of a lens group copied from its frame, cut and put back from the "Edition" menu, pasted over once
// more; undone and redone.
void EditionBoutEnBout::CoupeEtColleLaPremiereLigneDuGroupe(TTypeInstrument forme)
{
    TPrincipale& p = Demarre();
    OuvreBase(forme, false);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const std::vector<std::string> base = ConceptionRafraichie();
    const std::int32_t debut = Etat.Journal.NombreEnregistrementsJournal;
    TImageVue* tableau = CablageVues->TableauKlevtsov;
    ASSERT_TRUE(tableau->isVisibleTo(p.Fiche));
    const auto rangee = [](int r) { return 16 * r + 43 + 8; };
    QAction* commandes[] = {p.CouperLigne, p.CopierLigne, p.CollerLigne, p.InsererLigne, p.InsererLigneCopiee};

    // The row button of row 1: its frame opens under the row, the row commands follow the highlight.
    Clic(tableau, QPoint(30, rangee(1)));
    EXPECT_TRUE(p.CadreDioptre->isVisibleTo(p.Fiche));
    EXPECT_TRUE(p.CouperLigne->isEnabled());
    EXPECT_FALSE(p.CollerLigne->isEnabled());
    p.CadreDioptre->BtnCopierLigne->click();
    EXPECT_FALSE(p.CadreDioptre->isVisibleTo(p.Fiche));
    const double rayon1 = Groupe.RayonGroupe[1];
    EXPECT_EQ(Edition.LigneCopieeGroupe[1], static_cast<float>(rayon1));

    // Row 1 cut from the menu, then put back from the clipboard and pasted over once more.
    Clic(tableau, QPoint(60, rangee(1)));
    ASSERT_EQ(Edition.Cellule.Ligne(), 1);
    const int lignes = Groupe.NombreDioptresGroupe;
    ASSERT_TRUE(p.CouperLigne->isEnabled());
    p.CouperLigne->trigger();
    EXPECT_EQ(Groupe.NombreDioptresGroupe, lignes - 1);
    EXPECT_NE(Groupe.RayonGroupe[1], rayon1);
    Clic(tableau, QPoint(60, rangee(1)));
    ASSERT_TRUE(p.InsererLigneCopiee->isEnabled());
    p.InsererLigneCopiee->trigger();
    EXPECT_EQ(Groupe.NombreDioptresGroupe, lignes);
    EXPECT_EQ(Groupe.RayonGroupe[1], rayon1);
    ASSERT_TRUE(p.CollerLigne->isEnabled());
    p.CollerLigne->trigger();
    const std::vector<std::string> modifiee = ConceptionRafraichie();

    // A click on the sheet hides the highlight: the row commands grey out.
    Clic(p.Fenetre, QPoint(700, 5));
    for (QAction* commande : commandes)
        EXPECT_FALSE(commande->isEnabled()) << commande->text().toStdString();

    const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal - debut;
    ASSERT_GT(enregistrements, 0);
    for (std::int32_t k = 0; k < enregistrements; ++k)
        p.Annuler->trigger();
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), base), "");
    for (std::int32_t k = 0; k < enregistrements; ++k)
        p.Retablir->trigger();
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
}

TEST_F(EditionBoutEnBout, LesLignesDUnKlevtsovSeCoupentEtSeCollentALaSouris)
{
    CoupeEtColleLaPremiereLigneDuGroupe(T::KlevtsovCassegrain);
}

TEST_F(EditionBoutEnBout, LesLignesDUneLunetteSeCoupentEtSeCollentALaSouris)
{
    CoupeEtColleLaPremiereLigneDuGroupe(T::Lunette);
}

TEST_F(EditionBoutEnBout, LesFlechesDuCoefficientDeLaLameLeFontPasser)
{
    TPrincipale& p = Demarre();
    OuvreBase(T::Schmidt, false);
    Instrument.CoefficientDeformationLame = 1.2;
    Edition.AMettreAJour = true;
    RafraichitVue();
    ASSERT_TRUE(p.CaseArl->isVisibleTo(p.Fiche));
    const std::int32_t avant = Etat.Journal.NombreEnregistrementsJournal;
    Clic(p.CaseArl, QPoint(48, 3));
    EXPECT_DOUBLE_EQ(Instrument.CoefficientDeformationLame, 1.201);
    Clic(p.CaseArl, QPoint(48, 13));
    Clic(p.CaseArl, QPoint(48, 13));
    EXPECT_DOUBLE_EQ(Instrument.CoefficientDeformationLame, 1.199);
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, avant + 3);
    // The entry box stays on the coefficient, showing it.
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDeformationLame);
    EXPECT_EQ(p.Saisie->text().toStdString(), Nombre("1", "199"));
}

TEST_F(EditionBoutEnBout, LaCaseDuMaksutovCassegrainNeufChoisitSonSecondaireEtSeDefait)
{
    TPrincipale& p = Demarre();
    QComboBox* types = ListesFiche->ComboBox;
    types->setCurrentText(QStringLiteral("Télescope de Maksutov-Cassegrain"));
    Touche(types, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Instrument.TypeInstrument, T::MaksutovCassegrain);
    QCheckBox* caseSecondaire = CablageVues->CheckBox1;
    ASSERT_TRUE(caseSecondaire->isVisibleTo(p.Fiche));
    EXPECT_TRUE(caseSecondaire->isEnabled());
    EXPECT_TRUE(caseSecondaire->isChecked());
    EXPECT_EQ(caseSecondaire->text().toStdString(), "Secondaire métallisé sur la lame");
    // Beside the type's name, on its line.
    EXPECT_EQ(caseSecondaire->geometry().topLeft(),
              QPoint(EtatFiche.Controles.CheckBox1.Left, EtatFiche.Controles.CheckBox1.Top));
    const std::int32_t avant = Etat.Journal.NombreEnregistrementsJournal;

    caseSecondaire->click();
    EXPECT_FALSE(Instrument.SecondaireSurMenisque);
    EXPECT_FALSE(caseSecondaire->isChecked());
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, avant + 1);
    // The entry box kept the keyboard.
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreEntreeSchmidtCassegrain);
    p.Annuler->trigger();
    EXPECT_TRUE(Instrument.SecondaireSurMenisque);
    EXPECT_TRUE(caseSecondaire->isChecked());
    p.Retablir->trigger();
    EXPECT_FALSE(Instrument.SecondaireSurMenisque);
    EXPECT_FALSE(caseSecondaire->isChecked());

    // Once a value is typed the variant is settled: the box unticked goes, a ticked one would stay disabled.
    OuvreSaisieDiametreEntree();
    MontreBoiteSaisie();
    Tape(p.Saisie, "150");
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Instrument.DiametreEntree, 150);
    EXPECT_FALSE(caseSecondaire->isVisibleTo(p.Fiche));
}

TEST_F(EditionBoutEnBout, LaPositionDuDispositifSeDonneParSonMenuEtSeDefait)
{
    TPrincipale& p = Demarre();
    OuvreBase(T::Cassegrain);
    Edition.AMettreAJour = true;
    RafraichitVue();
    ASSERT_TRUE(p.Positiondudispositif->isEnabled());
    const std::int32_t avant = Etat.Journal.NombreEnregistrementsJournal;
    QTimer::singleShot(0, PositionForm, [this] {
        EXPECT_EQ(PositionForm->windowTitle().toStdString(), "Quivane - Position du système dioptrique");
        Tape(PositionForm->SaisieDeltaf, "2" + std::string(1, EtatPlateforme.SeparateurDecimal) + "5");
        Touche(PositionForm->SaisieDeltaf, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_TRUE(PositionForm->isVisible()) << "Entrée ne ferme pas la fenêtre";
        PositionForm->ButtonOk->click();
    });
    p.Positiondudispositif->trigger();
    EXPECT_EQ(Systeme.DecalageFoyerInitial, 2.5);
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, avant + 1);
    EXPECT_TRUE(Edition.DocumentModifie);
    p.Annuler->trigger();
    EXPECT_EQ(Systeme.DecalageFoyerInitial, 0);
    p.Retablir->trigger();
    EXPECT_EQ(Systeme.DecalageFoyerInitial, 2.5);
}

// A frame opened from a row's drop-down button while a cell's value is open takes the keys: Enter presses the button
// the frame gives the focus to, on the refractor's objective and on its lens device.
TEST_F(EditionBoutEnBout, EntreeDansUnCadreOuvertPresseSonBouton)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    const auto ligneGroupe = [](int r) { return 16 * r + 51; };
    const auto ligneDispositif = [](int r) { return 16 * r + 40; };
    const struct
    {
        const char* Nom;
        bool Groupe;
        int Ligne;
        int Bouton; // the drop-down button's x in the table
        std::function<QWidget*()> Cadre;
        std::function<QPushButton*()> Focus;
        std::function<bool()> Fait;
    } cas[] = {
        {"diametre maximal de l'objectif", true, 1, 250, [&p] { return p.CadreDiametre; },
         [&p] { return p.CadreDiametre->BtnDiaMax; },
         [] { return Groupe.DiametreGroupe[1] > 100 && Groupe.DiametreGroupe[2] == Groupe.DiametreGroupe[1]; }},
        {"face plane sur l'objectif", true, 2, 112, [&p] { return p.CadreLentille; },
         [&p] { return p.CadreLentille->BtnDioptrePlan; }, [] { return Groupe.RayonGroupe[2] == RayonPlan; }},
        {"epaisseur infinie de la derniere ligne du dispositif", false, 2, 187, [&p] { return p.CadreEpaisseur; },
         [&p] { return p.CadreEpaisseur->BtnInfini; },
         [] { return EstEpaisseurInfinie(Dispositif.EpaisseurDioptre[2]); }},
        {"epaisseur minimale d'une lentille du dispositif", false, 1, 187, [&p] { return p.CadreEpaisseur; },
         [&p] { return p.CadreEpaisseur->BtnEpMini; }, [] { return Dispositif.EpaisseurDioptre[1] < 5; }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(T::Lunette);
        Edition.AMettreAJour = true;
        RafraichitVue();
        TImageVue* tableau = c.Groupe ? CablageVues->TableauKlevtsov : p.Grille;
        ASSERT_TRUE(tableau->isVisibleTo(p.Fiche));
        const int y = c.Groupe ? ligneGroupe(c.Ligne) : ligneDispositif(c.Ligne);
        // The row's radius open in the entry box, which has the keys.
        Clic(tableau, QPoint(60, y));
        ASSERT_TRUE(p.Saisie->isVisible());
        p.Saisie->setFocus();
        const std::int32_t avant = Etat.Journal.NombreEnregistrementsJournal;

        Clic(tableau, QPoint(c.Bouton, y));
        ASSERT_TRUE(c.Cadre()->isVisibleTo(p.Fiche));
        EXPECT_EQ(QApplication::focusWidget(), c.Focus());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ToucheClavier(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier);
        EXPECT_TRUE(c.Fait());
        EXPECT_FALSE(c.Cadre()->isVisibleTo(p.Fiche));
        EXPECT_GT(Etat.Journal.NombreEnregistrementsJournal, avant);
    }
}

// An undo never leaves the entry box on the undone value (here a frame's flat face, on a refractor whose cells do not
// reopen): a later click elsewhere would commit it again.
TEST_F(EditionBoutEnBout, UnAnnulerApresUnCadreRemetLaValeurOuverte)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreBase(T::Lunette);
    Edition.AMettreAJour = true;
    RafraichitVue();
    TImageVue* tableau = CablageVues->TableauKlevtsov;
    const int y = 16 * 1 + 51;
    Clic(tableau, QPoint(60, y));
    Clic(tableau, QPoint(112, y));
    ASSERT_TRUE(p.CadreLentille->isVisibleTo(p.Fiche));
    p.CadreLentille->BtnDioptrePlan->click();
    ASSERT_EQ(Groupe.RayonGroupe[1], RayonPlan);
    const std::string plan = p.Saisie->isVisible() ? p.Saisie->text().toStdString() : "";

    p.Annuler->trigger();
    EXPECT_EQ(Groupe.RayonGroupe[1], 600);
    if (p.Saisie->isVisible())
    {
        EXPECT_NE(p.Saisie->text().toStdString(), plan);
    }
    Clic(p.Grille, QPoint(60, 16 * 1 + 40));
    EXPECT_EQ(Groupe.RayonGroupe[1], 600);
}

// The white sheet is as tall as the page in every view: the lower row of the six stars lies on it.
TEST_F(EditionBoutEnBout, LaFeuilleBlancheCouvreToutLeContenuDeLaPage)
{
    TPrincipale& p = Demarre();
    OuvreBase(T::Cassegrain);
    for (QAction* vue : {p.EtoileMultiple, p.AfficheInstrument, p.Analyseduchamp, p.EtoileUnique})
    {
        SCOPED_TRACE(vue->text().toStdString());
        ASSERT_TRUE(vue->isEnabled());
        vue->trigger();
        ASSERT_TRUE(p.Dessin->isVisibleTo(p.Fiche));
        EXPECT_GE(p.Fenetre->height(), p.Dessin->y() + p.Dessin->height());
        EXPECT_GE(p.Fenetre->height(), p.Fiche->height());
    }
}

// Every form's whole name shows in the type list's box once chosen, and the sheet's words come after the box.
TEST_F(EditionBoutEnBout, LaListeDesTypesMontreLeNomEntierDeChaqueForme)
{
    TPrincipale& p = Demarre();
    QComboBox* types = ListesFiche->ComboBox;
    ASSERT_TRUE(types->isVisibleTo(p.Fiche));
    QLineEdit* texte = types->lineEdit();
    ASSERT_NE(texte, nullptr);
    for (int k = 0; k < types->count(); ++k)
    {
        SCOPED_TRACE(types->itemText(k).toStdString());
        types->setCurrentIndex(k);
        EXPECT_LE(texte->fontMetrics().horizontalAdvance(types->itemText(k)) + 4, texte->width());
    }
    EXPECT_EQ(types->width(), EtatFiche.Controles.ComboBox.Width);
}

// The window's command shortcuts act on the design while a value is open: Ctrl+U shows the single star and leaves the
// typed text alone, Ctrl+Z and Ctrl+Shift+Z undo and redo the design.
TEST_F(EditionBoutEnBout, LesRaccourcisDeLaFenetreAgissentPendantUneSaisie)
{
    TPrincipale& p = Demarre();
    OuvreBase(T::Newton, false);
    Edition.AMettreAJour = true;
    RafraichitVue();
    QApplication::setActiveWindow(&p);
    const TCase caseDiametre = EtatFiche.MiseEnPage.CaseValeur[0];
    const QPoint centre((caseDiametre.Left + caseDiametre.Right) / 2, (caseDiametre.Top + caseDiametre.Bottom) / 2);
    Clic(p.Fenetre, centre);
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreEntreeNewton);
    p.Saisie->setFocus();
    Tape(p.Saisie, "250");

    ToucheClavier(p.Saisie, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Etat.VueCourante, TVue::EtoileUnique);
    EXPECT_EQ(p.Saisie->text().toStdString(), "250");
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Instrument.DiametreEntree, 250);

    Clic(p.Fenetre, centre);
    ASSERT_TRUE(p.Saisie->isVisible());
    p.Saisie->setFocus();
    ASSERT_TRUE(p.Annuler->isEnabled());
    ToucheClavier(p.Saisie, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Instrument.DiametreEntree, 200);
    p.Saisie->setFocus();
    ToucheClavier(p.Saisie, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Instrument.DiametreEntree, 250);
}

// A design opened from the command line shows no value open; the first value clicked takes the keys, the entrance
// diameter included.
TEST_F(EditionBoutEnBout, LePremierClicSurUneValeurLuiDonneLeClavier)
{
    ConstruitFormeValide(T::Newton);
    const std::string chemin = Chemin("newton.qvd");
    Etat.CheminDocument = chemin;
    ASSERT_TRUE(EcritFichierConception());
    EtatDeDepart();
    Principale_ = std::make_unique<TPrincipale>();
    TPrincipale& p = *Principale_;
    FormCreate(p, {chemin});
    p.show();
    QApplication::setActiveWindow(&p);
    ASSERT_EQ(Instrument.TypeInstrument, T::Newton);
    ASSERT_FALSE(p.Saisie->isVisible());

    const TCase caseDiametre = EtatFiche.MiseEnPage.CaseValeur[0];
    Clic(p.Fenetre, QPoint((caseDiametre.Left + caseDiametre.Right) / 2, (caseDiametre.Top + caseDiametre.Bottom) / 2));
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreEntreeNewton);
    EXPECT_TRUE(p.Saisie->hasFocus());
}

// A new empty sheet keeps nothing of the value that was open: no box, no hint in the status bar.
TEST_F(EditionBoutEnBout, UneFicheNouvelleNeGardeRienDeLaSaisieOuverte)
{
    TPrincipale& p = Demarre();
    ConstruitFormeValide(T::Newton);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const TCase caseDiametre = EtatFiche.MiseEnPage.CaseValeur[0];
    Clic(p.Fenetre, QPoint((caseDiametre.Left + caseDiametre.Right) / 2, (caseDiametre.Top + caseDiametre.Bottom) / 2));
    ASSERT_FALSE(p.statusBar()->currentMessage().isEmpty());
    Edition.DocumentModifie = false;

    p.Nouveau->trigger();
    EXPECT_EQ(Instrument.TypeInstrument, T::Aucun);
    EXPECT_FALSE(p.Saisie->isVisible());
    EXPECT_EQ(p.statusBar()->currentMessage().toStdString(), "");
}

// "Aide" (F1) opens the help at its contents and "Sommaire de l'aide" at its default topic; a missing help file is
// said with the path where it was looked for, and nothing is opened.
TEST_F(EditionBoutEnBout, LesCommandesDAideOuvrentLAideOuDisentOuElleManque)
{
    TPrincipale& p = Demarre();
    Services.Question.Posees.clear();
    ASSERT_TRUE(p.Aide->isEnabled());
    ASSERT_TRUE(p.Sommaire->isEnabled());
    EXPECT_EQ(p.Aide->shortcut(), QKeySequence(Qt::Key_F1));
    p.Aide->trigger();
    p.Sommaire->trigger();
    EXPECT_EQ(Services.Aide.Sommaires, 1);
    EXPECT_EQ(Services.Aide.Rubriques, std::vector<TContexteAide>{TContexteAide::Aucun});
    EXPECT_TRUE(Services.Question.Posees.empty());

    Services.Aide.Present = false;
    for (QAction* commande : {p.Aide, p.Sommaire})
    {
        SCOPED_TRACE(commande->text().toStdString());
        Services.Question.Repond(ReponseOk);
        commande->trigger();
        ASSERT_EQ(Services.Question.Posees.size(), 1u);
        EXPECT_EQ(Services.Question.Posees[0].Ligne1, "Le fichier d'aide est introuvable !");
        EXPECT_EQ(Services.Question.Posees[0].Ligne2, Services.Aide.Chemin);
        Services.Question.Posees.clear();
    }
    EXPECT_EQ(Services.Aide.Sommaires, 1);
    EXPECT_EQ(Services.Aide.Rubriques.size(), 1u);
}

}

// F1 in an open frame, from any of its controls, opens the help at its contents as the window's "Aide" does: the
// frame without a "?" button as well as the others.
TEST_F(EditionBoutEnBout, F1DansUnCadreOuvreLeSommaireDeLAide)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    const struct
    {
        const char* Nom;
        TTypeInstrument Forme;
        int Bouton; // the drop-down button's x in the lens group's table, none for the mirror row's frame
        std::function<QWidget*()> Cadre;
    } cas[] = {
        {"Edition du dioptre", T::Lunette, 30, [&p] { return p.CadreDioptre; }},
        {"Forme de la lentille", T::Lunette, 112, [&p] { return p.CadreLentille; }},
        {"Epaisseur de la lentille", T::Lunette, 187, [&p] { return p.CadreEpaisseur; }},
        {"Diamètre de la lentille", T::Lunette, 250, [&p] { return p.CadreDiametre; }},
        {"Forme du miroir", T::KlevtsovCassegrain, 0, [&p] { return p.CadreMiroirPlan; }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme);
        Edition.AMettreAJour = true;
        RafraichitVue();
        if (c.Bouton > 0)
            Clic(CablageVues->TableauKlevtsov, QPoint(c.Bouton, 16 * 1 + 51));
        else
            MontreCadreMiroirPlan();
        QWidget* cadre = c.Cadre();
        ASSERT_TRUE(cadre->isVisibleTo(p.Fiche));
        std::vector<QWidget*> controles;
        for (QWidget* w : cadre->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(cadre) && w->isEnabled())
                controles.push_back(w);
        ASSERT_FALSE(controles.empty());
        for (QWidget* controle : controles)
        {
            SCOPED_TRACE(controle->metaObject()->className());
            const int avant = Services.Aide.Sommaires;
            ToucheClavier(controle, Qt::Key_F1, Qt::NoModifier);
            EXPECT_EQ(Services.Aide.Sommaires - avant, 1);
            EXPECT_TRUE(cadre->isVisibleTo(p.Fiche));
        }
        EXPECT_TRUE(Services.Aide.Rubriques.empty());
    }
}

// An open frame has the keys: while it is open no key typed reaches the value behind it, and the window's shortcuts
// still act from the frame's own boxes (Ctrl+Z undoes the design, not the box's typing).
TEST_F(EditionBoutEnBout, UnCadreOuvertGardeLeClavierEtLaisseAgirLesRaccourcis)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreBase(T::Lunette);
    Edition.AMettreAJour = true;
    RafraichitVue();
    TImageVue* tableau = CablageVues->TableauKlevtsov;
    const int y = 16 * 1 + 51;
    // A change to undo, then the radius open in the entry box and the lens frame opened over it.
    Clic(tableau, QPoint(60, y));
    p.Saisie->setFocus();
    Tape(p.Saisie, "650");
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Groupe.RayonGroupe[1], 650);
    Clic(tableau, QPoint(60, y));
    const std::string ouvert = p.Saisie->text().toStdString();
    Clic(tableau, QPoint(112, y));
    ASSERT_TRUE(p.CadreLentille->isVisibleTo(p.Fiche));
    ASSERT_TRUE(p.CadreLentille->isAncestorOf(QApplication::focusWidget()));

    const std::vector<std::string> avant = LignesFichierConception();
    for (const char* touche : {" ", "5", "0"})
        Touche(p.Saisie, 0, QString::fromLatin1(touche));
    EXPECT_EQ(p.Saisie->text().toStdString(), ouvert);
    EXPECT_EQ(LignesFichierConception(), avant);

    QLineEdit* puissance = p.CadreLentille->BoxPhi->Case;
    puissance->setFocus();
    Tape(puissance, "1");
    ToucheClavier(puissance, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Groupe.RayonGroupe[1], 600);
}

// A letter held with Alt that no command has types nothing in the entry box.
TEST_F(EditionBoutEnBout, UneToucheAltSansCommandeNeTapeRien)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreBase(T::Newton, false);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const TCase& c = EtatFiche.MiseEnPage.CaseValeur[0];
    Clic(p.Fenetre, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
    ASSERT_TRUE(p.Saisie->isVisible());
    p.Saisie->setFocus();
    const QString avant = p.Saisie->text();
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_U, Qt::AltModifier, 0, 0, 0, QStringLiteral("u"), false, 1, Clavier.get());
    if (!qt_sendShortcutOverrideEvent(p.Saisie, 0, Qt::Key_U, Qt::AltModifier, QStringLiteral("u")))
        QApplication::sendEvent(p.Saisie, &alt);
    EXPECT_EQ(p.Saisie->text(), avant);
}

// One action, one undo step: an arrow step of the meniscus glass's index, whose box then stays open on the new value,
// and the two values of the device's position confirmed together.
TEST_F(EditionBoutEnBout, UneActionSeDefaitEnUnSeulPas)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreBase(T::Maksutov, false);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const std::vector<std::string> base = LignesFichierConception();
    const float vert = Groupe.IndiceVertGroupe[1];
    Clic(p.TableauSchmidt, QPoint(480, 35));
    ASSERT_GT(Groupe.IndiceVertGroupe[1], vert);
    // Ctrl+Z where the keyboard is: the box opened on the index stepped.
    QWidget* clavier = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : p.Saisie;
    ToucheClavier(clavier, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Groupe.IndiceVertGroupe[1], vert);
    EXPECT_EQ(LignesFichierConception(), base);

    const TPositionDispositif position = LitPositionDispositif();
    StockePosition(TValeurPosition::DecalageFoyerInitial, 2.5);
    StockePosition(TValeurPosition::DistanceFoyerDioptre, 40);
    TerminePosition(position);
    p.Annuler->trigger();
    EXPECT_EQ(Systeme.DecalageFoyerInitial, position.DecalageFoyerInitial);
    EXPECT_EQ(Systeme.DistanceFoyerDioptre, position.DistanceFoyerDioptre);
    EXPECT_EQ(LignesFichierConception(), base);
}

// Enter on the last cell of the device's last row adds a row: the table grows at once, so that the row being typed
// shows under the box, highlighted.
TEST_F(EditionBoutEnBout, UneLigneAjouteeSeMontrePendantQuOnLaTape)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreBase(T::Newton);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const int n = Dispositif.NombreDioptres;
    Clic(p.Grille, QPoint(650, 16 * n + 40));
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereDioptre);
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Dispositif.NombreDioptres, n + 1);
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
    // Row n + 1 lies on the table, and the highlight and the box stand over it.
    const int haut = 16 * (n + 1) + 33;
    EXPECT_GE(p.Grille->height(), haut + 16);
    EXPECT_TRUE(p.Ligne->isVisibleTo(p.Fiche));
    EXPECT_EQ(p.Ligne->y(), p.Grille->y() + haut - 1);
    EXPECT_LT(p.Saisie->y(), p.Grille->y() + p.Grille->height());
}

// On the forms whose sheet has a plate or meniscus glass row, a row added after a glass name typed on the last row
// shows its own values under the box while it is typed, the number of the new row included.
TEST_F(EditionBoutEnBout, UneLigneAjouteeApresUnVerreTapeMontreSesValeurs)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    for (T forme : {T::Schmidt, T::SchmidtCassegrain, T::Maksutov, T::MaksutovCassegrain})
    {
        OuvreBase(forme);
        SCOPED_TRACE(Instrument.NomInstrument);
        Edition.AMettreAJour = true;
        RafraichitVue();
        Clic(p.Grille, QPoint(650, 16 * 2 + 40));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereDioptre);
        Tape(p.Saisie, "F2");
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(Dispositif.NombreDioptres, 3);
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
        EXPECT_EQ(Edition.Cellule.Table(), TTableEditee::Dispositif);
        EXPECT_EQ(p.Ligne->y(), p.Grille->y() + 16 * 3 + 32);
        EXPECT_TRUE(MontreLaLigneCourante(*p.Ligne, TTableEditee::Dispositif));
        Tape(p.Saisie, "-300");
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(Dispositif.RayonDioptre[3], -300);
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieEpaisseurDioptre);
        EXPECT_TRUE(MontreLaLigneCourante(*p.Ligne, TTableEditee::Dispositif));
    }
}

// A new empty row of a lens group left by a click on the lens device's first radius goes in one undo step, with
// nothing else journaled; the press moves the device's table up by the row removed, and the cell under the pointer
// opens all the same, its row highlighted with its own values.
TEST_F(EditionBoutEnBout, UneLigneVideDuGroupeQuitteeParUnClicPartSeule)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    TImageVue* tableau = CablageVues->TableauKlevtsov;
    for (T forme : {T::Lunette, T::LurieHoughton, T::HoughtonCassegrain})
    {
        OuvreBase(forme);
        SCOPED_TRACE(Instrument.NomInstrument);
        Edition.AMettreAJour = true;
        RafraichitVue();
        const int n = Groupe.NombreDioptresGroupe;
        Clic(tableau, QPoint(650, 16 * n + 51));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereGroupe);
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(Groupe.NombreDioptresGroupe, n + 1);
        const std::vector<std::string> avecLigne = LignesFichierConception();
        const std::size_t enregistrements = Etat.Journal.Enregistrements.size();

        const QPointF ecran = Enfonce(p.Grille, QPoint(60, 16 * 1 + 40));
        // Pressed, the highlight shows the device's row under the pointer, not the group's row it comes from.
        EXPECT_TRUE(MontreLaLigneCourante(*p.Ligne, TTableEditee::Dispositif));
        Relache(p.Grille, ecran);
        EXPECT_EQ(Groupe.NombreDioptresGroupe, n);
        EXPECT_EQ(Etat.Journal.Enregistrements.size(), enregistrements + 1);
        EXPECT_EQ(Etat.Journal.Enregistrements.back().Code, CodeJournalRetraitLigneGroupe);
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
        EXPECT_EQ(Edition.Cellule.Ligne(), 1);
        EXPECT_TRUE(p.Saisie->isVisibleTo(p.Fiche));
        EXPECT_EQ(p.Ligne->y(), p.Grille->y() + 16 * 1 + 32);
        EXPECT_TRUE(MontreLaLigneCourante(*p.Ligne, TTableEditee::Dispositif));

        p.Annuler->trigger();
        EXPECT_EQ(Groupe.NombreDioptresGroupe, n + 1);
        EXPECT_EQ(LignesFichierConception(), avecLigne);
    }
}

// A row that Enter opened after the last device row, left with only the diameter it took, goes however the table is
// left: a click on the drawing, on the lens group or on a sheet value, a command, a save. It goes as Up drops it, journaled: undo brings it
// back, redo takes it away again, and a recovery gives the design as it was left.
TEST_F(EditionBoutEnBout, UneLigneOuverteParEntreePartQuandOnQuitteLaTable)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    PortsHomothetie.Montre = [](TEtatHomothetie) { return std::optional<TChoixHomothetie>(); };
    const struct
    {
        const char* Nom;
        std::function<void()> Quitte;
        T Forme = T::Newton;
    } cas[] = {
        {"clic sur la coupe", [&] { Clic(p.Dessin, QPoint(200, 100)); }},
        {"clic sur le groupe", [&] { Clic(CablageVues->TableauKlevtsov, QPoint(60, 16 * 1 + 51)); }, T::Lunette},
        {"clic sur une valeur de la feuille",
         [&] {
             const TCase c = EtatFiche.MiseEnPage.CaseValeur[0];
             Clic(p.Fenetre, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
         }},
        {"une commande", [&] { p.Homothetie->trigger(); }},
        {"un enregistrement",
         [&] {
             Services.DialoguesFichier.RepondEnregistreSous(Chemin("sous.qvd"));
             p.EnregistrerSous->trigger();
         }},
    };
    std::vector<std::string> quittee;
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme);
        Etat.VueCourante = TVue::Instrument;
        Edition.AMettreAJour = true;
        RafraichitVue();
        const int n = Dispositif.NombreDioptres;
        const std::vector<std::string> avant = LignesFichierConception();
        Clic(p.Grille, QPoint(650, 16 * n + 40));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereDioptre);
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(Dispositif.NombreDioptres, n + 1);
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);

        c.Quitte();
        EXPECT_EQ(Dispositif.NombreDioptres, n);
        EXPECT_TRUE(Validite.DispositifValide);
        EXPECT_EQ(Ecarts(LignesFichierConception(), avant), "");
        ASSERT_FALSE(Etat.Journal.Enregistrements.empty());
        EXPECT_EQ(Etat.Journal.Enregistrements.back().Code, CodeJournalRetraitLigneDispositif);
        EXPECT_EQ(Etat.Journal.Enregistrements.back().Index, n + 1);
        quittee = LignesFichierConception();

        p.Annuler->trigger();
        EXPECT_EQ(Dispositif.NombreDioptres, n + 1);
        p.Retablir->trigger();
        EXPECT_EQ(Dispositif.NombreDioptres, n);
        EXPECT_EQ(Ecarts(LignesFichierConception(), quittee), "");
    }
    Arrete();
    EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), quittee), "");
}

// A save leaves the table as the other commands do, whichever way it comes: the row that Enter opened after the last
// device row, with only its diameter, is not written, and the file saved opens again without a word, with the rows
// the user typed.
TEST_F(EditionBoutEnBout, UnEnregistrementNEcritPasLaLigneOuverteParEntree)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    const std::string enregistre = Chemin("enregistre.qvd");
    const struct
    {
        const char* Nom;
        std::function<void()> Enregistre;
    } cas[] = {
        {"Enregistrer", [&] { p.Enregistrer->trigger(); }},
        {"Enregistrer sous",
         [&] {
             Services.DialoguesFichier.RepondEnregistreSous(enregistre);
             p.EnregistrerSous->trigger();
         }},
        {"la question de Nouveau",
         [&] {
             Services.Question.Repond(ReponseOui);
             p.Nouveau->trigger();
         }},
        {"la question de la fermeture",
         [&] {
             Services.Question.Repond(ReponseOui);
             Services.DialoguesFichier.RepondEnregistreSous(enregistre);
             ASSERT_TRUE(FermeProgramme(false, p.Geometrie()));
         }},
    };
    std::vector<std::string> enregistree;
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        std::filesystem::remove(enregistre);
        OuvreBase(T::Newton);
        // A design of its own file, whose changes are not saved yet.
        Etat.CheminDocument = enregistre;
        Etat.CheminAffiche = enregistre;
        Etat.DocumentNomme = true;
        const int n = Dispositif.NombreDioptres;
        Edition.AMettreAJour = true;
        RafraichitVue();
        enregistree = LignesFichierConception();
        Clic(p.Grille, QPoint(650, 16 * n + 40));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereDioptre);
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(Dispositif.NombreDioptres, n + 1);
        Edition.DocumentModifie = true;
        RafraichitVue();
        ASSERT_TRUE(p.Enregistrer->isEnabled());

        c.Enregistre();
        Services.Question.Verifie();
        Services.DialoguesFichier.Verifie();
        ASSERT_TRUE(std::filesystem::exists(enregistre));

        ReinitialiseEtat();
        Services.Question.Posees.clear();
        ASSERT_TRUE(Ouvre(enregistre));
        EXPECT_TRUE(Services.Question.Posees.empty());
        EXPECT_EQ(Dispositif.NombreDioptres, n);
        VerifieDispositif();
        EXPECT_TRUE(Validite.DispositifValide);
        EXPECT_EQ(Ecarts(LignesFichierConception(), enregistree), "");
    }
}

// A text refused in a cell of the row Enter opened keeps its box there when a save leaves the table; the row, still
// empty, is not written all the same, and its box goes with it: none is left where the row was.
TEST_F(EditionBoutEnBout, UnEnregistrementApresUnRefusSurLaLigneOuverteLaRetireAvecSaBoite)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreBase(T::Newton);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const int n = Dispositif.NombreDioptres;
    Clic(p.Grille, QPoint(650, 16 * n + 40));
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Dispositif.NombreDioptres, n + 1);
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
    Tape(p.Saisie, "x");

    Services.Question.Repond(ReponseOk);
    Services.DialoguesFichier.RepondEnregistreSous(Chemin("enregistre.qvd"));
    p.EnregistrerSous->trigger();
    Services.Question.Verifie();
    ASSERT_EQ(Services.Question.Posees.size(), 1u);
    EXPECT_EQ(Services.Question.Posees[0].Ligne1, "\"x\" n'est pas un nombre.");
    EXPECT_EQ(Dispositif.NombreDioptres, n);
    // No box is left below the table's last row, where the row was.
    if (p.Saisie->isVisibleTo(p.Fiche) && EtatSaisie.CodeSaisie >= SaisieRayonDioptre &&
        EtatSaisie.CodeSaisie <= SaisieMatiereDioptre)
    {
        EXPECT_LT(p.Saisie->y(), p.Grille->y() + 16 * n + 48);
    }
    ReinitialiseEtat();
    ASSERT_TRUE(Ouvre(Chemin("enregistre.qvd")));
    EXPECT_EQ(Dispositif.NombreDioptres, n);
}

// The row Enter opened after a table's last row comes back with its table closed when the save that dropped it is
// undone, when leaving it is undone after an erased instrument, and when the run stops while the
// row is on screen (the recovery gives the design the user saw, row and all). Every save drops it again, journaled
// as leaving the table drops it, on the lens device and on a refractor's lens group. The file opens again without a
// word, with the rows typed; undo, redo and a recovery then give the design the file holds.
TEST_F(EditionBoutEnBout, LaLigneOuverteParEntreeRevenueNEstEcriteParAucunEnregistrement)
{
    const std::string enregistre = Chemin("enregistre.qvd");
    const auto demandeNom = [&](bool toujours) {
        if (toujours || Etat.CheminDocument.empty())
            Services.DialoguesFichier.RepondEnregistreSous(enregistre);
    };
    const struct
    {
        const char* Nom;
        T Forme;
        bool Groupe;
    } tables[] = {{"dispositif", T::SchmidtCassegrain, false}, {"groupe d'une lunette", T::Lunette, true}};
    enum class TRetour
    {
        Annulation,
        Effacement,
        Recuperation
    };
    const struct
    {
        const char* Nom;
        TRetour Retour;
    } retours[] = {{"enregistrement annule", TRetour::Annulation},
                   {"instrument efface, sortie de la ligne annulee", TRetour::Effacement},
                   {"recuperation apres un arret", TRetour::Recuperation}};
    const struct
    {
        const char* Nom;
        std::function<void(TPrincipale&)> Enregistre;
        // The design stays in the window once saved.
        bool Reste;
        // The command is there without an instrument.
        bool SansForme;
    } enregistrements[] = {
        {"Enregistrer",
         [&](TPrincipale& p) {
             demandeNom(false);
             p.Enregistrer->trigger();
         },
         true, false},
        {"Enregistrer sous",
         [&](TPrincipale& p) {
             demandeNom(true);
             p.EnregistrerSous->trigger();
         },
         true, false},
        {"le bouton Enregistrer sous",
         [&](TPrincipale& p) {
             demandeNom(true);
             p.ToolBar1->findChild<QToolButton*>(QStringLiteral("ToolSaveAs"))->click();
         },
         true, false},
        {"la question de Nouveau",
         [&](TPrincipale& p) {
             Services.Question.Repond(ReponseOui);
             demandeNom(false);
             p.Nouveau->trigger();
         },
         false, true},
        {"la question de la fermeture",
         [&](TPrincipale& p) {
             Services.Question.Repond(ReponseOui);
             demandeNom(true);
             EXPECT_TRUE(FermeProgramme(false, p.Geometrie()));
         },
         false, true},
        {"la question d'Effacer les indices",
         [&](TPrincipale& p) {
             Services.Question.Repond(ReponseOui);
             demandeNom(false);
             p.EffacerIndices->trigger();
         },
         false, true},
        {"la question d'Effacer le dispositif",
         [&](TPrincipale& p) {
             Services.Question.Repond(ReponseOui);
             demandeNom(false);
             p.EffacerDispo->trigger();
         },
         false, true},
    };
    for (const auto& table : tables)
        for (const auto& retour : retours)
            for (const auto& e : enregistrements)
            {
                // An erased refractor shows no lens group; a design without an instrument is saved only when a
                // question asks.
                if (retour.Retour == TRetour::Effacement && (table.Groupe || !e.SansForme))
                    continue;
                SCOPED_TRACE(std::string(table.Nom) + ", " + retour.Nom + ", " + e.Nom);
                const auto lignes = [&] {
                    return table.Groupe ? Groupe.NombreDioptresGroupe : Dispositif.NombreDioptres;
                };
                Arrete();
                fs::remove_all(Dossier);
                fs::create_directories(Dossier);
                EtatDeDepart();
                TPrincipale* p = &Demarre();
                QApplication::setActiveWindow(p);
                OuvreBase(table.Forme);
                if (retour.Retour == TRetour::Effacement)
                    p->EffacerInstrument->trigger();
                Edition.AMettreAJour = true;
                RafraichitVue();
                const int n = lignes();
                const std::vector<std::string> avant = LignesFichierConception();
                Clic(table.Groupe ? CablageVues->TableauKlevtsov : p->Grille,
                     QPoint(650, 16 * n + (table.Groupe ? 51 : 40)));
                ASSERT_EQ(EtatSaisie.CodeSaisie, table.Groupe ? SaisieMatiereGroupe : SaisieMatiereDioptre);
                Touche(p->Saisie, Qt::Key_Return, QStringLiteral("\r"));
                ASSERT_EQ(lignes(), n + 1);

                switch (retour.Retour)
                {
                case TRetour::Annulation:
                    Services.DialoguesFichier.RepondEnregistreSous(enregistre);
                    p->EnregistrerSous->trigger();
                    ASSERT_EQ(lignes(), n);
                    p->Annuler->trigger();
                    break;
                case TRetour::Effacement:
                    Touche(p->Saisie, Qt::Key_Up);
                    ASSERT_EQ(lignes(), n);
                    // Undone from the device's title, which reopens no cell of the table: reached from the red
                    // line's list, as a click on the sheet of a design without an instrument applies the type list.
                    Clic(p->Grille, QPoint(300, 34));
                    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieLongueurOndeRouge);
                    Touche(ListesFiche->ComboBoxLambda, Qt::Key_Minus, QStringLiteral("-"));
                    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieTitreDispositif);
                    p->Annuler->trigger();
                    // The row is current again in its own table, as its record left it, with no cell open on it.
                    ASSERT_EQ(Edition.Cellule.Table(), TTableEditee::Dispositif);
                    ASSERT_EQ(Edition.Cellule.Ligne(), n + 1);
                    break;
                case TRetour::Recuperation:
                    Arrete();
                    EtatDeDepart();
                    Services.Question.Repond(ReponseOui);
                    p = &Demarre();
                    QApplication::setActiveWindow(p);
                    break;
                }
                ASSERT_EQ(lignes(), n + 1);
                EXPECT_FALSE(p->Ligne->isVisibleTo(p->Fiche));
                Services.Question.Verifie();
                Services.DialoguesFichier.Verifie();

                fs::remove(enregistre);
                e.Enregistre(*p);
                Services.Question.Verifie();
                Services.DialoguesFichier.Verifie();
                ASSERT_TRUE(fs::exists(enregistre));
                if (e.Reste)
                {
                    EXPECT_EQ(lignes(), n);
                    const std::vector<std::string> enregistree = LignesFichierConception();
                    p->Annuler->trigger();
                    p->Retablir->trigger();
                    EXPECT_EQ(Ecarts(LignesFichierConception(), enregistree), "");
                    Arrete();
                    EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), enregistree), "");
                }

                ReinitialiseEtat();
                Services.Question.Posees.clear();
                ASSERT_TRUE(Ouvre(enregistre));
                EXPECT_TRUE(Services.Question.Posees.empty());
                EXPECT_EQ(lignes(), n);
                EXPECT_EQ(Ecarts(LignesFichierConception(), avant), "");
            }
}

// Every empty row at the end of the lens device or of the lens group goes at a save, however many there are and
// however they came (rows inserted above a row then cut, a row inserted on the row Enter opened), whether the save
// finds the table open, closed again by undoing the save that dropped them, or rebuilt by a recovery; leaving the
// table drops them all the same. They go in one undo step, each row journaled as leaving the table drops one: undo
// brings them all back, redo and a recovery give the design saved. The file opens again without a word, complete,
// and saved again gives the same bytes.
TEST_F(EditionBoutEnBout, AucuneLigneVideEnFinDeTableNEstEnregistree)
{
    const std::string enregistre = Chemin("enregistre.qvd");
    const std::string resauve = Chemin("resauve.qvd");
    const auto cellule = [this](TPrincipale& p, bool groupe, int x, int ligne) {
        Clic(groupe ? CablageVues->TableauKlevtsov : p.Grille, QPoint(x, 16 * ligne + (groupe ? 51 : 40)));
    };
    const struct
    {
        const char* Nom;
        T Forme;
        bool Groupe;
        // Leaves `Vides` empty rows at the table's end, after the `Gardees` first rows the save writes.
        std::function<void(TPrincipale&)> Construit;
        int Gardees;
        int Vides;
    } cas[] = {
        {"dispositif, trois insertions, la ligne sous elles coupee puis collee sur la premiere", T::SchmidtCassegrain,
         false,
         [&](TPrincipale& p) {
             cellule(p, false, 60, 2);
             for (int k = 0; k < 3; ++k)
                 p.InsererLigne->trigger();
             cellule(p, false, 60, 5);
             p.CouperLigne->trigger();
             cellule(p, false, 60, 2);
             p.CollerLigne->trigger();
         },
         2, 2},
        {"dispositif, Entree sur la derniere ligne, trois insertions au-dessus, coupe et collage", T::SchmidtCassegrain,
         false,
         [&](TPrincipale& p) {
             cellule(p, false, 650, 2);
             Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
             cellule(p, false, 60, 2);
             for (int k = 0; k < 3; ++k)
                 p.InsererLigne->trigger();
             cellule(p, false, 60, 5);
             p.CouperLigne->trigger();
             cellule(p, false, 60, 2);
             p.CollerLigne->trigger();
         },
         2, 3},
        {"dispositif, Entree sur la derniere ligne puis une insertion sur la ligne ouverte", T::SchmidtCassegrain,
         false,
         [&](TPrincipale& p) {
             cellule(p, false, 650, 2);
             Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
             // A click on the open row's thickness, through the highlight that lies over it.
             Clic(p.Ligne, QPoint(130, 8));
             p.InsererLigne->trigger();
         },
         2, 2},
        {"groupe d'une lunette, deux insertions et une coupe", T::Lunette, true,
         [&](TPrincipale& p) {
             cellule(p, true, 650, 3);
             Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
             Clic(p.Ligne, QPoint(130, 8));
             p.InsererLigne->trigger();
             p.InsererLigne->trigger();
             p.CouperLigne->trigger();
         },
         3, 2},
    };
    enum class TRetour
    {
        TableOuverte,
        TableQuittee,
        EnregistrementAnnule,
        Recuperation
    };
    const struct
    {
        const char* Nom;
        TRetour Retour;
    } retours[] = {{"table ouverte", TRetour::TableOuverte},
                   {"table quittee par un clic sur la coupe", TRetour::TableQuittee},
                   {"enregistrement annule", TRetour::EnregistrementAnnule},
                   {"recuperation apres un arret", TRetour::Recuperation}};
    for (const auto& c : cas)
        for (const auto& retour : retours)
        {
            SCOPED_TRACE(std::string(c.Nom) + ", " + retour.Nom);
            const auto lignes = [&] { return c.Groupe ? Groupe.NombreDioptresGroupe : Dispositif.NombreDioptres; };
            const TCodeJournal retrait = c.Groupe ? CodeJournalRetraitLigneGroupe : CodeJournalRetraitLigneDispositif;
            // The rows that went, the last first, and the record that makes them one undo step.
            const auto retraitsEnFin = [&] {
                const auto& e = Etat.Journal.Enregistrements;
                if (e.size() < static_cast<std::size_t>(c.Vides) + 1 || e.back().Code != CodeJournalFinCommande ||
                    e.back().Index != c.Vides)
                    return false;
                for (int k = 0; k < c.Vides; ++k)
                {
                    const TEnregistrementJournal& r = e[e.size() - 1 - static_cast<std::size_t>(c.Vides - k)];
                    if (r.Code != retrait || r.Index != c.Gardees + c.Vides - k)
                        return false;
                }
                return true;
            };
            const auto enregistreSous = [&](TPrincipale& p) {
                fs::remove(enregistre);
                Services.DialoguesFichier.RepondEnregistreSous(enregistre);
                p.EnregistrerSous->trigger();
                Services.DialoguesFichier.Verifie();
                Services.Question.Verifie();
            };
            Arrete();
            fs::remove_all(Dossier);
            fs::create_directories(Dossier);
            EtatDeDepart();
            TPrincipale* p = &Demarre();
            QApplication::setActiveWindow(p);
            OuvreBase(c.Forme);
            Etat.VueCourante = TVue::Instrument;
            Edition.AMettreAJour = true;
            RafraichitVue();
            c.Construit(*p);
            ASSERT_EQ(lignes(), c.Gardees + c.Vides);

            switch (retour.Retour)
            {
            case TRetour::TableOuverte: enregistreSous(*p); break;
            case TRetour::TableQuittee:
                Clic(p->Dessin, QPoint(200, 100));
                EXPECT_EQ(lignes(), c.Gardees);
                EXPECT_TRUE(retraitsEnFin());
                enregistreSous(*p);
                break;
            case TRetour::EnregistrementAnnule:
                enregistreSous(*p);
                ASSERT_EQ(lignes(), c.Gardees);
                p->Annuler->trigger();
                ASSERT_EQ(lignes(), c.Gardees + c.Vides);
                EXPECT_FALSE(p->Ligne->isVisibleTo(p->Fiche));
                enregistreSous(*p);
                break;
            case TRetour::Recuperation:
                Arrete();
                EtatDeDepart();
                Services.Question.Repond(ReponseOui);
                p = &Demarre();
                QApplication::setActiveWindow(p);
                Services.Question.Verifie();
                ASSERT_EQ(lignes(), c.Gardees + c.Vides);
                enregistreSous(*p);
                break;
            }
            ASSERT_TRUE(fs::exists(enregistre));
            EXPECT_EQ(lignes(), c.Gardees);
            EXPECT_TRUE(retraitsEnFin());
            EXPECT_TRUE(Validite.InstrumentValide);
            EXPECT_TRUE(Validite.DispositifValide);
            const std::vector<std::string> enregistree = LignesFichierConception();

            // One undo step brings every row back, one redo takes them all away.
            p->Annuler->trigger();
            EXPECT_EQ(lignes(), c.Gardees + c.Vides);
            p->Retablir->trigger();
            EXPECT_EQ(Ecarts(LignesFichierConception(), enregistree), "");
            Arrete();
            EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), enregistree), "");

            ReinitialiseEtat();
            Services.Question.Posees.clear();
            ASSERT_TRUE(Ouvre(enregistre));
            EXPECT_TRUE(Services.Question.Posees.empty());
            EXPECT_EQ(lignes(), c.Gardees);
            // Complete: the views draw it, with no « Les données sont incomplètes ou incohérentes ».
            Edition.AMettreAJour = true;
            RafraichitVue();
            EXPECT_TRUE(Validite.InstrumentValide);
            EXPECT_TRUE(Validite.DispositifValide);
            EXPECT_EQ(Ecarts(LignesFichierConception(), enregistree), "");
            Etat.CheminDocument = resauve;
            EnregistreDocument();
            ASSERT_TRUE(Etat.OperationFichierReussie);
            EXPECT_EQ(Octets(resauve), Octets(enregistre));
        }
}

// After a save, and after the other steps that drop rows or rebuild the design (an undo, a read of another file's
// instrument), the entry box stays on the field it was on, or opens where the refresh opens it: on a row of its own
// table, never on the other table's row number, and the keys typed next go to the cell it shows. A recovery leaves
// the edited table and its row as the replay left them, together; a row of the group dropped by a save leaves the
// device's row alone.
TEST_F(EditionBoutEnBout, ApresUnEnregistrementLaBoiteResteDansSaTable)
{
    const std::string enregistre = Chemin("enregistre.qvd");
    const std::string autre = Chemin("autre.qvd");
    const auto cellule = [this](TPrincipale& p, bool groupe, int x, int ligne) {
        Clic(groupe ? CablageVues->TableauKlevtsov : p.Grille, QPoint(x, 16 * ligne + (groupe ? 51 : 40)));
    };
    const auto entree = [this](TPrincipale& p) { Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r")); };
    const auto tapeEtEntree = [&](TPrincipale& p, const char* texte) {
        Tape(p.Saisie, texte);
        entree(p);
    };
    const auto recupere = [this](TPrincipale*& p) {
        Arrete();
        EtatDeDepart();
        Services.Question.Repond(ReponseOui);
        p = &Demarre();
        QApplication::setActiveWindow(p);
        Services.Question.Verifie();
    };
    const auto enregistreSous = [&](TPrincipale& p) {
        fs::remove(enregistre);
        Services.DialoguesFichier.RepondEnregistreSous(enregistre);
        p.EnregistrerSous->trigger();
        Services.DialoguesFichier.Verifie();
        Services.Question.Verifie();
    };
    const struct
    {
        const char* Nom;
        T Forme;
        std::function<void(TPrincipale*&)> Prepare;
        std::function<void(TPrincipale&)> Agit;
        TTableEditee Table;
        TCodeSaisie Code;
        int Ligne;
        // Typed in the box, then Enter: where the value must land.
        const char* Tape;
        std::function<bool()> Recu;
    } cas[] = {
        {"ligne du groupe ouverte par Entree, arret, recuperation, enregistrement", T::Lunette,
         [&](TPrincipale*& p) {
             cellule(*p, true, 650, 3);
             entree(*p);
             recupere(p);
         },
         enregistreSous, TTableEditee::Groupe, SaisieRayonGroupe, 3, "-1700",
         [] { return Groupe.RayonGroupe[3] == -1700; }},
        {"cellule du dispositif d'une lunette, arret, recuperation, enregistrement", T::Lunette,
         [&](TPrincipale*& p) {
             cellule(*p, false, 60, 2);
             tapeEtEntree(*p, "-400");
             recupere(p);
         },
         enregistreSous, TTableEditee::Dispositif, SaisieRayonDioptre, 2, "-450",
         [] { return Dispositif.RayonDioptre[2] == -450; }},
        {"ligne vide du groupe retiree par l'enregistrement, le dispositif edite sur sa troisieme ligne", T::Lunette,
         [&](TPrincipale*& p) {
             // A group of two rows, then the row Enter opens after them, brought back by a recovery.
             cellule(*p, true, 60, 3);
             p->CouperLigne->trigger();
             cellule(*p, true, 650, 2);
             entree(*p);
             recupere(p);
             cellule(*p, false, 650, 2);
             entree(*p);
             tapeEtEntree(*p, "-300");
         },
         enregistreSous, TTableEditee::Dispositif, SaisieRayonDioptre, 3, "-310",
         [] { return Dispositif.RayonDioptre[3] == -310; }},
        {"annulation, boite sur le dispositif, derniere valeur rejouee du groupe", T::Lunette,
         [&](TPrincipale*& p) {
             cellule(*p, true, 60, 3);
             tapeEtEntree(*p, "-1700");
             cellule(*p, false, 60, 2);
             tapeEtEntree(*p, "-400");
         },
         [](TPrincipale& p) { p.Annuler->trigger(); }, TTableEditee::Dispositif, SaisieEpaisseurDioptre, 2, "3",
         [] { return Dispositif.EpaisseurDioptre[2] == 3; }},
        {"instrument lu d'un autre fichier, boite sur le groupe", T::Lunette,
         [&](TPrincipale*& p) { cellule(*p, true, 60, 3); },
         [&](TPrincipale& p) {
             Services.DialoguesFichier.RepondOuvre(autre);
             p.LireInstrument->trigger();
             Services.DialoguesFichier.Verifie();
         },
         TTableEditee::Dispositif, SaisieRayonDioptre, 1, "90", [] { return Dispositif.RayonDioptre[1] == 90; }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Arrete();
        fs::remove_all(Dossier);
        fs::create_directories(Dossier);
        EtatDeDepart();
        // Another refractor, whose lens group has two rows.
        ConstruitFormeValide(T::Lunette);
        Groupe.NombreDioptresGroupe = 2;
        Etat.CheminDocument = autre;
        ASSERT_TRUE(EcritFichierConception());
        TPrincipale* p = &Demarre();
        QApplication::setActiveWindow(p);
        OuvreBase(c.Forme);
        Edition.AMettreAJour = true;
        RafraichitVue();
        c.Prepare(p);
        const std::vector<std::string> avant = LignesFichierConception();

        c.Agit(*p);
        ASSERT_TRUE(p->Saisie->isVisibleTo(p->Fiche));
        EXPECT_EQ(EtatSaisie.CodeSaisie, c.Code);
        EXPECT_EQ(Edition.Cellule.Table(), c.Table);
        EXPECT_EQ(Edition.Cellule.Ligne(), c.Ligne);
        // The highlight over the row of that table, showing that row's values.
        const bool groupe = c.Table == TTableEditee::Groupe;
        EXPECT_EQ(p->Ligne->y(),
                  groupe ? CablageVues->TableauKlevtsov->y() + 16 * c.Ligne + 43 : p->Grille->y() + 16 * c.Ligne + 32);
        EXPECT_TRUE(MontreLaLigneCourante(*p->Ligne, c.Table));
        tapeEtEntree(*p, c.Tape);
        EXPECT_TRUE(c.Recu());
        EXPECT_NE(LignesFichierConception(), avant);
    }
}

// However the last device row's glass name is left (by a click, so that no row follows it, or by Enter and then back
// off the new empty row), Ctrl+Z on the next change gives back the design as it was left: no row comes back.
TEST_F(EditionBoutEnBout, AnnulerApresLaDerniereLigneNAjouteAucuneLigne)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    const auto entreePuis = [&](int touche) {
        return [&p, this, touche] {
            Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
            Touche(p.Saisie, touche);
        };
    };
    const struct
    {
        const char* Nom;
        std::function<void()> Quitte;
    } cas[] = {
        {"nom tape puis clic sous la table",
         [&] {
             Tape(p.Saisie, "F2");
             Clic(p.Fenetre, QPoint(700, p.Grille->y() + p.Grille->height() + 30));
         }},
        {"Entree puis gauche depuis la ligne ajoutee", entreePuis(Qt::Key_Left)},
        {"Entree puis haut depuis la ligne ajoutee", entreePuis(Qt::Key_Up)},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(T::SchmidtCassegrain);
        Edition.AMettreAJour = true;
        RafraichitVue();
        Clic(p.Grille, QPoint(650, 16 * 2 + 40));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereDioptre);
        c.Quitte();
        ASSERT_EQ(Dispositif.NombreDioptres, 2);
        const std::vector<std::string> quittee = LignesFichierConception();

        // The first row's thickness set by its frame's focused button, then undone.
        const double epaisseur = Dispositif.EpaisseurDioptre[1];
        Clic(p.Grille, QPoint(187, 16 * 1 + 40));
        ASSERT_TRUE(p.CadreEpaisseur->isVisibleTo(p.Fiche));
        ToucheClavier(QApplication::focusWidget(), Qt::Key_Return, Qt::NoModifier);
        ASSERT_NE(Dispositif.EpaisseurDioptre[1], epaisseur);
        ToucheClavier(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : p.Saisie, Qt::Key_Z,
                      Qt::ControlModifier);
        EXPECT_EQ(Dispositif.EpaisseurDioptre[1], epaisseur);
        EXPECT_EQ(Dispositif.NombreDioptres, 2);
        EXPECT_EQ(Ecarts(LignesFichierConception(), quittee), "");
    }
}

// A value the system cannot be computed with is named and put back, and the box stays on it after the message,
// on the forms whose refusals otherwise reopen no value.
TEST_F(EditionBoutEnBout, UneValeurSansCalculPossibleGardeSaBoite)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    const struct
    {
        const char* Nom;
        T Forme;
        void (*Retouche)();
        TValeurFiche Valeur;
        const char* Tape;
    } cas[] = {
        {"rayon du Houghton-Cassegrain", T::HoughtonCassegrain,
         [] {
             Instrument.RayonCourburePrimaire = 1200;
             Instrument.FocalePrimaire = 600;
         },
         TValeurFiche::RayonCourburePrimaire, "353"},
        {"degagement du Houghton-Cassegrain", T::HoughtonCassegrain,
         [] {
             Instrument.FocaleResultante = 2400;
             Instrument.RayonCourburePrimaire = 1200;
             Instrument.FocalePrimaire = 600;
         },
         TValeurFiche::DegagementFoyer, "653"},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme, false, c.Retouche);
        Edition.AMettreAJour = true;
        RafraichitVue();
        const std::vector<std::string> avant = LignesFichierConception();
        OuvreValeurFiche(c.Valeur);
        MontreEditionPage();
        const TCodeSaisie code = EtatSaisie.CodeSaisie;
        const std::string texte = p.Saisie->text().toStdString();
        const QRect place = p.Saisie->geometry();
        Tape(p.Saisie, c.Tape);
        Services.Question.Repond(ReponseOk);
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(Services.Question.Posees.size(), 1u);
        EXPECT_EQ(Services.Question.Posees[0].Ligne1,
                  "La valeur " + std::string(c.Tape) + " est refusée : le calcul du système échoue avec cette valeur.");
        Services.Question.Posees.clear();
        EXPECT_EQ(LignesFichierConception(), avant);
        EXPECT_EQ(EtatSaisie.CodeSaisie, code);
        EXPECT_TRUE(p.Saisie->isVisibleTo(p.Fiche));
        EXPECT_EQ(p.Saisie->geometry(), place);
        EXPECT_EQ(p.Saisie->text().toStdString(), texte);
    }
}

// In a modal dialog's box, Ctrl+Z is the box's own: the design under the dialog is never undone.
TEST_F(EditionBoutEnBout, CtrlZDansUneFenetreModaleNeDefaitPasLaConception)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreBase(T::Newton, false);
    Edition.AMettreAJour = true;
    RafraichitVue();
    const TCase& c = EtatFiche.MiseEnPage.CaseValeur[0];
    Clic(p.Fenetre, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
    p.Saisie->setFocus();
    Tape(p.Saisie, "250");
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Instrument.DiametreEntree, 250);
    ASSERT_TRUE(p.Annuler->isEnabled());
    QString texte;
    QTimer::singleShot(0, PositionForm, [&] {
        QLineEdit* boite = PositionForm->SaisieDeltaf;
        boite->setFocus();
        boite->setText(QStringLiteral("1"));
        Tape(boite, "2");
        ToucheClavier(boite, Qt::Key_Z, Qt::ControlModifier);
        texte = boite->text();
        PositionForm->reject();
    });
    p.Positiondudispositif->trigger();
    EXPECT_EQ(Instrument.DiametreEntree, 250);
    EXPECT_EQ(texte.toStdString(), "1") << "the box undid its own typing";
}

// An eyepiece's field stop shows "Diaph.", a text the program wrote: leaving it as it is, by any of the ways that
// commit, is no edit (no message, no record, the medium behind the stop kept) and Enter walks on. What the user types
// over it is still read and refused.
TEST_F(EditionBoutEnBout, LeDiaphragmeEcritParLeProgrammeSeQuitteSansRefus)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreLeDiaphragmeDUnOculaire(p);
    const std::vector<std::string> avant = LignesFichierConception();
    const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal;
    const QPoint rayon(60, 16 * 1 + 40);

    const struct
    {
        const char* Geste;
        std::function<void()> Quitte;
        TCodeSaisie Suivant; // the field open afterwards
    } gestes[] = {
        {"Entree", [&] { Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r")); }, SaisieEpaisseurDioptre},
        {"fleche droite", [&] { Touche(p.Saisie, Qt::Key_Right); }, SaisieEpaisseurDioptre},
        {"fleche bas", [&] { Touche(p.Saisie, Qt::Key_Down); }, SaisieRayonDioptre},
        {"clic sur une autre cellule", [&] { Clic(p.Grille, QPoint(210, 16 * 2 + 40)); }, SaisieDiametreDioptre},
        {"clic sur la feuille", [&] { Clic(p.Fenetre, QPoint(5, 5)); }, AucuneSaisie},
    };
    for (const auto& g : gestes)
    {
        SCOPED_TRACE(g.Geste);
        Clic(p.Grille, rayon);
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
        ASSERT_EQ(p.Saisie->text().toStdString(), "Diaph.");
        g.Quitte();
        EXPECT_TRUE(Services.Question.Posees.empty());
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, AucuneSaisie);
        if (g.Suivant != AucuneSaisie)
        {
            EXPECT_EQ(EtatSaisie.CodeSaisie, g.Suivant);
        }
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, enregistrements);
        EXPECT_EQ(LignesFichierConception(), avant);
        Services.Question.Posees.clear();
    }

    // Typed, the same cell's text is read: a word that is no number is named and the stop stays.
    Clic(p.Grille, rayon);
    Tape(p.Saisie, "abc");
    Services.Question.Repond(ReponseOk);
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Services.Question.Posees.size(), 1u);
    EXPECT_EQ(Services.Question.Posees[0].Ligne1, "\"abc\" n'est pas un nombre.");
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
    EXPECT_EQ(p.Saisie->text().toStdString(), "Diaph.");
    EXPECT_EQ(LignesFichierConception(), avant);
    // Left as the refusal put it back, it walks on.
    Services.Question.Posees.clear();
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Services.Question.Posees.empty());
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieEpaisseurDioptre);
}

// A formula that replaces the lens device begins by committing the box and ends with no box over the device it
// replaced: left as it was, typed with a word the commit refuses, or typed with a value it stores. The box then
// stands over the entrance diameter the refresh opens, showing that value.
TEST_F(EditionBoutEnBout, UneFormuleQuiRemplaceLeDispositifFermeLaBoite)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    const struct
    {
        const char* Tape;
        bool Refuse;
    } cas[] = {{"", false}, {"xyz", true}, {"30", false}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Tape);
        OuvreLeDiaphragmeDUnOculaire(p);
        Tape(p.Saisie, c.Tape);
        if (c.Refuse)
            Services.Question.Repond(ReponseOk);
        // The value the box stores, if any, is a change: the formula asks whether to save it first.
        if (std::string(c.Tape) == "30")
            Services.Question.Repond(ReponseNon);
        p.Barlow->trigger();
        Services.Question.Verifie();
        Services.Question.Posees.clear();
        ASSERT_FALSE(EstDiaphragme(Dispositif.RayonDioptre[1])) << "the Barlow replaced the eyepiece";
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, AucuneSaisie);
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreEntreeCassegrain);
        EXPECT_TRUE(p.Saisie->isVisibleTo(p.Fiche));
        EXPECT_EQ(p.Saisie->text().toStdString(), FormateNombre(Instrument.DiametreEntree, "#0.#"));
        // Enter on it changes nothing.
        const std::vector<std::string> apres = LignesFichierConception();
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_TRUE(Services.Question.Posees.empty());
        EXPECT_EQ(LignesFichierConception(), apres);
    }
}

// On a refractor the refresh opens the box on the lens device's current row. A command that rebuilds the device
// after saving the change typed there (its question answered Oui) leaves the box where its own refresh opens it, over
// the rows it wrote: the box, the highlight and the cell the keys go into are the same row, and the box shows that
// cell's value. Rows may come, go or move under the row the save's refresh opened the box on.
TEST_F(EditionBoutEnBout, UneCommandeQuiRebatitLeDispositifApresLEnregistrementTapeDansLaLigneDeLaBoite)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    const std::string lentille = Chemin("lentille.qvd");
    const struct
    {
        const char* Nom;
        std::function<void()> Commande;
    } cas[] = {
        {"Oculaire",
         [&] {
             PortsOculaire.Montre = [](TEtatDispositifOculaire) {
                 return std::optional<TChoixOculaire>({"Plössl", "1400", TPlacementOculaire::RemplaceDispositif});
             };
             Services.Question.Repond(ReponseOui);
             p.OculaireA->trigger();
         }},
        {"Doublet de Barlow",
         [&] {
             // Replace the device, then save.
             Services.Question.Repond(ReponseOui);
             Services.Question.Repond(ReponseOui);
             p.Barlow->trigger();
         }},
        {"Placer avant le dispositif actuel",
         [&] {
             Services.Question.Repond(ReponseOui);
             Services.DialoguesFichier.RepondOuvre(lentille);
             p.PlacerAvantDispo->trigger();
         }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(T::Lunette);
        fs::copy_file(Chemin("base.qvd"), lentille, fs::copy_options::overwrite_existing);
        Etat.CheminDocument = Chemin("base.qvd");
        Etat.CheminAffiche = Etat.CheminDocument;
        Etat.DocumentNomme = true;
        Edition.AMettreAJour = true;
        RafraichitVue();
        Clic(p.Grille, QPoint(60, 16 * 2 + 40));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
        p.Saisie->selectAll();
        Tape(p.Saisie, "60");
        Touche(p.Saisie, Qt::Key_Tab, QStringLiteral("\t"));
        ASSERT_EQ(Dispositif.RayonDioptre[2], 60);
        ASSERT_TRUE(Edition.DocumentModifie);

        c.Commande();
        Services.Question.Verifie();
        Services.DialoguesFichier.Verifie();
        Services.Question.Posees.clear();
        ASSERT_GT(Dispositif.NombreDioptres, 2) << "the command rebuilt the device";
        ASSERT_TRUE(p.Saisie->isVisibleTo(p.Fiche));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
        ASSERT_EQ(Edition.Cellule.Table(), TTableEditee::Dispositif);
        // The row the box stands over, the highlight over the same row showing that row's values, the box its value.
        const int ligne = (p.Saisie->y() - p.Grille->y() - 32) / 16;
        ASSERT_GE(ligne, 1);
        ASSERT_LE(ligne, Dispositif.NombreDioptres);
        EXPECT_EQ(Edition.Cellule.Ligne(), ligne);
        EXPECT_EQ(p.Ligne->y(), p.Grille->y() + 16 * ligne + 32);
        EXPECT_TRUE(MontreLaLigneCourante(*p.Ligne, TTableEditee::Dispositif));
        EXPECT_EQ(p.Saisie->text().toStdString(), FormateRayonTableau(Dispositif.RayonDioptre[ligne]));

        // The value typed goes into that row, and into no other.
        std::vector<double> rayons(Dispositif.RayonDioptre.begin(), Dispositif.RayonDioptre.end());
        rayons[static_cast<std::size_t>(ligne)] = 5000;
        p.Saisie->selectAll();
        Tape(p.Saisie, "5000");
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(std::vector<double>(Dispositif.RayonDioptre.begin(), Dispositif.RayonDioptre.end()), rayons);
    }
}

// The file and erase commands that replace the lens device or the instrument leave no box over what they replaced,
// also when the box held a word its commit refused: the box open afterwards shows its field as it now stands.
TEST_F(EditionBoutEnBout, LesCommandesDeFichierEtDEffacementFermentLaBoite)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    OuvreBase(T::Newton);
    const std::string lentille = Chemin("lentille.qvd");
    fs::copy_file(Chemin("base.qvd"), lentille, fs::copy_options::overwrite_existing);
    const struct
    {
        const char* Nom;
        QAction* Commande;
        bool LitUnFichier;
        bool (*Fait)(); // what the command did, the box left aside
    } commandes[] = {
        {"Remplacer le dispositif actuel", p.RemplaceDispo, true, [] { return Dispositif.RayonDioptre[1] == 50; }},
        {"Lire un instrument", p.LireInstrument, true, [] { return Instrument.TypeInstrument == T::Newton; }},
        {"Effacer le dispositif", p.EffacerDispo, false, [] { return EstLigneVide(1); }},
        {"Effacer l'instrument", p.EffacerInstrument, false, [] { return Instrument.TypeInstrument == T::Aucun; }},
    };
    for (const auto& c : commandes)
    {
        SCOPED_TRACE(c.Nom);
        OuvreLeDiaphragmeDUnOculaire(p);
        Tape(p.Saisie, "xyz");
        Services.Question.Repond(ReponseOk);
        if (c.LitUnFichier)
            Services.DialoguesFichier.RepondOuvre(lentille);
        ASSERT_TRUE(c.Commande->isEnabled());
        c.Commande->trigger();
        Services.Question.Verifie();
        Services.DialoguesFichier.Verifie();
        ASSERT_EQ(Services.Question.Posees.size(), 1u);
        EXPECT_EQ(Services.Question.Posees[0].Ligne1, "\"xyz\" n'est pas un nombre.");
        Services.Question.Posees.clear();
        EXPECT_TRUE(c.Fait());
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, AucuneSaisie);
        if (p.Saisie->isVisibleTo(p.Fiche))
        {
            const std::string montre = p.Saisie->text().toStdString();
            OuvreChampDeCode(EtatSaisie.CodeSaisie);
            EXPECT_EQ(EtatSaisie.Saisie.Texte, montre);
        }
    }
}

// Enter on a Maksutov-Cassegrain's meniscus second radius opens the red line's list; a command that replaces what the
// sheet shows commits it and closes it with the box: no list floats over the new sheet, and a tool that keeps the
// design takes the line chosen in it.
TEST_F(EditionBoutEnBout, UneListeOuverteSeFermeAvecLaBoite)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    const struct
    {
        const char* Nom;
        QAction* Commande;
        bool ChoisitUneLigne;
    } commandes[] = {
        {"Effacer l'instrument", p.EffacerInstrument, false},
        {"Effacer le dispositif", p.EffacerDispo, false},
        {"Homothetie", p.Homothetie, true},
    };
    PortsHomothetie.Montre = [](TEtatHomothetie) { return std::optional<TChoixHomothetie>(); };
    for (const auto& c : commandes)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(T::MaksutovCassegrain);
        Edition.AMettreAJour = true;
        RafraichitVue();
        OuvreValeurFiche(TValeurFiche::RayonMenisque2);
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieRayonMenisque2);
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        QComboBox* liste = ListesFiche->ComboBoxLambda;
        ASSERT_TRUE(liste->isVisibleTo(p.Fiche));
        const TLongueurOnde choisie = LongueursOnde.LongueurOndeRouge == 1 ? 2 : 1;
        if (c.ChoisitUneLigne)
        {
            liste->setEditText(QString::fromStdString(TexteLongueurOnde(choisie)));
            // The new line's indices are read from a catalogue this new folder does not have yet.
            Services.Question.Repond(ReponseOk);
        }
        ASSERT_TRUE(c.Commande->isEnabled());
        c.Commande->trigger();
        EXPECT_FALSE(liste->isVisibleTo(p.Fiche));
        EXPECT_FALSE(EtatFiche.Controles.ComboBoxLambda.Visible);
        if (c.ChoisitUneLigne)
        {
            Services.Question.Verifie();
            EXPECT_EQ(LongueursOnde.LongueurOndeRouge, choisie);
        }
    }
}

// A wavelength list left open across an undo that replays an erased instrument (which leaves no table edited), then
// Down, Down and Enter wherever the keyboard is: the line shown and the indices of the table the list lay over are
// the same live, after undo and redo, and after a recovery, each row's index being its glass's at that line, and no
// record names no table. On the lens device's list and on the list of a refractor's lens group, whose table the undo
// hides.
TEST_F(EditionBoutEnBout, UneRaieChoisieApresUneAnnulationDonneLesIndicesDeLaRaieMontree)
{
    // The green indices of a table that are not those the catalogue gives its rows' glasses at the green line.
    const auto horsRaie = [](TTableEditee table) {
        const TDioptre dispositif = Dispositif;
        const TDioptreGroupe groupe = Groupe;
        RelitIndicesLigne(2, table, false);
        std::string ecarts;
        for (std::size_t e = 0; e < dispositif.IndiceVert.size(); ++e)
            if (Dispositif.IndiceVert[e] != dispositif.IndiceVert[e])
                ecarts += "dispositif " + std::to_string(e) + " " + FormateGeneral(dispositif.IndiceVert[e]) + "\n";
        for (std::size_t e = 0; e < groupe.IndiceVertGroupe.size(); ++e)
            if (Groupe.IndiceVertGroupe[e] != groupe.IndiceVertGroupe[e])
                ecarts += "groupe " + std::to_string(e) + " " + FormateGeneral(groupe.IndiceVertGroupe[e]) + "\n";
        Dispositif = dispositif;
        Groupe = groupe;
        return ecarts;
    };
    const struct
    {
        const char* Nom;
        T Forme;
        bool Groupe;
    } cas[] = {{"liste du dispositif", T::SchmidtCassegrain, false},
               {"liste du groupe d'une lunette", T::Lunette, true}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Arrete();
        fs::remove_all(Dossier);
        fs::create_directories(Dossier);
        EtatDeDepart();
        TPrincipale& p = Demarre();
        QApplication::setActiveWindow(&p);
        // The catalogue is made before: its first reading says so.
        Services.Question.Repond(ReponseOk);
        PortsCatalogue.Lit();
        Services.Question.Verifie();
        OuvreBase(c.Forme);
        Edition.AMettreAJour = true;
        RafraichitVue();
        p.EffacerInstrument->trigger();
        const int n = Dispositif.NombreDioptres;
        Clic(p.Grille, QPoint(140, 16 * n + 40));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieEpaisseurDioptre);
        p.Saisie->selectAll();
        Tape(p.Saisie, "97");
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_EQ(Dispositif.EpaisseurDioptre[static_cast<std::size_t>(n)], 97);
        if (c.Groupe)
        {
            QComboBox* types = ListesFiche->ComboBox;
            types->setCurrentText(QStringLiteral("Lunette"));
            Touche(types, Qt::Key_Return, QStringLiteral("\r"));
            ASSERT_EQ(Instrument.TypeInstrument, T::Lunette);
        }
        Clic(c.Groupe ? CablageVues->TableauKlevtsov : p.Grille, QPoint(400, c.Groupe ? 45 : 34));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieLongueurOndeVerte);
        ASSERT_TRUE(ListesFiche->ComboBoxLambda->isVisibleTo(p.Fiche));

        const TTableEditee table = Edition.Cellule.Table();
        ToucheClavier(ListesFiche->ComboBoxLambda, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(Instrument.TypeInstrument, T::Aucun);
        for (const int touche : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            if (QWidget* focus = QApplication::focusWidget())
                Touche(focus, touche, touche == Qt::Key_Return ? QStringLiteral("\r") : QString());
        const std::vector<std::string> vue = LignesFichierConception(true);
        EXPECT_EQ(horsRaie(table), "");
        for (const TEnregistrementJournal& e : Etat.Journal.Enregistrements)
            if (e.Code >= SaisieLongueurOndeRouge && e.Code <= SaisieLongueurOndeBleue)
            {
                EXPECT_NE(e.Index, 0) << e.Code << " " << e.Valeur;
            }

        p.Annuler->trigger();
        p.Retablir->trigger();
        EXPECT_EQ(Ecarts(LignesFichierConception(true), vue), "");
        EXPECT_EQ(horsRaie(table), "");
        const std::vector<std::string> fichier = LignesFichierConception();
        Arrete();
        EtatDeDepart();
        Services.Question.Repond(ReponseOui);
        Demarre();
        EXPECT_EQ(Ecarts(LignesFichierConception(), fichier), "");
        EXPECT_EQ(horsRaie(table), "");
    }
}

// A new Maksutov-Cassegrain's meniscus glass row starts empty; its catalogue buttons and its cells answer the mouse
// there as on a row that holds a glass, on the table and on the highlighted row laid over it.
TEST_F(EditionBoutEnBout, LeVerreDuMenisqueNeufSeChoisitALaSouris)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    p.Nouveau->trigger();
    QComboBox* types = ListesFiche->ComboBox;
    types->setCurrentText(QStringLiteral("Télescope de Maksutov-Cassegrain"));
    Touche(types, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Instrument.TypeInstrument, T::MaksutovCassegrain);
    ASSERT_TRUE(Groupe.MatiereGroupe[1].empty());
    ASSERT_EQ(Groupe.IndiceVertGroupe[1], 0);
    ASSERT_TRUE(p.TableauSchmidt->isVisibleTo(p.Fiche));
    static int catalogues = 0;
    catalogues = 0;
    PortsCatalogue.Montre = [] {
        ++catalogues;
        EtatSaisie.MatiereChoisie = {"BK7", "1.514320", "1.518720", "1.522830"};
        EtatSaisie.MatiereSelectionnee = true;
    };

    // The cells of the empty row, on the table: y 40 is the row's middle.
    const struct
    {
        int X;
        TCodeSaisie Code;
    } cellules[] = {{340, SaisieIndiceRougeLame},
                    {440, SaisieIndiceVertLame},
                    {535, SaisieIndiceBleuLame},
                    {650, SaisieMatiereLame}};
    for (const auto& c : cellules)
    {
        SCOPED_TRACE(c.X);
        EtatFiche.Controles.LigneSchmidt.Visible = false;
        MontreEditionPage();
        Clic(p.TableauSchmidt, QPoint(c.X, 40));
        EXPECT_EQ(EtatSaisie.CodeSaisie, c.Code);
        EXPECT_TRUE(p.Saisie->isVisibleTo(p.Fiche));
        EXPECT_TRUE(p.LigneSchmidt->isVisibleTo(p.Fiche));
    }
    ASSERT_EQ(catalogues, 0);
    const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal;

    // The catalogue button of each colour, on the highlighted row and then on the table.
    for (int x : {87, 182, 277})
    {
        SCOPED_TRACE(x);
        ASSERT_TRUE(p.LigneSchmidt->isVisibleTo(p.Fiche));
        Clic(p.LigneSchmidt, QPoint(x, 8));
    }
    EXPECT_EQ(catalogues, 3);
    for (int x : {400, 495, 590})
    {
        SCOPED_TRACE(x);
        EtatFiche.Controles.LigneSchmidt.Visible = false;
        MontreEditionPage();
        Clic(p.TableauSchmidt, QPoint(x, 40));
    }
    EXPECT_EQ(catalogues, 6);
    EXPECT_EQ(Groupe.MatiereGroupe[1], "BK7");
    EXPECT_FLOAT_EQ(Groupe.IndiceVertGroupe[1], 1.51872f);
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, enregistrements + 6);
    EXPECT_EQ(Etat.Journal.Enregistrements.back().Code, CodeJournalVerreCatalogue);
    EXPECT_EQ(Etat.Journal.Enregistrements.back().Index, 101);
}

// The refractor's last row left without glass makes the design incomplete; air chosen from the catalogue makes it
// whole at once, by the catalogue button as by Page Down in an index cell: the sheet shows the focus distance of
// the last row without waiting for another command, even while that row is the one edited, and the box stays on the
// cell, showing the index chosen.
TEST_F(EditionBoutEnBout, LAirChoisiAuCatalogueCompleteLaLunetteAussitot)
{
    TPrincipale& p = Demarre();
    QApplication::setActiveWindow(&p);
    TImageVue* tableau = CablageVues->TableauKlevtsov;
    PortsCatalogue.Montre = [] {
        EtatSaisie.MatiereChoisie = {"Air", "1.000276", "1.000278", "1.000280"};
        EtatSaisie.MatiereSelectionnee = true;
    };
    const auto sansVerre = [] {
        Groupe.IndiceRougeGroupe[3] = Groupe.IndiceVertGroupe[3] = Groupe.IndiceBleuGroupe[3] = 0;
        Groupe.MatiereGroupe[3].clear();
    };
    const struct
    {
        const char* Chemin;
        std::function<void()> Choisit;
    } chemins[] = {
        {"Page suivante",
         [&] {
             Clic(tableau, QPoint(290, 16 * 3 + 51));
             ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieIndiceRougeGroupe);
             Touche(p.Saisie, Qt::Key_PageDown);
         }},
        {"bouton du catalogue", [&] { Clic(tableau, QPoint(345, 16 * 3 + 51)); }},
    };
    for (const auto& c : chemins)
    {
        SCOPED_TRACE(c.Chemin);
        OuvreBase(T::Lunette, false, sansVerre);
        Edition.AMettreAJour = true;
        RafraichitVue();
        ASSERT_FALSE(Validite.InstrumentValide);
        ASSERT_FALSE(CablageVues->CaseZf->isVisibleTo(p.Fiche));
        c.Choisit();
        EXPECT_EQ(Groupe.MatiereGroupe[3], "Air");
        EXPECT_TRUE(Validite.InstrumentValide);
        EXPECT_FALSE(Edition.AMettreAJour) << "the refresh ran";
        EXPECT_TRUE(CablageVues->CaseZf->isVisibleTo(p.Fiche));
        EXPECT_TRUE(p.Saisie->isVisibleTo(p.Fiche));
        EXPECT_EQ(Edition.Cellule.Ligne(), 3);
        // The distance is read over the highlight of the row being edited, which is this last row.
        EXPECT_EQ(p.Fiche->childAt(CablageVues->CaseZf->geometry().center()), CablageVues->CaseZf);
    }
}

// The single star's drawings, counted by the status bar text each of them gives.
int DessinsEtoileUnique = 0;
void (*MontreStatutFenetre)(const std::string&) = nullptr;

class DistanceEtoileUnique : public EditionBoutEnBout
{
protected:
    // A refractor with a 25 mm Plössl eyepiece in the single-star view, its star typed at 30 degrees; the single
    // star's drawings are counted from then on.
    TPrincipale& OuvreEtoileAfocale()
    {
        TPrincipale& p = Demarre();
        QApplication::setActiveWindow(&p);
        OuvreBase(T::Lunette, false);
        Edition.AMettreAJour = true;
        RafraichitVue();
        PortsOculaire.Montre = [](TEtatDispositifOculaire) { return std::optional<TChoixOculaire>({"Plössl", "25"}); };
        p.OculaireA->trigger();
        p.EtoileUnique->trigger();
        // 30 degrees pass the eyepiece's field stop; 35 and 36 do not.
        TapeDistance(p, "30");
        EXPECT_EQ(Reglages.DistanceAxeEtoile, 30);
        MontreStatutFenetre = Relais.MontreStatut;
        Relais.MontreStatut = [](const std::string& texte) {
            ++DessinsEtoileUnique;
            MontreStatutFenetre(texte);
        };
        return p;
    }

    void TearDown() override
    {
        if (MontreStatutFenetre != nullptr)
            Relais.MontreStatut = std::exchange(MontreStatutFenetre, nullptr);
        EditionBoutEnBout::TearDown();
    }

    void TapeDistance(TPrincipale& p, const std::string& texte)
    {
        emit CablageVues->BoxDistance->SourisRelachee(Qt::LeftButton, {}, 10, 8);
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieDistanceAxeEtoile);
        Tape(p.Saisie, texte);
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    }

    static void Fleche(bool monte)
    {
        emit CablageVues->BoxDistance->SourisRelachee(Qt::LeftButton, {}, 45, monte ? 4 : 12);
    }
};

// The single star refuses a distance its chief ray cannot reach, with its message, and puts back the last one that
// passed, typed or stepped with the arrows: that distance is all the journal keeps, so undo, redo and a recovery show
// it without the message, and the keys typed next go to it, not to a table cell behind the view.
TEST_F(DistanceEtoileUnique, UneDistanceQueLEtoileRefuseRendSaBoiteEtNeSeJournalisePas)
{
    TPrincipale& p = OuvreEtoileAfocale();
    ASSERT_TRUE(EstDiaphragme(Dispositif.RayonDioptre[1]));
    ASSERT_EQ(Reglages.DistanceAxeEtoile, 30);
    const auto enregistrements = Etat.Journal.NombreEnregistrementsJournal;
    const std::vector<std::string> conception = LignesFichierConception();
    const struct
    {
        const char* Nom;
        std::function<void()> Refuse;
    } cas[] = {
        {"une distance tapée", [&] { TapeDistance(p, "36"); }},
        {"un pas de la flèche", [&] { emit CablageVues->BoxDistance->SourisRelachee(Qt::LeftButton, {}, 45, 4); }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Services.Question.Repond(ReponseOk);
        c.Refuse();
        Services.Question.Verifie();
        ASSERT_EQ(Services.Question.Posees.size(), 1u);
        EXPECT_TRUE(Services.Question.Posees[0].Ligne1.starts_with("Le rayon central ne peut plus traverser"));
        Services.Question.Posees.clear();
        EXPECT_EQ(Reglages.DistanceAxeEtoile, 30);
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, enregistrements);
        EXPECT_TRUE(CablageVues->BoxDistance->isVisibleTo(p.Fiche));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieDistanceAxeEtoile);
        EXPECT_EQ(p.Saisie->text().toStdString(), "30 '");
        EXPECT_TRUE(p.Saisie->hasFocus());
    }
    // The next number is a distance again, the field stop left as it was.
    Tape(p.Saisie, "25");
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 25);
    EXPECT_EQ(Ecarts(LignesFichierConception(), conception), "");
    EXPECT_TRUE(Services.Question.Posees.empty());

    p.Annuler->trigger();
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 30);
    p.Retablir->trigger();
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 25);
    EXPECT_TRUE(Services.Question.Posees.empty());

    // A field stop narrowed so that the star no longer passes: the view says so, and the distance, which no distance
    // box set, stays as the journal holds it.
    Clic(p.Grille, QPoint(210, 16 * 1 + 40));
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreDioptre);
    p.Saisie->selectAll();
    Tape(p.Saisie, "14");
    Services.Question.Repond(ReponseOk);
    Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
    Services.Question.Verifie();
    ASSERT_EQ(Services.Question.Posees.size(), 1u);
    EXPECT_TRUE(Services.Question.Posees[0].Ligne1.starts_with("Le rayon central ne peut plus traverser"));
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 25);
    Services.Question.Posees.clear();
    const std::vector<std::string> retrecie = LignesFichierConception();
    p.Annuler->trigger();
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 25);
    p.Retablir->trigger();
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 25);
    EXPECT_EQ(Ecarts(LignesFichierConception(), retrecie), "");
    Arrete();
    EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), retrecie), "");
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 25);
}

// A distance the view takes is drawn once, as any other value committed in the view; one it refuses is drawn twice,
// refused and then at the distance put back. A click on the value only opens the box.
TEST_F(DistanceEtoileUnique, UneDistancePriseNeSeDessineQuUneFois)
{
    TPrincipale& p = OuvreEtoileAfocale();
    const struct
    {
        const char* Nom;
        std::function<void()> Change;
        bool Refusee;
        int Dessins;
        double Distance;
        std::int32_t Enregistrements;
    } cas[] = {
        {"une distance tapée", [&] { TapeDistance(p, "25"); }, false, 1, 25, 1},
        {"un pas de la flèche", [] { Fleche(false); }, false, 1, 25, 1},
        {"une distance tapée refusée", [&] { TapeDistance(p, "36"); }, true, 2, 30, 0},
        {"un pas refusé", [] { Fleche(true); }, true, 2, 30, 0},
        {"un clic sur la valeur", [] { emit CablageVues->BoxDistance->SourisRelachee(Qt::LeftButton, {}, 10, 8); },
         false, 0, 30, 0},
        // The arrow's click commits the distance typed, which the step then leaves: the step refused goes back to it.
        {"une distance tapée puis un pas refusé",
         [&] {
             emit CablageVues->BoxDistance->SourisRelachee(Qt::LeftButton, {}, 10, 8);
             Tape(p.Saisie, "27");
             Fleche(true);
         },
         true, 3, 27, 1},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        if (Reglages.DistanceAxeEtoile != 30)
            TapeDistance(p, "30");
        ASSERT_EQ(Reglages.DistanceAxeEtoile, 30);
        const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal;
        if (c.Refusee)
            Services.Question.Repond(ReponseOk);
        DessinsEtoileUnique = 0;
        c.Change();
        Services.Question.Verifie();
        EXPECT_EQ(Services.Question.Posees.size(), c.Refusee ? 1u : 0u);
        Services.Question.Posees.clear();
        EXPECT_EQ(DessinsEtoileUnique, c.Dessins);
        EXPECT_EQ(Reglages.DistanceAxeEtoile, c.Distance);
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal - enregistrements, c.Enregistrements);
        // The journal holds the distance shown.
        const TEnregistrementJournal& dernier = Etat.Journal.Enregistrements.back();
        EXPECT_EQ(dernier.Code, SaisieDistanceAxeEtoile);
        EXPECT_EQ(dernier.Valeur, FormateGeneral(Reglages.DistanceAxeEtoile));
        EXPECT_TRUE(CablageVues->BoxDistance->isVisibleTo(p.Fiche));
    }
}

// A value refused in a table waits for the next-field routine to open it again. Once the star refused a distance, the
// keys are the distance box's, whether the distance was typed or stepped: the next Enter does not take them back to
// the refused value.
TEST_F(DistanceEtoileUnique, UnChampRefuseNeRepritPasLesTouchesDeLaDistanceRefusee)
{
    TPrincipale& p = OuvreEtoileAfocale();
    // A curved surface of the eyepiece, whose diameter cannot exceed twice its radius.
    int ligne = 1;
    while (ligne < Dispositif.NombreDioptres && !(std::abs(Dispositif.RayonDioptre[ligne]) < 1e19))
        ++ligne;
    ASSERT_LT(std::abs(Dispositif.RayonDioptre[ligne]), 1e19);
    const std::string tropLarge = FormateNombre(2 * std::abs(Dispositif.RayonDioptre[ligne]) + 10, "0");
    const struct
    {
        const char* Nom;
        std::function<void()> Refuse;
    } chemins[] = {
        // The cell is left with a click on the sheet, then a distance is typed.
        {"distance tapée",
         [&] {
             Clic(p.Fenetre, QPoint(700, 5));
             ASSERT_EQ(EtatSaisie.CodeSaisieRefusee, SaisieDiametreDioptre);
             TapeDistance(p, "36");
         }},
        // The arrow's click commits the cell first.
        {"pas de la flèche", [] { Fleche(true); }},
    };
    for (const auto& c : chemins)
    {
        SCOPED_TRACE(c.Nom);
        Clic(p.Grille, QPoint(210, 16 * ligne + 40));
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreDioptre);
        p.Saisie->selectAll();
        Tape(p.Saisie, tropLarge);
        Services.Question.Repond(ReponseOk);
        Services.Question.Repond(ReponseOk);
        c.Refuse();
        Services.Question.Verifie();
        ASSERT_EQ(Services.Question.Posees.size(), 2u);
        EXPECT_EQ(Services.Question.Posees[0].Titre, "Quivane - Diamètre du dioptre");
        EXPECT_EQ(Services.Question.Posees[1].Ligne1, MessageRayonCentralPerdu);
        Services.Question.Posees.clear();
        EXPECT_EQ(Reglages.DistanceAxeEtoile, 30);
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, AucuneSaisie);
        ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieDistanceAxeEtoile);

        Tape(p.Saisie, "25");
        Touche(p.Saisie, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(Reglages.DistanceAxeEtoile, 25);
        EXPECT_NE(EtatSaisie.CodeSaisie, SaisieDiametreDioptre);
        EXPECT_TRUE(Services.Question.Posees.empty());
        TapeDistance(p, "30");
    }
}
