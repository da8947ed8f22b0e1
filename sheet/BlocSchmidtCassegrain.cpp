// The Schmidt-Cassegrain's block of the sheet and its printed twin.
#include "sheet/BlocSchmidtCassegrain.h"

#include "optics/Diffraction.h"
#include "optics/Modele.h"
#include "optics/Sentinelles.h"
#include "optics/Validite.h"
#include "platform/Format.h"
#include "sheet/BlocDeuxMiroirs.h"
#include "sheet/BlocInstrument.h"
#include "sheet/BlocSchmidt.h"
#include "sheet/EtatFiche.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/LignesEditees.h"

#include <cmath>
#include <string>

namespace {

// Both the sheet and the printed twin measure these labels to spread the coefficient line, so
// rewording one moves the gaps on screen and on paper.
const std::string LibelleCoefficients = "Coefficients de déformation ==>";
const std::string LibelleLame = "Lame de Schmidt = ";
const std::string LibellePrimaire = "Miroir primaire, b = 0";
const std::string LibelleSecondaire = "Miroir secondaire, c = 0";
const std::string LibelleRayonSecondaire = "Rayon de courbure du miroir secondaire = ";

// TexteRapport divides by the entrance diameter, so the ratio line is painted only when the
// diameter and both focal lengths exceed 1.
bool RapportConnu()
{
    return Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1 && Instrument.FocaleResultante > 1;
}

bool AvecProfil()
{
    return Instrument.ProfilLame != ProfilAucun;
}

// The diffraction spot, the magnification and the plate's relief come from the set-up's traces: a design that is not
// complete has none, whatever an earlier design left in their fields.
bool Calculee()
{
    return Validite.InstrumentValide;
}

// The relief shows only with a profile chosen, a positive relief and a valid instrument, so a
// stale relief from an earlier design never appears.
bool ReliefConnu()
{
    return AvecProfil() && Instrument.ReliefLame > 0 && Calculee();
}

// Call only when RapportConnu holds. For example, a resultant focal of 2000 and a diameter of 200
// read "F/D = 10.00".
std::string TexteRapport()
{
    return "F/D = " + FormateNombre(Instrument.FocaleResultante / Instrument.DiametreEntree, "#0.00");
}

// The secondary's place is shown once the design it comes from can be made: a magnifying secondary, the back focus,
// a plate of glass thick enough for its profile and the green line to trace it.
bool SecondairePlace(bool testeSecondaire)
{
    const double f1 = Instrument.FocalePrimaire;
    // The resultant focal must exceed the primary's by 10%. With f1 = 400, a resultant of 440 is
    // refused and 441 accepted. The sheet passes true, which also hides the line when validation
    // found no secondary; the printed twin passes false.
    return Instrument.DiametreEntree > 1 && f1 > 1 && Instrument.FocaleResultante > 1.1 * f1 &&
           !EstDegagementNonSaisi(Instrument.DegagementFoyer) && (Instrument.EpaisseurLame > 0.01 || !AvecProfil()) &&
           Groupe.IndiceVertGroupe[1] > Reglages.IndiceLimite && LongueursOnde.LongueurOndeVerte > 0 &&
           (!testeSecondaire || !Validite.SansSecondaire);
}

// A resultant focal longer than the primary's means the secondary magnifies; with a shorter or
// equal one no magnification is shown.
bool GrandissementConnu()
{
    return Instrument.FocalePrimaire > 1 && Instrument.FocaleResultante > Instrument.FocalePrimaire && Calculee();
}

std::string TexteGrandissement()
{
    // The secondary's magnification as this form's sheet has always shown it, scaled by 1.0325.
    return "Grandissement = " + FormateNombre(Instrument.Grandissement * 1.0325, "#0.##") + " x";
}

std::string TexteRayonSecondaire()
{
    return LibelleRayonSecondaire + FormateNombre(Instrument.RayonCourbureSecondaire, "#0.#") + " mm";
}

// Used by both the sheet and the print, so the item names a diaphragm whenever no plate profile is
// chosen.
std::string LibelleDistanceLame()
{
    return AvecProfil() ? "Distance lame-miroir primaire = " : "Distance diaphragme-miroir primaire = ";
}

void DessineDeveloppe(ICanevas& c)
{
    const int largeur = EtatFiche.Controles.LargeurFenetre;
    // This must run first: each line below starts 16 px under the OrdonneeCourante the primary's
    // block leaves.
    DessineParametresPrimaire(c);

    int y = EtatFiche.MiseEnPage.OrdonneeCourante + 16;
    if (RapportConnu())
    {
        const std::string rapport = TexteRapport();
        c.TextOut(20, y, rapport);
        // The mirror diameter is fitted between the end of the ratio text and the x where the
        // diffraction text begins, which this call answers.
        const int xDiffraction = LigneDiffractionMesuree(c, y, Instrument.TacheDiffractionMicrons, " (Objectif Seul)",
                                                         TMesureDiffraction::PolicesDessinees, 20);
        const std::string miroir =
            "Diamètre du miroir primaire = " + FormateNombre(Instrument.DiametreMiroir, "#0.0") + " mm";
        TexteEntre(c, y, 20 + c.TextWidth(rapport), xDiffraction, miroir);
    }

    y += 16;
    DessineLigneDegagement(c, y);

    y += 16;
    // The sample "1000.0" stands for the coefficient's spin box, and 32 px for margins. If the
    // four labels and the sample measure 690 px on an 800 px sheet, each of the three gaps is (800
    // − 690 − 32) / 3 = 26 px.
    const int ecart = (largeur - c.TextWidth(LibelleCoefficients) - c.TextWidth(LibelleLame) -
                       c.TextWidth(LibellePrimaire) - c.TextWidth(LibelleSecondaire) - c.TextWidth("1000.0") - 32) /
                      3;
    c.TextOut(20, y, LibelleCoefficients);
    const int xLame = 20 + c.TextWidth(LibelleCoefficients) + ecart;
    c.TextOut(xLame, y, LibelleLame);
    // The primary's label starts 2 px after the spin box's right edge, plus one gap.
    const int finArl = PlaceCaseArl(c, xLame + c.TextWidth(LibelleLame), y);
    c.TextOut(finArl + 2 + ecart, y, LibellePrimaire);
    PeintTexteDroit(c, y, LibelleSecondaire);

    y += 16;
    if (SecondairePlace(true))
    {
        // The spacing is the first device surface's centre minus the secondary's radius of
        // curvature.
        c.TextOut(20, y,
                  "Distance entre les miroirs = " +
                      FormateNombre(Dispositif.CentreDioptre[0] - Instrument.RayonCourbureSecondaire, "#0.#") + " mm");
        PeintTexteDroit(c, y, TexteRayonSecondaire());
    }

    y += 16;
    PlaceTableauEtBoutonLame(y);
    DessineTableauSchmidt();

    // With its default 48 px height, the plate table spans from 2 px above the previous line to 46
    // px below it, so this line starts 5 px under the table.
    y += 51;
    const std::string epaisseurLame = "Epaisseur de la lame = ";
    int finGauche = 0;
    if (AvecProfil())
    {
        PeintElementGauche(c, 20, y, epaisseurLame, CaseEpaisseurLame, TexteValeurCase(Instrument.EpaisseurLame),
                           "10000.0", " mm");
        // PeintElementGauche leaves its item's right end in AbscisseFinElement; the distance item
        // is centred from there.
        finGauche = EtatFiche.MiseEnPage.AbscisseFinElement;
    }
    else
    {
        // Without a plate there is no thickness to edit; its place still sets where the middle item goes.
        finGauche = 20 + c.TextWidth(epaisseurLame) + c.TextWidth("10000.0") + 8 + 2 + c.TextWidth(" mm");
    }
    const std::string epaisseurPrimaire = "Epaisseur du miroir primaire = ";
    // The right item starts at the sheet width minus its label, unit and sample value, less a 30
    // px margin.
    const int xDroit = largeur - c.TextWidth(epaisseurPrimaire) - c.TextWidth(" mm") - c.TextWidth("10000.0") - 30;
    PeintElementGauche(c, xDroit, y, epaisseurPrimaire, CaseEpaisseurPrimaire,
                       TexteValeurCase(Instrument.EpaisseurPrimaire), "10000.0", " mm");
    const std::string distance = LibelleDistanceLame();
    const double lameMiroir = Instrument.DistanceLameMiroir;
    // The distance item is centred between the two items. With finGauche 300, xDroit 600 and an
    // item 200 px wide, it starts at 300 + (300 − 200 − 10) / 2 = 345. A distance under 1 shows an
    // empty box.
    PeintElementGauche(
        c,
        finGauche + (xDroit - finGauche - c.TextWidth(distance) - c.TextWidth(" mm") - c.TextWidth("10000.0") - 10) / 2,
        y, distance, CaseDistanceLameMiroir, lameMiroir < 1 ? std::string() : FormateNombre(lameMiroir, "#0.#"),
        "10000.0", " mm");

    y += 16;
    if (GrandissementConnu())
        c.TextOut(20, y, TexteGrandissement());
    if (ReliefConnu())
        PeintTexteDroit(c, y, TexteReliefLame(false));
    // This item sits at a quarter of the sheet width, e.g. 200 px on an 800 px sheet.
    PeintElementGauche(c, largeur / 4, y, "Epaisseur du miroir secondaire = ", CaseEpaisseurSecondaire,
                       TexteValeurCase(Instrument.EpaisseurSecondaire), "10000.0", " mm");

    // The device section starts 160 px under the resultant focal's box as recorded in this
    // drawing. A box left empty by the repaint has Bottom 0, giving 160.
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseFocaleResultante].Bottom + 160;
    RendLameEditee();
}

// ---- Printed twin ----

// "#0.#", or the given blanks when the value is 0.
std::string ValeurOuBlancs(double valeur, int blancs)
{
    // Only an exact 0 turns into blanks, which keep roughly the room a number would take; e.g. 0
    // with 4 gives four spaces.
    return valeur == 0 ? std::string(static_cast<std::size_t>(blancs), ' ') : FormateNombre(valeur, "#0.#");
}

// Laid out in printer dots from the margin and the line pitch. Unlike the sheet, it prints the
// secondary and central hole diameters, the coefficient inline and the primary focus to secondary
// distance.
void ImprimeDeveloppe(ICanevas& c)
{
    const int m = EtatFiche.ImpressionEtat.MargeImpression;
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression;
    ImprimeParametresPrimaire(c);

    int y = EtatFiche.MiseEnPage.OrdonneeCourante + pas;
    if (RapportConnu())
    {
        const std::string rapport = TexteRapport();
        c.TextOut(m, y, rapport);
        ImprimeLigneDiffraction(c, y, " (Objectif Seul)", m);
        const int xDiffraction = DebutLigneDiffractionImprimee(c);
        TexteEntre(c, y, m + c.TextWidth(rapport), xDiffraction,
                   "Diamètre miroir primaire = " + FormateNombre(Instrument.DiametreMiroir, "#0.0") + " mm");
    }

    y += pas;
    const double degagement = Instrument.DegagementFoyer;
    const std::string texteDegagement = "Dégagement du foyer = " + FormateNombre(degagement, "#0.#") + " mm";
    // An unentered back focus is not printed, yet its text's width still bounds the central hole
    // item on the left.
    if (!EstDegagementNonSaisi(degagement))
        c.TextOut(m, y, texteDegagement);
    const int xDroit = ImprimeTexteADroite(
        c, y, "Diamètre du miroir secondaire = " + ValeurOuBlancs(Instrument.DiametreSecondaire, 4) + " mm");
    TexteEntre(c, y, m + c.TextWidth(texteDegagement), xDroit,
               "Diamètre du trou central du miroir primaire = " + ValeurOuBlancs(Instrument.DiametreTrouCentral, 4) +
                   " mm");

    y += pas;
    const std::string lame = LibelleLame + FormateNombre(Instrument.CoefficientDeformationLame, "#0.###");
    // No spin box on paper: the coefficient's value sits inside the plate label, so only the four
    // texts are subtracted before splitting the three gaps.
    const int ecart = (EtatFiche.ImpressionEtat.LargeurImprimable - c.TextWidth(LibelleCoefficients) -
                       c.TextWidth(lame) - c.TextWidth(LibellePrimaire) - c.TextWidth(LibelleSecondaire)) /
                      3;
    c.TextOut(m, y, LibelleCoefficients);
    const int xLame = m + c.TextWidth(LibelleCoefficients) + ecart;
    c.TextOut(xLame, y, lame);
    c.TextOut(xLame + c.TextWidth(lame) + ecart, y, LibellePrimaire);
    ImprimeTexteADroite(c, y, LibelleSecondaire);

    y += pas;
    if (SecondairePlace(false))
    {
        c.TextOut(m, y,
                  "Distance entre le foyer primaire et le miroir secondaire = " +
                      FormateNombre(Instrument.DistanceFoyerPrimaireSecondaire, "#0.#") + " mm");
        ImprimeTexteADroite(c, y, TexteRayonSecondaire());
    }

    // The plate table's printer reads the position from the layout and leaves the line after it in
    // OrdonneeCourante, which the thickness line then takes.
    EtatFiche.MiseEnPage.OrdonneeCourante = y + pas;
    EtatFiche.MiseEnPage.AbscisseCourante = m;
    ImprimeParametresLame(c);
    y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const std::string epaisseurLame = "Epaisseur de la lame = " + ValeurOuBlancs(Instrument.EpaisseurLame, 3) + " mm";
    if (AvecProfil())
        c.TextOut(m, y, epaisseurLame);
    const int xPrimaire = ImprimeTexteADroite(
        c, y, "Epaisseur du miroir primaire = " + ValeurOuBlancs(Instrument.EpaisseurPrimaire, 3) + " mm");
    const double lameMiroir = Instrument.DistanceLameMiroir;
    // Without a profile the plate thickness is not printed, but its width still sets where the
    // distance item may start.
    TexteEntre(c, y, m + c.TextWidth(epaisseurLame), xPrimaire,
               LibelleDistanceLame() + (lameMiroir < 1 ? std::string(5, ' ') : FormateNombre(lameMiroir, "#0.#")) +
                   " mm");

    y += pas;
    int finGauche = m;
    if (GrandissementConnu())
    {
        const std::string grandissement = TexteGrandissement();
        c.TextOut(m, y, grandissement);
        finGauche += c.TextWidth(grandissement);
    }
    // With no relief printed, the secondary's thickness may reach the right margin.
    int debutDroit = c.Largeur() - m;
    if (ReliefConnu())
        debutDroit = ImprimeTexteADroite(c, y, TexteReliefLame(true));
    TexteEntre(c, y, finGauche, debutDroit,
               "Epaisseur du miroir secondaire = " + ValeurOuBlancs(Instrument.EpaisseurSecondaire, 2) + " mm");
    // Leaves OrdonneeCourante one line below the block's last line.
    EtatFiche.MiseEnPage.OrdonneeCourante = y + pas;
}

} // namespace

void DessineParametresSchmidtCassegrain(ICanevas& canevas)
{
    // These four are hidden first; the expanded block's PlaceTableauEtBoutonLame shows the profile
    // button again, so the folded block shows none.
    EtatFiche.Controles.TableauKlevtsov.Visible = false;
    EtatFiche.Controles.ComboBox.Visible = false;
    EtatFiche.Controles.BoutonLame.Visible = false;
    EtatFiche.Controles.BoutonChampCourbe.Visible = false;
    if (Edition.InstrumentDeveloppe)
        DessineDeveloppe(canevas);
    else
        DessineEnteteInstrument(canevas);
}

void ImprimeParametresSchmidtCassegrain(ICanevas& canevas)
{
    // Folded, only the heading is printed, and the position then moves one line down.
    RendLameEditee();
    if (Edition.InstrumentDeveloppe)
    {
        ImprimeDeveloppe(canevas);
        return;
    }
    ImprimeEnteteInstrument(canevas);
    EtatFiche.MiseEnPage.OrdonneeCourante += EtatFiche.ImpressionEtat.PasLigneImpression;
}
