// A design is a function of its records: what the window computes from them does not depend on what it solved,
// showed or was asked before, so that undo, redo and every recovery rebuild the design the user had.
#include "JournalTest.h"

#include "app/AnnulerRefaire.h"
#include "app/CommandesFichier.h"
#include "app/Rejeu.h"
#include "app/Vues.h"
#include "dialogs/DemandesFoyer.h"
#include "optics/DefautsTypes.h"
#include "optics/Notifications.h"
#include "optics/PrepareSysteme.h"
#include "optics/Sentinelles.h"

#include <gtest/gtest.h>

namespace {

using T = TTypeInstrument;

class ConceptionDesEnregistrements : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        // The solver asks through the program's requests, which the test's service answers.
        Notifications.DemandeDistanceFoyerDioptre = DemandeDistanceFoyerDioptre;
        Notifications.DemandeDecalageFoyer = DemandeDecalageFoyer;
    }

    // The whole design, every exact value and field, as the refresh after a change, undo or redo leaves it.
    static std::vector<std::string> EntiereRafraichie()
    {
        ConceptionRafraichie();
        return ConceptionEntiere();
    }

    // What a recovery left that the next case would take for its own.
    static void OublieRecuperation()
    {
        Etat.CheminAffiche.clear();
        Edition.PositionJournal = 0;
        Etat.VueCourante = TVue::Tableau;
        Etat.BoutonsVue = {};
    }

    // A Newton with a plano-convex eyepiece whose afocal search starts 400 mm past the focus, where the ray misses
    // the lens: its first solve asks for a new start.
    static void OculaireLointain()
    {
        PoseOculairePlanConvexe();
        FixeDistanceFoyerDioptre(400);
    }

    // That eyepiece opened, its first refresh asking once and getting `reponse`.
    void OuvreOculaireLointain(std::optional<std::string> reponse)
    {
        // Saving the base refreshes once before it is read back: that refresh is not the one under test.
        Notifications.DemandeDistanceFoyerDioptre = [] { return false; };
        OuvreBase(T::Newton, false, OculaireLointain);
        Notifications.DemandeDistanceFoyerDioptre = DemandeDistanceFoyerDioptre;
        Services.DemandeFoyer.RepondDistance(std::move(reponse));
        EntiereRafraichie();
        Services.DemandeFoyer.Verifie();
    }
};

// The journals a fuzzing of the recovery found rebuilt otherwise by a second recovery: a row inserted in the lens
// device, two cuts of its first row, one index typed. Recovering the journal a recovery left, with no change
// between, gives the same design, to every field.
TEST_F(ConceptionDesEnregistrements, DeuxRecuperationsDeSuiteDonnentLaMemeConception)
{
    const struct
    {
        const char* Nom;
        T Forme;
        std::vector<TEnregistrementJournal> Enregistrements;
        // The first recovery's refresh asks where the focus search starts again: Annuler, which the second replays.
        bool Demande = false;
    } cas[] = {
        {"ligne inseree dans le dispositif d'une lunette", T::Lunette, {{CodeJournalInsereLigneDispositif, 3, "0"}}},
        {"ligne inseree dans le dispositif d'un Maksutov-Cassegrain",
         T::MaksutovCassegrain,
         {{CodeJournalInsereLigneDispositif, 3, "0"}}},
        {"deux coupes de la premiere ligne du dispositif d'un Newton",
         T::Newton,
         {{CodeJournalCoupeLigneDispositif, 1, "0"}, {CodeJournalCoupeLigneDispositif, 1, "0"}}},
        {"indice vert du dispositif d'un Cassegrain", T::Cassegrain, {{SaisieIndiceVert, 1, "1.475"}}, true},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme);
        for (const TEnregistrementJournal& e : c.Enregistrements)
            AjouteEnregistrement(e);
        if (c.Demande)
            Services.DemandeFoyer.RepondDecalage(std::nullopt);
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        Services.DemandeFoyer.Verifie();
        const std::vector<std::string> premiere = ConceptionEntiere();
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        EXPECT_EQ(Ecarts(ConceptionEntiere(), premiere), "");
        OublieRecuperation();
    }
}

// A damaged record that would remove a filled last row of the lens device removes nothing: only a row left empty
// goes, and all of it, so that nothing of it stays past the table's end.
TEST_F(ConceptionDesEnregistrements, UnRetraitDeLigneNeRetireQuUneLigneVide)
{
    OuvreBase(T::Cassegrain);
    const TDioptre avant = Dispositif;
    AjouteEnregistrement({CodeJournalRetraitLigneDispositif, 2, "0"});
    Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
    RejoueJournal();
    EXPECT_EQ(Dispositif.NombreDioptres, 2);
    EXPECT_EQ(Dispositif.RayonDioptre, avant.RayonDioptre);

    Dispositif.NombreDioptres = 3;
    Dispositif.DiametreDioptre[3] = 30;
    RetireDerniereLigneDispositif(3);
    EXPECT_EQ(Dispositif.NombreDioptres, 2);
    EXPECT_EQ(Dispositif.DiametreDioptre[3], 0);
}

// The answer to a focus search's request is journaled with the step that asked it: undo, redo and recovery give the
// design the answer gave without asking again (the test's service fails on a request it was not told to expect).
TEST_F(ConceptionDesEnregistrements, UneReponseAUneDemandeSeRejoueSansRedemander)
{
    OuvreOculaireLointain("30");
    ASSERT_FALSE(Systeme.CalculInterrompu);
    EXPECT_EQ(Systeme.DistanceFoyerDioptreDepart, 30);
    const std::vector<std::string> repondue = ConceptionEntiere();
    Modifie(SaisieEpaisseurPrimaireNewton, 25);
    const std::vector<std::string> modifiee = EntiereRafraichie();

    AnnulerExecute();
    EXPECT_EQ(Ecarts(EntiereRafraichie(), repondue), "");
    RetablirExecute();
    EXPECT_EQ(Ecarts(EntiereRafraichie(), modifiee), "");
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Ecarts(EntiereRafraichie(), modifiee), "");
    EXPECT_EQ(Services.DemandeFoyer.Demandes.size(), 1u);
}

// A view that starts again a computation the user stopped journals it, as an undo step of its own: undo gives the
// stopped design back, with the value typed while it was stopped, redo and recovery the design solved then. A view
// that finds the computation running writes nothing.
TEST_F(ConceptionDesEnregistrements, UneVueQuiRelanceLeCalculLeJournalise)
{
    OuvreOculaireLointain(std::nullopt);
    ASSERT_TRUE(Systeme.CalculInterrompu);
    Modifie(SaisieEpaisseurPrimaireNewton, 25);
    const std::vector<std::string> arretee = EntiereRafraichie();
    const std::int32_t avant = Etat.Journal.NombreEnregistrementsJournal;

    Services.DemandeFoyer.RepondDistance("30");
    AnalyseduchampExecute();
    ASSERT_FALSE(Systeme.CalculInterrompu);
    ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, avant + 2);
    EXPECT_EQ(Etat.Journal.Enregistrements[static_cast<std::size_t>(avant)].Code, CodeJournalCalculRelance);
    EXPECT_EQ(Etat.Journal.Enregistrements[static_cast<std::size_t>(avant) + 1].Code, CodeJournalReponseDemandeFoyer);
    const std::vector<std::string> relancee = ConceptionEntiere();
    EtoileMultipleExecute();
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, avant + 2);

    AnnulerExecute();
    EXPECT_TRUE(Systeme.CalculInterrompu);
    EXPECT_EQ(Ecarts(EntiereRafraichie(), arretee), "");
    RetablirExecute();
    EXPECT_EQ(Ecarts(EntiereRafraichie(), relancee), "");
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Ecarts(EntiereRafraichie(), relancee), "");
    Services.DemandeFoyer.Verifie();
}

// A set-up made again, after any number of others, leaves the design as the first left it: on every form, with and
// without a lens device, with the instrument's block folded or not, with the design made incomplete, and with the
// computation stopped.
TEST_F(ConceptionDesEnregistrements, UneMiseEnPlaceRefaiteNeChangeRien)
{
    Notifications.DemandeDistanceFoyerDioptre = [] { return false; };
    Notifications.DemandeDecalageFoyer = [] { return false; };
    const struct
    {
        const char* Nom;
        void (*Change)();
    } variantes[] = {
        {"telle quelle", [] {}},
        {"bloc de l'instrument plie", [] { Edition.InstrumentDeveloppe = false; }},
        {"verre de la premiere ligne du dispositif vide", [] { Dispositif.IndiceVert[2] = 0; }},
        {"instrument sans diametre", [] { Instrument.DiametreEntree = 0; }},
        {"calcul arrete", [] { Systeme.CalculInterrompu = true; }},
    };
    for (TTypeInstrument forme : FormesInstrument)
        for (bool dispositif : {false, true})
            for (const auto& v : variantes)
            {
                SCOPED_TRACE(NomTypeInstrument(forme) + (dispositif ? " avec dispositif, " : ", ") + v.Nom);
                OuvreBase(forme, dispositif);
                v.Change();
                RecalculeConception();
                const std::vector<std::string> premiere = ChampsEnregistrements();
                for (int fois = 0; fois < 2; ++fois)
                    RecalculeConception();
                EXPECT_EQ(Ecarts(ChampsEnregistrements(), premiere), "");
                if (v.Change == variantes[1].Change)
                {
                    // Folded or not, the same design computes the same.
                    Edition.InstrumentDeveloppe = true;
                    RecalculeConception();
                    EXPECT_EQ(Ecarts(ChampsEnregistrements(), premiere), "");
                }
            }
}

// A form chosen in the type list after a new design starts from its own values: nothing the blank sheet's refresh
// wrote stays in it, so that undo to its first record and a recovery give the design the user chose.
TEST_F(ConceptionDesEnregistrements, UneFormeChoisieSurLaPageViergeNeGardeRienDeLaPage)
{
    for (TTypeInstrument forme : FormesInstrument)
    {
        SCOPED_TRACE(NomTypeInstrument(forme));
        OuvreBase(T::Newton);
        CreeNouveauDocument();
        ConceptionRafraichie();
        ASSERT_TRUE(ChoisitTypeInstrument(NomTypeInstrument(forme)));
        const std::vector<std::string> choisie = EntiereRafraichie();
        Etat.Journal.Instantanes.clear();
        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        Edition.PositionJournal = 0;
        EXPECT_EQ(Ecarts(EntiereRafraichie(), choisie), "");
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        EXPECT_EQ(Ecarts(EntiereRafraichie(), choisie), "");
        OublieRecuperation();
    }
}

// A journal begun on a new design has no form before its type record: undo back before it gives the formless
// design, as its recovery does, not the form the design had when undone.
TEST_F(ConceptionDesEnregistrements, UnJournalCommenceSurUnNouveauDessinNAPasDeFormeAvantSonType)
{
    OuvreBase(T::Newton);
    CreeNouveauDocument();
    ConceptionRafraichie();
    Dispositif.EpaisseurDioptre[1] = 33.2;
    AjouteEnregistrement({SaisieEpaisseurDioptre, 1, "33.2"});
    const std::vector<std::string> sansForme = EntiereRafraichie();
    ASSERT_TRUE(ChoisitTypeInstrument(NomTypeInstrument(T::Gregory)));
    EntiereRafraichie();
    AnnulerExecute();
    EXPECT_EQ(Instrument.TypeInstrument, T::Aucun);
    EXPECT_EQ(Ecarts(EntiereRafraichie(), sansForme), "");
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Ecarts(EntiereRafraichie(), sansForme), "");
}

} // namespace
