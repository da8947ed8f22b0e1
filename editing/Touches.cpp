// The keys and events of the entry box, and the keys the page takes while no control has the focus.
#include "editing/Touches.h"

#include "editing/Navigation.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "editing/Valide.h"
#include "optics/Initialisation.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/LignesEditees.h"

#include <algorithm>
#include <string>

namespace {

bool Entre(TCodeSaisie code, TCodeSaisie premier, TCodeSaisie dernier)
{
    return premier <= code && code <= dernier;
}

// Moves the highlighted row over row `ligne` of its table and redraws it.
void PlaceLigne(int ligne, bool groupe)
{
    Edition.Cellule.Place(groupe ? TTableEditee::Groupe : TTableEditee::Dispositif, ligne);
    EtatFiche.Controles.Ligne.Top = groupe ? EtatFiche.Controles.TableauKlevtsov.Top + 59 + 16 * (ligne - 1)
                                           : EtatFiche.Controles.Grille.Top + 48 + 16 * (ligne - 1);
    DessineLigneEditee();
}

// The rows shown are taken before the commit: its refresh may open the entrance diameter, which hides them.
void Haut()
{
    const bool ligneVisible = EtatFiche.Controles.Ligne.Visible;
    const bool miroirActif = EtatFiche.Controles.LigneMiroirActive.Visible;
    const TCodeSaisie quitte = ValideEnPlace();
    PortsEdition.RafraichitVue();
    if (quitte == SaisieTitreDispositif)
    {
        OuvreSaisieDiametreEntree();
        return;
    }
    const int ligne = Edition.Cellule.Ligne();
    if (Edition.Cellule.Table() == TTableEditee::Dispositif && ligneVisible && ligne > 1)
    {
        QuitteDerniereLigneVide(ligne);
        PlaceLigne(ligne - 1, false);
        if (Entre(quitte, SaisieRayonDioptre, SaisieMatiereDioptre))
            OuvreCellule(quitte);
        return;
    }
    if (miroirActif && Entre(quitte, SaisieRayonLigneMiroir, SaisieEpaisseurLigneMiroir))
    {
        ValideSaisie();
        PortsEdition.RafraichitVue();
        PlaceLigne(std::max(Groupe.NombreDioptresGroupe, 1), true);
        OuvreCellule(quitte == SaisieRayonLigneMiroir      ? SaisieRayonGroupe
                     : quitte == SaisieDiametreLigneMiroir ? SaisieDiametreGroupe
                                                           : SaisieEpaisseurGroupe);
        return;
    }
    if (Edition.Cellule.Table() == TTableEditee::Groupe && ligneVisible && ligne > 1)
    {
        QuitteDerniereLigneVide(ligne);
        PlaceLigne(ligne - 1, true);
        if (Entre(quitte, SaisieRayonGroupe, SaisieMatiereGroupe))
            OuvreCellule(quitte);
    }
}

// Down moves within a table only; elsewhere it does not even commit.
void Bas()
{
    if (!EtatFiche.Controles.Ligne.Visible ||
        (Edition.Cellule.Table() != TTableEditee::Dispositif && Edition.Cellule.Table() != TTableEditee::Groupe))
        return;
    const TCodeSaisie quitte = ValideEnPlace();
    PortsEdition.RafraichitVue();
    if (Edition.Cellule.Table() == TTableEditee::Dispositif)
    {
        if (Edition.Cellule.Ligne() < Dispositif.NombreDioptres)
        {
            PlaceLigne(Edition.Cellule.Ligne() + 1, false);
            if (Entre(quitte, SaisieRayonDioptre, SaisieMatiereDioptre))
                OuvreCellule(quitte);
        }
        return;
    }
    // An empty group is walked as its first row, which only a stored value adds to the design.
    if (Edition.Cellule.Ligne() < std::max(Groupe.NombreDioptresGroupe, 1))
    {
        PlaceLigne(Edition.Cellule.Ligne() + 1, true);
        if (Entre(quitte, SaisieRayonGroupe, SaisieMatiereGroupe))
            OuvreCellule(quitte);
        return;
    }
    if (Instrument.TypeInstrument == TTypeInstrument::Lunette)
    {
        OuvreSaisieTitreDispositif();
        return;
    }
    if (quitte == SaisieRayonGroupe)
        OuvreSaisieRayonLigneMiroir();
    else if (quitte == SaisieEpaisseurGroupe)
        OuvreSaisieEpaisseurLigneMiroir();
    else if (quitte == SaisieDiametreGroupe)
        OuvreSaisieDiametreLigneMiroir();
}

void Echap()
{
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    PortsEdition.FermeCadreDioptre();
    RouvreChampEnPlace(code);
}

void RemplaceTexte(const char* mot)
{
    EtatSaisie.Saisie.Texte = mot;
    EtatSaisie.Saisie.ToutSelectionne = false;
    PortsEdition.MontreSaisie();
}

} // namespace

TCodeSaisie ValideEnPlace()
{
    const TCodeSaisie quitte = EtatSaisie.CodeSaisie;
    EtatSaisie.CodeSaisieMemorise = quitte;
    ValideSaisie();
    return quitte;
}

namespace {

// Left and Right, in the box or on the page: the box committed, then the field before or after it opened.
bool OuvreChampVoisin(int touche)
{
    if (touche == ToucheGauche)
        OuvreSaisiePrecedente(ValideEnPlace());
    else if (touche == ToucheDroite)
        OuvreSaisieSuivante(ValideEnPlace());
    else
        return false;
    return true;
}

} // namespace

void FicheSaisieKeyDown(int touche)
{
    if (OuvreChampVoisin(touche))
        return;
    switch (touche)
    {
    case ToucheHaut: Haut(); break;
    case ToucheBas: Bas(); break;
    case TouchePageSuivante:
    {
        const TCodeSaisie code = EtatSaisie.CodeSaisie;
        if (Entre(code, SaisieIndiceRouge, SaisieIndiceBleu) ||
            Entre(code, SaisieIndiceRougeGroupe, SaisieIndiceBleuGroupe) ||
            Entre(code, SaisieIndiceRougeLame, SaisieIndiceBleuLame))
            ChoixVerreClavier();
        break;
    }
    default: break;
    }
}

bool FicheSaisieKeyPress(char caractere)
{
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    switch (caractere)
    {
    case CaractereEntree:
    {
        // The device view's off-axis distance has no field after it.
        const TCodeSaisie quitte = code == SaisieDistanceAxeImage ? AucuneSaisie : code;
        EtatSaisie.CodeSaisieMemorise = quitte;
        ValideSaisie();
        OuvreSaisieSuivante(quitte);
        return false;
    }
    case CaractereEchap: Echap(); return false;
    case 'd':
    case 'D':
        if (code != SaisieRayonDioptre && code != SaisieRayonGroupe)
            return false;
        RemplaceTexte("Diaph");
        return true;
    case 'p':
    case 'P':
        if (code != SaisieRayonDioptre && code != SaisieRayonGroupe)
            return false;
        RemplaceTexte("Plan");
        return true;
    case 'i':
    case 'I':
        if (code != SaisieEpaisseurDioptre || Edition.Cellule.Ligne() != Dispositif.NombreDioptres)
            return false;
        RemplaceTexte("Infini");
        return true;
    default: return false;
    }
}

void FicheSaisieClick()
{
    ActiveEditionSaisie();
}

void FicheSaisieEnter()
{
    ActiveEditionSaisie();
}

void FicheSaisieExit()
{
    PortsEdition.ActiveCommande(TCommandeEdition::Coller, false);
    PortsEdition.ActiveCommande(TCommandeEdition::Copier, false);
    PortsEdition.ActiveCommande(TCommandeEdition::Couper, false);
    PortsEdition.AfficheStatut("");
    ValideSaisie();
}

void FormKeyDown(int touche)
{
    if (OuvreChampVoisin(touche))
        return;
    switch (touche)
    {
    case ToucheHaut:
    case ToucheBas:
    {
        // The highlight is taken before the commit, whose refresh may hide it. At either end of the table it stays
        // where it is, its editor open again, rather than leave the table for the sheet's first value.
        const bool ligneVisible =
            EtatFiche.Controles.Ligne.Visible && Edition.Cellule.Table() == TTableEditee::Dispositif;
        const int ligne = Edition.Cellule.Ligne() + (touche == ToucheHaut ? -1 : 1);
        const TCodeSaisie quitte = ValideEnPlace();
        if (ligneVisible && Dispositif.NombreDioptres >= 1)
        {
            PlaceLigne(std::clamp(ligne, 1, Dispositif.NombreDioptres), false);
            if (Entre(quitte, SaisieRayonDioptre, SaisieMatiereDioptre))
                OuvreCellule(quitte);
        }
        PortsEdition.RafraichitVue();
        break;
    }
    default: break;
    }
}
