// The program's own exact copy of a design, which a recovery writes and the next recovery reads: a damaged copy or
// journal gives, from both starts of a recovery, one design that the file saved from it opens again as.
#include "JournalTest.h"

#include "app/CopieExacte.h"
#include "editing/CodesJournal.h"
#include "optics/Notifications.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using T = TTypeInstrument;

class CopieExacte : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        // A focus search that would ask stops: every path to the design stops it alike.
        Notifications.DemandeDistanceFoyerDioptre = [] { return false; };
        Notifications.DemandeDecalageFoyer = [] { return false; };
    }

    // The whole design after the refresh that follows a change: its file, its exact copy (the copied rows and the
    // name of the file first read included) and every field of its records.
    static std::vector<std::string> Entiere()
    {
        ConceptionRafraichie();
        return ConceptionEntiere();
    }

    // What a recovery left that the next one would take for its own.
    static void OublieRecuperation()
    {
        Etat.CheminAffiche.clear();
        Edition.PositionJournal = 0;
    }

    // The design's exact copy written in place of the base copy, as the program writes it.
    static void RemplaceCopie(const std::vector<std::string>& lignes) { EcritCopie(Etat.CheminCopieDeBase, lignes); }
};

// The lines of the exact copy of the design, that of the value set to `marque` (the only one holding it) reading
// `texte` instead: a value the design's fields could not hold that way.
std::vector<std::string> CopieAbimee(double marque, const char* texte)
{
    std::vector<std::string> lignes = LignesFichierConception(true);
    const auto exactes = std::find(lignes.begin(), lignes.end(), TitreValeursExactes);
    if (texte == nullptr)
        return lignes;
    const auto place = std::find(exactes, lignes.end(), FormateExact(marque));
    EXPECT_NE(place, lignes.end());
    EXPECT_EQ(std::find(place + 1, lignes.end(), FormateExact(marque)), lignes.end());
    if (place != lignes.end())
        *place = texte;
    return lignes;
}

// A name longer than a file's can be.
const std::string NomDeDeuxMega = std::string(2'000'000, 'n') + ".qvd";

void SansNomDOrigine()
{
    EXPECT_EQ(Etat.Journal.NomFichierOrigine, "");
    EXPECT_EQ(Etat.NomEnregistrement, Etat.CheminCopieDeBase);
}

// Damaged copies and journals (a fuzzer reduced them): each gives the same design from both starts of a recovery,
// the first replaying the journal, the second reading the copy the first wrote, and the file saved from that design
// opens again without a message as the same design. A value the design could not have held is not taken: the field
// keeps what the file's lines give.
TEST_F(CopieExacte, UneCopieOuUnJournalAbimeDonneUneConceptionQueSonFichierRedonne)
{
    const struct
    {
        const char* Nom;
        T Forme;
        bool AvecDispositif = true;
        // Records appended to the journal, where a damaged journal puts them.
        std::vector<TEnregistrementJournal> Enregistrements = {};
        // The design the copy holds, written as the copy a recovery reads; none keeps the copy of the file first read.
        void (*Pose)() = nullptr;
        // The value Pose set to Marque, its line reading this instead.
        double Marque = 0;
        const char* Texte = nullptr;
        // The journal's lines, changed as a damaged journal has them.
        void (*AbimeJournal)(std::vector<std::string>& lignes) = nullptr;
        // What the design recovered holds, once and twice.
        void (*Verifie)() = nullptr;
    } cas[] = {
        // The design file's line of the reserved integer takes no sign.
        {.Nom = "entier reserve negatif au depart",
         .Forme = T::Newton,
         .Enregistrements = {{CodeJournalDepart, IndexDepartEntierReserve, "-1"}},
         .Verifie = [] { EXPECT_EQ(Reglages.EntierReserve, 0); }},
        // Values just under a bound that become it in single precision, which the file's line then refuses.
        {.Nom = "indice d'un milieu du dispositif apres ses rangees juste sous 5",
         .Forme = T::Newton,
         .Pose = [] { Dispositif.IndiceVert[5] = 1.640625f; },
         .Marque = 1.640625,
         .Texte = "4,9999999999",
         .Verifie = [] { EXPECT_EQ(Dispositif.IndiceVert[5], 0); }},
        {.Nom = "indice du milieu de la premiere rangee du dispositif juste sous 5",
         .Forme = T::Newton,
         .Pose = [] { Dispositif.IndiceVert[2] = 1.640625f; },
         .Marque = 1.640625,
         .Texte = "4,9999999999",
         .Verifie = [] { EXPECT_EQ(Dispositif.IndiceVert[2], 1.640625f); }},
        {.Nom = "indice d'une rangee du groupe d'une lunette juste sous 5",
         .Forme = T::Lunette,
         .Pose = [] { Groupe.IndiceVertGroupe[2] = 1.640625f; },
         .Marque = 1.640625,
         .Texte = "4,9999999999",
         .Verifie = [] { EXPECT_EQ(Groupe.IndiceVertGroupe[2], 1.640625f); }},
        {.Nom = "distance de la lame d'un Schmidt-Cassegrain juste sous 1000000",
         .Forme = T::SchmidtCassegrain,
         .Pose = [] { Instrument.DistanceLameMiroir = 321.5f; },
         .Marque = 321.5,
         .Texte = "999999,97",
         .Verifie = [] { EXPECT_LT(Instrument.DistanceLameMiroir, 1e6f); }},
        {.Nom = "indice rouge tape juste sous 5",
         .Forme = T::Newton,
         .Enregistrements = {{SaisieIndiceRouge, 1, "4.9999999"}},
         .Verifie = [] { EXPECT_EQ(Dispositif.IndiceRouge[2], 1.51432f); }},
        // A copied row that no single-precision cell holds is dropped whole.
        {.Nom = "ligne copiee a 1E300",
         .Forme = T::Newton,
         .Pose = [] { Edition.LigneCopiee = {1, 1.640625f, 5, 30, 1.5f, 1.5f, 1.5f}; },
         .Marque = 1.640625,
         .Texte = "1E300",
         .Verifie = [] { EXPECT_EQ(Edition.LigneCopiee, TLigneCopiee{}); }},
        {.Nom = "ligne copiee a 1E39",
         .Forme = T::Newton,
         .Pose = [] { Edition.LigneCopiee = {1, 1.640625f, 5, 30, 1.5f, 1.5f, 1.5f}; },
         .Marque = 1.640625,
         .Texte = "1E39",
         .Verifie = [] { EXPECT_EQ(Edition.LigneCopiee, TLigneCopiee{}); }},
        // No button curves a Schmidt-Cassegrain's field, and its file has no line for it.
        {.Nom = "champ courbe d'un Schmidt-Cassegrain",
         .Forme = T::SchmidtCassegrain,
         .Pose = [] { Instrument.ChampCourbe = true; },
         .Verifie = [] { EXPECT_FALSE(Instrument.ChampCourbe); }},
        // A Newton's mirror is its focal length's: the powers of its radius follow it.
        {.Nom = "cube du rayon d'un Newton a 5",
         .Forme = T::Newton,
         .Pose = [] { Instrument.RayonPrimaireCube = 5; },
         .Verifie = [] { EXPECT_EQ(Instrument.RayonPrimaireCube, std::pow(Instrument.RayonCourburePrimaire, 3)); }},
        // Without a device to place, the position is the search's start, which the position's line holds to its
        // range.
        {.Nom = "depart de la recherche d'un Cassegrain a -1000000",
         .Forme = T::Cassegrain,
         .AvecDispositif = false,
         .Pose = [] { Systeme.DistanceFoyerDioptreDepart = -1e6; },
         .Verifie = [] { EXPECT_GT(Systeme.DistanceFoyerDioptreDepart, -1e6); }},
        // The copy is the program's own file in Windows-1252, whatever its bytes would be in UTF-8.
        {.Nom = "nom d'origine qui se lirait en UTF-8",
         .Forme = T::Lunette,
         .Pose = [] { Etat.Journal.NomFichierOrigine = "TÃ©lescope.qvd"; },
         .Verifie = [] { EXPECT_EQ(Etat.Journal.NomFichierOrigine, "TÃ©lescope.qvd"); }},
        // A name no file can have names none: the heading falls back as for a design never read from a file.
        {.Nom = "nom d'origine de 2 Mo dans la copie",
         .Forme = T::Newton,
         .Pose = [] { Etat.Journal.NomFichierOrigine = NomDeDeuxMega; },
         .Verifie = SansNomDOrigine},
        {.Nom = "nom d'origine de 2 Mo dans le journal",
         .Forme = T::Newton,
         .AbimeJournal =
             [](std::vector<std::string>& lignes) {
                 for (std::string& ligne : lignes)
                     if (ligne.ends_with("base.qvd"))
                         ligne = "/tmp/" + NomDeDeuxMega;
             },
         .Verifie = SansNomDOrigine},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme, c.AvecDispositif);
        if (c.Pose != nullptr)
        {
            ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
            OublieRecuperation();
            c.Pose();
            RemplaceCopie(CopieAbimee(c.Marque, c.Texte));
        }
        for (const TEnregistrementJournal& e : c.Enregistrements)
            AjouteEnregistrement(e);
        if (c.AbimeJournal != nullptr)
        {
            std::vector<std::string> journal = LignesJournal();
            c.AbimeJournal(journal);
            std::ofstream fichier(Etat.CheminJournal, std::ios::binary);
            for (const std::string& ligne : journal)
                fichier << ligne << "\n";
        }
        std::vector<std::string> premiere;
        for (const char* recuperation : {"premiere recuperation", "seconde recuperation"})
        {
            SCOPED_TRACE(recuperation);
            ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
            c.Verifie();
            if (premiere.empty())
                premiere = Entiere();
            else
                EXPECT_EQ(Ecarts(Entiere(), premiere), "");
        }
        const std::vector<std::string> fichier = LignesFichierConception();
        Etat.CheminDocument = Chemin("abimee.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        Services.Question.Posees.clear();
        EXPECT_TRUE(Ouvre(Chemin("abimee.qvd")));
        EXPECT_EQ(Boites(), std::vector<std::string>{});
        ConceptionRafraichie();
        EXPECT_EQ(Ecarts(LignesFichierConception(), fichier), "");
        OublieRecuperation();
    }
}

} // namespace
