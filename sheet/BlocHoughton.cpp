// The Lurie-Houghton and Houghton-Cassegrain blocks of the sheet and their printed twins.
#include "sheet/BlocHoughton.h"

#include "optics/Modele.h"
#include "optics/Sentinelles.h"
#include "platform/Format.h"
#include "sheet/BlocDeuxMiroirs.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/TableauHoughton.h"

#include <algorithm>
#include <string_view>

namespace {

// One optional decimal and the unit, used for the millimetre values of both printouts.
std::string Mm(double valeur)
{
    return FormateNombre(valeur, "#0.#") + " mm";
}

// A printed value, or that many spaces when it was never entered (exactly 0).
std::string ValeurOuBlancs(double valeur, int blancs)
{
    // Only an exact 0 counts as never entered. With 3 blanks, the label is followed by three
    // spaces and then " mm", keeping the line's shape.
    return valeur == 0 ? std::string(static_cast<std::size_t>(blancs), ' ') : FormateNombre(valeur, "#0.#");
}

std::string TexteRapport(double focale)
{
    // Callers test DiametreEntree > 1 first. The focal divided depends on the line:
    // FocaleEffective, FocaleObjectif or FocaleResultante.
    return "F/D = " + FormateNombre(focale / Instrument.DiametreEntree, "#0.00");
}

// Both blocks. The Klevtsov's mirror row and its covered thickness cell, left from a Klevtsov design drawn before,
// would lie over a corrector row and lead its keys and clicks to the Klevtsov's secondary: they go. The corrector
// shows at least two rows on the sheet.
void PrepareBloc()
{
    for (TControle* controle :
         {&EtatFiche.Controles.ComboBox, &EtatFiche.Controles.CheckBox1, &EtatFiche.Controles.LigneMiroir,
          &EtatFiche.Controles.LigneMiroirActive, &EtatFiche.Controles.EpaisseurOff})
        controle->Visible = false;
    // The table is shown exactly when the block is expanded and hidden when it is collapsed.
    EtatFiche.Controles.TableauKlevtsov.Visible = Edition.InstrumentDeveloppe;
    // One dioptre gives 2 rows and five give 5. Both expanded painters size the toggle's extent
    // from this count, so it is set before them.
    EtatFiche.MiseEnPage.NombreLignesHoughton = std::max(Groupe.NombreDioptresGroupe, 2);
}

// The sheet's diffraction line, measured in the fonts it is drawn with, ending 20 px before the right edge; answers
// where it starts.
int PeintDiffraction(ICanevas& c, int y, const std::string& suffixe)
{
    // The line ends 20 px before the window's edge. It is measured with PolicesDessinees, so its
    // start matches what is drawn.
    const int debut = LigneDiffractionMesuree(c, y, Instrument.TacheDiffractionMicrons, suffixe,
                                              TMesureDiffraction::PolicesDessinees, 20);
    PoliceLigne(c);
    return debut;
}

void DessineLurieHoughtonDeveloppe(ICanevas& c)
{
    const int w = EtatFiche.Controles.LargeurFenetre;
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    // The toggle's extent reaches past the corrector's rows: with 2 rows it ends 140 px below the
    // toggle's box.
    PeintBasculeInstrument(c, true,
                           EtatFiche.MiseEnPage.CaseBasculeInstrument.Bottom +
                               16 * (EtatFiche.MiseEnPage.NombreLignesHoughton + 7) - 4);
    PeintNomInstrument(c, y0);

    const int y1 = y0 + 16;
    PeintElementGauche(c, 20, y1, "Diamètre d'entrée = ", CaseDiametreEntree,
                       TexteValeurCase(Instrument.DiametreEntree), "10000.0", " mm");
    const int fin1a = EtatFiche.MiseEnPage.AbscisseFinElement;
    const std::string rayon = "Rayon de courbure du miroir = ";
    // The radius element, with its widest sample and an 8 px allowance, ends 20 px before the
    // window's edge.
    const int x1b = w - 20 - c.TextWidth("10000.0") - 8 - c.TextWidth(" mm") - c.TextWidth(rayon);
    PeintElementGauche(c, x1b, y1, rayon, CaseRayonCourburePrimaire, TexteValeurCase(Instrument.RayonCourburePrimaire),
                       "10000.0", " mm");
    const std::string miroir = "Diamètre du miroir = ";
    // g1 is the space left once the mirror's element and a sample focal text are set aside. A
    // third of it goes before each, so g1 = 90 gives 30 px gaps.
    const int g1 = x1b - fin1a - c.TextWidth(miroir) - c.TextWidth("10000.0") - c.TextWidth(" mm") -
                   c.TextWidth("Distance focale = ") - c.TextWidth("10000") - c.TextWidth(" mm") - 16;
    PeintElementGauche(c, fin1a + g1 / 3, y1, miroir, CaseDiametreMiroir, TexteValeurCase(Instrument.DiametreMiroir),
                       "10000.0", " mm");
    // The focal text follows the mirror's element, whose end PeintElementGauche has just recorded.
    if (Validite.InstrumentValide)
        c.TextOut(EtatFiche.MiseEnPage.AbscisseFinElement + g1 / 3, y1,
                  "Distance Focale = " + FormateNombre(Instrument.FocaleEffective, "#0.0") + " mm");

    const int y2 = y1 + 19;
    const std::string epaisseur = TexteValeurCase(Instrument.EpaisseurPrimaire);
    PeintElementGauche(c, 20, y2, "Epaisseur du miroir primaire = ", CaseEpaisseurPrimaire, epaisseur, "10000.0",
                       " mm");
    // e2, where the thickness element is taken to end, is the box's right edge plus 2 px and the
    // widths of the value and the unit.
    const int e2 =
        EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Right + 2 + c.TextWidth(epaisseur) + c.TextWidth(" mm");
    if (Instrument.DiametreEntree > 1 && Instrument.FocaleEffective > 1)
    {
        // The spot is traced by the set-up of a design that computes.
        int a = 0;
        if (Validite.InstrumentValide)
        {
            PeintDiffraction(c, y2, "");
            a = c.TextWidth(EtatFiche.MiseEnPage.TexteCourant) + c.TextWidth(EtatFiche.MiseEnPage.TexteLongueurOnde);
        }
        const std::string rapport = TexteRapport(Instrument.FocaleEffective);
        // a is the diffraction texts' width without the lambda, and the ratio sits midway in what
        // is left. With w 800, e2 300, a ratio of 80 and a = 300, x is 350.
        c.TextOut(e2 + (w - e2 - c.TextWidth(rapport) - a - 20) / 2, y2, rapport);
    }

    // Lines of this block are 19 px apart, not 16.
    const int y3 = y2 + 19;
    // The flat-to-focus distance is edited in the back-focus slot, CaseDegagementFoyer, and the
    // flat's short side in CaseDiametreSecondaire.
    PeintElementGauche(c, 20, y3, "Distance miroir plan - Foyer = ", CaseDegagementFoyer,
                       TexteValeurCase(Instrument.DistanceSecondaireFoyer), "1000.0", " mm");
    const int e3 = EtatFiche.MiseEnPage.AbscisseFinElement;
    const std::string plan = "Epaisseur du miroir plan = ";
    const int x3c = w - c.TextWidth(" mm") - c.TextWidth("10000.0") - c.TextWidth(plan) - 28;
    PeintElementGauche(c, x3c, y3, plan, CaseEpaisseurSecondaire, TexteValeurCase(Instrument.EpaisseurSecondaire),
                       "10000.0", " mm");
    const std::string cote = "Petit côté du miroir plan = ";
    // The short side's element sits midway between the distance's end and the flat's thickness
    // label, with a sample value and 8 px set aside.
    PeintElementGauche(c, e3 + (x3c - e3 - c.TextWidth(" mm") - c.TextWidth("1000.0") - c.TextWidth(cote) - 8) / 2, y3,
                       cote, CaseDiametreSecondaire, TexteValeurCase(Instrument.DiametreSecondaire), "1000.0", " mm");

    // OrdonneeCourante records the block's last line before the corrector is drawn.
    EtatFiche.MiseEnPage.OrdonneeCourante = y3;
    DessineGroupeHoughton();
}

void DessineLurieHoughtonReplie(ICanevas& c)
{
    // PrepareBloc hid the other controls; the collapsed block also hides the plate forms'
    // controls.
    for (TControle* controle : {&EtatFiche.Controles.TableauSchmidt, &EtatFiche.Controles.BoutonLame,
                                &EtatFiche.Controles.BoutonChampCourbe, &EtatFiche.Controles.CaseArl})
        controle->Visible = false;
    PeintBasculeInstrument(c, false, 0);
    const int y = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    const int x = PeintNomReplie(c, y);
    PeintElementGauche(c, x, y, "Diamètre d'entrée = ", CaseDiametreEntree, TexteValeurCase(Instrument.DiametreEntree),
                       "10000.0", " mm");
    // Where the entrance diameter ends. PeintMiroirReplie places the mirror's values from there.
    const int finC2 = EtatFiche.MiseEnPage.AbscisseFinElement;
    // The ratio divides the instrument's own focal length, which must be known as well.
    if (Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1 && Instrument.FocaleObjectif > 1)
        PeintTexteDroit(c, y, TexteRapport(Instrument.FocaleObjectif));
    PeintMiroirReplie(c, y, finC2);
    // Anchored 16 px under the box recorded as CaseRayonCourburePrimaire, which PeintMiroirReplie
    // paints just before.
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseRayonCourburePrimaire].Bottom + 16;
}

// The mirrors' separation and the secondary's radius follow from the corrector's set-up only for a design that can be
// solved: a known back focus, a real magnification, glass in the corrector and a green line to trace it.
bool SecondaireCalcule()
{
    const TInstrument& i = Instrument;
    // With F1 = 1000 mm, F must exceed 1100. The corrector entry at index 1 must have a green
    // index above Reglages.IndiceLimite, and a green line must be chosen.
    return i.DiametreEntree > 1 && i.FocalePrimaire > 1 && i.FocaleResultante > 1.1 * i.FocalePrimaire &&
           !EstDegagementNonSaisi(i.DegagementFoyer) && Groupe.IndiceVertGroupe[1] > Reglages.IndiceLimite &&
           LongueursOnde.LongueurOndeVerte > 0;
}

std::string TexteDistanceMiroirs()
{
    // The separation is the corrector's first centre less the secondary's radius: 1200 and 400
    // give 800 mm.
    return "Distance entre les miroirs = " + Mm(Groupe.CentreGroupe[0] - Instrument.RayonCourbureSecondaire);
}

std::string TexteRayonSecondaire()
{
    return "Rayon de courbure du miroir secondaire = " + Mm(Instrument.RayonCourbureSecondaire);
}

std::string TexteGrandissement()
{
    return "Grandissement = " + FormateNombre(Instrument.Grandissement, "#0.##") + " x";
}

bool RapportResultantConnu()
{
    return Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1 && Instrument.FocaleResultante > 1;
}

// The diffraction spot and the magnification are the set-up's, for a design that computes: an incomplete design has
// neither, whatever an earlier design left in their fields.
bool GrandissementConnu()
{
    // Any F above F1 counts here, without the 1.1 margin of SecondaireCalcule.
    return Validite.InstrumentValide && Instrument.FocalePrimaire > 1 &&
           Instrument.FocaleResultante > Instrument.FocalePrimaire;
}

void DessineHoughtonCassegrainDeveloppe(ICanevas& c)
{
    const int w = EtatFiche.Controles.LargeurFenetre;
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    // With 2 rows the toggle's extent ends 164 px below its box, 24 px further than the
    // Lurie-Houghton's.
    PeintBasculeInstrument(c, true,
                           EtatFiche.MiseEnPage.CaseBasculeInstrument.Bottom +
                               16 * (EtatFiche.MiseEnPage.NombreLignesHoughton + 8) + 4);
    PeintNomInstrument(c, y0);
    DessineParametresPrimaire(c);

    // The ratio line sits two 16 px lines below the name, after the primary's parameters.
    int y = y0 + 32;
    if (RapportResultantConnu())
    {
        const std::string rapport = TexteRapport(Instrument.FocaleResultante);
        c.TextOut(20, y, rapport);
        const int e = 20 + c.TextWidth(rapport);
        int xs = w - 20;
        int lambda = 0;
        if (Validite.InstrumentValide)
        {
            // xs is where the diffraction line starts. The lambda's width, measured in Symbol,
            // widens the span the primary's diameter is centred in, and PoliceLigne then restores
            // the line font.
            xs = PeintDiffraction(c, y, " (Objectif Seul)");
            c.Police().Nom = "Symbol";
            lambda = c.TextWidth("l");
            PoliceLigne(c);
        }
        const std::string primaire = "Diamètre du miroir primaire = " + Mm(Instrument.DiametreMiroir);
        // With e = 100, xs + lambda = 500 and a 200 px text, the diameter starts at 200.
        c.TextOut(e + (xs + lambda - e - c.TextWidth(primaire)) / 2, y, primaire);
    }

    y += 16;
    DessineLigneDegagement(c, y);

    y += 16;
    // The line is blank unless the secondary can be computed, but y still advances.
    if (SecondaireCalcule())
    {
        c.TextOut(20, y, TexteDistanceMiroirs());
        PeintTexteDroit(c, y, TexteRayonSecondaire());
    }

    y += 16;
    PeintElementGauche(c, 20, y, "Epaisseur du miroir primaire = ", CaseEpaisseurPrimaire,
                       TexteValeurCase(Instrument.EpaisseurPrimaire), "1000.0", " mm");
    // e6 is the box's right edge, 2 px, the unit and 2 px more.
    const int e6 = EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Right + 2 + c.TextWidth(" mm") + 2;
    const std::string secondaire = "Epaisseur du miroir secondaire = ";
    // The secondary's thickness element ends 20 px before the edge, with a sample value plus 8 px
    // set aside for its box.
    const int x6b = w - c.TextWidth(secondaire) - c.TextWidth(" mm") - 2 - (c.TextWidth("10000.0") + 8) - 20;
    PeintElementGauche(c, x6b, y, secondaire, CaseEpaisseurSecondaire, TexteValeurCase(Instrument.EpaisseurSecondaire),
                       "10000.0", " mm");
    if (GrandissementConnu())
    {
        const std::string texte = TexteGrandissement();
        c.TextOut(e6 + (x6b - e6 - c.TextWidth(texte)) / 2, y, texte);
    }

    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    DessineGroupeHoughton();
}

// The printed name in bold at the margin; answers where it ends.
int ImprimeNom(ICanevas& c, int y)
{
    // The name is printed in bold size 9, and the font then returns to regular size 9 for the
    // texts that follow.
    PoliceImpression(c, 9, true);
    c.TextOut(EtatFiche.ImpressionEtat.MargeImpression, y, Instrument.NomInstrument);
    const int fin = EtatFiche.ImpressionEtat.MargeImpression + c.TextWidth(Instrument.NomInstrument);
    PoliceImpression(c, 9, false);
    return fin;
}

// The printed name line of both forms: the name, and for a consistent design the instrument's length on the right
// and the form's middle text between them.
void ImprimeLigneNom(ICanevas& c, int y, const std::string& milieu)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int e0 = ImprimeNom(c, y);
    // For a design that does not compute only the name is printed.
    if (!Validite.InstrumentValide)
        return;
    int droite = c.Largeur() - marge;
    // The length goes on the right only above 1 mm and with a primary thickness above 1e-6.
    // Otherwise the span runs to the right margin.
    if (Instrument.LongueurInstrument > 1 && Instrument.EpaisseurPrimaire > 1e-6)
        droite = ImprimeTexteADroite(c, y, TexteLongueurInstrument(Instrument.LongueurInstrument));
    // The middle text needs a focus position above 1 mm and a non-empty text.
    if (Systeme.PositionFoyer > 1 && !milieu.empty())
        TexteEntre(c, y, e0, droite, milieu);
}

std::string TexteDistanceFoyer()
{
    // The length text gives the metre or millimetre form; the focus distance reads the same way.
    constexpr std::string_view longueur = "Longueur de l'instrument = ";
    // substr drops exactly the prefix's character count, so TexteLongueurInstrument must start
    // with that label for the value to come out whole.
    return "Distance Miroir principal - Foyer = " +
           TexteLongueurInstrument(Systeme.PositionFoyer).substr(longueur.size());
}

void ImprimeLurieHoughtonDeveloppe(ICanevas& c)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    const TInstrument& i = Instrument;
    int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    ImprimeLigneNom(c, y, TexteDistanceFoyer());

    y += s;
    const std::string a = "Diamètre d'entrée = " + Mm(i.DiametreEntree);
    if (i.DiametreEntree > 1)
        c.TextOut(marge, y, a);
    const std::string rayon = "Rayon de courbure du miroir = " + Mm(i.RayonCourburePrimaire);
    const int xr = c.Largeur() - marge - c.TextWidth(rayon);
    if (i.RayonCourburePrimaire > 1)
        c.TextOut(xr, y, rayon);
    const std::string miroir = "Diamètre du miroir = " + Mm(i.DiametreMiroir);
    // Empty for a design that does not compute, so it counts as 0 in the gap.
    const std::string focale = Validite.InstrumentValide ? "Distance Focale = " + Mm(i.FocaleObjectif) : std::string();
    // g is split into thirds. With xr 700, the entrance text ending at 250, a mirror text of 180
    // and a focal text of 150, g = 120 and the mirror goes at 290.
    const int g = xr - (marge + c.TextWidth(a)) - c.TextWidth(miroir) - c.TextWidth(focale);
    const int xc = marge + c.TextWidth(a) + g / 3;
    if (i.DiametreMiroir > 1)
        c.TextOut(xc, y, miroir);
    if (i.FocaleObjectif > 1)
        c.TextOut(xc + c.TextWidth(miroir) + g / 3, y, focale);

    y += s;
    // The next two lines are printed only once the aperture and the primary focal are known.
    // Otherwise OrdonneeCourante ends one line under the entrance line.
    if (i.DiametreEntree > 1 && i.FocalePrimaire > 1)
    {
        const std::string t =
            i.EpaisseurPrimaire == 0 ? std::string() : "Epaisseur du miroir primaire = " + Mm(i.EpaisseurPrimaire);
        c.TextOut(marge, y, t);
        ImprimeLigneDiffraction(c, y, "", marge);
        // Asked for after the line is printed, since it measures the texts stored for that line.
        const int xd = DebutLigneDiffractionImprimee(c);
        // The ratio divides the instrument's own focal length, known once the design is solved.
        if (Validite.InstrumentValide && i.FocaleObjectif > 1)
            TexteEntre(c, y, marge + c.TextWidth(t), xd, TexteRapport(i.FocaleObjectif));

        y += s;
        const std::string distance =
            "Distance miroir plan - Foyer = " + ValeurOuBlancs(i.DistanceSecondaireFoyer, 3) + " mm";
        c.TextOut(marge, y, distance);
        const int xp =
            ImprimeTexteADroite(c, y, "Epaisseur du miroir plan = " + ValeurOuBlancs(i.EpaisseurSecondaire, 3) + " mm");
        TexteEntre(c, y, marge + c.TextWidth(distance), xp,
                   "Petit côté du miroir plan = " + ValeurOuBlancs(i.DiametreSecondaire, 3) + " mm");
    }

    EtatFiche.MiseEnPage.OrdonneeCourante = y + s;
}

void ImprimeLurieHoughtonReplie(ICanevas& c)
{
    const TInstrument& i = Instrument;
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const int x = ImprimeNom(c, y);
    const std::string a = "Diamètre d'entrée = " + ValeurOuBlancs(i.DiametreEntree, 4) + " mm";
    const std::string b = "Diamètre miroir = " + ValeurOuBlancs(i.DiametreMiroir, 3) + " mm";
    const std::string r = "Rdc miroir = " + ValeurOuBlancs(i.RayonCourburePrimaire, 3) + " mm";
    // f is empty without an aperture and an objective focal, so the three texts share the whole
    // width.
    const std::string f = i.DiametreEntree > 1 && i.FocaleObjectif > 1 ? TexteRapport(i.FocaleObjectif) : std::string();
    const int xf = ImprimeTexteADroite(c, y, f);
    // The spare width makes four equal gaps: one before each text and one after the last. A span
    // of 800 with texts of 200, 180 and 160 gives 65 px gaps.
    const int quart = (xf - x - c.TextWidth(a) - c.TextWidth(b) - c.TextWidth(r)) / 4;
    int xt = x + quart;
    for (const std::string* texte : {&a, &b, &r})
    {
        c.TextOut(xt, y, *texte);
        xt += c.TextWidth(*texte) + quart;
    }
    EtatFiche.MiseEnPage.OrdonneeCourante = y + EtatFiche.ImpressionEtat.PasLigneImpression;
}

void ImprimeHoughtonCassegrainDeveloppe(ICanevas& c)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    const int p = c.Largeur();
    const TInstrument& i = Instrument;
    int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    // The middle text is the primary's diameter when it is above 1 mm.
    ImprimeLigneNom(c, y,
                    i.DiametreMiroir > 1 ? "Diamètre du miroir primaire = " + Mm(i.DiametreMiroir) : std::string());

    y += s;
    const std::string a = "Diamètre d'entrée = " + Mm(i.DiametreEntree);
    if (i.DiametreEntree > 1)
        c.TextOut(marge, y, a);
    const int x = marge + c.TextWidth(a);
    const std::string resultante =
        i.FocaleResultante > 1 ? "Distance Focale résultante = " + Mm(i.FocaleResultante) : std::string();
    ImprimeTexteADroite(c, y, resultante);
    const std::string rayon = "Rayon de courbure du miroir primaire = " + Mm(i.RayonCourburePrimaire);
    // The radius is shifted from x by half the width left once the radius and the resulting focal
    // text are taken from the line's remaining span.
    if (i.RayonCourburePrimaire > 1)
        c.TextOut(x + ((p - marge - c.TextWidth(rayon)) - x - c.TextWidth(resultante)) / 2, y, rayon);

    y += s;
    if (RapportResultantConnu())
    {
        c.TextOut(marge, y, TexteRapport(i.FocaleResultante));
        // The printed suffix names the secondary focus, where the sheet says " (Objectif Seul)".
        ImprimeLigneDiffraction(c, y, " (au foyer secondaire)", marge);
    }

    y += s;
    const std::string degagement = "Dégagement du foyer = " + Mm(i.DegagementFoyer);
    // The text is built even when the value was not entered, and its width still bounds the hole's
    // span.
    if (!EstDegagementNonSaisi(i.DegagementFoyer))
        c.TextOut(marge, y, degagement);
    const int finDegagement = marge + c.TextWidth(degagement);
    const std::string secondaire = "Diamètre du miroir secondaire = " + Mm(i.DiametreSecondaire);
    const int xs = p - marge - c.TextWidth(secondaire);
    if (i.DiametreSecondaire > 1)
        c.TextOut(xs, y, secondaire);
    if (i.DiametreTrouCentral > 1)
        TexteEntre(c, y, finDegagement, xs,
                   "Diamètre du trou central du miroir primaire = " + Mm(i.DiametreTrouCentral));

    y += s;
    if (SecondaireCalcule())
    {
        c.TextOut(marge, y, TexteDistanceMiroirs());
        ImprimeTexteADroite(c, y, TexteRayonSecondaire());
    }

    y += s;
    const std::string primaire = "Epaisseur du miroir primaire = " + Mm(i.EpaisseurPrimaire);
    c.TextOut(marge, y, primaire);
    const int xe = ImprimeTexteADroite(c, y, "Epaisseur du miroir secondaire = " + Mm(i.EpaisseurSecondaire));
    if (GrandissementConnu())
        TexteEntre(c, y, marge + c.TextWidth(primaire), xe, TexteGrandissement());

    EtatFiche.MiseEnPage.OrdonneeCourante = y + s;
}

void ImprimeHoughtonCassegrainReplie(ICanevas& c)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const TInstrument& i = Instrument;
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const int x = ImprimeNom(c, y);
    const std::string a = "Diamètre d'entrée = " + Mm(i.DiametreEntree);
    const std::string b = "Distance Focale résultante = " + Mm(i.FocaleResultante);
    int xc = c.Largeur() - marge;
    if (i.DiametreEntree > 1 && i.FocaleObjectif > 1 && i.FocaleResultante > 1)
        xc = ImprimeTexteADroite(c, y, TexteRapport(i.FocaleObjectif));
    // The spare width makes three equal gaps: before a, between a and b, and after b.
    const int tiers = (xc - x - c.TextWidth(a) - c.TextWidth(b)) / 3;
    if (i.DiametreEntree > 1)
        c.TextOut(x + tiers, y, a);
    if (i.FocaleResultante > 1)
        c.TextOut(x + tiers + c.TextWidth(a) + tiers, y, b);
    EtatFiche.MiseEnPage.OrdonneeCourante = y + EtatFiche.ImpressionEtat.PasLigneImpression;
}

// After the expanded printout's lines: the corrector's table and the line below it.
void ImprimeCorrecteur(ICanevas& c)
{
    ImprimeGroupeHoughton(c);
    // Clamped to 0..NombreMaxDioptresGroupe, so a count above the maximum advances only by the
    // maximum's rows.
    EtatFiche.MiseEnPage.OrdonneeCourante += std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe) *
                                             EtatFiche.ImpressionEtat.PasLigneTableauImprime;
    EtatFiche.MiseEnPage.OrdonneeCourante += EtatFiche.ImpressionEtat.PasLigneImpression;
}

} // namespace

void DessineParametresLurieHoughton(ICanevas& canevas)
{
    PrepareBloc();
    if (Edition.InstrumentDeveloppe)
        DessineLurieHoughtonDeveloppe(canevas);
    else
        DessineLurieHoughtonReplie(canevas);
}

void DessineParametresHoughtonCassegrain(ICanevas& canevas)
{
    PrepareBloc();
    if (Edition.InstrumentDeveloppe)
        DessineHoughtonCassegrainDeveloppe(canevas);
    else
        DessineEnteteInstrument(canevas);
}

void ImprimeParametresLurieHoughton(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
    {
        ImprimeLurieHoughtonDeveloppe(canevas);
        ImprimeCorrecteur(canevas);
    }
    else
    {
        ImprimeLurieHoughtonReplie(canevas);
    }
    // AbscisseCourante returns to the margin after either state.
    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
}

void ImprimeParametresHoughtonCassegrain(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
    {
        ImprimeHoughtonCassegrainDeveloppe(canevas);
        ImprimeCorrecteur(canevas);
    }
    else
    {
        ImprimeHoughtonCassegrainReplie(canevas);
    }
    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
}
