// The frame of the commit: the dispatch on the field code, the every-other-time message with the refused field
// recorded, and the ending every call shares (undo position, box, commands, refresh).
#include "PortsEnregistres.h"

#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Valide.h"
#include "optics/GardeCalcul.h"
#include "optics/Initialisation.h"
#include "optics/Sentinelles.h"

#include <gtest/gtest.h>

namespace {

using enum TTypeInstrument;

class Commit : public SaisieForme
{
protected:
    void SetUp() override
    {
        SaisieForme::SetUp();
        ConstruitFormeValide(Newton);
    }
};

// A refused value changes nothing, the message toggle included: the same value refused again says why again.
TEST_F(Commit, ChaqueRefusDitPourquoiEtNeChangeRien)
{
    const TCopieCalcul avant;
    const bool messageRefusAffiche = EtatSaisie.MessageRefusAffiche;
    const std::size_t messages[] = {1, 2, 3};
    const TCodeSaisie refusee[] = {1, 1, 1};
    for (int essai = 0; essai < 3; ++essai)
    {
        SCOPED_TRACE(essai);
        Tape(SaisieDiametreEntreeNewton, 200, "0,5");
        EtatSaisie.CodeSaisieRefusee = AucuneSaisie; // consumed by the next-field routine after each attempt

        ValideSaisie();

        EXPECT_EQ(Appels.Messages.size(), messages[essai]);
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, refusee[essai]);
        EXPECT_EQ(Instrument.DiametreEntree, 200);
        EXPECT_EQ(EtatSaisie.Saisie.Texte, "200") << "the box shows the old value again";
        EXPECT_EQ(EtatSaisie.MessageRefusAffiche, messageRefusAffiche);
    }
    EXPECT_TRUE(Appels.Enregistrements.empty());
}

TEST_F(Commit, DeuxAvertissementsDUnCommitPartagentLaBascule)
{
    ConstruitFormeValide(Schmidt); // mirror 300
    Instrument.DiametreSecondaire = 400;
    Tape(SaisieDiametreEntreeSchmidt, 200, "350"); // under the obstruction and wider than the mirror

    ValideSaisie();

    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Titre, "Quivane - Saisie du diamètre du miroir principal");
    EXPECT_FALSE(EtatSaisie.MessageRefusAffiche) << "the second failing check is silent and clears the toggle";
    EXPECT_EQ(Instrument.DiametreEntree, 350) << "warnings keep the value";
}

TEST_F(Commit, SansChampOuvertSeuleLaFinTourne)
{
    for (const TCodeSaisie code : {AucuneSaisie, SaisieApresLecture, SaisieLongueurOndeRougeLame, TCodeSaisie{3}})
    {
        SCOPED_TRACE(code);
        InstallePortsEnregistres();
        Edition = TEtatEdition{};
        Tape(code, 0, "123");

        ValideSaisie();

        EXPECT_EQ(Instrument.DiametreEntree, 200);
        EXPECT_EQ(Instrument.FocalePrimaire, 1000);
        EXPECT_TRUE(Appels.Enregistrements.empty());
        EXPECT_FALSE(Edition.DocumentModifie);
        EXPECT_EQ(Appels.Rafraichissements, 1);
        EXPECT_FALSE(EtatSaisie.Saisie.Visible);
    }
}

TEST_F(Commit, ValeurAccepteeFinitLeJournalEtActiveAnnuler)
{
    Systeme.CalculEchoue = true;
    Edition.PositionJournal = 3;
    Tape(SaisieDiametreEntreeNewton, 200, "210");

    ValideSaisie();

    EXPECT_FALSE(Systeme.CalculEchoue);
    EXPECT_TRUE(Edition.AMettreAJour);
    EXPECT_EQ(Edition.PositionJournal, 1) << "the document is the whole journal";
    EXPECT_EQ(Appels.Commandes[TCommandeEdition::Annuler], true);
    EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
    EXPECT_FALSE(EtatSaisie.Saisie.Visible);
    EXPECT_EQ(Appels.Rafraichissements, 1);
}

// A commit that journals nothing, the value unchanged or refused, keeps the undo position: a later change cuts the
// journal there, after the design shown.
TEST_F(Commit, ValeurInchangeeOuRefuseeGardeLaPositionDuJournal)
{
    for (const char* texte : {"200,0", "0,5"})
    {
        SCOPED_TRACE(texte);
        InstallePortsEnregistres();
        Edition = TEtatEdition{};
        Edition.PositionJournal = 3;
        // A refresh still due, from the undo that left the position there, is no record of this commit.
        Edition.AMettreAJour = true;
        Tape(SaisieDiametreEntreeNewton, 200, texte);

        ValideSaisie();

        EXPECT_EQ(Edition.PositionJournal, 3);
        EXPECT_FALSE(Edition.DocumentModifie);
        EXPECT_TRUE(Appels.Enregistrements.empty());
        EXPECT_FALSE(Appels.Commandes.contains(TCommandeEdition::Annuler));
    }
}

TEST_F(Commit, BoiteDejaCacheeGardeLeCode)
{
    Tape(SaisieLongueurOndeVerte, 0, "");
    EtatSaisie.Saisie.Visible = false; // the wavelength list is in use
    static int lignesAppliquees = 0;
    lignesAppliquees = 0;
    PortsEdition.AppliqueLongueurOnde = [] { ++lignesAppliquees; };

    ValideSaisie();

    EXPECT_EQ(lignesAppliquees, 1);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieLongueurOndeVerte);
    EXPECT_FALSE(Edition.DocumentModifie);
}

TEST_F(Commit, CelluleDeTableauVaASaRegle)
{
    ConstruitFormeValide(TTypeInstrument::Lunette);
    Edition.Cellule.PlaceLigne(1);
    Tape(SaisieDiametreGroupe, Groupe.DiametreGroupe[1], "12");

    ValideSaisie();

    EXPECT_EQ(Groupe.DiametreGroupe[1], 12);
    EXPECT_NE(Instrument.DiametreEntree, 12);
}

struct TCasPlacement
{
    const char* Nom;
    bool PremiereLigne;
    bool DerniereEpaisseurInfinie;
    bool InstrumentValide;
    bool Avant;
    bool Remplace;
    bool Apres;
};

TEST_F(Commit, CommandesDePlacementSuiventLeDispositif)
{
    const TCasPlacement cas[] = {
        {"SansDispositifInstrumentInvalide", false, false, false, false, false, false},
        {"SansDispositifInstrumentValide", false, false, true, false, true, false},
        {"DispositifFocal", true, false, false, true, true, true},
        {"DispositifAfocal", true, true, true, true, true, false},
    };
    for (const TCasPlacement& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        InstallePortsEnregistres();
        InitialiseDispositif();
        if (c.PremiereLigne)
        {
            Dispositif.RayonDioptre[1] = 100;
            Dispositif.EpaisseurDioptre[1] = c.DerniereEpaisseurInfinie ? EpaisseurInfinie : 50;
        }
        Validite.InstrumentValide = c.InstrumentValide;
        Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
        Tape(SaisieDiametreEntreeNewton, 200, "200");

        ValideSaisie();

        EXPECT_EQ(Appels.Commandes[TCommandeEdition::PlacerAvantDispo], c.Avant);
        EXPECT_EQ(Appels.Commandes[TCommandeEdition::RemplaceDispo], c.Remplace);
        EXPECT_EQ(Appels.Commandes[TCommandeEdition::PlacerApresDispo], c.Apres);
    }
}

TEST_F(Commit, TitreDuDispositifJournaliseEnTexte)
{
    EtatSaisie.TexteAvantSaisie = "Ancien";
    Tape(SaisieTitreDispositif, 0, "Correcteur 2");

    ValideSaisie();

    EXPECT_EQ(Dispositif.TitreDispositif, "Correcteur 2");
    EXPECT_EQ(Edition.Cellule.Table(), TTableEditee::Dispositif);
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, SaisieTitreDispositif);
    EXPECT_EQ(Appels.Enregistrements[0].Valeur, "Correcteur 2");
}

// The device's first row an eyepiece's field stop, the medium behind it named as the formula names it, its cell open.
void OuvreDiaphragmeDeChamp()
{
    Dispositif.NombreDioptres = 2;
    Dispositif.RayonDioptre[1] = RayonDiaphragme;
    Dispositif.MatiereDioptre[2] = "Air - Diaphragme de champ";
    Edition.Cellule.Place(TTableEditee::Dispositif, 1);
    OuvreSaisieRayonDioptre();
}

// A text left as its opener put it in the box is no edit, whatever it reads: it is not checked, nothing is stored or
// journaled and the document stays unmodified, where a commit of the same value typed would refuse it, round it or
// store it again.
TEST_F(Commit, UnTexteLaisseCommeIlSOuvreNEstNiRefuseNiStocke)
{
    const struct
    {
        const char* Nom;
        void (*Ouvre)();
        bool (*Garde)();
    } cas[] = {
        {"diaphragme de champ", OuvreDiaphragmeDeChamp,
         [] {
             return EstDiaphragme(Dispositif.RayonDioptre[1]) &&
                    Dispositif.MatiereDioptre[2] == "Air - Diaphragme de champ";
         }},
        {"titre du dispositif, que le tableau du dispositif suit",
         [] {
             Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
             OuvreSaisieTitreDispositif();
         },
         [] { return Edition.Cellule.Table() == TTableEditee::Dispositif; }},
        {"focale plus fine que son texte",
         [] {
             Instrument.FocalePrimaire = 1000.04;
             OuvreValeurFiche(TValeurFiche::FocalePrimaire);
         },
         [] { return Instrument.FocalePrimaire == 1000.04; }},
        {"trou que sa regle refuserait",
         [] {
             ConstruitFormeValide(Cassegrain);
             Instrument.DiametreTrouCentral = 0.6 * Instrument.DiametreEntree;
             OuvreValeurFiche(TValeurFiche::DiametreTrouCentral);
         },
         [] { return Instrument.DiametreTrouCentral == 0.6 * Instrument.DiametreEntree; }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ConstruitFormeValide(Newton);
        InstallePortsEnregistres();
        Edition = TEtatEdition{};
        c.Ouvre();
        ASSERT_TRUE(EtatSaisie.Saisie.Visible);
        const TCodeSaisie code = EtatSaisie.CodeSaisie;
        ASSERT_NE(code, AucuneSaisie);

        ValideSaisie();

        EXPECT_TRUE(Appels.Messages.empty());
        EXPECT_TRUE(Appels.Enregistrements.empty());
        EXPECT_FALSE(Edition.DocumentModifie);
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, AucuneSaisie);
        EXPECT_TRUE(c.Garde());
        EXPECT_FALSE(EtatSaisie.Saisie.Visible);
        EXPECT_EQ(Appels.Rafraichissements, 1);
    }
}

// What the user types is read as ever: the stop's own text typed over a radius is no number, and the stop's word typed
// over a stop stores the stop again, the medium behind it taken from the one in front.
TEST_F(Commit, UnTexteTapeResteLu)
{
    Dispositif.NombreDioptres = 2;
    Dispositif.RayonDioptre[1] = 50;
    Edition.Cellule.Place(TTableEditee::Dispositif, 1);
    OuvreSaisieRayonDioptre();
    EtatSaisie.Saisie.Texte = "Diaph.";
    ValideSaisie();
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Texte, "\"Diaph.\" n'est pas un nombre.");
    EXPECT_EQ(Dispositif.RayonDioptre[1], 50);

    InstallePortsEnregistres();
    OuvreDiaphragmeDeChamp();
    EtatSaisie.Saisie.Texte = "Diaph";
    ValideSaisie();
    EXPECT_TRUE(Appels.Messages.empty());
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, SaisieRayonDioptre);
    EXPECT_EQ(Dispositif.MatiereDioptre[2], "Air - Diaphragme");
}

// The commit a command that replaces the design begins with leaves no box open, whatever it found in it, and no
// refused field to come back to; it stores what it would store.
TEST_F(Commit, AvantUneCommandeLaBoiteSeFermeQuoiQuIlAdvienne)
{
    const struct
    {
        const char* Tape;
        std::size_t Messages;
        double Diametre;
    } cas[] = {{"abc", 1, 200}, {"0,5", 1, 200}, {"210", 0, 210}, {nullptr, 0, 200}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Tape != nullptr ? c.Tape : "inchange");
        ConstruitFormeValide(Newton);
        InstallePortsEnregistres();
        EtatSaisie.MessageRefusAffiche = false;
        OuvreSaisieDiametreEntree();
        if (c.Tape != nullptr)
            EtatSaisie.Saisie.Texte = c.Tape;

        ValideEtFermeSaisie();

        EXPECT_EQ(Appels.Messages.size(), c.Messages);
        EXPECT_EQ(Instrument.DiametreEntree, c.Diametre);
        EXPECT_FALSE(EtatSaisie.Saisie.Visible);
        EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, AucuneSaisie);
    }
    // With no box open there is nothing to commit.
    InstallePortsEnregistres();
    ValideEtFermeSaisie();
    EXPECT_EQ(Appels.Rafraichissements, 0);
}

} // namespace
