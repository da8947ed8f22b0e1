// The recent files: a reopened or new path goes to the top, the others keep their order, ten at most; menu texts.
#include "app/Etat.h"
#include "app/Historique.h"
#include "support/Formes.h"

#include <gtest/gtest.h>

namespace {

// Counts the calls made to MontreHistorique.
int MenusMontres = 0;

class Historique : public testing::Test
{
protected:
    // Slots 1 to 10 hold /d/f1.qvd to /d/f10.qvd, which makes the list full; slot 0 is not filled.
    void SetUp() override
    {
        Etat.FichiersRecents = {};
        for (int k = 1; k <= 10; ++k)
            Etat.FichiersRecents[k] = "/d/f" + std::to_string(k) + ".qvd";
    }
    void TearDown() override
    {
        Etat.FichiersRecents = {};
        Etat.CheminDocument.clear();
        Etat.CheminAffiche.clear();
    }

    // Both paths are set, because an empty displayed path leaves the list unchanged.
    static void Ouvre(const std::string& chemin)
    {
        Etat.CheminDocument = chemin;
        Etat.CheminAffiche = chemin;
        MetAJourHistorique();
    }
};

std::string Repete(char c, int n)
{
    return std::string(static_cast<std::size_t>(n), c);
}

}

TEST_F(Historique, UnFichierRouvertMonteEnTeteSansDoublon)
{
    struct TCas
    {
        const char* Nom;
        std::string Chemin;
        std::vector<int> Ordre; // the former entries below the new first one
    };
    // Ordre gives the former entries in slots 2 to 10. A trailing blank still matches f3, but slot
    // 1 keeps the path as typed. A new path pushes f10 out of the list.
    const TCas cas[] = {
        {"troisième rouvert", "/d/f3.qvd", {1, 2, 4, 5, 6, 7, 8, 9, 10}},
        {"avec un blanc final", "/d/f3.qvd ", {1, 2, 4, 5, 6, 7, 8, 9, 10}},
        {"dixième rouvert", "/d/f10.qvd", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"nouveau fichier", "/d/nouveau.qvd", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // All cases run in one test, so the program is reset and the ten paths are put back before
        // each one.
        ReinitialiseProgramme();
        SetUp();
        Ouvre(c.Chemin);
        EXPECT_EQ(Etat.FichiersRecents[1], c.Chemin);
        for (std::size_t i = 0; i < c.Ordre.size(); ++i)
            EXPECT_EQ(Etat.FichiersRecents[i + 2], "/d/f" + std::to_string(c.Ordre[i]) + ".qvd");
    }
}

TEST_F(Historique, UnDocumentSansCheminAfficheNeChangePasLaListe)
{
    // Without a displayed path the list keeps its order and f3 stays in slot 3. Its menu text is
    // still set, and the menu is shown once.
    Etat.CheminDocument = "/d/f3.qvd";
    Etat.CheminAffiche.clear();
    MenusMontres = 0;
    MontreHistorique = [] { ++MenusMontres; };
    MetAJourHistorique();
    EXPECT_EQ(Etat.FichiersRecents[1], "/d/f1.qvd");
    EXPECT_EQ(Etat.FichiersRecents[3], "/d/f3.qvd");
    EXPECT_EQ(Etat.TextesHistorique[3], "/d/f3.qvd");
    EXPECT_EQ(MenusMontres, 1);
}

TEST_F(Historique, UnFichierIlisibleQuitteLaListe)
{
    // Removing slot 3 moves slots 4 to 10 up by one and leaves slot 10 empty.
    RetireFichierRecent(3);
    EXPECT_EQ(Etat.FichiersRecents[2], "/d/f2.qvd");
    EXPECT_EQ(Etat.FichiersRecents[3], "/d/f4.qvd");
    EXPECT_EQ(Etat.FichiersRecents[9], "/d/f10.qvd");
    EXPECT_EQ(Etat.FichiersRecents[10], "");
}

TEST(TexteHistorique, RaccourcitLesLongsCheminsEtLesLongsNoms)
{
    // nom10 is 10 characters, so chemin60 is 1 + 48 + 1 + 10 = 60 and chemin70 is 1 + 58 + 1 + 10
    // = 70. nom55 is 51 + 4 = 55, and nom48 is 48.
    const std::string nom10 = "abcdef.qvd";
    const std::string chemin60 = "/" + Repete('d', 48) + "/" + nom10;
    const std::string chemin70 = "/" + Repete('d', 58) + "/" + nom10;
    const std::string nom55 = Repete('n', 51) + ".qvd";
    const std::string nom48 = Repete('m', 44) + ".qvd";
    struct TCas
    {
        const char* Nom;
        std::string Entree;
        std::string Attendu;
    };
    // The 70-character path becomes its first 9 characters, "..." and its last 50, which is 62. A
    // 55-character name becomes 47 characters plus "...", which is 50. In the accented path "é"
    // counts as one character: it keeps "/", "é" and 7 d, then "...", then its last 50 characters.
    const TCas cas[] = {
        {"chemin court", "/d/f.qvd", "/d/f.qvd"},
        {"chemin de 49", "/" + Repete('d', 37) + "/" + nom10, "/" + Repete('d', 37) + "/" + nom10},
        // Its first 9 characters, "..." and its last 50 would make 62: longer than the path itself.
        {"chemin de 60, nom de 10", chemin60, chemin60},
        {"chemin de 70, nom de 10", chemin70, chemin70.substr(0, 9) + "..." + chemin70.substr(20)},
        {"nom de 55", "/d/" + nom55, nom55.substr(0, 47) + "..."},
        {"nom de 55 sans dossier", nom55, nom55.substr(0, 47) + "..."},
        {"nom de 48", "/d/" + nom48, nom48},
        {"chemin accentué de 70", "/" + std::string("é") + Repete('d', 57) + "/" + nom10,
         "/" + std::string("é") + Repete('d', 7) + "..." + Repete('d', 39) + "/" + nom10},
    };
    ASSERT_EQ(chemin60.size(), 60u);
    ASSERT_EQ(chemin70.size(), 70u);
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(TexteHistorique(c.Entree), c.Attendu);
    }
}

TEST(TexteHistorique, UnTexteNEstJamaisPlusLongQueSonChemin)
{
    // Paths of 20 to 80 characters, every length of file name, behind a folder ("/d.../") or alone.
    for (int longueur = 20; longueur <= 80; ++longueur)
        for (int nom = 5; nom <= longueur; ++nom)
        {
            // A name one character shorter than the path would leave a folder name of length -1.
            if (nom == longueur - 1)
                continue;
            const std::string fichier = Repete('n', nom - 4) + ".qvd";
            const std::string chemin =
                nom == longueur ? fichier : "/" + Repete('d', longueur - nom - 2) + "/" + fichier;
            ASSERT_EQ(static_cast<int>(chemin.size()), longueur);
            SCOPED_TRACE(chemin);
            const std::string texte = TexteHistorique(chemin);
            // A text is either the path unchanged or strictly shorter than it.
            EXPECT_TRUE(texte == chemin || texte.size() < chemin.size()) << texte;
        }
}
