// The program's own exact copy of a design, which a recovery writes and the next recovery reads: every value the
// designs are compared by comes back from it, and a damaged copy or journal gives, from both starts of a recovery, one
// design that the file saved from it opens again as.
#include "JournalTest.h"

#include "app/CopieExacte.h"
#include "editing/CodesJournal.h"
#include "optics/DefautsTypes.h"
#include "optics/Notifications.h"
#include "platform/Format.h"
#include "sheet/ControlesBlocs.h"
#include "stars/EtoileMultiple.h"
#include "stars/EtoileUnique.h"
#include "stars/MecaniqueEtoiles.h"
#include "support/Enregistrements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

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

    // The whole design after the refresh that follows a change: what it shows, its file, its exact copy and every
    // field of its records, with the copied rows and the name of the file first read, which no record holds, as they
    // are: a copy that left one of them out does not also hide its change.
    static std::vector<std::string> Entiere()
    {
        std::vector<std::string> t = ConceptionRafraichie();
        for (std::string& ligne : ConceptionEntiere())
            t.push_back(std::move(ligne));
        t.push_back("origine " + Etat.Journal.NomFichierOrigine);
        return t;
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

// The values of the records the guard changes: each value of a field, and of an array the first elements, the last row
// of its table and the two after it, and the table's last elements, where earlier copies forgot a value.
bool Echantillonnee(const std::string& nom)
{
    const std::size_t crochet = nom.find('[');
    if (crochet == std::string::npos)
        return true;
    const std::size_t k = std::stoul(nom.substr(crochet + 1));
    std::size_t n = 0;
    std::size_t derniere = 0;
    if (nom.starts_with("Groupe."))
        std::tie(n, derniere) = std::pair(Groupe.NombreDioptresGroupe, NombreMaxDioptresGroupe);
    else if (nom.starts_with("Dispositif."))
        std::tie(n, derniere) = std::pair(Dispositif.NombreDioptres, NombreMaxDioptres + 1);
    else
        return true;
    return k <= 1 || k == n || k == n + 1 || k == n + 2 || k + 1 >= derniere;
}

// Every value the designs are compared by, each with a change of it: the fields of the records, the rows the row
// commands copied, and the name of the file the journal started from.
std::vector<TValeurEnregistree> ValeursComparees()
{
    std::vector<TValeurEnregistree> valeurs;
    for (TValeurEnregistree& v : ValeursEnregistrements())
        if (Echantillonnee(v.Nom))
            valeurs.push_back(std::move(v));
    // Where the window changes a value otherwise: the primary's radius changes with its powers, on every path the
    // window has, and the index step stays under the 0.1 its box takes.
    const std::pair<const char*, void (*)()> changes[] = {
        {"Instrument.RayonCourburePrimaire",
         [] {
             TInstrument& i = Instrument;
             i.RayonCourburePrimaire += 0.25;
             i.RayonPrimaireCube = std::pow(i.RayonCourburePrimaire, 3);
             i.RayonPrimairePuissance5 = std::pow(i.RayonCourburePrimaire, 5);
         }},
        {"Reglages.PasIndice", [] { Reglages.PasIndice += 0.0005f; }},
    };
    for (TValeurEnregistree& v : valeurs)
        for (const auto& [nom, change] : changes)
            if (v.Nom == nom)
                v.Change = change;
    for (auto [nom, ligne, matiere] :
         {std::tuple("Edition.LigneCopiee", &Edition.LigneCopiee, &Edition.MatiereCopiee),
          std::tuple("Edition.LigneCopieeGroupe", &Edition.LigneCopieeGroupe, &Edition.MatiereCopieeGroupe)})
    {
        for (std::size_t k = 0; k < ligne->size(); ++k)
            valeurs.push_back({std::string(nom) + "[" + std::to_string(k) + "]", [ligne, k] { (*ligne)[k] += 0.25f; }});
        valeurs.push_back({std::string(nom) + " matiere", [matiere] { *matiere += "F2"; }});
    }
    valeurs.push_back({"Journal.NomFichierOrigine", [] { Etat.Journal.NomFichierOrigine = "autre.qvd"; }});
    return valeurs;
}

// The values whose change alone the window never gives, each with why: no copy need carry such a change.
struct TValeurJamaisSeule
{
    const char* Champ;
    // Whether the value named (element k of an array) is never changed alone on the design at hand.
    bool (*Jamais)(std::size_t k);
    const char* Raison;
};
const TValeurJamaisSeule ValeursJamaisSeules[] = {
    {"Instrument.NomInstrument", [](std::size_t) { return true; },
     "the form's name is the type list's or its file section's, and comes with its type"},
    {"Instrument.TypeInstrument", [](std::size_t) { return true; },
     "a form is chosen on a blank sheet only, and comes with its own values"},
    {"Instrument.SecondaireSurMenisque",
     [](std::size_t) { return !FormePossede(Instrument.TypeInstrument, TControleBloc::CheckBox1); },
     "only the Maksutov-Cassegrain's check box sets it"},
    {"Instrument.ChampCourbe",
     [](std::size_t) { return !FormePossede(Instrument.TypeInstrument, TControleBloc::BoutonChampCourbe); },
     "only the forms with its button set it, and their file keeps it"},
    {"Groupe.NombreDioptresGroupe",
     [](std::size_t) { return !FormePossede(Instrument.TypeInstrument, TControleBloc::TableauKlevtsov); },
     "the group's rows are counted by its table, which the form shows or not"},
    {"Validite.SansSecondaire", [](std::size_t) { return Instrument.TypeInstrument != T::SchmidtCassegrain; },
     "the Schmidt-Cassegrain's checks alone set it; a form chosen or read starts with it clear"},
    {"Dispositif.RayonDioptre", [](std::size_t k) { return k == 0 || std::cmp_greater(k, Dispositif.NombreDioptres); },
     "no command leaves a length past the device's last row: those that shorten the table clear the rows they free"},
    {"Dispositif.EpaisseurDioptre",
     [](std::size_t k) { return k == 0 || std::cmp_greater(k, Dispositif.NombreDioptres); }, "as the radius"},
    {"Dispositif.DiametreDioptre",
     [](std::size_t k) { return k == 0 || std::cmp_greater(k, Dispositif.NombreDioptres); }, "as the radius"},
};

// The field a value's name names, and its element (0 for a field that is no array).
std::pair<std::string, std::size_t> ChampEtElement(const std::string& nom)
{
    const std::size_t crochet = nom.find('[');
    return {nom.substr(0, crochet), crochet == std::string::npos ? 0 : std::stoul(nom.substr(crochet + 1))};
}

const TValeurJamaisSeule* JamaisSeule(const std::string& nom)
{
    const auto [champ, k] = ChampEtElement(nom);
    for (const TValeurJamaisSeule& v : ValeursJamaisSeules)
        if (champ == v.Champ && v.Jamais(k))
            return &v;
    return nullptr;
}

// The values the refresh computes again from the rest of the design, each with why: changed alone, one of them leaves
// no trace, and no copy need carry it. A field named by its record alone ("Systeme.") stands for each of its fields,
// whatever element; `Elements`, where set, says which elements of an array are.
struct TValeursRecalculees
{
    std::vector<std::string> Champs;
    bool (*Elements)(std::size_t k);
    const char* Raison;
};
const TValeursRecalculees ValeursRecalculees[] = {
    {{"Systeme."}, nullptr, "the solver's results and working values, which every refresh solves again"},
    {{"Validite."}, nullptr, "what the checks that every refresh runs find of the design"},
    {{"Instrument.FocaleEffective",
      "Instrument.FocaleObjectif",
      "Instrument.LongueurInstrument",
      "Instrument.EncombrementLateral",
      "Instrument.DiametreObstruction",
      "Instrument.RayonObstructionCarre",
      "Instrument.CarreRayonPupille",
      "Instrument.TacheDiffractionMicrons",
      "Instrument.TacheDiffractionSecondes",
      "Instrument.OuvertureLunetteCalculee",
      "Instrument.DiametreSecondaireMinimal",
      "Instrument.RayonPrimaireCube",
      "Instrument.RayonPrimairePuissance5",
      "Instrument.FinDispositif",
      "Instrument.FocalePrimaire",
      "Instrument.FocaleResultante",
      "Instrument.DegagementFoyer",
      "Instrument.DistanceEntreMiroirs",
      "Instrument.DistanceSecondaireFoyer",
      "Instrument.Grandissement"},
     nullptr,
     "what the form's formulas derive from the values typed (the Klevtsov's focal lengths, clearance and "
     "magnification from its radii and distances)"},
    {{"Instrument.EpaisseurPrimaireDessin", "Instrument.EpaisseurSecondaireDessin",
      "Instrument.DiametreTrouCentralDessin", "Instrument.DiametreMaximalDispositif"},
     nullptr,
     "what the sections draw, which they take from the design each time"},
    {{"Instrument.ImpactPrimaire", "Groupe.SommetGroupe", "Groupe.CentreGroupe", "Groupe.CarreDemiDiametreGroupe",
      "Groupe.IndiceTraceGroupe", "Dispositif.SommetDioptre", "Dispositif.CentreDioptre",
      "Dispositif.CarreDemiDiametre", "Dispositif.IndiceTrace"},
     nullptr,
     "where the set-up places each surface, and the index it traces with, before every trace"},
    {{"Dispositif.TeinteDioptre"}, nullptr, "each medium's tint, which the views take from its index"},
    {{"Reglages.PasBoiteDistance"}, nullptr, "the distance box's step, which the views take from the star steps"},
    {{"Dispositif.IndiceRouge", "Dispositif.IndiceVert", "Dispositif.IndiceBleu"},
     [](std::size_t k) { return k == 1; },
     "the air before the device's first surface, at the spectral lines"},
    {{"Groupe.IndiceRougeGroupe", "Groupe.IndiceVertGroupe", "Groupe.IndiceBleuGroupe"},
     [](std::size_t k) { return k == 0 || k == 2; },
     "the air before the lens group, and behind a plate or meniscus of one glass, at the spectral lines"},
    {{"Groupe.EpaisseurGroupe"},
     [](std::size_t k) { return k == 0; },
     "the lens group's place before its first surface, which its set-up puts at 0"},
};

// The name on that list that covers the value, none when it is not there.
const std::string* Recalculee(const std::string& nom)
{
    const auto [champ, k] = ChampEtElement(nom);
    for (const TValeursRecalculees& v : ValeursRecalculees)
        for (const std::string& c : v.Champs)
            if ((c.ends_with('.') ? champ.starts_with(c) : champ == c) && (v.Elements == nullptr || v.Elements(k)))
                return &c;
    return nullptr;
}

// Every value the designs are compared by comes back from the exact copy. A complete design, differing from it in one
// value alone as the window could have changed it, is written as the copy a recovery reads; recovered from the journal
// that reads it, then from the copy that recovery wrote, it is the same design: a value the copy forgot, or puts back
// in another field, is named, and so is a value whose change shows nowhere unless the refresh computes it again. The
// two designs: a Klevtsov-Cassegrain and its lens, whose lens group has a table, and a Newton with an eyepiece, which
// has no lens group but an afocal search.
TEST_F(CopieExacte, ChaqueValeurCompareeRevientDesDeuxRecuperations)
{
    const struct
    {
        T Forme;
        bool AvecDispositif;
        void (*Retouche)();
    } conceptions[] = {
        {T::KlevtsovCassegrain, true, nullptr},
        {T::Newton, false, PoseOculairePlanConvexe},
    };
    std::set<const TValeurJamaisSeule*> servies;
    std::set<const std::string*> recalculees;
    for (const auto& c : conceptions)
    {
        SCOPED_TRACE(NomTypeInstrument(c.Forme));
        OuvreBase(c.Forme, c.AvecDispositif, c.Retouche);
        const std::vector<std::string> complete = Entiere();
        const TCopieConception conception = CopieConception();
        const std::string origine = Etat.Journal.NomFichierOrigine;
        int revenues = 0;
        for (const TValeurEnregistree& valeur : ValeursComparees())
        {
            SCOPED_TRACE(valeur.Nom);
            RestaureConception(conception);
            Etat.Journal.NomFichierOrigine = origine;
            valeur.Change();
            const std::vector<std::string> changee = Entiere();
            // A value the refresh computes again was no change of the design. Any other whose change leaves no
            // trace is compared nowhere, and a copy that left it out would pass unseen.
            if (Ecarts(changee, complete).empty())
            {
                const std::string* recalculee = Recalculee(valeur.Nom);
                EXPECT_NE(recalculee, nullptr) << "changee seule, elle ne laisse aucune trace";
                recalculees.insert(recalculee);
                continue;
            }
            if (const TValeurJamaisSeule* jamais = JamaisSeule(valeur.Nom))
            {
                servies.insert(jamais);
                continue;
            }
            RemplaceCopie(LignesFichierConception(true));
            for (const char* recuperation : {"premiere recuperation", "seconde recuperation"})
            {
                SCOPED_TRACE(recuperation);
                ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
                EXPECT_EQ(Ecarts(Entiere(), changee), "");
            }
            OublieRecuperation();
            ++revenues;
        }
        EXPECT_GT(revenues, 0);
    }
    // The lists hold no value that comes back after all, nor one whose change shows.
    for (const TValeurJamaisSeule& v : ValeursJamaisSeules)
        EXPECT_TRUE(servies.contains(&v)) << v.Champ;
    for (const TValeursRecalculees& v : ValeursRecalculees)
        for (const std::string& champ : v.Champs)
            EXPECT_TRUE(recalculees.contains(&champ)) << champ;
}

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

// A lens-device row copied, its radius the only value of the copy at 1.640625.
void CopieUneLigne()
{
    Edition.LigneCopiee = {1, 1.640625f, 5, 30, 1.5f, 1.5f, 1.5f};
}

void SansLigneCopiee()
{
    EXPECT_EQ(Edition.LigneCopiee, TLigneCopiee{});
}

// The two star views drawn at the zooms the design holds, on an image as wide as the window's.
void DessineLesEtoiles()
{
    ASSERT_TRUE(EtoilesDessinables());
    TCanevasEnregistreur dessin{762, 550};
    TCanevasEnregistreur boite{50, 17};
    for (void (*dessine)(TFenetreEtoiles&) : {DessineEtoileUnique, DessineEtoileMultiple})
    {
        TFenetreEtoiles fenetre;
        fenetre.Dessin = &dessin;
        fenetre.BoiteDistance = &boite;
        dessine(fenetre);
        EXPECT_TRUE(fenetre.ZoomAvantActif);
        EXPECT_TRUE(fenetre.ZoomArriereActif);
    }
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
         .Pose = CopieUneLigne,
         .Marque = 1.640625,
         .Texte = "1E300",
         .Verifie = SansLigneCopiee},
        {.Nom = "ligne copiee a 1E39",
         .Forme = T::Newton,
         .Pose = CopieUneLigne,
         .Marque = 1.640625,
         .Texte = "1E39",
         .Verifie = SansLigneCopiee},
        // Nor one that a cell of its table would refuse, as the design file's reader refuses it: pasted, it would
        // give a design whose file no longer opens.
        {.Nom = "ligne copiee au rayon de 1000000",
         .Forme = T::Newton,
         .Pose = CopieUneLigne,
         .Marque = 1.640625,
         .Texte = "1000000",
         .Verifie = SansLigneCopiee},
        {.Nom = "ligne copiee du groupe a un indice juste sous 5",
         .Forme = T::Lunette,
         .Pose = [] { Edition.LigneCopieeGroupe = {1, 20, 5, 30, 1.640625f, 1.5f, 1.5f}; },
         .Marque = 1.640625,
         .Texte = "4,9999999999",
         .Verifie = [] { EXPECT_EQ(Edition.LigneCopieeGroupe, TLigneCopiee{}); }},
        // The views' settings are those their commands and records reach: a zoom past them overflowed the star
        // view's scale as it drew.
        {.Nom = "zoom de l'etoile unique a 2818234",
         .Forme = T::Newton,
         .Pose = [] { Reglages.ZoomEtoileUnique = 2'818'234; },
         .Verifie =
             [] {
                 EXPECT_EQ(Reglages.ZoomEtoileUnique, 32);
                 DessineLesEtoiles();
             }},
        {.Nom = "zoom des etoiles multiples a -2147483648",
         .Forme = T::Newton,
         .Pose = [] { Reglages.ZoomEtoileMultiple = std::numeric_limits<std::int32_t>::min(); },
         .Verifie =
             [] {
                 EXPECT_EQ(Reglages.ZoomEtoileMultiple, 64);
                 DessineLesEtoiles();
             }},
        {.Nom = "pas des indices a 0,1",
         .Forme = T::Newton,
         .Pose = [] { Reglages.PasIndice = 0.1f; },
         .Verifie = [] { EXPECT_EQ(Reglages.PasIndice, 0.001f); }},
        {.Nom = "distance de l'etoile a -5",
         .Forme = T::Newton,
         .Pose = [] { Reglages.DistanceAxeEtoile = -5; },
         .Verifie = [] { EXPECT_EQ(Reglages.DistanceAxeEtoile, 0); }},
        // Journals of other versions wrote the star's distance under the code both distances shared.
        {.Nom = "distance de l'etoile a -5 dans un ancien journal",
         .Forme = T::Newton,
         .Enregistrements = {{CodeJournalDistanceHorsAxe, 0, "-5"}},
         .Verifie = [] { EXPECT_EQ(Reglages.DistanceAxeEtoile, 0); }},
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
        // Held as the line writes it: 999999,9999999 is under the bound but written 1000000; 999999,9994 is written
        // 999999,999.
        {.Nom = "depart de la recherche d'un Cassegrain ecrit 1000000",
         .Forme = T::Cassegrain,
         .AvecDispositif = false,
         .Pose = [] { Systeme.DistanceFoyerDioptreDepart = 999999.9999999; },
         .Verifie = [] { EXPECT_LT(Systeme.DistanceFoyerDioptreDepart, 999999); }},
        {.Nom = "depart de la recherche d'un Cassegrain que sa ligne tient",
         .Forme = T::Cassegrain,
         .AvecDispositif = false,
         .Pose = [] { Systeme.DistanceFoyerDioptreDepart = 999999.9994; },
         .Verifie = [] { EXPECT_EQ(Systeme.DistanceFoyerDioptreDepart, 999999.9994); }},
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

// A copy's lines as they follow one another, each ended by "|".
std::vector<std::string> Lignes(std::initializer_list<std::string_view> morceaux)
{
    std::vector<std::string> lignes;
    for (const std::string_view morceau : morceaux)
        for (std::size_t debut = 0, fin = 0; (fin = morceau.find('|', debut)) != std::string_view::npos;
             debut = fin + 1)
            lignes.emplace_back(morceau.substr(debut, fin - debut));
    return lignes;
}

// The copy of one design as the versions before this one wrote it: a Newton of 200 mm at F 1000 whose last solve
// failed, its star views zoomed to 16 and 128 with the star 12.5' off the axis, a radius step of 0.5, a device row
// copied and a glass in the lens group's last row. First the design file's lines and the title.
constexpr std::string_view FichierNewton =
    "<Quivane 3.3.0>|[Télescope de Newton]|200|1000|-1|50|150|0|0|[Dispositif dioptrique]||8|13|15|1|0|-1|0|0|0|0||12|"
    "24|True|25|90|20|30|1,100000023841858|0|10|5|5|5|10|15|10|0|0|0,4330127018922193|$00D4FFF0|$00FBEBE7|$00AEFFFF|"
    "$00FFDCFF|$00E6BBDC|$00C4E5FB|$00C2EAD6|$00FFF7C5|$00D2EDF5|$00FBC4C4|[Valeurs exactes]|";
// Every copy then held the instrument's double-precision values, the entry box's focal length, its single-precision
// values and whether the last solve failed.
constexpr std::string_view ReelsNewton =
    "200|1000|0|0|0|0|2000|8000000000|32000000000000000|0|0|0|1000|1000|0|50|150|0|0|1E20|0|250|0|0|-1|-1|1E20|-1|0|0|"
    "0|20|5|0|0|625|850|0|0|0|1,5|1|1|1|0|0|0|0|0|10000|";
constexpr std::string_view SimplesNewton = "50|30,380565643310547|3,090602159500122|0,6374824643135071|0|0|0|0|0|0|1|";
// Each later version added one part after these: whether the solver was stopped; the values no file line holds (the
// afocal start, the tints, the plate's side and profile, the curved field, the preferences, the views' settings, the
// plate's divisors, the lens group's rows 0 to 13); the rows copied from the device and from the group; the group's
// glasses.
constexpr std::string_view PartiesNewton[] = {
    "0|",
    "0|14079512|12056030|100|1|0|0|0|0|0,5|0,10000000149011612|1|0,0010000000474974513|0,009999999776482582|"
    "0,009999999776482582|0|0|16|128|1|12,5|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|"
    "-1|-1|-1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1,00027596950531|0|1,00027596950531|0|0|0|0|0|0|0|0|0|0|0|"
    "1,0002779960632324|0|1,0002779960632324|0|0|0|0|0|0|0|0|0|0|0|1,0002800226211548|0|1,0002800226211548|0|0|0|0|0|"
    "0|0|0|0|0|0|",
    "1|20|5|30|1,516800045967102|1,516800045967102|1,516800045967102|BK7|0|0|0|0|0|0|0||",
    "|||||||||||||SF2|",
};

// A copy of each length an earlier version wrote, written as that version wrote it, reads into the design it held:
// written again, it gives the same lines, but for the entry box's focal length, which the copy no longer takes and
// writes as 0. A value added inside a part of the copy, rather than as a new part after the last, would shift every
// later line of these.
TEST_F(CopieExacte, UneCopieDeChaqueVersionAnterieureRedonneSaConception)
{
    const struct
    {
        const char* Nom;
        // The entry box's focal length, which the versions before the group's glasses wrote as the box held it.
        std::string_view Focale;
        std::size_t Parties;
    } versions[] = {
        {"jusqu'a l'echec du calcul", "1000|", 0},      {"jusqu'a l'arret du calcul", "1000|", 1},
        {"jusqu'aux valeurs hors fichier", "1000|", 2}, {"jusqu'aux lignes copiees", "1000|", 3},
        {"jusqu'aux verres du groupe", "0|", 4},
    };
    const auto copie = [](std::string_view focale, std::size_t parties) {
        std::vector<std::string> lignes = Lignes({FichierNewton, ReelsNewton, focale, SimplesNewton});
        for (std::size_t k = 0; k < parties; ++k)
            for (std::string& ligne : Lignes({PartiesNewton[k]}))
                lignes.push_back(std::move(ligne));
        return lignes;
    };
    for (const auto& v : versions)
    {
        SCOPED_TRACE(v.Nom);
        OuvreBase(T::Newton, false);
        RemplaceCopie(copie(v.Focale, v.Parties));
        ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
        const std::vector<std::string> attendue = copie("0|", v.Parties);
        std::vector<std::string> relue = LignesFichierConception(true);
        ASSERT_GT(relue.size(), attendue.size());
        relue.resize(attendue.size());
        EXPECT_EQ(Ecarts(relue, attendue), "");
        OublieRecuperation();
    }
}

} // namespace
