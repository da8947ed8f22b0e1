// The openers of the sheet's values, of the device title and of the off-axis distances.
#include "editing/OuvreSaisie.h"

#include "editing/OuvreCellules.h"
#include "editing/Ports.h"
#include "platform/Format.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

using T = TTypeInstrument;

// The forms in the column order of the code table below.
constexpr std::array<TTypeInstrument, 15> ColonnesFormes = {
    T::Newton,        T::Cassegrain,         T::RitcheyChretien, T::Gregory,
    T::Schmidt,       T::SchmidtCassegrain,  T::Maksutov,        T::MaksutovCassegrain,
    T::Schwarzschild, T::MaksutovNewton,     T::DallKirkham,     T::KlevtsovCassegrain,
    T::LurieHoughton, T::HoughtonCassegrain, T::SchmidtNewton};

using TLigneCodes = std::array<TCodeSaisie, 15>;

// The values whose code depends on the form; 0 where the form's sheet has no such value.
constexpr TLigneCodes CodesDiametreEntree = {
    SaisieDiametreEntreeNewton,   SaisieDiametreEntreeCassegrain,        SaisieDiametreEntreeRitchey,
    SaisieDiametreEntreeGregory,  SaisieDiametreEntreeSchmidt,           SaisieDiametreEntreeSchmidtCassegrain,
    SaisieDiametreEntreeSchmidt,  SaisieDiametreEntreeSchmidtCassegrain, SaisieDiametreEntreeSchwarzschild,
    SaisieDiametreEntreeSchmidt,  SaisieDiametreEntreeDallKirkham,       SaisieDiametreEntreeKlevtsov,
    SaisieDiametreEntreeHoughton, SaisieDiametreEntreeHoughton,          SaisieDiametreEntreeSchmidt};
// The Schmidt and SchmidtNewton columns give SaisieFocaleSchmidt, the same code the Schmidt column
// gives for the resultant focal, so both values open under one code for that form. The Maksutov
// and MaksutovNewton columns reuse the Newton code.
constexpr TLigneCodes CodesFocalePrimaire = {SaisieFocalePrimaireNewton,
                                             SaisieFocalePrimaireCassegrain,
                                             SaisieFocalePrimaireRitchey,
                                             SaisieFocalePrimaireGregory,
                                             SaisieFocaleSchmidt,
                                             SaisieFocalePrimaireSchmidtCassegrain,
                                             SaisieFocalePrimaireNewton,
                                             AucuneSaisie,
                                             SaisieFocalePrimaireSchwarzschild,
                                             SaisieFocalePrimaireNewton,
                                             SaisieFocalePrimaireDallKirkham,
                                             AucuneSaisie,
                                             AucuneSaisie,
                                             AucuneSaisie,
                                             SaisieFocaleSchmidt};
// The Newton-layout forms, Maksutov, Klevtsov and LurieHoughton have no resultant focal, so a
// request for it opens nothing on their sheets.
constexpr TLigneCodes CodesFocaleResultante = {AucuneSaisie,
                                               SaisieFocaleResultanteCassegrain,
                                               SaisieFocaleResultanteRitchey,
                                               SaisieFocaleResultanteGregory,
                                               SaisieFocaleSchmidt,
                                               SaisieFocaleResultanteSchmidtCassegrain,
                                               AucuneSaisie,
                                               SaisieFocaleResultanteMaksutovCassegrain,
                                               SaisieFocaleResultanteSchwarzschild,
                                               AucuneSaisie,
                                               SaisieFocaleResultanteDallKirkham,
                                               AucuneSaisie,
                                               AucuneSaisie,
                                               SaisieFocaleResultanteHoughtonCassegrain,
                                               SaisieFocaleResultanteSchmidtNewton};
// Only forms with a plate, meniscus or Klevtsov or Houghton layout carry this radius. The two
// Schmidt columns share one code and the three Maksutov columns share another.
constexpr TLigneCodes CodesRayonCourburePrimaire = {AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    SaisieRayonCourburePrimaireSchmidt,
                                                    SaisieRayonCourburePrimaireSchmidt,
                                                    SaisieRayonCourburePrimaireMaksutov,
                                                    SaisieRayonCourburePrimaireMaksutov,
                                                    AucuneSaisie,
                                                    SaisieRayonCourburePrimaireMaksutov,
                                                    AucuneSaisie,
                                                    SaisieRayonCourburePrimaireKlevtsov,
                                                    SaisieRayonCourburePrimaireHoughton,
                                                    SaisieRayonCourburePrimaireHoughton,
                                                    AucuneSaisie};
// The MaksutovCassegrain column reuses the Cassegrain code.
constexpr TLigneCodes CodesDegagementFoyer = {AucuneSaisie,
                                              SaisieDegagementFoyerCassegrain,
                                              SaisieDegagementFoyerRitchey,
                                              SaisieDegagementFoyerGregory,
                                              AucuneSaisie,
                                              SaisieDegagementFoyerSchmidtCassegrain,
                                              AucuneSaisie,
                                              SaisieDegagementFoyerCassegrain,
                                              AucuneSaisie,
                                              AucuneSaisie,
                                              SaisieDegagementFoyerDallKirkham,
                                              AucuneSaisie,
                                              AucuneSaisie,
                                              SaisieDegagementFoyerHoughtonCassegrain,
                                              AucuneSaisie};
// Only the Newton, RitcheyChretien and MaksutovCassegrain columns have a primary deformation
// field.
constexpr TLigneCodes CodesDeformationPrimaire = {SaisieDeformationPrimaireNewton,
                                                  AucuneSaisie,
                                                  SaisieDeformationPrimaireRitchey,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  SaisieDeformationPrimaireMaksutovCassegrain,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  AucuneSaisie};
// The KlevtsovCassegrain column gives SaisieDiametreLigneMiroir, so on that form the sheet's
// secondary diameter opens under the mirror-row code. The MaksutovCassegrain column reuses the
// SchmidtCassegrain code.
constexpr TLigneCodes CodesDiametreSecondaire = {SaisieDiametreSecondaireNewton,
                                                 SaisieDiametreSecondaireCassegrain,
                                                 SaisieDiametreSecondaireRitchey,
                                                 SaisieDiametreSecondaireGregory,
                                                 AucuneSaisie,
                                                 SaisieDiametreSecondaireSchmidtCassegrain,
                                                 AucuneSaisie,
                                                 SaisieDiametreSecondaireSchmidtCassegrain,
                                                 SaisieDiametreSecondaireSchwarzschild,
                                                 SaisieDiametreSecondaireNewton,
                                                 SaisieDiametreSecondaireDallKirkham,
                                                 SaisieDiametreLigneMiroir,
                                                 SaisieDiametreSecondaireHoughton,
                                                 SaisieDiametreSecondaireHoughtonCassegrain,
                                                 SaisieDiametreSecondaireSchmidtNewton};
// Only four forms show this distance: Newton, MaksutovNewton (on the Newton code), LurieHoughton
// and SchmidtNewton. None of them has a focus clearance in the table above, which lets both values
// share one cell.
constexpr TLigneCodes CodesDistanceSecondaireFoyer = {SaisieDistanceSecondaireFoyerNewton,
                                                      AucuneSaisie,
                                                      AucuneSaisie,
                                                      AucuneSaisie,
                                                      AucuneSaisie,
                                                      AucuneSaisie,
                                                      AucuneSaisie,
                                                      AucuneSaisie,
                                                      AucuneSaisie,
                                                      SaisieDistanceSecondaireFoyerNewton,
                                                      AucuneSaisie,
                                                      AucuneSaisie,
                                                      SaisieDistanceSecondaireFoyerHoughton,
                                                      AucuneSaisie,
                                                      SaisieDistanceSecondaireFoyerSchmidtNewton};
// The Cassegrain-type forms and Klevtsov carry a central hole; MaksutovCassegrain reuses the
// SchmidtCassegrain code.
constexpr TLigneCodes CodesDiametreTrouCentral = {AucuneSaisie,
                                                  SaisieDiametreTrouCentralCassegrain,
                                                  SaisieDiametreTrouCentralRitchey,
                                                  SaisieDiametreTrouCentralGregory,
                                                  AucuneSaisie,
                                                  SaisieDiametreTrouCentralSchmidtCassegrain,
                                                  AucuneSaisie,
                                                  SaisieDiametreTrouCentralSchmidtCassegrain,
                                                  AucuneSaisie,
                                                  AucuneSaisie,
                                                  SaisieDiametreTrouCentralDallKirkham,
                                                  SaisieDiametreTrouCentralKlevtsov,
                                                  AucuneSaisie,
                                                  SaisieDiametreTrouCentralHoughtonCassegrain,
                                                  AucuneSaisie};
// The first secondary coefficient exists on RitcheyChretien and MaksutovCassegrain only; the
// second is handled by CodeSiForme for RitcheyChretien alone.
constexpr TLigneCodes CodesDeformationSecondaire = {AucuneSaisie,
                                                    AucuneSaisie,
                                                    SaisieDeformationSecondaireRitchey,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    SaisieDeformationSecondaireMaksutovCassegrain,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie,
                                                    AucuneSaisie};
// Every column has a primary thickness, so this value never yields AucuneSaisie for a form in
// ColonnesFormes.
constexpr TLigneCodes CodesEpaisseurPrimaire = {
    SaisieEpaisseurPrimaireNewton,   SaisieEpaisseurPrimaireCassegrain,        SaisieEpaisseurPrimaireRitchey,
    SaisieEpaisseurPrimaireGregory,  SaisieEpaisseurPrimaireSchmidt,           SaisieEpaisseurPrimaireSchmidtCassegrain,
    SaisieEpaisseurPrimaireSchmidt,  SaisieEpaisseurPrimaireSchmidtCassegrain, SaisieEpaisseurPrimaireSchwarzschild,
    SaisieEpaisseurPrimaireSchmidt,  SaisieEpaisseurPrimaireDallKirkham,       SaisieEpaisseurPrimaireKlevtsov,
    SaisieEpaisseurPrimaireHoughton, SaisieEpaisseurPrimaireHoughton,          SaisieEpaisseurPrimaireSchmidtNewton};
// The plate-only Schmidt and Maksutov forms and Klevtsov have no secondary thickness.
constexpr TLigneCodes CodesEpaisseurSecondaire = {SaisieEpaisseurSecondaireNewton,
                                                  SaisieEpaisseurSecondaireCassegrain,
                                                  SaisieEpaisseurSecondaireRitchey,
                                                  SaisieEpaisseurSecondaireGregory,
                                                  AucuneSaisie,
                                                  SaisieEpaisseurSecondaireSchmidtCassegrain,
                                                  AucuneSaisie,
                                                  SaisieEpaisseurSecondaireSchmidtCassegrain,
                                                  SaisieEpaisseurSecondaireSchwarzschild,
                                                  SaisieEpaisseurSecondaireNewton,
                                                  SaisieEpaisseurSecondaireDallKirkham,
                                                  AucuneSaisie,
                                                  SaisieEpaisseurSecondaireHoughton,
                                                  SaisieEpaisseurSecondaireHoughtonCassegrain,
                                                  SaisieEpaisseurSecondaireSchmidtNewton};
// Only the three Maksutov forms, sharing one code, and Klevtsov have this distance.
constexpr TLigneCodes CodesDistanceDiaphragmeMiroir = {AucuneSaisie,
                                                       AucuneSaisie,
                                                       AucuneSaisie,
                                                       AucuneSaisie,
                                                       AucuneSaisie,
                                                       AucuneSaisie,
                                                       SaisieDistanceDiaphragmeMiroirMaksutov,
                                                       SaisieDistanceDiaphragmeMiroirMaksutov,
                                                       AucuneSaisie,
                                                       SaisieDistanceDiaphragmeMiroirMaksutov,
                                                       AucuneSaisie,
                                                       SaisieDistanceDiaphragmeMiroirKlevtsov,
                                                       AucuneSaisie,
                                                       AucuneSaisie,
                                                       AucuneSaisie};

// Finds the form's column by a linear search of ColonnesFormes and returns the code in that
// column. For example, Gregory is column 3, so CodesDiametreEntree gives
// SaisieDiametreEntreeGregory.
TCodeSaisie CodeParForme(const TLigneCodes& codes, TTypeInstrument forme)
{
    for (std::size_t k = 0; k < ColonnesFormes.size(); ++k)
        if (ColonnesFormes[k] == forme)
            return codes[k];
    // Forms outside the 15 columns, such as Aucun and Lunette, get no code, so no sheet value
    // opens for them.
    return AucuneSaisie;
}

// A code that does not depend on the form, for the forms whose sheet shows the value.
TCodeSaisie CodeSiForme(TCodeSaisie code, std::initializer_list<TTypeInstrument> formes, TTypeInstrument forme)
{
    return std::find(formes.begin(), formes.end(), forme) != formes.end() ? code : AucuneSaisie;
}

// How an opener clears the way before it opens.
enum class TPreparation
{
    CacheCadreEtLignes, // the lens-row frame and the row images, nothing refreshed
    CacheCadre, // the lens-row frame only
    FermeCadres // every editing frame closed and the view refreshed, then the row images hidden
};

// The settings Ouverture fills and Ouvre applies. Ouverture builds it by brace initialisation in
// field order, so reordering the fields would silently shift every case.
struct TOuverture
{
    // Stored as ValeurAvantSaisie, the value the edit starts from.
    double Valeur = 0;
    // The text the box opens on; an empty text opens an empty box.
    std::string Texte;
    // The largest number of characters the box accepts.
    int LongueurMax = 0;
    // The hint: it goes to the limit text, the box and the status bar, and an empty hint clears
    // all three.
    std::string Conseil;
    TContexteAide Aide = TContexteAide::Aucun; // Aucun: the help context set before stays
    // Index into EtatFiche.MiseEnPage.CaseValeur that gives the rectangle the box is laid on.
    int Case = 0;
    bool Active = false; // the box is enabled again
    bool Blanche = false; // the box is made white; the others keep the colour the sheet click gave
    // When set and EtatSaisie.SaisieSansFocus is raised, the box opens without focus; only the two
    // entrance diameters and the Houghton mirror diameter set it.
    bool SansFocusPossible = false;
    int Retrait = 0; // pixels taken off the right for the spin arrows drawn there
};

// The spin arrows at the right of the plate coefficient.
constexpr int LargeurSpinup = 13;

std::string Nombre(int n)
{
    return std::to_string(n);
}

// The limit is written as thousands of millimetres followed by metres: a limit of 50 gives
// "...50.000 mm (50m)".
std::string ConseilLongueur(const std::string& debut, int limite)
{
    return debut + Nombre(limite) + ".000 mm" + " (" + Nombre(limite) + "m)";
}

// Always the 50 m limit, whatever the form.
std::string ConseilDiametre()
{
    return "Le diamètre doit être inférieur à " + Nombre(50) + ".000 mm (" + Nombre(50) + "m)";
}

// A limit of 5 gives "Cette épaisseur doit être inférieure à 5.000 mm (5m)".
std::string ConseilEpaisseur(int limite)
{
    return "Cette épaisseur doit être inférieure à " + Nombre(limite) + ".000 mm (" + Nombre(limite) + "m)";
}

// In extended precision, as the typed values are rounded: 123.45 is a little above the half and gives 123.5.
double ArrondiDixieme(double valeur)
{
    // Under the default rounding mode, nearbyint sends an exact tie to the even neighbour: 0.25
    // gives 2.5, which rounds to 2, so the result is 0.2.
    return static_cast<double>(std::nearbyint(static_cast<long double>(valeur) * 10) / 10);
}

std::string TexteSaufAuDela(double valeur, double seuil, const char* motif)
{
    // A value whose magnitude passes the threshold opens an empty box, while a value equal to the
    // threshold is still formatted.
    return std::abs(valeur) > seuil ? std::string() : FormateNombre(valeur, motif);
}

void CacheLignes()
{
    // Hides both row highlight images: the plain row and the active mirror row.
    EtatFiche.Controles.Ligne.Visible = false;
    EtatFiche.Controles.LigneMiroirActive.Visible = false;
}

void MontreConseil(const std::string& conseil)
{
    // The hint is written to three places so that the limit text, the box and the status bar
    // always agree.
    EtatSaisie.TexteLimiteSaisie = conseil;
    EtatSaisie.Saisie.Conseil = conseil;
    PortsEdition.AfficheStatut(conseil);
}

void FixeAide(TContexteAide contexte)
{
    // The help context is set on the box and through the port together, so both keep the same
    // context.
    EtatSaisie.Saisie.ContexteAide = contexte;
    PortsEdition.FixeContexteAide(contexte);
}

// Clears the way before a value opens. Closing the frames refreshes the view, which may open a field itself: the
// value is read after it.
void Prepare(TPreparation preparation)
{
    switch (preparation)
    {
    case TPreparation::CacheCadreEtLignes:
        // Only the lens-row frame flag is dropped. Nothing is refreshed, so the state the sheet
        // click left stays as it is.
        EtatSaisie.CadreDioptre = false;
        CacheLignes();
        break;
    case TPreparation::CacheCadre: EtatSaisie.CadreDioptre = false; break;
    case TPreparation::FermeCadres:
        // The refresh comes first because it may open a field itself. The row images are hidden
        // after it so that they end hidden whatever the refresh drew.
        PortsEdition.FermeCadresEtRafraichit();
        CacheLignes();
        break;
    }
}

// Only the entrance diameter and the two mirror diameters avoid closing the frames. The return
// after the switch covers a value outside the enumeration.
TPreparation PreparationDe(TValeurFiche valeur)
{
    switch (valeur)
    {
    // These two are also the only values that reactivate the box, whiten it and may open without
    // focus, and they are the ones that skip the refresh.
    case TValeurFiche::DiametreEntree:
    case TValeurFiche::DiametreMiroirHoughton: return TPreparation::CacheCadreEtLignes;
    // The mirror diameter keeps the row images shown and hides only the lens-row frame.
    case TValeurFiche::DiametreMiroir: return TPreparation::CacheCadre;
    case TValeurFiche::FocalePrimaire:
    case TValeurFiche::FocaleResultante:
    case TValeurFiche::RayonCourburePrimaire:
    case TValeurFiche::DegagementFoyer:
    case TValeurFiche::CoefficientDeformationPrimaire:
    case TValeurFiche::DiametreSecondaire:
    case TValeurFiche::DistanceSecondaireFoyer:
    case TValeurFiche::DiametreTrouCentral:
    case TValeurFiche::CoefficientDeformationSecondaire:
    case TValeurFiche::CoefficientDeformationSecondaire2:
    case TValeurFiche::EpaisseurPrimaire:
    case TValeurFiche::EpaisseurSecondaire:
    case TValeurFiche::EpaisseurLame:
    case TValeurFiche::DistanceLameMiroir:
    case TValeurFiche::CoefficientK:
    case TValeurFiche::CoefficientDeformationLame:
    case TValeurFiche::DiametreMenisque:
    case TValeurFiche::RayonMenisque1:
    case TValeurFiche::RayonMenisque2:
    case TValeurFiche::DistanceDiaphragmeMiroir: return TPreparation::FermeCadres;
    }
    return TPreparation::FermeCadres;
}

// The common steps of every sheet value once the way is clear.
void Ouvre(TCodeSaisie code, const TOuverture& o, TImageSaisie image, const TCase& rectangle)
{
    // The field code and the starting value are stored before the box changes, so whatever reads
    // them while it opens sees the new field.
    EtatSaisie.CodeSaisie = code;
    EtatSaisie.ValeurAvantSaisie = o.Valeur;
    TBoiteSaisie& boite = EtatSaisie.Saisie;
    // Active and Blanche are only ever raised here. A false leaves the box's enabled state and
    // colour as they were before.
    if (o.Active)
        boite.Active = true;
    if (o.Blanche)
        boite.Couleur = 0xFFFFFF;
    boite.Hauteur = 18;
    EtatSaisie.OuvreSurTexte(o.Texte);
    boite.LongueurMax = o.LongueurMax;
    MontreConseil(o.Conseil);
    boite.Image = image;
    boite.Gauche = rectangle.Left;
    boite.Haut = rectangle.Top;
    // The box width is the cell width less the inset: a 100-pixel cell with LargeurSpinup gives
    // 87, which leaves the spin arrows uncovered.
    boite.Largeur = rectangle.Right - rectangle.Left - o.Retrait;
    boite.Visible = true;
    // This also hides the wavelength list, so opening a value closes any list left open.
    ActiveEditionSaisie();
    if (o.Aide != TContexteAide::Aucun)
        FixeAide(o.Aide);
    boite.ToutSelectionne = true;
    // SaisieSansFocus is consumed once. The next opening that allows it takes focus again, and
    // openings without SansFocusPossible always take focus and leave the flag raised.
    if (o.SansFocusPossible && EtatSaisie.SaisieSansFocus)
    {
        EtatSaisie.SaisieSansFocus = false;
        boite.Focus = false;
    }
    else
    {
        boite.Focus = true;
    }
    // The box is shown last, once every field of it is set.
    PortsEdition.MontreSaisie();
}

// The limit feeds only the focal hint: 100 m for the Newton-layout forms and 50 m for every other
// form. The return after the switch covers a value outside the enumeration.
int LimiteFocalePrimaire(TTypeInstrument forme)
{
    switch (forme)
    {
    case T::Newton:
    case T::Schmidt:
    case T::Maksutov:
    case T::MaksutovNewton:
    case T::SchmidtNewton: return 100;
    case T::Aucun:
    case T::Cassegrain:
    case T::RitcheyChretien:
    case T::Gregory:
    case T::SchmidtCassegrain:
    case T::MaksutovCassegrain:
    case T::Lunette:
    case T::Schwarzschild:
    case T::DallKirkham:
    case T::KlevtsovCassegrain:
    case T::LurieHoughton:
    case T::HoughtonCassegrain: return 50;
    }
    return 50;
}

// What each value shows and how its box is laid out.
TOuverture Ouverture(TValeurFiche valeur)
{
    // Each case fills the settings in field order: value, text, maximum length, hint, help, cell,
    // active, white, no-focus and right inset.
    const TInstrument& in = Instrument;
    TOuverture o;
    switch (valeur)
    {
    // The starting value is rounded to a tenth because the text shows one decimal, so the value
    // compared after editing matches what the box showed: 123.45 gives 123.5 for both.
    case TValeurFiche::DiametreEntree:
        o = {ArrondiDixieme(in.DiametreEntree),
             TexteLongueurFiche(in.DiametreEntree),
             5,
             ConseilDiametre(),
             TContexteAide::ValeursInstrument,
             CaseDiametreEntree,
             true,
             true,
             true,
             0};
        break;
    // This reads the same mirror diameter and lays the box on the same cell as DiametreMiroir. It
    // differs only in reactivating and whitening the box and allowing no focus.
    case TValeurFiche::DiametreMiroirHoughton:
        o = {ArrondiDixieme(in.DiametreMiroir),
             TexteLongueurFiche(in.DiametreMiroir),
             5,
             ConseilDiametre(),
             TContexteAide::ValeursInstrument,
             CaseDiametreMiroir,
             true,
             true,
             true,
             0};
        break;
    // Only these three diameters round their starting value; every other value keeps full
    // precision while its text shows fewer decimals.
    case TValeurFiche::DiametreMiroir:
        o = {ArrondiDixieme(in.DiametreMiroir),
             TexteLongueurFiche(in.DiametreMiroir),
             5,
             ConseilDiametre(),
             TContexteAide::ValeursInstrument,
             CaseDiametreMiroir,
             false,
             false,
             false,
             0};
        break;
    // With help Aucun, the context set before stays. The hint limit depends on the form: Newton
    // gives "...100.000 mm (100m)".
    case TValeurFiche::FocalePrimaire:
        o = {in.FocalePrimaire,
             TexteLongueurFiche(in.FocalePrimaire),
             6,
             ConseilLongueur("La distance focale doit être inférieure à ", LimiteFocalePrimaire(in.TypeInstrument)),
             TContexteAide::Aucun,
             CaseFocalePrimaire,
             false,
             false,
             false,
             0};
        break;
    case TValeurFiche::FocaleResultante:
        o = {in.FocaleResultante,
             TexteLongueurFiche(in.FocaleResultante),
             6,
             ConseilLongueur("La distance focale résultante doit être inférieure à ", 100),
             TContexteAide::Aucun,
             CaseFocaleResultante,
             false,
             false,
             false,
             0};
        break;
    case TValeurFiche::RayonCourburePrimaire:
        o = {in.RayonCourburePrimaire,
             TexteLongueurFiche(in.RayonCourburePrimaire),
             6,
             ConseilLongueur("Le rayon de courbure doit être inférieur à ", 200),
             TContexteAide::Aucun,
             CaseRayonCourburePrimaire,
             false,
             false,
             false,
             0};
        break;
    // A clearance beyond SeuilDegagementNonSaisi opens empty. The hint limit of 1 gives "...1.000
    // mm (1m)".
    case TValeurFiche::DegagementFoyer:
        o = {in.DegagementFoyer,
             TexteSaufAuDela(in.DegagementFoyer, SeuilDegagementNonSaisi, "#0.#"),
             6,
             ConseilLongueur("Le dégagement doit être inférieur à ", 1),
             TContexteAide::ValeursInstrument,
             CaseDegagementFoyer,
             false,
             false,
             false,
             0};
        break;
    // This value shows up to three decimals within six characters; beyond
    // SeuilCoefficientACalculer the box opens empty.
    case TValeurFiche::CoefficientDeformationPrimaire:
        o = {in.CoefficientDeformationPrimaire,
             TexteSaufAuDela(in.CoefficientDeformationPrimaire, SeuilCoefficientACalculer, "#0.###"),
             6,
             "Coefficient de déformation du miroir primaire, il doit doit être compris entre + et - " + Nombre(999),
             TContexteAide::CoefficientsDeformation,
             CaseCoefficientDeformationPrimaire,
             false,
             false,
             false,
             0};
        break;
    case TValeurFiche::DiametreSecondaire:
    {
        // Newton and MaksutovNewton name the flat mirror's short side in the hint; the limit is 5
        // m either way.
        const bool plan = in.TypeInstrument == T::Newton || in.TypeInstrument == T::MaksutovNewton;
        o = {in.DiametreSecondaire,
             TexteLongueurFiche(in.DiametreSecondaire),
             5,
             ConseilLongueur(plan ? "Le petit côté du miroir plan doit être inférieur à "
                                  : "Le diamètre du miroir secondaire doit être inférieur à ",
                             5),
             TContexteAide::ValeursInstrument,
             CaseDiametreSecondaire,
             false,
             false,
             false,
             0};
        break;
    }
    // A zero coefficient opens an empty box rather than "0". The right inset keeps the box clear
    // of the spin arrows drawn beside it.
    case TValeurFiche::CoefficientDeformationLame:
        o = {in.CoefficientDeformationLame,
             in.CoefficientDeformationLame == 0 ? std::string() : FormateNombre(in.CoefficientDeformationLame, "0.###"),
             5,
             "Le coefficient de déformation de la lame doit être inférieur à 10",
             TContexteAide::CoefficientsDeformation,
             CaseCoefficientDeformationLame,
             false,
             false,
             false,
             LargeurSpinup};
        break;
    // This distance uses the focus clearance's cell. That is possible because no form has codes
    // for both values.
    case TValeurFiche::DistanceSecondaireFoyer:
        o = {in.DistanceSecondaireFoyer,
             TexteLongueurFiche(in.DistanceSecondaireFoyer),
             5,
             "Cette distance doit être inférieure à la distance focale",
             TContexteAide::ValeursInstrument,
             CaseDegagementFoyer,
             false,
             false,
             false,
             0};
        break;
    case TValeurFiche::DiametreTrouCentral:
        o = {in.DiametreTrouCentral,
             TexteLongueurFiche(in.DiametreTrouCentral),
             5,
             "Ce diamètre doit être inférieur au diamètre du miroir primaire",
             TContexteAide::ValeursInstrument,
             CaseDiametreTrouCentral,
             false,
             false,
             false,
             0};
        break;
    // Eight characters leave room for a sign and four decimals.
    case TValeurFiche::CoefficientDeformationSecondaire:
        o = {in.CoefficientDeformationSecondaire,
             TexteSaufAuDela(in.CoefficientDeformationSecondaire, SeuilCoefficientACalculer, "#0.####"),
             8,
             "Premier coefficient de déformation du miroir secondaire, il doit être compris entre + et - " +
                 Nombre(999),
             TContexteAide::ValeursInstrument,
             CaseCoefficientDeformationSecondaire,
             false,
             false,
             false,
             0};
        break;
    // Only RitcheyChretien gives this second coefficient a code.
    case TValeurFiche::CoefficientDeformationSecondaire2:
        o = {in.CoefficientDeformationSecondaire2,
             TexteSaufAuDela(in.CoefficientDeformationSecondaire2, SeuilCoefficientACalculer, "#0.####"),
             8,
             "Deuxième coefficient de déformation du miroir secondaire, il doit être compris entre + et - " +
                 Nombre(999),
             TContexteAide::ValeursInstrument,
             CaseCoefficientDeformationSecondaire2,
             false,
             false,
             false,
             0};
        break;
    // The primary thickness accepts four characters and is limited to 5 m in the hint, while the
    // secondary accepts three and is limited to 1 m.
    case TValeurFiche::EpaisseurPrimaire:
        o = {in.EpaisseurPrimaire,
             TexteLongueurFiche(in.EpaisseurPrimaire),
             4,
             ConseilEpaisseur(5),
             TContexteAide::ValeursInstrument,
             CaseEpaisseurPrimaire,
             false,
             false,
             false,
             0};
        break;
    case TValeurFiche::EpaisseurSecondaire:
        o = {in.EpaisseurSecondaire,
             TexteLongueurFiche(in.EpaisseurSecondaire),
             3,
             ConseilEpaisseur(1),
             TContexteAide::ValeursInstrument,
             CaseEpaisseurSecondaire,
             false,
             false,
             false,
             0};
        break;
    // The plate thickness, the plate-to-mirror distance and the diaphragm distance have an empty
    // hint, which clears the status bar, and they whiten the box.
    case TValeurFiche::EpaisseurLame:
        o = {in.EpaisseurLame,
             TexteLongueurFiche(in.EpaisseurLame),
             6,
             "",
             TContexteAide::ValeursInstrument,
             CaseEpaisseurLame,
             false,
             true,
             false,
             0};
        break;
    case TValeurFiche::DistanceLameMiroir:
        o = {in.DistanceLameMiroir,
             TexteLongueurFiche(in.DistanceLameMiroir),
             6,
             "",
             TContexteAide::ValeursInstrument,
             CaseDistanceLameMiroir,
             false,
             true,
             false,
             0};
        break;
    case TValeurFiche::DistanceDiaphragmeMiroir:
        o = {in.DistanceDiaphragmeMiroir,
             TexteLongueurFiche(in.DistanceDiaphragmeMiroir),
             6,
             "",
             TContexteAide::ValeursInstrument,
             CaseDistanceDiaphragmeMiroir,
             false,
             true,
             false,
             0};
        break;
    // Unlike the plate deformation coefficient, a zero K is not turned into an empty text.
    case TValeurFiche::CoefficientK:
        o = {in.CoefficientK,
             FormateNombre(in.CoefficientK, "0.#"),
             3,
             "",
             TContexteAide::CoefficientsDeformation,
             CaseCoefficientK,
             false,
             false,
             false,
             0};
        break;
    // Both meniscus radii leave the help context as it was.
    case TValeurFiche::RayonMenisque1:
        o = {in.RayonMenisque1,
             TexteLongueurFiche(in.RayonMenisque1),
             6,
             "Ce rayon de courbure de la lame doit être inférieur à 200.000mm (200m)",
             TContexteAide::Aucun,
             CaseRayonMenisque1,
             false,
             false,
             false,
             0};
        break;
    case TValeurFiche::RayonMenisque2:
        o = {in.RayonMenisque2,
             TexteLongueurFiche(in.RayonMenisque2),
             6,
             "Ce rayon de courbure de la lame doit être inférieur à 200.000mm (200m)",
             TContexteAide::Aucun,
             CaseRayonMenisque2,
             false,
             false,
             false,
             0};
        break;
    // This hint gives the same 50 m limit as ConseilDiametre, written without a space before "mm".
    case TValeurFiche::DiametreMenisque:
        o = {in.DiametreMenisque,
             TexteLongueurFiche(in.DiametreMenisque),
             5,
             "Ce diamètre doit être inférieur à " + Nombre(50) + ".000mm (" + Nombre(50) + "m)",
             TContexteAide::ValeursInstrument,
             CaseDiametreMenisque,
             false,
             false,
             false,
             0};
        break;
    }
    // A value with no case returns the default settings: cell 0, empty text and length 0.
    return o;
}

// These three values lay the box over the Schmidt table image; every other value lays it over the
// window.
bool SurTableauSchmidt(TValeurFiche valeur)
{
    return valeur == TValeurFiche::RayonMenisque1 || valeur == TValeurFiche::RayonMenisque2 ||
           valeur == TValeurFiche::DiametreMenisque;
}

// The off-axis distances: below 1 with two decimals, from 10 on none, one between.
std::string TexteDistanceAxe(double valeur)
{
    // Negative values also take two decimals. For example, 0.5 uses "0.##", 3.25 uses "0.#", and
    // 12.3 uses "0", showing 12; exactly 1 takes one decimal.
    return FormateNombre(valeur, valeur < 1 ? "0.##" : valeur >= 10 ? "0" : "0.#");
}

// The box sits at a fixed place, one pixel in, 15 high, with five characters and an empty hint.
// The caller sets the help and shows the box afterwards, so the help is in place before the box
// appears.
void OuvreDistanceAxe(TCodeSaisie code, double valeur, const std::string& texte, int largeur)
{
    EtatSaisie.CodeSaisie = code;
    EtatSaisie.ValeurAvantSaisie = valeur;
    TBoiteSaisie& boite = EtatSaisie.Saisie;
    boite.Image = TImageSaisie::BoxDistance;
    boite.Gauche = 1;
    boite.Haut = 1;
    boite.Largeur = largeur;
    boite.Hauteur = 15;
    boite.LongueurMax = 5;
    EtatSaisie.OuvreSurTexte(texte);
    MontreConseil("");
    boite.Visible = true;
    ActiveEditionSaisie();
    boite.ToutSelectionne = true;
    boite.Focus = true;
}

} // namespace

// A zero length opens an empty box; any other value is shown with at most one decimal.
std::string TexteLongueurFiche(double valeur)
{
    return valeur == 0 ? std::string() : FormateNombre(valeur, "#0.#");
}

// Maps a sheet value and a form to its field code, or to AucuneSaisie when that form's sheet lacks
// the value. For example, DiametreMiroir on Cassegrain is missing from the list and gives none,
// while RayonMenisque1 on MaksutovCassegrain has a code although DiametreMenisque there has none.
TCodeSaisie CodeValeurFiche(TValeurFiche valeur, TTypeInstrument forme)
{
    const auto maksutov = {T::Maksutov, T::MaksutovCassegrain, T::MaksutovNewton};
    const auto lames = {T::Schmidt,        T::SchmidtCassegrain, T::Maksutov, T::MaksutovCassegrain,
                        T::MaksutovNewton, T::SchmidtNewton};
    switch (valeur)
    {
    case TValeurFiche::DiametreEntree: return CodeParForme(CodesDiametreEntree, forme);
    case TValeurFiche::DiametreMiroir:
        return CodeSiForme(SaisieDiametreMiroir, {T::Schmidt, T::Maksutov, T::MaksutovNewton, T::SchmidtNewton}, forme);
    case TValeurFiche::DiametreMiroirHoughton:
        return CodeSiForme(SaisieDiametreMiroirHoughton, {T::LurieHoughton}, forme);
    case TValeurFiche::FocalePrimaire: return CodeParForme(CodesFocalePrimaire, forme);
    case TValeurFiche::FocaleResultante: return CodeParForme(CodesFocaleResultante, forme);
    case TValeurFiche::RayonCourburePrimaire: return CodeParForme(CodesRayonCourburePrimaire, forme);
    case TValeurFiche::DegagementFoyer: return CodeParForme(CodesDegagementFoyer, forme);
    case TValeurFiche::CoefficientDeformationPrimaire: return CodeParForme(CodesDeformationPrimaire, forme);
    case TValeurFiche::DiametreSecondaire: return CodeParForme(CodesDiametreSecondaire, forme);
    case TValeurFiche::DistanceSecondaireFoyer: return CodeParForme(CodesDistanceSecondaireFoyer, forme);
    case TValeurFiche::DiametreTrouCentral: return CodeParForme(CodesDiametreTrouCentral, forme);
    case TValeurFiche::CoefficientDeformationSecondaire: return CodeParForme(CodesDeformationSecondaire, forme);
    case TValeurFiche::CoefficientDeformationSecondaire2:
        return CodeSiForme(SaisieDeformationSecondaire2, {T::RitcheyChretien}, forme);
    case TValeurFiche::EpaisseurPrimaire: return CodeParForme(CodesEpaisseurPrimaire, forme);
    case TValeurFiche::EpaisseurSecondaire: return CodeParForme(CodesEpaisseurSecondaire, forme);
    case TValeurFiche::EpaisseurLame: return CodeSiForme(SaisieEpaisseurLame, lames, forme);
    case TValeurFiche::DistanceLameMiroir: return CodeSiForme(SaisieDistanceLameMiroir, lames, forme);
    case TValeurFiche::CoefficientK: return CodeSiForme(SaisieCoefficientK, {T::Schmidt}, forme);
    case TValeurFiche::CoefficientDeformationLame:
        return CodeSiForme(SaisieDeformationLame, {T::Schmidt, T::SchmidtCassegrain, T::SchmidtNewton}, forme);
    case TValeurFiche::DiametreMenisque:
        return CodeSiForme(SaisieDiametreMenisque, {T::Maksutov, T::MaksutovNewton}, forme);
    case TValeurFiche::RayonMenisque1: return CodeSiForme(SaisieRayonMenisque1, maksutov, forme);
    case TValeurFiche::RayonMenisque2: return CodeSiForme(SaisieRayonMenisque2, maksutov, forme);
    case TValeurFiche::DistanceDiaphragmeMiroir: return CodeParForme(CodesDistanceDiaphragmeMiroir, forme);
    }
    // Reached only for a value outside the enumeration.
    return AucuneSaisie;
}

void OuvreValeurFiche(TValeurFiche valeur)
{
    // The code is checked before anything is closed, so a value the form lacks leaves the sheet
    // untouched.
    const TCodeSaisie code = CodeValeurFiche(valeur, Instrument.TypeInstrument);
    if (code == AucuneSaisie)
        return;
    // The entrance diameter does not open while the lens frame is open, and nothing is closed in
    // that case.
    if (valeur == TValeurFiche::DiametreEntree && EtatSaisie.CadreLentille)
        return;
    Prepare(PreparationDe(valeur));
    // The settings are read after the preparation, because closing the frames may refresh the view
    // and change what is shown.
    const TOuverture o = Ouverture(valeur);
    // The primary focal is also kept apart before the edit, alongside the generic starting value.
    if (valeur == TValeurFiche::FocalePrimaire)
        EtatSaisie.FocalePrimaireAvantSaisie = Instrument.FocalePrimaire;
    // Opening the secondary diameter resets the refusal-message flag, so a refusal can be shown
    // again during this edit.
    if (valeur == TValeurFiche::DiametreSecondaire)
        EtatSaisie.MessageRefusAffiche = false;
    const TImageSaisie image = SurTableauSchmidt(valeur) ? TImageSaisie::TableauSchmidt : TImageSaisie::Fenetre;
    // The settings' cell index picks the rectangle from the layout's value cells.
    Ouvre(code, o, image, EtatFiche.MiseEnPage.CaseValeur[static_cast<std::size_t>(o.Case)]);
}

// Named openers for some values. Each goes through OuvreValeurFiche, so a form lacking the value
// opens nothing.
void OuvreSaisieDiametreEntree()
{
    OuvreValeurFiche(TValeurFiche::DiametreEntree);
}
void OuvreSaisieFocaleResultante()
{
    OuvreValeurFiche(TValeurFiche::FocaleResultante);
}
void OuvreSaisieDiametreSecondaire()
{
    OuvreValeurFiche(TValeurFiche::DiametreSecondaire);
}
void OuvreSaisieEpaisseurPrimaire()
{
    OuvreValeurFiche(TValeurFiche::EpaisseurPrimaire);
}
void OuvreSaisieEpaisseurSecondaire()
{
    OuvreValeurFiche(TValeurFiche::EpaisseurSecondaire);
}
void OuvreSaisieCoefficientDeformationLame()
{
    OuvreValeurFiche(TValeurFiche::CoefficientDeformationLame);
}

// The title opener also hides the Schmidt row. The starting text is kept without blanks while the
// box opens on the title as stored, so the edit is compared on trimmed text. The limit is 90
// characters.
void OuvreSaisieTitreDispositif()
{
    PortsEdition.FermeCadresEtRafraichit();
    CacheLignes();
    EtatFiche.Controles.LigneSchmidt.Visible = false;
    EtatSaisie.CodeSaisie = SaisieTitreDispositif;
    const std::string& titre = Dispositif.TitreDispositif;
    EtatSaisie.TexteAvantSaisie = SansBlancs(titre);
    TBoiteSaisie& boite = EtatSaisie.Saisie;
    boite.Hauteur = 18;
    EtatSaisie.OuvreSurTexte(titre);
    boite.LongueurMax = 90;
    MontreConseil("Texte libre de 90 caractères maximum");
    const TCase& rectangle = EtatFiche.MiseEnPage.CaseTitreDispositif;
    boite.Image = TImageSaisie::Fenetre;
    boite.Gauche = rectangle.Left;
    boite.Haut = rectangle.Top;
    boite.Largeur = rectangle.Right - rectangle.Left;
    boite.Visible = true;
    ActiveEditionSaisie();
    FixeAide(TContexteAide::CellulesDispositif);
    boite.ToutSelectionne = true;
    boite.Focus = true;
    PortsEdition.MontreSaisie();
}

// This box is 30 pixels wide and its text ends with a space and a quote mark. The help is set only
// in the single-star view, or in the instrument view for the Maksutov form; otherwise the context
// set before stays.
void OuvreSaisieDistanceAxeEtoile()
{
    PortsEdition.FermeCadresEtRafraichit();
    const double valeur = Reglages.DistanceAxeEtoile;
    OuvreDistanceAxe(SaisieDistanceAxeEtoile, valeur, TexteDistanceAxe(valeur) + " '", 30);
    if (PortsEdition.VueCourante() == TVue::EtoileUnique)
        FixeAide(TContexteAide::VueEtoileUnique);
    else if (PortsEdition.VueCourante() == TVue::Instrument && Instrument.TypeInstrument == T::Maksutov)
        FixeAide(TContexteAide::VueInstrument);
    PortsEdition.MontreSaisie();
}

// This box is 37 pixels wide with no suffix, and its help is always the device view.
void OuvreSaisieDistanceAxeImage()
{
    PortsEdition.FermeCadresEtRafraichit();
    const double valeur = Reglages.DistanceAxeImage;
    OuvreDistanceAxe(SaisieDistanceAxeImage, valeur, TexteDistanceAxe(valeur), 37);
    FixeAide(TContexteAide::VueDispositif);
    PortsEdition.MontreSaisie();
}

// Copy and Cut are always enabled and Paste only when the clipboard holds text. Hiding the
// wavelength list keeps the list and the entry box from being open together.
void ActiveEditionSaisie()
{
    PortsEdition.ActiveCommande(TCommandeEdition::Copier, true);
    PortsEdition.ActiveCommande(TCommandeEdition::Couper, true);
    PortsEdition.ActiveCommande(TCommandeEdition::Coller, PortsEdition.PressePapiersTexte());
    EtatFiche.Controles.ComboBoxLambda.Visible = false;
}
