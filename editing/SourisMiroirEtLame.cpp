// The mouse on the two rows that are not rows of the surface arrays: the Klevtsov's mirror row under its lens group
// (the secondary's radius, thickness and diameter) and the glass row of the Schmidt plate or the meniscus.
#include "editing/SourisTableaux.h"

#include "editing/ChoixVerre.h"
#include "editing/ClicsFiche.h"
#include "editing/CommandesLignes.h"
#include "editing/EtatEdition.h"
#include "editing/Navigation.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreListes.h"
#include "editing/OuvreSaisie.h"
#include "editing/PasFleches.h"
#include "editing/Ports.h"
#include "editing/Stockage.h"
#include "editing/Valide.h"
#include "optics/Initialisation.h"
#include "platform/Format.h"
#include "sheet/ControlesBlocs.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/LignesEditees.h"

#include <array>
#include <cmath>

namespace {

using enum TZoneLigne;

// ---- Mirror row -------------------------------------------------------------------------------------------------

void MontreAppuiMiroir(TZoneLigne zone, int gauche)
{
    // The row button adds a row: its pressed look is the other image.
    TControle& appui = zone == BoutonLigne ? EtatFiche.Controles.AppuiDeroulePlus : EtatFiche.Controles.AppuiDeroule;
    const int debut = zone == BoutonLigne ? 27 : zone == BoutonLentille ? 105 : 243;
    appui.Left = gauche + debut - 1;
    appui.Top = EtatFiche.Controles.LigneMiroirActive.Top;
    appui.Visible = true;
}

// A step of the secondary's radius, thickness or diameter: stored through its routine and journaled, the entry box
// (opened on the cell first) showing it. Only a refused thickness beeps.
void PasMiroir(TZoneLigne zone, bool monte, int gauche)
{
    const TInstrument& I = Instrument;
    const int debut = zone == FlechesRayon ? 92 : zone == FlechesEpaisseur ? 167 : 230;
    MontreFleche(gauche + debut - 1, EtatFiche.Controles.LigneMiroirActive.Top, monte);
    std::optional<double> candidat;
    std::function<bool()> stockage;
    switch (zone)
    {
    case FlechesRayon:
        OuvreSaisieRayonLigneMiroir();
        candidat = PasRayon(I.RayonCourbureSecondaire, I.DiametreSecondaire, Reglages.PasRayon, monte);
        stockage = [&candidat] { return StockeCellule(SaisieRayonLigneMiroir, 0, *candidat); };
        break;
    case FlechesEpaisseur:
        OuvreSaisieEpaisseurLigneMiroir();
        // The mirror's thickness has no unset mark: it steps down to nothing, not below.
        if (monte || I.EpaisseurSecondaire > 0)
            if (const auto pas = PasEpaisseur(std::max(I.EpaisseurSecondaire, 0.0), Reglages.PasEpaisseur, monte))
                candidat = std::max(*pas, 0.0);
        stockage = [&candidat] { return StockeValeur(CodeJournalEpaisseurSecondaire, *candidat); };
        break;
    default:
        OuvreSaisieDiametreLigneMiroir();
        candidat = PasDiametre(I.DiametreSecondaire, I.RayonCourbureSecondaire, Reglages.PasDiametre, monte);
        stockage = [&candidat] { return StockeValeur(CodeJournalDiametreSecondaire, *candidat); };
        break;
    }
    const bool stocke =
        candidat && StockePas(
                        stockage, EtatSaisie.CodeSaisie, 0, [&candidat] { return *candidat; }, TGenrePas::Longueur);
    if (!stocke && zone == FlechesEpaisseur)
        PortsEdition.Bip();
}

void AppuieMiroir(int x, int y)
{
    // The mirror row is the group's row past its lenses, an empty group showing one.
    Edition.Cellule.Place(TTableEditee::Groupe, std::max(Groupe.NombreDioptresGroupe, 1) + 1);
    const TZoneLigne zone = ZoneLigne(x);
    const int gauche = EtatFiche.Controles.LigneMiroirActive.Left;
    switch (zone)
    {
    case BoutonLigne:
    case BoutonLentille:
    case BoutonDiametre: MontreAppuiMiroir(zone, gauche); break;
    case FlechesRayon:
    case FlechesEpaisseur:
    case FlechesDiametre: PasMiroir(zone, y < 9, gauche); break;
    default: break;
    }
}

void RelacheMiroir(int x)
{
    switch (ZoneLigne(x))
    {
    case BoutonLigne: return AjouteLigneGroupe();
    case Rayon: return OuvreSaisieRayonLigneMiroir();
    case Epaisseur: return OuvreSaisieEpaisseurLigneMiroir();
    case Diametre: return OuvreSaisieDiametreLigneMiroir();
    case FlechesRayon:
    case FlechesEpaisseur:
    case FlechesDiametre: return CacheFleches();
    case BoutonLentille:
        EtatFiche.Controles.AppuiDeroulePlus.Visible = false;
        return PortsCadresTables.OuvreCadreMiroirPlan();
    case BoutonDiametre:
        // The mirror row's diameter is the group's frame, on the row past its lenses.
        EtatFiche.Controles.AppuiDeroule.Visible = false;
        return PortsCadresTables.OuvreCadreDiametre(TTableEditee::Groupe);
    default: return;
    }
}

// ---- Plate glass row ---------------------------------------------------------------------------------------------

// The zones of the glass row on its highlight (`LigneSchmidt`) and on the plate table.
// Each zone's first pixel and width on the row image and on the table, which do not have the same red index cell.
struct TZoneLame
{
    int DebutLigne;
    int LargeurLigne;
    int DebutTableau;
    int LargeurTableau;
    TZoneLigne Zone;
};

constexpr std::array<TZoneLame, 9> ZonesLame = {{
    {2, 64, 314, 66, IndiceRouge},
    {67, 12, 380, 12, FlechesRouge},
    {80, 15, 394, 15, CatalogueRouge},
    {96, 65, 410, 65, IndiceVert},
    {162, 12, 475, 12, FlechesVert},
    {175, 15, 489, 15, CatalogueVert},
    {191, 65, 505, 65, IndiceBleu},
    {257, 12, 570, 12, FlechesBleu},
    {270, 15, 584, 15, CatalogueBleu},
}};

// The glass name runs from there to the row's end.
constexpr int DebutMatiereLigne = 286;
constexpr int DebutMatiereTableau = 600;
constexpr int FinTableau = 761;

TZoneLigne ZoneLame(int x, bool tableau)
{
    for (const TZoneLame& z : ZonesLame)
    {
        const int debut = tableau ? z.DebutTableau : z.DebutLigne;
        if (debut <= x && x < debut + (tableau ? z.LargeurTableau : z.LargeurLigne))
            return z.Zone;
    }
    const bool matiere = tableau ? DebutMatiereTableau <= x && x <= FinTableau : DebutMatiereLigne <= x;
    return matiere ? Matiere : Aucune;
}

// Where a pressed image of the row's zone goes: its first pixel less one, whatever pixel of the zone was pressed.
int GaucheAppuiLigne(TZoneLigne zone)
{
    for (const TZoneLame& z : ZonesLame)
        if (z.Zone == zone)
            return z.DebutLigne - 1;
    return 0;
}

TCodeSaisie CodeLame(TZoneLigne zone)
{
    switch (zone)
    {
    case IndiceRouge:
    case FlechesRouge:
    case CatalogueRouge: return SaisieIndiceRougeLame;
    case IndiceVert:
    case FlechesVert:
    case CatalogueVert: return SaisieIndiceVertLame;
    case IndiceBleu:
    case FlechesBleu:
    case CatalogueBleu: return SaisieIndiceBleuLame;
    default: return SaisieMatiereLame;
    }
}

float IndiceLame(TCodeSaisie code)
{
    switch (code)
    {
    case SaisieIndiceRougeLame: return Groupe.IndiceRougeGroupe[1];
    case SaisieIndiceVertLame: return Groupe.IndiceVertGroupe[1];
    default: return Groupe.IndiceBleuGroupe[1];
    }
}

bool EstFlechesLame(TZoneLigne zone)
{
    return zone == FlechesRouge || zone == FlechesVert || zone == FlechesBleu;
}

bool EstCatalogueLame(TZoneLigne zone)
{
    return zone == CatalogueRouge || zone == CatalogueVert || zone == CatalogueBleu;
}

// A step of the plate glass's index, the cell opened first, journaled; true when a value was stored.
bool PasLame(TZoneLigne zone, bool monte)
{
    const TCodeSaisie code = CodeLame(zone);
    OuvreCellule(code);
    const auto candidat = PasIndice(IndiceLame(code), Reglages.PasIndice, monte);
    if (!candidat || !StockePas([&] { return StockeCellule(code, 1, *candidat); }, code, 1,
                                [code] { return IndiceLame(code); }, TGenrePas::Indice))
    {
        PortsEdition.Bip();
        return false;
    }
    return true;
}

// The catalogue for the plate glass, whichever table another row has current; the open cell shows the answer.
void ChoixVerreLame()
{
    ChoixVerreLigne(TTableEditee::Lame);
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    if (EtatSaisie.MatiereSelectionnee && code >= SaisieIndiceRougeLame && code <= SaisieMatiereLame)
        OuvreCellule(code);
}

void RelacheLame(TZoneLigne zone)
{
    if (EstFlechesLame(zone))
        return CacheFleches();
    if (zone != Aucune && !EstCatalogueLame(zone))
        OuvreCellule(CodeLame(zone));
}

} // namespace

void FicheLigneMiroirMouseDown(int x, int y)
{
    if (!ControleActif(TControleBloc::LigneMiroir))
        return;
    ValideSiOuverte();
    if (Edition.Cellule.Table() != TTableEditee::Groupe)
        QuitteTable();
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    EtatFiche.Controles.Ligne.Visible = false;
    EtatFiche.Controles.LigneSchmidt.Visible = false;
    TControle& active = EtatFiche.Controles.LigneMiroirActive;
    active.Left = EtatFiche.Controles.LigneMiroir.Left;
    active.Top = EtatFiche.Controles.LigneMiroir.Top;
    active.Width = EtatFiche.Controles.LigneMiroir.Width;
    active.Visible = true;
    PortsEdition.FermeCadresEtRafraichit();
    AppuieMiroir(x, y);
}

void FicheLigneMiroirActiveMouseDown(int x, int y)
{
    if (!ControleActif(TControleBloc::LigneMiroirActive))
        return;
    if (Edition.Cellule.Table() != TTableEditee::Groupe)
        QuitteTable();
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    EtatFiche.Controles.LigneMiroirActive.Visible = true;
    ValideSiOuverte();
    EtatFiche.Controles.LigneSchmidt.Visible = false;
    PortsEdition.FermeCadresEtRafraichit();
    AppuieMiroir(x, y);
}

void FicheLigneMiroirMouseUp(int x, int)
{
    if (!ControleActif(TControleBloc::LigneMiroir))
        return;
    EtatFiche.Controles.LigneSchmidt.Visible = false;
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    DessineLigneEditee();
    RelacheMiroir(x);
}

void FicheLigneMiroirActiveMouseUp(int x, int)
{
    if (!ControleActif(TControleBloc::LigneMiroirActive))
        return;
    EtatFiche.Controles.LigneSchmidt.Visible = false;
    Edition.Cellule.Place(TTableEditee::Groupe, Groupe.NombreDioptresGroupe);
    // Leaving the lenses for the mirror drops an empty last lens row.
    if (QuitteDerniereLigneVide(Edition.Cellule.Ligne()))
    {
        Edition.Cellule.PlaceLigne(Groupe.NombreDioptresGroupe);
        PortsEdition.RafraichitVue();
    }
    DessineLigneEditee();
    RelacheMiroir(x);
}

void FicheLigneSchmidtMouseDown(int x, int y)
{
    if (!ControleActif(TControleBloc::LigneSchmidt))
        return;
    ValideSiOuverte();
    QuitteTable();
    PortsEdition.FermeCadresEtRafraichit();
    const TZoneLigne zone = ZoneLame(x, false);
    if (EstFlechesLame(zone))
    {
        const TControle& ligne = EtatFiche.Controles.LigneSchmidt;
        MontreFleche(ligne.Left + GaucheAppuiLigne(zone), ligne.Top, y < 9);
        PasLame(zone, y < 9);
    }
    else if (EstCatalogueLame(zone))
    {
        TControle& appui = EtatFiche.Controles.AppuiDeroule;
        appui.Left = EtatFiche.Controles.LigneSchmidt.Left + GaucheAppuiLigne(zone);
        appui.Top = EtatFiche.Controles.LigneSchmidt.Top;
        appui.Visible = true;
        ChoixVerreLame();
    }
    PortsEdition.RafraichitVue();
}

void FicheLigneSchmidtMouseUp(int x, int)
{
    if (!ControleActif(TControleBloc::LigneSchmidt))
        return;
    EtatFiche.Controles.Ligne.Visible = false;
    RelacheLame(ZoneLame(x, false));
    DessineLigneSchmidt();
}

void FicheTableauSchmidtMouseDown(int x, int y)
{
    if (!ControleActif(TControleBloc::TableauSchmidt))
        return;
    ValideSiOuverte();
    QuitteTable();
    PortsEdition.FermeCadresEtRafraichit();
    const TZoneLigne zone = ZoneLame(x, true);
    if (!EstFlechesLame(zone))
        return;
    // The arrows are the row's halves; anywhere else in their column, the header included, there is nothing to step.
    const bool monte = 31 < y && y < 40;
    if (!monte && !(40 < y && y < 48))
        return PortsEdition.Bip();
    PasLame(zone, monte);
}

void FicheTableauSchmidtMouseUp(int x, int y)
{
    if (!ControleActif(TControleBloc::TableauSchmidt))
        return;
    EtatFiche.Controles.Ligne.Visible = false;
    bool traite = false;
    const auto& cases = CasesLongueurOndeLame;
    if (cases[0].Top < y && y < cases[0].Bottom)
    {
        constexpr std::array<void (*)(), 3> ouvre = {OuvreListeLongueurOndeRougeLame, OuvreListeLongueurOndeVerteLame,
                                                     OuvreListeLongueurOndeBleueLame};
        for (std::size_t k = 0; k < cases.size() && !traite; ++k)
            if (cases[k].Left < x && x < cases[k].Right)
            {
                EtatFiche.Controles.LigneSchmidt.Visible = false;
                ouvre[k]();
                traite = true;
            }
    }
    if (!traite && y > 32 && x > 313)
    {
        traite = true;
        TControle& ligne = EtatFiche.Controles.LigneSchmidt;
        ligne.Visible = true;
        ligne.Left = EtatFiche.Controles.TableauSchmidt.Left + 313;
        ligne.Top = EtatFiche.Controles.TableauSchmidt.Top + 31;
        DessineLigneSchmidt();
        const TZoneLigne zone = ZoneLame(x, true);
        if (EstCatalogueLame(zone))
        {
            ChoixVerreLame();
            DessineTableauSchmidt();
        }
        RelacheLame(zone);
        if (ligne.Visible)
            DessineLigneSchmidt();
    }
    const TTypeInstrument forme = Instrument.TypeInstrument;
    const bool menisque = forme == TTypeInstrument::Maksutov || forme == TTypeInstrument::MaksutovNewton ||
                          forme == TTypeInstrument::MaksutovCassegrain;
    const auto& c = EtatFiche.MiseEnPage.CaseValeur;
    const TCase& r1 = c[CaseRayonMenisque1];
    if (!traite && menisque && r1.Top < y && y < r1.Bottom)
    {
        const auto dans = [x](const TCase& k) { return k.Left < x && x < k.Right; };
        const std::pair<const TCase*, TValeurFiche> cibles[] = {
            {&c[CaseDiametreMenisque], TValeurFiche::DiametreMenisque},
            {&r1, TValeurFiche::RayonMenisque1},
            {&c[CaseRayonMenisque2], TValeurFiche::RayonMenisque2}};
        for (const auto& [boite, valeur] : cibles)
            if (!traite && dans(*boite))
            {
                PrepareSaisieFiche();
                OuvreValeurFiche(valeur);
                traite = true;
            }
    }
    if (!traite)
    {
        EtatFiche.Controles.ComboBoxLambda.Visible = false;
        EtatSaisie.Saisie.Visible = false;
        ValideSaisie();
    }
    PortsEdition.RafraichitVue();
}
