// Field navigation: the Next and Previous orders of every form (expanded and collapsed, with and without the plate
// profile, with the Maksutov-Cassegrain's secondary on or off the meniscus), the reopening of a refused field, and
// the table row steps that add or drop rows.
#include "editing/Navigation.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "platform/EtatPlateforme.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "support/Formes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using T = TTypeInstrument;
using TCodes = std::vector<TCodeSaisie>;

// Receives every journal entry the edition port is given, so tests can check row additions and
// removals.
std::vector<TEnregistrementJournal> Journal;

// Fixture that routes journal writes and their count into Journal, uses '.' as decimal separator
// and empties the journal. Loops that call ReinitialiseProgramme call SetUp again, so each case
// starts with the ports wired and an empty journal.
class Navigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PortsEdition.AjouteAuJournal = [](const TEnregistrementJournal& e) { Journal.push_back(e); };
        // The count is the journal's size, widened to the port's 64-bit type.
        PortsEdition.AjoutsJournal = [] { return static_cast<std::int64_t>(Journal.size()); };
        EtatPlateforme.SeparateurDecimal = '.';
        Journal.clear();
    }
};

// Relies on the title and the three wavelength lists having codes in one range,
// SaisieTitreDispositif to SaisieLongueurOndeBleue. A walk that reaches any of them has left the
// form's own fields.
bool EstTitreOuListe(TCodeSaisie code)
{
    return SaisieTitreDispositif <= code && code <= SaisieLongueurOndeBleue;
}

// From the field open, Next until the title or a list, or until nothing moves.
TCodes ParcoursSuivant()
{
    // The walk starts from the open field and appends each code Next opens. It stops after
    // appending a title or list code, or when Next leaves the code unchanged. The cap of 40 steps
    // keeps a cycle in the order from hanging the test.
    TCodes codes = {EtatSaisie.CodeSaisie};
    for (int pas = 0; pas < 40 && !EstTitreOuListe(codes.back()); ++pas)
    {
        OuvreSaisieSuivante(codes.back());
        // No move means the form has nothing after this field; the collapsed Schmidt-Newton's walk
        // ends this way on its primary focal length.
        if (EtatSaisie.CodeSaisie == codes.back())
            break;
        codes.push_back(EtatSaisie.CodeSaisie);
    }
    return codes;
}

// The fields opened by n Next in a row, leaving `quitte` first.
TCodes Suivants(TCodeSaisie quitte, int n)
{
    // Each Next is told it leaves the field the previous step opened. The result holds the n codes
    // opened, without the start.
    TCodes codes;
    for (int k = 0; k < n; ++k)
    {
        OuvreSaisieSuivante(quitte);
        quitte = EtatSaisie.CodeSaisie;
        codes.push_back(quitte);
    }
    return codes;
}

// From the field open, Previous until nothing moves.
TCodes ParcoursPrecedent()
{
    // Unlike the forward walk, this one has no title check and stops only when Previous no longer
    // moves; for the listed forms that is the entrance diameter.
    TCodes codes = {EtatSaisie.CodeSaisie};
    for (int pas = 0; pas < 40; ++pas)
    {
        OuvreSaisiePrecedente(codes.back());
        if (EtatSaisie.CodeSaisie == codes.back())
            break;
        codes.push_back(EtatSaisie.CodeSaisie);
    }
    return codes;
}

// An empty Precedents skips the backward check, as in every collapsed case.
struct TCasOrdre
{
    const char* Nom;
    T Forme;
    bool Developpe;
    bool Profil;
    bool SecondaireSurMenisque;
    TCodes Suivants; // from the entrance diameter
    TCodes Precedents; // from the last field before the title, when the sheet is expanded
};

// The plate's seven fields in Next order, shared by the Schmidt and Maksutov forms. LameInverse is
// the same list reversed, for backward walks.
const TCodes Lame = {SaisieLongueurOndeRougeLame,
                     SaisieLongueurOndeVerteLame,
                     SaisieLongueurOndeBleueLame,
                     SaisieIndiceRougeLame,
                     SaisieIndiceVertLame,
                     SaisieIndiceBleuLame,
                     SaisieMatiereLame};
const TCodes LameInverse = {SaisieMatiereLame,          SaisieIndiceBleuLame,        SaisieIndiceVertLame,
                            SaisieIndiceRougeLame,      SaisieLongueurOndeBleueLame, SaisieLongueurOndeVerteLame,
                            SaisieLongueurOndeRougeLame};

// Concatenates the parts in order, so a case can be written as the fields before the plate, the
// plate block, then the fields after it.
TCodes Joint(std::initializer_list<TCodes> parties)
{
    TCodes tout;
    for (const TCodes& p : parties)
        tout.insert(tout.end(), p.begin(), p.end());
    return tout;
}

// Forward lists start at the entrance diameter. They end on the title, on the red list for the
// Klevtsov-Cassegrain and both Houghton forms, or on the last field when nothing follows. A
// collapsed Newton offers only entrance diameter and primary focal length before the title. With
// the profile, plate thickness and coefficient K join the Schmidt's forward order. With its
// secondary on the meniscus, the Maksutov-Cassegrain's forward walk skips the resulting focal
// length, focus clearance, and secondary deformation and thickness.
std::vector<TCasOrdre> CasOrdres()
{
    return {
        {"Newton",
         T::Newton,
         true,
         false,
         false,
         {SaisieDiametreEntreeNewton, SaisieFocalePrimaireNewton, SaisieDeformationPrimaireNewton,
          SaisieDiametreSecondaireNewton, SaisieDistanceSecondaireFoyerNewton, SaisieEpaisseurPrimaireNewton,
          SaisieEpaisseurSecondaireNewton, SaisieTitreDispositif},
         {SaisieEpaisseurSecondaireNewton, SaisieEpaisseurPrimaireNewton, SaisieDistanceSecondaireFoyerNewton,
          SaisieDiametreSecondaireNewton, SaisieDeformationPrimaireNewton, SaisieFocalePrimaireNewton,
          SaisieDiametreEntreeNewton}},
        {"Newton replie",
         T::Newton,
         false,
         false,
         false,
         {SaisieDiametreEntreeNewton, SaisieFocalePrimaireNewton, SaisieTitreDispositif},
         {}},
        {"Cassegrain",
         T::Cassegrain,
         true,
         false,
         false,
         {SaisieDiametreEntreeCassegrain, SaisieFocalePrimaireCassegrain, SaisieFocaleResultanteCassegrain,
          SaisieDegagementFoyerCassegrain, SaisieDiametreTrouCentralCassegrain, SaisieDiametreSecondaireCassegrain,
          SaisieEpaisseurPrimaireCassegrain, SaisieEpaisseurSecondaireCassegrain, SaisieTitreDispositif},
         {SaisieEpaisseurSecondaireCassegrain, SaisieEpaisseurPrimaireCassegrain, SaisieDiametreSecondaireCassegrain,
          SaisieDiametreTrouCentralCassegrain, SaisieDegagementFoyerCassegrain, SaisieFocaleResultanteCassegrain,
          SaisieFocalePrimaireCassegrain, SaisieDiametreEntreeCassegrain}},
        {"Cassegrain replie",
         T::Cassegrain,
         false,
         false,
         false,
         {SaisieDiametreEntreeCassegrain, SaisieFocaleResultanteCassegrain, SaisieTitreDispositif},
         {}},
        {"Gregory",
         T::Gregory,
         true,
         false,
         false,
         {SaisieDiametreEntreeGregory, SaisieFocalePrimaireGregory, SaisieFocaleResultanteGregory,
          SaisieDegagementFoyerGregory, SaisieDiametreTrouCentralGregory, SaisieDiametreSecondaireGregory,
          SaisieEpaisseurPrimaireGregory, SaisieEpaisseurSecondaireGregory, SaisieTitreDispositif},
         {SaisieEpaisseurSecondaireGregory, SaisieEpaisseurPrimaireGregory, SaisieDiametreSecondaireGregory,
          SaisieDiametreTrouCentralGregory, SaisieDegagementFoyerGregory, SaisieFocaleResultanteGregory,
          SaisieFocalePrimaireGregory, SaisieDiametreEntreeGregory}},
        {"Dall-Kirkham replie",
         T::DallKirkham,
         false,
         false,
         false,
         {SaisieDiametreEntreeDallKirkham, SaisieFocaleResultanteDallKirkham, SaisieTitreDispositif},
         {}},
        {"Dall-Kirkham",
         T::DallKirkham,
         true,
         false,
         false,
         {SaisieDiametreEntreeDallKirkham, SaisieFocalePrimaireDallKirkham, SaisieFocaleResultanteDallKirkham,
          SaisieDegagementFoyerDallKirkham, SaisieDiametreTrouCentralDallKirkham, SaisieDiametreSecondaireDallKirkham,
          SaisieEpaisseurPrimaireDallKirkham, SaisieEpaisseurSecondaireDallKirkham, SaisieTitreDispositif},
         {SaisieEpaisseurSecondaireDallKirkham, SaisieEpaisseurPrimaireDallKirkham, SaisieDiametreSecondaireDallKirkham,
          SaisieDiametreTrouCentralDallKirkham, SaisieDegagementFoyerDallKirkham, SaisieFocaleResultanteDallKirkham,
          SaisieFocalePrimaireDallKirkham, SaisieDiametreEntreeDallKirkham}},
        {"Ritchey-Chretien",
         T::RitcheyChretien,
         true,
         false,
         false,
         {SaisieDiametreEntreeRitchey, SaisieFocalePrimaireRitchey, SaisieFocaleResultanteRitchey,
          SaisieDegagementFoyerRitchey, SaisieDiametreTrouCentralRitchey, SaisieDiametreSecondaireRitchey,
          SaisieDeformationPrimaireRitchey, SaisieDeformationSecondaireRitchey, SaisieDeformationSecondaire2,
          SaisieEpaisseurPrimaireRitchey, SaisieEpaisseurSecondaireRitchey, SaisieTitreDispositif},
         {SaisieEpaisseurSecondaireRitchey, SaisieEpaisseurPrimaireRitchey, SaisieDeformationSecondaire2,
          SaisieDeformationSecondaireRitchey, SaisieDeformationPrimaireRitchey, SaisieDiametreSecondaireRitchey,
          SaisieDiametreTrouCentralRitchey, SaisieDegagementFoyerRitchey, SaisieFocaleResultanteRitchey,
          SaisieFocalePrimaireRitchey, SaisieDiametreEntreeRitchey}},
        {"Ritchey-Chretien replie",
         T::RitcheyChretien,
         false,
         false,
         false,
         {SaisieDiametreEntreeRitchey, SaisieFocaleResultanteRitchey, SaisieTitreDispositif},
         {}},
        {"Schwarzschild",
         T::Schwarzschild,
         true,
         false,
         false,
         {SaisieDiametreEntreeSchwarzschild, SaisieFocalePrimaireSchwarzschild, SaisieFocaleResultanteSchwarzschild,
          SaisieDiametreSecondaireSchwarzschild, SaisieEpaisseurPrimaireSchwarzschild,
          SaisieEpaisseurSecondaireSchwarzschild, SaisieTitreDispositif},
         {SaisieEpaisseurSecondaireSchwarzschild, SaisieEpaisseurPrimaireSchwarzschild,
          SaisieDiametreSecondaireSchwarzschild, SaisieFocaleResultanteSchwarzschild, SaisieFocalePrimaireSchwarzschild,
          SaisieDiametreEntreeSchwarzschild}},
        {"Schwarzschild replie",
         T::Schwarzschild,
         false,
         false,
         false,
         {SaisieDiametreEntreeSchwarzschild, SaisieFocaleResultanteSchwarzschild, SaisieTitreDispositif},
         {}},
        {"Schmidt avec profil", T::Schmidt, true, true, false,
         Joint({{SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieFocaleSchmidt,
                 SaisieRayonCourburePrimaireSchmidt},
                Lame,
                {SaisieEpaisseurLame, SaisieDistanceLameMiroir, SaisieCoefficientK, SaisieEpaisseurPrimaireSchmidt,
                 SaisieDeformationLame, SaisieTitreDispositif}}),
         Joint({{SaisieDeformationLame, SaisieEpaisseurPrimaireSchmidt, SaisieCoefficientK, SaisieDistanceLameMiroir,
                 SaisieEpaisseurLame},
                LameInverse,
                {SaisieRayonCourburePrimaireSchmidt, SaisieFocaleSchmidt, SaisieDiametreMiroir,
                 SaisieDiametreEntreeSchmidt}})},
        {"Schmidt sans profil", T::Schmidt, true, false, false,
         Joint({{SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieFocaleSchmidt,
                 SaisieRayonCourburePrimaireSchmidt},
                Lame,
                {SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidt, SaisieDeformationLame,
                 SaisieTitreDispositif}}),
         Joint({{SaisieDeformationLame, SaisieEpaisseurPrimaireSchmidt, SaisieDistanceLameMiroir, SaisieEpaisseurLame},
                LameInverse,
                {SaisieRayonCourburePrimaireSchmidt, SaisieFocaleSchmidt, SaisieDiametreMiroir,
                 SaisieDiametreEntreeSchmidt}})},
        {"Schmidt replie",
         T::Schmidt,
         false,
         true,
         false,
         {SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieFocaleSchmidt, SaisieTitreDispositif},
         {}},
        {"Schmidt-Cassegrain", T::SchmidtCassegrain, true, true, false,
         Joint({{SaisieDiametreEntreeSchmidtCassegrain, SaisieRayonCourburePrimaireSchmidt,
                 SaisieFocaleResultanteSchmidtCassegrain, SaisieDegagementFoyerSchmidtCassegrain,
                 SaisieDiametreTrouCentralSchmidtCassegrain, SaisieDiametreSecondaireSchmidtCassegrain,
                 SaisieDeformationLame},
                Lame,
                {SaisieEpaisseurLame, SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidtCassegrain,
                 SaisieEpaisseurSecondaireSchmidtCassegrain, SaisieTitreDispositif}}),
         Joint({{SaisieEpaisseurSecondaireSchmidtCassegrain, SaisieEpaisseurPrimaireSchmidtCassegrain,
                 SaisieDistanceLameMiroir, SaisieEpaisseurLame},
                LameInverse,
                {SaisieDeformationLame, SaisieDiametreSecondaireSchmidtCassegrain,
                 SaisieDiametreTrouCentralSchmidtCassegrain, SaisieDegagementFoyerSchmidtCassegrain,
                 SaisieFocaleResultanteSchmidtCassegrain, SaisieRayonCourburePrimaireSchmidt,
                 SaisieDiametreEntreeSchmidtCassegrain}})},
        {"Schmidt-Cassegrain replie",
         T::SchmidtCassegrain,
         false,
         true,
         false,
         {SaisieDiametreEntreeSchmidtCassegrain, SaisieFocaleResultanteSchmidtCassegrain, SaisieTitreDispositif},
         {}},
        {"Maksutov", T::Maksutov, true, false, false,
         Joint({{SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieRayonCourburePrimaireMaksutov,
                 SaisieDiametreMenisque, SaisieRayonMenisque1, SaisieRayonMenisque2},
                Lame,
                {SaisieEpaisseurLame, SaisieDistanceDiaphragmeMiroirMaksutov, SaisieDistanceLameMiroir,
                 SaisieEpaisseurPrimaireSchmidt, SaisieTitreDispositif}}),
         Joint({{SaisieEpaisseurPrimaireSchmidt, SaisieDistanceLameMiroir, SaisieDistanceDiaphragmeMiroirMaksutov,
                 SaisieEpaisseurLame},
                LameInverse,
                {SaisieRayonMenisque2, SaisieRayonMenisque1, SaisieDiametreMenisque,
                 SaisieRayonCourburePrimaireMaksutov, SaisieDiametreMiroir, SaisieDiametreEntreeSchmidt}})},
        {"Maksutov replie",
         T::Maksutov,
         false,
         false,
         false,
         {SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieRayonCourburePrimaireMaksutov,
          SaisieTitreDispositif},
         {}},
        {"Maksutov-Newton", T::MaksutovNewton, true, false, false,
         Joint({{SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieRayonCourburePrimaireMaksutov,
                 SaisieDiametreMenisque, SaisieRayonMenisque1, SaisieRayonMenisque2},
                Lame,
                {SaisieEpaisseurLame, SaisieDistanceDiaphragmeMiroirMaksutov, SaisieDistanceLameMiroir,
                 SaisieEpaisseurPrimaireSchmidt, SaisieDistanceSecondaireFoyerNewton, SaisieDiametreSecondaireNewton,
                 SaisieEpaisseurSecondaireNewton, SaisieTitreDispositif}}),
         Joint({{SaisieEpaisseurSecondaireNewton, SaisieDiametreSecondaireNewton, SaisieDistanceSecondaireFoyerNewton,
                 SaisieEpaisseurPrimaireSchmidt, SaisieDistanceLameMiroir, SaisieDistanceDiaphragmeMiroirMaksutov,
                 SaisieEpaisseurLame},
                LameInverse,
                {SaisieRayonMenisque2, SaisieRayonMenisque1, SaisieDiametreMenisque,
                 SaisieRayonCourburePrimaireMaksutov, SaisieDiametreMiroir, SaisieDiametreEntreeSchmidt}})},
        {"Maksutov-Cassegrain secondaire sur le menisque", T::MaksutovCassegrain, true, false, true,
         Joint({{SaisieDiametreEntreeSchmidtCassegrain, SaisieRayonCourburePrimaireMaksutov,
                 SaisieDiametreTrouCentralSchmidtCassegrain, SaisieDiametreSecondaireSchmidtCassegrain,
                 SaisieDeformationPrimaireMaksutovCassegrain, SaisieRayonMenisque1, SaisieRayonMenisque2},
                Lame,
                {SaisieEpaisseurLame, SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidtCassegrain,
                 SaisieTitreDispositif}}),
         Joint({{SaisieEpaisseurPrimaireSchmidtCassegrain, SaisieDistanceLameMiroir, SaisieEpaisseurLame},
                LameInverse,
                {SaisieRayonMenisque2, SaisieRayonMenisque1, SaisieDeformationPrimaireMaksutovCassegrain,
                 SaisieDiametreSecondaireSchmidtCassegrain, SaisieDiametreTrouCentralSchmidtCassegrain,
                 SaisieFocaleResultanteMaksutovCassegrain, SaisieRayonCourburePrimaireMaksutov,
                 SaisieDiametreEntreeSchmidtCassegrain}})},
        {"Maksutov-Cassegrain secondaire sur le menisque replie",
         T::MaksutovCassegrain,
         false,
         false,
         true,
         {SaisieDiametreEntreeSchmidtCassegrain, SaisieTitreDispositif},
         {}},
        {"Maksutov-Cassegrain", T::MaksutovCassegrain, true, false, false,
         Joint({{SaisieDiametreEntreeSchmidtCassegrain, SaisieRayonCourburePrimaireMaksutov,
                 SaisieFocaleResultanteMaksutovCassegrain, SaisieDegagementFoyerCassegrain,
                 SaisieDiametreTrouCentralSchmidtCassegrain, SaisieDiametreSecondaireSchmidtCassegrain,
                 SaisieDeformationPrimaireMaksutovCassegrain, SaisieDeformationSecondaireMaksutovCassegrain,
                 SaisieEpaisseurSecondaireSchmidtCassegrain, SaisieRayonMenisque1, SaisieRayonMenisque2},
                Lame,
                {SaisieEpaisseurLame, SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidtCassegrain,
                 SaisieTitreDispositif}}),
         Joint({{SaisieEpaisseurPrimaireSchmidtCassegrain, SaisieDistanceLameMiroir, SaisieEpaisseurLame},
                LameInverse,
                {SaisieRayonMenisque2, SaisieRayonMenisque1, SaisieDeformationPrimaireMaksutovCassegrain,
                 SaisieDiametreSecondaireSchmidtCassegrain, SaisieDiametreTrouCentralSchmidtCassegrain,
                 SaisieFocaleResultanteMaksutovCassegrain, SaisieRayonCourburePrimaireMaksutov,
                 SaisieDiametreEntreeSchmidtCassegrain}})},
        {"Maksutov-Cassegrain replie",
         T::MaksutovCassegrain,
         false,
         false,
         false,
         {SaisieDiametreEntreeSchmidtCassegrain, SaisieFocaleResultanteMaksutovCassegrain, SaisieTitreDispositif},
         {}},
        {"Klevtsov-Cassegrain",
         T::KlevtsovCassegrain,
         true,
         false,
         false,
         {SaisieDiametreEntreeKlevtsov, SaisieRayonCourburePrimaireKlevtsov, SaisieDistanceDiaphragmeMiroirKlevtsov,
          SaisieDiametreTrouCentralKlevtsov, SaisieEpaisseurPrimaireKlevtsov, SaisieLongueurOndeRouge},
         {SaisieEpaisseurPrimaireKlevtsov, SaisieDiametreTrouCentralKlevtsov, SaisieDistanceDiaphragmeMiroirKlevtsov,
          SaisieRayonCourburePrimaireKlevtsov, SaisieDiametreEntreeKlevtsov}},
        {"Klevtsov-Cassegrain replie",
         T::KlevtsovCassegrain,
         false,
         false,
         false,
         {SaisieDiametreEntreeKlevtsov, SaisieTitreDispositif},
         {}},
        {"Lurie-Houghton",
         T::LurieHoughton,
         false,
         false,
         false,
         {SaisieDiametreEntreeHoughton, SaisieDiametreMiroirHoughton, SaisieRayonCourburePrimaireHoughton,
          SaisieEpaisseurPrimaireHoughton, SaisieDistanceSecondaireFoyerHoughton, SaisieDiametreSecondaireHoughton,
          SaisieEpaisseurSecondaireHoughton, SaisieLongueurOndeRouge},
         {SaisieEpaisseurSecondaireHoughton, SaisieDiametreSecondaireHoughton, SaisieDistanceSecondaireFoyerHoughton,
          SaisieEpaisseurPrimaireHoughton, SaisieRayonCourburePrimaireHoughton, SaisieDiametreMiroirHoughton,
          SaisieDiametreEntreeHoughton}},
        {"Houghton-Cassegrain",
         T::HoughtonCassegrain,
         true,
         false,
         false,
         {SaisieDiametreEntreeHoughton, SaisieRayonCourburePrimaireHoughton, SaisieFocaleResultanteHoughtonCassegrain,
          SaisieDegagementFoyerHoughtonCassegrain, SaisieDiametreTrouCentralHoughtonCassegrain,
          SaisieDiametreSecondaireHoughtonCassegrain, SaisieEpaisseurPrimaireHoughton,
          SaisieEpaisseurSecondaireHoughtonCassegrain, SaisieLongueurOndeRouge},
         {SaisieEpaisseurSecondaireHoughtonCassegrain, SaisieEpaisseurPrimaireHoughton,
          SaisieDiametreSecondaireHoughtonCassegrain, SaisieDiametreTrouCentralHoughtonCassegrain,
          SaisieDegagementFoyerHoughtonCassegrain, SaisieFocaleResultanteHoughtonCassegrain,
          SaisieRayonCourburePrimaireHoughton, SaisieDiametreEntreeHoughton}},
        {"Houghton-Cassegrain replie",
         T::HoughtonCassegrain,
         false,
         false,
         false,
         {SaisieDiametreEntreeHoughton, SaisieFocaleResultanteHoughtonCassegrain, SaisieTitreDispositif},
         {}},
        {"Schmidt-Newton", T::SchmidtNewton, true, false, false,
         Joint({{SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieFocaleResultanteSchmidtNewton},
                Lame,
                {SaisieDeformationLame, SaisieDistanceSecondaireFoyerSchmidtNewton,
                 SaisieDiametreSecondaireSchmidtNewton, SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidtNewton,
                 SaisieEpaisseurSecondaireSchmidtNewton, SaisieEpaisseurLame, SaisieTitreDispositif}}),
         Joint({{SaisieEpaisseurLame, SaisieEpaisseurSecondaireSchmidtNewton, SaisieEpaisseurPrimaireSchmidtNewton,
                 SaisieDistanceLameMiroir, SaisieDiametreSecondaireSchmidtNewton,
                 SaisieDistanceSecondaireFoyerSchmidtNewton, SaisieDeformationLame},
                LameInverse,
                {SaisieFocaleResultanteSchmidtNewton, SaisieDiametreMiroir, SaisieDiametreEntreeSchmidt}})},
        // The primary focal length has no field after it: the walk stops there.
        {"Schmidt-Newton replie",
         T::SchmidtNewton,
         false,
         false,
         false,
         {SaisieDiametreEntreeSchmidt, SaisieFocaleSchmidt},
         {}},
    };
}

// Each case resets the program, rewires the ports, sets the form and its flags and opens the
// entrance diameter before the forward walk. The forward walk ends past the last field, so the
// backward walk opens its first code directly with OuvreChampDeCode.
TEST_F(Navigation, ChaqueFormeSuitSonOrdreDansLesDeuxSens)
{
    for (const TCasOrdre& c : CasOrdres())
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        Instrument.TypeInstrument = c.Forme;
        Edition.InstrumentDeveloppe = c.Developpe;
        // Only the Schmidt and Schmidt-Cassegrain cases set the profile flag, which chooses
        // ProfilAvant over ProfilAucun.
        Instrument.ProfilLame = c.Profil ? ProfilAvant : ProfilAucun;
        Instrument.SecondaireSurMenisque = c.SecondaireSurMenisque;
        OuvreSaisieDiametreEntree();
        EXPECT_EQ(ParcoursSuivant(), c.Suivants);
        if (c.Precedents.empty())
            continue;
        OuvreChampDeCode(c.Precedents.front());
        EXPECT_EQ(ParcoursPrecedent(), c.Precedents);
    }
}

// Previous from the title opens a field and shows its box. The expected fields are written as raw
// codes, so these cases follow the numbering of the code enumeration. Expanded and collapsed forms
// of one design give different codes, e.g. 8 and 2 for the Newton.
TEST_F(Navigation, LeTitreRameneAuDernierChampDeLaFiche)
{
    struct TCas
    {
        T Forme;
        bool Developpe;
        TCodeSaisie Attendu;
    };
    const std::vector<TCas> cas = {{T::Newton, true, 8},          {T::Newton, false, 2},
                                   {T::Cassegrain, true, 17},     {T::Cassegrain, false, 13},
                                   {T::Schwarzschild, true, 107}, {T::DallKirkham, false, 113},
                                   {T::Schmidt, true, 51},        {T::HoughtonCassegrain, true, 131}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(static_cast<int>(c.Forme));
        ReinitialiseProgramme();
        SetUp();
        Instrument.TypeInstrument = c.Forme;
        Edition.InstrumentDeveloppe = c.Developpe;
        OuvreSaisieTitreDispositif();
        OuvreSaisiePrecedente(SaisieTitreDispositif);
        EXPECT_EQ(EtatSaisie.CodeSaisie, c.Attendu);
        EXPECT_TRUE(EtatSaisie.Saisie.Visible);
    }
}

// Where the order has nothing to open, the box keeps the field actually open with its own code.
TEST_F(Navigation, SansChampSuivantLaBoiteGardeLeChampOuvert)
{
    // The primary focal length is opened from the sheet value, not through the walk. Next then
    // finds nothing after it, and the open code stays SaisieFocaleSchmidt.
    Instrument.TypeInstrument = T::SchmidtNewton;
    OuvreValeurFiche(TValeurFiche::FocalePrimaire);
    OuvreSaisieSuivante(SaisieFocaleSchmidt);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieFocaleSchmidt);
    // After a commit the box is hidden with no code; a move that finds nothing leaves it so.
    EtatSaisie.CodeSaisie = AucuneSaisie;
    EtatSaisie.Saisie.Visible = false;
    Instrument.TypeInstrument = T::MaksutovCassegrain;
    // A field with nothing before it, from a hidden box with no code.
    OuvreSaisiePrecedente(SaisieDeformationSecondaireMaksutovCassegrain);
    EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
    EXPECT_FALSE(EtatSaisie.Saisie.Visible);
    // Nothing comes before a refractor's lens group, nor before the title of a design with no instrument.
    Instrument.TypeInstrument = T::Lunette;
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    OuvreSaisiePrecedente(SaisieLongueurOndeRouge);
    EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
    Instrument.TypeInstrument = T::Aucun;
    // With no instrument, the title has no field before it, and the box stays hidden.
    OuvreSaisiePrecedente(SaisieTitreDispositif);
    EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
    EXPECT_FALSE(EtatSaisie.Saisie.Visible);
}

// A refused field is reopened by the next Next instead of moving on, and the refusal is cleared so
// this happens once. Two Maksutov fields are tried. After that, a plain Next from the radius
// reaches the meniscus diameter.
TEST_F(Navigation, UnChampRefuseEstRouvertUneFois)
{
    Instrument.TypeInstrument = T::Maksutov;
    Edition.InstrumentDeveloppe = true;
    for (TCodeSaisie refuse : {SaisieRayonCourburePrimaireMaksutov, SaisieEpaisseurPrimaireSchmidt})
    {
        SCOPED_TRACE(refuse);
        EtatSaisie.CodeSaisie = AucuneSaisie;
        EtatSaisie.CodeSaisieRefusee = refuse;
        OuvreSaisieSuivante(refuse);
        EXPECT_EQ(EtatSaisie.CodeSaisie, refuse);
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, AucuneSaisie);
    }
    OuvreSaisieSuivante(SaisieRayonCourburePrimaireMaksutov);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreMenisque);
    // A form whose fields are not reopened: the request is dropped all the same.
    Instrument.TypeInstrument = T::LurieHoughton;
    // For a Lurie-Houghton the refused radius is not reopened: nothing opens, and the refusal is
    // still cleared.
    EtatSaisie.CodeSaisie = AucuneSaisie;
    EtatSaisie.CodeSaisieRefusee = SaisieRayonCourburePrimaireHoughton;
    OuvreSaisieSuivante(SaisieRayonCourburePrimaireHoughton);
    EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
    EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, AucuneSaisie);
    // The Klevtsov's secondary comes back on its sheet box.
    Instrument.TypeInstrument = T::KlevtsovCassegrain;
    // The Klevtsov's secondary box on the sheet starts at left 300. The reopened mirror-row
    // diameter must open as a window at that position.
    EtatFiche.MiseEnPage.CaseValeur[CaseDiametreSecondaire] = {300, 90, 340, 108};
    EtatSaisie.CodeSaisieRefusee = SaisieDiametreLigneMiroir;
    OuvreSaisieSuivante(SaisieDiametreLigneMiroir);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDiametreLigneMiroir);
    EXPECT_EQ(EtatSaisie.Saisie.Image, TImageSaisie::Fenetre);
    EXPECT_EQ(EtatSaisie.Saisie.Gauche, 300);
}

// The group's lists come after the primary's thickness, and Previous goes back there.
TEST_F(Navigation, LesListesDuGroupeReviennentALEpaisseurDuPrimaire)
{
    // Epaisseur holds the expected code as a raw number; the two Houghton forms share one.
    struct TCas
    {
        T Forme;
        TCodeSaisie Epaisseur;
    };
    for (const TCas& c :
         {TCas{T::KlevtsovCassegrain, 125}, TCas{T::LurieHoughton, 135}, TCas{T::HoughtonCassegrain, 135}})
    {
        SCOPED_TRACE(static_cast<int>(c.Forme));
        ReinitialiseProgramme();
        SetUp();
        Instrument.TypeInstrument = c.Forme;
        Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
        // With the group as edited table, Previous from the red list opens the primary thickness
        // with its box shown. From the device table the same step returns to the title, as a later
        // test checks.
        OuvreSaisiePrecedente(SaisieLongueurOndeRouge);
        EXPECT_EQ(EtatSaisie.CodeSaisie, c.Epaisseur);
        EXPECT_TRUE(EtatSaisie.Saisie.Visible);
    }
    // From the group's first radius back to its blue list, the group staying the edited table.
    Instrument.TypeInstrument = T::Lunette;
    Edition.Cellule.PlaceLigne(1);
    OuvreSaisieRayonGroupe();
    OuvreSaisiePrecedente(SaisieRayonGroupe);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieLongueurOndeBleue);
    EXPECT_EQ(Edition.Cellule.Table(), TTableEditee::Groupe);
    EXPECT_FALSE(EtatSaisie.Saisie.Visible);
    OuvreSaisieSuivante(SaisieLongueurOndeBleue);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieRayonGroupe);
    EXPECT_EQ(Edition.Cellule.Ligne(), 1);
}

// For a Newton, Next from the title opens the three lists, then the device's row 1 cells in table
// order. Previous from the radius returns to the blue list, and from the red list to the title.
TEST_F(Navigation, LeTitreMeneAuxListesPuisAuxCellulesDuDispositif)
{
    Instrument.TypeInstrument = T::Newton;
    OuvreSaisieTitreDispositif();
    EXPECT_EQ(Suivants(SaisieTitreDispositif, 10),
              (TCodes{SaisieLongueurOndeRouge, SaisieLongueurOndeVerte, SaisieLongueurOndeBleue, SaisieRayonDioptre,
                      SaisieEpaisseurDioptre, SaisieDiametreDioptre, SaisieIndiceRouge, SaisieIndiceVert,
                      SaisieIndiceBleu, SaisieMatiereDioptre}));
    EXPECT_EQ(Edition.Cellule.Table(), TTableEditee::Dispositif);
    EXPECT_EQ(Edition.Cellule.Ligne(), 1);
    EXPECT_TRUE(EtatSaisie.Saisie.Visible);
    OuvreSaisiePrecedente(SaisieRayonDioptre);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieLongueurOndeBleue);
    OuvreSaisiePrecedente(SaisieLongueurOndeRouge);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieTitreDispositif);
}

// A device of rows 1..n with filled cells.
void DispositifRempli(int lignes, double derniereEpaisseur)
{
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    Dispositif.NombreDioptres = lignes;
    for (int r = 1; r <= lignes; ++r)
    {
        Dispositif.RayonDioptre[static_cast<std::size_t>(r)] = 100.0 * r;
        Dispositif.EpaisseurDioptre[static_cast<std::size_t>(r)] = 5;
        Dispositif.DiametreDioptre[static_cast<std::size_t>(r)] = 40.0 + r;
    }
    Dispositif.EpaisseurDioptre[static_cast<std::size_t>(lignes)] = derniereEpaisseur;
}

// Next from the last row's material adds a row when the last thickness is finite or not entered.
// It adds none when that thickness is infinite or the table already holds NombreMaxDioptres rows.
// In each case the radius opens, on the new row or on the same last row.
TEST_F(Navigation, LeNomDeVerreDeLaDerniereLigneAjouteUneLigneSiElleEstFinie)
{
    struct TCas
    {
        const char* Nom;
        int Lignes;
        double DerniereEpaisseur;
        int LignesApres;
        int LigneApres;
    };
    const std::vector<TCas> cas = {{"epaisseur finie", 5, 20, 6, 6},
                                   {"epaisseur non saisie", 5, EpaisseurNonSaisie, 6, 6},
                                   {"epaisseur infinie", 5, EpaisseurInfinie, 5, 5},
                                   {"table pleine", NombreMaxDioptres, 20, NombreMaxDioptres, NombreMaxDioptres}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        DispositifRempli(c.Lignes, c.DerniereEpaisseur);
        Edition.Cellule.PlaceLigne(c.Lignes);
        OuvreSaisieMatiereDioptre();
        OuvreSaisieSuivante(SaisieMatiereDioptre);
        EXPECT_EQ(Dispositif.NombreDioptres, c.LignesApres);
        EXPECT_EQ(Edition.Cellule.Ligne(), c.LigneApres);
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
        // An added row gets the diameter of the row above, e.g. 40 + 5 = 45 on row 6. When no row
        // is added, the last row keeps its own 40 + Lignes, so one check covers both.
        EXPECT_DOUBLE_EQ(Dispositif.DiametreDioptre[static_cast<std::size_t>(c.LigneApres)], 40.0 + c.Lignes);
        // A row added is journaled by its diameter, which grows the table to it on a replay.
        if (c.LignesApres == c.Lignes)
            EXPECT_TRUE(Journal.empty());
        else
        {
            ASSERT_EQ(Journal.size(), 1u);
            EXPECT_EQ(Journal[0].Code, SaisieDiametreDioptre);
            EXPECT_EQ(Journal[0].Index, c.LignesApres);
            // The expected text comes from std::to_string of an int, such as "45".
            EXPECT_EQ(Journal[0].Valeur, std::to_string(40 + c.Lignes));
        }
    }
    // An empty row is never left forward.
    ReinitialiseProgramme();
    SetUp();
    DispositifRempli(2, 20);
    // Row 3 is counted but not filled by DispositifRempli. Next from its material neither adds row
    // 4 nor leaves row 3; it opens row 3's radius.
    Dispositif.NombreDioptres = 3;
    Edition.Cellule.PlaceLigne(3);
    OuvreSaisieSuivante(SaisieMatiereDioptre);
    EXPECT_EQ(Edition.Cellule.Ligne(), 3);
    EXPECT_EQ(Dispositif.NombreDioptres, 3);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieRayonDioptre);
}

// Previous from the radius of an empty last row removes that row, journals the removal with the
// row's index and opens the material of the row above.
TEST_F(Navigation, RevenirDuRayonDUneDerniereLigneVideLaRetire)
{
    DispositifRempli(5, 20);
    Dispositif.NombreDioptres = 6;
    Edition.Cellule.PlaceLigne(6);
    OuvreSaisiePrecedente(SaisieRayonDioptre);
    EXPECT_EQ(Dispositif.NombreDioptres, 5);
    EXPECT_EQ(Edition.Cellule.Ligne(), 5);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereDioptre);
    // Journaled, as the row's addition was.
    ASSERT_EQ(Journal.size(), 1u);
    EXPECT_EQ(Journal[0].Code, CodeJournalRetraitLigneDispositif);
    EXPECT_EQ(Journal[0].Index, 6);
    // An empty row inside the table stays.
    DispositifRempli(6, 20);
    // Row 3 loses its radius and thickness inside a six-row table. Previous from its radius only
    // moves to row 2: no removal and no new record.
    Dispositif.RayonDioptre[3] = 0;
    Dispositif.EpaisseurDioptre[3] = EpaisseurNonSaisie;
    Edition.Cellule.PlaceLigne(3);
    OuvreSaisiePrecedente(SaisieRayonDioptre);
    EXPECT_EQ(Dispositif.NombreDioptres, 6);
    EXPECT_EQ(Edition.Cellule.Ligne(), 2);
    EXPECT_EQ(Journal.size(), 1u);
}

// Leaving the device table another way than by its keys drops its empty last row, whichever row the highlight
// stands on, once the cell open on it is committed; a row that the typed value fills, or a table the highlight does
// not stand on, stays.
TEST_F(Navigation, QuitterLaTableRetireSaDerniereLigneVide)
{
    // Each case gives the current row, whether the row highlight shows, and the text typed into
    // row 6's radius box when one is open. Across these cases the row goes only when the highlight
    // shows and no radius is typed into it.
    const struct
    {
        const char* Nom;
        int Ligne;
        bool Surlignee;
        const char* Tape; // typed into the row's radius, nullptr for no box open
        int LignesApres;
    } cas[] = {
        {"ligne vide courante, sa boite ouverte", 6, true, "", 5},
        {"une autre ligne courante", 2, true, nullptr, 5},
        {"un rayon tape dans la ligne", 6, true, "25", 6},
        {"aucune ligne surlignee", 6, false, nullptr, 6},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        DispositifRempli(5, 20);
        // The row Enter added: only the diameter taken from the row above.
        Dispositif.NombreDioptres = 6;
        // Row 6 holds only a diameter, row 5's 45 copied down.
        Dispositif.DiametreDioptre[6] = 45;
        Edition.Cellule.Place(TTableEditee::Dispositif, c.Ligne);
        if (c.Tape != nullptr)
        {
            OuvreSaisieRayonDioptre();
            EtatSaisie.Saisie.Texte = c.Tape;
        }
        EtatFiche.Controles.Ligne.Visible = c.Surlignee;
        QuitteTable();
        EXPECT_EQ(Dispositif.NombreDioptres, c.LignesApres);
        // Whatever happens, the current row must not exceed the row count after QuitteTable.
        EXPECT_LE(Edition.Cellule.Ligne(), Dispositif.NombreDioptres);
        if (c.LignesApres == 5)
        {
            ASSERT_FALSE(Journal.empty());
            EXPECT_EQ(Journal.back().Code, CodeJournalRetraitLigneDispositif);
            EXPECT_EQ(Journal.back().Index, 6);
            // The removed row's diameter is set back to 0.
            EXPECT_EQ(Dispositif.DiametreDioptre[6], 0);
        }
        else
        {
            // Other records, such as a committed radius, may be journaled; only a removal as the
            // last record is ruled out.
            EXPECT_TRUE(Journal.empty() || Journal.back().Code != CodeJournalRetraitLigneDispositif);
            EXPECT_EQ(Dispositif.DiametreDioptre[6], 45);
        }
        if (c.Tape != nullptr && *c.Tape != '\0')
        {
            // The typed "25" is committed into row 6's radius before the table is left.
            EXPECT_EQ(Dispositif.RayonDioptre[6], 25);
        }
    }
}

// Every group row is prefilled with radius 500 and diameter 80 + r. Next from row 12's material
// adds row 13 and journals its diameter. At row 13, a second Next adds nothing, opens the title
// and journals nothing more.
TEST_F(Navigation, LeGroupeDeLaLunetteGranditJusquATreizeLignes)
{
    Instrument.TypeInstrument = T::Lunette;
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    for (int r = 1; r <= NombreMaxDioptresGroupe; ++r)
    {
        Groupe.RayonGroupe[static_cast<std::size_t>(r)] = 500;
        Groupe.DiametreGroupe[static_cast<std::size_t>(r)] = 80 + r;
    }
    // Only 12 rows are counted, though the loop filled cells up to NombreMaxDioptresGroupe.
    Groupe.NombreDioptresGroupe = 12;
    Edition.Cellule.PlaceLigne(12);
    OuvreSaisieMatiereGroupe();
    OuvreSaisieSuivante(SaisieMatiereGroupe);
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 13);
    EXPECT_EQ(Edition.Cellule.Ligne(), 13);
    // 92 is row 12's 80 + 12 copied down to the new row.
    EXPECT_DOUBLE_EQ(Groupe.DiametreGroupe[13], 92);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieRayonGroupe);
    ASSERT_EQ(Journal.size(), 1u);
    EXPECT_EQ(Journal[0].Code, SaisieDiametreGroupe);
    EXPECT_EQ(Journal[0].Index, 13);
    EXPECT_EQ(Journal[0].Valeur, "92");
    OuvreSaisieMatiereGroupe();
    OuvreSaisieSuivante(SaisieMatiereGroupe);
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 13);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieTitreDispositif);
    EXPECT_EQ(Journal.size(), 1u);
}

// From the group's last material, Next passes through the mirror row. With an even row count it
// opens that row's radius, thickness and diameter, then raw code 1000. With an odd count it skips
// the thickness and continues past 1000 to the red list. The group's row count does not change.
TEST_F(Navigation, LeGroupeDuKlevtsovPasseParLaLigneDuMiroir)
{
    Instrument.TypeInstrument = T::KlevtsovCassegrain;
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    for (int lignes : {4, 3})
    {
        SCOPED_TRACE(lignes);
        Groupe.NombreDioptresGroupe = lignes;
        for (int r = 1; r <= lignes; ++r)
            Groupe.RayonGroupe[static_cast<std::size_t>(r)] = 300;
        Edition.Cellule.Place(TTableEditee::Groupe, lignes);
        OuvreSaisieMatiereGroupe();
        const TCodes attendu =
            lignes % 2 == 0
                ? TCodes{SaisieRayonLigneMiroir, SaisieEpaisseurLigneMiroir, SaisieDiametreLigneMiroir, 1000}
                : TCodes{SaisieRayonLigneMiroir, SaisieDiametreLigneMiroir, 1000, SaisieLongueurOndeRouge};
        EXPECT_EQ(Suivants(SaisieMatiereGroupe, 4), attendu);
        EXPECT_EQ(Groupe.NombreDioptresGroupe, lignes);
    }
    // The last pass left three rows, so Previous from the mirror row's radius opens group row 3's
    // material.
    OuvreSaisieRayonLigneMiroir();
    OuvreSaisiePrecedente(SaisieRayonLigneMiroir);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieMatiereGroupe);
    EXPECT_EQ(Edition.Cellule.Table(), TTableEditee::Groupe);
    EXPECT_EQ(Edition.Cellule.Ligne(), 3);
}

} // namespace
