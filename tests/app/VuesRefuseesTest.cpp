// Designs the views cannot draw: each view says why under the sheet.
#include "JournalTest.h"
#include "app/Vues.h"
#include "editing/CommandesLignes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class VuesRefusees : public JournalAvecVues
{};

// The Houghton-Cassegrain with two empty rows inserted into its corrector, and the Schmidt-Cassegrain and the Schmidt
// camera whose index limit of 1.7 leaves their plate no glass: every view button greys, as for any invalid
// instrument, and each view still shows its image under the sheet with its gate text on it, where the drawing area
// went blank without a word.
TEST_F(VuesRefusees, ChaqueVueDitPourquoiElleNeDessineRien)
{
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        void (*Rend)();
    };
    const TCas cas[] = {
        {"correcteur aux lignes vides", TTypeInstrument::HoughtonCassegrain,
         [] {
             for (int k = 0; k < 2; ++k)
             {
                 Edition.Cellule.Place(TTableEditee::Groupe, 2);
                 InsererLigneExecute();
             }
         }},
        {"indice limite 1,7", TTypeInstrument::SchmidtCassegrain, [] { Reglages.IndiceLimite = 1.7f; }},
        {"chambre de Schmidt, indice limite 1,7", TTypeInstrument::Schmidt, [] { Reglages.IndiceLimite = 1.7f; }},
    };
    for (const TCas& c : cas)
        for (const TVue vue :
             {TVue::Instrument, TVue::Dispositif, TVue::Champ, TVue::EtoileMultiple, TVue::EtoileUnique})
        {
            SCOPED_TRACE(std::string(c.Nom) + ", vue " + std::to_string(static_cast<int>(vue)));
            OuvreBase(c.Forme, false);
            c.Rend();
            Etat.BoutonsVue.fill(false);
            Etat.BoutonsVue[static_cast<std::size_t>(*BoutonDeVue(vue))] = true;
            Etat.VueCourante = vue;
            Dessin.EffaceJournal();
            Edition.AMettreAJour = true;
            RafraichitVue();
            EXPECT_FALSE(Validite.InstrumentValide);
            EXPECT_EQ(Etat.EtatsPage.EstActive(TCommande::AfficheInstrument), false);
            EXPECT_EQ(Etat.EtatsPage.EstActive(TCommande::EtoileUnique), false);
            EXPECT_EQ(Etat.VueCourante, vue);
            EXPECT_TRUE(EtatFiche.Controles.Dessin.Visible);
            const std::vector<TAppelCanevas> textes = Dessin.Textes();
            EXPECT_EQ(textes.size(), 1u);
            for (const TAppelCanevas& texte : textes)
                EXPECT_NE(texte.Texte.find("Les données sont incomplètes ou incohérentes"), std::string::npos)
                    << texte.Texte;
        }
}

} // namespace
