// The commands of the menu "Ou&tils" as the user runs them: the homothety scaling the parts ticked and journaling
// them once, nothing changed by Cancel or an empty coefficient, the optimisation storing its diameters or refusing
// with one message and nothing changed, the reports changing nothing, and undo, redo and recovery rebuilding the
// same design.
#include "JournalTest.h"

#include "app/AnnulerRefaire.h"
#include "app/Etat.h"
#include "app/Outils.h"
#include "app/Rejeu.h"
#include "dialogs/HomothetieCalcul.h"
#include "dialogs/OptimisationCalcul.h"
#include "dialogs/RapportsDispositif.h"
#include "editing/OuvreCellules.h"
#include "editing/Valide.h"
#include "optics/Sentinelles.h"
#include "support/Verres.h"

#include <functional>
#include <optional>

namespace {

// The answer the next homothety dialog gives. Empty stands for Cancel or the close box, as the
// cases below name it.
std::optional<TChoixHomothetie> ChoixHomothetie;
// Each state the homothety dialog was opened with, in order, so a test can check the dialog was
// shown once and which parts it enabled.
std::vector<TEtatHomothetie> EtatsHomothetie;
// The distance the optimisation dialog returns; empty stands for Cancel.
std::optional<double> DistanceChoisie;
// The afocal flag of each opening of the optimisation dialog.
std::vector<bool> UnitesAfocales;

class Outils : public JournalTest
{
protected:
    // These globals outlive the fixture, so they are emptied here before every test.
    void SetUp() override
    {
        JournalTest::SetUp();
        // The tools refresh the window as the program does.
        PortsEdition.RafraichitVue = [] { RafraichitVue(); };
        ChoixHomothetie.reset();
        EtatsHomothetie.clear();
        DistanceChoisie.reset();
        UnitesAfocales.clear();
        // The dialog is replaced by a recorder: it stores the state it was given and returns the
        // scripted choice.
        PortsHomothetie.Montre = [](TEtatHomothetie etat) {
            EtatsHomothetie.push_back(etat);
            return ChoixHomothetie;
        };
        // The optimisation dialog is replaced the same way. Its flag says whether the device is
        // afocal, which is the case where it asks for degrees.
        PortsOptimisation.Montre = [](bool afocal) {
            UnitesAfocales.push_back(afocal);
            return DistanceChoisie;
        };
    }

    // What a command that does nothing leaves as it was.
    struct TEtatVisible
    {
        // The refreshed design, the journal's lines and the modified flag, compared all at once by
        // the defaulted equality.
        std::vector<std::string> Conception;
        std::vector<std::string> Journal;
        bool Modifie;
        bool operator==(const TEtatVisible&) const = default;
    };
    TEtatVisible Visible() const { return {ConceptionRafraichie(), LignesJournal(), Edition.DocumentModifie}; }

    // A Newton (or another form) with two lenses behind its focus, saved and read as the journal's base.
    void OuvreNewtonDeuxLentilles(double epaisseurLentille = 6, TTypeInstrument forme = TTypeInstrument::Newton)
    {
        OuvreBase(forme, false);
        // Rows 1 and 3 start the BK7 and F2 lenses, and rows 2 and 4 return to air. The lens
        // thickness parameter goes into row 1, where a 1 lets the optimisation refuse for too thin
        // a lens.
        LigneDispositif(1, 60, epaisseurLentille, 40, BK7);
        LigneDispositif(2, -60, 2, 40, Air);
        LigneDispositif(3, -50, 3, 40, F2);
        LigneDispositif(4, 200, 60, 40, Air);
        Dispositif.NombreDioptres = 4;
        Dispositif.TitreDispositif = "Deux lentilles";
        AppliqueIndices();
        const std::string chemin = Chemin("deux.qvd");
        Etat.CheminDocument = chemin;
        // The design is written to disk, the state is reset, and the file is read back with a new
        // journal. The opened file is therefore the journal's base, and one change afterwards
        // brings the record count to 2.
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        Etat.CheminDocument.clear();
        Etat.Lecture.NouveauJournal = true;
        ASSERT_TRUE(Ouvre(chemin));
        // The modified flag is cleared, so a test can see that a command set it again.
        Edition.DocumentModifie = false;
        ConceptionRafraichie();
    }

    // Reads the records up to the current count and returns the last one; the tests call it only
    // after a change has been journaled.
    TEnregistrementJournal Dernier() const
    {
        std::vector<TEnregistrementJournal> e;
        LitJournal(Etat.Journal.NombreEnregistrementsJournal, e);
        return e.back();
    }
};

const char* const TitreOptimisation = "Quivane - Optimisation des diamètres";

TEST_F(Outils, UneHomothetieMultiplieLesPartiesCocheesEtSeJournaliseUneFois)
{
    struct TCas
    {
        const char* Nom;
        TPartiesHomothetie Parties;
        float Coefficient;
        std::int32_t Index;
        const char* Valeur;
    };
    // Index encodes the ticked parts as 1 for the instrument, 10 for the device and 11 for both.
    // Valeur is the coefficient written with a comma as decimal mark, so 1.5 is written "1,5".
    const TCas cas[] = {
        {"instrument", {true, false}, 2, 1, "2"},
        {"dispositif", {false, true}, 1.5f, 10, "1,5"},
        {"les deux", {true, true}, 0.5f, 11, "0,5"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Newton);
        ConceptionRafraichie();
        const TInstrument instrument = Instrument;
        const TDioptre dispositif = Dispositif;
        ChoixHomothetie = TChoixHomothetie{c.Coefficient, c.Parties};
        HomothetieExecute();
        // Whatever the answer, the dialog is opened once, with both parts offered.
        ASSERT_EQ(EtatsHomothetie.size(), 1u);
        EXPECT_TRUE(EtatsHomothetie[0].InstrumentActif);
        EXPECT_TRUE(EtatsHomothetie[0].DispositifActif);
        EtatsHomothetie.clear();
        // A part left unticked keeps a factor of 1. In the "dispositif" case, ci is 1 and cd is
        // 1.5, so the entrance diameter is unchanged while every device radius is multiplied by
        // 1.5.
        const double ci = c.Parties.Instrument ? c.Coefficient : 1;
        const double cd = c.Parties.Dispositif ? c.Coefficient : 1;
        EXPECT_EQ(Instrument.DiametreEntree, instrument.DiametreEntree * ci);
        EXPECT_EQ(Instrument.FocalePrimaire, instrument.FocalePrimaire * ci);
        EXPECT_EQ(Instrument.RayonCourburePrimaire, instrument.RayonCourburePrimaire * ci);
        EXPECT_EQ(Instrument.DistanceSecondaireFoyer, instrument.DistanceSecondaireFoyer * ci);
        for (int i = 1; i <= 2; ++i)
        {
            EXPECT_EQ(Dispositif.RayonDioptre[i], dispositif.RayonDioptre[i] * cd);
            EXPECT_EQ(Dispositif.EpaisseurDioptre[i], dispositif.EpaisseurDioptre[i] * cd);
            EXPECT_EQ(Dispositif.DiametreDioptre[i], dispositif.DiametreDioptre[i] * cd);
        }
        // The base record plus exactly one for the homothety, whichever parts were ticked.
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
        const TEnregistrementJournal dernier = Dernier();
        EXPECT_EQ(dernier.Code, CodeJournalHomothetieAppliquee);
        EXPECT_EQ(dernier.Index, c.Index);
        EXPECT_EQ(dernier.Valeur, c.Valeur);
        EXPECT_TRUE(Edition.DocumentModifie);
    }
}

TEST_F(Outils, UneHomothetieSansCoefficientNiPartieNeChangeRien)
{
    struct TCas
    {
        const char* Nom;
        std::optional<TChoixHomothetie> Choix;
    };
    // Four answers that must do nothing: Cancel, an empty coefficient, a coefficient of 1, and no
    // part ticked. Each one must leave the design, the journal and the modified flag as they were.
    const TCas cas[] = {
        {"Annuler ou la case de fermeture", std::nullopt},
        {"coefficient vide", TChoixHomothetie{std::nullopt, {true, true}}},
        {"coefficient 1", TChoixHomothetie{1.0f, {true, true}}},
        {"aucune case", TChoixHomothetie{2.0f, {false, false}}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Newton);
        const TEtatVisible avant = Visible();
        ChoixHomothetie = c.Choix;
        HomothetieExecute();
        EXPECT_TRUE(Visible() == avant);
    }
}

TEST_F(Outils, UneOptimisationStockeSesDiametresEtSaDistance)
{
    OuvreNewtonDeuxLentilles();
    DistanceChoisie = 2.5;
    OptimisationdesdiametresExecute();
    // The device here is not afocal, and a successful optimisation shows no box.
    EXPECT_EQ(UnitesAfocales, std::vector<bool>{false});
    EXPECT_TRUE(Services.Question.Posees.empty());
    EXPECT_EQ(Reglages.DistanceAxeImage, 2.5);
    // With a distance of 2.5, the first surface's stored diameter falls between 18.4 and 25.4.
    EXPECT_GT(Dispositif.DiametreDioptre[1], 18.4);
    EXPECT_LT(Dispositif.DiametreDioptre[1], 25.4);
    const TEnregistrementJournal dernier = Dernier();
    EXPECT_EQ(dernier.Code, CodeJournalDiametresOptimises);
    EXPECT_EQ(dernier.Index, 0);
    EXPECT_EQ(dernier.Valeur, "2,5");
    EXPECT_TRUE(Edition.DocumentModifie);
}

TEST_F(Outils, UnRefusOuAnnulerNeChangeRienEtDitPourquoiUneFois)
{
    struct TCas
    {
        const char* Nom;
        std::optional<double> Distance;
        double EpaisseurLentille;
        std::string Message;
        TTypeInstrument Forme = TTypeInstrument::Newton;
    };
    // The Cancel case has an empty message: no OK is scripted for it, and no box may appear. Every
    // other case must show exactly its one refusal.
    const TCas cas[] = {
        {"Annuler", std::nullopt, 6, ""},
        {"le bord du secondaire", 20, 6,
         "Le bord du faisceau est occulté par le bord du miroir secondaire, l'optimisation est donc impossible! "
         "Indiquez une distance à l'axe plus faible ou éliminez le miroir secondaire."},
        {"la reflexion totale", 60, 6,
         "Le rayon central ne peut pas traverser le dispositif à cause d'une réflexion totale, l'optimisation est "
         "donc impossible! Indiquez une distance à l'axe plus faible."},
        // Its traces meet a spherical primary, whose last hit the formulas read.
        {"la reflexion totale derriere un miroir spherique", 60, 6,
         "Le rayon central ne peut pas traverser le dispositif à cause d'une réflexion totale, l'optimisation est "
         "donc impossible! Indiquez une distance à l'axe plus faible.",
         TTypeInstrument::Schmidt},
        {"une epaisseur trop faible", 0, 1,
         "L'optimisation est impossible car au moins une des épaisseurs est insufisante. Indiquez une distance à "
         "l'axe plus faible."},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreNewtonDeuxLentilles(c.EpaisseurLentille, c.Forme);
        // A distance already set is checked afterwards to be unchanged, so neither a refusal nor
        // Cancel may store the distance it was given.
        Reglages.DistanceAxeImage = 1.25;
        const TEtatVisible avant = Visible();
        // Nor what the tracer and the formulas hold, which no refresh follows to set again.
        const std::vector<std::string> champs = ChampsEnregistrements();
        Services.Question.Posees.clear();
        // An OK is scripted only where a refusal box is expected.
        if (!c.Message.empty())
            Services.Question.Repond(ReponseOk);
        DistanceChoisie = c.Distance;
        OptimisationdesdiametresExecute();
        // Ecarts gives an empty text when the two lists of fields match.
        EXPECT_EQ(Ecarts(ChampsEnregistrements(), champs), "");
        EXPECT_TRUE(Visible() == avant);
        EXPECT_EQ(Reglages.DistanceAxeImage, 1.25);
        if (c.Message.empty())
            EXPECT_TRUE(Services.Question.Posees.empty());
        else
            EXPECT_EQ(Boites(), std::vector<std::string>{TitreOptimisation + std::string(" / ") + c.Message});
    }
}

TEST_F(Outils, UnDispositifAfocalDemandeDesDegres)
{
    OuvreBase(TTypeInstrument::Newton);
    // An infinite thickness after surface 2 makes the device afocal, so the dialog must be opened
    // with true.
    Dispositif.EpaisseurDioptre[2] = EpaisseurInfinie;
    OptimisationdesdiametresExecute();
    EXPECT_EQ(UnitesAfocales, std::vector<bool>{true});
}

TEST_F(Outils, LesRapportsNeChangentRien)
{
    OuvreBase(TTypeInstrument::Newton);
    const TEtatVisible avant = Visible();
    // Two OKs, one for each report box.
    Services.Question.Repond(ReponseOk);
    Services.Question.Repond(ReponseOk);
    PuissanceGlobaleExecute();
    EncombrementExecute();
    ASSERT_EQ(Services.Question.Posees.size(), 2u);
    for (const TQuestion& q : Services.Question.Posees)
    {
        EXPECT_EQ(q.Titre, "Quivane");
        EXPECT_EQ(q.Icone, TIconeQuestion::Aucune);
    }
    EXPECT_NE(Services.Question.Posees[0].Ligne1.find("vaut "), std::string::npos);
    // For the base Newton, the overall size report names a largest diameter of 30,0 mm, with a
    // comma as decimal mark.
    EXPECT_NE(Services.Question.Posees[1].Ligne1.find("Plus grand diamètre = 30,0 mm"), std::string::npos);
    EXPECT_TRUE(Visible() == avant);
}

// A device value typed and left open when a report is asked for is committed first: the report reads the design the
// sheet then shows, and no box is left over it showing what it no longer holds.
TEST_F(Outils, LesRapportsLisentLaValeurOuverte)
{
    const struct
    {
        const char* Nom;
        void (*Rapport)();
        TCodeSaisie Code;
        const char* Tape;
        std::function<std::string()> Texte;
        std::function<double()> Valeur;
    } cas[] = {
        {"puissance globale", PuissanceGlobaleExecute, SaisieRayonDioptre, "300",
         [] { return TextePuissanceGlobale(PuissanceGlobaleDispositif()); }, [] { return Dispositif.RayonDioptre[4]; }},
        {"encombrement", EncombrementExecute, SaisieEpaisseurDioptre, "70",
         [] { return TexteEncombrement(EncombrementDispositif()); }, [] { return Dispositif.EpaisseurDioptre[4]; }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreNewtonDeuxLentilles();
        const std::string avant = c.Texte();
        // Row 4 of the device table is opened and "typed into" without being confirmed, which
        // leaves a pending value for the report to commit.
        Edition.Cellule.Place(TTableEditee::Dispositif, 4);
        OuvreCellule(c.Code);
        EtatSaisie.Saisie.Texte = c.Tape;
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseOk);
        c.Rapport();
        // The report first commits the typed value, journals it under the cell's own code and
        // closes the edit box. Its single box then matches the text computed again from the new
        // design, which differs from the text before.
        EXPECT_EQ(c.Valeur(), std::stod(c.Tape));
        EXPECT_EQ(Dernier().Code, c.Code);
        EXPECT_FALSE(EtatSaisie.Saisie.Visible);
        ASSERT_EQ(Services.Question.Posees.size(), 1u);
        EXPECT_EQ(Services.Question.Posees[0].Ligne1, c.Texte());
        EXPECT_NE(c.Texte(), avant);
    }
}

// Act, undo, redo and the whole journal replayed as a recovery give the same design: each change applied once.
TEST_F(Outils, ChaqueOutilSeDefaitSeRefaitEtSeRecupere)
{
    struct TCas
    {
        const char* Nom;
        std::function<void()> Change;
    };
    const TCas cas[] = {
        {"homothetie de l'instrument et du dispositif",
         [] {
             ChoixHomothetie = TChoixHomothetie{2.0f, {true, true}};
             HomothetieExecute();
         }},
        {"homothetie du dispositif seul",
         [] {
             ChoixHomothetie = TChoixHomothetie{0.8f, {false, true}};
             HomothetieExecute();
         }},
        {"optimisation",
         [] {
             DistanceChoisie = 3;
             OptimisationdesdiametresExecute();
         }},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreNewtonDeuxLentilles();
        const auto base = ConceptionRafraichie();
        c.Change();
        // The base record plus the tool's single record.
        ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
        const auto modifiee = ConceptionRafraichie();
        EXPECT_NE(modifiee, base);
        AnnulerExecute();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), base), "");
        RetablirExecute();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
        // Setting the position to the full count and replaying the whole journal must give the
        // modified design again, which shows each record is applied once.
        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
        // The journal position is shared state, so it is reset before the next case opens its own
        // design.
        Edition.PositionJournal = 0;
    }
}

} // namespace
