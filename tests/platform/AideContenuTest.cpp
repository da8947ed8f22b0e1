// The help: every context has its topic in the help folder and is reached from the contents, every link of the help
// leads somewhere, every page is listed in the contents, and the glass a new plate or meniscus starts with is the one
// the form gives it.
#include "optics/DefautsTypes.h"
#include "optics/Modele.h"
#include "platform/ContextesAide.h"
#include "support/Formes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path DossierSources = QUIVANE_DOSSIER_AIDE;

std::string Lit(const fs::path& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

// Each page of the help folder with the links it holds and the anchors it offers.
struct TPage
{
    std::vector<std::string> Liens;
    std::set<std::string> Ancres;
};

std::map<std::string, TPage> PagesDeLAide()
{
    std::map<std::string, TPage> pages;
    const std::regex lien(R"re((?:href|src)\s*=\s*"([^"]*)")re");
    const std::regex ancre(R"re(\b(?:id|name)\s*=\s*"([^"]*)")re");
    for (const auto& entree : fs::directory_iterator(DossierSources))
    {
        if (entree.path().extension() != ".html")
            continue;
        const std::string texte = Lit(entree.path());
        TPage& page = pages[entree.path().filename().string()];
        for (auto it = std::sregex_iterator(texte.begin(), texte.end(), lien); it != std::sregex_iterator(); ++it)
            page.Liens.push_back((*it)[1]);
        for (auto it = std::sregex_iterator(texte.begin(), texte.end(), ancre); it != std::sregex_iterator(); ++it)
            page.Ancres.insert((*it)[1]);
    }
    return pages;
}

// A link as a page of the folder and an anchor; "" for the page itself.
std::pair<std::string, std::string> Cible(const std::string& lien, const std::string& depuis)
{
    const std::size_t diese = lien.find('#');
    std::string page = lien.substr(0, diese);
    return {page.empty() ? depuis : page, diese == std::string::npos ? std::string() : lien.substr(diese + 1)};
}

TEST(AideContenu, ChaqueContexteASaRubriqueAtteinteDepuisLeSommaire)
{
    const auto pages = PagesDeLAide();
    ASSERT_TRUE(pages.count("Quivane.html")) << DossierSources;
    std::set<std::string> depuisSommaire;
    for (const std::string& lien : pages.at("Quivane.html").Liens)
        depuisSommaire.insert(lien);

    // Every number a context can take: the topic map has a case for each and no other.
    std::vector<int> contextes;
    for (int n = 0; n < 100000; ++n)
    {
        const std::string rubrique = RubriqueAide(static_cast<TContexteAide>(n));
        if (rubrique.empty())
            continue;
        contextes.push_back(n);
        SCOPED_TRACE(std::to_string(n) + " " + rubrique);
        const auto [page, ancre] = Cible(rubrique, "");
        ASSERT_TRUE(pages.count(page));
        if (!ancre.empty())
        {
            EXPECT_TRUE(pages.at(page).Ancres.count(ancre));
        }
        EXPECT_TRUE(n == 0 || depuisSommaire.count(rubrique));
    }
    EXPECT_EQ(contextes, (std::vector<int>{0,    3000, 3020, 3050, 3100, 3110, 3120, 3200, 3250, 3300, 3400,
                                           3500, 4100, 4500, 5000, 6000, 6200, 6300, 6400, 6500, 7000}));
}

TEST(AideContenu, ToutLienAboutitEtToutePageEstAuSommaire)
{
    const auto pages = PagesDeLAide();
    std::set<std::string> fichiers;
    for (const auto& entree : fs::recursive_directory_iterator(DossierSources))
        if (entree.is_regular_file())
            fichiers.insert(fs::relative(entree.path(), DossierSources).string());
    std::set<std::string> pagesDuSommaire;
    for (const auto& [nom, page] : pages)
        for (const std::string& lien : page.Liens)
        {
            SCOPED_TRACE(nom + " -> " + lien);
            // The help is read without a browser: nothing leads out of its folder.
            EXPECT_EQ(lien.find(':'), std::string::npos);
            const auto [cible, ancre] = Cible(lien, nom);
            ASSERT_TRUE(fichiers.count(cible));
            if (!ancre.empty())
            {
                ASSERT_TRUE(pages.count(cible));
                EXPECT_TRUE(pages.at(cible).Ancres.count(ancre));
            }
            if (nom == "Quivane.html")
                pagesDuSommaire.insert(cible);
        }
    for (const auto& [nom, page] : pages)
    {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(nom == "Quivane.html" || pagesDuSommaire.count(nom));
        EXPECT_NE(Lit(DossierSources / nom).find("<title>"), std::string::npos);
    }
}

// A page that says a plate or a meniscus starts in BK7 speaks for every form it covers: a new design of each has that
// glass, and the forms whose glass is still to be given are on a page that does not say so.
TEST(AideContenu, LeVerreDeDepartDeLaLameOuDuMenisqueEstCeluiDeLaFormule)
{
    struct TCas
    {
        TTypeInstrument Forme;
        const char* Page;
    };
    using T = TTypeInstrument;
    const TCas cas[] = {{T::Schmidt, "schmidt.html"},           {T::SchmidtNewton, "schmidt.html"},
                        {T::SchmidtCassegrain, "schmidt.html"}, {T::Maksutov, "maksutov.html"},
                        {T::MaksutovNewton, "maksutov.html"},   {T::MaksutovCassegrain, "maksutov.html"}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(NomTypeInstrument(c.Forme));
        ReinitialiseEtat();
        AppliqueDefautsType(c.Forme);
        const bool enBK7 = Groupe.MatiereGroupe[1] == "BK7";
        EXPECT_EQ(Lit(DossierSources / c.Page).find("BK7 au départ") != std::string::npos, enBK7) << c.Page;
    }
}

} // namespace
