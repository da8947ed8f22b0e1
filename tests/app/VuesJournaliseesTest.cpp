// Looking at the design never costs an edit: the star views' zooms, the field analysis's zooms and the lens-device
// section's rays button cut no record that redo would replay and take no undo press, while undo, redo and recovery
// show the views as the user last set them. A typed image distance and the field-analysis dialog stay undo steps.
#include "JournalTest.h"

#include "app/AnnulerRefaire.h"
#include "app/Rejeu.h"
#include "app/Vues.h"
#include "dialogs/ChampCalcul.h"
#include "editing/ClicsFiche.h"

#include <gtest/gtest.h>

namespace {

// A look at the design: the view it is taken in, its command, and the setting the command changes.
struct TRegard
{
    const char* Nom;
    TBoutonVue Bouton;
    void (*Commande)();
    std::int32_t (*Reglage)();
};

// Each changes its setting at every press from the test design's.
const TRegard Regards[] = {
    {"zoom des six etoiles", TBoutonVue::Etoiles, ZoomArriereExecute, [] { return Reglages.ZoomEtoileMultiple; }},
    {"zoom de l'etoile unique", TBoutonVue::Unique, ZoomArriereExecute, [] { return Reglages.ZoomEtoileUnique; }},
    {"zoom du champ", TBoutonVue::Champ, ZoomMoinsExecute, [] { return Reglages.AmplitudeChamp; }},
    {"rayons du dispositif", TBoutonVue::Dispositif, FicheBoutonRayonsClick,
     [] { return static_cast<std::int32_t>(Reglages.RayonsLumineuxTraces); }},
};

class VuesJournalisees : public JournalTest
{
protected:
    // The look taken in its view, then the sheet shown again; the setting it left.
    static std::int32_t Regarde(const TRegard& regard)
    {
        EnfonceSeul(regard.Bouton);
        Etat.VueCourante = VueDuBouton(regard.Bouton);
        regard.Commande();
        Etat.BoutonsVue = {};
        Etat.VueCourante = TVue::Tableau;
        return regard.Reglage();
    }

    static double Secondaire()
    {
        ConceptionRafraichie();
        return Instrument.DiametreSecondaire;
    }

    // The records undo and redo move through, and the undo position.
    static std::pair<std::int32_t, std::int32_t> Pas()
    {
        return {Etat.Journal.NombreEnregistrementsJournal, Edition.PositionJournal};
    }
};

}

// The secondary typed, undone, then each look: redo still brings the value back, undo right after a look undoes the
// value, and the look stays as last set through both and through a recovery.
TEST_F(VuesJournalisees, UnRegardNeCoupeNiNAnnuleRien)
{
    for (const TRegard& regard : Regards)
    {
        SCOPED_TRACE(regard.Nom);
        OuvreBase(TTypeInstrument::Cassegrain);
        const double avant = Secondaire();
        Modifie(SaisieDiametreSecondaireCassegrain, avant + 2);
        ASSERT_EQ(Secondaire(), avant + 2);
        AnnulerExecute();
        ASSERT_EQ(Secondaire(), avant);
        const auto pas = Pas();

        const std::int32_t premier = Regarde(regard);
        EXPECT_EQ(Pas(), pas);
        RetablirExecute();
        EXPECT_EQ(Secondaire(), avant + 2);
        EXPECT_EQ(regard.Reglage(), premier);

        const std::int32_t deuxieme = Regarde(regard);
        EXPECT_NE(deuxieme, premier);
        AnnulerExecute();
        EXPECT_EQ(Secondaire(), avant);
        EXPECT_EQ(regard.Reglage(), deuxieme);

        const std::int32_t troisieme = Regarde(regard);
        EXPECT_NE(troisieme, deuxieme);
        RetablirExecute();
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        EXPECT_EQ(Secondaire(), avant + 2);
        EXPECT_EQ(regard.Reglage(), troisieme);
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 1);
    }
}

// A change that also sets a view's setting stays an undo step, looks before and after it kept in their turn: undone,
// the setting is the look's before it; redone, the change's; a look after it stays through undo.
TEST_F(VuesJournalisees, LeDialogueDuChampEtLaDistanceDeLImageRestentDesEtapes)
{
    const struct
    {
        const char* Nom;
        TRegard Regard;
        void (*Change)();
        double (*Valeur)();
    } cas[] = {
        {"dialogue de l'analyse du champ", Regards[2],
         [] {
             const TReglagesChamp avant = LitReglagesChamp();
             Reglages.AmplitudeChamp = 60;
             Reglages.RayonChampAngulaire = 45;
             TermineConfigChamp(avant);
         },
         [] { return static_cast<double>(Reglages.RayonChampAngulaire); }},
        {"distance de l'image tapee sans les rayons", Regards[3],
         [] {
             Reglages.RayonsLumineuxTraces = false;
             Reglages.DistanceAxeImage = 3.5;
             AjouteEnregistrement({SaisieDistanceAxeImage, 0, FormateGeneral(3.5)});
         },
         [] { return Reglages.DistanceAxeImage; }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Cassegrain);
        ConceptionRafraichie();
        const double avant = c.Valeur();
        const std::int32_t regard = Regarde(c.Regard);
        const std::int32_t nombre = Etat.Journal.NombreEnregistrementsJournal;
        c.Change();
        ConceptionRafraichie();
        ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, nombre + 1);
        const double change = c.Valeur();
        const std::int32_t reglageChange = c.Regard.Reglage();
        ASSERT_NE(reglageChange, regard);

        AnnulerExecute();
        ConceptionRafraichie();
        EXPECT_EQ(c.Valeur(), avant);
        EXPECT_EQ(c.Regard.Reglage(), regard);
        RetablirExecute();
        ConceptionRafraichie();
        EXPECT_EQ(c.Valeur(), change);
        EXPECT_EQ(c.Regard.Reglage(), reglageChange);

        const std::int32_t apres = Regarde(c.Regard);
        AnnulerExecute();
        ConceptionRafraichie();
        EXPECT_EQ(c.Valeur(), avant);
        EXPECT_EQ(c.Regard.Reglage(), apres);
    }
}

// A change after an undo cuts the undone records, not the looks taken meanwhile: undone in turn, it leaves them as
// set. A journal file written whole again after an undo (here after a failed write) keeps the looks and the undo
// position, which a recovery then finds.
TEST_F(VuesJournalisees, LesRegardsSurviventALaCoupeEtAuJournalReecrit)
{
    const TRegard& zoom = Regards[0];
    OuvreBase(TTypeInstrument::Cassegrain);
    const double avant = Secondaire();
    Modifie(SaisieDiametreSecondaireCassegrain, avant + 2);
    AnnulerExecute();
    const std::int32_t regard = Regarde(zoom);
    Modifie(SaisieDiametreSecondaireCassegrain, avant + 4);
    ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
    AnnulerExecute();
    EXPECT_EQ(Secondaire(), avant);
    EXPECT_EQ(zoom.Reglage(), regard);

    Etat.Journal.FichierAJour = false;
    const std::int32_t dernier = Regarde(zoom);
    const std::vector<std::string> lignes = LignesJournal();
    ASSERT_GE(lignes.size(), 3u);
    EXPECT_EQ(std::vector(lignes.end() - 3, lignes.end()),
              (std::vector<std::string>{std::to_string(CodeJournalPositionAnnulation), "1", "0"}));
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Secondaire(), avant);
    EXPECT_EQ(zoom.Reglage(), dernier);
}

// A journal written before the zooms became looks still replays its zoom records as the undo steps they were there.
TEST_F(VuesJournalisees, UnZoomDUnJournalAncienResteUneEtape)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    const std::int32_t depart = Reglages.ZoomEtoileMultiple;
    AjouteEnregistrement({CodeJournalZoomEtoiles, IndexZoomEtoileMultiple, "128"});
    Modifie(SaisieDiametreEntreeNewton, 250);
    ConceptionRafraichie();
    AnnulerExecute();
    EXPECT_EQ(Reglages.ZoomEtoileMultiple, 128);
    AnnulerExecute();
    EXPECT_EQ(Reglages.ZoomEtoileMultiple, depart);
    RetablirExecute();
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Reglages.ZoomEtoileMultiple, 128);
    EXPECT_NE(Instrument.DiametreEntree, 250);
}

// In a long session with looks between the edits and changes of the same settings, an undo from the snapshots the replays kept gives the design and
// the views a replay from the first record gives.
TEST_F(VuesJournalisees, UnRetourDepuisUnInstantaneDonneLesRegardsDuRejeuComplet)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    for (int k = 0; k < 3 * IntervalleInstantanes; ++k)
    {
        Modifie(SaisieDiametreEntreeNewton, 200 + k % 40);
        ConceptionRafraichie();
        if (k % 3 == 0)
            Regarde(Regards[3]);
        if (k % 4 == 0)
            Regarde({"zoom du champ", TBoutonVue::Champ, k % 8 == 0 ? ZoomMoinsExecute : ZoomPlusExecute,
                     Regards[2].Reglage});
        // Changes that set the same settings as the looks, which only the order of the records tells apart.
        if (k % 7 == 0)
        {
            const TReglagesChamp avant = LitReglagesChamp();
            Reglages.AmplitudeChamp = k % 14 == 0 ? 150 : 60;
            TermineConfigChamp(avant);
            Reglages.RayonsLumineuxTraces = k % 14 == 0;
            AjouteEnregistrement({SaisieDistanceAxeImage, k % 14 == 0 ? 1 : 0, std::to_string(k % 5)});
        }
    }
    ASSERT_FALSE(Etat.Journal.Instantanes.empty());
    const auto vue = [] {
        std::vector<std::string> t = ConceptionRafraichie();
        t.push_back("zooms " + std::to_string(Reglages.ZoomEtoileMultiple) + " " +
                    std::to_string(Reglages.ZoomEtoileUnique));
        return t;
    };
    while (Edition.PositionJournal == 0 || Edition.PositionJournal > IntervalleInstantanes / 2)
    {
        AnnulerExecute();
        SCOPED_TRACE(Edition.PositionJournal);
        const std::vector<std::string> depuisInstantane = vue();
        const std::vector<TInstantane> instantanes = Etat.Journal.Instantanes;
        Etat.Journal.Instantanes.clear();
        RejoueJournal();
        EXPECT_EQ(Ecarts(vue(), depuisInstantane), "");
        Etat.Journal.Instantanes = instantanes;
    }
}

// The design file keeps the field analysis's scale, not the star views' zooms: after a change of scale no undo gives
// back the design saved, after a zoom the undo to it does.
TEST_F(VuesJournalisees, SeulLeRegardQueLeFichierGardeModifieLeDocument)
{
    for (const auto& [regard, modifie] : {std::pair{Regards[0], false}, std::pair{Regards[2], true}})
    {
        SCOPED_TRACE(regard.Nom);
        OuvreBase(TTypeInstrument::Cassegrain);
        Modifie(SaisieDiametreEntreeNewton, 250);
        ConceptionRafraichie();
        Regarde(regard);
        AnnulerExecute();
        EXPECT_EQ(Edition.DocumentModifie, modifie);
        RetablirExecute();
        EXPECT_TRUE(Edition.DocumentModifie);
    }
}
