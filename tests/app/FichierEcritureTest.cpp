// The design file as written: the worked Newton example byte for byte, the special values, and the texts that
// would break the one-value-per-line layout.
#include "FichierTest.h"

#include "app/FichierEcriture.h"
#include "app/FichierFormat.h"
#include "dialogs/RossCalcul.h"
#include "doubles/FichiersDefaillants.h"
#include "optics/Initialisation.h"

namespace {

// Fixture on FichierTest. NewtonExemple is static and writes straight into the shared Instrument,
// so a test calls it first and then sets the path or changes single fields, as the Ross case does
// with the focal length.
class FichierEcriture : public FichierTest
{
protected:
    // The Newton of 200 mm and 1200 mm, parabolic, with a 50 mm flat 150 mm from the focus, mirrors 25 and 8 mm
    // thick, on a new design that no view has solved yet.
    static void NewtonExemple()
    {
        Instrument.TypeInstrument = TTypeInstrument::Newton;
        Instrument.NomInstrument = "Télescope de Newton";
        Instrument.DiametreEntree = 200;
        Instrument.FocalePrimaire = 1200;
        Instrument.CoefficientDeformationPrimaire = -1;
        Instrument.DiametreSecondaire = 50;
        Instrument.DistanceSecondaireFoyer = 150;
        Instrument.EpaisseurPrimaire = 25;
        Instrument.EpaisseurSecondaire = 8;
    }
};

TEST_F(FichierEcriture, ExempleDuNewtonOctetParOctet)
{
    NewtonExemple();
    // EcritFichierConception takes its target from Etat.CheminDocument, so the path must be set
    // before the call.
    Etat.CheminDocument = Chemin("newton.qvd");
    ASSERT_TRUE(EcritFichierConception());

    const std::string octets = Octets(Etat.CheminDocument);
    std::vector<std::string> lignes;
    // Cuts the bytes at each CR LF. debut ends just past the last separator, so any bytes after
    // the final CR LF stay out of lignes and fail the check that follows.
    std::size_t debut = 0;
    for (std::size_t fin = octets.find("\r\n"); fin != std::string::npos; fin = octets.find("\r\n", debut))
    {
        lignes.push_back(octets.substr(debut, fin - debut));
        debut = fin + 2;
    }
    EXPECT_EQ(debut, octets.size()) << "la dernière ligne finit par CR LF";
    // The first LF must be the one right after the first CR. A bare LF further on would end up
    // inside a line and break the line count or a line comparison.
    EXPECT_EQ(octets.find('\n'), octets.find("\r\n") + 1) << "aucun LF seul";
    // 1 header + 8 for the Newton section + 6 device lines + 7 for its one row + 19 settings + 10
    // tints = 51, the same sum LongueurDeLaSectionParForme checks for every form.
    ASSERT_EQ(lignes.size(), 51u);
    // The header, the Newton's title and 7 values, then the device section: an empty title, three
    // wavelength lines, the row count 1 and the row's 7 lines. The title is expected with an
    // escaped byte where the name set above has é, so it is not written as UTF-8.
    const std::vector<std::string> attendues = {"<Quivane 3.3.0>",
                                                "[T\xE9lescope de Newton]",
                                                "200",
                                                "1200",
                                                "-1",
                                                "50",
                                                "150",
                                                "25",
                                                "8",
                                                "[Dispositif dioptrique]",
                                                "",
                                                "8",
                                                "13",
                                                "15",
                                                "1",
                                                "0",
                                                "-1",
                                                "0",
                                                "0",
                                                "0",
                                                "0",
                                                ""};
    for (std::size_t i = 0; i < attendues.size(); ++i)
        EXPECT_EQ(lignes[i], attendues[i]) << "ligne " << i + 1;
    // Settings start at index 22, right after the row. Their eighth line, index 29, is the limit
    // index, written with a decimal comma.
    EXPECT_EQ(lignes[29], "1,1") << "ligne 30, l'indice limite";
    // 22 + 19 settings puts the first of the 10 tints at index 41. A colour without a name is
    // written as $ and eight hex digits.
    EXPECT_EQ(lignes[41], "$00D4FFF0") << "ligne 42, la première teinte";
}

TEST_F(FichierEcriture, ValeursSpecialesEtMotifs)
{
    // Prepare is a plain function pointer, so each case's lambda must be captureless and act on
    // the shared state that the loop resets.
    struct TCas
    {
        const char* Quoi;
        void (*Prepare)();
        std::size_t Ligne; // 1-based
        const char* Attendu;
    };
    // Without a form the device section starts at line 2, its first row at line 8.
    const auto dispositif = [] {
        Dispositif.NombreDioptres = 2;
        Dispositif.RayonDioptre[1] = RayonPlan;
        Dispositif.EpaisseurDioptre[1] = 5;
        Dispositif.RayonDioptre[2] = RayonDiaphragme;
        Dispositif.EpaisseurDioptre[2] = EpaisseurInfinie;
    };
    // Ligne is 1-based. The flat, stop, infinite, to-compute and not-entered values are written as
    // fixed texts, 1E20 or 1E30. The white tint's line, 1 + 6 + 7 + 19 + 4 = 37, counts the
    // header, the device section and its row, and the settings, then reaches TeinteVerre[3] as the
    // fourth tint.
    const TCas cas[] = {
        {"rayon plan", dispositif, 8, "1E20"},
        {"diaphragme", dispositif, 15, "1E30"},
        {"épaisseur infinie", dispositif, 16, "1E20"},
        {"conique à calculer",
         [] {
             Instrument.TypeInstrument = TTypeInstrument::RitcheyChretien;
             Instrument.CoefficientDeformationPrimaire = CoefficientACalculer;
         },
         9, "1E20"},
        {"dégagement non saisi",
         [] {
             Instrument.TypeInstrument = TTypeInstrument::Cassegrain;
             Instrument.DegagementFoyer = DegagementNonSaisi;
         },
         6, "1E20"},
        {"un demi au motif 0.#",
         [] {
             Instrument.TypeInstrument = TTypeInstrument::Maksutov;
             Instrument.RayonMenisque1 = 0.5;
         },
         10, "0,5"},
        {"indice en 32 bits",
         [] {
             Instrument.TypeInstrument = TTypeInstrument::Schmidt;
             // The 32-bit index is written as 1,51872, not as the longer decimal expansion the
             // float gives when widened to double.
             Groupe.IndiceVertGroupe[1] = 1.51872f;
         },
         14, "1,51872"},
        {"coefficient de lame à 7 décimales",
         [] {
             Instrument.TypeInstrument = TTypeInstrument::Schmidt;
             Instrument.CoefficientDeformationLame = 0.785;
         },
         6, "0,785"},
        {"teinte blanche", [] { Reglages.TeinteVerre[3] = 0x00FFFFFF; }, 1 + 6 + 7 + 19 + 4, "clWhite"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Quoi);
        ReinitialiseEtat();
        c.Prepare();
        const std::vector<std::string> lignes = LignesFichierConception();
        // Ligne is 1-based, so lignes must hold at least Ligne entries before lignes[Ligne - 1] is
        // read.
        ASSERT_GE(lignes.size(), c.Ligne);
        EXPECT_EQ(lignes[c.Ligne - 1], c.Attendu);
    }
}

TEST_F(FichierEcriture, LongueurDeLaSectionParForme)
{
    struct TCas
    {
        TTypeInstrument Forme;
        bool SurMenisque;
        int Groupe;
        std::size_t Lignes; // title line included
    };
    using T = TTypeInstrument;
    // Lignes counts the section with its title. The group forms add 7 lines per group row to a
    // fixed part: 2 + 14 for a refractor with 2 rows, 11 + 7 for 1 row, 11 + 21 for 3 rows. The
    // separate secondary takes 20 lines instead of 16.
    const TCas cas[] = {
        {T::Newton, true, 0, 8},
        {T::Cassegrain, true, 0, 9},
        {T::RitcheyChretien, true, 0, 12},
        {T::Schwarzschild, true, 0, 7},
        {T::Schmidt, true, 0, 15},
        {T::SchmidtNewton, true, 0, 16},
        {T::SchmidtCassegrain, true, 0, 17},
        {T::Maksutov, true, 0, 16},
        {T::MaksutovNewton, true, 0, 18},
        {T::MaksutovCassegrain, true, 0, 16},
        {T::MaksutovCassegrain, false, 0, 20},
        {T::Lunette, true, 2, 2 + 14},
        {T::KlevtsovCassegrain, true, 1, 11 + 7},
        {T::LurieHoughton, true, 0, 10},
        {T::HoughtonCassegrain, true, 3, 11 + 21},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(TitreSection(c.Forme) + (c.SurMenisque ? "" : " séparé"));
        ReinitialiseEtat();
        Instrument.TypeInstrument = c.Forme;
        Instrument.SecondaireSurMenisque = c.SurMenisque;
        Groupe.NombreDioptresGroupe = c.Groupe;
        const std::vector<std::string> lignes = LignesFichierConception();
        // Index 0 is the header and indices 1 to Lignes are the section, so the device title sits
        // at index Lignes + 1.
        ASSERT_GT(lignes.size(), c.Lignes + 1);
        EXPECT_EQ(lignes[1], TitreSection(c.Forme));
        EXPECT_EQ(lignes[c.Lignes + 1], "[Dispositif dioptrique]");
        // With the reset's one device row, the total is the header, the section, 6 device lines, 7
        // for the row, 19 settings and 10 tints.
        EXPECT_EQ(lignes.size(), 1 + c.Lignes + 6 + 7 + 19 + 10);
    }
    ReinitialiseEtat();
    EXPECT_EQ(LignesFichierConception()[1], "[Dispositif dioptrique]") << "sans forme, pas de section d'instrument";
}

TEST(FichierCouleurs, IdentifiantsHexadecimalEtDecimal)
{
    struct TCas
    {
        TColor Couleur;
        const char* Ecrite;
    };
    // Each pair round-trips. TexteCouleur gives the name where one exists, else $ and eight hex
    // digits, and LitCouleur maps the text back to the same value, high byte included.
    const TCas ecrites[] = {
        {0x00FFFFFF, "clWhite"},   {0x00F0CAA6, "clSkyBlue"}, {0x00A4A0A0, "clMedGray"}, {0xFF00000F, "clBtnFace"},
        {0xFF00001E, "clMenuBar"}, {0x1FFFFFFF, "clNone"},    {0x00D4FFF0, "$00D4FFF0"}, {0x00000001, "$00000001"},
    };
    for (const TCas& c : ecrites)
    {
        SCOPED_TRACE(c.Ecrite);
        EXPECT_EQ(TexteCouleur(c.Couleur), c.Ecrite);
        EXPECT_EQ(LitCouleur(c.Ecrite), c.Couleur);
    }
    // LitCouleur also takes decimal integers. A system colour comes as a signed 32-bit value:
    // 0xFF00000F − 2^32 = −16777201. A $ form may be lower case and shorter than eight digits.
    EXPECT_EQ(LitCouleur("16777215"), 0x00FFFFFFu);
    EXPECT_EQ(LitCouleur("-16777201"), 0xFF00000Fu) << "une couleur système en entier signé";
    EXPECT_EQ(LitCouleur("$d4fff0"), 0x00D4FFF0u);
    // Each gives an empty optional: nothing at all, $ alone, a non-hex digit, an unknown name, a
    // decimal fraction, or nine hex digits, which is more than 32 bits hold.
    for (const char* illisible : {"", "$", "$1G", "clRouge", "12.5", "$123456789"})
    {
        SCOPED_TRACE(illisible);
        EXPECT_FALSE(LitCouleur(illisible).has_value());
    }
}

// A typed length has at most two decimals, but the tools store more; a design read back must solve as the one written.
TEST_F(FichierEcriture, LesLongueursDesTablesGardentLesDecimalesQueLesOutilsDonnent)
{
    struct TCas
    {
        const char* Quoi;
        double Valeur;
        const char* Ecrite;
    };
    // 12.345 × 1.5 keeps four decimals. 5.47 + 0.01 is a binary sum just off 5.48 and is written
    // 5,48. 50 × 1.08f, about 54.000002, is written 54, and 1000 × 1.08f is written 1080.
    const TCas cas[] = {
        {"longueur saisie", 25.43, "25,43"},
        {"dernière distance d'un correcteur de Ross", 53.505, "53,505"},
        {"rayon d'oculaire", -420.465, "-420,465"},
        {"homothétie de 1,5", 12.345 * 1.5, "18,5175"},
        {"somme binaire d'un centième", 5.47 + 0.01, "5,48"},
        {"homothétie d'un coefficient en 32 bits", 50 * static_cast<double>(1.08f), "54"},
        {"grande longueur", 1000 * static_cast<double>(1.08f), "1080"},
        // -1232,0919 would be written -1232,092 once read back.
        {"homothétie d'un coefficient en 32 bits au-delà de mille", -1053.07 * static_cast<double>(1.17f),
         "-1232,0918548"},
        // Rounded to seven decimals, 0,6420789, it would be written 0,642079 once read back.
        {"diamètre calculé entre deux sixièmes", 0.642078894902667, "0,642079"},
        {"rayon plan", RayonPlan, "1E20"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Quoi);
        ReinitialiseEtat();
        Instrument.TypeInstrument = TTypeInstrument::Lunette;
        Groupe.NombreDioptresGroupe = 1;
        Groupe.RayonGroupe[1] = c.Valeur;
        Dispositif.EpaisseurDioptre[1] = c.Valeur;
        const std::vector<std::string> lignes = LignesFichierConception();
        // The group row starts at line 4; the device section follows its 7 lines, its first row at line 17.
        ASSERT_GE(lignes.size(), 18u);
        EXPECT_EQ(lignes[3], c.Ecrite);
        // Index 17 is the device row's thickness, one line after its radius, so both tables are
        // held to the same text.
        EXPECT_EQ(lignes[17], c.Ecrite);
    }

    // The Ross corrector proposed for a focal length of 1000, saved and read back.
    NewtonExemple();
    Instrument.FocalePrimaire = 1000;
    // CreeCorrecteurRoss fills Dispositif from the instrument. The copy taken next is the
    // reference the read is held to within 1e-9, far finer than two decimals allow.
    ASSERT_TRUE(CreeCorrecteurRoss());
    const TDioptre ecrit = Dispositif;
    Etat.CheminDocument = Chemin("ross.qvd");
    ASSERT_TRUE(EcritFichierConception());
    ReinitialiseEtat();
    // LitFichierConception reads the file at Etat.CheminDocument, so the path is set again after
    // the reset.
    Etat.CheminDocument = Chemin("ross.qvd");
    ASSERT_TRUE(LitFichierConception());
    for (int i = 1; i <= 4; ++i)
    {
        EXPECT_NEAR(Dispositif.RayonDioptre[i], ecrit.RayonDioptre[i], 1e-9) << i;
        EXPECT_NEAR(Dispositif.EpaisseurDioptre[i], ecrit.EpaisseurDioptre[i], 1e-9) << i;
    }
}

TEST_F(FichierEcriture, UnSautDeLigneDansUnTexteNeDecalePasLesLignes)
{
    // Each character of the CR LF is written as a space, hence the two spaces in the title at
    // index 2. Index 2 is the device title's line when no form is set.
    Dispositif.TitreDispositif = "Correcteur\r\nde champ";
    Dispositif.MatiereDioptre[2] = "BK7\n";
    const std::vector<std::string> lignes = LignesFichierConception();
    // 43 lines is the count for a file without a form and with one device row, so the LF in the
    // material added no line.
    EXPECT_EQ(lignes.size(), 1u + 6 + 7 + 19 + 10);
    EXPECT_EQ(lignes[2], "Correcteur  de champ");
}

TEST_F(FichierEcriture, UnEchecDEcritureLaisseLAncienFichierEtLeDocumentModifie)
{
    NewtonExemple();
    Etat.CheminDocument = Chemin("newton.qvd");
    // The old file is written first so that the failed save can be shown to leave its bytes.
    // EcritFichier ends each line with CR LF, hence the bytes expected below.
    EcritFichier(Etat.CheminDocument, {"ancien contenu"});
    Edition.DocumentModifie = true;
    // File access goes through the failing service from here on. The Ok answer is queued for the
    // error box that the failure raises.
    TFichiersDefaillants defaillants(10);
    ::Services().Fichiers = &defaillants;
    Services.Question.Repond(ReponseOk);

    EXPECT_FALSE(EcritFichierConception());

    EXPECT_EQ(Octets(Etat.CheminDocument), "ancien contenu\r\n");
    // A failed save leaves the document marked as modified and raises exactly one box, given as
    // title / text.
    EXPECT_TRUE(Edition.DocumentModifie);
    EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane - Ecriture d'un fichier / Erreur d'écriture d'un fichier"});
}

} // namespace
