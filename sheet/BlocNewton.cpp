// The Newton telescope's block of the sheet and its printed twin.
#include "sheet/BlocNewton.h"

#include "optics/Modele.h"
#include "platform/Format.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/ImpressionTableau.h"

#include <cmath>

namespace {

// Shared by the screen blocks and the printed blocks, so the label reads the same on both.
const std::string LibelleDiametre = "Diamètre du miroir primaire = ";
const std::string LibelleFocale = "Distance Focale = ";
// The focal item's label and unit with no value. It is only measured, never written: its width
// reserves room for the focal item when the rows are laid out.
const std::string MesureFocale = "Distance Focale =  mm";

// The ratio of the two values typed; the diffraction spot on its line is the set-up's, which a design that does not
// compute (a primary too fast for any flat) has not traced.
bool RapportConnu()
{
    // Both values must exceed 1 mm. A ratio line that divides by an untyped or zero diameter is
    // then never drawn.
    return Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1;
}

std::string TexteRapport()
{
    // With a focal length of 1200 and a diameter of 200, this yields "F/D = " followed by 6
    // written with two decimals.
    return "F/D = " + FormateNombre(Instrument.FocalePrimaire / Instrument.DiametreEntree, "#0.00");
}

// A Newton block never shows the Schmidt plate's table or buttons. It hides them because the
// Schmidt blocks set them visible on the same form.
void CacheControlesLame()
{
    EtatFiche.Controles.TableauSchmidt.Visible = false;
    EtatFiche.Controles.BoutonLame.Visible = false;
    EtatFiche.Controles.BoutonChampCourbe.Visible = false;
}

void DessineDeveloppe(ICanevas& c)
{
    EtatFiche.Controles.ComboBox.Visible = false;
    CacheControlesLame();
    PeintBasculeInstrument(c, true, EtatFiche.MiseEnPage.CaseBasculeInstrument.Bottom + 60);
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    const int largeur = EtatFiche.Controles.LargeurFenetre;

    PeintNomInstrument(c, y0);

    int y = y0 + 16;
    PeintElementGauche(c, 20, y, LibelleDiametre, CaseDiametreEntree, TexteValeurCase(Instrument.DiametreEntree),
                       "10000.0", " mm");
    // This reads the right edge of the diameter's value box, which the call above has just set, so
    // the diameter must be painted first.
    const int xm = EtatFiche.MiseEnPage.CaseValeur[CaseDiametreEntree].Right + 2;
    // The room after the diameter box, keeping space for the focal label with its unit, its widest
    // value, " mm" and 8 pixels. Example: a width of 800, xm of 300 and measured texts totalling
    // 200 give 292, so the focal item starts at 300 + 116 = 416.
    EtatFiche.MiseEnPage.LargeurDisponible =
        largeur - xm - c.TextWidth(" mm") - c.TextWidth(MesureFocale) - c.TextWidth("10000.0") - 8;
    PeintElementGauche(c, xm + (2 * EtatFiche.MiseEnPage.LargeurDisponible) / 5, y, LibelleFocale, CaseFocalePrimaire,
                       TexteValeurCase(Instrument.FocalePrimaire), "10000.0", " mm");

    y += 16;
    // Without both values the ratio row stays blank. y still advances, so the rows below keep
    // their places.
    if (RapportConnu())
    {
        c.TextOut(20, y, TexteRapport());
        LigneDiffraction(c, y, " (Objectif Seul)");
    }

    y += 16;
    // Up to three decimals. "-00.00" sizes the box for a signed coefficient, and the item has no
    // unit.
    PeintElementGauche(c, 20, y, "Coefficient de déformation = ", CaseCoefficientDeformationPrimaire,
                       FormateNombre(Instrument.CoefficientDeformationPrimaire, "#0.###"), "-00.00", "");
    PeintElementDroit(c, y, "Distance Miroir Plan - Foyer = ", CaseDegagementFoyer,
                      TexteValeurCase(Instrument.DistanceSecondaireFoyer), "1000.0", " mm");
    PeintElementMilieu(c, y, "Petit côté du miroir plan =  mm", "Petit côté du miroir plan = ", CaseDiametreSecondaire,
                       TexteValeurCase(Instrument.DiametreSecondaire), "1000.0", " mm");

    y += 16;
    PeintElementGauche(c, 70, y, "Epaisseur du miroir principal = ", CaseEpaisseurPrimaire,
                       TexteValeurCase(Instrument.EpaisseurPrimaire), "1000.0", " mm");
    PeintElementGauche(c, EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Right + 100, y,
                       "Epaisseur du miroir plan = ", CaseEpaisseurSecondaire,
                       TexteValeurCase(Instrument.EpaisseurSecondaire), "10000.0", " mm");

    // The block that follows starts 16 pixels under the thickness boxes, the last row painted
    // here.
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Bottom + 16;
}

void DessineReplie(ICanevas& c)
{
    CacheControlesLame();
    EtatFiche.Controles.CaseArl.Visible = false;
    PeintBasculeInstrument(c, false, 0);
    const int y = EtatFiche.MiseEnPage.OrdonneePremiereLigne;

    // The collapsed items start where the name ends.
    const int x = PeintNomReplie(c, y);
    PeintElementGauche(c, x, y, LibelleDiametre, CaseDiametreEntree, TexteValeurCase(Instrument.DiametreEntree),
                       "10000.0", " mm");
    // With a ratio, the room runs from the end of the diameter item to the left edge of the
    // right-aligned ratio. Without one, it runs to the window edge. PeintElementMilieu then places
    // the focal item inside that room.
    if (RapportConnu())
        EtatFiche.MiseEnPage.LargeurDisponible =
            PeintTexteDroit(c, y, TexteRapport()) - EtatFiche.MiseEnPage.AbscisseFinElement;
    else
        EtatFiche.MiseEnPage.LargeurDisponible =
            EtatFiche.Controles.LargeurFenetre - EtatFiche.MiseEnPage.AbscisseFinElement;
    PeintElementMilieu(c, y, MesureFocale, LibelleFocale, CaseFocalePrimaire,
                       TexteValeurCase(Instrument.FocalePrimaire), "10000.0", " mm");

    // In the collapsed form the focal box is on the only row, so the next block starts 16 pixels
    // under it.
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseFocalePrimaire].Bottom + 16;
}

void ImprimeDeveloppe(ICanevas& c)
{
    const int x0 = EtatFiche.ImpressionEtat.MargeImpression;
    const int p = c.Largeur();
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression;
    int y = EtatFiche.MiseEnPage.OrdonneeCourante;

    // The name is printed in bold at 9 points and the rest of the block in regular type.
    PoliceImpression(c, 9, true);
    c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante, y, Instrument.NomInstrument);
    PoliceImpression(c, 9, false);
    const double distance = Instrument.DistanceSecondaireFoyer;
    // The length is printed only for a valid design with either no flat (a distance within 0.01 mm
    // of 0) or a positive flat distance, flat size and primary thickness. Example: a distance of 0
    // prints the length even with the flat's size left at 0.
    if (Validite.InstrumentValide &&
        (std::abs(distance) <= 0.01 ||
         (distance > 1e-6 && Instrument.DiametreSecondaire > 1e-6 && Instrument.EpaisseurPrimaire > 1e-6)))
    {
        const std::string texte = TexteLongueurInstrument(Instrument.LongueurInstrument);
        c.TextOut(p - x0 - c.TextWidth(texte), y, texte);
    }

    y += pas;
    const std::string diametre = LibelleDiametre + TexteValeurImprimee(Instrument.DiametreEntree) + " mm";
    const std::string focale = LibelleFocale + TexteValeurImprimee(Instrument.FocalePrimaire) + " mm";
    const int wD = c.TextWidth(diametre);
    c.TextOut(x0, y, diametre);
    // The focal text starts two fifths into the room left after the diameter text. Example: p
    // 2000, x0 100, wD 500 and a focal width of 400 leave 1000, so x = 500 + 400 = 900.
    c.TextOut(wD + (2 * (p - wD - x0 - c.TextWidth(focale))) / 5, y, focale);

    y += pas;
    if (RapportConnu())
    {
        c.TextOut(x0, y, TexteRapport());
        ImprimeLigneDiffraction(c, y, " (Objectif Seul)", x0);
    }

    y += pas;
    const std::string coefficient =
        "Coefficient de déformation = " + FormateNombre(Instrument.CoefficientDeformationPrimaire, "#0.###");
    c.TextOut(x0, y, coefficient);
    const int finCoefficient = x0 + c.TextWidth(coefficient);
    // This defaults to the right margin, so the small-side text is still centred when no distance
    // is printed.
    int xDroit = p - x0;
    // Distances of 0.1 mm or less print nothing.
    if (distance > 0.1)
    {
        const std::string texte = "Distance Miroir Plan - Foyer = " + FormateNombre(distance, "#0.#") + " mm";
        xDroit = p - x0 - c.TextWidth(texte);
        c.TextOut(xDroit, y, texte);
    }
    const std::string petitCote =
        "Petit côté du miroir plan = " + TexteValeurImprimee(Instrument.DiametreSecondaire) + " mm";
    // Centred between the end of the coefficient and the start of the distance text, or the
    // margin.
    c.TextOut(finCoefficient + (xDroit - finCoefficient - c.TextWidth(petitCote)) / 2, y, petitCote);

    y += pas;
    const std::string primaire =
        "Epaisseur du miroir principal = " + FormateNombre(Instrument.EpaisseurPrimaire, "#0.#") + " mm";
    const std::string plan =
        "Epaisseur du miroir plan = " + FormateNombre(Instrument.EpaisseurSecondaire, "#0.#") + " mm";
    const int w1 = c.TextWidth(primaire);
    // The page width minus both thickness texts is split into three gaps. Both widths count even
    // when one text is not printed, so the other does not move.
    const int tiers = (p - w1 - c.TextWidth(plan)) / 3;
    if (Instrument.EpaisseurPrimaire > 0.1)
        c.TextOut(tiers, y, primaire);
    if (Instrument.EpaisseurSecondaire > 0.1)
        c.TextOut(tiers + w1 + tiers, y, plan);

    // The next printed block starts one line below.
    EtatFiche.MiseEnPage.OrdonneeCourante = y + pas;
}

void ImprimeReplie(ICanevas& c)
{
    const int x0 = EtatFiche.ImpressionEtat.MargeImpression;
    const int p = c.Largeur();
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;

    PoliceImpression(c, 9, true);
    c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante, y, Instrument.NomInstrument);
    const int finNom = EtatFiche.MiseEnPage.AbscisseCourante + c.TextWidth(Instrument.NomInstrument);
    PoliceImpression(c, 9, false);
    const std::string diametre = LibelleDiametre + TexteValeurImprimee(Instrument.DiametreEntree) + " mm";
    const std::string focale = LibelleFocale + TexteValeurImprimee(Instrument.FocalePrimaire) + " mm";
    const int w1 = c.TextWidth(diametre);
    // The room after the name, both margins and the two texts. The ratio's width is taken off when
    // it is printed. The diameter then starts a third of that room after the name, and the focal
    // text a third after the diameter. Example: 900 left gives gaps of 300.
    int reste = p - finNom - x0 - w1 - c.TextWidth(focale);
    if (RapportConnu())
    {
        const std::string rapport = TexteRapport();
        c.TextOut(p - x0 - c.TextWidth(rapport), y, rapport);
        reste -= c.TextWidth(rapport);
    }
    const int x1 = finNom + reste / 3;
    c.TextOut(x1, y, diametre);
    c.TextOut(x1 + w1 + reste / 3, y, focale);
    EtatFiche.MiseEnPage.OrdonneeCourante = y + EtatFiche.ImpressionEtat.PasLigneImpression;
}

} // namespace

// Screen and print read the same Edition.InstrumentDeveloppe flag, so the printout follows the
// form's expanded or collapsed state.
void DessineParametresNewton(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
        DessineDeveloppe(canevas);
    else
        DessineReplie(canevas);
}

void ImprimeParametresNewton(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
        ImprimeDeveloppe(canevas);
    else
        ImprimeReplie(canevas);
}
