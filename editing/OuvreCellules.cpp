// The openers of the surface tables' cells.
#include "editing/OuvreCellules.h"

#include "editing/EtatEdition.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "platform/Format.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/FormatsNombresTableau.h"
#include "sheet/LignesEditees.h"

#include <cmath>

namespace {

// The light cyan of the cells; white marks the sheet's values.
constexpr TColor CouleurCellule = 0xFFFFC0;

// How an opener starts. CacheCadres only sets the five frame flags of EtatSaisie to false and
// refreshes nothing. FermeCadres leaves all of this to PortsEdition.FermeCadresEtRafraichit. Only
// the two radius cells of the tables use CacheCadres; every other opener here uses FermeCadres.
enum class TDebut
{
    CacheCadres, // the frames hidden, nothing refreshed
    FermeCadres // the frames closed and the view refreshed
};

// What an opener hands to PlaceBoite: the code, the box's left edge and width, the maximum length,
// the starting text and the hint. The hint goes into the box, into TexteLimiteSaisie and onto the
// status bar.
struct TCellule
{
    int Code = 0;
    int Gauche = 0;
    int Largeur = 0;
    int LongueurMax = 0;
    std::string Texte;
    std::string Conseil;
    TContexteAide Aide = TContexteAide::Aucun; // Aucun: the help context set before stays
    bool Matiere = false; // a glass name: the clipboard commands and the list are left as they were
};

// Hints shared by several cells. The device's last-row thickness builds its own hint instead,
// since that row also accepts "i".
const std::string ConseilRayon = "Entrer une valeur inférieure à 100 000, \"p\" pour Plan ou \"d\" pour diaphragme";
const std::string ConseilDixMille = "Entrer une valeur inférieure à 10 000";
const std::string ConseilIndice = "Entrer une valeur comprise entre 1 et 5";

// With FermeCadres, this function returns straight after the port call, so the flags below are not
// touched here. Whatever happens to them is the port's doing.
void Debute(TDebut debut)
{
    if (debut == TDebut::FermeCadres)
    {
        PortsEdition.FermeCadresEtRafraichit();
        return;
    }
    EtatSaisie.CadreDioptre = false;
    EtatSaisie.CadreLentille = false;
    EtatSaisie.CadreEpaisseur = false;
    EtatSaisie.CadreDiametre = false;
    EtatSaisie.CadreMiroirPlan = false;
}

// Takes absolute coordinates. Callers add the table control's Left + 1 and its Top plus the row
// offset that the box also uses.
void MontreLigne(int gauche, int haut)
{
    EtatFiche.Controles.Ligne.Visible = true;
    EtatFiche.Controles.Ligne.Left = gauche;
    EtatFiche.Controles.Ligne.Top = haut;
}

void CacheLigneMiroirActive()
{
    EtatFiche.Controles.LigneMiroirActive.Visible = false;
}

// The box over a cell, once the table's own steps are done.
void PlaceBoite(const TCellule& c, TImageSaisie image, int haut)
{
    // The code is set first and the box is filled before it is shown. The help context changes
    // only when the cell names one. Glass-name cells skip ActiveEditionSaisie. The whole text is
    // selected and focused, and MontreSaisie runs last, once every field of the box is set.
    EtatSaisie.CodeSaisie = c.Code;
    TBoiteSaisie& boite = EtatSaisie.Saisie;
    boite.Couleur = CouleurCellule;
    boite.Image = image;
    boite.Gauche = c.Gauche;
    boite.Haut = haut;
    boite.Largeur = c.Largeur;
    boite.Hauteur = 17;
    boite.LongueurMax = c.LongueurMax;
    EtatSaisie.OuvreSurTexte(c.Texte);
    EtatSaisie.TexteLimiteSaisie = c.Conseil;
    boite.Conseil = c.Conseil;
    PortsEdition.AfficheStatut(c.Conseil);
    if (c.Aide != TContexteAide::Aucun)
    {
        boite.ContexteAide = c.Aide;
        PortsEdition.FixeContexteAide(c.Aide);
    }
    boite.Visible = true;
    if (!c.Matiere)
        ActiveEditionSaisie();
    boite.ToutSelectionne = true;
    boite.Focus = true;
    PortsEdition.MontreSaisie();
}

// Rounds to seven decimals with nearbyint, so under the default rounding mode a half goes to even.
// Example: a float whose double value is 1.51680004… gives 15168000.4…, which rounds to 15168000,
// and the result is 1.5168.
double ArrondiIndice(float indice)
{
    return std::nearbyint(static_cast<double>(indice) * 1e7) / 1e7;
}

// ---- Lens device ------------------------------------------------------------------------------------------------

// The row of the table an opener shows the value of: its table becomes the edited one first, so that the box stands
// on the row whose value it shows.
int LigneDispositif()
{
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    return Edition.Cellule.Ligne();
}

int LigneGroupe()
{
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    return Edition.Cellule.Ligne();
}

// The table's own steps come after the frames are closed: closing them refreshes the view, which may open a field.
// The box and the highlight stand over the device's table, which is the edited table whatever a refresh made of it:
// a plate's or meniscus's block takes its glass row for the edited one while no row is highlighted.
void OuvreDispositif(const TCellule& c)
{
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    // The same offset places the highlight below the grid's Top and the box in the Grille image.
    // Row 0 gives 32 and row 3 gives 16 × 3 + 32 = 80.
    const int haut = 16 * LigneDispositif() + 32;
    MontreLigne(EtatFiche.Controles.Grille.Left + 1, EtatFiche.Controles.Grille.Top + haut);
    DessineLigneEditee();
    PlaceBoite(c, TImageSaisie::Grille, haut);
    // The cell's Repere is recorded so that SaisieHorsCellule can later tell that the current cell
    // has moved away from the box.
    EtatSaisie.CelluleSaisie = Edition.Cellule.Repere();
}

void OuvreIndiceDispositif(int code, const std::array<float, NombreMaxDioptres + 2>& indices, int gauche)
{
    Debute(TDebut::FermeCadres);
    // The device's index arrays are read one slot above the row (row 0 reads [1]), as the glass
    // names are. The radius, thickness and diameter arrays are read at the row itself.
    const int milieu = LigneDispositif() + 1;
    // The before-value is stored rounded, and the box text is formatted from that same rounded
    // value cast back to float. The text shown and the value compared against therefore come from
    // one number.
    EtatSaisie.ValeurAvantSaisie = ArrondiIndice(indices[static_cast<std::size_t>(milieu)]);
    OuvreDispositif({code, gauche, 66, 8, FormateIndiceTableau(static_cast<float>(EtatSaisie.ValeurAvantSaisie)),
                     ConseilIndice, TContexteAide::CellulesDispositif, false});
}

// ---- Lens group -------------------------------------------------------------------------------------------------

void OuvreGroupe(TDebut debut, const TCellule& c)
{
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    // Group rows start lower than the device's: row 0 gives 43 and row 2 gives 16 × 2 + 43 = 75.
    const int haut = 16 * Edition.Cellule.Ligne() + 43;
    MontreLigne(EtatFiche.Controles.TableauKlevtsov.Left + 1, EtatFiche.Controles.TableauKlevtsov.Top + haut);
    // Only one highlight shows at a time: the mirror row's is hidden when a group cell opens.
    CacheLigneMiroirActive();
    // Only the group radius opener, which starts with CacheCadres, redraws the edited line and
    // sets the box active here. The FermeCadres openers do neither at this point.
    if (debut == TDebut::CacheCadres)
    {
        DessineLigneEditee();
        EtatSaisie.Saisie.Active = true;
    }
    PlaceBoite(c, TImageSaisie::TableauKlevtsov, haut);
    EtatSaisie.CelluleSaisie = Edition.Cellule.Repere();
}

void OuvreIndiceGroupe(int code, const std::array<float, NombreMaxDioptresGroupe + 1>& indices, int gauche)
{
    Debute(TDebut::FermeCadres);
    // Unlike the device, the group's index arrays are read at the row itself.
    EtatSaisie.ValeurAvantSaisie = ArrondiIndice(indices[static_cast<std::size_t>(LigneGroupe())]);
    OuvreGroupe(TDebut::FermeCadres,
                {code, gauche, 66, 8, FormateIndiceTableau(static_cast<float>(EtatSaisie.ValeurAvantSaisie)),
                 ConseilIndice, TContexteAide::ValeursInstrument, false});
}

// ---- Mirror row and plate glass ---------------------------------------------------------------------------------

void OuvreLigneMiroir(const TCellule& c, bool redessine)
{
    // The mirror row has one line of cells, so the box sits at height 0. The table highlight gives
    // way to the row's own. Only the radius opener asks for the redraw; the diameter and thickness
    // openers pass false.
    EtatFiche.Controles.Ligne.Visible = false;
    EtatFiche.Controles.LigneMiroirActive.Visible = true;
    if (redessine)
        DessineLigneEditee();
    PlaceBoite(c, TImageSaisie::LigneMiroir, 0);
}

void OuvreLame(const TCellule& c)
{
    // The plate line is fixed at offsets 313 and 31 from the Schmidt table, and the box uses the
    // same 31.
    EtatFiche.Controles.LigneSchmidt.Visible = true;
    EtatFiche.Controles.LigneSchmidt.Left = EtatFiche.Controles.TableauSchmidt.Left + 313;
    EtatFiche.Controles.LigneSchmidt.Top = EtatFiche.Controles.TableauSchmidt.Top + 31;
    DessineLigneSchmidt();
    PlaceBoite(c, TImageSaisie::TableauSchmidt, 31);
}

// Unlike the table indices, the plate index is stored as the float itself without ArrondiIndice.
// The box text is formatted from that float too.
void OuvreIndiceLame(int code, const float& indice, int gauche, int largeur, TContexteAide aide)
{
    Debute(TDebut::FermeCadres);
    EtatSaisie.ValeurAvantSaisie = indice;
    OuvreLame({code, gauche, largeur, 8, FormateIndiceTableau(indice), ConseilIndice, aide, false});
}

} // namespace

// A cell's box has been left behind by a change of current cell. The box must be visible, its code
// must lie in one of the two inclusive code ranges (device radius to device glass, group radius to
// group glass), and its recorded cell must differ from Edition.Cellule.Repere(). The range test
// depends on each table's codes being ordered from radius to glass.
bool SaisieHorsCellule()
{
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    const bool cellule = (code >= SaisieRayonDioptre && code <= SaisieMatiereDioptre) ||
                         (code >= SaisieRayonGroupe && code <= SaisieMatiereGroupe);
    return EtatSaisie.Saisie.Visible && cellule && EtatSaisie.CelluleSaisie != Edition.Cellule.Repere();
}

// Nothing is committed here. A refusal pending on the same code is cleared so that navigation does
// not reopen a field that is gone. The box, its code and the table highlight are then dropped, and
// the view is told through MontreSaisie.
void FermeSaisieHorsCellule()
{
    if (!SaisieHorsCellule())
        return;
    if (EtatSaisie.CodeSaisieRefusee == EtatSaisie.CodeSaisie)
        EtatSaisie.CodeSaisieRefusee = AucuneSaisie;
    EtatSaisie.Saisie.Visible = false;
    EtatSaisie.CodeSaisie = AucuneSaisie;
    EtatFiche.Controles.Ligne.Visible = false;
    PortsEdition.MontreSaisie();
}

// Trims spaces only: other blanks stay. An empty or all-space text gives "". Example: "  ab " has
// debut 2 and last 3, so the substring has length 3 − 2 + 1 = 2, which is "ab".
std::string SansBlancs(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

void OuvreSaisieRayonDioptre()
{
    Debute(TDebut::CacheCadres);
    const double rayon = Dispositif.RayonDioptre[static_cast<std::size_t>(LigneDispositif())];
    EtatSaisie.ValeurAvantSaisie = rayon;
    OuvreDispositif({SaisieRayonDioptre, 43, 49, 7, FormateRayonTableau(rayon), ConseilRayon,
                     TContexteAide::CellulesDispositif, false});
}

void OuvreSaisieEpaisseurDioptre()
{
    Debute(TDebut::FermeCadres);
    const double epaisseur = Dispositif.EpaisseurDioptre[static_cast<std::size_t>(LigneDispositif())];
    EtatSaisie.ValeurAvantSaisie = epaisseur;
    // LigneDispositif is called again, which selects the device table again. The row equal to
    // NombreDioptres is the one whose thickness hint also offers "i".
    const bool derniere = LigneDispositif() == Dispositif.NombreDioptres;
    OuvreDispositif({SaisieEpaisseurDioptre, 121, 46, 6, FormateEpaisseurDispositif(epaisseur),
                     derniere ? "Entrer une valeur inférieure à 10 000 ou \"i\" pour infini" : ConseilDixMille,
                     TContexteAide::CellulesDispositif, false});
}

void OuvreSaisieDiametreDioptre()
{
    Debute(TDebut::FermeCadres);
    const double diametre = Dispositif.DiametreDioptre[static_cast<std::size_t>(LigneDispositif())];
    EtatSaisie.ValeurAvantSaisie = diametre;
    OuvreDispositif({SaisieDiametreDioptre, 196, 34, 5, FormateDiametreTableau(diametre), ConseilDixMille,
                     TContexteAide::CellulesDispositif, false});
}

void OuvreSaisieIndiceRouge()
{
    OuvreIndiceDispositif(SaisieIndiceRouge, Dispositif.IndiceRouge, 259);
}
void OuvreSaisieIndiceVert()
{
    OuvreIndiceDispositif(SaisieIndiceVert, Dispositif.IndiceVert, 354);
}
void OuvreSaisieIndiceBleu()
{
    OuvreIndiceDispositif(SaisieIndiceBleu, Dispositif.IndiceBleu, 449);
}

void OuvreSaisieMatiereDioptre()
{
    Debute(TDebut::FermeCadres);
    // Device glass names are read at row + 1, like the indices. Group names are read at the row
    // itself; both are trimmed of surrounding spaces before they are shown and stored.
    const std::string nom = SansBlancs(Dispositif.MatiereDioptre[static_cast<std::size_t>(LigneDispositif() + 1)]);
    EtatSaisie.TexteAvantSaisie = nom;
    OuvreDispositif({SaisieMatiereDioptre, 544, 219, 45, nom, "Texte libre de 45 caractères maximum",
                     TContexteAide::CellulesDispositif, true});
}

void OuvreSaisieRayonGroupe()
{
    Debute(TDebut::CacheCadres);
    const double rayon = Groupe.RayonGroupe[static_cast<std::size_t>(LigneGroupe())];
    EtatSaisie.ValeurAvantSaisie = rayon;
    OuvreGroupe(TDebut::CacheCadres,
                {SaisieRayonGroupe, 43, 49, 7, FormateRayonTableau(rayon), ConseilRayon, TContexteAide::Aucun, false});
}

void OuvreSaisieEpaisseurGroupe()
{
    Debute(TDebut::FermeCadres);
    const double epaisseur = Groupe.EpaisseurGroupe[static_cast<std::size_t>(LigneGroupe())];
    EtatSaisie.ValeurAvantSaisie = epaisseur;
    OuvreGroupe(TDebut::FermeCadres, {SaisieEpaisseurGroupe, 121, 46, 6, FormateEpaisseurGroupe(epaisseur),
                                      ConseilDixMille, TContexteAide::ValeursInstrument, false});
}

void OuvreSaisieDiametreGroupe()
{
    Debute(TDebut::FermeCadres);
    const double diametre = Groupe.DiametreGroupe[static_cast<std::size_t>(LigneGroupe())];
    EtatSaisie.ValeurAvantSaisie = diametre;
    OuvreGroupe(TDebut::FermeCadres, {SaisieDiametreGroupe, 196, 34, 5, FormateDiametreTableau(diametre),
                                      ConseilDixMille, TContexteAide::ValeursInstrument, false});
}

void OuvreSaisieIndiceRougeGroupe()
{
    OuvreIndiceGroupe(SaisieIndiceRougeGroupe, Groupe.IndiceRougeGroupe, 259);
}
void OuvreSaisieIndiceVertGroupe()
{
    OuvreIndiceGroupe(SaisieIndiceVertGroupe, Groupe.IndiceVertGroupe, 354);
}
void OuvreSaisieIndiceBleuGroupe()
{
    OuvreIndiceGroupe(SaisieIndiceBleuGroupe, Groupe.IndiceBleuGroupe, 449);
}

void OuvreSaisieMatiereGroupe()
{
    Debute(TDebut::FermeCadres);
    const std::string nom = SansBlancs(Groupe.MatiereGroupe[static_cast<std::size_t>(LigneGroupe())]);
    EtatSaisie.TexteAvantSaisie = nom;
    OuvreGroupe(TDebut::FermeCadres, {SaisieMatiereGroupe, 543, 219, 45, nom, "Texte libre de 45 caractères maximum",
                                      TContexteAide::ValeursInstrument, true});
}

void OuvreSaisieRayonLigneMiroir()
{
    Debute(TDebut::FermeCadres);
    const double rayon = Instrument.RayonCourbureSecondaire;
    EtatSaisie.ValeurAvantSaisie = rayon;
    // The before-value keeps its sign; only the choice of text uses the magnitude. Below
    // SeuilRayonNul the box opens empty, and above SeuilRayonPlan it shows "Plan". Otherwise the
    // format follows the size: 12345 gives "#0", 1500 gives "#0.0" and 250 gives "#0.00".
    const double r = std::abs(rayon);
    const std::string texte = r < SeuilRayonNul    ? std::string()
                              : r > SeuilRayonPlan ? std::string("Plan")
                                                   : FormateNombre(rayon, r > 9999  ? "#0"
                                                                          : r > 999 ? "#0.0"
                                                                                    : "#0.00");
    OuvreLigneMiroir({SaisieRayonLigneMiroir, 42, 49, 7, texte,
                      "Entrer une valeur inférieure à 100 000 ou \"p\" pour Plan", TContexteAide::FicheKlevtsov, false},
                     true);
}

void OuvreSaisieDiametreLigneMiroir()
{
    Debute(TDebut::FermeCadres);
    EtatSaisie.ValeurAvantSaisie = Instrument.DiametreSecondaire;
    // The hint reads "…inférieur à 5.000 mm (5m)".
    OuvreLigneMiroir({SaisieDiametreLigneMiroir, 195, 34, 5, TexteLongueurFiche(Instrument.DiametreSecondaire),
                      "Le diamètre du miroir secondaire doit être inférieur à " + std::to_string(5) + ".000 mm" + " (" +
                          std::to_string(5) + "m)",
                      TContexteAide::FicheKlevtsov, false},
                     false);
}

void OuvreSaisieEpaisseurLigneMiroir()
{
    Debute(TDebut::FermeCadres);
    EtatSaisie.ValeurAvantSaisie = Instrument.EpaisseurSecondaire;
    OuvreLigneMiroir({SaisieEpaisseurLigneMiroir, 120, 46, 3, TexteLongueurFiche(Instrument.EpaisseurSecondaire),
                      "Cette épaisseur doit être inférieure à 1000mm", TContexteAide::FicheKlevtsov, false},
                     false);
}

void OuvreSaisieIndiceRougeLame()
{
    // The three plate indices and the plate glass all read slot 1 of the group's arrays, so a
    // plate edit and group row 1 show the same values.
    OuvreIndiceLame(SaisieIndiceRougeLame, Groupe.IndiceRougeGroupe[1], 314, 67, TContexteAide::ValeursInstrument);
}
void OuvreSaisieIndiceVertLame()
{
    OuvreIndiceLame(SaisieIndiceVertLame, Groupe.IndiceVertGroupe[1], 410, 66, TContexteAide::ValeursInstrument);
}
void OuvreSaisieIndiceBleuLame()
{
    OuvreIndiceLame(SaisieIndiceBleuLame, Groupe.IndiceBleuGroupe[1], 505, 66, TContexteAide::CellulesDispositif);
}

void OuvreSaisieMatiereLame()
{
    Debute(TDebut::FermeCadres);
    const std::string nom = SansBlancs(Groupe.MatiereGroupe[1]);
    EtatSaisie.TexteAvantSaisie = nom;
    // The plate's glass name is limited to 30 characters, against 45 in the two tables.
    OuvreLame({SaisieMatiereLame, 600, 163, 30, nom, "Texte libre de 30 caractères maximum",
               TContexteAide::ValeursInstrument, true});
}

// Dispatches a cell code to its opener. Any other code, including the sheet's values and
// AucuneSaisie, does nothing. No check is made that the current form shows the cell.
void OuvreCellule(int code)
{
    switch (code)
    {
    case SaisieRayonDioptre: OuvreSaisieRayonDioptre(); break;
    case SaisieEpaisseurDioptre: OuvreSaisieEpaisseurDioptre(); break;
    case SaisieDiametreDioptre: OuvreSaisieDiametreDioptre(); break;
    case SaisieIndiceRouge: OuvreSaisieIndiceRouge(); break;
    case SaisieIndiceVert: OuvreSaisieIndiceVert(); break;
    case SaisieIndiceBleu: OuvreSaisieIndiceBleu(); break;
    case SaisieMatiereDioptre: OuvreSaisieMatiereDioptre(); break;
    case SaisieRayonGroupe: OuvreSaisieRayonGroupe(); break;
    case SaisieEpaisseurGroupe: OuvreSaisieEpaisseurGroupe(); break;
    case SaisieDiametreGroupe: OuvreSaisieDiametreGroupe(); break;
    case SaisieIndiceRougeGroupe: OuvreSaisieIndiceRougeGroupe(); break;
    case SaisieIndiceVertGroupe: OuvreSaisieIndiceVertGroupe(); break;
    case SaisieIndiceBleuGroupe: OuvreSaisieIndiceBleuGroupe(); break;
    case SaisieMatiereGroupe: OuvreSaisieMatiereGroupe(); break;
    case SaisieRayonLigneMiroir: OuvreSaisieRayonLigneMiroir(); break;
    case SaisieDiametreLigneMiroir: OuvreSaisieDiametreLigneMiroir(); break;
    case SaisieEpaisseurLigneMiroir: OuvreSaisieEpaisseurLigneMiroir(); break;
    case SaisieIndiceRougeLame: OuvreSaisieIndiceRougeLame(); break;
    case SaisieIndiceVertLame: OuvreSaisieIndiceVertLame(); break;
    case SaisieIndiceBleuLame: OuvreSaisieIndiceBleuLame(); break;
    case SaisieMatiereLame: OuvreSaisieMatiereLame(); break;
    default: break;
    }
}
