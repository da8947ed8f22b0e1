// The formula commands of the menu "F&ormules" as the user runs them: the Barlow's choice and limits, the save
// question first (Annuler changes nothing, journal included), the eyepiece dialog's answers, the document keeping
// its path and names, and undo, redo and recovery rebuilding the same design.
#include "JournalTest.h"

#include "app/AnnulerRefaire.h"
#include "app/Demarrage.h"
#include "app/Etat.h"
#include "app/Formules.h"
#include "app/Rejeu.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/RossCalcul.h"
#include "editing/ChoixVerre.h"
#include "optics/Sentinelles.h"
#include "support/Verres.h"

#include <optional>

namespace {

// The eyepiece dialog's scripted answer, with nullopt standing for its Cancel. The port returns it
// on every showing, so a case must set it before running the command; SetUp resets it because it
// outlives each test.
std::optional<TChoixOculaire> ChoixScripte;
// Each device state the eyepiece dialog was shown with, in order. An empty list after a command
// proves the command stopped before the dialog.
std::vector<TEtatDispositifOculaire> EtatsMontres;
// The Ross dialog's answer, and the presets it was shown with.
std::optional<TSaisieRoss> SaisieRossScriptee;
// One entry per showing of the Ross dialog. An empty list proves that the save question stopped
// the command first.
std::vector<TSaisieRoss> PresetsMontres;

// A catalogue holding a glass the built-in table lacks.
TCatalogueLu CatalogueVerreX()
{
    TMatiereCatalogue m;
    m.Lignes[0] = "Verre X";
    m.Lignes[8] = "1,601000";
    m.Lignes[13] = "1,605000";
    m.Lignes[17] = "1,620000";
    return {{m}, false};
}

// The dialog's presets with the glass chosen in that catalogue.
TSaisieRoss SaisieVerreX()
{
    // Starting from the initial presets leaves the glass as the only value that differs from the
    // proposed ones.
    TSaisieRoss saisie = SaisieRossInitiale();
    saisie.Verre = VerreRossChoisi({"Verre X", "1,601000", "1,605000", "1,620000"});
    return saisie;
}

// Each case starts from JournalTest's base design with its journal. SetUp puts both dialog ports
// on top of that: they record what was shown and return the scripted answer. The lambdas capture
// nothing, so they reach these through the namespace-scope variables.
class Formules : public JournalTest
{
protected:
    void SetUp() override
    {
        // The base SetUp must run first, so the ports and scripted answers are set on the state it
        // prepared.
        JournalTest::SetUp();
        ChoixScripte.reset();
        EtatsMontres.clear();
        PortsOculaire.Montre = [](TEtatDispositifOculaire etat) {
            EtatsMontres.push_back(etat);
            return ChoixScripte;
        };
        SaisieRossScriptee.reset();
        PresetsMontres.clear();
        PortsRoss.Montre = [](const TSaisieRoss& presets) {
            PresetsMontres.push_back(presets);
            return SaisieRossScriptee;
        };
    }

    // A focal device of `n` rows typed after the base was read, its last thickness `derniere`.
    static void DispositifSaisi(int n, double derniere)
    {
        // Odd rows take radius 100 and even rows -100. Odd rows before the last are BK7 and all
        // the others are air, so n = 5 gives glass on rows 1 and 3 and air on rows 2, 4 and 5.
        // Every thickness is 5 except row n, which takes derniere.
        for (int i = 1; i <= n; ++i)
        {
            const bool verre = i % 2 == 1 && i < n;
            LigneDispositif(i, i % 2 == 1 ? 100 : -100, i == n ? derniere : 5, 30, verre ? BK7 : Air);
        }
        // Setting the count and the modified flag by hand makes the device look typed after the
        // base was read, so the commands ask their save question.
        Dispositif.NombreDioptres = n;
        Edition.DocumentModifie = true;
    }

    // What a command that does nothing leaves as it was.
    struct TEtatVisible
    {
        std::vector<std::string> Conception;
        TNomsDocument Noms;
        std::vector<std::string> Journal;
        bool Modifie;
        // From the names, only the document path and the save name are compared.
        bool operator==(const TEtatVisible& autre) const
        {
            return Conception == autre.Conception && Noms.CheminDocument == autre.Noms.CheminDocument &&
                   Noms.NomEnregistrement == autre.Noms.NomEnregistrement && Journal == autre.Journal &&
                   Modifie == autre.Modifie;
        }
    };
    TEtatVisible Visible() const
    {
        // The design is read refreshed, so a change made by a command shows in its text even if
        // nothing else was updated.
        return {ConceptionRafraichie(), NomsDocument(), LignesJournal(), Edition.DocumentModifie};
    }

    // As many records are read as the journal's count gives. Dernier takes the last one, so it
    // needs at least one record.
    std::vector<TEnregistrementJournal> Enregistrements() const
    {
        std::vector<TEnregistrementJournal> e;
        LitJournal(Etat.Journal.NombreEnregistrementsJournal, e);
        return e;
    }
    TEnregistrementJournal Dernier() const { return Enregistrements().back(); }
};

// Box texts are the caption, " / " and the first line, joined the way Boites joins them.
const char* const QuestionBarlow = "Quivane - Barlow / Voulez-vous remplacer le dispositif dioptrique en cours?";
const char* const QuestionEnregistrement = "Quivane - Confirmer / Voulez-vous enregistrer :";

TEST_F(Formules, BarlowSansDispositifNiQuestion)
{
    // Opened this way, the design has no device and is not modified. BarlowExecute then asks
    // neither the replace question nor the save question, and builds the Barlow's 3 rows with 515
    // as its first radius.
    OuvreBase(TTypeInstrument::Newton, false);
    const TNomsDocument noms = NomsDocument();
    BarlowExecute();
    EXPECT_TRUE(Services.Question.Posees.empty());
    EXPECT_EQ(Dispositif.NombreDioptres, 3);
    EXPECT_EQ(Dispositif.RayonDioptre[1], 515.0);
    EXPECT_EQ(Dernier().Code, CodeJournalBarlow);
    EXPECT_EQ(Dernier().Index, 1);
    EXPECT_EQ(Etat.CheminDocument, noms.CheminDocument);
    EXPECT_EQ(Etat.NomEnregistrement, noms.NomEnregistrement);
    EXPECT_TRUE(Edition.DocumentModifie);
}

TEST_F(Formules, BarlowChoisitPuisDemandeLEnregistrement)
{
    // A zero answer means that nothing is queued for that question; a zero row count means that
    // every visible part must stay as it was.
    struct TCas
    {
        const char* Nom;
        int Lignes;
        double Derniere;
        TReponse Choix; // 0: no choice asked
        TReponse Enregistrement; // 0: no save question
        int LignesApres; // 0: nothing changed
        std::vector<std::string> Boites;
    };
    const std::string limite = "Quivane - Barlow / Le tableau ne peut pas contenir plus de 30 lignes. On ne peut pas "
                               "lui ajouter cette Barlow.";
    const std::string place = "Quivane - Calcul de la Barlow / La dernière épaisseur est trop petite, il n'y a pas "
                              "assez de place pour cette Barlow.";
    // The cases run as follows. Non keeps the 5 typed rows and appends the Barlow behind them,
    // giving 8 rows; Oui replaces them, giving 3. An infinite last thickness is afocal, so no
    // replace question comes. With 28 rows, 28 + 3 = 31 is over the 30-row limit, while 27 + 3 =
    // 30 fits. A last thickness of 58 leaves too little room, and that box comes after the save
    // question.
    const TCas cas[] = {
        {"derriere", 5, 100, ReponseNon, ReponseNon, 8, {QuestionBarlow, QuestionEnregistrement}},
        {"a la place", 5, 100, ReponseOui, ReponseNon, 3, {QuestionBarlow, QuestionEnregistrement}},
        {"Annuler", 5, 100, ReponseNon, ReponseAnnuler, 0, {QuestionBarlow, QuestionEnregistrement}},
        {"afocal", 5, EpaisseurInfinie, 0, ReponseNon, 3, {QuestionEnregistrement}},
        {"28 lignes", 28, 100, ReponseNon, 0, 0, {QuestionBarlow, limite}},
        {"27 lignes", 27, 100, ReponseNon, ReponseNon, 30, {QuestionBarlow, QuestionEnregistrement}},
        {"trop pres", 5, 58, ReponseNon, ReponseNon, 0, {QuestionBarlow, QuestionEnregistrement, place}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Newton, false);
        DispositifSaisi(c.Lignes, c.Derniere);
        // Clearing the boxes keeps the ones shown while the base was opened out of this case's
        // list.
        Services.Question.Posees.clear();
        if (c.Choix != 0)
            Services.Question.Repond(c.Choix);
        if (c.Enregistrement != 0)
            Services.Question.Repond(c.Enregistrement);
        // Answers are taken in the order the boxes come. A third box, or the limit box, is a
        // message that still needs its Ok.
        if (c.Boites.size() == 3 || c.Boites.back() == limite)
            Services.Question.Repond(ReponseOk);
        const TEtatVisible avant = Visible();
        BarlowExecute();
        EXPECT_EQ(Boites(), c.Boites);
        if (c.LignesApres == 0)
        {
            EXPECT_TRUE(Visible() == avant);
            continue;
        }
        EXPECT_EQ(Dispositif.NombreDioptres, c.LignesApres);
        EXPECT_EQ(Dernier().Code, CodeJournalBarlow);
        // The record's Index is 1 where the Barlow replaced the device and 0 where it went behind
        // it.
        EXPECT_EQ(Dernier().Index, c.LignesApres == 3 ? 1 : 0);
        if (c.LignesApres == 8)
        {
            // The former last row, typed with thickness 100, is shortened to 42.099 once the
            // Barlow is placed behind it.
            EXPECT_NEAR(Dispositif.EpaisseurDioptre[5], 42.099, 1e-9);
        }
        EXPECT_EQ(NomsDocument().CheminDocument, avant.Noms.CheminDocument);
    }
}

// "Oui" on a design never saved: the Save as dialog first; the formula then leaves the new name in place.
TEST_F(Formules, OuiEnregistreAvantLaFormuleQuiGardeLeNouveauNom)
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    Edition.DocumentModifie = true;
    // Two answers are queued in order: Oui to the save question, then the path for the Save as
    // dialog.
    Services.Question.Repond(ReponseOui);
    Services.DialoguesFichier.RepondEnregistreSous(Chemin("nouveau.qvd"));
    BarlowExecute();
    EXPECT_EQ(Etat.CheminDocument, Chemin("nouveau.qvd"));
    EXPECT_EQ(Etat.NomEnregistrement, Chemin("nouveau.qvd"));
    EXPECT_TRUE(Etat.DocumentNomme);
    EXPECT_TRUE(std::filesystem::exists(Chemin("nouveau.qvd")));
    EXPECT_EQ(Dispositif.NombreDioptres, 3);
    // The document is modified again, because the formula changes the design after it was saved.
    EXPECT_TRUE(Edition.DocumentModifie);

    // A cancelled Save as stops the command.
    const auto avant = ConceptionRafraichie();
    Services.Question.Repond(ReponseOui);
    Services.DialoguesFichier.RepondEnregistreSous(std::nullopt);
    // Emptying the path makes the design unsaved again, so Oui opens Save as; its nullopt answer
    // cancels the save, and the eyepiece dialog never opens.
    Etat.CheminDocument.clear();
    OculaireAExecute();
    EXPECT_TRUE(EtatsMontres.empty());
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), avant), "");
}

TEST_F(Formules, OculaireLesReponsesDuDialogue)
{
    struct TCas
    {
        const char* Nom;
        std::optional<TChoixOculaire> Choix;
        bool Ecrit;
        std::vector<std::string> Boites;
    };
    using P = TPlacementOculaire;
    // "pas un nombre" is refused without any box. The two messages each need one Ok, and in every
    // refused case nothing is written.
    const TCas cas[] = {
        {"Plössl a la place", TChoixOculaire{"Plössl", "25", P::RemplaceDispositif}, true, {}},
        {"Huygens derriere", TChoixOculaire{"Huygens", "20", P::DerriereDispositif}, true, {}},
        {"Annuler", std::nullopt, false, {}},
        {"pas un nombre", TChoixOculaire{"Plössl", "abc", P::RemplaceDispositif}, false, {}},
        {"trop courte",
         TChoixOculaire{"Plössl", "0,04", P::RemplaceDispositif},
         false,
         {"Quivane - Focale oculaire / Cette distance focale est trop courte."}},
        {"trop loin du foyer",
         TChoixOculaire{"Ethos", "25", P::DerriereDispositif},
         false,
         {"Quivane - Incompatible / Incompatible : L'espace libre après le dernier dioptre est insuffisant."}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Newton);
        Services.Question.Posees.clear();
        // One Ok is queued for each box the case expects.
        for (std::size_t k = 0; k < c.Boites.size(); ++k)
            Services.Question.Repond(ReponseOk);
        EtatsMontres.clear();
        ChoixScripte = c.Choix;
        const TEtatVisible avant = Visible();
        OculaireAExecute();
        // Whatever it answers, the dialog is shown exactly once, with the state of a valid focal
        // device.
        EXPECT_EQ(EtatsMontres, std::vector{TEtatDispositifOculaire::ValideFocal});
        EXPECT_EQ(Boites(), c.Boites);
        if (!c.Ecrit)
        {
            EXPECT_TRUE(Visible() == avant);
            continue;
        }
        EXPECT_EQ(Dernier().Code, CodeJournalOculaire);
        // Either placement of an eyepiece leaves the system afocal.
        EXPECT_TRUE(Validite.SystemeAfocal);
        EXPECT_EQ(NomsDocument().CheminDocument, avant.Noms.CheminDocument);
        EXPECT_EQ(NomsDocument().NomEnregistrement, avant.Noms.NomEnregistrement);
    }
}

TEST_F(Formules, OculaireAnnulerALaQuestionNeMontrePasLeDialogue)
{
    OuvreBase(TTypeInstrument::Newton);
    Edition.DocumentModifie = true;
    // Annuler answers the save question, so the scripted eyepiece choice must never be used.
    Services.Question.Repond(ReponseAnnuler);
    ChoixScripte = TChoixOculaire{"Kepler", "10", TPlacementOculaire::RemplaceDispositif};
    const TEtatVisible avant = Visible();
    OculaireAExecute();
    EXPECT_TRUE(EtatsMontres.empty());
    EXPECT_TRUE(Visible() == avant);
}

// Each formula's record, undone, redone and replayed from the journal alone by a fresh program state, rebuilds the
// design the command made.
TEST_F(Formules, AnnulerRetablirEtRecupererRefontLaMemeConception)
{
    struct TCas
    {
        const char* Nom;
        void (*Commande)();
        std::optional<TChoixOculaire> Choix;
        TReponse Reponse;
        // Reponse 0 queues no answer, and Ross is the Ross dialog's answer for the specified
        // command.
        std::optional<TSaisieRoss> Ross = std::nullopt;
    };
    using P = TPlacementOculaire;
    const TCas cas[] = {
        {"Barlow a la place", BarlowExecute, std::nullopt, ReponseOui},
        {"Barlow derriere", BarlowExecute, std::nullopt, ReponseNon},
        {"Nagler a la place", OculaireAExecute, TChoixOculaire{"Nagler 1", "13", P::RemplaceDispositif}, 0},
        {"Dollond derriere", OculaireAExecute, TChoixOculaire{"Dollond", "9", P::DerriereDispositif}, 0},
        {"Ross propose", RossQuivaneExecute, std::nullopt, 0},
        {"Ross selon les valeurs proposees", RossSpecialExecute, std::nullopt, 0, SaisieRossInitiale()},
        {"Ross d'un verre du seul catalogue", RossSpecialExecute, std::nullopt, 0, SaisieVerreX()},
        {"Ross d'un verre integre ecrit autrement", RossSpecialExecute, std::nullopt, 0,
         TSaisieRoss{-4, 70, 40, {"LAK7", {}}}},
        {"Wynne", WynneExecute, std::nullopt, 0},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // The catalogue port returns the Verre X catalogue in every case, so a glass found only
        // there can be replayed.
        PortsCatalogue.Lit = CatalogueVerreX;
        SaisieRossScriptee = c.Ross;
        OuvreBase(TTypeInstrument::Newton);
        // This typed thickness and its record come before the command, so the command's own record
        // must bring the journal to three.
        Dispositif.EpaisseurDioptre[2] = 100;
        AjouteEnregistrement({SaisieEpaisseurDioptre, 2, "100"});
        const auto base = ConceptionRafraichie();
        if (c.Reponse != 0)
            Services.Question.Repond(c.Reponse);
        ChoixScripte = c.Choix;
        c.Commande();
        ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, 3);
        const auto faite = ConceptionRafraichie();
        // The command has to change the design; otherwise the undo and redo checks below would
        // compare equal states.
        EXPECT_NE(faite, base);

        AnnulerExecute();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), base), "");
        RetablirExecute();
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), faite), "");

        // A fresh program state is made, keeping only the journal path and the base-copy path, so
        // the design is rebuilt from the files alone.
        const TEtatApplication etat = Etat;
        ReinitialiseEtat();
        Etat.Journal = TJournal{};
        Etat = TEtatApplication{};
        Etat.CheminJournal = etat.CheminJournal;
        Etat.CheminCopieDeBase = etat.CheminCopieDeBase;
        Etat.VueCourante = TVue::Tableau;
        std::vector<TEnregistrementJournal> enregistrements;
        ASSERT_TRUE(LitJournal(3, enregistrements));
        // The records are adopted, and the position is set to their count during the replay and
        // back to 0 after it.
        AdopteJournal(std::move(enregistrements), true);
        Edition.PositionJournal = 3;
        ASSERT_TRUE(RejoueJournal());
        Edition.PositionJournal = 0;
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), faite), "");
    }
}

// The corrector commands ask the save question first: a design not modified is not asked; Annuler, or a Save as
// cancelled, changes nothing; Oui on a design never saved saves it first. The document keeps its names.
TEST_F(Formules, CorrecteursLaQuestionDEnregistrementDAbord)
{
    struct TCommande
    {
        const char* Nom;
        void (*Execute)();
        int Lignes;
    };
    // A corrector built by the Ross commands gives 4 rows, and Wynne gives 6.
    const TCommande commandes[] = {
        {"Ross propose", RossQuivaneExecute, 4}, {"Ross specifie", RossSpecialExecute, 4}, {"Wynne", WynneExecute, 6}};
    for (const TCommande& commande : commandes)
    {
        SCOPED_TRACE(commande.Nom);
        // The specified Ross command shows its dialog and takes the initial presets as the answer;
        // the other two commands ignore this.
        SaisieRossScriptee = SaisieRossInitiale();

        OuvreBase(TTypeInstrument::Newton);
        Services.Question.Posees.clear();
        const TNomsDocument noms = NomsDocument();
        commande.Execute();
        EXPECT_TRUE(Services.Question.Posees.empty());
        EXPECT_EQ(Dispositif.NombreDioptres, commande.Lignes);
        EXPECT_EQ(NomsDocument().CheminDocument, noms.CheminDocument);
        EXPECT_EQ(NomsDocument().NomEnregistrement, noms.NomEnregistrement);

        // With the design modified, Annuler must stop the command before any Ross dialog is shown.
        OuvreBase(TTypeInstrument::Newton);
        Edition.DocumentModifie = true;
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseAnnuler);
        PresetsMontres.clear();
        const TEtatVisible avant = Visible();
        commande.Execute();
        EXPECT_EQ(Boites(), std::vector<std::string>{QuestionEnregistrement});
        EXPECT_TRUE(PresetsMontres.empty());
        EXPECT_TRUE(Visible() == avant);

        // Emptying the names makes the design one that was never saved, so Oui opens the Save as
        // dialog.
        ConstruitFormeValide(TTypeInstrument::Newton);
        RemetNomsDocument(TNomsDocument{});
        Edition.DocumentModifie = true;
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseOui);
        // Each command saves to a file named after it, so one command's file cannot satisfy the
        // next check.
        const std::string nouveau = Chemin(std::string(commande.Nom) + ".qvd");
        Services.DialoguesFichier.RepondEnregistreSous(nouveau);
        commande.Execute();
        EXPECT_TRUE(std::filesystem::exists(nouveau));
        EXPECT_EQ(Etat.CheminDocument, nouveau);
        EXPECT_EQ(Etat.NomEnregistrement, nouveau);
        EXPECT_EQ(Dispositif.NombreDioptres, commande.Lignes);
        EXPECT_TRUE(Edition.DocumentModifie);
    }
}

// The dialog always opens on the proposed values; Cancel, and a corrector the formula cannot build, change nothing.
TEST_F(Formules, RossSelonVosSpecificationsRefusOuAnnulation)
{
    struct TCas
    {
        const char* Nom;
        double Focale;
        std::optional<TSaisieRoss> Saisie;
        bool Refus;
    };
    TSaisieRoss large = SaisieRossInitiale();
    large.Diametre = 100;
    TSaisieRoss vide = SaisieRossInitiale();
    vide.Verre = VerreRossChoisi({"Vide", "1", "1", "1"});
    const TCas cas[] = {
        {"Annuler", 1000, std::nullopt, false},
        {"diametre de 100", 1000, large, true},
        {"verre vide", 1000, vide, true},
        {"focale de 60", 60, SaisieRossInitiale(), true},
        {"focale de 50", 50, SaisieRossInitiale(), true},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::Newton);
        // Changing the primary focal length marks the design modified, so the flag is cleared
        // again to keep the save question from being asked.
        if (c.Focale != 1000)
        {
            Modifie(SaisieFocalePrimaireNewton, c.Focale);
            Edition.DocumentModifie = false;
        }
        Services.Question.Posees.clear();
        // A refused corrector shows one box, which needs its Ok.
        if (c.Refus)
            Services.Question.Repond(ReponseOk);
        SaisieRossScriptee = c.Saisie;
        PresetsMontres.clear();
        const TEtatVisible avant = Visible();
        RossSpecialExecute();
        // The presets are the same for every case, focal length included: power -5.4, distance 60,
        // diameter 50 and BK7.
        ASSERT_EQ(PresetsMontres.size(), 1u);
        EXPECT_EQ(PresetsMontres[0].Puissance, -5.4f);
        EXPECT_EQ(PresetsMontres[0].Distance, 60);
        EXPECT_EQ(PresetsMontres[0].Diametre, 50);
        EXPECT_EQ(PresetsMontres[0].Verre.Nom, "BK7");
        EXPECT_EQ(Boites(),
                  c.Refus ? std::vector<std::string>{"Quivane / Calcul impossible car"} : std::vector<std::string>{});
        EXPECT_TRUE(Visible() == avant);
        // A refused calculation must leave no "nan" anywhere in the design text.
        for (const std::string& ligne : Visible().Conception)
            EXPECT_EQ(ligne.find("nan"), std::string::npos) << ligne;
    }

    // The proposed corrector is refused as well where the focus is not beyond it.
    OuvreBase(TTypeInstrument::Newton);
    // A primary focal length of 60 leaves the focus short of the corrector, so the proposed
    // corrector is refused too.
    Modifie(SaisieFocalePrimaireNewton, 60);
    Edition.DocumentModifie = false;
    Services.Question.Posees.clear();
    Services.Question.Repond(ReponseOk);
    const TEtatVisible avant = Visible();
    RossQuivaneExecute();
    EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane / Calcul impossible car"});
    EXPECT_TRUE(Visible() == avant);
}

} // namespace
