// The entry box's keys: after any commit-and-move the field code names the field actually open (also when the
// commit's refresh opened the entrance diameter by itself); Up and Down carry the column from row to row; Esc puts
// the stored value's text back; the letters of the special surfaces; leaving the box commits.
#include "editing/Navigation.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "editing/PortsEnregistres.h"
#include "editing/Touches.h"
#include "platform/EtatPlateforme.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "support/Formes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using T = TTypeInstrument;

// The central refresh as the program runs it: with no field open it opens the entrance diameter.
void RafraichissementAvecOuverture()
{
    // The pending-refresh flag is cleared whatever follows; the entrance diameter is then opened
    // only when no field is open and the form is neither Aucun nor Lunette, so those two forms are
    // left with no field after a commit.
    Edition.AMettreAJour = false;
    const T forme = Instrument.TypeInstrument;
    if (EtatSaisie.CodeSaisie == AucuneSaisie && forme != T::Aucun && forme != T::Lunette)
        OuvreSaisieDiametreEntree();
}

// Every (command, active) pair sent through PortsEdition.ActiveCommande, in call order; SetUp
// empties it, and the exit test reads it to find the clipboard commands switched off.
std::vector<std::pair<TCommandeEdition, bool>> Commandes;

class Touches : public ::testing::Test
{
protected:
    // Tests that reset the program between cases call SetUp again after ReinitialiseProgramme, so
    // each case starts with these ports, this separator and these box places in effect.
    void SetUp() override
    {
        PortsEdition.RafraichitVue = RafraichissementAvecOuverture;
        PortsEdition.FermeCadresEtRafraichit = RafraichissementAvecOuverture;
        PortsEdition.FermeCadreDioptre = RafraichissementAvecOuverture;
        PortsEdition.ActiveCommande = [](TCommandeEdition c, bool a) { Commandes.emplace_back(c, a); };
        // With '.' as separator the expected texts are written with a point ("254.6", "150.0"),
        // and a typed "12,5" does not use the separator.
        EtatPlateforme.SeparateurDecimal = '.';
        Commandes.clear();
        // Every value's box at its own place, so that a box opened for one field cannot pass for another's.
        for (int k = 0; k < NombreCasesValeur; ++k)
            EtatFiche.MiseEnPage.CaseValeur[static_cast<std::size_t>(k)] = {100 + 10 * k, 20 * k, 150 + 10 * k,
                                                                            20 * k + 18};
        // The device title's box gets a place of its own too; with the loop above, value box 2
        // spans 120 to 170 across and 40 to 58 down, and no two value boxes share a left or top
        // edge.
        EtatFiche.MiseEnPage.CaseTitreDispositif = {30, 500, 400, 518};
    }
};

// Snapshot of the open box (code, image, position, text), enough to tell one opening from another.
struct TPlace
{
    TCodeSaisie Code;
    TImageSaisie Image;
    int Gauche;
    int Haut;
    std::string Texte;
};

// Copies the state at call time, so later openings do not change a snapshot already taken.
TPlace PlaceOuverte()
{
    const TBoiteSaisie& b = EtatSaisie.Saisie;
    return {EtatSaisie.CodeSaisie, b.Image, b.Gauche, b.Haut, b.Texte};
}

// The box open is the one the opener of its code places, with its text as that opener writes it (unless it still
// holds the text typed, the key having left the box as it was).
void VerifieCodeDeLaBoite(const std::string& contexte, const std::string& tape)
{
    SCOPED_TRACE(contexte);
    // A hidden box passes only when no field is open, or when the code lies in one of the two
    // wavelength ranges, which the check accepts without a visible box.
    if (!EtatSaisie.Saisie.Visible)
    {
        const TCodeSaisie code = EtatSaisie.CodeSaisie;
        const bool liste = (SaisieLongueurOndeRouge <= code && code <= SaisieLongueurOndeBleue) ||
                           (SaisieLongueurOndeRougeLame <= code && code <= SaisieLongueurOndeBleueLame);
        EXPECT_TRUE(code == AucuneSaisie || liste) << code;
        return;
    }
    const TPlace ouverte = PlaceOuverte();
    ASSERT_NE(ouverte.Code, AucuneSaisie);
    // Reopening the same code replaces the open box with what its opener produces afresh, and that
    // fresh box is the reference the snapshot taken just before is compared with.
    OuvreChampDeCode(ouverte.Code);
    TPlace attendue = PlaceOuverte();
    // The Schmidt's one focal length has a box on each of its two lines.
    if (ouverte.Code == SaisieFocaleSchmidt && attendue.Gauche != ouverte.Gauche)
    {
        // The other line's opener is tried, and its box becomes the reference instead.
        OuvreSaisieFocaleResultante();
        attendue = PlaceOuverte();
    }
    EXPECT_EQ(attendue.Code, ouverte.Code);
    EXPECT_EQ(attendue.Image, ouverte.Image);
    EXPECT_EQ(attendue.Gauche, ouverte.Gauche);
    EXPECT_EQ(attendue.Haut, ouverte.Haut);
    // When the box still holds exactly the typed text, the text is not compared; for an empty
    // typing the caller passes "\x01", so that the text is compared in that case.
    if (ouverte.Texte != tape)
    {
        EXPECT_EQ(attendue.Texte, ouverte.Texte);
    }
}

// A form to build, with the secondary-on-meniscus flag set after building; every case in the list
// below uses false.
struct TCasForme
{
    T Forme;
    bool SecondaireSurMenisque;
};

TEST_F(Touches, ApresChaqueToucheLeCodeEstCeluiDeLaBoiteOuverte)
{
    // For each form, field code, key and typed text, the program is reset and the form rebuilt, so
    // no case inherits the box or values of the one before.
    const std::vector<TCasForme> formes = {{T::Newton, false},        {T::Cassegrain, false},
                                           {T::Schmidt, false},       {T::MaksutovCassegrain, false},
                                           {T::SchmidtNewton, false}, {T::KlevtsovCassegrain, false}};
    const std::vector<int> touches = {ToucheGauche, ToucheDroite, ToucheHaut, ToucheBas, CaractereEntree};
    // The text typed: the value as shown (nothing changes), an accepted change, a refused one.
    const std::vector<std::string> textes = {"", "12", "999999"};
    for (const TCasForme& f : formes)
    {
        // Codes are tried as listed, with 15 appearing twice; a code the form's opener does not
        // take leaves another code open and is skipped just below.
        for (TCodeSaisie code :
             {1, 2, 4, 7, 11, 13, 15, 17, 51, 52, 54, 53, 55, 61, 72, 81, 15, 83, 67, 121, 125, 153, 69, 1000})
        {
            for (int touche : touches)
            {
                for (const std::string& texte : textes)
                {
                    ReinitialiseProgramme();
                    SetUp();
                    ConstruitFormeValide(f.Forme);
                    Instrument.SecondaireSurMenisque = f.SecondaireSurMenisque;
                    Edition.InstrumentDeveloppe = true;
                    OuvreChampDeCode(code);
                    // The opener did not give this code for this form, so there is no box to test.
                    if (EtatSaisie.CodeSaisie != code)
                        continue;
                    // An empty typing keeps the text the opener wrote, that is, the value as
                    // shown.
                    if (!texte.empty())
                        EtatSaisie.Saisie.Texte = texte;
                    const std::string contexte = "forme " + std::to_string(static_cast<int>(f.Forme)) + " champ " +
                                                 std::to_string(code) + " touche " + std::to_string(touche) +
                                                 " texte '" + texte + "'";
                    // Enter is sent as a character through the key-press handler, the arrows as
                    // keys through the key-down handler, the same routes the other tests use.
                    if (touche == CaractereEntree)
                        FicheSaisieKeyPress(CaractereEntree);
                    else
                        FicheSaisieKeyDown(touche);
                    VerifieCodeDeLaBoite(contexte, texte.empty() ? std::string("\x01") : texte);
                }
            }
        }
    }
}

// A device of `lignes` rows; row `vide` (0 for none) empty.
void RemplitDispositif(int lignes, int vide)
{
    // Rows are numbered from 1; a filled row r gets radius 50·r, thickness 4 and diameter 30, and
    // the empty row gets radius 0 and an unentered thickness. For example, 3 rows with row 2 empty
    // give radii 50, 0, 150.
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    Dispositif.NombreDioptres = lignes;
    for (int r = 1; r <= lignes; ++r)
    {
        const auto i = static_cast<std::size_t>(r);
        Dispositif.RayonDioptre[i] = r == vide ? 0 : 50.0 * r;
        Dispositif.EpaisseurDioptre[i] = r == vide ? EpaisseurNonSaisie : 4;
        Dispositif.DiametreDioptre[i] = 30;
    }
}

TEST_F(Touches, HautRetireLaDerniereLigneVideEtGardeLaColonne)
{
    struct TCas
    {
        const char* Nom;
        int Lignes;
        int Vide;
        int Depart;
        int LignesApres;
    };
    // Only an empty last row is dropped: an empty row 3 of 4 stays, and so does a filled row 4. In
    // every case the cursor moves up one row.
    const std::vector<TCas> cas = {
        {"derniere ligne vide", 4, 4, 4, 3}, {"ligne vide au milieu", 4, 3, 3, 4}, {"ligne remplie", 4, 0, 4, 4}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        Instrument.TypeInstrument = T::Newton;
        RemplitDispositif(c.Lignes, c.Vide);
        Edition.Cellule.PlaceLigne(c.Depart);
        OuvreSaisieDiametreDioptre();
        FicheSaisieKeyDown(ToucheHaut);
        EXPECT_EQ(Dispositif.NombreDioptres, c.LignesApres);
        EXPECT_EQ(Edition.Cellule.Ligne(), c.Depart - 1);
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreDioptre);
        // The device box's top is 16 per row plus 32; starting on row 4, Up lands on row 3 at 16·3
        // + 32 = 80.
        EXPECT_EQ(EtatSaisie.Saisie.Haut, 16 * (c.Depart - 1) + 32);
        // A row dropped is journaled, so that undo and recovery drop it too.
        const std::vector<TEnregistrementJournal>& journal = Appels.Enregistrements;
        // One record exactly when a row was dropped, carrying the row it was dropped from.
        ASSERT_EQ(journal.size(), c.LignesApres < c.Lignes ? 1u : 0u);
        if (!journal.empty())
        {
            EXPECT_EQ(journal[0].Code, CodeJournalRetraitLigneDispositif);
            EXPECT_EQ(journal[0].Index, c.Depart);
        }
    }
}

TEST_F(Touches, HautDansLeGroupeRetireSaDerniereLigneVide)
{
    // Three group rows, radii set on rows 1 and 2 only; starting on row 3, the first Up drops that
    // row and records its index 3.
    Instrument.TypeInstrument = T::Lunette;
    Groupe.NombreDioptresGroupe = 3;
    for (int r = 1; r <= 2; ++r)
        Groupe.RayonGroupe[static_cast<std::size_t>(r)] = 120;
    Edition.Cellule.Place(TTableEditee::Groupe, 3);
    OuvreSaisieIndiceBleuGroupe();
    FicheSaisieKeyDown(ToucheHaut);
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 2);
    EXPECT_EQ(Edition.Cellule.Ligne(), 2);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieIndiceBleuGroupe);
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, CodeJournalRetraitLigneGroupe);
    EXPECT_EQ(Appels.Enregistrements[0].Index, 3);
    // The second Up only moves to row 1, since row 2 is filled; the group's box top is 16 per row
    // plus 43, here 59.
    FicheSaisieKeyDown(ToucheHaut);
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 2);
    EXPECT_EQ(Edition.Cellule.Ligne(), 1);
    EXPECT_EQ(EtatSaisie.Saisie.Haut, 16 + 43);
}

TEST_F(Touches, BasDescendLaColonneEtQuitteLeGroupeParSaDerniereLigne)
{
    struct TCas
    {
        const char* Nom;
        T Forme;
        void (*Ouvreur)();
        TCodeSaisie Attendu;
    };
    // From the last of 4 group rows, Down takes a Klevtsov's thickness, radius and diameter to the
    // same column on the mirror's line; the index column has none there, so the commit's refresh
    // opens the entrance diameter. The telescope case ends on code 1000.
    const std::vector<TCas> cas = {
        {"epaisseur du Klevtsov", T::KlevtsovCassegrain, OuvreSaisieEpaisseurGroupe, SaisieEpaisseurLigneMiroir},
        {"rayon du Klevtsov", T::KlevtsovCassegrain, OuvreSaisieRayonGroupe, SaisieRayonLigneMiroir},
        {"diametre du Klevtsov", T::KlevtsovCassegrain, OuvreSaisieDiametreGroupe, SaisieDiametreLigneMiroir},
        {"indice du Klevtsov", T::KlevtsovCassegrain, OuvreSaisieIndiceVertGroupe, AucuneSaisie},
        {"lunette", T::Lunette, OuvreSaisieEpaisseurGroupe, 1000},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        Instrument.TypeInstrument = c.Forme;
        Groupe.NombreDioptresGroupe = 4;
        Edition.Cellule.Place(TTableEditee::Groupe, 4);
        c.Ouvreur();
        FicheSaisieKeyDown(ToucheBas);
        if (c.Attendu == AucuneSaisie)
        {
            // The other columns stay: the commit's refresh opened the entrance diameter.
            EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreEntreeKlevtsov);
        }
        else
        {
            EXPECT_EQ(EtatSaisie.CodeSaisie, c.Attendu);
        }
    }
    ReinitialiseProgramme();
    SetUp();
    Instrument.TypeInstrument = T::Newton;
    RemplitDispositif(3, 0);
    Edition.Cellule.PlaceLigne(1);
    OuvreSaisieMatiereDioptre();
    // Down from device row 1 goes to row 2 and keeps the material column.
    FicheSaisieKeyDown(ToucheBas);
    EXPECT_EQ(Edition.Cellule.Ligne(), 2);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereDioptre);
    // Down in a value of the sheet neither commits nor moves.
    OuvreSaisieEpaisseurPrimaire();
    EtatSaisie.Saisie.Texte = "30";
    FicheSaisieKeyDown(ToucheBas);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieEpaisseurPrimaireNewton);
    // The thickness was not stored, as Down neither committed the box nor moved it.
    EXPECT_NE(Instrument.EpaisseurPrimaire, 30);
}

// The arrows walk an empty lens group as its first row without giving it one: only a value stored there adds the
// row, with its record, so that undo and recovery give the group the user has.
TEST_F(Touches, LesFlechesNAjoutentPasDeLigneAUnGroupeVide)
{
    const struct
    {
        const char* Nom;
        T Forme;
        void (*Ouvreur)();
        int Touche;
        TCodeSaisie Attendu;
    } cas[] = {
        {"bas dans le groupe vide d'une lunette", T::Lunette, OuvreSaisieRayonGroupe, ToucheBas, SaisieTitreDispositif},
        {"haut depuis la ligne du miroir", T::KlevtsovCassegrain, OuvreSaisieRayonLigneMiroir, ToucheHaut,
         SaisieRayonGroupe},
        {"gauche depuis la ligne du miroir", T::KlevtsovCassegrain, OuvreSaisieRayonLigneMiroir, ToucheGauche,
         SaisieMatiereGroupe},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        Instrument.TypeInstrument = c.Forme;
        // The group is left with no row and the cursor placed on row 1; after each key the count
        // must still be 0.
        Edition.Cellule.Place(TTableEditee::Groupe, 1);
        c.Ouvreur();
        FicheSaisieKeyDown(c.Touche);
        EXPECT_EQ(EtatSaisie.CodeSaisie, c.Attendu);
        EXPECT_EQ(Groupe.NombreDioptresGroupe, 0);
    }
}

TEST_F(Touches, HautDepuisLaLigneDuMiroirRevientSurLaDerniereLentille)
{
    Instrument.TypeInstrument = T::KlevtsovCassegrain;
    Groupe.NombreDioptresGroupe = 3;
    // No reset between iterations: each one opens a mirror-line field afresh, and Up must land on
    // row 3, the group's count, in the matching column.
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    for (const auto& [miroir, lentille] :
         std::vector<std::pair<void (*)(), TCodeSaisie>>{{OuvreSaisieRayonLigneMiroir, SaisieRayonGroupe},
                                                         {OuvreSaisieDiametreLigneMiroir, SaisieDiametreGroupe},
                                                         {OuvreSaisieEpaisseurLigneMiroir, SaisieEpaisseurGroupe}})
    {
        SCOPED_TRACE(lentille);
        miroir();
        FicheSaisieKeyDown(ToucheHaut);
        EXPECT_EQ(EtatSaisie.CodeSaisie, lentille);
        EXPECT_EQ(Edition.Cellule.Ligne(), 3);
    }
}

TEST_F(Touches, EchapRemetLeTexteDeLaValeurStockee)
{
    struct TCas
    {
        const char* Nom;
        void (*Prepare)();
        void (*Ouvreur)();
        std::string Attendu;
    };
    // Esc writes the stored value's text: the diaphragm and plane radii as their words, an
    // unentered thickness as an empty text, a number with the point separator, and the title kept
    // with its spaces.
    const std::vector<TCas> cas = {
        {"diaphragme", [] { Dispositif.RayonDioptre[1] = RayonDiaphragme; }, OuvreSaisieRayonDioptre, "Diaph."},
        {"plan", [] { Dispositif.RayonDioptre[1] = RayonPlan; }, OuvreSaisieRayonDioptre, "Plan"},
        {"epaisseur non saisie", [] { Dispositif.EpaisseurDioptre[1] = EpaisseurNonSaisie; },
         OuvreSaisieEpaisseurDioptre, ""},
        {"diametre d'entree", [] { Instrument.DiametreEntree = 254.6; }, OuvreSaisieDiametreEntree, "254.6"},
        {"titre", [] { Dispositif.TitreDispositif = " Barlow "; }, OuvreSaisieTitreDispositif, " Barlow "},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        Instrument.TypeInstrument = T::Newton;
        Edition.Cellule.Place(TTableEditee::Dispositif, 1);
        c.Prepare();
        c.Ouvreur();
        // The comma text stands for anything typed, and Esc must replace it whatever it holds.
        EtatSaisie.Saisie.Texte = "12,5";
        // Esc returns false here, as the letters that do not replace the text do in the test
        // below; the box stays visible.
        EXPECT_FALSE(FicheSaisieKeyPress(CaractereEchap));
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Attendu);
        EXPECT_TRUE(EtatSaisie.Saisie.Visible);
    }
}

// Whatever the form and the box, Esc puts back the text its opener showed for the stored value.
TEST_F(Touches, EchapRemetLaValeurStockeeDansToutesLesBoites)
{
    // Each form is rebuilt without a program reset; the cursor is placed on row 1 before the
    // sheet's values are walked.
    for (T forme : FormesInstrument)
    {
        ConstruitFormeValide(forme);
        Edition.Cellule.PlaceLigne(1);
        // Walks every TValeurFiche from 0 up to DistanceDiaphragmeMiroir, relying on these values
        // being numbered in a row.
        for (int v = 0; v <= static_cast<int>(TValeurFiche::DistanceDiaphragmeMiroir); ++v)
        {
            const auto valeur = static_cast<TValeurFiche>(v);
            // Values this form has no field for are skipped.
            const TCodeSaisie code = CodeValeurFiche(valeur, forme);
            if (code == AucuneSaisie)
                continue;
            SCOPED_TRACE(std::to_string(static_cast<int>(forme)) + ", champ " + std::to_string(code));
            OuvreValeurFiche(valeur);
            ASSERT_EQ(EtatSaisie.CodeSaisie, code);
            // The text the opener showed is kept before it is overwritten, and it is what Esc must
            // restore.
            const std::string montre = EtatSaisie.Saisie.Texte;
            EtatSaisie.Saisie.Texte = "9x9";
            FicheSaisieKeyPress(CaractereEchap);
            EXPECT_EQ(EtatSaisie.CodeSaisie, code);
            EXPECT_EQ(EtatSaisie.Saisie.Texte, montre);
        }
        // The lens group's cells, where the form has one.
        if (forme == T::Lunette || forme == T::KlevtsovCassegrain || forme == T::LurieHoughton ||
            forme == T::HoughtonCassegrain)
            for (TCodeSaisie code : {SaisieRayonGroupe, SaisieEpaisseurGroupe, SaisieDiametreGroupe,
                                     SaisieIndiceVertGroupe, SaisieMatiereGroupe})
            {
                // Only the four forms with a lens group have these cells; the group table is
                // chosen before each opening.
                SCOPED_TRACE(std::to_string(static_cast<int>(forme)) + ", cellule " + std::to_string(code));
                Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
                OuvreChampDeCode(code);
                ASSERT_EQ(EtatSaisie.CodeSaisie, code);
                const std::string montre = EtatSaisie.Saisie.Texte;
                EtatSaisie.Saisie.Texte = "9x9";
                FicheSaisieKeyPress(CaractereEchap);
                EXPECT_EQ(EtatSaisie.Saisie.Texte, montre);
            }
    }
}

TEST_F(Touches, LesLettresDesSurfacesSpecialesRemplacentLeTexte)
{
    struct TCas
    {
        const char* Nom;
        void (*Ouvreur)();
        int Ligne;
        char Lettre;
        bool Remplace;
        std::string Texte;
    };
    // p or P in a radius gives "Plan" and D gives "Diaph"; i gives "Infini" only in the last
    // thickness, row 2 of 2. Any other letter or place returns false and leaves "12" as it was.
    const std::vector<TCas> cas = {
        {"p dans un rayon", OuvreSaisieRayonDioptre, 1, 'p', true, "Plan"},
        {"D dans un rayon", OuvreSaisieRayonDioptre, 1, 'D', true, "Diaph"},
        {"p dans un rayon du groupe", OuvreSaisieRayonGroupe, 1, 'P', true, "Plan"},
        {"i dans la derniere epaisseur", OuvreSaisieEpaisseurDioptre, 2, 'i', true, "Infini"},
        {"i dans une autre epaisseur", OuvreSaisieEpaisseurDioptre, 1, 'i', false, "12"},
        {"p dans une epaisseur", OuvreSaisieEpaisseurDioptre, 2, 'p', false, "12"},
        {"d dans un diametre", OuvreSaisieDiametreDioptre, 1, 'd', false, "12"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        // Two filled device rows, so that row 2 is the last thickness and row 1 is not.
        RemplitDispositif(2, 0);
        Edition.Cellule.PlaceLigne(c.Ligne);
        c.Ouvreur();
        EtatSaisie.Saisie.Texte = "12";
        EXPECT_EQ(FicheSaisieKeyPress(c.Lettre), c.Remplace);
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Texte);
    }
}

TEST_F(Touches, QuitterLaBoiteValideEtRetireLePressePapiers)
{
    ConstruitFormeValide(T::Newton);
    OuvreSaisieEpaisseurPrimaire();
    EtatSaisie.Saisie.Texte = "31";
    // Cleared after the opening, so only the calls made on leaving the box are searched.
    Commandes.clear();
    FicheSaisieExit();
    EXPECT_DOUBLE_EQ(Instrument.EpaisseurPrimaire, 31);
    for (TCommandeEdition c : {TCommandeEdition::Coller, TCommandeEdition::Copier, TCommandeEdition::Couper})
        EXPECT_NE(std::find(Commandes.begin(), Commandes.end(), std::make_pair(c, false)), Commandes.end());
}

TEST_F(Touches, EntreeSurLaDistanceDuDispositifNOuvreRienDApres)
{
    ConstruitFormeValide(T::Newton);
    // The form is set to Aucun after a valid Newton is built, so the commit's refresh opens
    // nothing after Enter.
    Instrument.TypeInstrument = T::Aucun;
    OuvreSaisieDistanceAxeImage();
    FicheSaisieKeyPress(CaractereEntree);
    EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
    EXPECT_FALSE(EtatSaisie.Saisie.Visible);
}

} // namespace

// The arrows reaching the page itself: Up and Down carry the device table's highlight and its column's editor, and
// keep both on the table at its ends; Left and Right move between fields as in the box.
TEST_F(Touches, LesFlechesDeLaPageSuiventLeTableauDuDispositif)
{
    Instrument.TypeInstrument = T::Newton;
    RemplitDispositif(3, 0);
    Edition.Cellule.PlaceLigne(2);
    OuvreSaisieDiametreDioptre();
    ASSERT_TRUE(EtatFiche.Controles.Ligne.Visible);
    // Starting on row 2 of 3: Up gives 1, Up stays at 1, then Down gives 2, 3 and stays at 3, so
    // both ends hold the table.
    const std::vector<std::pair<int, int>> pas = {
        {ToucheHaut, 1}, {ToucheHaut, 1}, {ToucheBas, 2}, {ToucheBas, 3}, {ToucheBas, 3}};
    for (const auto& [touche, ligne] : pas)
    {
        SCOPED_TRACE(ligne);
        FormKeyDown(touche);
        EXPECT_EQ(Edition.Cellule.Ligne(), ligne);
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreDioptre);
        // The highlight's top follows the grid's top by 32 plus 16 per row; on row 2 that is 64
        // below the grid's top, the same offset the editor box uses.
        EXPECT_EQ(EtatFiche.Controles.Ligne.Top, EtatFiche.Controles.Grille.Top + 32 + 16 * ligne);
        EXPECT_EQ(EtatSaisie.Saisie.Haut, 16 * ligne + 32);
    }
    // Left goes from the diameter to the thickness column and Right comes back, with the row
    // unchanged.
    FormKeyDown(ToucheGauche);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieEpaisseurDioptre);
    FormKeyDown(ToucheDroite);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreDioptre);

    // Without the highlight the rows stay put.
    EtatFiche.Controles.Ligne.Visible = false;
    // With the highlight hidden, Up leaves the cursor on row 3, where the steps above ended.
    FormKeyDown(ToucheHaut);
    EXPECT_EQ(Edition.Cellule.Ligne(), 3);
}

// Esc in a device diameter writes whole millimetres from 100 mm on.
TEST_F(Touches, EchapDansUnDiametreDuDispositif)
{
    // The text the box opened with: Enter after Esc leaves the stored diameter as it was.
    const std::vector<std::pair<double, std::string>> cas = {{150, "150.0"}, {98.5, "98.5"}, {0, ""}, {1234.5, "1235"}};
    // Each case resets and refills one row before setting its diameter: 150 shows as "150.0", 98.5
    // as "98.5", 0 as an empty text, and 1234.5 as "1235".
    for (const auto& [diametre, attendu] : cas)
    {
        SCOPED_TRACE(diametre);
        ReinitialiseProgramme();
        SetUp();
        Instrument.TypeInstrument = T::Newton;
        RemplitDispositif(1, 0);
        Edition.Cellule.PlaceLigne(1);
        Dispositif.DiametreDioptre[1] = diametre;
        OuvreSaisieDiametreDioptre();
        EtatSaisie.Saisie.Texte = "12";
        FicheSaisieKeyPress(CaractereEchap);
        EXPECT_EQ(EtatSaisie.Saisie.Texte, attendu);
    }
}
