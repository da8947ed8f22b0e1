// The refractor's block of the sheet and its printed twin.
#include "sheet/BlocLunette.h"

#include "optics/Modele.h"
#include "optics/TraceLunette.h"
#include "platform/Format.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/LignesEditees.h"
#include "sheet/TableauGroupe.h"

#include <algorithm>
#include <cmath>

namespace {

const TPresentationGroupe Objectif{"Caractéristiques de la lunette", 3, false, "Diaph.", "Diaph."};

// Rows drawn: an empty objective still shows one.
int LignesObjectif()
{
    return std::max(Groupe.NombreDioptresGroupe, 1);
}

// A length of the heading: rounded to 0.1 mm (halves to even), in the shortest form.
std::string Dixieme(double valeur)
{
    return FormateGeneral(std::nearbyint(valeur * 10) / 10);
}

// "Lunette : D = ... mm : F = ... mm : F/D = ...", the focal part only when the focal length is known.
std::string TexteEntete(double focale)
{
    const double d = Instrument.DiametreObjectif;
    std::string texte = Instrument.NomInstrument + " : D = " + Dixieme(d) + " mm";
    if (Instrument.FocalePrimaire > 1)
        texte += " : F = " + Dixieme(focale) + " mm : F/D = " + FormateNombre(focale / d, "#0.00");
    return texte;
}

// The axial extent of the instrument and its lens device, to the device's last surface when the system is afocal,
// else to the focus: the length the overall geometry measured. It measures none when it cannot (an objective or a
// device not complete, a failed solve), as for every form; the values the length is made of would then be those it
// measured for an earlier design, which a read of the file never had.
double LongueurSchemaLunette()
{
    return Instrument.LongueurInstrument;
}

std::string TexteDistanceFoyer(double distance)
{
    if (distance > 99999)
        return FormateNombre(distance, "#0");
    if (distance > 9999)
        return FormateNombre(distance, "#0.0");
    return FormateNombre(distance, "#0.00");
}

// The distance from the objective's last surface to the focus in the last row's thickness cell. The cell is shown
// only while it holds the distance of the current design, so that no earlier value stays over the table.
void DessineCaseZf()
{
    TControle& zf = EtatFiche.Controles.CaseZf;
    zf.Visible = false;
    const int n = Groupe.NombreDioptresGroupe;
    if (!Validite.InstrumentValide || !(Systeme.PositionFoyer > 0) || n <= 1)
        return;
    const double apres = Systeme.PositionFoyer - Instrument.LongueurTotale;
    if (!(apres > 0))
        return;
    const TControle& tableau = EtatFiche.Controles.TableauKlevtsov;
    zf.Visible = true;
    zf.Top = tableau.Top + 16 * n + 43;
    zf.Left = tableau.Left + 120;
    // 75 px wide, its fill ends on the right edge of the thickness cell it covers.
    zf.Width = 75;
    zf.Height = 17;
    if (EtatFiche.ImagesGroupe.CaseZf == nullptr)
        return;
    ICanevas& c = *EtatFiche.ImagesGroupe.CaseZf;
    zf.Width = c.Largeur();
    zf.Height = c.Hauteur();
    c.Stylo().Style = TStyleStylo::Transparent;
    c.Pinceau() = {clBtnFace, TStylePinceau::Plein};
    c.FillRect(1, 1, zf.Width - 29, zf.Height - 1);
    c.Stylo().Style = TStyleStylo::Plein;
    TPolice& police = c.Police();
    police.Nom = "Arial";
    police.FixeHauteur(-11);
    police.Gras = false;
    police.Couleur = clBlack;
    const std::string texte = TexteDistanceFoyer(apres);
    c.TextOut(zf.Width - 31 - c.TextWidth(texte), 1, texte);
}

void DessineDeveloppe(ICanevas& c)
{
    const int n = LignesObjectif();
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    PeintBasculeInstrument(c, true, EtatFiche.MiseEnPage.CaseBasculeInstrument.Bottom + 60 + 16 * n);
    EtatFiche.MiseEnPage.OrdonneeCourante = y0;

    PoliceLigne(c, true);
    std::string entete = Instrument.NomInstrument;
    if (Validite.InstrumentValide && Instrument.DiametreObjectif > 1)
        entete = TexteEntete(Instrument.FocaleObjectif);
    c.TextOut(20, y0, entete);
    PoliceLigne(c);
    if (Validite.InstrumentValide && Instrument.DiametreObjectif > 1 && Groupe.DiametreGroupe[1] > 1 &&
        Instrument.FocalePrimaire > 1)
        LigneDiffraction(c, y0 + 4, " (Objectif Seul)");

    PlaceTableauGroupe(y0 + 22, n);
    EtatFiche.MiseEnPage.OrdonneeDispositif = y0 + 97 + 16 * n;
    EtatFiche.MiseEnPage.OrdonneeCourante = EtatFiche.MiseEnPage.OrdonneeDispositif;
    DessineTableauGroupe(Objectif, n);
    const double longueur = LongueurSchemaLunette();
    if (longueur > 1 && EtatFiche.ImagesGroupe.TableauKlevtsov != nullptr)
    {
        ICanevas& tableau = *EtatFiche.ImagesGroupe.TableauKlevtsov;
        const std::string texte = TexteLongueurInstrument(longueur);
        tableau.TextOut(tableau.Largeur() - tableau.TextWidth(texte) - 20, 4, texte);
    }
    DessineCaseZf();
}

void ImprimeDeveloppe(ICanevas& c, int y)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int p = c.Largeur();
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    const int n = LignesObjectif();
    PoliceImpression(c, 9, false);
    if (Groupe.DiametreGroupe[1] > 1 && Instrument.FocalePrimaire > 1)
    {
        ImprimeLigneDiffraction(c, y, " (Objectif Seul)", marge);
    }

    const int y1 = y + s;
    EtatFiche.ImpressionEtat.PasLigneTableauImprime = s;
    const int t = s;
    const TColonnesGroupe colonnes = MesureColonnesGroupe(c);
    PoliceImpression(c, 11, true);
    const int hauteurTitre = c.TextHeight(Objectif.Titre);
    PoliceImpression(c, 9, false);
    const int h = ImprimeEnteteGroupe(c, colonnes, y1, Objectif.Titre, 11);
    for (int x : colonnes.Bords)
    {
        c.MoveTo(x, y1 + 15 * s / 10);
        c.LineTo(x, h + n * t);
    }
    const double longueur = LongueurSchemaLunette();
    if (Validite.InstrumentValide && longueur > 1)
    {
        const std::string texte = TexteLongueurInstrument(longueur);
        c.TextOut(p - marge - c.TextWidth(texte + "m"), y1 + hauteurTitre - c.TextHeight(texte), texte);
    }

    const int b = h - 90 * s / 100;
    const int stylo = c.Stylo().Epaisseur;
    int yDerniere = b + t;
    for (int k = 1; k <= n; ++k)
    {
        yDerniere = b + k * t + (k > 1 ? stylo : 0);
        ImprimeLigneGroupe(c, colonnes, Objectif, k, yDerniere);
    }
    if (Validite.InstrumentValide)
    {
        const int nombre = std::min(Groupe.NombreDioptresGroupe, NombreMaxDioptresGroupe);
        double apres = std::abs(Systeme.PositionFoyer);
        for (int i = 1; i < nombre; ++i)
            apres -= Groupe.EpaisseurGroupe[static_cast<std::size_t>(i)];
        if (nombre > 1 && apres > 0)
        {
            const std::string texte = TexteDistanceFoyer(apres);
            c.TextOut(colonnes.Bords[3] - c.TextWidth(texte + " "), yDerniere, texte);
        }
    }
    else
    {
        EtatFiche.Controles.CaseZf.Visible = false;
    }
    for (int g = 2; g <= n + 1; ++g)
    {
        c.MoveTo(marge, b + g * t);
        c.LineTo(p - marge, b + g * t);
    }
    EtatFiche.MiseEnPage.OrdonneeCourante = b + (n + 1) * t;
}

} // namespace

void DessineParametresLunette(ICanevas& canevas)
{
    for (TControle* controle : {&EtatFiche.Controles.ComboBox, &EtatFiche.Controles.TableauSchmidt,
                                &EtatFiche.Controles.BoutonLame, &EtatFiche.Controles.BoutonChampCourbe})
        controle->Visible = false;
    EtatFiche.Controles.TableauKlevtsov.Visible = Edition.InstrumentDeveloppe;
    if (Edition.InstrumentDeveloppe)
    {
        DessineDeveloppe(canevas);
    }
    else
    {
        EtatFiche.Controles.Ligne.Visible = false;
        EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.OrdonneePremiereLigne + 29;
        DessineEnteteInstrument(canevas);
    }
    canevas.Stylo().Style = TStyleStylo::Plein;
    DessineLigneEditee();
}

void ImprimeParametresLunette(ICanevas& canevas)
{
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    if (Instrument.DiametreObjectif > 1)
    {
        PoliceImpression(canevas, 9, true);
        canevas.TextOut(EtatFiche.ImpressionEtat.MargeImpression, y, TexteEntete(Instrument.FocalePrimaire));
    }
    if (Edition.InstrumentDeveloppe)
        ImprimeDeveloppe(canevas, y);
    else
        EtatFiche.MiseEnPage.OrdonneeCourante = y + 2 * EtatFiche.ImpressionEtat.PasLigneTableauImprime;
    PoliceImpression(canevas, 9, false);
}
