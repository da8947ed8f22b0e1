// The focus searches hold the lens device to what the design's file holds: a search that would end past the file's
// bound ends as a failed one, whatever change led there, and the design saved then reopens and saves to the same
// bytes. A change that finds a failed computation starts it again, so that the design shown is the one its file gives
// when reopened, and undo, redo and a recovery give it too.
#include "JournalTest.h"

#include "app/AnnulerRefaire.h"
#include "app/CommandesFichier.h"
#include "app/Formules.h"
#include "app/Outils.h"
#include "app/Rafraichissement.h"
#include "dialogs/PositionCalcul.h"
#include "editing/OuvreCellules.h"
#include "editing/Valide.h"
#include "optics/BornesFichier.h"
#include "optics/PrepareSysteme.h"
#include "optics/Sentinelles.h"
#include "support/Verres.h"

#include <algorithm>
#include <functional>

namespace {

class RechercheTenue : public JournalTest
{
protected:
    // The design saved, opened again as a new start opens it, and saved again: both files, and whether the reopened
    // design's search failed.
    struct TRelecture
    {
        std::string Enregistree;
        std::string Resauvee;
        bool Relisible = false;
        bool EchecRelu = false;
    };
    TRelecture Relit()
    {
        TRelecture r;
        const std::string premier = Chemin("premier.qvd");
        const std::string second = Chemin("second.qvd");
        Etat.CheminDocument = premier;
        EXPECT_TRUE(EcritFichierConception());
        r.Enregistree = Octets(premier);
        r.Relisible = ConceptionRelisible(premier);
        ReinitialiseEtat();
        Etat.CheminDocument.clear();
        Etat.Lecture.NouveauJournal = true;
        if (!Ouvre(premier))
            return r;
        ConceptionRafraichie();
        r.EchecRelu = Systeme.CalculEchoue;
        Etat.CheminDocument = second;
        EXPECT_TRUE(EcritFichierConception());
        r.Resauvee = Octets(second);
        return r;
    }
};

// A lens, a long gap of air, a plane face in the air and the image 48 mm behind the last: the gap and the plane's
// thickness are what make the device long.
void DispositifLong(double espace)
{
    LigneDispositif(1, 50, 5, 30, BK7);
    LigneDispositif(2, -50, espace, 30, Air);
    LigneDispositif(3, RayonPlan, 5, 30, Air);
    LigneDispositif(4, RayonPlan, 48, 30, Air);
    Dispositif.NombreDioptres = 4;
    Dispositif.TitreDispositif = "Long";
}

// The lens alone, its image this far behind it.
void LentilleLoinDeLImage(double derniere)
{
    PoseLentilleBK7();
    Dispositif.EpaisseurDioptre[2] = derniere;
}

// The search started this near the focus finds the root that puts the device its length in front of it.
void DepartProche()
{
    Systeme.DecalageFoyerInitial = 20;
}

// A value typed in a device row's thickness and committed.
void TapeEpaisseur(int ligne, const char* texte)
{
    Edition.Cellule.Place(TTableEditee::Dispositif, ligne);
    OuvreCellule(SaisieEpaisseurDioptre);
    EtatSaisie.Saisie.Texte = texte;
    ValideSaisie();
}

void DecalagePosition(const char* texte)
{
    const TPositionDispositif avant = LitPositionDispositif();
    EXPECT_EQ(StockePositionTapee(TValeurPosition::DecalageFoyerInitial, texte), TPositionTapee::Stockee);
    TerminePosition(avant);
}

// Each way to a search that would end past the file's bound, beside the same way to an ordinary focus.
TEST_F(RechercheTenue, UneRechercheQuiFiniraitHorsDuFichierEchoue)
{
    struct TCas
    {
        const char* Nom;
        std::function<void()> Base; // the design saved and opened before the change
        std::function<void()> Change;
        bool Echoue;
    };
    const auto base = [](std::function<void()> dispositif, bool departProche = false) {
        return [dispositif, departProche] {
            dispositif();
            if (departProche)
                DepartProche();
        };
    };
    const auto homothetie = [](float c) {
        return [c] { EXPECT_FALSE(ExecuteHomothetie(c, {false, true}).has_value()); };
    };
    // The design was just opened: nothing to save first.
    const auto barlowDerriere = [this] {
        Services.Question.Repond(ReponseNon);
        BarlowExecute();
    };
    const TCas cas[] = {
        {"homothetie du dispositif x99,9", base([] { DispositifLong(9999); }, true), homothetie(99.9f), true},
        {"homothetie du dispositif x50", base([] { DispositifLong(9999); }, true), homothetie(50), false},
        {"Barlow derriere un dispositif d'un kilometre", base([] { LentilleLoinDeLImage(999999); }), barlowDerriere,
         true},
        {"Barlow derriere un dispositif plus court", base([] { LentilleLoinDeLImage(999000); }), barlowDerriere, false},
        {"decalage de depart de 20", base([] { DispositifLong(999999); }), [] { DecalagePosition("20"); }, true},
        {"decalage de depart de 1000", base([] { DispositifLong(999999); }), [] { DecalagePosition("1000"); }, false},
        {"epaisseur tapee 9999", base([] { DispositifLong(990000); }, true), [] { TapeEpaisseur(3, "9999"); }, true},
        {"epaisseur tapee 5000", base([] { DispositifLong(990000); }, true), [] { TapeEpaisseur(3, "5000"); }, false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::SchmidtCassegrain, false, [] {});
        c.Base();
        Etat.CheminDocument = Chemin("long.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        Etat.Lecture.NouveauJournal = true;
        ASSERT_TRUE(Ouvre(Chemin("long.qvd")));
        ConceptionRafraichie();
        ASSERT_FALSE(Systeme.CalculEchoue);
        c.Change();
        ConceptionRafraichie();
        EXPECT_EQ(Systeme.CalculEchoue, c.Echoue);
        EXPECT_TRUE(PositionTenueParFichier(Systeme.DistanceFoyerDioptre));
        if (c.Echoue)
        {
            EXPECT_EQ(Systeme.DistanceFoyerDioptre, Systeme.DistanceFoyerDioptreDepart);
        }
        const TRelecture r = Relit();
        EXPECT_TRUE(r.Relisible);
        EXPECT_EQ(r.EchecRelu, c.Echoue);
        // A failed search leaves its start, which the reopened search gives up on again; a focus found may move
        // within the search's tolerance.
        if (c.Echoue)
        {
            EXPECT_EQ(r.Resauvee, r.Enregistree);
        }
    }
}

// A device file whose gap its file holds, placed on a Ritchey-Chretien, then a Barlow behind it: the search fails
// live, and fails again on the design reopened, instead of ending there past what the file holds.
TEST_F(RechercheTenue, UnDispositifLuPuisUneBarlowEchouentALaRelectureAussi)
{
    OuvreBase(TTypeInstrument::RitcheyChretien, false);
    const std::string dispositif = Chemin("dispositif.qvd");
    {
        const TNomsDocument noms = NomsDocument();
        const TDioptre avant = Dispositif;
        LentilleLoinDeLImage(999999);
        Etat.CheminDocument = dispositif;
        ASSERT_TRUE(EcritFichierConception());
        Dispositif = avant;
        RemetNomsDocument(noms);
    }
    Services.DialoguesFichier.RepondOuvre(dispositif);
    RemplaceDispoExecute();
    ConceptionRafraichie();
    ASSERT_EQ(Dispositif.EpaisseurDioptre[2], 999999);
    Services.Question.Repond(ReponseNon);
    Services.Question.Repond(ReponseNon);
    BarlowExecute();
    ConceptionRafraichie();
    EXPECT_TRUE(Systeme.CalculEchoue);
    const TRelecture r = Relit();
    EXPECT_TRUE(r.Relisible);
    EXPECT_TRUE(r.EchecRelu);
    EXPECT_EQ(r.Resauvee, r.Enregistree);
}

// The bound the searches judge by is the one the file's own line and reader give.
TEST_F(RechercheTenue, LaBorneDesRecherchesEstCelleDeLaLigneDuFichier)
{
    OuvreBase(TTypeInstrument::Newton);
    for (const double distance :
         {999999.9994, 999999.99949, 999999.9995, 999999.99951, -999999.9995, -999999.99949, 1e6, 123.4567891})
    {
        SCOPED_TRACE(distance);
        Systeme.DistanceFoyerDioptre = distance;
        EXPECT_EQ(PositionTenueParFichier(distance), LignesRelisibles(LignesFichierConception()));
    }
}

// A change that finds the computation failed starts it again, journaled with the change: the design shown is the one
// its file gives when reopened, and undo, redo and a recovery give it too.
TEST_F(RechercheTenue, UnChangementRelanceUnCalculEchoue)
{
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        std::function<void()> Change;
        bool Echoue; // the computation started again fails again: the start is still the one it fails from
    };
    const TCas cas[] = {
        {"decalage de depart remis a 0 derriere une Barlow", TTypeInstrument::Cassegrain, [] { DecalagePosition("0"); },
         false},
        {"Barlow sur un Houghton-Cassegrain, qui donne son propre depart", TTypeInstrument::HoughtonCassegrain,
         [this] {
             Services.Question.Repond(ReponseNon);
             BarlowExecute();
         },
         false},
        {"valeur tapee", TTypeInstrument::Cassegrain, [] { TapeEpaisseur(1, "6"); }, true},
        // The Schmidt-Newton's mirror is adjusted again as its computation starts again: from the start the window
        // took, in a replay as in the window.
        {"decalage de depart remis a 0 sur un Schmidt-Newton derriere une Barlow", TTypeInstrument::SchmidtNewton,
         [] { DecalagePosition("0"); }, false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        const bool barlow = c.Forme != TTypeInstrument::HoughtonCassegrain;
        OuvreBase(c.Forme, barlow);
        if (barlow)
        {
            Services.Question.Repond(ReponseOui);
            BarlowExecute();
            ConceptionRafraichie();
            ASSERT_EQ(Dispositif.NombreDioptres, 3);
        }
        // A start the search cannot converge from within its budget.
        DecalagePosition("999999");
        ConceptionRafraichie();
        ASSERT_TRUE(Systeme.CalculEchoue);
        ASSERT_TRUE(Systeme.CalculInterrompu);
        const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal;
        c.Change();
        const std::vector<std::string> vue = ConceptionRafraichie();
        EXPECT_EQ(Systeme.CalculEchoue, c.Echoue);
        // The restart goes with the change: one undo takes both back, and the failure with them.
        const std::vector<TEnregistrementJournal>& e = Etat.Journal.Enregistrements;
        ASSERT_GT(e.size(), static_cast<std::size_t>(enregistrements));
        EXPECT_EQ(std::count_if(e.begin() + enregistrements, e.end(),
                                [](const TEnregistrementJournal& r) { return r.Code == CodeJournalCalculRelance; }),
                  1);
        EXPECT_EQ(e.back().Code, CodeJournalFinCommande);
        AnnulerExecute();
        ConceptionRafraichie();
        EXPECT_TRUE(Systeme.CalculEchoue);
        RetablirExecute();
        EXPECT_EQ(ConceptionRafraichie(), vue);
        const std::vector<std::string> lignes = LignesFichierConception();
        EXPECT_EQ(RecupereDansUnEtatNeuf(Dossier), lignes);
        Etat.CheminAffiche.clear();
        Edition.PositionJournal = 0;
        const TRelecture r = Relit();
        EXPECT_EQ(r.EchecRelu, c.Echoue);
        EXPECT_EQ(r.Resauvee, r.Enregistree);
    }
}

// A stop the user gave is no failure: a change leaves it, until a view or the position window starts the computation
// again.
TEST_F(RechercheTenue, UnArretDeLUtilisateurResteJusquALaFenetreDePosition)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    Systeme.CalculInterrompu = true;
    TapeEpaisseur(1, "6");
    EXPECT_TRUE(Systeme.CalculInterrompu);
    EXPECT_NE(Etat.Journal.Enregistrements.back().Code, CodeJournalFinCommande);
    DecalagePosition("3");
    EXPECT_FALSE(Systeme.CalculInterrompu);
    const std::vector<TEnregistrementJournal>& e = Etat.Journal.Enregistrements;
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e[e.size() - 2].Code, CodeJournalCalculRelance);
    EXPECT_EQ(e.back().Code, CodeJournalFinCommande);
}

} // namespace
