// The erase commands: what each clears and keeps, the one journal record each leaves, undo in one step, and the
// save question that can stop them.
#include "JournalTest.h"

#include "app/AnnulerRefaire.h"
#include "app/Effacement.h"
#include "app/Etat.h"
#include "app/Vues.h"

#include <functional>

namespace {

class Effacement : public JournalTest
{
protected:
    // The last record of the journal file.
    std::vector<std::string> DernierEnregistrement() const
    {
        const std::vector<std::string> lignes = LignesJournal();
        return lignes.size() < 3 ? lignes : std::vector<std::string>(lignes.end() - 3, lignes.end());
    }
};

}

// The indices erase is answered Non to the save question here, so it goes ahead without saving and
// leaves one undoable step.
TEST_F(Effacement, EffacerLesIndicesGardeLaGeometrieEtLAirDevantPuisAnnulerLesRamene)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    // Marking the document modified is what makes the erase ask the save question at all; the
    // EffacerDispo test shows that an unmodified document is erased without one.
    Edition.DocumentModifie = true;
    Services.Question.Repond(ReponseNon);
    EffacerIndicesExecute();
    ASSERT_EQ(Services.Question.Posees.size(), 1u);

    const TDioptre& d = Dispositif;
    // The geometry survives: both surfaces keep the radii, thicknesses and diameters of the base
    // Cassegrain.
    EXPECT_EQ(d.NombreDioptres, 2);
    EXPECT_EQ((std::vector<double>{d.RayonDioptre[1], d.EpaisseurDioptre[1], d.DiametreDioptre[1], d.RayonDioptre[2],
                                   d.EpaisseurDioptre[2], d.DiametreDioptre[2]}),
              (std::vector<double>{50, 5, 30, -50, 48, 30}));
    // Air in front of the first surface at the lines C, e and F'.
    EXPECT_EQ((std::vector<float>{d.IndiceRouge[1], d.IndiceVert[1], d.IndiceBleu[1]}),
              (std::vector<float>{1.000276f, 1.000278f, 1.00028f}));
    // Every slot from the second up to NombreMaxDioptres + 1 is checked, one past the maximum
    // count, so the whole index and material tables are cleared and not only the two surfaces in
    // use.
    for (std::size_t e = 2; e <= NombreMaxDioptres + 1; ++e)
    {
        SCOPED_TRACE(e);
        EXPECT_EQ((std::vector<float>{d.IndiceRouge[e], d.IndiceVert[e], d.IndiceBleu[e]}),
                  (std::vector<float>{0, 0, 0}));
        EXPECT_EQ(d.MatiereDioptre[e], "");
    }
    // The count of two and the last record, the lines -16, 0, 0, show that the erase adds exactly
    // one record.
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
    EXPECT_EQ(DernierEnregistrement(), (std::vector<std::string>{"-16", "0", "0"}));

    // One undo steps the journal position back from 2 to 1 and brings back the BK7 indices of the
    // second surface together with the material name.
    AnnulerExecute();
    EXPECT_EQ(Edition.PositionJournal, 1);
    EXPECT_EQ((std::vector<float>{d.IndiceRouge[2], d.IndiceVert[2], d.IndiceBleu[2]}),
              (std::vector<float>{1.51432f, 1.51872f, 1.52283f}));
    EXPECT_EQ(d.MatiereDioptre[2], "BK7");

    // Redone, then erased again: nothing more to clear, nothing recorded.
    RetablirExecute();
    // On already cleared indices the erase still asks the question, but neither the record count
    // nor the position moves past 2.
    Services.Question.Repond(ReponseNon);
    EffacerIndicesExecute();
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
    EXPECT_EQ(Edition.PositionJournal, 2);
}

TEST_F(Effacement, UneQuestionAbandonneeNEffaceRienNiNeJournalise)
{
    // Each case pairs an erase command with the answer to its save question; SaveAsAbandonne marks
    // the case where Oui leads to a Save as dialog that is then cancelled.
    struct TCas
    {
        const char* Nom;
        std::function<void()> Commande;
        TReponse Reponse;
        bool SaveAsAbandonne;
    };
    const std::vector<TCas> cas = {
        {"indices, Annuler", EffacerIndicesExecute, ReponseAnnuler, false},
        {"dispositif, Annuler", EffacerDispoExecute, ReponseAnnuler, false},
        {"dispositif, Oui puis nom abandonne", EffacerDispoExecute, ReponseOui, true},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Cassegrain);
        // The diameter goes from 200 to 230, which both marks the document modified and gives the
        // undo at the end of the loop something to take back.
        Modifie(SaisieDiametreEntreeNewton, 230);
        // Without a document path, answering Oui has to go through Save as, which is the only
        // route the third case can abandon.
        Etat.CheminDocument.clear();
        const auto avant = ConceptionRafraichie();
        const auto journal = LignesJournal();
        Services.Question.Repond(c.Reponse);
        if (c.SaveAsAbandonne)
            Services.DialoguesFichier.RepondEnregistreSous(std::nullopt);
        c.Commande();
        // Ecarts returns an empty string when the two refreshed designs do not differ.
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), avant), "");
        EXPECT_EQ(LignesJournal(), journal);
        // Undo takes back the change before the abandoned command.
        AnnulerExecute();
        EXPECT_EQ(Instrument.DiametreEntree, 200);
        // The position is reset before the next case reopens the base.
        Edition.PositionJournal = 0;
    }
}

TEST_F(Effacement, EffacerLeDispositifDansSaVueGardeLesNomsEtMontreLInstrument)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    EnfonceSeul(TBoutonVue::Dispositif);
    Etat.VueCourante = TVue::Dispositif;
    // Both the document path and the save name must survive the erase, as checked further down.
    Etat.NomEnregistrement = Chemin("base.qvd");
    // Nothing changed since the file was read: no question.
    EffacerDispoExecute();
    EXPECT_TRUE(Services.Question.Posees.empty());
    // The device is reduced to a single empty line.
    EXPECT_EQ(Dispositif.NombreDioptres, 1);
    EXPECT_TRUE(EstLigneVide(1));
    // Erasing from the device view switches to the instrument view and leaves only the first view
    // button pressed.
    EXPECT_EQ(Etat.VueCourante, TVue::Instrument);
    EXPECT_EQ(Etat.BoutonsVue, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(Etat.CheminDocument, Chemin("base.qvd"));
    EXPECT_EQ(Etat.NomEnregistrement, Chemin("base.qvd"));
    // The erase itself marks the document modified even though it asked nothing.
    EXPECT_TRUE(Edition.DocumentModifie);
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
    EXPECT_EQ(DernierEnregistrement(), (std::vector<std::string>{"-17", "0", "0"}));
}

TEST_F(Effacement, EffacerLInstrumentSansQuestionEtRetablirLEffaceEncore)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Edition.DocumentModifie = true;
    // The instrument erase asks nothing even though the document is modified.
    EffacerInstrumentExecute();
    EXPECT_TRUE(Services.Question.Posees.empty());
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Aucun);
    EXPECT_EQ(DernierEnregistrement(), (std::vector<std::string>{"-15", "0", "0"}));
    AnnulerExecute();
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Cassegrain);
    EXPECT_EQ(Instrument.DiametreEntree, 200);
    RetablirExecute();
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Aucun);
    // Redo clears the instrument again but leaves the device's two surfaces, so the instrument
    // erase does not touch the geometry.
    EXPECT_EQ(Dispositif.NombreDioptres, 2);
}

TEST_F(Effacement, EffacerLInstrumentRelitLesIndicesDuDispositifAuxRaiesParDefaut)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    const TLongueursOnde parDefaut = LongueursOnde;
    // Moving the red and blue lines away from the defaults changes the indices the device reads,
    // which the erase then has to read again.
    ChoisitLigne(TTableEditee::Dispositif, SaisieLongueurOndeRouge, 5);
    ChoisitLigne(TTableEditee::Dispositif, SaisieLongueurOndeBleue, 20);
    // Typed by hand at a line the erase keeps: it stays.
    Dispositif.IndiceVert[2] = 1.7f;
    // The record makes the hand-typed index part of the journal, so undo and redo replay it along
    // with the erase.
    AjouteEnregistrement({SaisieIndiceVert, 1, FormateGeneral(1.7f)});
    ConceptionRafraichie();

    EffacerInstrumentExecute();

    EXPECT_EQ(LongueursOnde.LongueurOndeRouge, parDefaut.LongueurOndeRouge);
    EXPECT_EQ(LongueursOnde.LongueurOndeBleue, parDefaut.LongueurOndeBleue);
    const TCatalogueLu catalogue = CatalogueEssai();
    const TMatiereCatalogue& bk7 = catalogue.Matieres[0];
    // The expected index is the BK7 catalogue line at a given wavelength, which is the glass of
    // the second surface in the base design.
    const auto indice = [&bk7](TLongueurOnde ligne) {
        return static_cast<float>(LitNombre(bk7.Lignes[static_cast<std::size_t>(ligne)], PolitiqueDialogue));
    };
    EXPECT_EQ(Dispositif.IndiceRouge[2], indice(parDefaut.LongueurOndeRouge));
    EXPECT_EQ(Dispositif.IndiceBleu[2], indice(parDefaut.LongueurOndeBleue));
    EXPECT_EQ(Dispositif.IndiceVert[2], 1.7f);
    const auto effacee = ConceptionRafraichie();

    // Undone and redone, the erase reads the same indices again.
    AnnulerExecute();
    // Undo restores the red line chosen at 5.
    EXPECT_EQ(LongueursOnde.LongueurOndeRouge, 5);
    RetablirExecute();
    // After redo the whole refreshed design matches the one taken right after the erase.
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), effacee), "");
}
