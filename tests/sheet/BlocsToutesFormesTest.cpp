// Every form's block, expanded and collapsed, drawn on real images and printed to a PDF file: nothing breaks, every
// recorded box lies inside the image it was painted on, and the device heading fits below the block; a design that
// does not compute shows none of its results.
#include "FicheGroupeDeTest.h"

#include "doubles/TextePdf.h"
#include "optics/DefautsTypes.h"
#include "optics/Initialisation.h"
#include "optics/PrepareVues.h"
#include "optics/Validite.h"
#include "platform/CanevasImage.h"
#include "platform/CanevasImprimante.h"
#include "sheet/EtatFiche.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/Tableau.h"
#include "sheet/TableauGroupe.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

class BlocsToutesFormes : public FicheDeTest
{
protected:
    void SetUp() override
    {
        FicheDeTest::SetUp();
        EtatFiche.ImagesFiche = {&Fenetre_,      &Grille_,         &Ligne_,  &LigneMiroirActive_,
                                 &LigneSchmidt_, &TableauSchmidt_, &CaseArl_};
        EtatFiche.ImagesGroupe = {&TableauKlevtsov_, &CaseZf_, &LigneMiroir_, &EpaisseurOff_};
    }

    static bool DansImage(const TCase& c, const ICanevas& image)
    {
        return c.Left >= 0 && c.Top >= 0 && c.Right <= image.Largeur() && c.Bottom <= image.Hauteur();
    }

    TCanevasImage Fenetre_{800, 800};
    TCanevasImage Grille_{762, 529};
    TCanevasImage Ligne_{762, 17};
    TCanevasImage LigneMiroirActive_{762, 17};
    TCanevasImage LigneSchmidt_{449, 17};
    TCanevasImage TableauSchmidt_{762, 48};
    TCanevasImage CaseArl_{55, 17};
    TCanevasImage TableauKlevtsov_{762, 60 + 16 * (NombreMaxDioptresGroupe + 1)};
    TCanevasImage CaseZf_{75, 17};
    TCanevasImage LigneMiroir_{762, 17};
    TCanevasImage EpaisseurOff_{47, 17};
};

} // namespace

TEST_F(BlocsToutesFormes, ChaqueFormeSeDessineEtSImprimeDansSesImages)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    std::vector<TTypeInstrument> formes(FormesInstrument.begin(), FormesInstrument.end());
    formes.push_back(TTypeInstrument::Aucun);
    for (TTypeInstrument forme : formes)
    {
        for (const auto& [vierge, developpe] : {std::pair{false, true}, std::pair{false, false}, std::pair{true, true}})
        {
            SCOPED_TRACE(std::to_string(static_cast<int>(forme)) + (developpe ? " développé" : " replié") +
                         (vierge ? " vierge" : ""));
            // A form just chosen has nothing entered: every value 0, no group row.
            ReinitialiseEtat();
            if (vierge)
                Instrument.TypeInstrument = forme;
            else if (forme != TTypeInstrument::Aucun)
                ConstruitFormeValide(forme);
            Edition.InstrumentDeveloppe = developpe;
            Edition.AMettreAJour = true;
            VerifieValidite();
            PrepareVues();
            DessineTableau();

            for (int k = 0; k < NombreCasesValeur; ++k)
            {
                const TCase& c = EtatFiche.MiseEnPage.CaseValeur[static_cast<std::size_t>(k)];
                if (!EstDansCase(c, (c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2))
                    continue;
                // The meniscus values are painted on the plate's table, every other value on the sheet.
                const bool surLame = k == CaseRayonMenisque1 || k == CaseRayonMenisque2 || k == CaseDiametreMenisque;
                EXPECT_TRUE(DansImage(c, surLame ? static_cast<const ICanevas&>(TableauSchmidt_) : Fenetre_))
                    << "case " << k << " (" << c.Left << ", " << c.Top << ", " << c.Right << ", " << c.Bottom << ")";
            }
            EXPECT_TRUE(DansImage(EtatFiche.MiseEnPage.CaseBasculeInstrument, Fenetre_));
            EXPECT_TRUE(DansImage(EtatFiche.MiseEnPage.CaseTitreDispositif, Fenetre_));
            EXPECT_GT(EtatFiche.MiseEnPage.OrdonneeDispositif, EtatFiche.MiseEnPage.OrdonneePremiereLigne);

            const QString chemin =
                dossier.filePath(QString("forme%1-%2-%3.pdf").arg(static_cast<int>(forme)).arg(developpe).arg(vierge));
            QPrinter imprimante(QPrinter::HighResolution);
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(chemin);
            {
                TCanevasImprimante impression(imprimante);
                ASSERT_TRUE(impression.Debute());
                PrepareVues();
                ImprimeTableau(impression);
                impression.Termine();
            }
            EXPECT_GT(QFileInfo(chemin).size(), 0);
        }
    }
}

namespace {

using T = TTypeInstrument;

// A form chosen for a new design, none of its values typed yet.
void NouvelleConception(TTypeInstrument forme)
{
    ReinitialiseEtat();
    AppliqueDefautsType(forme);
}

// The sheet and the report of a design on recording images and on a PDF file read back as text.
class BlocsIncomplets : public FicheGroupeDeTest
{
protected:
    void SetUp() override
    {
        FicheGroupeDeTest::SetUp();
        ASSERT_TRUE(Dossier_.isValid());
        EtatFiche.DocumentFiche.DateDuJour = "10/12/2026";
    }

    // The texts of the sheet drawn in full.
    std::vector<std::string> Fiche()
    {
        Dessine();
        std::vector<std::string> textes;
        for (const TCanevasEnregistreur* canevas : {&Fenetre, &Tableau})
            for (const TAppelCanevas& appel : canevas->Textes())
                textes.push_back(appel.Texte);
        return textes;
    }

    // The report's first page, printed as the print job prints it.
    std::string Rapport()
    {
        const QString chemin = Dossier_.filePath(QString("rapport%1.pdf").arg(++Impressions_));
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(chemin);
        {
            TCanevasImprimante impression(imprimante);
            EXPECT_TRUE(impression.Debute());
            PrepareVues();
            ImprimeTableau(impression);
            impression.Termine();
        }
        return TextePdf(chemin.toStdString(), true);
    }

    static bool Commence(const std::vector<std::string>& textes, const std::string& debut)
    {
        return std::any_of(textes.begin(), textes.end(), [&](const std::string& t) { return t.starts_with(debut); });
    }

    // A text drawn in pieces (a letter, its subscript, then its value) read as paper reads it: the pieces in the
    // order they are drawn.
    static bool Lit(const std::vector<std::string>& textes, const std::string& texte)
    {
        std::string suite;
        for (const std::string& t : textes)
            suite += t;
        return suite.find(texte) != std::string::npos;
    }

private:
    QTemporaryDir Dossier_;
    int Impressions_ = 0;
};

} // namespace

// A design that does not compute has no diffraction spot, traced focal length, solved magnification or solved conic:
// neither its sheet nor its report shows one, folded or not, whatever the design before it left in their fields (each
// incomplete design below is made from the valid one after its set-up, or typed anew). The ratios of the values
// typed stay. The valid design of each form shows its diffraction line on the sheet and on paper.
TEST_F(BlocsIncomplets, UneConceptionIncompleteNeMontreAucunResultatDeSesCalculs)
{
    struct TCas
    {
        TTypeInstrument Forme;
        const char* Nom;
        void (*RendIncomplete)();
        // Solved figures besides the diffraction line, a collapsed ratio of 0 and a magnification of 0, on the sheet
        // as a single text or in pieces.
        std::vector<std::string> Absents;
        // Ratios of the values typed.
        std::vector<std::string> Presents;
    };
    const TCas cas[] = {
        {T::Newton,
         "primaire trop ouvert pour un miroir plan",
         [] { Instrument.FocalePrimaire = 90; },
         {},
         {"F/D = 0,45"}},
        {T::Cassegrain,
         "secondaire qui grossit trop peu",
         [] { Instrument.FocaleResultante = 1050; },
         {"Grandissement = "},
         {"F/D = 5,25"}},
        {T::RitcheyChretien,
         "sans diamètre du secondaire",
         [] { Instrument.DiametreSecondaire = 0; },
         {},
         {"F/D = 20,00", "Grandissement = 4 x"}},
        {T::Gregory,
         "dégagement effacé",
         [] { Instrument.DegagementFoyer = 1e20; },
         {},
         {"F/D = 20,00", "Grandissement = 4 x"}},
        {T::DallKirkham,
         "nouvelle, secondaire qui grossit trop peu",
         [] {
             NouvelleConception(T::DallKirkham);
             Instrument.DiametreEntree = 200;
             Instrument.FocalePrimaire = 1000;
             Instrument.FocaleResultante = 1050;
         },
         {"Grandissement = ", "b1 = 0", "b2 = 0"},
         {"F/D = 5,25"}},
        {T::Schwarzschild,
         "nouvelle, sans secondaire",
         [] {
             NouvelleConception(T::Schwarzschild);
             Instrument.DiametreEntree = 200;
             Instrument.FocalePrimaire = 2500;
             Instrument.FocaleResultante = 1000;
         },
         {"Rayon de courbure du miroir secondaire = ", "Distance entre miroirs = ",
          "Distance entre miroir secondaire et foyer résultant = "},
         {"F/D = 5,00", "Grandissement = 0,4 x"}},
        {T::Schmidt,
         "avec dispositif, lame d'épaisseur nulle",
         [] {
             PoseLentilleBK7();
             RederiveForme();
             Instrument.EpaisseurLame = 0;
         },
         {"F/D résultant = ", "Distance focale résultante = ", "Diamètre du champ = "},
         {"F/D = "}},
        {T::SchmidtNewton, "lame d'épaisseur nulle", [] { Instrument.EpaisseurLame = 0; }, {}, {"F/D = 5,00"}},
        {T::SchmidtCassegrain,
         "rayon du primaire trop long",
         [] { Instrument.RayonCourburePrimaire = 5000; },
         {"Grandissement = ", "Relief de la lame = ", "Amplitude de la déformation de la lame = "},
         {}},
        {T::Maksutov,
         "nouvelle, trois premières valeurs",
         [] {
             NouvelleConception(T::Maksutov);
             Instrument.DiametreEntree = 150;
             Instrument.DiametreMiroir = 160;
             Instrument.RayonCourburePrimaire = 1800;
         },
         {"F/D = ", "Distance Focale = "},
         {}},
        {T::MaksutovNewton,
         "nouvelle, trois premières valeurs",
         [] {
             NouvelleConception(T::MaksutovNewton);
             Instrument.DiametreEntree = 150;
             Instrument.DiametreMiroir = 160;
             Instrument.RayonCourburePrimaire = 1800;
         },
         {"F/D = ", "Distance Focale = "},
         {}},
        {T::MaksutovCassegrain,
         "sans diamètre du secondaire",
         [] { Instrument.DiametreSecondaire = 0; },
         {"Grandissement = "},
         {}},
        {T::Lunette, "premier rayon effacé", [] { Groupe.RayonGroupe[1] = 0; }, {}, {}},
        {T::KlevtsovCassegrain,
         "sans trou central",
         [] { Instrument.DiametreTrouCentral = 0; },
         {"F/D = ", "Distance focale résultante = "},
         {}},
        {T::LurieHoughton, "sans miroir plan", [] { Instrument.DiametreSecondaire = 0; }, {}, {}},
        {T::HoughtonCassegrain,
         "sans trou central",
         [] { Instrument.DiametreTrouCentral = 0; },
         {"Grandissement = "},
         {}},
    };
    const std::vector<std::string> zeros = {"Rayon de la tache de diffraction = ", "Grandissement = 0 x", "F/D = 0,00"};
    ASSERT_EQ(std::size(cas), FormesInstrument.size());
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(NomTypeInstrument(c.Forme) + ", " + c.Nom);
        ConstruitFormeDerivee(c.Forme);
        Edition.InstrumentDeveloppe = true;
        ASSERT_TRUE(Validite.InstrumentValide);
        EXPECT_TRUE(Commence(Fiche(), "Rayon de la tache de diffraction = "));
        EXPECT_NE(Rapport().find("Rayon de la tache de diffraction = "), std::string::npos);

        c.RendIncomplete();
        AppliqueIndices();
        RederiveForme();
        ASSERT_EQ(Instrument.TypeInstrument, c.Forme);
        ASSERT_FALSE(Validite.InstrumentValide);
        for (const bool developpe : {true, false})
        {
            SCOPED_TRACE(developpe ? "développé" : "replié");
            Edition.InstrumentDeveloppe = developpe;
            const std::vector<std::string> fiche = Fiche();
            const std::string rapport = Rapport();
            std::vector<std::string> absents = zeros;
            absents.insert(absents.end(), c.Absents.begin(), c.Absents.end());
            for (const std::string& texte : absents)
            {
                EXPECT_FALSE(Commence(fiche, texte) || Lit(fiche, texte)) << "fiche : " << texte;
                EXPECT_EQ(rapport.find(texte), std::string::npos) << "papier : " << texte;
            }
            if (developpe)
                for (const std::string& texte : c.Presents)
                {
                    EXPECT_TRUE(Commence(fiche, texte)) << "fiche : " << texte;
                    EXPECT_NE(rapport.find(texte), std::string::npos) << "papier : " << texte;
                }
        }
    }
}
