// The block of the Maksutov and of the Maksutov-Newton on the sheet, and its printed twin.
#include "sheet/BlocMaksutov.h"

#include "optics/Modele.h"
#include "platform/Format.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/LignesEditees.h"

namespace {

// True only for the Maksutov-Newton. The flat-mirror row, the meniscus text on the ratio row and
// the hidden field-curvature button all follow from it.
bool AvecPlan()
{
    return Instrument.TypeInstrument == TTypeInstrument::MaksutovNewton;
}

// The ratio line is only tried when both the entrance diameter and F1 exceed 1 mm. This also keeps
// the divisor of TexteRapport above 1.
bool RapportConnu()
{
    return Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1;
}

// The ratio and the diffraction spot follow the focal length the set-up traces through meniscus and mirror, which a
// design that does not compute has not: it would read 0.
bool RapportCalcule()
{
    return RapportConnu() && Validite.InstrumentValide;
}

std::string TexteRapport()
{
    // Callers test RapportConnu (or, for the folded print, DiametreEntree > 1) before calling. For
    // example, FocaleObjectif 1800 and DiametreEntree 150 give "F/D = 12.00".
    return "F/D = " + FormateNombre(Instrument.FocaleObjectif / Instrument.DiametreEntree, "#0.00");
}

// A distance that only counts from 1 mm: blank below.
std::string TexteDistance(double valeur)
{
    return valeur < 1 ? std::string() : FormateNombre(valeur, "#0.#");
}

std::string TexteEpaisseurMenisque()
{
    return "Epaisseur totale du ménisque = " + FormateNombre(Instrument.EpaisseurTotaleMenisque, "#0.0") + " mm";
}

std::string TexteFocaleObjectif()
{
    return "Distance Focale = " + FormateNombre(Instrument.FocaleObjectif, "#0.#") + " mm";
}

// The button stays hidden when a set-up is present or for the Newton variant. Otherwise its top at
// y0 + 29 puts it on the ratio row, which is painted at y0 + 32.
void PlaceBoutonChampCourbe(int y0)
{
    TControle& bouton = EtatFiche.Controles.BoutonChampCourbe;
    if (Validite.DispositifPresent || AvecPlan())
    {
        bouton.Visible = false;
        return;
    }
    bouton.Visible = true;
    bouton.Left = 200;
    bouton.Top = y0 + 29;
}

// Paints rows at fixed offsets from OrdonneePremiereLigne: the name at y0, diameters and radius at
// y0 + 16, the ratio at y0 + 32, the Schmidt table at y0 + 46, thicknesses and distances at y0 +
// 99, and the flat mirror or field at y0 + 115. OrdonneeCourante is moved to each edited row
// before its boxes are painted.
void DessineDeveloppe(ICanevas& c)
{
    PeintBasculeInstrument(c, true, EtatFiche.MiseEnPage.CaseBasculeInstrument.Bottom + 108);
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    const int largeur = EtatFiche.Controles.LargeurFenetre;

    PeintNomInstrument(c, y0);

    int y = y0 + 16;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    PeintElementGauche(c, 20, y, "Diamètre d'entrée = ", CaseDiametreEntree, TexteValeurCase(Instrument.DiametreEntree),
                       "10000.0", " mm");
    // Read right after PeintElementGauche, so it holds where the entrance-diameter element ends.
    const int fin1a = EtatFiche.MiseEnPage.AbscisseFinElement;
    const std::string rayon = "Rayon de courbure du miroir = ";
    // Right-aligns the radius element, leaving room for the sample value, the unit, the label and
    // a 28 px margin.
    const int x1b = largeur - c.TextWidth("10000.0") - c.TextWidth(" mm") - c.TextWidth(rayon) - 28;
    PeintElementGauche(c, x1b, y, rayon, CaseRayonCourburePrimaire, TexteValeurCase(Instrument.RayonCourburePrimaire),
                       "10000.0", " mm");
    // The room of the focal length is measured on "Distance focale = ", whatever the case of the drawn label.
    const int g1 = x1b - fin1a - c.TextWidth("Diamètre du miroir = ") - c.TextWidth("10000.0") - c.TextWidth(" mm") -
                   c.TextWidth("Distance focale = ") - c.TextWidth("10000") - c.TextWidth(" mm") - 16;
    // g1 is the room left once both middle texts are counted. A third of it goes before the mirror
    // diameter and a third before the focal length, and the rest stays before the radius. With g1
    // = 90, each gap is 30 px.
    PeintElementGauche(c, fin1a + g1 / 3, y, "Diamètre du miroir = ", CaseDiametreMiroir,
                       TexteValeurCase(Instrument.DiametreMiroir), "10000.0", " mm");
    // FocaleObjectif is only meaningful for a design that computes. Its room is counted in g1
    // either way, so the row does not move.
    if (Validite.InstrumentValide)
        c.TextOut(EtatFiche.MiseEnPage.AbscisseFinElement + g1 / 3, y, TexteFocaleObjectif());

    y += 16;
    if (RapportConnu())
    {
        const std::string rapport = TexteRapport();
        if (Validite.InstrumentValide)
            c.TextOut(20, y, rapport);
        // Measured even when the ratio is not drawn, so the meniscus text keeps its place.
        const int fin2a = 20 + c.TextWidth(rapport);
        const int debutDiffraction = LigneDiffraction(c, y, "");
        if (AvecPlan())
        {
            const std::string menisque = TexteEpaisseurMenisque();
            // Half of what is left between the ratio and the diffraction line. For example,
            // debutDiffraction 600, fin2a 120 and a 280 px text give marge 100, so the text starts
            // at 220. At 4 px or less, the text is dropped.
            const int marge = (debutDiffraction - fin2a - c.TextWidth(menisque)) / 2;
            if (Validite.InstrumentValide && Instrument.EpaisseurTotaleMenisque > 0.1 && marge > 4)
                c.TextOut(fin2a + marge, y, menisque);
        }
    }

    // The table sits between the ratio row (y0 + 32) and the thickness row (y0 + 99).
    EtatFiche.Controles.TableauSchmidt.Visible = true;
    EtatFiche.Controles.TableauSchmidt.Left = 20;
    EtatFiche.Controles.TableauSchmidt.Top = y0 + 46;

    y = y0 + 99;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    PeintElementGauche(c, 20, y, "Epaisseur lame = ", CaseEpaisseurLame, TexteValeurCase(Instrument.EpaisseurLame),
                       "10000.0", " mm");
    const int fin4a = EtatFiche.MiseEnPage.AbscisseFinElement;
    const std::string miroir = "Epaisseur miroir = ";
    // Right-aligns the mirror thickness: its box is the sample width plus 8, then 2 px before the
    // unit and a 20 px margin.
    const int x4b = largeur - c.TextWidth(miroir) - c.TextWidth(" mm") - 2 - (c.TextWidth("10000.0") + 8) - 20;
    PeintElementGauche(c, x4b, y, miroir, CaseEpaisseurPrimaire, TexteValeurCase(Instrument.EpaisseurPrimaire),
                       "10000.0", " mm");
    // The room left after both distance elements, shared in thirds as on the first row.
    const int g4 = x4b - fin4a - c.TextWidth("Distance lame-miroir = ") - c.TextWidth("Distance diaphragme-miroir = ") -
                   2 * (c.TextWidth(" mm") + 2 + c.TextWidth("10000.0") + 8);
    PeintElementGauche(c, fin4a + g4 / 3, y, "Distance diaphragme-miroir = ", CaseDistanceDiaphragmeMiroir,
                       TexteDistance(Instrument.DistanceDiaphragmeMiroir), "10000.0", " mm");
    PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + g4 / 3, y,
                       "Distance lame-miroir = ", CaseDistanceLameMiroir, TexteDistance(Instrument.DistanceLameMiroir),
                       "10000.0", " mm");

    y += 16;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    // The three flat-mirror elements are chained, each starting 50 px after the end of the
    // previous one.
    if (AvecPlan())
    {
        PeintElementGauche(c, 20, y, "Distance miroir plan - Foyer = ", CaseDegagementFoyer,
                           TexteValeurCase(Instrument.DistanceSecondaireFoyer), "1000.0", " mm");
        PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + 50, y,
                           "Petit côté du miroir plan = ", CaseDiametreSecondaire,
                           TexteValeurCase(Instrument.DiametreSecondaire), "1000.0", " mm");
        PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + 50, y,
                           "Epaisseur du miroir plan = ", CaseEpaisseurSecondaire,
                           TexteValeurCase(Instrument.EpaisseurSecondaire), "10000.0", " mm");
    }
    else
    {
        // Without the flat mirror, the full-light field goes at the left and the meniscus
        // thickness at the right. Both need a valid design, and the meniscus also needs more than
        // 0.1 mm.
        if (Validite.InstrumentValide)
        {
            c.TextOut(20, y,
                      "Diamètre du champ de pleine lumière = " +
                          FormateNombre(Instrument.DiametreChampPleineLumiere, "#0") + " mm");
            if (Instrument.EpaisseurTotaleMenisque > 0.1)
                PeintTexteDroit(c, y, TexteEpaisseurMenisque());
        }
    }

    PlaceBoutonChampCourbe(y0);
    RendLameEditee();
    // Set below the last row (y0 + 115) before the table and the Schmidt line are drawn.
    EtatFiche.MiseEnPage.OrdonneeDispositif = y0 + 147;
    DessineTableauSchmidt();
    DessineLigneSchmidt();
}

// The folded block has a single row, so the table and the plate, field and Arl controls are
// hidden. The ratio is shown only when RapportCalcule holds. The next block starts 32 px lower.
void DessineReplie(ICanevas& c)
{
    for (TControle* controle : {&EtatFiche.Controles.TableauSchmidt, &EtatFiche.Controles.BoutonLame,
                                &EtatFiche.Controles.BoutonChampCourbe, &EtatFiche.Controles.CaseArl})
        controle->Visible = false;
    PeintBasculeInstrument(c, false, 0);
    const int y = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;

    const int x = PeintNomReplie(c, y);
    PeintElementGauche(c, x, y, "Diamètre d'entrée = ", CaseDiametreEntree, TexteValeurCase(Instrument.DiametreEntree),
                       "10000.0", " mm");
    const int finC2 = EtatFiche.MiseEnPage.AbscisseFinElement;
    if (RapportCalcule())
        PeintTexteDroit(c, y, TexteRapport());
    PeintMiroirReplie(c, y, finC2);
    EtatFiche.MiseEnPage.OrdonneeDispositif = y + 32;
}

// The same for a distance that only counts from 1 mm.
std::string TexteDistanceImprimee(const std::string& libelle, double valeur, int blancs)
{
    // A value below 1 is printed as 0 rather than blank; blancs is passed through unchanged.
    return TexteImprime(libelle, valeur < 1 ? 0.0 : valeur, blancs);
}

// A length in metres with three decimals above 1000 mm, else in millimetres.
std::string TexteLongueur(double longueur)
{
    // For example, 1250 gives "1.250 m" and 800 gives "800.0 mm".
    return longueur > 1000 ? FormateNombre(longueur / 1000, "0.000") + " m" : FormateNombre(longueur, "0.0") + " mm";
}

// Two texts spread in thirds of the room between `debut` and `fin`.
void ImprimeEnTiers(ICanevas& c, int y, int debut, int fin, const std::string& a, const std::string& b)
{
    // g is the room left after both texts. For example, debut 100, fin 700 and widths 200 and 100
    // give g 300: a starts at 200 and b at 500, leaving 100 px before fin. An empty b counts as
    // width 0 and is not drawn.
    const int g = fin - debut - c.TextWidth(a) - c.TextWidth(b);
    const int xa = debut + g / 3;
    c.TextOut(xa, y, a);
    if (!b.empty())
        c.TextOut(xa + c.TextWidth(a) + g / 3, y, b);
}

// The x where the printed diffraction line painted last begins.
int DebutLigneDiffractionImprimee(ICanevas& c)
{
    // With an invalid design, the line is treated as starting at the right margin.
    if (!Validite.InstrumentValide)
        return c.Largeur() - EtatFiche.ImpressionEtat.MargeImpression;
    // The λ is measured in 11-point Symbol, not bold, and the previous font is put back, so the
    // widths of the stored texts and the text printed after use the print font. This must follow
    // ImprimeLigneDiffraction, which left TexteCourant and TexteLongueurOnde.
    const TPolice police = c.Police();
    c.Police().Nom = "Symbol";
    c.Police().Gras = false;
    c.Police().FixeTaille(11);
    const int lambda = c.TextWidth("l");
    c.Police() = police;
    return c.Largeur() - EtatFiche.ImpressionEtat.MargeImpression - c.TextWidth(EtatFiche.MiseEnPage.TexteCourant) -
           c.TextWidth(EtatFiche.MiseEnPage.TexteLongueurOnde) - lambda;
}

// Prints the same rows as the screen, one PasLigneImpression apart from OrdonneeCourante. On
// return, OrdonneeCourante points one step below the last row.
void ImprimeDeveloppe(ICanevas& c)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    int y = EtatFiche.MiseEnPage.OrdonneeCourante;

    PoliceImpression(c, 9, true);
    c.TextOut(marge, y, Instrument.NomInstrument);
    const int finNom = marge + c.TextWidth(Instrument.NomInstrument);
    PoliceImpression(c, 9, false);
    int droite = c.Largeur() - marge;
    // The instrument length goes at the right only for a valid design with a length above 1 and a
    // nonzero primary thickness. droite is its left x, or the right margin when it is not printed.
    if (Validite.InstrumentValide && Instrument.LongueurInstrument > 1 && Instrument.EpaisseurPrimaire > 1e-6)
        droite = ImprimeTexteADroite(c, y, TexteLongueurInstrument(Instrument.LongueurInstrument));
    if (Validite.InstrumentValide && Systeme.PositionFoyer > 1)
    {
        const std::string foyer = "Distance Miroir principal - Foyer = " + TexteLongueur(Systeme.PositionFoyer);
        // The focal position is centred between the end of the name and droite.
        c.TextOut(finNom + (droite - finNom - c.TextWidth(foyer)) / 2, y, foyer);
    }

    y += s;
    const std::string diametre = TexteImprime("Diamètre d'entrée = ", Instrument.DiametreEntree, 4);
    c.TextOut(marge, y, diametre);
    const int xRayon =
        ImprimeTexteADroite(c, y, TexteImprime("Rayon de courbure du miroir = ", Instrument.RayonCourburePrimaire, 5));
    // The mirror diameter and focal length share the room between the entrance diameter and the
    // radius. The focal text is empty for an invalid design.
    ImprimeEnTiers(c, y, marge + c.TextWidth(diametre), xRayon,
                   TexteImprime("Diamètre du miroir = ", Instrument.DiametreMiroir, 5),
                   Validite.InstrumentValide ? TexteFocaleObjectif() : std::string());

    y += s;
    if (RapportConnu())
    {
        const std::string rapport = TexteRapport();
        if (Validite.InstrumentValide)
            c.TextOut(marge, y, rapport);
        const int fin = marge + c.TextWidth(rapport);
        ImprimeLigneDiffraction(c, y, "", marge);
        // The gap from the end of the ratio to the start of the diffraction line; the text below
        // is centred in it.
        const int ecart = DebutLigneDiffractionImprimee(c) - fin;
        if (AvecPlan())
        {
            const std::string menisque = TexteEpaisseurMenisque();
            if (Validite.InstrumentValide && Instrument.EpaisseurTotaleMenisque > 0.1 &&
                ecart - c.TextWidth(menisque) > 4)
                c.TextOut(fin + (ecart - c.TextWidth(menisque)) / 2, y, menisque);
        }
        else
        {
            // For the Maksutov, the curved or flat field choice is printed as text in that gap.
            const std::string champ = Instrument.ChampCourbe ? " avec champ courbe" : " avec champ plan";
            c.TextOut(fin + (ecart - c.TextWidth(champ)) / 2, y, champ);
        }
    }
    y += s;
    // Plate parameters are printed only when the ratio is known. They continue from
    // OrdonneeCourante, and y is read back after them. The 9-point regular font is set again for
    // the following rows.
    if (RapportConnu())
    {
        EtatFiche.MiseEnPage.OrdonneeCourante = y;
        EtatFiche.MiseEnPage.AbscisseCourante = marge;
        ImprimeParametresLame(c);
        PoliceImpression(c, 9, false);
        y = EtatFiche.MiseEnPage.OrdonneeCourante;
    }

    const std::string lame = TexteImprime("Epaisseur lame = ", Instrument.EpaisseurLame, 2);
    c.TextOut(marge, y, lame);
    const int xMiroir = ImprimeTexteADroite(c, y, TexteImprime("Epaisseur miroir = ", Instrument.EpaisseurPrimaire, 3));
    ImprimeEnTiers(c, y, marge + c.TextWidth(lame), xMiroir,
                   TexteDistanceImprimee("Distance diaphragme-miroir = ", Instrument.DistanceDiaphragmeMiroir, 4),
                   TexteDistanceImprimee("Distance lame-miroir = ", Instrument.DistanceLameMiroir, 5));

    y += s;
    if (AvecPlan())
    {
        const std::string foyer =
            TexteImprime("Distance miroir plan - Foyer = ", Instrument.DistanceSecondaireFoyer, 3);
        c.TextOut(marge, y, foyer);
        const int fin = marge + c.TextWidth(foyer);
        const int xPlan =
            ImprimeTexteADroite(c, y, TexteImprime("Epaisseur du miroir plan = ", Instrument.EpaisseurSecondaire, 3));
        const std::string cote = TexteImprime("Petit côté du miroir plan = ", Instrument.DiametreSecondaire, 3);
        // The short side is centred between the end of the focus distance and the flat-mirror
        // thickness.
        c.TextOut(fin + (xPlan - fin - c.TextWidth(cote)) / 2, y, cote);
    }
    else
    {
        if (Validite.InstrumentValide)
        {
            c.TextOut(marge, y,
                      "Diamètre du champ de pleine lumière = " +
                          FormateNombre(Instrument.DiametreChampPleineLumiere, "#0") + " mm");
            if (Instrument.EpaisseurTotaleMenisque > 0.1)
                ImprimeTexteADroite(c, y, TexteEpaisseurMenisque());
        }
    }
    EtatFiche.MiseEnPage.OrdonneeCourante = y + s;
}

// One row: the bold name, then " cc" or " cp" for the Maksutov, then three values spread in
// quarters up to the ratio. For example, with g = 80, each of the three texts is preceded by a 20
// px gap and 20 px remain before the ratio.
void ImprimeReplie(ICanevas& c)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    PoliceImpression(c, 9, true);
    c.TextOut(marge, y, Instrument.NomInstrument);
    int x = marge + c.TextWidth(Instrument.NomInstrument);
    PoliceImpression(c, 9, false);
    if (!AvecPlan())
    {
        const std::string champ = Instrument.ChampCourbe ? " cc" : " cp";
        c.TextOut(x, y, champ);
        x += c.TextWidth(champ);
    }
    const std::string a = TexteImprime("Diamètre lame = ", Instrument.DiametreEntree, 4);
    const std::string b = TexteImprime("Diamètre miroir = ", Instrument.DiametreMiroir, 3);
    const std::string r = TexteImprime("Rdc miroir = ", Instrument.RayonCourburePrimaire, 3);
    int xRapport = c.Largeur() - marge;
    // Unlike RapportConnu, this tests FocaleObjectif, the divisor's partner in TexteRapport.
    // Without the ratio, the room runs to the right margin.
    if (Instrument.DiametreEntree > 1 && Instrument.FocaleObjectif > 1)
        xRapport = ImprimeTexteADroite(c, y, TexteRapport());
    const int g = xRapport - x - c.TextWidth(a) - c.TextWidth(b) - c.TextWidth(r);
    x += g / 4;
    c.TextOut(x, y, a);
    x += c.TextWidth(a) + g / 4;
    c.TextOut(x, y, b);
    x += c.TextWidth(b) + g / 4;
    c.TextOut(x, y, r);
    EtatFiche.MiseEnPage.OrdonneeCourante = y + EtatFiche.ImpressionEtat.PasLigneImpression;
}

} // namespace

void DessineParametresMaksutov(ICanevas& canevas)
{
    // The Klevtsov table, combo box and check box are hidden before either form is drawn, since
    // this block does not use them.
    for (TControle* controle :
         {&EtatFiche.Controles.TableauKlevtsov, &EtatFiche.Controles.ComboBox, &EtatFiche.Controles.CheckBox1})
        controle->Visible = false;
    if (Edition.InstrumentDeveloppe)
        DessineDeveloppe(canevas);
    else
        DessineReplie(canevas);
}

void ImprimeParametresMaksutov(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
        ImprimeDeveloppe(canevas);
    else
        ImprimeReplie(canevas);
    // The next block starts at the print margin whichever form was printed.
    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
}
