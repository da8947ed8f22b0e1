// A new Newton typed from scratch through the type list, with a lens device and a lens group of catalogue glasses:
// every spectral line chosen in every channel gives each row the catalogue's index at that line, by glass name.
#include "dialogs/IndexCalcul.h"
#include "doubles/ServicesDeTest.h"
#include "editing/EtatEdition.h"
#include "editing/ListeTypes.h"
#include "editing/Ports.h"
#include "platform/EtatPlateforme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Receives every journal record that SetUp routes through PortsEdition, and is cleared at each
// SetUp; the test compares its size before and after each choice to see whether a record was
// added.
std::vector<TEnregistrementJournal> Journal;

class LongueursOndeCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Removing the index file before anything reads the catalogue means each test starts with
        // no file on disk.
        std::remove(FichierIndices().c_str());
        // The ',' separator is kept for the whole test and the previous one is restored in
        // TearDown, so entries and catalogue values use ',' here.
        SeparateurPrecedent = EtatPlateforme.SeparateurDecimal;
        EtatPlateforme.SeparateurDecimal = ',';
        // The Ok answer is queued before VerifieCatalogue, so any question posed while the
        // catalogue is checked is answered.
        Services.Question.Repond(ReponseOk);
        VerifieCatalogue();
        Journal.clear();
        // The editing and catalogue ports are pointed at this file's journal and at LitCatalogue,
        // so the choices below record into Journal and read the catalogue file.
        PortsEdition.AjouteAuJournal = [](const TEnregistrementJournal& e) { Journal.push_back(e); };
        PortsEdition.AjoutsJournal = [] { return static_cast<std::int64_t>(Journal.size()); };
        PortsCatalogue.Lit = [] { return LitCatalogue(); };
    }
    void TearDown() override { EtatPlateforme.SeparateurDecimal = SeparateurPrecedent; }

    TServicesDeTest Services;
    char SeparateurPrecedent = '.';
};

// A line below 1 (LigneDeLEntree finds no match) expects 0. The two air names read IndicesAir by
// line number, and every other name goes to IndiceVerreIntegre exactly as written, "sf2" included.
float IndiceAttendu(const std::string& nom, TLongueurOnde ligne)
{
    if (ligne < 1)
        return 0.0f;
    if (nom == "Air" || nom == "Air - Diaphragme")
        return IndicesAir[static_cast<std::size_t>(ligne)];
    return IndiceVerreIntegre(nom, ligne);
}

// The line whose wavelength the entry shows.
TLongueurOnde LigneDeLEntree(std::string entree)
{
    // Entries use the ',' separator set in SetUp, while std::stod under the default C locale reads
    // '.', so "486,1" becomes "486.1" before parsing.
    std::replace(entree.begin(), entree.end(), ',', '.');
    const double nm = std::stod(entree);
    // The table is indexed from 1. A match within 0.05 nm lets a wavelength shown to one decimal
    // find its line, and 0 is returned when none matches.
    for (TLongueurOnde k = 1; k <= NombreLongueursOnde; ++k)
        if (std::abs(TableLongueursOnde[static_cast<std::size_t>(k)] - nm) < 0.05)
            return k;
    return 0;
}

TEST_F(LongueursOndeCatalogue, UnNewtonNeufSuitLeCatalogueAChaqueRaie)
{
    // Choosing the type must succeed and leave exactly one record, so later counts start from a
    // known size.
    ASSERT_TRUE(ChoisitTypeInstrument("Télescope de Newton"));
    ASSERT_EQ(Journal.size(), 1u);
    // The device's materials go on rows 2 to 4, which is why the checks below read index r + 2.
    Dispositif.NombreDioptres = 3;
    const std::vector<std::string> verresDispositif = {"BK7", "Air - Diaphragme", "sf2"};
    for (std::size_t r = 0; r < verresDispositif.size(); ++r)
        Dispositif.MatiereDioptre[r + 2] = verresDispositif[r];
    Groupe.NombreDioptresGroupe = 2;
    Groupe.MatiereGroupe[1] = "F2";
    Groupe.MatiereGroupe[2] = "Air";

    for (TTableEditee table : {TTableEditee::Dispositif, TTableEditee::Groupe})
        for (int canal = 1; canal <= 3; ++canal)
        {
            // The three lines are reset before each channel, so every list is built from the same
            // starting lines.
            LongueursOnde = {8, 13, 15};
            Edition.Cellule.ChoisitTable(table);
            // Channels 1 to 3 map to the red input code plus 0, 1 or 2. The code and the channel
            // must be set before PrepareListeLongueurOnde builds the entries.
            EtatSaisie.CodeSaisie = SaisieLongueurOndeRouge + canal - 1;
            EtatSaisie.CanalLongueurOnde = canal;
            PrepareListeLongueurOnde();
            // Loop over a copy of the entries, so nothing ChoisitLongueurOnde does to the list
            // state changes what is tried.
            const std::vector<std::string> entrees = EtatSaisie.ListeLongueursOnde.Entrees;
            for (const std::string& entree : entrees)
            {
                SCOPED_TRACE("table " + std::to_string(static_cast<int>(table)) + ", canal " + std::to_string(canal) +
                             ", " + entree);
                const TLongueursOnde avant = LongueursOnde;
                const std::size_t enregistrements = Journal.size();
                // The input code is set again before each choice, because ChoisitLongueurOnde
                // reads it together with the entry text.
                EtatSaisie.CodeSaisie = SaisieLongueurOndeRouge + canal - 1;
                EtatSaisie.ListeLongueursOnde.Texte = entree;
                ChoisitLongueurOnde();
                const TLongueurOnde ligne = canal == 1   ? LongueursOnde.LongueurOndeRouge
                                            : canal == 2 ? LongueursOnde.LongueurOndeVerte
                                                         : LongueursOnde.LongueurOndeBleue;
                const TLongueurOnde ligneAvant = canal == 1   ? avant.LongueurOndeRouge
                                                 : canal == 2 ? avant.LongueurOndeVerte
                                                              : avant.LongueurOndeBleue;
                // A record is expected only when the channel's line actually changes, so picking
                // the current line again adds nothing.
                EXPECT_EQ(Journal.size(), enregistrements + (ligne != ligneAvant ? 1u : 0u));
                // The empty entry chooses nothing: the line and the indices stay.
                if (entree.empty())
                {
                    EXPECT_EQ(ligne, ligneAvant);
                    continue;
                }
                EXPECT_EQ(ligne, LigneDeLEntree(entree));
                // Returns a reference to the channel's index column, so a single check serves red,
                // green and blue.
                const auto colonne = [&](int c, auto& rouge, auto& vert, auto& bleu) -> auto&
                {
                    return c == 1 ? rouge : c == 2 ? vert : bleu;
                };
                if (table == TTableEditee::Dispositif)
                    for (std::size_t r = 0; r < verresDispositif.size(); ++r)
                    {
                        const float lu =
                            colonne(canal, Dispositif.IndiceRouge, Dispositif.IndiceVert, Dispositif.IndiceBleu)[r + 2];
                        // EXPECT_FLOAT_EQ allows a few units in the last place, so indices
                        // computed by different paths still compare equal.
                        EXPECT_FLOAT_EQ(lu, IndiceAttendu(verresDispositif[r], ligne)) << verresDispositif[r];
                    }
                else
                    for (std::size_t r = 1; r <= 2; ++r)
                    {
                        const float lu = colonne(canal, Groupe.IndiceRougeGroupe, Groupe.IndiceVertGroupe,
                                                 Groupe.IndiceBleuGroupe)[r];
                        EXPECT_FLOAT_EQ(lu, IndiceAttendu(Groupe.MatiereGroupe[r], ligne)) << Groupe.MatiereGroupe[r];
                    }
            }
        }
}

} // namespace
