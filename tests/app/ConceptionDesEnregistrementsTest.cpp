// A design is a function of its records: what the window computes from them does not depend on what it solved,
// showed or was asked before, so that undo, redo and every recovery rebuild the design the user had.
#include "JournalTest.h"

#include "app/AnnulerRefaire.h"
#include "app/CommandesFichier.h"
#include "app/CopieExacte.h"
#include "app/Effacement.h"
#include "app/FichierEcriture.h"
#include "app/Formules.h"
#include "app/Impression.h"
#include "app/ListesFiche.h"
#include "app/Outils.h"
#include "app/Rejeu.h"
#include "app/Vues.h"
#include "dialogs/DemandesFoyer.h"
#include "dialogs/Formules.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/RossCalcul.h"
#include "editing/CodesJournal.h"
#include "editing/CommandesLignes.h"
#include "editing/ListeTypes.h"
#include "editing/Navigation.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Valide.h"
#include "optics/DefautsTypes.h"
#include "optics/GardeCalcul.h"
#include "optics/Notifications.h"
#include "optics/PrepareSysteme.h"
#include "optics/Sentinelles.h"
#include "support/Verres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <tuple>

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

    // The whole design a replay of the journal from its first record gives, no snapshot standing for its start.
    static std::vector<std::string> RejoueeDepuisLePremierEnregistrement()
    {
        Etat.Journal.Instantanes.clear();
        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        Edition.PositionJournal = 0;
        return EntiereRafraichie();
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

    // Where the exact copy of the design, saved and opened again in a fresh state, differs from the one shown.
    std::string EcartsApresReouverture()
    {
        const std::vector<std::string> ecrite = LignesFichierConception(true);
        Etat.CheminDocument = Chemin("rouverte.qvd");
        if (!EcritFichierConception())
            return "non enregistree";
        ReinitialiseEtat();
        if (!Ouvre(Chemin("rouverte.qvd")))
            return "non relue";
        EntiereRafraichie();
        return Ecarts(LignesFichierConception(true), ecrite);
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
// device, two cuts of its first row, one index typed, a catalogue glass on a lens group with no row yet, or on the
// device's row after its last; then records that the window never writes, each left where a damaged journal puts it.
// Recovering the journal a recovery left, with no change between, gives the same design, to every field, and no
// recovery loses it.
TEST_F(ConceptionDesEnregistrements, DeuxRecuperationsDeSuiteDonnentLaMemeConception)
{
    const struct
    {
        const char* Nom;
        T Forme;
        std::vector<TEnregistrementJournal> Enregistrements;
        // The first recovery's refresh asks where the focus search starts again: Annuler, which the second replays.
        bool Demande = false;
        // What the design recovered holds, once and twice.
        void (*Verifie)() = nullptr;
    } cas[] = {
        {"ligne inseree dans le dispositif d'une lunette", T::Lunette, {{CodeJournalInsereLigneDispositif, 3, "0"}}},
        {"ligne inseree dans le dispositif d'un Maksutov-Cassegrain",
         T::MaksutovCassegrain,
         {{CodeJournalInsereLigneDispositif, 3, "0"}}},
        {"deux coupes de la premiere ligne du dispositif d'un Newton",
         T::Newton,
         {{CodeJournalCoupeLigneDispositif, 1, "0"}, {CodeJournalCoupeLigneDispositif, 1, "0"}}},
        {"indice vert du dispositif d'un Cassegrain", T::Cassegrain, {{SaisieIndiceVert, 1, "1.475"}}, true},
        {"Schmidt-Cassegrain choisi sur un Maksutov-Cassegrain au menisque de rayon 25",
         T::MaksutovCassegrain,
         {{SaisieRayonMenisque2, 0, "25"}, {CodeJournalType, 0, "Télescope de Schmidt-Cassegrain"}}},
        {"lunette choisie sur un Klevtsov", T::KlevtsovCassegrain, {{CodeJournalType, 0, "Lunette"}}},
        {"Maksutov-Cassegrain choisi sur un Cassegrain",
         T::Cassegrain,
         {{CodeJournalType, 0, "Télescope de Maksutov-Cassegrain"}}},
        {"type au nom inconnu", T::Newton, {{CodeJournalType, 0, "Télescope de Galilée"}}},
        {"secondaire sur le menisque d'un Newton", T::Newton, {{CodeJournalSecondaireSurMenisque, 0, "0"}}},
        {"secondaire separe d'un Maksutov-Cassegrain rempli",
         T::MaksutovCassegrain,
         {{SaisieRayonMenisque2, 0, "25"}, {CodeJournalSecondaireSurMenisque, 0, "0"}}},
        {"rayon du groupe d'un Newton", T::Newton, {{SaisieRayonGroupe, 3, "50"}}},
        {"ligne inseree dans le groupe d'un Newton", T::Newton, {{CodeJournalInsereLigneGroupe, 1, "0"}}},
        {"deux lignes inserees dans le groupe d'un Cassegrain",
         T::Cassegrain,
         {{CodeJournalInsereLigneGroupe, 1, "0"}, {CodeJournalInsereLigneGroupe, 1, "0"}}},
        {"verre de la lame d'un Cassegrain", T::Cassegrain, {{SaisieMatiereLame, 1, "F2"}}},
        {"verre du catalogue dans le groupe d'un Newton",
         T::Newton,
         {{CodeJournalVerreCatalogue, DecalageLigneGroupeVerre + 2, "1.5       1.51      1.52      F2"}}},
        {"verre vide du catalogue sur la premiere ligne du groupe vide d'un Klevtsov-Cassegrain",
         T::Newton,
         {{CodeJournalType, 0, "Télescope de Klevtsov-Cassegrain"},
          {CodeJournalVerreCatalogue, DecalageLigneGroupeVerre + 1, "1         1         1         Vide"}}},
        {"deuxieme lecture de la conception de base",
         T::Cassegrain,
         {{SaisieRayonDioptre, 3, "-80"}, {CodeJournalLectureConception, 0, "base.qvd"}}},
        // The device of the base has two rows: its third is the row after the last.
        {"verre du catalogue sur la ligne du dispositif apres la derniere d'un Newton",
         T::Newton,
         {{CodeJournalVerreCatalogue, 3, "1.6       1.61      1.62      F2"}},
         false,
         [] {
             EXPECT_EQ(Dispositif.MatiereDioptre[4], "F2");
             EXPECT_EQ(Dispositif.IndiceVert[4], 1.61f);
         }},
        // A Newton's file has no line for the field's shape: the design saved would lose it.
        {"champ courbe d'un Newton",
         T::Newton,
         {{CodeJournalChampCourbe, 1, "0"}},
         false,
         [] { EXPECT_FALSE(Instrument.ChampCourbe); }},
        {"ligne copiee au depart hors des nombres de 32 bits",
         T::Newton,
         {{CodeJournalDepart, IndexDepartLigneCopiee, "1E300 50 5 30 1.5 1.5 1.5 BK7"}},
         false,
         [] { EXPECT_EQ(Edition.LigneCopiee, TLigneCopiee{}); }},
        {"entier reserve au depart",
         T::Newton,
         {{CodeJournalDepart, IndexDepartEntierReserve, "7"}},
         false,
         [] { EXPECT_EQ(Reglages.EntierReserve, 7); }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme);
        for (const TEnregistrementJournal& e : c.Enregistrements)
            AjouteEnregistrement(e);
        if (c.Demande)
            Services.DemandeFoyer.RepondDecalage(std::nullopt);
        EXPECT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        Services.DemandeFoyer.Verifie();
        if (c.Verifie != nullptr)
            c.Verifie();
        const std::vector<std::string> premiere = ConceptionEntiere();
        EXPECT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        EXPECT_EQ(Ecarts(ConceptionEntiere(), premiere), "");
        if (c.Verifie != nullptr)
            c.Verifie();
        OublieRecuperation();
    }
}

// The exact part of a damaged base copy: a value its field cannot hold, or that its line in a design file would
// refuse, is not taken; the value the plain line gave stays. Both starts then give the same design, and it saves to a
// file that opens again.
TEST_F(ConceptionDesEnregistrements, UneCopieDeBaseAbimeeNeDonneQueDesValeursQueLeFichierRelit)
{
    OuvreBase(T::Schmidt, false);
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    OublieRecuperation();
    const double diametre = Instrument.DiametreEntree;
    const TOctet profil = Instrument.ProfilLame;
    std::vector<std::string> copie;
    {
        std::ifstream fichier(Etat.CheminCopieDeBase, std::ios::binary);
        for (std::string ligne; std::getline(fichier, ligne);)
            copie.push_back(ligne.substr(0, ligne.find('\r')));
    }
    const auto exactes = std::find(copie.begin(), copie.end(), TitreValeursExactes);
    ASSERT_NE(exactes, copie.end());
    const auto reels = ChampsReelsInstrument();
    const auto rangDiametre = std::find(reels.begin(), reels.end(), &TInstrument::DiametreEntree) - reels.begin();
    // The profile is the fifth value the file leaves out, after the solver's two flags.
    const std::size_t rangProfil = reels.size() + 1 + ChampsSimplesInstrument().size() + 2 + 4;
    const struct
    {
        const char* Nom;
        std::size_t Rang;
        const char* Texte;
    } abimes[] = {
        {"diametre hors du nombre", static_cast<std::size_t>(rangDiametre), "1E300"},
        {"diametre hors de sa borne", static_cast<std::size_t>(rangDiametre), "60000"},
        {"profil negatif", rangProfil, "-1"},
        {"profil au-dela des faces", rangProfil, "4"},
    };
    for (const auto& a : abimes)
    {
        SCOPED_TRACE(a.Nom);
        std::vector<std::string> abimee = copie;
        abimee[static_cast<std::size_t>(exactes - copie.begin()) + 1 + a.Rang] = a.Texte;
        EcritFichier(Etat.CheminCopieDeBase, abimee);
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        const std::vector<std::string> premiere = ConceptionEntiere();
        EXPECT_EQ(Instrument.DiametreEntree, diametre);
        EXPECT_EQ(Instrument.ProfilLame, profil);
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        EXPECT_EQ(Ecarts(ConceptionEntiere(), premiere), "");
        Etat.CheminDocument = Chemin("abimee.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        Services.Question.Posees.clear();
        EXPECT_TRUE(Ouvre(Chemin("abimee.qvd")));
        EXPECT_TRUE(Services.Question.Posees.empty());
        OublieRecuperation();
    }
}

// Files whose reads of the new base copy that a recovery writes find a file the reader refuses, as a base copy
// carrying a value out of the reader's bounds would be.
class TCopieDeBaseRefusee : public TFichiersDisque
{
public:
    explicit TCopieDeBaseRefusee(std::string refusee) : Refusee(std::move(refusee)) {}

    std::unique_ptr<ILectureTexte> OuvreLecture(const std::string& chemin, std::optional<TCodage> codage) override
    {
        return TFichiersDisque::OuvreLecture(chemin == Etat.CheminCopieDeBaseProvisoire ? Refusee : chemin, codage);
    }

private:
    std::string Refusee;
};

// A recovery adopts the base copy it writes only once it has read it back: one that does not read leaves the
// interrupted run's journal and base copy as they were, which the next start rebuilds the same design from.
TEST_F(ConceptionDesEnregistrements, UneCopieDeBaseQuiNeSeRelitPasLaisseLAnciennePaire)
{
    OuvreBase(T::Cassegrain);
    Modifie(SaisieDiametreEntreeNewton, 260);
    const std::vector<std::string> journal = LignesJournal();
    const std::string base = Octets(Etat.CheminCopieDeBase);
    EcritFichier(Chemin("refusee.qvd"), {"<Quivane 3.3.0>", "[Telescope inconnu]"});
    TCopieDeBaseRefusee refusee(Chemin("refusee.qvd"));
    ::Services().Fichiers = &refusee;

    ReinitialiseEtat();
    Etat.Journal = TJournal{};
    NommeFichiersSession(Dossier + "/", 0);
    Etat.DossierUtilisable = true;
    ASSERT_TRUE(SessionInterrompue());
    Services.Question.Repond(ReponseOui);
    Services.Question.Repond(ReponseOk);
    ASSERT_TRUE(RecupereSession());
    ::Services().Fichiers = &Services.Fichiers;
    ASSERT_EQ(Services.Question.Posees.size(), 2u);
    EXPECT_EQ(Services.Question.Posees[1].Ligne1, "Erreur dans la récupération des données");
    EXPECT_EQ(Instrument.DiametreEntree, 260);
    const std::vector<std::string> recuperee = EntiereRafraichie();
    EXPECT_EQ(LignesJournal(), journal);
    EXPECT_EQ(Octets(Etat.CheminCopieDeBase), base);
    EXPECT_FALSE(std::filesystem::exists(Etat.CheminCopieDeBaseProvisoire));
    EXPECT_FALSE(std::filesystem::exists(Etat.CheminJournalProvisoire));

    OublieRecuperation();
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Ecarts(EntiereRafraichie(), recuperee), "");
}

// The type list shows on a blank sheet only: a form is chosen after an erase (or a new design), and so a journal
// replays it, after the erase or, where a damaged journal lost the erase, from what the erase leaves. The lens group,
// the Maksutov-Cassegrain's variant and the judgement of the secondary of the form before go with its values.
TEST_F(ConceptionDesEnregistrements, UnTypeChoisiPartDeCeQueLEffacementLaisse)
{
    const struct
    {
        T Avant;
        T Apres;
    } cas[] = {
        {T::MaksutovCassegrain, T::SchmidtCassegrain},
        {T::KlevtsovCassegrain, T::Lunette},
        {T::Cassegrain, T::MaksutovCassegrain},
        {T::LurieHoughton, T::Newton},
        {T::Newton, T::SchmidtNewton},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(NomTypeInstrument(c.Avant) + " puis " + NomTypeInstrument(c.Apres));
        OuvreBase(c.Avant);
        RecalculeConception();
        EffacerInstrumentExecute();
        ASSERT_TRUE(ChoisitTypeInstrument(NomTypeInstrument(c.Apres)));
        const std::vector<std::string> choisie = EntiereRafraichie();
        EXPECT_EQ(Instrument.TypeInstrument, c.Apres);

        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        EXPECT_EQ(Ecarts(EntiereRafraichie(), choisie), "");

        OuvreBase(c.Avant);
        RecalculeConception();
        AjouteEnregistrement({CodeJournalType, 0, NomTypeInstrument(c.Apres)});
        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        EXPECT_EQ(Ecarts(EntiereRafraichie(), choisie), "");
        Edition.PositionJournal = 0;
    }
}

// A secondary typed as wide as the entrance is put back to the size it had, and only that size is recorded: the
// design is the one that size's record gives, with nothing the wider secondary computed on its way (a
// Schmidt-Cassegrain without secondary keeps its plate's starting coefficient).
TEST_F(ConceptionDesEnregistrements, UnSecondaireTropLargeRemisNeLaisseRienDeSonCalcul)
{
    for (const T forme : {T::SchmidtCassegrain, T::Cassegrain, T::RitcheyChretien, T::DallKirkham})
    {
        SCOPED_TRACE(NomTypeInstrument(forme));
        OuvreBase(T::Newton);
        RecalculeConception();
        EffacerInstrumentExecute();
        ASSERT_TRUE(ChoisitTypeInstrument(NomTypeInstrument(forme)));
        EntiereRafraichie();
        Services.Question.Repond(ReponseOk);
        using TOuvre = void (*)();
        for (const auto& [ouvre, texte] : {std::pair<TOuvre, const char*>{OuvreSaisieDiametreEntree, "47.4"},
                                           std::pair<TOuvre, const char*>{OuvreSaisieDiametreSecondaire, "269.2"}})
        {
            ouvre();
            EtatSaisie.Saisie.Texte = texte;
            ValideSaisie();
            EntiereRafraichie();
        }
        Services.Question.Verifie();
        ASSERT_EQ(Etat.Journal.Enregistrements.back().Valeur, "0");
        const std::vector<std::string> tapee = EntiereRafraichie();
        EXPECT_EQ(Ecarts(RejoueeDepuisLePremierEnregistrement(), tapee), "");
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

// An undo back to the design read, past the answer its first solve got, asks again when the entry box it reopens
// solves: the new answer cuts the redo records and leaves the undo position at the end, which the journal file keeps
// too, so that the recovery gives the design that answer gave, asking nothing.
TEST_F(ConceptionDesEnregistrements, UneReponseDonneeEnRouvrantLaSaisieApresUneAnnulationSeRecupere)
{
    OuvreOculaireLointain("30");
    Modifie(SaisieEpaisseurPrimaireNewton, 25);
    ConceptionRafraichie();
    AnnulerExecute();
    ConceptionRafraichie();
    ASSERT_EQ(Edition.PositionJournal, 2);

    EtatSaisie.CodeSaisie = SaisieEpaisseurPrimaireNewton;
    Services.DemandeFoyer.RepondDistance("40");
    AnnulerExecute();
    ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
    EXPECT_EQ(Etat.Journal.Enregistrements.back().Valeur, "40");
    EXPECT_EQ(Systeme.DistanceFoyerDioptreDepart, 40);
    const std::vector<std::string> repondue = EntiereRafraichie();
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Ecarts(EntiereRafraichie(), repondue), "");
    EXPECT_EQ(Services.DemandeFoyer.Demandes.size(), 2u);
}

// Between edits, the replay that takes the snapshots answers the requests the user answered from the journal, as undo
// does: it goes past them, asking nothing, and an undo from its snapshots gives the design a replay from the first
// record gives.
TEST_F(ConceptionDesEnregistrements, LeRejeuEntreDeuxModificationsPasseLesDemandesRepondues)
{
    OuvreOculaireLointain("30");
    ASSERT_EQ(Etat.Journal.Enregistrements.back().Code, CodeJournalReponseDemandeFoyer);
    for (int k = 0; k < 3 * IntervalleInstantanes; ++k)
    {
        Modifie(SaisieEpaisseurPrimaireNewton, 20 + k % 10);
        ConceptionRafraichie();
    }
    EXPECT_EQ(Etat.Journal.ArretDiscretApres, -1);
    ASSERT_FALSE(Etat.Journal.Instantanes.empty());
    EXPECT_GE(Etat.Journal.Instantanes.back().Position, 2 * IntervalleInstantanes);

    AnnulerExecute();
    const std::vector<std::string> annulee = EntiereRafraichie();
    Etat.Journal.Instantanes.clear();
    RetablirExecute();
    AnnulerExecute();
    EXPECT_EQ(Ecarts(EntiereRafraichie(), annulee), "");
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

// An answer its step's computation did not ask for in the replay (a computation that stays stopped solves nothing; a
// file read undone and cut leaves the answers its set-up got in front of it) is left there: redo gives the later
// restart the answer the user gave it, not that one.
TEST_F(ConceptionDesEnregistrements, UneReponseQueLeRejeuNeDemandePasNeVaPasAUnCalculSuivant)
{
    OuvreOculaireLointain(std::nullopt);
    Modifie(SaisieEpaisseurPrimaireNewton, 25);
    PortsEdition.AjouteAuJournal({CodeJournalReponseDemandeFoyer, IndexDemandeDistanceFoyerDioptre, "50"});
    EntiereRafraichie();
    ASSERT_TRUE(Systeme.CalculInterrompu);

    Services.DemandeFoyer.RepondDistance("30");
    AnalyseduchampExecute();
    const std::vector<std::string> relancee = EntiereRafraichie();
    ASSERT_EQ(Systeme.DistanceFoyerDioptreDepart, 30);

    AnnulerExecute();
    EntiereRafraichie();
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
        // A Maksutov-Newton's flat judged on the focal length its meniscus and mirror trace: too small once traced.
        {"primaire court",
         [] {
             Instrument.RayonCourburePrimaire = 192.5;
             Instrument.FocalePrimaire = 96.25;
             Instrument.DistanceLameMiroir = 669.2f;
         }},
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

// The rows copied from the lens device and from the lens group still paste after a second recovery, which starts from
// the base copy the first wrote; a copy written without them, or without the lens group's glasses, still reads its
// exact values.
TEST_F(ConceptionDesEnregistrements, LesLignesCopieesPassentDeuxRecuperations)
{
    OuvreBase(T::Lunette);
    for (const TTableEditee table : {TTableEditee::Dispositif, TTableEditee::Groupe})
    {
        Edition.Cellule.Place(table, 1);
        CopierLigneExecute();
    }
    ASSERT_GT(Edition.LigneCopiee[0], 0);
    ASSERT_GT(Edition.LigneCopieeGroupe[0], 0);
    const TEtatEdition copiees = Edition;
    for (const char* recuperation : {"premiere recuperation", "seconde recuperation"})
    {
        SCOPED_TRACE(recuperation);
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        EXPECT_EQ(Edition.LigneCopiee, copiees.LigneCopiee);
        EXPECT_EQ(Edition.MatiereCopiee, copiees.MatiereCopiee);
        EXPECT_EQ(Edition.LigneCopieeGroupe, copiees.LigneCopieeGroupe);
        EXPECT_EQ(Edition.MatiereCopieeGroupe, copiees.MatiereCopieeGroupe);
    }

    // Copies of every version written before: before the device's media and the name of the file first read, before
    // the lens group's glasses, before the copied rows, before the values no file line holds, before the solver's
    // stop.
    const std::span<const std::size_t> longueurs = LongueursValeursExactes();
    for (std::size_t version = 0; version + 1 < longueurs.size(); ++version)
    {
        const std::size_t absentes = longueurs.back() - longueurs[version];
        SCOPED_TRACE(absentes);
        std::vector<std::string> copie = LignesFichierConception(true);
        copie.resize(copie.size() - absentes);
        EcritCopie(Etat.CheminCopieDeBase, copie);
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        std::vector<std::string> relue = LignesFichierConception(true);
        relue.resize(relue.size() - absentes);
        EXPECT_EQ(Ecarts(relue, copie), "");
    }
    OublieRecuperation();
}

// The entry box's primary focal length no longer belongs to the design, yet copies written before hold it in its place:
// such a copy still reads every value after it.
TEST_F(ConceptionDesEnregistrements, UneCopieQuiTientLaFocaleDeLaBoiteSeRelit)
{
    OuvreBase(T::Newton);
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    const std::vector<std::string> attendue = LignesFichierConception(true);
    std::vector<std::string> copie = attendue;
    const auto titre = std::find(copie.begin(), copie.end(), TitreValeursExactes);
    ASSERT_NE(titre, copie.end());
    std::string& place = *(titre + static_cast<std::ptrdiff_t>(ChampsReelsInstrument().size()) + 1);
    ASSERT_EQ(place, "0");
    place = "1234.5";
    EcritCopie(Etat.CheminCopieDeBase, copie);
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Ecarts(LignesFichierConception(true), attendue), "");
    OublieRecuperation();
}

// A lens-group row copied from one design outlives it: with another design opened, its journal starts from it, so
// that an insertion of it undone and redone, and a recovery in a new run, insert what the user had copied.
TEST_F(ConceptionDesEnregistrements, UneLigneCopieeAvantUneOuvertureSeRecupere)
{
    ConstruitFormeValide(T::Lunette);
    AppliqueIndices();
    Etat.CheminDocument = Chemin("autre.qvd");
    ASSERT_TRUE(EcritFichierConception());
    OuvreBase(T::Lunette);
    Edition.Cellule.Place(TTableEditee::Groupe, 1);
    CopierLigneExecute();
    ASSERT_GT(Edition.LigneCopieeGroupe[0], 0);

    // Opened as the window opens a file: on a new design.
    InitialiseInstrument();
    InitialiseDispositif();
    InitialiseLongueursOnde();
    Etat.Lecture.NouveauJournal = true;
    ASSERT_TRUE(Ouvre(Chemin("autre.qvd")));
    const std::vector<std::string> ouverte = ConceptionRafraichie();
    Edition.Cellule.Place(TTableEditee::Groupe, 1);
    InsererLigneCopieeExecute();
    const std::vector<std::string> inseree = ConceptionRafraichie();
    ASSERT_NE(Ecarts(inseree, ouverte), "");
    const TEtatEdition copiee = Edition;

    AnnulerExecute();
    RetablirExecute();
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), inseree), "");
    EXPECT_EQ(Edition.LigneCopieeGroupe, copiee.LigneCopieeGroupe);
    EXPECT_EQ(Edition.MatiereCopieeGroupe, copiee.MatiereCopieeGroupe);

    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), inseree), "");
    EXPECT_EQ(Edition.LigneCopieeGroupe, copiee.LigneCopieeGroupe);
    EXPECT_EQ(Edition.MatiereCopieeGroupe, copiee.MatiereCopieeGroupe);
    OublieRecuperation();
}

// A form chosen in the type list keeps the list's name when the design is read back: recovered once and twice (the
// second reads the base copy the first wrote), and saved and reopened. Three forms' file sections spell it otherwise.
TEST_F(ConceptionDesEnregistrements, UneFormeGardeLeNomDeLaListeRelue)
{
    for (const char* entree : EntreesListeTypes)
    {
        SCOPED_TRACE(entree);
        ReinitialiseEtat();
        VideJournal();
        ASSERT_TRUE(ChoisitTypeInstrument(entree));
        const std::string nom = Instrument.NomInstrument;
        ASSERT_EQ(nom, NomTypeInstrument(Instrument.TypeInstrument));
        for (const char* recuperation : {"premiere recuperation", "seconde recuperation"})
        {
            SCOPED_TRACE(recuperation);
            ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
            EXPECT_EQ(Instrument.NomInstrument, nom);
        }
        Etat.CheminDocument = Chemin("forme.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        ASSERT_TRUE(Ouvre(Chemin("forme.qvd")));
        EXPECT_EQ(Instrument.NomInstrument, nom);
        OublieRecuperation();
    }
    for (const auto& [forme, nom] : {std::pair{T::HoughtonCassegrain, "Télescope de Houghton-Cassegrain"},
                                     std::pair{T::KlevtsovCassegrain, "Télescope de Klevtsov-Cassegrain"},
                                     std::pair{T::SchmidtNewton, "Télescope Schmidt-Newton"}})
        EXPECT_EQ(NomTypeInstrument(forme), nom);
}

// The sheet, the printed report and the view commands of a design, drawn on recording images as the main window
// draws them.
class ConceptionMontree : public JournalAvecVues
{
protected:
    // The sheet's texts after the refresh that follows every change (the lens-group table's and the focus distance
    // laid over its last row, while they are shown), the report's texts as the print job prints them then, and which
    // of the five view commands are enabled.
    std::vector<std::string> Montree()
    {
        EtatFiche.ImagesFiche.Fenetre = &Fenetre;
        EtatFiche.ImagesFiche.Grille = &Grille;
        EtatFiche.ImagesGroupe.TableauKlevtsov = &Tableau;
        EtatFiche.ImagesGroupe.CaseZf = &CaseZf;
        Etat.VueCourante = TVue::Tableau;
        for (TCanevasEnregistreur* image : {&Fenetre, &Tableau, &CaseZf})
            image->EffaceJournal();
        Edition.AMettreAJour = true;
        RafraichitVue();
        std::vector<std::string> montree;
        // The title names the document, which a recovery names otherwise, or the program when there is no file.
        for (const TAppelCanevas& texte : Fenetre.Textes())
            if (!texte.Texte.starts_with("Simulation optique de : ") && !texte.Texte.starts_with("Quivane V "))
                montree.push_back(texte.Texte);
        for (const auto& [image, controle, nom] :
             {std::tuple{&Tableau, &EtatFiche.Controles.TableauKlevtsov, "groupe "},
              std::tuple{&CaseZf, &EtatFiche.Controles.CaseZf, "foyer "}})
            if (controle->Visible)
                for (const TAppelCanevas& texte : image->Textes())
                    montree.push_back(nom + texte.Texte);
        // The report from the instrument's block on: its heading names and dates the document, or the program when
        // there is no file.
        const auto page = TCanevasEnregistreur::Page(782, 1100, 72);
        ImprimeTravail(*page, false);
        bool bloc = false;
        for (const TAppelCanevas& texte : page->Textes())
        {
            if (bloc)
                montree.push_back("papier " + texte.Texte);
            bloc = bloc || texte.Texte.starts_with("Imprimé avec le logiciel Quivane");
        }
        for (const TCommande commande : {TCommande::AfficheInstrument, TCommande::AfficheDispositifdioptrique,
                                         TCommande::Analyseduchamp, TCommande::EtoileMultiple, TCommande::EtoileUnique})
            montree.push_back("commande " + std::to_string(Etat.EtatsPage.EstActive(commande).value_or(false)));
        return montree;
    }

    static bool Montre(const std::vector<std::string>& montree, const std::string& debut)
    {
        return std::any_of(montree.begin(), montree.end(), [&](const std::string& t) {
            return t.starts_with(debut) || t.starts_with("papier " + debut);
        });
    }

    // The design reached again by every way back to it, undone and redone, recovered once and twice, saved and
    // opened again, shows what it showed when typed.
    void MontreePareilleParTousLesChemins(const std::vector<std::string>& tapee)
    {
        AnnulerExecute();
        Montree();
        RetablirExecute();
        EXPECT_EQ(Ecarts(Montree(), tapee), "");
        for (const char* recuperation : {"premiere recuperation", "seconde recuperation"})
        {
            SCOPED_TRACE(recuperation);
            ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
            EXPECT_EQ(Ecarts(Montree(), tapee), "");
        }
        Etat.CheminDocument = Chemin("base.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        Etat.Journal = TJournal{};
        Etat.Lecture.NouveauJournal = true;
        ASSERT_TRUE(Ouvre(Chemin("base.qvd")));
        EXPECT_EQ(Ecarts(Montree(), tapee), "");
        Etat.CheminAffiche.clear();
        Edition.PositionJournal = 0;
    }

    TCanevasEnregistreur Tableau{762, 268};
    TCanevasEnregistreur CaseZf{75, 17};
};

// A Schmidt-Cassegrain's primary radius typed so large that the requested focal length falls below 1.1 F1 makes the
// design incomplete: its sheet and its view commands are the same whichever way the design is reached again (undone
// and redone, recovered once and twice, saved and reopened), and show no value of the traces it cannot make. A radius
// that keeps it complete shows them on every path.
TEST_F(ConceptionMontree, UnSchmidtCassegrainSeMontrePareilParTousLesChemins)
{
    Notifications.DemandeDistanceFoyerDioptre = [] { return false; };
    Notifications.DemandeDecalageFoyer = [] { return false; };
    for (const double rayon : {5000.0, 4000.0, 2000.0})
    {
        SCOPED_TRACE(rayon);
        const bool complet = rayon < 4000;
        OuvreBase(T::SchmidtCassegrain);
        Montree();
        Modifie(SaisieRayonCourburePrimaireMaksutov, rayon);
        const std::vector<std::string> tapee = Montree();
        const auto montre = [&](const char* debut) {
            return std::any_of(tapee.begin(), tapee.end(), [&](const std::string& t) { return t.starts_with(debut); });
        };
        EXPECT_EQ(montre("Rayon de la tache de diffraction = "), complet);
        EXPECT_EQ(montre("Grandissement = "), complet);
        EXPECT_EQ(Montre(tapee, "Rayon de la tache de diffraction = "), complet);
        EXPECT_EQ(tapee[tapee.size() - 5], complet ? "commande 1" : "commande 0");
        MontreePareilleParTousLesChemins(tapee);
    }
}

// The incomplete designs of other forms, each reached as the user reaches it: the Maksutov-Newton of a new design
// with its first three values typed (entrance, mirror, radius: it has no meniscus yet), a Newton whose primary is
// too fast for any flat, a Houghton-Cassegrain whose central hole is taken away. Their sheets and reports show no
// diffraction spot nor solved figure of 0 (the ratios of the values typed stay), and show the same on every path back
// to them.
TEST_F(ConceptionMontree, UneConceptionIncompleteSeMontrePareilleParTousLesChemins)
{
    Notifications.DemandeDistanceFoyerDioptre = [] { return false; };
    Notifications.DemandeDecalageFoyer = [] { return false; };
    const struct
    {
        T Forme;
        bool Nouvelle;
        std::vector<std::pair<std::int32_t, double>> Saisies;
        std::vector<std::string> Montres;
    } cas[] = {
        {T::MaksutovNewton,
         true,
         {{CodeJournalDiametreEntree, 150}, {SaisieDiametreMiroir, 160}, {SaisieRayonCourburePrimaireMaksutov, 1800}},
         {}},
        {T::Newton, false, {{SaisieFocalePrimaireNewton, 90}}, {"F/D = 0,45", "papier F/D = 0,45"}},
        {T::HoughtonCassegrain, false, {{CodeJournalDiametreTrouCentral, 0}}, {}},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(NomTypeInstrument(c.Forme));
        OuvreBase(c.Nouvelle ? T::Newton : c.Forme);
        if (c.Nouvelle)
        {
            CreeNouveauDocument();
            Montree();
            ASSERT_TRUE(ChoisitTypeInstrument(NomTypeInstrument(c.Forme)));
        }
        Montree();
        for (const auto& [code, valeur] : c.Saisies)
        {
            Modifie(code, valeur);
            Montree();
        }
        const std::vector<std::string> tapee = Montree();
        ASSERT_FALSE(Validite.InstrumentValide);
        for (const char* zero : {"Rayon de la tache de diffraction = ", "Grandissement = 0 x", "F/D = 0,00"})
            EXPECT_FALSE(Montre(tapee, zero)) << zero;
        for (const std::string& texte : c.Montres)
            EXPECT_TRUE(std::find(tapee.begin(), tapee.end(), texte) != tapee.end()) << texte;
        MontreePareilleParTousLesChemins(tapee);
    }
}

// A refractor that an entry leaves incomplete, through its lens device or its objective, shows on the sheet and on
// paper what its file shows read again: the distance from the objective's last surface to the focus, over the last
// row's thickness, measured from the objective's own length whatever the device (as the paper measures it), and no
// instrument length, which the whole system solved gives. Nothing the complete design measured last stays.
TEST_F(ConceptionMontree, UneLunetteRendueIncompleteSeMontreCommeSonFichierLaRend)
{
    const struct
    {
        const char* Nom;
        void (*Dispositif)();
        TTableEditee Table;
        int Ligne; // 0: the table's last
        TCodeSaisie Code;
        const char* Texte;
    } cas[] = {
        {"oculaire, derniere epaisseur negative", PoseOculairePlanConvexe, TTableEditee::Dispositif, 0,
         SaisieEpaisseurDioptre, "-35,15"},
        {"lentille, derniere epaisseur effacee", PoseLentilleBK7, TTableEditee::Dispositif, 0, SaisieEpaisseurDioptre,
         ""},
        {"oculaire, indice de son verre efface", PoseOculairePlanConvexe, TTableEditee::Dispositif, 1, SaisieIndiceVert,
         ""},
        {"objectif, premiere epaisseur effacee", PoseOculairePlanConvexe, TTableEditee::Groupe, 1,
         SaisieEpaisseurGroupe, ""},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(T::Lunette, false, c.Dispositif);
        ASSERT_TRUE(Montre(Montree(), "groupe Longueur de l'instrument = "));
        Edition.Cellule.Place(c.Table, c.Ligne > 0 ? c.Ligne : Dispositif.NombreDioptres);
        OuvreCellule(c.Code);
        ASSERT_EQ(EtatSaisie.CodeSaisie, c.Code);
        EtatSaisie.Saisie.Texte = c.Texte;
        ValideSaisie();
        const std::vector<std::string> tapee = Montree();
        EXPECT_FALSE(Validite.InstrumentValide && Validite.DispositifValide);
        EXPECT_FALSE(Montre(tapee, "groupe Longueur de l'instrument = "));
        EXPECT_FALSE(Montre(tapee, "Longueur de l'instrument = "));
        if (Validite.InstrumentValide)
        {
            // The test's objective is a doublet of three rows.
            const std::string distance =
                FormateNombre(Systeme.PositionFoyer - Groupe.EpaisseurGroupe[1] - Groupe.EpaisseurGroupe[2], "#0.00");
            EXPECT_TRUE(std::find(tapee.begin(), tapee.end(), "foyer " + distance) != tapee.end()) << distance;
            EXPECT_TRUE(std::find(tapee.begin(), tapee.end(), "papier " + distance) != tapee.end()) << distance;
        }
        else
        {
            // No aperture either, on paper, whose heading does not ask whether the objective is complete.
            EXPECT_FALSE(Montre(tapee, "Lunette : D = "));
        }
        MontreePareilleParTousLesChemins(tapee);
    }
}

// A computation the user stopped (Abandonner at the focus search of an eyepiece) leaves the design complete with the
// results of no solve: the sheet and the report show them at 0, as the help says, and do not hide them as they hide
// those of a design that does not compute.
TEST_F(ConceptionMontree, UnCalculArreteMontreSesResultatsAZero)
{
    Notifications.DemandeDistanceFoyerDioptre = [] { return false; };
    OuvreBase(T::Newton, false, [] {
        PoseOculairePlanConvexe();
        FixeDistanceFoyerDioptre(400);
    });
    Notifications.DemandeDistanceFoyerDioptre = DemandeDistanceFoyerDioptre;
    Services.DemandeFoyer.RepondDistance(std::nullopt);
    const std::vector<std::string> arretee = Montree();
    Services.DemandeFoyer.Verifie();
    ASSERT_TRUE(Systeme.CalculInterrompu);
    ASSERT_TRUE(Validite.InstrumentValide);
    const std::string zero = "Rayon de la tache de diffraction = 0,00 µm = 0,00\" pour ";
    EXPECT_TRUE(std::find(arretee.begin(), arretee.end(), zero) != arretee.end());
    EXPECT_TRUE(std::find(arretee.begin(), arretee.end(), "papier " + zero) != arretee.end());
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
        EXPECT_EQ(Ecarts(RejoueeDepuisLePremierEnregistrement(), choisie), "");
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

// A new design keeps the settings' reserved integer of the file read before it, which its file writes again: undo,
// recoveries in new runs and the file saved after them keep it too.
TEST_F(ConceptionDesEnregistrements, UnNouveauDessinGardeLEntierReserveDuFichierLuAvant)
{
    OuvreBase(T::Cassegrain, true, [] { Reglages.EntierReserve = 7; });
    ASSERT_EQ(Reglages.EntierReserve, 7);
    CreeNouveauDocument();
    ASSERT_TRUE(ChoisitTypeInstrument(NomTypeInstrument(T::Newton)));
    Modifie(SaisieDiametreEntreeNewton, 250);
    const std::vector<std::string> tapee = EntiereRafraichie();
    const std::vector<std::string> fichier = LignesFichierConception();
    EXPECT_EQ(Reglages.EntierReserve, 7);
    AnnulerExecute();
    RetablirExecute();
    EXPECT_EQ(Ecarts(EntiereRafraichie(), tapee), "");
    for (const char* recuperation : {"premiere recuperation", "seconde recuperation"})
    {
        SCOPED_TRACE(recuperation);
        EXPECT_EQ(Ecarts(RecupereDansUnEtatNeuf(Dossier), fichier), "");
        EXPECT_EQ(Reglages.EntierReserve, 7);
        OublieRecuperation();
    }
}

// An eyepiece's afocal search on a reopened design starts from the position the file keeps and ends there. Started
// from that position rounded to three decimals, this Ramsden's search stepped 2 mm off, out to where its residual
// turns, lost the ray and asked for a start.
TEST_F(ConceptionDesEnregistrements, UnOculaireRouvertRetrouveSaPositionSansDemande)
{
    // A Schwarzschild of D 276.3, F1 716.25 and F 286.5, then a Ramsden of 7 mm behind its field stop: radius,
    // thickness, diameter, glass behind.
    const std::tuple<double, double, double, const TVerre*> rangees[] = {
        {RayonDiaphragme, 2.5375, 4.76, &Air},
        {RayonPlan, 1.001, 5.81, &BK7},
        {-5.341, 5.404, 5.81, &Air},
        {5.341, 1.001, 5.81, &BK7},
        {RayonPlan, EpaisseurInfinie, 5.81, &Air},
    };
    ConstruitFormeValide(T::Schwarzschild);
    TInstrument& I = Instrument;
    std::tie(I.DiametreEntree, I.FocalePrimaire, I.FocaleResultante) = std::tuple(276.3, 716.25, 286.5);
    I.DiametreSecondaire = 101.4f;
    Dispositif.NombreDioptres = 0;
    for (const auto& [rayon, epaisseur, diametre, verre] : rangees)
        LigneDispositif(++Dispositif.NombreDioptres, rayon, epaisseur, diametre, *verre);
    AppliqueIndices();
    ConceptionRafraichie();
    ASSERT_TRUE(Validite.SystemeAfocal);
    ASSERT_TRUE(Services.DemandeFoyer.Demandes.empty());
    const double position = Systeme.DistanceFoyerDioptre;
    Etat.CheminDocument = Chemin("oculaire.qvd");
    ASSERT_TRUE(EcritFichierConception());

    ReinitialiseEtat();
    ASSERT_TRUE(Ouvre(Chemin("oculaire.qvd")));
    ConceptionRafraichie();
    EXPECT_TRUE(Services.DemandeFoyer.Demandes.empty());
    EXPECT_FALSE(Systeme.CalculInterrompu);
    EXPECT_NEAR(Systeme.DistanceFoyerDioptre, position, 1e-6);
}

// The start the user gave to a request of the device's search is the start of every later set-up, the instrument
// alone's included, which the set-up that asked had solved before it: the design shown is the one a second refresh,
// undo and redo, a replay and a recovery give.
TEST_F(ConceptionDesEnregistrements, UnDepartDonneAuDispositifVautAussiPourLInstrumentSeul)
{
    // A Schmidt whose mirror is made shorter: the Ross proposed for it does not find the focus from the usual start.
    OuvreBase(T::Schmidt, false);
    Modifie(SaisieRayonCourburePrimaireSchmidt, 241.3);
    ConceptionRafraichie();
    ASSERT_TRUE(CreeCorrecteurRoss());
    Services.DemandeFoyer.RepondDecalage("4.18");
    const std::vector<std::string> vue = EntiereRafraichie();
    ASSERT_EQ(Services.DemandeFoyer.Demandes.size(), 1u);
    ASSERT_FALSE(Systeme.CalculInterrompu);

    EXPECT_EQ(Ecarts(EntiereRafraichie(), vue), "");
    AnnulerExecute();
    RetablirExecute();
    EXPECT_EQ(Ecarts(EntiereRafraichie(), vue), "");
    EXPECT_EQ(Ecarts(RejoueeDepuisLePremierEnregistrement(), vue), "");
    ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
    EXPECT_EQ(Ecarts(EntiereRafraichie(), vue), "");
    EXPECT_EQ(Services.DemandeFoyer.Demandes.size(), 1u);
}

// The row the navigation adds past a table's last is journaled as its diameter, a stored cell whose replay lets a
// failed computation try again: the window lets it too, in both tables.
TEST_F(ConceptionDesEnregistrements, UneLigneAjouteeParLaNavigationRelanceUnCalculEchoue)
{
    const struct
    {
        TTableEditee Table;
        TCodeSaisie Matiere;
        int (*Derniere)();
    } tables[] = {
        {TTableEditee::Dispositif, SaisieMatiereDioptre, [] { return Dispositif.NombreDioptres; }},
        {TTableEditee::Groupe, SaisieMatiereGroupe, [] { return Groupe.NombreDioptresGroupe; }},
    };
    for (const auto& t : tables)
    {
        SCOPED_TRACE(static_cast<int>(t.Table));
        // The Houghton-Cassegrain with the test's device: its computation fails.
        OuvreBase(T::HoughtonCassegrain);
        ConceptionRafraichie();
        ASSERT_TRUE(Systeme.CalculEchoue);
        const int derniere = t.Derniere();
        Edition.Cellule.Place(t.Table, derniere);
        EtatSaisie.CodeSaisie = t.Matiere;
        OuvreSaisieSuivante(t.Matiere);
        ASSERT_EQ(t.Derniere(), derniere + 1);
        const std::vector<std::string> vue = EntiereRafraichie();
        EXPECT_FALSE(Systeme.CalculEchoue);
        EXPECT_EQ(Ecarts(RejoueeDepuisLePremierEnregistrement(), vue), "");
    }
}

} // namespace

// A Schmidt-Newton's mirror is found from F, as a read of its file finds it: after a change of what it is found from
// that no entry of F, D or the plate's shape made (a plate glass from the catalogue, an index typed), and after an
// entry on a design whose searches start from a shift the user gave (its focus, found from there, decides the
// mirror), the design saved and opened again is the one the window shows, to every value.
TEST_F(ConceptionDesEnregistrements, UnSchmidtNewtonRouvertGardeSonMiroir)
{
    const struct
    {
        const char* Nom;
        TEnregistrementJournal Enregistrement;
        void (*Retouche)() = nullptr;
    } cas[] = {
        {"verre de la lame du catalogue",
         {CodeJournalVerreCatalogue, DecalageLigneGroupeVerre + 1, "1,692970  1,699800  1,718040  LaK14"}},
        {"indice vert de la lame tape", {SaisieIndiceVertLame, 1, "1.55"}},
        {"diametre tape, depart des recherches donne",
         {CodeJournalDiametreEntree, 0, "190"},
         [] { Systeme.DecalageFoyerInitial = 55.93; }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(T::SchmidtNewton, false, c.Retouche);
        EntiereRafraichie();
        const double focale = Instrument.FocalePrimaire;
        AjouteEnregistrement(c.Enregistrement);
        Edition.PositionJournal = Etat.Journal.NombreEnregistrementsJournal;
        RejoueJournal();
        Edition.PositionJournal = 0;
        EntiereRafraichie();
        ASSERT_NE(Instrument.FocalePrimaire, focale);
        EXPECT_EQ(EcartsApresReouverture(), "");
    }
}

// A device's last thickness of 100 km, which a Barlow behind it shortens by 57.901 mm to 99 942.099 mm, written
// 99 942.1.
namespace {

void AllongeDerniereEpaisseur()
{
    Dispositif.EpaisseurDioptre[static_cast<std::size_t>(Dispositif.NombreDioptres)] = 100000;
}

} // namespace

// A formula that computes lengths keeps of them what the design's file keeps: an eyepiece of 8 408 mm (a Plössl
// radius of 2.756 times its focal length, 23 172.448 mm, which the file writes 23 172.45), a device homothety by
// 93.788887 (a radius of 50 mm scaled to 4 689.444351 mm, written 4 689.444) and a Barlow behind a long device, by the
// command and by the replay of its record: the design saved and opened again has the lens rows shown, to every digit.
TEST_F(ConceptionDesEnregistrements, UneFormuleQuiMetALEchelleGardeCeQueSonFichierGarde)
{
    const struct
    {
        const char* Nom;
        std::function<void()> Applique;
    } cas[] = {
        {"oculaire, commande",
         [] {
             PortsOculaire.Montre = [](TEtatDispositifOculaire) {
                 return std::optional<TChoixOculaire>(
                     TChoixOculaire{"Plössl", "8408", TPlacementOculaire::RemplaceDispositif});
             };
             OculaireAExecute();
         }},
        {"oculaire, enregistrement rejoue",
         [] {
             AppliqueEnregistrement({CodeJournalOculaire, 0, "8408.00 plössl"});
         }},
        {"homothetie du dispositif, commande",
         [] {
             ExecuteHomothetie(93.78888702392578f, TPartiesHomothetie{false, true});
         }},
        {"homothetie du dispositif, enregistrement rejoue",
         [] {
             AppliqueEnregistrement({CodeJournalHomothetieAppliquee, 10, "93.78888702392578"});
         }},
        {"Barlow derriere, commande",
         [this] {
             AllongeDerniereEpaisseur();
             Services.Question.Repond(ReponseNon);
             BarlowExecute();
         }},
        {"Barlow derriere, enregistrement rejoue",
         [] {
             AllongeDerniereEpaisseur();
             AppliqueEnregistrement({CodeJournalBarlow, IndexBarlowDerriere, "0"});
         }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(T::Cassegrain);
        EntiereRafraichie();
        c.Applique();
        const auto lignes = [] {
            std::vector<double> valeurs;
            for (int i = 1; i <= Dispositif.NombreDioptres; ++i)
            {
                const auto r = static_cast<std::size_t>(i);
                valeurs.insert(valeurs.end(), {Dispositif.RayonDioptre[r], Dispositif.EpaisseurDioptre[r],
                                               Dispositif.DiametreDioptre[r]});
            }
            return valeurs;
        };
        const std::vector<double> montrees = lignes();
        Etat.CheminDocument = Chemin("rouverte.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        ASSERT_TRUE(Ouvre(Chemin("rouverte.qvd")));
        EXPECT_EQ(lignes(), montrees);
    }
}

// The start shift a user gave the focus searches keeps its decimals in the file: the focus found from it, and with
// it a Schmidt-Newton's mirror, are found again from the same start.
TEST_F(ConceptionDesEnregistrements, UnDepartDonneAuxRecherchesSeRelitAvecSesDecimales)
{
    OuvreBase(T::SchmidtNewton, false);
    Systeme.DecalageFoyerInitial = 55.9317;
    Modifie(CodeJournalDiametreEntree, 190);
    EntiereRafraichie();
    EXPECT_EQ(EcartsApresReouverture(), "");
}
