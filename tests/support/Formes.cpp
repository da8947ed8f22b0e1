// A valid design of each form, entered field by field, and the reset of the whole state.
#include "support/Formes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "optics/DefautsTypes.h"
#include "optics/Diffraction.h"
#include "optics/FormulesSchmidt.h"
#include "optics/Initialisation.h"
#include "optics/Notifications.h"
#include "optics/PrepareForme.h"
#include "optics/Sentinelles.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/Validite.h"
#include "support/Verres.h"

namespace {

// Row i of the lens group; the glass is the medium behind the surface.
void LigneGroupe(int i, double rayon, double epaisseur, double diametre, const TVerre& verre)
{
    // Every caller here numbers rows from 1. Writing a row does not add it to the group, whose
    // count NombreDioptresGroupe is set apart; CorrecteurHoughton and the Lunette and Klevtsov
    // cases set it before their rows.
    Groupe.RayonGroupe[i] = rayon;
    Groupe.EpaisseurGroupe[i] = epaisseur;
    Groupe.DiametreGroupe[i] = diametre;
    Groupe.IndiceRougeGroupe[i] = verre.Rouge;
    Groupe.IndiceVertGroupe[i] = verre.Vert;
    Groupe.IndiceBleuGroupe[i] = verre.Bleu;
    Groupe.MatiereGroupe[i] = verre.Nom;
}

// The mirror is taken as a sphere whose radius is twice its focal length, and the cube and fifth
// power of that radius are stored beside it. A focal length of 1000 gives 2000, 8e9 and 3.2e16.
void PrimaireParFocale(double focale)
{
    Instrument.FocalePrimaire = focale;
    Instrument.RayonCourburePrimaire = 2 * focale;
    Instrument.RayonPrimaireCube = std::pow(2 * focale, 3);
    Instrument.RayonPrimairePuissance5 = std::pow(2 * focale, 5);
}

// Here the radius and the focal length are entered apart and nothing ties them. The Schmidt forms
// pair 2001.9 with 1000, and the Maksutov forms pass a focal length of 0.
void PrimaireParRayon(double rayon, double focale)
{
    Instrument.RayonCourburePrimaire = rayon;
    Instrument.RayonPrimaireCube = std::pow(rayon, 3);
    Instrument.RayonPrimairePuissance5 = std::pow(rayon, 5);
    Instrument.FocalePrimaire = focale;
}

// D 200, F1 1000, F 4000, B 200; the secondary wide enough for the beam at its distance.
void DeuxMiroirs(double distanceSecondaire, float diametreSecondaire)
{
    // With F1 1000 and F 4000 the secondary magnifies by m = 4, the value for which the Cassegrain
    // and Gregory cases work out the distances they pass.
    Instrument.DiametreEntree = 200;
    PrimaireParFocale(1000);
    Instrument.FocaleResultante = 4000;
    Instrument.DegagementFoyer = 200;
    Instrument.DiametreSecondaire = diametreSecondaire;
    // The secondary's distance from the primary focus is passed already worked out by hand, since
    // the checks need it and the formulas are not run here.
    Instrument.DistanceSecondaireFoyer = distanceSecondaire;
}

// Schmidt plate of BK7, 10 mm thick, profile on its front face, k 1.5, before a mirror R 2001.9
// (F1 1000 for D 200).
void Schmidt(double diametreMiroir)
{
    Instrument.DiametreEntree = 200;
    Instrument.DiametreMiroir = diametreMiroir;
    PrimaireParRayon(2001.9, 1000);
    Instrument.FocaleResultante = 1000;
    Instrument.EpaisseurLame = 10;
    // The front profile is the case for which the Schmidt form's plate distance, R1 − t/5, is
    // worked out; the Schmidt-Newton case keeps this profile but sets a distance of its own.
    Instrument.ProfilLame = ProfilAvant;
    Instrument.CoefficientK = 1.5;
}

// The meniscus is entered twice: as the instrument's radii, thickness and diameter, and as rows 1
// and 2 of the group with the radii's signs turned over, so 150 becomes −150. Row 2 gets only its
// radius and diameter; its thickness and indices keep what the reset left, and the group's count
// is not set here.
void Menisque(double rayon1, double rayon2, double epaisseur, double diametre)
{
    Instrument.RayonMenisque1 = rayon1;
    Instrument.RayonMenisque2 = rayon2;
    Instrument.EpaisseurLame = epaisseur;
    Instrument.DiametreMenisque = diametre;
    LigneGroupe(1, -rayon1, epaisseur, diametre, BK7);
    Groupe.RayonGroupe[2] = -rayon2;
    Groupe.DiametreGroupe[2] = diametre;
}

// Two BK7 lenses of 200 mm, the last surface 600 mm before the primary.
void CorrecteurHoughton()
{
    // Rows 1 and 2 make a biconvex lens of radii 1500 and −1500 with 2 mm of air behind it, and
    // rows 3 and 4 a biconcave one of −1500 and 1500. Row 4's thickness of 600 is the gap to the
    // primary, which HoughtonCassegrain widens to 700.
    Groupe.NombreDioptresGroupe = 4;
    LigneGroupe(1, 1500, 10, 200, BK7);
    LigneGroupe(2, -1500, 2, 200, Air);
    LigneGroupe(3, -1500, 10, 200, BK7);
    LigneGroupe(4, 1500, 600, 200, Air);
}

} // namespace

void ReinitialiseEtat()
{
    // The design starts over without a word to the window; the hooks the test installed stay.
    const TNotificationsMuettes muettes;
    // Every record is value-initialised first, and only then do the three Initialise calls below
    // write their starting values; in the other order these assignments would wipe those values
    // out.
    Instrument = TInstrument{};
    Groupe = TDioptreGroupe{};
    Dispositif = TDioptre{};
    LongueursOnde = TLongueursOnde{};
    Reglages = TReglages{};
    Edition = TEtatEdition{};
    Validite = TValidite{};
    Systeme = TSysteme{};
    Rayon = TRayon{};
    InitialiseInstrument();
    InitialiseDispositif();
    InitialiseLongueursOnde();
}

void ConstruitFormeValide(TTypeInstrument forme)
{
    // The reset comes first so that nothing of an earlier design reaches this one. The form's
    // defaults then apply to a fresh state, and the case values below override them field by
    // field.
    ReinitialiseEtat();
    AppliqueDefautsType(forme);
    TInstrument& I = Instrument;

    switch (forme)
    {
    // With no form the state keeps only the reset and the defaults, and it still goes through the
    // indices and the checks below.
    case TTypeInstrument::Aucun: break;

    case TTypeInstrument::Newton:
        I.DiametreEntree = 200;
        PrimaireParFocale(1000);
        I.DiametreSecondaire = 50;
        I.DistanceSecondaireFoyer = 150;
        I.DistanceEntreMiroirs = 1000 - 150; // as the entry of the distance stores it: the flat's plane
        break;

    case TTypeInstrument::Cassegrain:
        DeuxMiroirs(240, 60); // p = (F1 + B) / (m + 1), beam 48 mm there
        break;

    case TTypeInstrument::RitcheyChretien:
        DeuxMiroirs(240, 60);
        // The aplanatic pair of this geometry, entered as typed values.
        I.CoefficientDeformationPrimaire = -1.0394737;
        I.CoefficientDeformationSecondaire = -3.1676413;
        break;

    case TTypeInstrument::Gregory:
        DeuxMiroirs(400, 90); // p = (F1 + B) / (m - 1), beam 80 mm there
        // The converging beam is 10 mm wide where it crosses the primary, 200 mm before the focus: the hole
        // passes it with the field, and stays in the secondary's shadow.
        I.DiametreTrouCentral = 40;
        break;

    case TTypeInstrument::DallKirkham: DeuxMiroirs(240, 60); break;

    case TTypeInstrument::Schwarzschild:
        I.DiametreEntree = 200;
        PrimaireParFocale(2500); // the aplanatic pair of this form has F1 = 2.5 F
        I.FocaleResultante = 1000;
        // With D 200, 0.505 × 200 gives the 101 mm entered here.
        I.DiametreSecondaire = 101; // the formula asks 0.505 D
        I.DistanceSecondaireFoyer = 500;
        break;

    case TTypeInstrument::Schmidt:
        Schmidt(300);
        // 2001.9 − 10 / 5 gives 1999.9 mm, cast to float as it is stored.
        I.DistanceLameMiroir = static_cast<float>(2001.9 - 10.0 / 5); // front profile: R1 - t/5
        break;

    case TTypeInstrument::SchmidtNewton:
        Schmidt(250);
        // Unlike the plain Schmidt, the plate stands 950 mm from the mirror, nearer than the
        // mirror's radius, and the flat sits 150 mm inside the focus.
        I.DistanceLameMiroir = 950;
        I.DiametreSecondaire = 50;
        I.DistanceSecondaireFoyer = 150;
        break;

    case TTypeInstrument::SchmidtCassegrain:
        // Plate 300 mm before a mirror of F1 400, secondary on the plate 100 mm inside the primary
        // focus: m 5, F 2000, back focus 200.
        I.DiametreEntree = 200;
        PrimaireParRayon(800, 400);
        I.FocaleResultante = 2000;
        I.DegagementFoyer = 200;
        I.EpaisseurLame = 5;
        I.ProfilLame = ProfilAvant;
        // 300 = F1 400 − 100, which puts the secondary, 100 mm inside the focus, on the plate. Its
        // image falls 100 × 5 = 500 mm behind it, and 500 − 300 = 200 mm behind the primary, the
        // back focus entered above.
        I.DistanceLameMiroir = 300;
        I.DiametreSecondaire = 70;
        I.DistanceSecondaireFoyer = 100;
        break;

    case TTypeInstrument::Maksutov:
        // The mirror wider than the beam the meniscus spreads, by as much again as the field moves it.
        I.DiametreEntree = 100;
        I.DiametreMiroir = 140;
        // The focal length is left at 0; the Maksutov forms enter only the mirror's radius here.
        PrimaireParRayon(1000, 0);
        Menisque(150, 160, 10, 100);
        I.DistanceLameMiroir = 600;
        // The stop stands at the meniscus, the same 600 mm from the mirror as the lens.
        I.DistanceDiaphragmeMiroir = 600;
        break;

    case TTypeInstrument::MaksutovNewton:
        I.DiametreEntree = 150;
        I.DiametreMiroir = 160;
        PrimaireParRayon(1200, 0);
        Menisque(250, 262, 12, 150);
        I.DistanceLameMiroir = 700;
        I.DistanceDiaphragmeMiroir = 700;
        I.DiametreSecondaire = 40;
        I.DistanceSecondaireFoyer = 120;
        break;

    case TTypeInstrument::MaksutovCassegrain:
        // Secondary aluminised on the meniscus (the reset's choice).
        I.DiametreEntree = 100;
        I.DiametreMiroir = 110;
        PrimaireParRayon(2000, 1000);
        Menisque(620, 600, 10, 100);
        I.DistanceLameMiroir = 800;
        // No distance from the focus is entered for the secondary, which sits on the meniscus 800
        // mm before the mirror; its diameter and the hole's are both 30 mm.
        I.DiametreSecondaire = 30;
        I.DiametreTrouCentral = 30;
        break;

    case TTypeInstrument::Lunette:
        // Cemented doublet of 100 mm, BK7 then F2, air behind.
        Groupe.NombreDioptresGroupe = 3;
        LigneGroupe(1, 600, 8, 100, BK7);
        LigneGroupe(2, -450, 4, 100, F2);
        // The last surface's thickness is 0, with nothing after the doublet in the group; the
        // entry diameter matches the lenses' 100 mm.
        LigneGroupe(3, -1600, 0, 100, Air);
        I.DiametreEntree = 100;
        break;

    case TTypeInstrument::KlevtsovCassegrain:
        // The group 300 mm inside the primary's focus, where the beam is 75 mm wide; its mirror sends the focus
        // about 200 mm behind the primary (F about 1930).
        I.DiametreEntree = 200;
        PrimaireParRayon(1600, 800);
        // The stop, at 800 − 300 = 500 mm from the mirror, marks where the group stands. There the
        // beam is 200 × 300 / 800 = 75 mm across, within the secondary's 80.
        I.DistanceDiaphragmeMiroir = 500;
        I.DiametreSecondaire = 80;
        I.RayonCourbureSecondaire = 1120;
        I.DiametreTrouCentral = 60;
        Groupe.NombreDioptresGroupe = 2;
        // Both rows curve the same way, −300 then −320, so the group is a BK7 meniscus 5 mm thick.
        LigneGroupe(1, -300, 5, 80, BK7);
        LigneGroupe(2, -320, 5, 80, Air);
        break;

    case TTypeInstrument::LurieHoughton:
        // The flat 250 mm from the focus, between the primary and the corrector 600 mm before it.
        I.DiametreEntree = 200;
        I.DiametreMiroir = 220;
        PrimaireParRayon(1600, 800);
        I.DiametreSecondaire = 70;
        // The flat, 250 mm from the focus, lies 800 − 250 = 550 mm from the primary, inside the
        // 600 mm gap that row 4 of the corrector leaves.
        I.DistanceSecondaireFoyer = 250;
        CorrecteurHoughton();
        break;

    case TTypeInstrument::HoughtonCassegrain:
        I.DiametreEntree = 200;
        PrimaireParRayon(1600, 800);
        // m = 4000 / 800 = 5. By the formula of the Cassegrain case, the secondary stands (800 +
        // 200) / 6 ≈ 167 mm inside the focus, so 800 − 167 ≈ 633 mm before the primary; this is
        // why row 4 is widened below.
        I.FocaleResultante = 4000;
        I.DegagementFoyer = 200;
        I.DiametreTrouCentral = 60;
        I.DiametreSecondaire = 70;
        I.DistanceSecondaireFoyer = 200;
        CorrecteurHoughton();
        // m 5 puts the secondary 633 mm before the primary: the corrector stands in front of it.
        Groupe.EpaisseurGroupe[4] = 700;
        break;
    }

    // The indices are applied once every row is written and before the checks, so the checks run
    // on the finished design.
    AppliqueIndices();
    VerifieValidite();
}

// Indices are stored per medium, one past the surface: entry 2 is the glass between surfaces 1 and
// 2, and entry 3 the air behind surface 2. Entry 1 and any field not written keep what the device
// held before, since nothing resets the device here.
void PoseLentilleBK7()
{
    TDioptre& d = Dispositif;
    d.TitreDispositif = "Lentille";
    d.NombreDioptres = 2;
    d.RayonDioptre[1] = 50;
    d.EpaisseurDioptre[1] = 5;
    d.DiametreDioptre[1] = 30;
    d.RayonDioptre[2] = -50;
    d.EpaisseurDioptre[2] = 48;
    d.DiametreDioptre[2] = 30;
    d.IndiceRouge[2] = 1.51432f;
    d.IndiceVert[2] = 1.51872f;
    d.IndiceBleu[2] = 1.52283f;
    d.MatiereDioptre[2] = "BK7";
    d.IndiceRouge[3] = 1.000276f;
    d.IndiceVert[3] = 1.000278f;
    d.IndiceBleu[3] = 1.00028f;
    d.MatiereDioptre[3] = "Air";
}

void PoseOculairePlanConvexe()
{
    Instrument.DiametreSecondaire = 0;
    Instrument.DistanceSecondaireFoyer = 0;
    TDioptre& d = Dispositif;
    d.NombreDioptres = 2;
    // RayonPlan and EpaisseurInfinie mark a flat surface and an endless gap; the endless gap after
    // the convex face is what leaves the device afocal.
    const double rayons[] = {RayonPlan, -13};
    const double epaisseurs[] = {4, EpaisseurInfinie};
    const float indices[] = {1.51872f, 1.000278f};
    for (std::size_t i = 1; i <= 2; ++i)
    {
        d.RayonDioptre[i] = rayons[i - 1];
        d.EpaisseurDioptre[i] = epaisseurs[i - 1];
        d.DiametreDioptre[i] = 20;
        // Medium i + 1 follows surface i, so the loop fills entries 2 and 3 (glass after the flat
        // face, air after the convex one) with the same value for every colour.
        d.IndiceRouge[i + 1] = d.IndiceVert[i + 1] = d.IndiceBleu[i + 1] = indices[i - 1];
    }
}

void RederiveForme()
{
    TInstrument& I = Instrument;
    // The Schmidt's focal length is recomputed first, before the checks and the form's formulas
    // read it.
    if (I.TypeInstrument == TTypeInstrument::Schmidt)
        CalculeFocaleSchmidt();
    VerifieValidite();
    // This is the square of the pupil radius, D² / 4, so 200 mm gives 10000. The obstruction below
    // is worked out the same way: a 50 mm secondary gives 625.
    I.CarreRayonPupille = I.DiametreEntree * I.DiametreEntree / 4;
    const double secondaire = I.DiametreSecondaire;
    I.RayonObstructionCarre = secondaire * secondaire / 4;
    PrepareForme();
    VerifieValidite();
    // An invalid design stops here, before any solve, so the system and the diffraction keep what
    // they held before.
    if (!Validite.InstrumentValide)
        return;
    // The first solve runs without the device, so FocaleEffective is the instrument's own and is
    // kept as the objective's focal length. The device is then switched on for the diffraction and
    // the second solve; on the early return above, DispositifActif is left as it was.
    Rayon.DispositifActif = false;
    PrepareSysteme();
    I.FocaleObjectif = I.FocaleEffective;
    Rayon.DispositifActif = true;
    CalculeTacheDiffraction();
    PrepareSysteme();
    VerifieValidite();
}

void ConstruitFormeDerivee(TTypeInstrument forme)
{
    ConstruitFormeValide(forme);
    RederiveForme();
}

namespace {

// Pairs a field's name with its value widened to double, so float and double fields go through the
// same check.
struct TChampReel
{
    const char* nom;
    double valeur;
};

// Every element is checked, from index 0 to size() − 1, whether its row is used or not. On the
// first non-finite one, champ gets a name such as "Groupe.RayonGroupe[3]"; when none is found,
// champ is left untouched.
template <typename Tableau>
bool TableauNonFini(const Tableau& valeurs, const char* nom, std::string& champ)
{
    for (std::size_t i = 0; i < valeurs.size(); ++i)
        if (!std::isfinite(static_cast<double>(valeurs[i])))
        {
            champ = std::string(nom) + "[" + std::to_string(i) + "]";
            return true;
        }
    return false;
}

// The # operator turns the expression itself into the name, so the report reads "I.FocalePrimaire"
// exactly as it is written in the list.
#define QUIVANE_CHAMP(valeur)                                                                                          \
    TChampReel                                                                                                         \
    {                                                                                                                  \
#valeur, static_cast < double>(valeur)                                                                         \
    }
// This macro uses champ without taking it as an argument, so it compiles only where a variable of
// that name is in scope, as in EtatContientNonFini.
#define QUIVANE_TABLEAU(valeurs) TableauNonFini(valeurs, #valeurs, champ)

} // namespace

bool EtatContientNonFini(std::string& champ)
{
    const TInstrument& I = Instrument;
    const TSysteme& S = Systeme;
    // The values are copied when the list is built, so the check reflects the state at the call;
    // the scalars are scanned in list order before any array.
    const TChampReel reels[] = {
        QUIVANE_CHAMP(I.DiametreEntree),
        QUIVANE_CHAMP(I.FocalePrimaire),
        QUIVANE_CHAMP(I.DiametreMiroir),
        QUIVANE_CHAMP(I.DiametreObjectif),
        QUIVANE_CHAMP(I.DiametreUtilePrimaire),
        QUIVANE_CHAMP(I.DiametreUtileHoughton),
        QUIVANE_CHAMP(I.RayonCourburePrimaire),
        QUIVANE_CHAMP(I.RayonPrimaireCube),
        QUIVANE_CHAMP(I.RayonPrimairePuissance5),
        QUIVANE_CHAMP(I.RayonMenisque1),
        QUIVANE_CHAMP(I.RayonMenisque2),
        QUIVANE_CHAMP(I.FocaleResultante),
        QUIVANE_CHAMP(I.FocaleObjectif),
        QUIVANE_CHAMP(I.FocaleEffective),
        QUIVANE_CHAMP(I.RapportFD),
        QUIVANE_CHAMP(I.DiametreSecondaire),
        QUIVANE_CHAMP(I.DiametreSecondaireMinimal),
        QUIVANE_CHAMP(I.DiametreObstruction),
        QUIVANE_CHAMP(I.DistanceSecondaireFoyer),
        QUIVANE_CHAMP(I.DistanceFoyerPrimaireSecondaire),
        QUIVANE_CHAMP(I.RayonCourbureSecondaire),
        QUIVANE_CHAMP(I.DegagementFoyer),
        QUIVANE_CHAMP(I.LongueurInstrument),
        QUIVANE_CHAMP(I.EncombrementLateral),
        QUIVANE_CHAMP(I.LongueurTotale),
        QUIVANE_CHAMP(I.Grandissement),
        QUIVANE_CHAMP(I.CoefficientDeformationPrimaire),
        QUIVANE_CHAMP(I.CoefficientDeformationPrimaire2),
        QUIVANE_CHAMP(I.CoefficientDeformationSecondaire),
        QUIVANE_CHAMP(I.CoefficientDeformationSecondaire2),
        QUIVANE_CHAMP(I.TacheDiffractionMicrons),
        QUIVANE_CHAMP(I.TacheDiffractionSecondes),
        QUIVANE_CHAMP(I.EpaisseurPrimaire),
        QUIVANE_CHAMP(I.EpaisseurSecondaire),
        QUIVANE_CHAMP(I.EpaisseurLame),
        QUIVANE_CHAMP(I.EpaisseurPrimaireDessin),
        QUIVANE_CHAMP(I.EpaisseurSecondaireDessin),
        QUIVANE_CHAMP(I.EpaisseurLameDessin),
        QUIVANE_CHAMP(I.EpaisseurCentrePrimaireDessin),
        QUIVANE_CHAMP(I.DistanceLameMiroir),
        QUIVANE_CHAMP(I.DistanceDiaphragmeMiroir),
        QUIVANE_CHAMP(I.EpaisseurTotaleMenisque),
        QUIVANE_CHAMP(I.RayonObstructionCarre),
        QUIVANE_CHAMP(I.DistanceEntreMiroirs),
        QUIVANE_CHAMP(I.DiametreTrouCentral),
        QUIVANE_CHAMP(I.DiametreTrouCentralDessin),
        QUIVANE_CHAMP(I.DiametreSecondaireSchwarzschild),
        QUIVANE_CHAMP(I.DiametreUtileSecondaire),
        QUIVANE_CHAMP(I.DiametreChampPleineLumiere),
        QUIVANE_CHAMP(I.ReliefLame),
        QUIVANE_CHAMP(I.CoefficientK),
        QUIVANE_CHAMP(I.CoefficientDeformationLame),
        QUIVANE_CHAMP(I.CoefficientLameOptimal),
        QUIVANE_CHAMP(I.CoefficientLameRelatif),
        QUIVANE_CHAMP(I.DiametreMenisque),
        QUIVANE_CHAMP(I.DistanceApresGroupe),
        QUIVANE_CHAMP(I.FinDispositif),
        QUIVANE_CHAMP(I.DiametreMaximalDispositif),
        QUIVANE_CHAMP(I.CarreRayonPupille),
        QUIVANE_CHAMP(S.PositionFoyer),
        QUIVANE_CHAMP(S.DecalageFoyer),
        QUIVANE_CHAMP(S.DecalageFoyerInitial),
        QUIVANE_CHAMP(S.DecalageFoyerPrecedent),
        QUIVANE_CHAMP(S.DistanceFoyerDioptre),
        QUIVANE_CHAMP(S.DistanceFoyerDioptrePrecedente),
        QUIVANE_CHAMP(S.DistanceAxeRayonFoyer),
        QUIVANE_CHAMP(S.XImage),
        QUIVANE_CHAMP(S.GrossissementAfocal),
        QUIVANE_CHAMP(S.RayonAiryImage),
        QUIVANE_CHAMP(S.FacteurAiry),
        QUIVANE_CHAMP(S.Eclairement),
        QUIVANE_CHAMP(S.HauteurImagePrincipale),
    };
    for (const TChampReel& reel : reels)
        if (!std::isfinite(reel.valeur))
        {
            champ = reel.nom;
            return true;
        }
    // The || stops at the first array holding a non-finite value, so champ names only that one;
    // when every value is finite the function returns false and champ keeps its old content.
    return QUIVANE_TABLEAU(I.CoefficientsAspheriquesLame) || QUIVANE_TABLEAU(I.CoefficientsAspheriquesLameProche) ||
           QUIVANE_TABLEAU(I.ImpactPrimaire) || QUIVANE_TABLEAU(Groupe.RayonGroupe) ||
           QUIVANE_TABLEAU(Groupe.DiametreGroupe) || QUIVANE_TABLEAU(Groupe.EpaisseurGroupe) ||
           QUIVANE_TABLEAU(Groupe.IndiceRougeGroupe) || QUIVANE_TABLEAU(Groupe.IndiceVertGroupe) ||
           QUIVANE_TABLEAU(Groupe.IndiceBleuGroupe) || QUIVANE_TABLEAU(Groupe.IndiceTraceGroupe) ||
           QUIVANE_TABLEAU(Groupe.SommetGroupe) || QUIVANE_TABLEAU(Groupe.CentreGroupe) ||
           QUIVANE_TABLEAU(Groupe.CarreDemiDiametreGroupe) || QUIVANE_TABLEAU(Dispositif.RayonDioptre) ||
           QUIVANE_TABLEAU(Dispositif.EpaisseurDioptre) || QUIVANE_TABLEAU(Dispositif.DiametreDioptre) ||
           QUIVANE_TABLEAU(Dispositif.IndiceRouge) || QUIVANE_TABLEAU(Dispositif.IndiceVert) ||
           QUIVANE_TABLEAU(Dispositif.IndiceBleu) || QUIVANE_TABLEAU(Dispositif.IndiceTrace) ||
           QUIVANE_TABLEAU(Dispositif.SommetDioptre) || QUIVANE_TABLEAU(Dispositif.CentreDioptre) ||
           QUIVANE_TABLEAU(Dispositif.CarreDemiDiametre);
}
