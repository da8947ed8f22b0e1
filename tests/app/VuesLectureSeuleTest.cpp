// The views only read the design: the refresh's set-up computes every value they show, and drawing any view, on
// screen or on paper, in any order, leaves the design's records as the set-up left them and draws the same picture.
#include "JournalTest.h"
#include "app/Impression.h"
#include "app/Vues.h"
#include "optics/DefautsTypes.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/Tableau.h"
#include "stars/EtatEtoiles.h"
#include "stars/PageEtoiles.h"
#include "support/Enregistrements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr TVue VuesDessinees[] = {TVue::Tableau, TVue::Instrument,     TVue::Dispositif,
                                  TVue::Champ,   TVue::EtoileMultiple, TVue::EtoileUnique};

struct TDessin
{
    TVue Vue;
    bool Papier;
};

std::string Nom(const TDessin& d)
{
    return std::string(d.Papier ? "papier " : "écran ") + std::to_string(static_cast<int>(d.Vue));
}

class VuesLectureSeule : public JournalAvecVues
{
protected:
    // The picture of one view: the calls it made on its canvases.
    std::string Dessine(const TDessin& d)
    {
        for (TCanevasEnregistreur* c : {&Fenetre, &Grille, &Dessin, &Boite, Papier.get()})
            c->EffaceJournal();
        Etat.VueCourante = d.Vue;
        if (d.Papier)
            ImprimeTravail(*Papier, false);
        else
        {
            // As the refresh draws: the whole sheet, then the view below it.
            Edition.AMettreAJour = true;
            DessineTableau();
            DessineSousFiche(d.Vue);
            Edition.AMettreAJour = false;
        }
        std::string image;
        for (TCanevasEnregistreur* c : {&Fenetre, &Grille, &Dessin, &Boite, Papier.get()})
            for (const TAppelCanevas& appel : c->Journal())
            {
                image += NomOperation(appel.Operation);
                for (const int v : appel.Valeurs)
                    image += " " + std::to_string(v);
                image += " " + appel.Texte + " " + std::to_string(appel.Couleur) + " " +
                         std::to_string(appel.Stylo.Couleur) + " " + std::to_string(appel.Pinceau.Couleur) + " " +
                         appel.Police.Nom + "\n";
            }
        return image;
    }

    std::unique_ptr<TCanevasEnregistreur> Papier = TCanevasEnregistreur::Page(4800, 6800, 600);
};

std::string EcartsChamps(const std::vector<std::string>& avant, const std::vector<std::string>& apres)
{
    std::string ecarts;
    for (std::size_t i = 0; i < std::min(avant.size(), apres.size()); ++i)
        if (avant[i] != apres[i])
            ecarts += "  " + apres[i] + " (avant " + avant[i].substr(avant[i].find(" = ") + 3) + ")\n";
    return ecarts;
}

TEST_F(VuesLectureSeule, ChaqueVueLaisseLaConceptionCommeLaPreparationLaLaisse)
{
    std::vector<TDessin> dessins;
    for (bool papier : {false, true})
        for (TVue vue : VuesDessinees)
            dessins.push_back({vue, papier});
    std::vector<std::vector<TDessin>> ordres{dessins, std::vector<TDessin>(dessins.rbegin(), dessins.rend())};
    std::vector<TDessin> melange = dessins;
    for (std::size_t i = 0; i < melange.size(); ++i)
        std::swap(melange[i], melange[(i * 7 + 3) % melange.size()]);
    ordres.push_back(melange);
    for (TTypeInstrument forme : FormesInstrument)
        for (bool dispositif : {false, true})
        {
            SCOPED_TRACE(NomTypeInstrument(forme) + (dispositif ? " avec dispositif" : ""));
            std::vector<std::pair<std::string, std::string>> premiers;
            for (const auto& ordre : ordres)
            {
                OuvreBase(forme, dispositif);
                Edition.AMettreAJour = true;
                Etat.VueCourante = TVue::Tableau;
                RafraichitVue();
                const std::vector<std::string> prepare = ChampsEnregistrements();
                for (const TDessin& d : ordre)
                {
                    const std::string image = Dessine(d);
                    const std::string ecarts = EcartsChamps(prepare, ChampsEnregistrements());
                    EXPECT_EQ(ecarts, "") << Nom(d);
                    const auto p = std::find_if(premiers.begin(), premiers.end(),
                                                [&](const auto& e) { return e.first == Nom(d); });
                    if (p == premiers.end())
                        premiers.emplace_back(Nom(d), image);
                    else if (p->second != image)
                    {
                        // The first line where the two pictures part.
                        std::size_t k = 0;
                        while (k < image.size() && k < p->second.size() && image[k] == p->second[k])
                            ++k;
                        const std::size_t debut = k == 0 ? 0 : p->second.rfind('\n', k - 1) + 1;
                        ADD_FAILURE() << Nom(d) << " drawn otherwise after other views:\n  "
                                      << p->second.substr(debut, p->second.find('\n', debut) - debut) << "\n  "
                                      << image.substr(debut, image.find('\n', debut) - debut);
                    }
                }
            }
        }
}

// The Houghton-Cassegrain's primary is as wide as the wider of the entrance and the beam its corrector spreads on it:
// the set-up's one diameter, which the sheet and the report show in every view, and which no view changes. Its
// corrector's first surface bent less than the test design's makes that beam some 207 mm across D 200; the test
// design's own beam is narrower than the entrance.
TEST_F(VuesLectureSeule, LePrimaireDuHoughtonCassegrainALeMemeDiametreDansChaqueVue)
{
    const struct
    {
        const char* Nom;
        void (*Retouche)();
        bool FaisceauPlusLarge;
        const char* Diametre;
    } cas[] = {
        {"faisceau plus large que l'entree", [] { Groupe.RayonGroupe[1] = 1800; }, true, "206,7"},
        {"faisceau plus etroit que l'entree", [] {}, false, "200"},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(TTypeInstrument::HoughtonCassegrain, false, c.Retouche);
        Edition.AMettreAJour = true;
        Etat.VueCourante = TVue::Tableau;
        RafraichitVue();
        ASSERT_TRUE(Validite.InstrumentValide);
        const double diametre = Instrument.DiametreMiroir;
        ASSERT_EQ(Instrument.DiametreUtilePrimaire > Instrument.DiametreEntree, c.FaisceauPlusLarge);
        EXPECT_EQ(diametre, std::max(Instrument.DiametreUtilePrimaire, Instrument.DiametreEntree));
        ASSERT_EQ(FormateNombre(diametre, "#0.#"), c.Diametre);
        const std::string texte = "Diamètre du miroir primaire = " + std::string(c.Diametre) + " mm";
        for (bool papier : {false, true})
            for (TVue vue : VuesDessinees)
            {
                const TDessin d{vue, papier};
                SCOPED_TRACE(Nom(d));
                Dessine(d);
                const auto textes = (papier ? *Papier : Fenetre).Textes();
                EXPECT_TRUE(std::any_of(textes.begin(), textes.end(),
                                        [&](const TAppelCanevas& appel) { return appel.Texte == texte; }));
                EXPECT_EQ(Instrument.DiametreMiroir, diametre);
            }
    }
}

} // namespace
