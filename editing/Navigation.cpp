// Field navigation: the per-form orders of the sheet's values, then the title, the lists and the table cells.
#include "editing/Navigation.h"

#include "editing/Changement.h"
#include "editing/EtapesJournal.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreListes.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "editing/Regles.h"
#include "editing/Stockage.h"
#include "editing/Valide.h"
#include "optics/Initialisation.h"
#include "sheet/ControlesBlocs.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/LignesEditees.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

using T = TTypeInstrument;

// The target that opens nothing: OuvreChampDeCode returns at once on it, so a step aimed here
// leaves no field open after the move.
constexpr TCodeSaisie Rien = AucuneSaisie;
// The title is the one target OrdreCassegrain never shifts, so the Gregory's and the
// Dall-Kirkham's orders end on the same title as the Cassegrain's.
constexpr TCodeSaisie Titre = SaisieTitreDispositif;
// Targets that are not a plain field code.
constexpr TCodeSaisie ListeRougeGroupe = -4001; // the lens group's red list, the group being the edited table
constexpr TCodeSaisie FocaleParResultante = -4054; // code 54 opened over the resulting focal length's box

// What decides between the two targets of a step.
enum class TCondition
{
    Aucune, // the first target always
    Developpe, // the instrument block is expanded
    Profil // the Schmidt plate has a profile
};

// One field of a form's order: the field's code and its four targets, Next and Previous each split
// by the step's condition. With TCondition::Aucune both halves hold the same target.
struct TPas
{
    // The key PasDeForme searches by; the first step with this code wins.
    TCodeSaisie Code;
    TCondition Condition;
    // Where Next goes when the condition holds; SuivantNon is used when it does not.
    TCodeSaisie SuivantOui;
    TCodeSaisie SuivantNon;
    // Where Previous goes when the condition holds; PrecedentNon is used when it does not.
    TCodeSaisie PrecedentOui;
    TCodeSaisie PrecedentNon;
};

// A step with no condition: since Aucune always evaluates true, only the Oui halves are read, and
// both halves get the same target anyway.
constexpr TPas Pas(TCodeSaisie code, TCodeSaisie suivant, TCodeSaisie precedent)
{
    return {code, TCondition::Aucune, suivant, suivant, precedent, precedent};
}

// A conditional step, arguments in the same order as the fields: code, then Next when true, Next
// when false, Previous when true, Previous when false.
constexpr TPas Si(TCondition condition, TCodeSaisie code, TCodeSaisie suivantOui, TCodeSaisie suivantNon,
                  TCodeSaisie precedentOui, TCodeSaisie precedentNon)
{
    return {code, condition, suivantOui, suivantNon, precedentOui, precedentNon};
}

// One-letter aliases so that each form's order below reads as a table of steps.
constexpr TCondition D = TCondition::Developpe;
constexpr TCondition P = TCondition::Profil;

// The plate or meniscus glass table: the three lists, then the indices and the name.
void AjouteTableLame(std::vector<TPas>& ordre, TCodeSaisie avant, TCodeSaisie apresNom)
{
    // Six steps chained each to its neighbours: red, green, blue wavelength lists, then red,
    // green, blue indices. The red list goes back to `avant`, and the blue index goes forward to
    // the glass name.
    ordre.insert(ordre.end(),
                 {Pas(SaisieLongueurOndeRougeLame, SaisieLongueurOndeVerteLame, avant),
                  Pas(SaisieLongueurOndeVerteLame, SaisieLongueurOndeBleueLame, SaisieLongueurOndeRougeLame),
                  Pas(SaisieLongueurOndeBleueLame, SaisieIndiceRougeLame, SaisieLongueurOndeVerteLame),
                  Pas(SaisieIndiceRougeLame, SaisieIndiceVertLame, SaisieLongueurOndeBleueLame),
                  Pas(SaisieIndiceVertLame, SaisieIndiceBleuLame, SaisieIndiceRougeLame),
                  Pas(SaisieIndiceBleuLame, SaisieMatiereLame, SaisieIndiceVertLame)});
    // With `apresNom` set to Rien the glass name gets no step here, so the caller must add its
    // own; the Schmidt adds a conditional one.
    if (apresNom != Rien)
        ordre.push_back(Pas(SaisieMatiereLame, apresNom, SaisieIndiceBleuLame));
}

// The Cassegrain's order; the Gregory's codes are 20 higher, the Dall-Kirkham's 100 higher.
std::vector<TPas> OrdreCassegrain(TCodeSaisie decalage)
{
    // Shifts every code by `decalage` except the title. For the Gregory, `decalage` is
    // SaisieDiametreEntreeGregory minus SaisieDiametreEntreeCassegrain, so the Cassegrain entry
    // diameter code plus it gives the Gregory entry diameter code.
    auto c = [decalage](TCodeSaisie code) { return code == Titre ? Titre : code + decalage; };
    // When expanded, the path is entry diameter, primary focal length, resulting focal length,
    // clearance, central hole, secondary diameter, the two thicknesses, then the title. When
    // collapsed it is entry diameter, resulting focal length, title. The entry diameter's Previous
    // is itself, so Previous stays on the first field.
    return {
        Si(D, c(SaisieDiametreEntreeCassegrain), c(SaisieFocalePrimaireCassegrain), c(SaisieFocaleResultanteCassegrain),
           c(SaisieDiametreEntreeCassegrain), c(SaisieDiametreEntreeCassegrain)),
        Pas(c(SaisieFocalePrimaireCassegrain), c(SaisieFocaleResultanteCassegrain), c(SaisieDiametreEntreeCassegrain)),
        Si(D, c(SaisieFocaleResultanteCassegrain), c(SaisieDegagementFoyerCassegrain), Titre,
           c(SaisieFocalePrimaireCassegrain), c(SaisieDiametreEntreeCassegrain)),
        Pas(c(SaisieDegagementFoyerCassegrain), c(SaisieDiametreTrouCentralCassegrain),
            c(SaisieFocaleResultanteCassegrain)),
        Pas(c(SaisieDiametreTrouCentralCassegrain), c(SaisieDiametreSecondaireCassegrain),
            c(SaisieDegagementFoyerCassegrain)),
        Pas(c(SaisieDiametreSecondaireCassegrain), c(SaisieEpaisseurPrimaireCassegrain),
            c(SaisieDiametreTrouCentralCassegrain)),
        Pas(c(SaisieEpaisseurPrimaireCassegrain), c(SaisieEpaisseurSecondaireCassegrain),
            c(SaisieDiametreSecondaireCassegrain)),
        Pas(c(SaisieEpaisseurSecondaireCassegrain), Titre, c(SaisieEpaisseurPrimaireCassegrain))};
}

// The Maksutov-Cassegrain's order takes one of two heads, chosen by whether the secondary is on
// the meniscus. Both heads share the tail that follows: meniscus radii, plate glass table, plate
// thickness and distances.
std::vector<TPas> OrdreMaksutovCassegrain(bool secondaireSurMenisque)
{
    // Filled by one of the two branches before the shared tail is appended, so the head's steps
    // come first in the search.
    std::vector<TPas> ordre;
    if (secondaireSurMenisque)
    {
        // Secondary on the meniscus, expanded: entry diameter, curvature radius, central hole,
        // secondary diameter, primary deformation, then meniscus radius 1. Collapsed, the entry
        // diameter goes straight to the title.
        ordre = {Si(D, SaisieDiametreEntreeSchmidtCassegrain, SaisieRayonCourburePrimaireMaksutov, Titre,
                    SaisieDiametreEntreeSchmidtCassegrain, SaisieDiametreEntreeSchmidtCassegrain),
                 Pas(SaisieRayonCourburePrimaireMaksutov, SaisieDiametreTrouCentralSchmidtCassegrain,
                     SaisieDiametreEntreeSchmidtCassegrain),
                 Si(D, SaisieFocaleResultanteMaksutovCassegrain, Rien, Rien, SaisieRayonCourburePrimaireMaksutov,
                    SaisieDiametreEntreeSchmidtCassegrain),
                 Pas(SaisieDiametreTrouCentralSchmidtCassegrain, SaisieDiametreSecondaireSchmidtCassegrain,
                     SaisieFocaleResultanteMaksutovCassegrain),
                 Pas(SaisieDiametreSecondaireSchmidtCassegrain, SaisieDeformationPrimaireMaksutovCassegrain,
                     SaisieDiametreTrouCentralSchmidtCassegrain),
                 Pas(SaisieDeformationPrimaireMaksutovCassegrain, SaisieRayonMenisque1,
                     SaisieDiametreSecondaireSchmidtCassegrain),
                 Pas(SaisieEpaisseurSecondaireSchmidtCassegrain, Rien, SaisieEpaisseurPrimaireSchmidtCassegrain)};
    }
    else
    {
        // Separate secondary, expanded: entry diameter, curvature radius, resulting focal length,
        // clearance, central hole, secondary diameter, both deformations, secondary thickness,
        // meniscus radius 1. Collapsed: entry diameter, resulting focal length, title.
        ordre = {Si(D, SaisieDiametreEntreeSchmidtCassegrain, SaisieRayonCourburePrimaireMaksutov,
                    SaisieFocaleResultanteMaksutovCassegrain, SaisieDiametreEntreeSchmidtCassegrain,
                    SaisieDiametreEntreeSchmidtCassegrain),
                 Pas(SaisieRayonCourburePrimaireMaksutov, SaisieFocaleResultanteMaksutovCassegrain,
                     SaisieDiametreEntreeSchmidtCassegrain),
                 Si(D, SaisieFocaleResultanteMaksutovCassegrain, SaisieDegagementFoyerCassegrain, Titre,
                    SaisieRayonCourburePrimaireMaksutov, SaisieDiametreEntreeSchmidtCassegrain),
                 Pas(SaisieDegagementFoyerCassegrain, SaisieDiametreTrouCentralSchmidtCassegrain, Rien),
                 Pas(SaisieDiametreTrouCentralSchmidtCassegrain, SaisieDiametreSecondaireSchmidtCassegrain,
                     SaisieFocaleResultanteMaksutovCassegrain),
                 Pas(SaisieDiametreSecondaireSchmidtCassegrain, SaisieDeformationPrimaireMaksutovCassegrain,
                     SaisieDiametreTrouCentralSchmidtCassegrain),
                 Pas(SaisieDeformationPrimaireMaksutovCassegrain, SaisieDeformationSecondaireMaksutovCassegrain,
                     SaisieDiametreSecondaireSchmidtCassegrain),
                 Pas(SaisieDeformationSecondaireMaksutovCassegrain, SaisieEpaisseurSecondaireSchmidtCassegrain, Rien),
                 Pas(SaisieEpaisseurSecondaireSchmidtCassegrain, SaisieRayonMenisque1,
                     SaisieEpaisseurPrimaireSchmidtCassegrain)};
    }
    // The shared tail starts on the meniscus radii. Radius 1 goes back to the primary deformation
    // in both heads, and radius 2 leads into the glass table's red list.
    ordre.insert(ordre.end(),
                 {Pas(SaisieRayonMenisque1, SaisieRayonMenisque2, SaisieDeformationPrimaireMaksutovCassegrain),
                  Pas(SaisieRayonMenisque2, SaisieLongueurOndeRougeLame, SaisieRayonMenisque1)});
    // The glass table entered from meniscus radius 2; its glass name goes forward to the plate
    // thickness.
    AjouteTableLame(ordre, SaisieRayonMenisque2, SaisieEpaisseurLame);
    // The tail ends on the plate thickness, the plate-to-mirror distance and the primary
    // thickness, which returns to the title.
    ordre.insert(ordre.end(),
                 {Pas(SaisieEpaisseurLame, SaisieDistanceLameMiroir, SaisieMatiereLame),
                  Pas(SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidtCassegrain, SaisieEpaisseurLame),
                  Pas(SaisieEpaisseurPrimaireSchmidtCassegrain, Titre, SaisieDistanceLameMiroir)});
    return ordre;
}

// Built anew on each call from the current form. Aucun and Lunette get an empty order, so their
// navigation runs only through the title, the lists and the tables.
std::vector<TPas> OrdreForme(TTypeInstrument forme)
{
    std::vector<TPas> ordre;
    switch (forme)
    {
    case T::Aucun:
    case T::Lunette: break;
    case T::Newton:
        // Newton: the entry diameter has no condition and loops back to itself on Previous.
        // Collapsed, the primary focal length is the last field before the title.
        ordre = {
            Pas(SaisieDiametreEntreeNewton, SaisieFocalePrimaireNewton, SaisieDiametreEntreeNewton),
            Si(D, SaisieFocalePrimaireNewton, SaisieDeformationPrimaireNewton, Titre, SaisieDiametreEntreeNewton,
               SaisieDiametreEntreeNewton),
            Pas(SaisieDeformationPrimaireNewton, SaisieDiametreSecondaireNewton, SaisieFocalePrimaireNewton),
            Pas(SaisieDiametreSecondaireNewton, SaisieDistanceSecondaireFoyerNewton, SaisieDeformationPrimaireNewton),
            Pas(SaisieDistanceSecondaireFoyerNewton, SaisieEpaisseurPrimaireNewton, SaisieDiametreSecondaireNewton),
            Pas(SaisieEpaisseurPrimaireNewton, SaisieEpaisseurSecondaireNewton, SaisieDistanceSecondaireFoyerNewton),
            Pas(SaisieEpaisseurSecondaireNewton, Titre, SaisieEpaisseurPrimaireNewton)};
        break;
    case T::Cassegrain: ordre = OrdreCassegrain(0); break;
    // The Gregory and Dall-Kirkham orders are the Cassegrain's, shifted by the difference between
    // their entry diameter codes and the Cassegrain's.
    case T::Gregory: ordre = OrdreCassegrain(SaisieDiametreEntreeGregory - SaisieDiametreEntreeCassegrain); break;
    case T::DallKirkham:
        ordre = OrdreCassegrain(SaisieDiametreEntreeDallKirkham - SaisieDiametreEntreeCassegrain);
        break;
    case T::RitcheyChretien:
        // Like the Cassegrain's order, with the two secondary deformation fields placed before the
        // thicknesses.
        ordre = {
            Si(D, SaisieDiametreEntreeRitchey, SaisieFocalePrimaireRitchey, SaisieFocaleResultanteRitchey,
               SaisieDiametreEntreeRitchey, SaisieDiametreEntreeRitchey),
            Pas(SaisieFocalePrimaireRitchey, SaisieFocaleResultanteRitchey, SaisieDiametreEntreeRitchey),
            Si(D, SaisieFocaleResultanteRitchey, SaisieDegagementFoyerRitchey, Titre, SaisieFocalePrimaireRitchey,
               SaisieDiametreEntreeRitchey),
            Pas(SaisieDegagementFoyerRitchey, SaisieDiametreTrouCentralRitchey, SaisieFocaleResultanteRitchey),
            Pas(SaisieDiametreTrouCentralRitchey, SaisieDiametreSecondaireRitchey, SaisieDegagementFoyerRitchey),
            Pas(SaisieDiametreSecondaireRitchey, SaisieDeformationPrimaireRitchey, SaisieDiametreTrouCentralRitchey),
            Pas(SaisieDeformationPrimaireRitchey, SaisieDeformationSecondaireRitchey, SaisieDiametreSecondaireRitchey),
            Pas(SaisieDeformationSecondaireRitchey, SaisieDeformationSecondaire2, SaisieDeformationPrimaireRitchey),
            Pas(SaisieDeformationSecondaire2, SaisieEpaisseurPrimaireRitchey, SaisieDeformationSecondaireRitchey),
            Pas(SaisieEpaisseurPrimaireRitchey, SaisieEpaisseurSecondaireRitchey, SaisieDeformationSecondaire2),
            Pas(SaisieEpaisseurSecondaireRitchey, Titre, SaisieEpaisseurPrimaireRitchey)};
        break;
    case T::Schwarzschild:
        // Collapsed, it runs entry diameter, resulting focal length, title. Expanded, it runs
        // entry diameter, primary focal length, resulting focal length, secondary diameter, the
        // two thicknesses, title.
        ordre = {Si(D, SaisieDiametreEntreeSchwarzschild, SaisieFocalePrimaireSchwarzschild,
                    SaisieFocaleResultanteSchwarzschild, SaisieDiametreEntreeSchwarzschild,
                    SaisieDiametreEntreeSchwarzschild),
                 Pas(SaisieFocalePrimaireSchwarzschild, SaisieFocaleResultanteSchwarzschild,
                     SaisieDiametreEntreeSchwarzschild),
                 Si(D, SaisieFocaleResultanteSchwarzschild, SaisieDiametreSecondaireSchwarzschild, Titre,
                    SaisieFocalePrimaireSchwarzschild, SaisieDiametreEntreeSchwarzschild),
                 Pas(SaisieDiametreSecondaireSchwarzschild, SaisieEpaisseurPrimaireSchwarzschild,
                     SaisieFocaleResultanteSchwarzschild),
                 Pas(SaisieEpaisseurPrimaireSchwarzschild, SaisieEpaisseurSecondaireSchwarzschild,
                     SaisieDiametreSecondaireSchwarzschild),
                 Pas(SaisieEpaisseurSecondaireSchwarzschild, Titre, SaisieEpaisseurPrimaireSchwarzschild)};
        break;
    case T::Schmidt:
        // The mirror diameter's Next and the curvature radius's Previous both aim at
        // FocaleParResultante, so that box is opened through OuvreSaisieFocaleResultante rather
        // than looked up by code.
        ordre = {Pas(SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieDiametreEntreeSchmidt),
                 Pas(SaisieDiametreMiroir, FocaleParResultante, SaisieDiametreEntreeSchmidt),
                 Si(D, SaisieFocaleSchmidt, SaisieRayonCourburePrimaireSchmidt, Titre, SaisieDiametreMiroir,
                    SaisieDiametreMiroir),
                 Pas(SaisieRayonCourburePrimaireSchmidt, SaisieLongueurOndeRougeLame, FocaleParResultante)};
        // No step for the glass name here; the conditional one below replaces it.
        AjouteTableLame(ordre, SaisieRayonCourburePrimaireSchmidt, Rien);
        // The steps depend on whether the plate has a profile. With one: glass name, thickness,
        // distance, K coefficient, primary thickness, deformation. Without one, the glass name
        // skips to the distance and the distance skips K, going to the primary thickness.
        ordre.insert(ordre.end(), {Si(P, SaisieMatiereLame, SaisieEpaisseurLame, SaisieDistanceLameMiroir,
                                      SaisieIndiceBleuLame, SaisieIndiceBleuLame),
                                   Pas(SaisieEpaisseurLame, SaisieDistanceLameMiroir, SaisieMatiereLame),
                                   Si(P, SaisieDistanceLameMiroir, SaisieCoefficientK, SaisieEpaisseurPrimaireSchmidt,
                                      SaisieEpaisseurLame, SaisieEpaisseurLame),
                                   Pas(SaisieCoefficientK, SaisieEpaisseurPrimaireSchmidt, SaisieDistanceLameMiroir),
                                   Si(P, SaisieEpaisseurPrimaireSchmidt, SaisieDeformationLame, SaisieDeformationLame,
                                      SaisieCoefficientK, SaisieDistanceLameMiroir),
                                   Pas(SaisieDeformationLame, Titre, SaisieEpaisseurPrimaireSchmidt)});
        break;
    case T::SchmidtCassegrain:
        // Schmidt-Cassegrain: its head reuses the Schmidt's curvature radius code. The plate
        // deformation then leads into the glass table, whose name goes on to the plate thickness.
        ordre = {Si(D, SaisieDiametreEntreeSchmidtCassegrain, SaisieRayonCourburePrimaireSchmidt,
                    SaisieFocaleResultanteSchmidtCassegrain, SaisieDiametreEntreeSchmidtCassegrain,
                    SaisieDiametreEntreeSchmidtCassegrain),
                 Pas(SaisieRayonCourburePrimaireSchmidt, SaisieFocaleResultanteSchmidtCassegrain,
                     SaisieDiametreEntreeSchmidtCassegrain),
                 Si(D, SaisieFocaleResultanteSchmidtCassegrain, SaisieDegagementFoyerSchmidtCassegrain, Titre,
                    SaisieRayonCourburePrimaireSchmidt, SaisieDiametreEntreeSchmidtCassegrain),
                 Pas(SaisieDegagementFoyerSchmidtCassegrain, SaisieDiametreTrouCentralSchmidtCassegrain,
                     SaisieFocaleResultanteSchmidtCassegrain),
                 Pas(SaisieDiametreTrouCentralSchmidtCassegrain, SaisieDiametreSecondaireSchmidtCassegrain,
                     SaisieDegagementFoyerSchmidtCassegrain),
                 Pas(SaisieDiametreSecondaireSchmidtCassegrain, SaisieDeformationLame,
                     SaisieDiametreTrouCentralSchmidtCassegrain),
                 Pas(SaisieDeformationLame, SaisieLongueurOndeRougeLame, SaisieDiametreSecondaireSchmidtCassegrain)};
        AjouteTableLame(ordre, SaisieDeformationLame, SaisieEpaisseurLame);
        ordre.insert(
            ordre.end(),
            {Pas(SaisieEpaisseurLame, SaisieDistanceLameMiroir, SaisieMatiereLame),
             Pas(SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidtCassegrain, SaisieEpaisseurLame),
             Pas(SaisieEpaisseurPrimaireSchmidtCassegrain, SaisieEpaisseurSecondaireSchmidtCassegrain,
                 SaisieDistanceLameMiroir),
             Pas(SaisieEpaisseurSecondaireSchmidtCassegrain, Titre, SaisieEpaisseurPrimaireSchmidtCassegrain)});
        break;
    case T::Maksutov:
    case T::MaksutovNewton:
    {
        // The Maksutov-Newton shares the Maksutov's steps but, after the primary thickness,
        // continues through the Newton secondary's three fields instead of returning to the title.
        const bool newton = forme == T::MaksutovNewton;
        ordre = {Pas(SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieDiametreEntreeSchmidt),
                 Pas(SaisieDiametreMiroir, SaisieRayonCourburePrimaireMaksutov, SaisieDiametreEntreeSchmidt),
                 Si(D, SaisieRayonCourburePrimaireMaksutov, SaisieDiametreMenisque, Titre, SaisieDiametreMiroir,
                    SaisieDiametreMiroir),
                 Pas(SaisieDiametreMenisque, SaisieRayonMenisque1, SaisieRayonCourburePrimaireMaksutov),
                 Pas(SaisieRayonMenisque1, SaisieRayonMenisque2, SaisieDiametreMenisque),
                 Pas(SaisieRayonMenisque2, SaisieLongueurOndeRougeLame, SaisieRayonMenisque1)};
        AjouteTableLame(ordre, SaisieRayonMenisque2, SaisieEpaisseurLame);
        ordre.insert(
            ordre.end(),
            {Pas(SaisieEpaisseurLame, SaisieDistanceDiaphragmeMiroirMaksutov, SaisieMatiereLame),
             Pas(SaisieDistanceDiaphragmeMiroirMaksutov, SaisieDistanceLameMiroir, SaisieEpaisseurLame),
             Pas(SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidt, SaisieDistanceDiaphragmeMiroirMaksutov),
             Pas(SaisieEpaisseurPrimaireSchmidt, newton ? SaisieDistanceSecondaireFoyerNewton : Titre,
                 SaisieDistanceLameMiroir)});
        if (newton)
            ordre.insert(ordre.end(), {Pas(SaisieDistanceSecondaireFoyerNewton, SaisieDiametreSecondaireNewton,
                                           SaisieEpaisseurPrimaireSchmidt),
                                       Pas(SaisieDiametreSecondaireNewton, SaisieEpaisseurSecondaireNewton,
                                           SaisieDistanceSecondaireFoyerNewton),
                                       Pas(SaisieEpaisseurSecondaireNewton, Titre, SaisieDiametreSecondaireNewton)});
        break;
    }
    // Reads SecondaireSurMenisque each time the order is built, so changing it reroutes the next
    // move at once.
    case T::MaksutovCassegrain: ordre = OrdreMaksutovCassegrain(Instrument.SecondaireSurMenisque); break;
    case T::KlevtsovCassegrain:
        // Klevtsov: the entry diameter has no Previous. The primary thickness goes on to
        // ListeRougeGroupe, the start of the lens group's lists and table.
        ordre = {Si(D, SaisieDiametreEntreeKlevtsov, SaisieRayonCourburePrimaireKlevtsov, Titre, Rien, Rien),
                 Pas(SaisieRayonCourburePrimaireKlevtsov, SaisieDistanceDiaphragmeMiroirKlevtsov,
                     SaisieDiametreEntreeKlevtsov),
                 Pas(SaisieDistanceDiaphragmeMiroirKlevtsov, SaisieDiametreTrouCentralKlevtsov,
                     SaisieRayonCourburePrimaireKlevtsov),
                 Pas(SaisieDiametreTrouCentralKlevtsov, SaisieEpaisseurPrimaireKlevtsov,
                     SaisieDistanceDiaphragmeMiroirKlevtsov),
                 Pas(SaisieEpaisseurPrimaireKlevtsov, ListeRougeGroupe, SaisieDiametreTrouCentralKlevtsov)};
        break;
    case T::LurieHoughton:
        // Lurie-Houghton has no conditional step; its sheet fields end on the secondary thickness,
        // which leads into the lens group's red list.
        ordre = {
            Pas(SaisieDiametreEntreeHoughton, SaisieDiametreMiroirHoughton, Rien),
            Pas(SaisieDiametreMiroirHoughton, SaisieRayonCourburePrimaireHoughton, SaisieDiametreEntreeHoughton),
            Pas(SaisieRayonCourburePrimaireHoughton, SaisieEpaisseurPrimaireHoughton, SaisieDiametreMiroirHoughton),
            Pas(SaisieEpaisseurPrimaireHoughton, SaisieDistanceSecondaireFoyerHoughton,
                SaisieRayonCourburePrimaireHoughton),
            Pas(SaisieDistanceSecondaireFoyerHoughton, SaisieDiametreSecondaireHoughton,
                SaisieEpaisseurPrimaireHoughton),
            Pas(SaisieDiametreSecondaireHoughton, SaisieEpaisseurSecondaireHoughton,
                SaisieDistanceSecondaireFoyerHoughton),
            Pas(SaisieEpaisseurSecondaireHoughton, ListeRougeGroupe, SaisieDiametreSecondaireHoughton)};
        break;
    case T::HoughtonCassegrain:
        // Houghton-Cassegrain: collapsed, it runs entry diameter, resulting focal length, title.
        // Expanded, it passes through the curvature radius, clearance, hole, secondary and
        // thicknesses, then reaches the lens group's red list.
        ordre = {Si(D, SaisieDiametreEntreeHoughton, SaisieRayonCourburePrimaireHoughton,
                    SaisieFocaleResultanteHoughtonCassegrain, Rien, Rien),
                 Pas(SaisieRayonCourburePrimaireHoughton, SaisieFocaleResultanteHoughtonCassegrain,
                     SaisieDiametreEntreeHoughton),
                 Si(D, SaisieFocaleResultanteHoughtonCassegrain, SaisieDegagementFoyerHoughtonCassegrain, Titre,
                    SaisieRayonCourburePrimaireHoughton, SaisieDiametreEntreeHoughton),
                 Pas(SaisieDegagementFoyerHoughtonCassegrain, SaisieDiametreTrouCentralHoughtonCassegrain,
                     SaisieFocaleResultanteHoughtonCassegrain),
                 Pas(SaisieDiametreTrouCentralHoughtonCassegrain, SaisieDiametreSecondaireHoughtonCassegrain,
                     SaisieDegagementFoyerHoughtonCassegrain),
                 Pas(SaisieDiametreSecondaireHoughtonCassegrain, SaisieEpaisseurPrimaireHoughton,
                     SaisieDiametreTrouCentralHoughtonCassegrain),
                 Pas(SaisieEpaisseurPrimaireHoughton, SaisieEpaisseurSecondaireHoughtonCassegrain,
                     SaisieDiametreSecondaireHoughtonCassegrain),
                 Pas(SaisieEpaisseurSecondaireHoughtonCassegrain, ListeRougeGroupe, SaisieEpaisseurPrimaireHoughton)};
        break;
    case T::SchmidtNewton:
        // Schmidt-Newton: collapsed, the entry diameter goes to the Schmidt focal length;
        // expanded, it goes to the mirror diameter. The resulting focal length opens the glass
        // table, whose name leads to the plate deformation.
        ordre = {Si(D, SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieFocaleSchmidt,
                    SaisieDiametreEntreeSchmidt, SaisieDiametreEntreeSchmidt),
                 Pas(SaisieDiametreMiroir, SaisieFocaleResultanteSchmidtNewton, SaisieDiametreEntreeSchmidt),
                 Pas(SaisieFocaleSchmidt, Rien, Rien),
                 Si(D, SaisieFocaleResultanteSchmidtNewton, SaisieLongueurOndeRougeLame, Titre, SaisieDiametreMiroir,
                    SaisieDiametreMiroir)};
        AjouteTableLame(ordre, SaisieFocaleResultanteSchmidtNewton, SaisieDeformationLame);
        ordre.insert(
            ordre.end(),
            {Pas(SaisieDeformationLame, SaisieDistanceSecondaireFoyerSchmidtNewton, SaisieMatiereLame),
             Pas(SaisieDistanceSecondaireFoyerSchmidtNewton, SaisieDiametreSecondaireSchmidtNewton,
                 SaisieDeformationLame),
             Pas(SaisieDiametreSecondaireSchmidtNewton, SaisieDistanceLameMiroir,
                 SaisieDistanceSecondaireFoyerSchmidtNewton),
             Pas(SaisieDistanceLameMiroir, SaisieEpaisseurPrimaireSchmidtNewton, SaisieDiametreSecondaireSchmidtNewton),
             Pas(SaisieEpaisseurPrimaireSchmidtNewton, SaisieEpaisseurSecondaireSchmidtNewton,
                 SaisieDistanceLameMiroir),
             Pas(SaisieEpaisseurSecondaireSchmidtNewton, SaisieEpaisseurLame, SaisieEpaisseurPrimaireSchmidtNewton),
             Pas(SaisieEpaisseurLame, Titre, SaisieEpaisseurSecondaireSchmidtNewton)});
        break;
    }
    return ordre;
}

// Evaluated when a move is made, not when the order is built, so the sheet's current expanded
// state and plate profile choose the target.
bool Condition(TCondition condition)
{
    switch (condition)
    {
    case TCondition::Aucune: return true;
    case TCondition::Developpe: return Edition.InstrumentDeveloppe;
    case TCondition::Profil: return Instrument.ProfilLame != ProfilAucun;
    }
    // Reached only for a value outside the enumerators; it picks the Oui target.
    return true;
}

// The step of the form's order for a code, if it has one.
bool PasDeForme(TCodeSaisie code, TPas& pas)
{
    // Rebuilt on every lookup, so the current form and its flags always decide the step.
    const std::vector<TPas> ordre = OrdreForme(Instrument.TypeInstrument);
    // A code that appears twice in an order resolves to its first step.
    const auto trouve = std::find_if(ordre.begin(), ordre.end(), [code](const TPas& p) { return p.Code == code; });
    if (trouve == ordre.end())
        return false;
    pas = *trouve;
    return true;
}

// True when `code` is one of the listed codes.
bool Parmi(TCodeSaisie code, std::initializer_list<TCodeSaisie> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Bounds included: Entre(c, 10, 12) is true for 10, 11 and 12.
bool Entre(TCodeSaisie code, TCodeSaisie premier, TCodeSaisie dernier)
{
    return premier <= code && code <= dernier;
}

// ---- Reopening a refused field ----------------------------------------------------------------------------------

bool EstRouvrable(TCodeSaisie code)
{
    // The title through the main wavelength lists, and every cell of the device table, can be
    // reopened whatever the form.
    if (Entre(code, SaisieTitreDispositif, SaisieLongueurOndeBleue) ||
        Entre(code, SaisieRayonDioptre, SaisieMatiereDioptre))
        return true;
    // The plate glass table's codes and the plate-to-mirror distance, shared by the forms that
    // carry a plate or meniscus.
    const bool verreLame = Entre(code, SaisieIndiceRougeLame, SaisieMatiereLame) ||
                           Entre(code, SaisieEpaisseurLame, SaisieLongueurOndeBleueLame) ||
                           code == SaisieDistanceLameMiroir;
    // Beyond those, each form allows only its own sheet fields. A refusal on any other code is
    // dropped by Rouvre.
    switch (Instrument.TypeInstrument)
    {
    case T::Newton:
        return Parmi(code, {SaisieDiametreEntreeNewton, SaisieFocalePrimaireNewton, SaisieDeformationPrimaireNewton,
                            SaisieDiametreSecondaireNewton, SaisieDistanceSecondaireFoyerNewton,
                            SaisieEpaisseurPrimaireNewton, SaisieEpaisseurSecondaireNewton});
    // Only the range from the entry diameter to the central hole; the secondary diameter and the
    // thicknesses further on are not reopened.
    case T::Cassegrain: return Entre(code, SaisieDiametreEntreeCassegrain, SaisieDiametreTrouCentralCassegrain);
    case T::RitcheyChretien: return Entre(code, SaisieDiametreEntreeRitchey, SaisieDiametreTrouCentralRitchey);
    case T::Gregory: return Entre(code, SaisieDiametreEntreeGregory, SaisieDiametreTrouCentralGregory);
    case T::DallKirkham: return Entre(code, SaisieDiametreEntreeDallKirkham, SaisieDiametreTrouCentralDallKirkham);
    case T::Schwarzschild:
        return Parmi(code, {SaisieDiametreEntreeSchwarzschild, SaisieFocalePrimaireSchwarzschild,
                            SaisieFocaleResultanteSchwarzschild, SaisieDiametreSecondaireSchwarzschild,
                            SaisieEpaisseurPrimaireSchwarzschild, SaisieEpaisseurSecondaireSchwarzschild});
    case T::Schmidt:
        return Entre(code, SaisieDiametreEntreeSchmidt, SaisieEpaisseurPrimaireSchmidt) || verreLame ||
               code == SaisieCoefficientK;
    case T::SchmidtCassegrain:
        return Entre(code, SaisieDiametreEntreeSchmidtCassegrain, SaisieDiametreTrouCentralSchmidtCassegrain) ||
               verreLame;
    case T::Maksutov:
        return Parmi(code, {SaisieFocalePrimaireNewton, SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir,
                            SaisieEpaisseurPrimaireSchmidt}) ||
               Entre(code, SaisieDistanceDiaphragmeMiroirMaksutov, SaisieRayonMenisque2) || verreLame;
    case T::MaksutovNewton:
        return Parmi(code, {SaisieFocalePrimaireNewton, SaisieDiametreSecondaireNewton,
                            SaisieDistanceSecondaireFoyerNewton, SaisieEpaisseurSecondaireNewton,
                            SaisieDiametreEntreeSchmidt, SaisieDiametreMiroir, SaisieEpaisseurPrimaireSchmidt}) ||
               Entre(code, SaisieDistanceDiaphragmeMiroirMaksutov, SaisieRayonMenisque2) || verreLame;
    case T::MaksutovCassegrain:
        return Parmi(code,
                     {SaisieDegagementFoyerCassegrain, SaisieDiametreEntreeSchmidtCassegrain,
                      SaisieDiametreSecondaireSchmidtCassegrain, SaisieEpaisseurPrimaireSchmidtCassegrain,
                      SaisieDiametreTrouCentralSchmidtCassegrain, SaisieRayonCourburePrimaireMaksutov,
                      SaisieRayonMenisque1, SaisieRayonMenisque2, SaisieFocaleResultanteMaksutovCassegrain,
                      SaisieDeformationPrimaireMaksutovCassegrain, SaisieDeformationSecondaireMaksutovCassegrain}) ||
               verreLame;
    case T::KlevtsovCassegrain:
        // The mirror row's diameter counts for the Klevtsov because Rouvre sends it back to the
        // sheet's secondary diameter box.
        return Entre(code, SaisieDiametreEntreeKlevtsov, SaisieEpaisseurPrimaireKlevtsov) ||
               code == SaisieDiametreLigneMiroir;
    case T::Aucun:
    case T::Lunette:
    case T::LurieHoughton:
    case T::HoughtonCassegrain:
    // These forms reopen only the common ranges above.
    case T::SchmidtNewton: return false;
    }
    return false;
}

// Reopens a field whose value was refused, so that the user corrects it where it was typed. Codes
// that EstRouvrable rejects leave no field open.
void Rouvre(TCodeSaisie code)
{
    if (!EstRouvrable(code))
        return;
    // The Klevtsov's secondary is refused from its sheet box: it comes back there, not on the mirror row.
    if (code == SaisieDiametreLigneMiroir)
        OuvreSaisieDiametreSecondaire();
    else
        OuvreChampDeCode(code);
}

// ---- Table rows -------------------------------------------------------------------------------------------------

void MontreLigne()
{
    // Shows the highlight of the edited table's current row.
    EtatFiche.Controles.Ligne.Visible = true;
}

// Leaving a device row's glass name: move to the next row, growing the table when the last row is
// left, then open the radius.
void PasLigneDispositif()
{
    // The device table is made current before its row is read, so Ligne() is a device row.
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    const int ligne = Edition.Cellule.Ligne();
    // An empty row does not advance: the box returns to the same row's radius.
    if (EstLigneVide(ligne))
    {
        OuvreSaisieRayonDioptre();
        return;
    }
    // A row below exists, so the highlight moves down without changing the table.
    if (ligne < Dispositif.NombreDioptres)
    {
        Edition.Cellule.PlaceLigne(ligne + 1);
    }
    else if (Dispositif.NombreDioptres < NombreMaxDioptres &&
             !EstEpaisseurInfinie(Dispositif.EpaisseurDioptre[static_cast<std::size_t>(ligne)]) &&
             ChangeOuRefuse([ligne] {
                 // Example: with 3 rows and row 3 left, the count becomes 4 and row 4 takes row
                 // 3's diameter.
                 Dispositif.NombreDioptres += 1;
                 const double diametre = Dispositif.DiametreDioptre[static_cast<std::size_t>(ligne)];
                 Dispositif.DiametreDioptre[static_cast<std::size_t>(ligne + 1)] = diametre;
                 // Journaled as the lens group's new row is: its diameter's record grows the table to it on a
                 // replay, which a glass name committed without moving on must not do. That record is a diameter
                 // stored, which lets a failed computation try again, as every stored cell does: so does the row
                 // here.
                 Systeme.CalculEchoue = false;
                 // The new row's inherited diameter is recorded under its own row number, ligne +
                 // 1.
                 Journalise(SaisieDiametreDioptre, ligne + 1, diametre);
                 return true;
             }))
    {
        // Reached only when the change was made. When the table is full, the row's thickness is
        // infinite or the change is refused, the highlight stays and the radius reopens on the
        // same row.
        Edition.Cellule.PlaceLigne(ligne + 1);
        // The table grows now, so that the row being typed shows, with its highlight, under the box.
        Edition.AMettreAJour = true;
    }
    // The view is refreshed before the highlighted row is drawn, so the highlight is drawn over
    // the refreshed view.
    PortsEdition.RafraichitVue();
    DessineLigneEditee();
    OuvreSaisieRayonDioptre();
}

// Leaving a lens-group row's glass name, by form. The Klevtsov passes from its last row to the
// mirror row. The Lunette and the two Houghtons grow the group or end on the title. Other forms
// open nothing.
void PasLigneGroupe()
{
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    const int ligne = Edition.Cellule.Ligne();
    const TTypeInstrument forme = Instrument.TypeInstrument;
    const bool vide = EstLigneVide(ligne);
    if (forme == T::KlevtsovCassegrain)
    {
        // A filled row with one below: move down and open its radius.
        if (!vide && ligne < Groupe.NombreDioptresGroupe)
        {
            Edition.Cellule.PlaceLigne(ligne + 1);
            PortsEdition.RafraichitVue();
            DessineLigneEditee();
            OuvreSaisieRayonGroupe();
            return;
        }
        // An empty row, or the last row, goes to the mirror row's radius; the row is redrawn only
        // when it holds something.
        if (!vide)
        {
            PortsEdition.RafraichitVue();
            DessineLigneEditee();
        }
        OuvreSaisieRayonLigneMiroir();
        return;
    }
    // Forms without a growing group table: nothing is opened.
    if (forme != T::Lunette && forme != T::LurieHoughton && forme != T::HoughtonCassegrain)
        return;
    if (vide)
    {
        OuvreSaisieRayonGroupe();
        return;
    }
    // The last possible row: no growth, and the move goes to the title.
    if (ligne >= NombreMaxDioptresGroupe)
    {
        PortsEdition.RafraichitVue();
        DessineLigneEditee();
        OuvreSaisieTitreDispositif();
        return;
    }
    // True when the row left is at or past the group's count. The count is set to ligne + 1, so
    // with 2 rows and row 2 left it becomes 3.
    const bool agrandie = ligne >= Groupe.NombreDioptresGroupe;
    // A refused change keeps the user on the same row's radius, without moving the highlight.
    if (agrandie && !ChangeOuRefuse([ligne] {
            Groupe.NombreDioptresGroupe = ligne + 1;
            const double diametre = Groupe.DiametreGroupe[static_cast<std::size_t>(ligne)];
            Groupe.DiametreGroupe[static_cast<std::size_t>(ligne + 1)] = diametre;
            // A diameter stored, as its record replays: a failed computation tries again.
            Systeme.CalculEchoue = false;
            Journalise(SaisieDiametreGroupe, ligne + 1, diametre);
            return true;
        }))
        return OuvreSaisieRayonGroupe();
    // The tables are shown again only when the group grew.
    if (agrandie)
        Edition.AMettreAJour = true;
    Edition.Cellule.PlaceLigne(ligne + 1);
    PortsEdition.RafraichitVue();
    DessineLigneEditee();
    OuvreSaisieRayonGroupe();
}

// The tables and lists after the sheet; false when the code is none of theirs.
bool SuivantTables(TCodeSaisie code)
{
    // The title leads to the device table's red list. The device table is chosen first so that the
    // list is laid over that table's header.
    if (code == Titre)
    {
        Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
        OuvreListeLongueurOndeRouge();
    }
    else if (code == SaisieLongueurOndeRouge)
    {
        OuvreListeLongueurOndeVerte();
    }
    else if (code == SaisieLongueurOndeVerte)
    {
        OuvreListeLongueurOndeBleue();
    }
    else if (code == SaisieLongueurOndeBleue)
    {
        // After the blue list, only the device and group tables continue into rows. Other tables,
        // such as the plate, end here with nothing opened, yet the code counts as handled.
        if (Edition.Cellule.Table() != TTableEditee::Dispositif && Edition.Cellule.Table() != TTableEditee::Groupe)
            return true;
        MontreLigne();
        // Entering a table always starts on its first row.
        Edition.Cellule.PlaceLigne(1);
        OuvreChampDeCode(Edition.Cellule.Table() == TTableEditee::Dispositif ? SaisieRayonDioptre : SaisieRayonGroupe);
    }
    else if (Entre(code, SaisieRayonDioptre, SaisieIndiceBleu) ||
             Entre(code, SaisieRayonGroupe, SaisieIndiceBleuGroupe))
    {
        // The cells of a row take consecutive codes, so code + 1 opens the next cell in the same
        // row.
        OuvreCellule(code + 1);
    }
    else if (code == SaisieMatiereDioptre)
    {
        PasLigneDispositif();
    }
    else if (code == SaisieMatiereGroupe)
    {
        PasLigneGroupe();
    }
    else if (code == SaisieRayonLigneMiroir)
    {
        // The mirror row's thickness is offered only when the group has an even row count. For
        // example, with 3 rows the radius goes straight to the diameter.
        OuvreCellule(Groupe.NombreDioptresGroupe % 2 == 0 ? SaisieEpaisseurLigneMiroir : SaisieDiametreLigneMiroir);
    }
    else if (code == SaisieEpaisseurLigneMiroir)
    {
        OuvreCellule(SaisieDiametreLigneMiroir);
    }
    else if (code == SaisieDiametreLigneMiroir)
    {
        // The mirror row closes the Klevtsov's tour: the device table becomes current again and
        // the title opens.
        Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
        OuvreSaisieTitreDispositif();
    }
    else
    {
        // Not a table code, so OuvreSaisieSuivante falls back on the form's order.
        return false;
    }
    return true;
}

void PrecedentTables(TCodeSaisie code)
{
    // Previous from a red list returns to the title for the device table. For any other table it
    // returns to the sheet's primary thickness.
    if (code == SaisieLongueurOndeRouge)
    {
        if (Edition.Cellule.Table() == TTableEditee::Dispositif)
            OuvreSaisieTitreDispositif();
        else
            OuvreSaisieEpaisseurPrimaire();
    }
    else if (code == SaisieLongueurOndeVerte)
    {
        OuvreListeLongueurOndeRouge();
    }
    else if (code == SaisieLongueurOndeBleue)
    {
        OuvreListeLongueurOndeVerte();
    }
    else if (code == SaisieRayonDioptre)
    {
        // On row 1, Previous leaves the table for the blue list.
        const int ligne = Edition.Cellule.Ligne();
        if (ligne <= 1)
        {
            OuvreListeLongueurOndeBleue();
            return;
        }
        // The device table is set current first, because QuitteDerniereLigneVide acts on the
        // current table. The row left is dropped only if it is the last row and empty, and it
        // stays above the table's floor of one row.
        Edition.Cellule.Place(TTableEditee::Dispositif, ligne);
        QuitteDerniereLigneVide(ligne);
        Edition.Cellule.PlaceLigne(ligne - 1);
        OuvreSaisieMatiereDioptre();
    }
    else if (Entre(code, SaisieEpaisseurDioptre, SaisieMatiereDioptre) ||
             Entre(code, SaisieEpaisseurGroupe, SaisieMatiereGroupe))
    {
        // Previous cell in the same row, by the same consecutive codes.
        OuvreCellule(code - 1);
    }
    else if (code == SaisieRayonGroupe)
    {
        // Above row 1, Previous goes up to the previous row's glass name.
        if (Edition.Cellule.Ligne() > 1)
        {
            Edition.Cellule.PlaceLigne(Edition.Cellule.Ligne() - 1);
            OuvreSaisieMatiereGroupe();
            return;
        }
        Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
        // Leaving the group table from row 1 hides the highlight before the blue list is opened.
        EtatFiche.Controles.Ligne.Visible = false;
        OuvreListeLongueurOndeBleue();
    }
    else if (code == SaisieRayonLigneMiroir)
    {
        // Back from the mirror row to the last group row's glass name; std::max keeps it on row 1
        // when the group has no rows.
        Edition.Cellule.Place(TTableEditee::Groupe, std::max(Groupe.NombreDioptresGroupe, 1));
        OuvreSaisieMatiereGroupe();
    }
    else if (code == SaisieDiametreLigneMiroir)
    {
        // The same parity rule as Next: the thickness sits between radius and diameter only for an
        // even row count.
        OuvreCellule(Groupe.NombreDioptresGroupe % 2 == 0 ? SaisieEpaisseurLigneMiroir : SaisieRayonLigneMiroir);
    }
    else if (code == SaisieEpaisseurLigneMiroir)
    {
        OuvreCellule(SaisieRayonLigneMiroir);
    }
}

// The last field of the sheet before the title.
void PrecedentTitre()
{
    // The title's Previous for forms whose title step has no Previous of its own.
    const TTypeInstrument forme = Instrument.TypeInstrument;
    const bool developpe = Edition.InstrumentDeveloppe;
    switch (forme)
    {
    // The Newton returns to its last field: the secondary thickness when expanded, the primary
    // focal length when collapsed.
    case T::Newton: OuvreChampDeCode(developpe ? SaisieEpaisseurSecondaireNewton : SaisieFocalePrimaireNewton); return;
    case T::Cassegrain:
    case T::RitcheyChretien:
    case T::Gregory:
    case T::DallKirkham:
    case T::Schwarzschild:
        // Expanded, the secondary thickness is the last field before the title; collapsed, the
        // resulting focal length is.
        if (developpe)
            OuvreSaisieEpaisseurSecondaire();
        else
            OuvreSaisieFocaleResultante();
        return;
    case T::Aucun:
    case T::Schmidt:
    case T::SchmidtCassegrain:
    case T::Maksutov:
    case T::MaksutovCassegrain:
    case T::Lunette:
    case T::MaksutovNewton:
    case T::KlevtsovCassegrain:
    case T::LurieHoughton:
    case T::HoughtonCassegrain:
    // The other forms return to the entry diameter.
    case T::SchmidtNewton: OuvreSaisieDiametreEntree(); return;
    }
}

// The order in which OuvreChampDeCode tries the sheet's values. When two values map to the same
// code for a form, the earlier one here is opened.
constexpr std::array<TValeurFiche, 23> ValeursFiche = {TValeurFiche::DiametreEntree,
                                                       TValeurFiche::DiametreMiroir,
                                                       TValeurFiche::DiametreMiroirHoughton,
                                                       TValeurFiche::FocalePrimaire,
                                                       TValeurFiche::FocaleResultante,
                                                       TValeurFiche::RayonCourburePrimaire,
                                                       TValeurFiche::DegagementFoyer,
                                                       TValeurFiche::CoefficientDeformationPrimaire,
                                                       TValeurFiche::DiametreSecondaire,
                                                       TValeurFiche::DistanceSecondaireFoyer,
                                                       TValeurFiche::DiametreTrouCentral,
                                                       TValeurFiche::CoefficientDeformationSecondaire,
                                                       TValeurFiche::CoefficientDeformationSecondaire2,
                                                       TValeurFiche::EpaisseurPrimaire,
                                                       TValeurFiche::EpaisseurSecondaire,
                                                       TValeurFiche::EpaisseurLame,
                                                       TValeurFiche::DistanceLameMiroir,
                                                       TValeurFiche::CoefficientK,
                                                       TValeurFiche::CoefficientDeformationLame,
                                                       TValeurFiche::DiametreMenisque,
                                                       TValeurFiche::RayonMenisque1,
                                                       TValeurFiche::RayonMenisque2,
                                                       TValeurFiche::DistanceDiaphragmeMiroir};

} // namespace

// Opens the field for a navigation target. The special targets come first, then table cells, then
// the sheet value carrying that code for the current form.
void OuvreChampDeCode(TCodeSaisie code)
{
    switch (code)
    {
    case Rien: return;
    case Titre: OuvreSaisieTitreDispositif(); return;
    case SaisieLongueurOndeRouge: OuvreListeLongueurOndeRouge(); return;
    case SaisieLongueurOndeVerte: OuvreListeLongueurOndeVerte(); return;
    case SaisieLongueurOndeBleue: OuvreListeLongueurOndeBleue(); return;
    case SaisieLongueurOndeRougeLame: OuvreListeLongueurOndeRougeLame(); return;
    case SaisieLongueurOndeVerteLame: OuvreListeLongueurOndeVerteLame(); return;
    case SaisieLongueurOndeBleueLame: OuvreListeLongueurOndeBleueLame(); return;
    // The group table is chosen before the red list opens, so the list acts on the group's header.
    case ListeRougeGroupe:
        Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
        OuvreListeLongueurOndeRouge();
        return;
    // The resulting focal length's opener is called directly, bypassing the search by code.
    case FocaleParResultante: OuvreSaisieFocaleResultante(); return;
    default: break;
    }
    // Codes from the device table's radius upward are all handed to the cell opener.
    if (code >= SaisieRayonDioptre)
    {
        OuvreCellule(code);
        return;
    }
    // The first sheet value that has this code for the form: the Schmidt's 54 is its primary focal length.
    for (TValeurFiche valeur : ValeursFiche)
    {
        // A code that no value carries for the current form opens nothing.
        if (CodeValeurFiche(valeur, Instrument.TypeInstrument) == code)
        {
            OuvreValeurFiche(valeur);
            return;
        }
    }
}

namespace {

// The group's row count for the group table; the device's count for any other table.
int NombreLignes(TTableEditee table)
{
    return table == TTableEditee::Groupe ? Groupe.NombreDioptresGroupe : Dispositif.NombreDioptres;
}

// The last row of a table dropped when it is empty, journaled; true when it went. The table keeps at least one row;
// the current row stays inside it when it is the edited table (the drop routines see to it). Nothing is shown yet.
bool RetireLigneVideSeule(TTableEditee table, int ligne)
{
    const bool groupe = table == TTableEditee::Groupe;
    const int n = NombreLignes(table);
    // Drops only the table's last row, only when the table has more than one row, and only when
    // the row is empty. With one row, n <= 1 refuses, so a table never goes empty.
    if (ligne != n || n <= 1 || !(groupe ? EstLigneGroupeVide(ligne) : EstLigneDispositifVide(ligne)))
        return false;
    if (groupe)
    {
        RetireLigneGroupe(ligne);
        // Recorded as a row withdrawal with the row number and the text "0".
        JournaliseTexte(CodeJournalRetraitLigneGroupe, ligne, "0");
    }
    else
    {
        RetireDerniereLigneDispositif(ligne);
        JournaliseTexte(CodeJournalRetraitLigneDispositif, ligne, "0");
    }
    return true;
}

// Every empty row at the end of a table dropped, the last first, each journaled as one row left is: the table keeps
// at least one row. Nothing is shown yet. How many went.
int RetireFinVide(TTableEditee table)
{
    // The count is read again on each pass. Example: 5 rows with rows 4 and 5 empty removes row 5,
    // then row 4, then stops on row 3 and returns 2.
    int retirees = 0;
    while (RetireLigneVideSeule(table, NombreLignes(table)))
        ++retirees;
    return retirees;
}

// The tables are shorter: the sheet and the design's results are shown again for them, once.
void MontreRetrait()
{
    // Marks the sheet for update before refreshing, so one refresh shows the shorter tables.
    Edition.AMettreAJour = true;
    PortsEdition.RafraichitVue();
}

// A cell of the table whose row the highlight shows.
bool EstCelluleDe(TTableEditee table, TCodeSaisie code)
{
    // True for the radius-to-glass-name cells of the given table only.
    return table == TTableEditee::Groupe ? Entre(code, SaisieRayonGroupe, SaisieMatiereGroupe)
                                         : Entre(code, SaisieRayonDioptre, SaisieMatiereDioptre);
}

} // namespace

// Drops the row being left when it is the edited table's last and empty row, and shows the change.
// Used when moving up out of a row.
bool QuitteDerniereLigneVide(int ligne)
{
    const TTableEditee table = Edition.Cellule.Table();
    if ((table != TTableEditee::Dispositif && table != TTableEditee::Groupe) || !RetireLigneVideSeule(table, ligne))
        return false;
    MontreRetrait();
    return true;
}

// Leaving a table: its trailing empty rows go. Only when the highlight is shown and the table is
// the device or the group.
void QuitteTable()
{
    const TTableEditee table = Edition.Cellule.Table();
    if (!EtatFiche.Controles.Ligne.Visible || (table != TTableEditee::Dispositif && table != TTableEditee::Groupe))
        return;
    // What was typed in the table's open cell decides whether its row is empty.
    if (EtatSaisie.Saisie.Visible && EstCelluleDe(table, EtatSaisie.CodeSaisie))
        ValideSaisie();
    // A value refused keeps its box on its row: the user is still there.
    if (EtatSaisie.Saisie.Visible && EstCelluleDe(table, EtatSaisie.CodeSaisie))
        return;
    // The table left ends on a row that holds something, as a save writes it: every empty row at its end goes, in
    // one undo step.
    const std::int32_t debut = DebutEtapeJournal();
    // No empty row at the end: nothing is shown again.
    if (RetireFinVide(table) == 0)
        return;
    // The removals are grouped into one journal step that began before the first of them.
    TermineEtapeJournal(debut);
    MontreRetrait();
}

// Drops the trailing empty rows of the device table and, where the form shows the Klevtsov table,
// of the group. All go in one journal step, and the box and highlight are closed if their row
// went.
void RetireDernieresLignesVides()
{
    const TTableEditee editee = Edition.Cellule.Table();
    // Read before the removals, to know afterwards whether the edited row still exists.
    const int ligne = Edition.Cellule.Ligne();
    const std::int32_t debut = DebutEtapeJournal();
    int retirees = RetireFinVide(TTableEditee::Dispositif);
    // The lens group's rows count where the form shows its table, as their records do.
    if (FormePossede(Instrument.TypeInstrument, TControleBloc::TableauKlevtsov))
        retirees += RetireFinVide(TTableEditee::Groupe);
    if (retirees == 0)
        return;
    TermineEtapeJournal(debut);
    // A box that a refusal kept on a row that went has nothing left under it, nor has the highlight.
    if ((editee == TTableEditee::Dispositif || editee == TTableEditee::Groupe) && ligne > NombreLignes(editee))
    {
        if (EtatSaisie.Saisie.Visible && EstCelluleDe(editee, EtatSaisie.CodeSaisie))
        {
            EtatSaisie.Saisie.Visible = false;
            // The box, its code and any pending refusal are all cleared, so a later Next does not
            // reopen a field on a vanished row.
            EtatSaisie.CodeSaisie = AucuneSaisie;
            EtatSaisie.CodeSaisieRefusee = AucuneSaisie;
            PortsEdition.MontreSaisie();
        }
        EtatFiche.Controles.Ligne.Visible = false;
    }
    MontreRetrait();
}

// Reopens the field where the current box already sits.
void RouvreChampEnPlace(TCodeSaisie code)
{
    RouvreChampEnPlace(code, EtatSaisie.Saisie);
}

// Opens the field for `code`, then puts the box back at the place and image given.
void RouvreChampEnPlace(TCodeSaisie code, const TBoiteSaisie& place)
{
    // No code, nothing reopened.
    if (code == AucuneSaisie)
        return;
    // A copy: the opener moves the box that `place` may be.
    const TBoiteSaisie avant = place;
    OuvreChampDeCode(code);
    TBoiteSaisie& boite = EtatSaisie.Saisie;
    // When the opener opened another field or none, the box is left where the opener put it.
    if (EtatSaisie.CodeSaisie != code || !boite.Visible)
        return;
    boite.Image = avant.Image;
    boite.Gauche = avant.Gauche;
    boite.Haut = avant.Haut;
    boite.Largeur = avant.Largeur;
    boite.Hauteur = avant.Hauteur;
    PortsEdition.MontreSaisie();
}

// The next field after `quitte`. A refused value takes priority, then the title, lists and tables,
// then the form's order.
void OuvreSaisieSuivante(TCodeSaisie quitte)
{
    // A pending refusal is consumed before anything else: the refused field is reopened instead of
    // moving on.
    if (EtatSaisie.CodeSaisieRefusee != AucuneSaisie)
    {
        const TCodeSaisie refuse = EtatSaisie.CodeSaisieRefusee;
        EtatSaisie.CodeSaisieRefusee = AucuneSaisie;
        Rouvre(refuse);
        return;
    }
    // Codes below the title's skip the table walk and go straight to the form's order.
    if (quitte >= SaisieTitreDispositif && SuivantTables(quitte))
        return;
    TPas pas{};
    // A code with no step in the form's order leaves nothing opened.
    if (PasDeForme(quitte, pas))
        OuvreChampDeCode(Condition(pas.Condition) ? pas.SuivantOui : pas.SuivantNon);
}

// The previous field before `quitte`. The form's order is tried first, then the title's own rule,
// then the tables and lists.
void OuvreSaisiePrecedente(TCodeSaisie quitte)
{
    TPas pas{};
    if (PasDeForme(quitte, pas))
    {
        OuvreChampDeCode(Condition(pas.Condition) ? pas.PrecedentOui : pas.PrecedentNon);
        return;
    }
    // With no form, the expanded flag is cleared before leaving the title or a table.
    if (Instrument.TypeInstrument == T::Aucun)
        Edition.InstrumentDeveloppe = false;
    // The title's Previous depends on the form and its expanded state; every other code goes
    // through the tables' rules.
    if (quitte == Titre)
        PrecedentTitre();
    else
        PrecedentTables(quitte);
}
