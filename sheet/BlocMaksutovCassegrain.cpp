// The block of the Maksutov-Cassegrain on the sheet and its printed twin.
#include "sheet/BlocMaksutovCassegrain.h"

#include "optics/Modele.h"
#include "optics/Sentinelles.h"
#include "optics/Validite.h"
#include "platform/Format.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/LignesEditees.h"

#include <cmath>

namespace {

// Labels shared by the screen and the print, so both measure the same widths.
const std::string LibelleDegagement = "Dégagement du foyer = ";
const std::string LibelleCoefficientPrimaire = "Coefficients de déformation ==>  miroir primaire, b = ";

// The secondary is a spot aluminised on the meniscus: no conic, thickness or clearance of its own to edit.
bool SurMenisque()
{
    return Instrument.SecondaireSurMenisque;
}

bool RapportConnu()
{
    // The ratio divides FocaleResultante, so it must exceed 1 as well.
    return Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1 && Instrument.FocaleResultante > 1;
}

// The separation of the mirrors needs a design complete enough for the secondary to be placed.
bool MiroirsPlaces()
{
    const TInstrument& I = Instrument;
    // Requires F ≥ 1.1 × F1, a clearance entered (below the sentinel), a plate thicker than 0.01,
    // the green index of group element 1 above the limit, and a green wavelength. For example, F1
    // 600 and F 3000 pass the first test, since 660 < 3000.
    return I.DiametreEntree > 1 && I.FocalePrimaire > 1 && 1.1 * I.FocalePrimaire < I.FocaleResultante &&
           std::abs(I.DegagementFoyer) < SeuilDegagementNonSaisi && I.EpaisseurLame > 0.01 &&
           Groupe.IndiceVertGroupe[1] > Reglages.IndiceLimite && LongueursOnde.LongueurOndeVerte > 0;
}

// The magnification is the traced focal length over F1 once the design computes; before, the set-up works it out
// only for some incomplete designs and leaves the others what an earlier design left, or 0.
bool GrandissementConnu()
{
    return Instrument.RayonCourburePrimaire > 1 && Instrument.FocaleResultante > Instrument.FocalePrimaire &&
           Validite.InstrumentValide;
}

bool MenisqueConnu()
{
    // The first meniscus radius may have either sign; only its size must exceed 1 mm.
    return std::abs(Instrument.RayonMenisque1) > 1 && Instrument.EpaisseurLame > 0.1;
}

std::string TexteRapport()
{
    return "F/D = " + FormateNombre(Instrument.FocaleResultante / Instrument.DiametreEntree, "#0.00");
}

std::string EnMillimetres(const std::string& libelle, double valeur)
{
    return libelle + FormateNombre(valeur, "#0.#") + " mm";
}

std::string TexteCoefficientSecondaire()
{
    const double c = Instrument.CoefficientDeformationSecondaire;
    // A coefficient flagged to be computed shows as blank. Above 100 in size it gets three
    // decimals, otherwise four: 250.5 gives "250.500" and 2.5 gives "2.5000".
    if (EstCoefficientACalculer(c))
        return {};
    return FormateNombre(c, std::abs(c) > 100 ? "#0.000" : "#0.0000");
}

std::string LibelleDistanceLame()
{
    // With a plate profile, the distance is measured from the plate; without one, from the
    // diaphragm.
    return Instrument.ProfilLame != ProfilAucun ? "Distance lame-miroir primaire = "
                                                : "Distance diaphragme-miroir primaire = ";
}

std::string TexteDistance(double valeur)
{
    return valeur < 1 ? std::string() : FormateNombre(valeur, "#0.#");
}

// Lines 3 and 4: the clearance, the secondary's diameter and the primary's hole; the conics and the secondary's
// thickness.
void DessineSecondaire(ICanevas& c, int y0)
{
    // With the secondary on the meniscus (t), the clearance is shown only as text, and only when
    // entered. fin3a then keeps the width an edit box would take, so the row does not shift.
    const int largeur = EtatFiche.Controles.LargeurFenetre;
    const bool t = SurMenisque();
    int y = y0 + 48;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    int fin3a = 20 + c.TextWidth(LibelleDegagement) + c.TextWidth("1000.0") + c.TextWidth(" mm");
    const double degagement = Instrument.DegagementFoyer;
    if (!t)
    {
        PeintElementGauche(c, 20, y, LibelleDegagement, CaseDegagementFoyer,
                           degagement > SeuilDegagementNonSaisi ? std::string() : TexteValeurCase(degagement), "1000.0",
                           " mm");
        fin3a = EtatFiche.MiseEnPage.AbscisseFinElement;
    }
    else if (degagement < SeuilDegagementNonSaisi)
    {
        const std::string texte = EnMillimetres(LibelleDegagement, degagement);
        c.TextOut(20, y, texte);
        fin3a = 20 + c.TextWidth(texte);
    }
    const std::string secondaire = "Diamètre du miroir secondaire = ";
    const int xm =
        t ? largeur - c.TextWidth(" mm") - 20 : largeur - c.TextWidth(" mm") - c.TextWidth("10000000.0") - 28;
    c.TextOut(xm, y, " mm");
    // Painted from the right: the unit first, then the box left of it, then the label
    // right-aligned against the box's Left.
    const TCase& boite9 = PeintCase(c, CaseDiametreSecondaire, xm - c.TextWidth("1000.0") - 8, y,
                                    TexteValeurCase(Instrument.DiametreSecondaire), "1000.0");
    c.TextOut(boite9.Left - c.TextWidth(secondaire) - 1, y, secondaire);
    const std::string trou =
        t ? "Diamètre du trou central du miroir primaire = " : "Trou central du miroir primaire = ";
    // The room between the end of the clearance and the secondary label. The hole element goes at
    // its half when t, else at its third.
    const int g3 = boite9.Left - c.TextWidth(secondaire) - fin3a - 1 - c.TextWidth(trou) - c.TextWidth("1000.0") -
                   c.TextWidth(" mm") - 8;
    PeintElementGauche(c, fin3a + (t ? g3 / 2 : g3 / 3), y, trou, CaseDiametreTrouCentral,
                       TexteValeurCase(Instrument.DiametreTrouCentral), "1000.0", " mm");

    y += 16;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    const double b = Instrument.CoefficientDeformationPrimaire;
    PeintElementGauche(c, 20, y, LibelleCoefficientPrimaire, CaseCoefficientDeformationPrimaire,
                       EstCoefficientACalculer(b) ? std::string() : FormateNombre(b, "#0.000"), "1.235678", "");
    const int droite8 = EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationPrimaire].Right;
    if (t)
    {
        const std::string texte = "Miroir secondaire, c = 0";
        // The text is placed two quarters (integer division) into the room right of the primary
        // box. For example, largeur 800, droite8 400 and a 160 px text give 240 / 4 = 60, so x =
        // 400 + 120 = 520. Rows for the secondary's own conic, thickness and separation are not
        // drawn.
        c.TextOut(droite8 + 2 * ((largeur - droite8 - c.TextWidth(texte)) / 4), y, texte);
        return;
    }
    PeintElementGauche(c, droite8 + 30, y, "Miroir secondaire, c = ", CaseCoefficientDeformationSecondaire,
                       TexteCoefficientSecondaire(), "1.235678", "");
    PeintElementDroit(c, y, "Epaisseur du miroir secondaire = ", CaseEpaisseurSecondaire,
                      TexteValeurCase(Instrument.EpaisseurSecondaire), "10000.0", " mm");

    y += 16;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    if (MiroirsPlaces())
    {
        // The separation is F1 minus DistanceFoyerPrimaireSecondaire: 600 and 450 give 150 mm.
        c.TextOut(20, y,
                  EnMillimetres("Distance entre les miroirs = ",
                                Instrument.FocalePrimaire - Instrument.DistanceFoyerPrimaireSecondaire));
        PeintTexteDroit(c, y,
                        EnMillimetres("Rayon de courbure du miroir secondaire = ", Instrument.RayonCourbureSecondaire));
    }
}

// Lines 6 and 7 under the meniscus table.
void DessineLame(ICanevas& c, int y6)
{
    const int largeur = EtatFiche.Controles.LargeurFenetre;
    int y = y6;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    const std::string lame = "Epaisseur de la lame = ";
    // Without a profile the meniscus thickness is not shown and its box cannot be hit; its place still sets the line.
    const int gauche13 = 20 + c.TextWidth(lame);
    const int droite13 = gauche13 + c.TextWidth("10000.0") + 8;
    if (Instrument.ProfilLame != ProfilAucun)
        PeintElementGauche(c, 20, y, lame, CaseEpaisseurLame, TexteValeurCase(Instrument.EpaisseurLame), "10000.0",
                           " mm");
    // Derived from the box position even when no box is painted.
    const int fin6a = droite13 + 2 + c.TextWidth(" mm");
    const std::string primaire = "Epaisseur du miroir primaire = ";
    const int x6b = largeur - c.TextWidth(primaire) - c.TextWidth(" mm") - c.TextWidth("10000.0") - 30;
    PeintElementGauche(c, x6b, y, primaire, CaseEpaisseurPrimaire, TexteValeurCase(Instrument.EpaisseurPrimaire),
                       "10000.0", " mm");
    const std::string distance = LibelleDistanceLame();
    // The distance element is placed at half of the room between the plate element and the primary
    // thickness.
    const int g6 = x6b - fin6a - (c.TextWidth(distance) + c.TextWidth(" mm") + c.TextWidth("10000.0") + 10);
    const std::string valeur14 = TexteDistance(Instrument.DistanceLameMiroir);
    PeintElementGauche(c, fin6a + g6 / 2, y, distance, CaseDistanceLameMiroir, valeur14, "10000.0", " mm");

    y += 16;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    // Without a magnification, the primary's diameter is centred from the width of the last value formatted.
    int fin7a = 20 + c.TextWidth(valeur14);
    if (GrandissementConnu())
    {
        const std::string texte = "Grandissement = " + FormateNombre(Instrument.Grandissement, "#0.##") + " x";
        c.TextOut(20, y, texte);
        fin7a = 20 + c.TextWidth(texte);
    }
    const std::string menisque =
        EnMillimetres("Epaisseur totale du ménisque d'entrée = ", Instrument.EpaisseurTotaleMenisque);
    // Right-aligned with a 20 px margin and reserved even when not drawn, so the primary diameter
    // is centred the same way.
    const int x7b = largeur - c.TextWidth(menisque) - 20;
    if (MenisqueConnu())
        c.TextOut(x7b, y, menisque);
    const std::string miroir = EnMillimetres("Diamètre du miroir primaire = ", Instrument.DiametreMiroir);
    c.TextOut(fin7a + (x7b - fin7a - c.TextWidth(miroir)) / 2, y, miroir);
}

// The primary rows come first, then the ratio at y0 + 32, the secondary rows from y0 + 48, the
// meniscus table, and two rows below it. The table starts 16 px higher when the secondary is on
// the meniscus, since DessineSecondaire stops before its third row.
void DessineDeveloppe(ICanevas& c)
{
    DessineParametresPrimaire(c);
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    const int largeur = EtatFiche.Controles.LargeurFenetre;

    const int y = y0 + 32;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    if (RapportConnu())
    {
        const std::string rapport = TexteRapport();
        c.TextOut(20, y, rapport);
        const int fin2a = 20 + c.TextWidth(rapport);
        const std::string minimal = EnMillimetres("Diamètre minimal du primaire = ", Instrument.DiametreMiroir);
        // The diffraction spot is traced by the set-up of a design that computes. The Greek letter's width is left
        // in the gap.
        int g = largeur - 20 - fin2a;
        if (Validite.InstrumentValide)
        {
            LigneDiffraction(c, y, " (Objectif Seul)");
            g = largeur - c.TextWidth(EtatFiche.MiseEnPage.TexteCourant) -
                c.TextWidth(EtatFiche.MiseEnPage.TexteLongueurOnde) - 20 - fin2a;
        }
        // The minimal primary diameter is centred in g.
        c.TextOut(fin2a + (g - c.TextWidth(minimal)) / 2, y, minimal);
    }

    DessineSecondaire(c, y0);

    const int yT = SurMenisque() ? y0 + 80 : y0 + 96;
    EtatFiche.Controles.TableauSchmidt.Visible = true;
    EtatFiche.Controles.TableauSchmidt.Left = 20;
    EtatFiche.Controles.TableauSchmidt.Top = yT + 2;
    EtatFiche.Controles.BoutonLame.Visible = false;
    RendLameEditee();
    DessineTableauSchmidt();
    // Taken after the table is drawn, 8 px below its bottom. OrdonneeDispositif then falls below
    // the two plate rows (y6 and y6 + 16).
    const int y6 = yT + EtatFiche.Controles.TableauSchmidt.Height + 8;
    PoliceLigne(c);
    DessineLame(c, y6);
    EtatFiche.MiseEnPage.OrdonneeDispositif = y6 + 48;
}

// The printed twin of the developed block. It starts one step below what ImprimeParametresPrimaire
// left in OrdonneeCourante.
void ImprimeDeveloppe(ICanevas& c)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    const int p = c.Largeur();
    const bool t = SurMenisque();
    ImprimeParametresPrimaire(c);
    PoliceImpression(c, 9, false);
    int y = EtatFiche.MiseEnPage.OrdonneeCourante + s;

    if (RapportConnu())
    {
        c.TextOut(marge, y, TexteRapport());
        ImprimeLigneDiffraction(c, y, " (Objectif Seul)", marge);
    }

    y += s;
    int x = marge;
    const double degagement = Instrument.DegagementFoyer;
    if (!t || degagement < SeuilDegagementNonSaisi)
    {
        // An unentered clearance prints its label with a blank "    mm". When t and unentered,
        // nothing is printed, but x still advances by the width the screen reserves.
        const std::string texte = degagement > SeuilDegagementNonSaisi ? LibelleDegagement + "    mm"
                                                                       : EnMillimetres(LibelleDegagement, degagement);
        c.TextOut(marge, y, texte);
        x += c.TextWidth(texte);
    }
    else
    {
        x += c.TextWidth(LibelleDegagement) + c.TextWidth("1000.0") + c.TextWidth(" mm");
    }
    const int xSecondaire =
        ImprimeTexteADroite(c, y, TexteImprime("Diamètre miroir secondaire = ", Instrument.DiametreSecondaire, 3));
    const std::string trou =
        TexteImprime(t ? "Diamètre du trou central du miroir primaire = " : "Trou central du miroir primaire = ",
                     Instrument.DiametreTrouCentral, 4);
    // The hole goes at half the room (t) or a third, as on the screen.
    const int g3 = xSecondaire - x - c.TextWidth(trou);
    c.TextOut(x + (t ? g3 / 2 : g3 / 3), y, trou);

    y += s;
    const double b = Instrument.CoefficientDeformationPrimaire;
    // To be computed gives two spaces. Below 0.0005 in size gives "0": -0.0003 prints as "0".
    const std::string coefficient = LibelleCoefficientPrimaire + (EstCoefficientACalculer(b) ? std::string(2, ' ')
                                                                  : std::abs(b) < 0.0005     ? std::string("0")
                                                                                         : FormateNombre(b, "#0.000"));
    c.TextOut(marge, y, coefficient);
    x = marge + c.TextWidth(coefficient);
    std::string a = "Miroir secondaire, c = 0";
    std::string epaisseur;
    if (!t)
    {
        const double cs = Instrument.CoefficientDeformationSecondaire;
        a = "Miroir secondaire, c = " + (EstCoefficientACalculer(cs)
                                             ? std::string()
                                             : FormateNombre(cs, std::abs(cs) > 100 ? "#0.000" : "#0.####"));
        epaisseur = TexteImprime("Epaisseur du miroir secondaire = ", Instrument.EpaisseurSecondaire, 3);
    }
    // Half of the room right of the primary coefficient: c goes after one half, and the thickness
    // after the other. When t, the thickness is empty and counts as 0 px.
    const int g4 = (p - marge - x - c.TextWidth(a) - c.TextWidth(epaisseur)) / 2;
    c.TextOut(x + g4, y, a);
    if (!epaisseur.empty())
        c.TextOut(x + g4 + c.TextWidth(a) + g4, y, epaisseur);

    y += s;
    if (MiroirsPlaces())
    {
        c.TextOut(marge, y,
                  EnMillimetres("Distance entre les miroirs = ",
                                Instrument.FocalePrimaire - Instrument.DistanceFoyerPrimaireSecondaire));
        const std::string rayon =
            EnMillimetres("Rayon de courbure du miroir secondaire = ", Instrument.RayonCourbureSecondaire);
        // Right-aligned, 20 px inside the margin.
        c.TextOut(p - marge - c.TextWidth(rayon) - 20, y, rayon);
    }

    y += s;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    EtatFiche.MiseEnPage.AbscisseCourante = marge;
    ImprimeParametresLame(c);
    PoliceImpression(c, 9, false);
    y = EtatFiche.MiseEnPage.OrdonneeCourante;

    if (Instrument.ProfilLame != ProfilAucun)
        c.TextOut(marge, y, TexteImprime("Epaisseur de la lame = ", Instrument.EpaisseurLame, 3));
    x = marge + c.TextWidth(" mm");
    const int xPrimaire =
        ImprimeTexteADroite(c, y, TexteImprime("Epaisseur du miroir primaire = ", Instrument.EpaisseurPrimaire, 3));
    const double lp = Instrument.DistanceLameMiroir;
    // A distance below 1 prints as 0.
    const std::string distance = TexteImprime(LibelleDistanceLame(), lp < 1 ? 0.0 : lp, 3);
    c.TextOut(x + (xPrimaire - x - c.TextWidth(distance)) / 2, y, distance);

    y += s;
    x = marge;
    if (GrandissementConnu())
    {
        const std::string texte = "Grandissement = " + FormateNombre(Instrument.Grandissement, "#0.##") + " x";
        c.TextOut(marge, y, texte);
        x += c.TextWidth(texte);
    }
    const std::string menisque =
        EnMillimetres("Epaisseur totale du ménisque d'entrée = ", Instrument.EpaisseurTotaleMenisque);
    // Reserved even when the meniscus is not printed, so the primary diameter is centred the same
    // way.
    const int xMenisque = p - marge - c.TextWidth(menisque);
    if (MenisqueConnu())
        c.TextOut(xMenisque, y, menisque);
    const std::string miroir = EnMillimetres("Diamètre du miroir primaire = ", Instrument.DiametreMiroir);
    c.TextOut(x + (xMenisque - x - c.TextWidth(miroir)) / 2, y, miroir);

    EtatFiche.MiseEnPage.OrdonneeCourante = y + s;
}

} // namespace

// Hides the Schmidt table and the plate button too; the developed form shows the table again. The
// folded form draws only the common header.
void DessineParametresMaksutovCassegrain(ICanevas& canevas)
{
    for (TControle* controle :
         {&EtatFiche.Controles.ComboBox, &EtatFiche.Controles.TableauSchmidt, &EtatFiche.Controles.BoutonLame,
          &EtatFiche.Controles.BoutonChampCourbe, &EtatFiche.Controles.TableauKlevtsov})
        controle->Visible = false;
    if (Edition.InstrumentDeveloppe)
        DessineDeveloppe(canevas);
    else
        DessineEnteteInstrument(canevas);
}

void ImprimeParametresMaksutovCassegrain(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
    {
        ImprimeDeveloppe(canevas);
    }
    else
    {
        ImprimeEnteteInstrument(canevas);
        // The header is one row, so the next block starts one print step lower.
        EtatFiche.MiseEnPage.OrdonneeCourante += EtatFiche.ImpressionEtat.PasLigneImpression;
    }
    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
}
