// The Schmidt camera's and the Schmidt-Newton's blocks of the sheet and their printed twins.
#include "sheet/BlocSchmidt.h"

#include "optics/Modele.h"
#include "optics/PrepareVues.h"
#include "optics/Rayon.h"
#include "platform/Format.h"
#include "sheet/BlocDeuxMiroirs.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/LignesEditees.h"

#include <algorithm>
#include <array>

namespace {

// Used by the Schmidt and the Schmidt-Newton blocks, on screen and in print.
const std::string LibelleCoefficientLame = "Coefficient de déformation de la lame de Schmidt = ";

// The entrance diameter, labelled as the plate's diameter in every block of this file.
double D()
{
    return Instrument.DiametreEntree;
}

bool PrimaireConnu()
{
    // Both values must exceed 1 mm. The ratios below divide by D() only after this check.
    return Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1;
}

bool AvecProfil()
{
    // ProfilAucun means there is no corrector plate. The blocks then drop the plate thickness and
    // k, and the distance is labelled from the diaphragm instead of the plate.
    return Instrument.ProfilLame != ProfilAucun;
}

// The system with its lens device solved for a design that computes: a design that does not has no traced focal
// length of its own, only what the solve of an incomplete instrument gave.
bool ResoluEtCalcule()
{
    return Validite.InstrumentValide && SchmidtResoluAvecDispositif();
}

// The field the film holder covers, sized by the set-up of a design that computes; an incomplete design keeps an
// earlier design's, or 0.
bool ChampConnu()
{
    // The mirror must also be wider than the plate. Example: a plate of 200 and a mirror of 250
    // show the field, while a mirror of 200 does not.
    return Validite.InstrumentValide && D() > 1 && Instrument.DiametreMiroir > 1 && Instrument.DiametreMiroir > D();
}

// "#0.#", blank below 1 mm: the distances a plate cannot have.
std::string TexteDistance(double valeur)
{
    return valeur < 1 ? std::string() : FormateNombre(valeur, "#0.#");
}

std::string TexteCoefficientLame()
{
    // A coefficient of 0 leaves the box blank instead of showing it as a number.
    return Instrument.CoefficientDeformationLame == 0 ? std::string()
                                                      : FormateNombre(Instrument.CoefficientDeformationLame, "#0.000");
}

void CacheControlesLame()
{
    // Unlike the Newton's version, this also hides the coefficient box, which only the expanded
    // blocks place.
    EtatFiche.Controles.TableauSchmidt.Visible = false;
    EtatFiche.Controles.BoutonLame.Visible = false;
    EtatFiche.Controles.BoutonChampCourbe.Visible = false;
    EtatFiche.Controles.CaseArl.Visible = false;
}

// Called last by both expanded blocks, after PlaceTableauEtBoutonLame and PlaceCaseArl have
// positioned the table and the coefficient box that these calls fill.
void FinBlocDeveloppe()
{
    DessineTableauSchmidt();
    if (EtatFiche.Controles.LigneSchmidt.Visible)
        DessineLigneSchmidt();
    RendLameEditee();
}

void DessineSchmidtDeveloppe(ICanevas& c)
{
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    const int largeur = EtatFiche.Controles.LargeurFenetre;
    PeintBasculeInstrument(c, true, EtatFiche.MiseEnPage.CaseBasculeInstrument.Bottom + 112);
    PeintNomInstrument(c, y0);

    int y = y0 + 16;
    PeintElementGauche(c, 20, y, "Diamètre de lame = ", CaseDiametreEntree, TexteValeurCase(D()), "10000.0", " mm");
    // The row's room after the plate item, less three labels, four " mm" units, three widest
    // values and 32 pixels, is split into three gaps. Example: a width of 900, an item ending at
    // 250 and texts totalling 560 give (900 − 250 − 560 − 32) / 3 = 19.
    const int ecart = (largeur - EtatFiche.MiseEnPage.AbscisseFinElement - 4 * c.TextWidth(" mm") -
                       3 * c.TextWidth("10000.0") - c.TextWidth("Distance focale = ") -
                       c.TextWidth("Rayon de courbure miroir = ") - c.TextWidth("Diamètre miroir = ") - 32) /
                      3;
    // Each item starts one gap after AbscisseFinElement, which every PeintElementGauche call
    // moves. The order of these calls therefore sets the order on the row.
    PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + ecart, y, "Diamètre miroir = ", CaseDiametreMiroir,
                       TexteValeurCase(Instrument.DiametreMiroir), "10000.0", " mm");
    PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + ecart, y,
                       "Distance Focale = ", CaseFocaleResultante, TexteValeurCase(Instrument.FocaleResultante),
                       "10000.0", " mm");
    PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + ecart, y,
                       "Rayon de courbure miroir = ", CaseRayonCourburePrimaire,
                       TexteValeurCase(Instrument.RayonCourburePrimaire), "10000.0", " mm");

    y += 16;
    const bool resolu = ResoluEtCalcule();
    if (PrimaireConnu())
    {
        // The diffraction line is drawn first. Its left x bounds the room in which the focal text
        // is centred.
        const int xDiffraction =
            LigneDiffractionMesuree(c, y, Systeme.RayonAiryImage, "", TMesureDiffraction::SymboleNormal, 20);
        if (resolu)
        {
            // Once the device is solved, the ratio uses the traced FocaleEffective. Example: 1000
            // / 200 gives 5.00.
            const std::string rapport = "F/D résultant = " + FormateNombre(Instrument.FocaleEffective / D(), "#0.00");
            c.TextOut(20, y, rapport);
            const std::string focale =
                "Distance focale résultante = " + FormateNombre(Instrument.FocaleEffective, "#0.#") + " mm";
            const int fin = 20 + c.TextWidth(rapport);
            // Centred between the end of the ratio and the diffraction line, then shifted 20
            // pixels left.
            c.TextOut(fin + (xDiffraction - fin - c.TextWidth(focale)) / 2 - 20, y, focale);
        }
        else
        {
            // Unsolved, the ratio is taken from the typed focal length.
            c.TextOut(20, y, "F/D = " + FormateNombre(Instrument.FocaleResultante / D(), "#0.00"));
        }
    }
    if (Validite.DispositifPresent)
    {
        // A lens device behind a Schmidt is laid out for a flat image.
        EtatFiche.Controles.BoutonChampCourbe.Visible = false;
    }
    else
    {
        // The button goes at x = 200 on this row and keeps its size. Its caption follows
        // Instrument.ChampCourbe.
        EtatFiche.Controles.BoutonChampCourbe = {true, 200, y - 3, EtatFiche.Controles.BoutonChampCourbe.Width,
                                                 EtatFiche.Controles.BoutonChampCourbe.Height};
        EtatFiche.LegendesBoutonsLame.BoutonChampCourbe = Instrument.ChampCourbe ? "Champ courbe" : "Champ plan";
    }

    y += 16;
    // The table and the plate button fill the rows from y, and the 51 pixels below clear them.
    PlaceTableauEtBoutonLame(y);

    y += 51;
    // The distance uses the same box in both cases. Only its label and its position after the
    // thickness change.
    if (AvecProfil())
    {
        PeintElementGauche(c, 20, y, "Epaisseur de la lame = ", CaseEpaisseurLame,
                           TexteValeurCase(Instrument.EpaisseurLame), "10000.0", " mm");
        PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + 30, y,
                           "Distance lame-miroir = ", CaseDistanceLameMiroir,
                           TexteDistance(Instrument.DistanceLameMiroir), "10000.0", " mm");
    }
    else
    {
        PeintElementGauche(c, 20, y, "Distance diaphragme-miroir = ", CaseDistanceLameMiroir,
                           TexteDistance(Instrument.DistanceLameMiroir), "10000.0", " mm");
    }
    // Saved before the mirror thickness moves AbscisseFinElement. It is restored below so that k
    // is placed between the left items and xDroit.
    const int finGauche = EtatFiche.MiseEnPage.AbscisseFinElement;
    const std::string epaisseur = "Epaisseur du miroir = ";
    // Anchored 30 pixels from the window edge, sized for the widest value.
    const int xDroit = largeur - c.TextWidth(epaisseur) - c.TextWidth(" mm") - c.TextWidth("10000.0") - 30;
    PeintElementGauche(c, xDroit, y, epaisseur, CaseEpaisseurPrimaire, TexteValeurCase(Instrument.EpaisseurPrimaire),
                       "10000.0", " mm");
    if (AvecProfil())
    {
        EtatFiche.MiseEnPage.AbscisseFinElement = finGauche;
        EtatFiche.MiseEnPage.LargeurDisponible = xDroit - finGauche;
        PeintElementMilieu(c, y, "Coeficient k = ", "Coeficient k = ", CaseCoefficientK,
                           FormateNombre(Instrument.CoefficientK, "0.#"), "1.0", "");
    }

    y += 19;
    int finChamp = 20;
    if (ChampConnu())
    {
        const std::string champ =
            "Diamètre du champ = " + FormateNombre(Instrument.DiametreChampPleineLumiere, "#0") + " mm";
        c.TextOut(20, y, champ);
        finChamp = 20 + c.TextWidth(champ);
    }
    // Without a relief text, the coefficient is centred against the window edge.
    int debutRelief = largeur;
    if (Validite.InstrumentValide && AvecProfil())
        debutRelief = PeintTexteDroit(c, y, TexteReliefLame(false));
    const int largeurArl = c.TextWidth(LibelleCoefficientLame) + c.TextWidth("10.000") + 22;
    // The label and its box are centred between the end of the field text and the start of the
    // relief. Example: 200, 700 and a width of 300 give x = 300.
    const int x = finChamp + (debutRelief - finChamp - largeurArl) / 2;
    c.TextOut(x, y, LibelleCoefficientLame);
    PlaceCaseArl(c, x + c.TextWidth(LibelleCoefficientLame), y);

    // The next block starts 32 pixels under the thickness row, leaving room for the field and
    // coefficient row below it.
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Bottom + 32;
    FinBlocDeveloppe();
}

// The collapsed line up to the plate's diameter, the plate controls hidden; answers the line's y.
int DebutBlocReplie(ICanevas& c)
{
    CacheControlesLame();
    PeintBasculeInstrument(c, false, 0);
    const int y = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    // The width of "vide" serves only as a gap after the name.
    const int x = PeintNomInstrument(c, y) + c.TextWidth("vide");
    PeintElementGauche(c, x, y, "Diamètre de la lame = ", CaseDiametreEntree, TexteValeurCase(D()), "10000.0", " mm");
    return y;
}

void DessineSchmidtReplie(ICanevas& c)
{
    const int y = DebutBlocReplie(c);
    // The ratio's place is kept while it cannot be computed, so that the items do not move once it can.
    const int xRapport = PrimaireConnu()
                             ? PeintTexteDroit(c, y, "F/D = " + FormateNombre(Instrument.FocalePrimaire / D(), "#0.00"))
                             : EtatFiche.Controles.LargeurFenetre - 20 - c.TextWidth("F/D = 00,00");
    // The room between the plate item and the ratio, less the two remaining items' labels, units,
    // one widest value and 40 pixels, split into three gaps.
    const int ecart = (xRapport - EtatFiche.MiseEnPage.AbscisseFinElement - c.TextWidth("Diamètre du miroir =  mm") -
                       c.TextWidth("Distance Focale =  mm") - c.TextWidth("10000.0") - 40) /
                      3;
    PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + ecart, y,
                       "Diamètre du miroir = ", CaseDiametreMiroir, TexteValeurCase(Instrument.DiametreMiroir),
                       "10000.0", " mm");
    PeintElementGauche(c, EtatFiche.MiseEnPage.AbscisseFinElement + ecart, y, "Distance focale = ", CaseFocalePrimaire,
                       TexteValeurCase(Instrument.FocalePrimaire), "10000.0", " mm");
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseFocalePrimaire].Bottom + 16;
}

void DessineSchmidtNewtonDeveloppe(ICanevas& c)
{
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    const int largeur = EtatFiche.Controles.LargeurFenetre;
    PeintBasculeInstrument(c, true, EtatFiche.MiseEnPage.CaseBasculeInstrument.Bottom + 140);
    PeintNomInstrument(c, y0);

    int y = y0 + 16;
    PeintElementGauche(c, 20, y, "Diamètre de la lame = ", CaseDiametreEntree, TexteValeurCase(D()), "10000.0", " mm");
    const int apres = EtatFiche.MiseEnPage.CaseValeur[CaseDiametreEntree].Right + 2;
    // The mirror diameter starts a quarter of the way into the room after the plate's box.
    PeintElementGauche(c, apres + (largeur - apres - c.TextWidth(" mm")) / 4, y,
                       "Diamètre du miroir primaire = ", CaseDiametreMiroir, TexteValeurCase(Instrument.DiametreMiroir),
                       "10000.0", " mm");
    // Right-anchored 30 pixels from the edge, sized for the label, unit and widest value.
    PeintElementGauche(c, largeur - c.TextWidth("Distance Focale =  mm") - c.TextWidth("10000.0") - 30, y,
                       "Distance Focale = ", CaseFocaleResultante, TexteValeurCase(Instrument.FocaleResultante),
                       "10000.0", " mm");

    y += 19;
    // Taken without the validity check that the Schmidt block's ResoluEtCalcule adds.
    const bool resolu = SchmidtResoluAvecDispositif();
    int finRapport = 20;
    if (PrimaireConnu())
    {
        const std::string rapport = "F/D = " + FormateNombre(Instrument.FocaleResultante / D(), "#0.00");
        c.TextOut(20, y, rapport);
        finRapport += c.TextWidth(rapport);
        const int xDiffraction =
            LigneDiffractionMesuree(c, y, Instrument.TacheDiffractionMicrons, "", TMesureDiffraction::SymboleNormal, 0);
        // When solved, the radius is centred between the ratio and the diffraction line.
        if (resolu)
            TexteEntre(c, y, finRapport, xDiffraction,
                       "Rayon de courbure du miroir = " + FormateNombre(Instrument.RayonCourburePrimaire, "#0.#") +
                           " mm");
    }
    // When unsolved, a radius above 1 mm is written at a sixth of the width, whether or not the
    // ratio is known.
    if (!resolu && Instrument.RayonCourburePrimaire > 1)
        c.TextOut(largeur / 6, y,
                  "Rayon de courbure du miroir primaire = " + FormateNombre(Instrument.RayonCourburePrimaire, "#0.#") +
                      " mm");

    y += 16;
    PlaceTableauEtBoutonLame(y);

    y += 51;
    c.TextOut(20, y, LibelleCoefficientLame);
    PlaceCaseArl(c, 20 + c.TextWidth(LibelleCoefficientLame), y);
    if (Validite.InstrumentValide && AvecProfil())
        PeintTexteDroit(c, y, TexteReliefLame(false));

    y += 19;
    PeintElementGauche(c, 20, y, "Distance Miroir Plan - Foyer = ", CaseDegagementFoyer,
                       TexteDistance(Instrument.DistanceSecondaireFoyer), "1000.0", " mm");
    const int finPlan = EtatFiche.MiseEnPage.AbscisseFinElement;
    // The label, the unit and the widest value are joined so that one measurement gives the item's
    // whole width.
    const std::string mesureDistance = "Distance lame-miroir =  mm1000.0";
    // The small side starts halfway through the room between the flat-to-focus item and the
    // right-anchored distance item.
    PeintElementGauche(c,
                       finPlan + (largeur - 20 - finPlan - c.TextWidth("Petit côté du miroir plan =  mm10000.0") -
                                  c.TextWidth(mesureDistance) - 16) /
                                     2,
                       y, "Petit côté du miroir plan = ", CaseDiametreSecondaire,
                       TexteValeurCase(Instrument.DiametreSecondaire), "10000.0", " mm");
    PeintElementGauche(c, largeur - c.TextWidth(mesureDistance) - 28, y,
                       "Distance lame-miroir = ", CaseDistanceLameMiroir, TexteDistance(Instrument.DistanceLameMiroir),
                       "1000.0", " mm");

    y += 19;
    PeintElementGauche(c, 20, y, "Epaisseur du miroir principal = ", CaseEpaisseurPrimaire,
                       TexteValeurCase(Instrument.EpaisseurPrimaire), "1000.0", " mm");
    const int finPrimaire = EtatFiche.MiseEnPage.AbscisseFinElement;
    const int xLame = largeur - c.TextWidth("Epaisseur de la lame =  mm") - c.TextWidth("10000.0") - 28;
    PeintElementGauche(c, xLame, y, "Epaisseur de la lame = ", CaseEpaisseurLame,
                       TexteValeurCase(Instrument.EpaisseurLame), "10000.0", " mm");
    // The gap before the flat's thickness is a third of this room, less 2 pixels.
    const int reste = xLame - c.TextWidth("Epaisseur du miroir plan =  mm") -
                      c.TextWidth("Epaisseur du miroir principal =  mm") - 2 * c.TextWidth("1000.0") + 20;
    PeintElementGauche(c, finPrimaire + reste / 3 - 2, y, "Epaisseur du miroir plan = ", CaseEpaisseurSecondaire,
                       TexteValeurCase(Instrument.EpaisseurSecondaire), "1000.0", " mm");

    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Bottom + 16;
    FinBlocDeveloppe();
}

void DessineSchmidtNewtonReplie(ICanevas& c)
{
    const int y = DebutBlocReplie(c);
    // The same room rule as the Newton's collapsed row: up to the right-aligned ratio, or to the
    // window edge.
    if (PrimaireConnu())
        EtatFiche.MiseEnPage.LargeurDisponible =
            PeintTexteDroit(c, y, "F/D = " + FormateNombre(Instrument.FocalePrimaire / D(), "#0.00")) -
            EtatFiche.MiseEnPage.AbscisseFinElement;
    else
        EtatFiche.MiseEnPage.LargeurDisponible =
            EtatFiche.Controles.LargeurFenetre - EtatFiche.MiseEnPage.AbscisseFinElement;
    PeintElementMilieu(c, y, "Distance Focale =  mm", "Distance Focale = ", CaseFocalePrimaire,
                       TexteValeurCase(Instrument.FocalePrimaire), "10000.0", " mm");
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseFocalePrimaire].Bottom + 16;
}

// ---- Printed twins ----

int Marge()
{
    return EtatFiche.ImpressionEtat.MargeImpression;
}

int Pas()
{
    return EtatFiche.ImpressionEtat.PasLigneImpression;
}

// A printed length: eight blanks in its place at 0.1 mm or less.
std::string Valeur8(double valeur)
{
    return valeur <= 0.1 ? std::string(8, ' ') : FormateNombre(valeur, "#0.#");
}

// "#0.#", or three blanks when the value is 0.
std::string Valeur3(double valeur)
{
    return valeur == 0 ? std::string(3, ' ') : FormateNombre(valeur, "#0.#");
}

// Texts spread from x to the right margin with equal gaps, one before the first when `ecartAvant`.
template <std::size_t N>
void ImprimeRepartis(ICanevas& c, int y, int x, const std::array<std::string, N>& textes, bool ecartAvant)
{
    // The width from x to the right margin, less every text, is split into N − 1 gaps, or N when a
    // gap also goes before the first. Example: N = 3, a page of 2000, a margin of 100, x = 100 and
    // texts of 1200 leave 600. That gives gaps of 300, or 200 with the first text at x + 200.
    int reste = c.Largeur() - Marge() - x;
    for (const std::string& texte : textes)
        reste -= c.TextWidth(texte);
    const int ecart = reste / static_cast<int>(ecartAvant ? N : N - 1);
    if (ecartAvant)
        x += ecart;
    for (const std::string& texte : textes)
    {
        // An empty text prints nothing but keeps its gap, so the other texts hold their places
        // when the ratio is unknown.
        if (!texte.empty())
            c.TextOut(x, y, texte);
        x += c.TextWidth(texte) + ecart;
    }
}

// The name in bold at the margin; answers where it ends.
int ImprimeNom(ICanevas& c, int y)
{
    PoliceImpression(c, 9, true);
    c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante, y, Instrument.NomInstrument);
    const int fin = EtatFiche.MiseEnPage.AbscisseCourante + c.TextWidth(Instrument.NomInstrument);
    // The font returns to regular, so callers print the rest of the block in regular type.
    PoliceImpression(c, 9, false);
    return fin;
}

void ImprimeLongueur(ICanevas& c, int y)
{
    // Printed only for a length above 1 mm and a positive mirror thickness.
    if (Instrument.LongueurInstrument > 1 && Instrument.EpaisseurPrimaire > 1e-6)
        ImprimeTexteADroite(c, y, TexteLongueurInstrument(Instrument.LongueurInstrument));
}

void ImprimeLame(ICanevas& c, int y)
{
    // ImprimeParametresLame reads this position. Callers then take their next row from
    // OrdonneeCourante after the call.
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    EtatFiche.MiseEnPage.AbscisseCourante = Marge();
    ImprimeParametresLame(c);
}

std::string TexteDistanceLame(const std::string& blancs)
{
    // The blanks stand in for a distance under 1 mm, so the label and the unit keep their spacing.
    return (AvecProfil() ? "Distance lame-miroir = " : "Distance diaphragme-miroir = ") +
           (Instrument.DistanceLameMiroir < 1 ? blancs : FormateNombre(Instrument.DistanceLameMiroir, "#0.#")) + " mm";
}

void ImprimeSchmidtDeveloppe(ICanevas& c)
{
    const int m = Marge();
    int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const int finNom = ImprimeNom(c, y);
    // The field type follows the bold name directly.
    c.TextOut(finNom, y, Instrument.ChampCourbe ? " avec champ courbe" : " avec champ plan");
    ImprimeLongueur(c, y);

    y += Pas();
    ImprimeRepartis<4>(c, y, m,
                       {"Diamètre de la lame = " + Valeur8(D()) + " mm",
                        "Diamètre du miroir = " + Valeur8(Instrument.DiametreMiroir) + " mm",
                        "Distance Focale = " + Valeur8(Instrument.FocaleResultante) + " mm",
                        "Rayon de courbure du miroir = " + Valeur8(Instrument.RayonCourburePrimaire) + " mm"},
                       false);

    y += Pas();
    if (PrimaireConnu())
    {
        const bool resolu = ResoluEtCalcule();
        // Printed first so that DebutLigneDiffractionImprimee gives its start. The middle text is
        // centred between the ratio and that start, and it is left empty for an unsolved design
        // with a flat field.
        ImprimeLigneDiffraction(c, y, "", m);
        const int debut = DebutLigneDiffractionImprimee(c);
        std::string rapport;
        std::string milieu;
        if (resolu)
        {
            rapport = "F/D résultant = " + FormateNombre(Instrument.FocaleEffective / D(), "#0.00");
            milieu = "Distance focale résultante = " + FormateNombre(Instrument.FocaleEffective, "#0.#") + " mm";
        }
        else
        {
            rapport = "F/D = " + FormateNombre(Instrument.FocaleResultante / D(), "#0.00");
            if (Instrument.ChampCourbe)
                milieu = "Champ courbe";
        }
        c.TextOut(m, y, rapport);
        const int fin = m + c.TextWidth(rapport);
        TexteEntre(c, y, fin, debut, milieu);
    }

    ImprimeLame(c, y + Pas());
    y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const std::string lame = "Epaisseur de la lame = " + FormateNombre(Instrument.EpaisseurLame, "#0.#") + " mm";
    if (AvecProfil())
        c.TextOut(m, y, lame);
    const std::string miroir = "Epaisseur du miroir = " + FormateNombre(Instrument.EpaisseurPrimaire, "#0.#") + " mm";
    const int xDroit = c.Largeur() - m - c.TextWidth(miroir);
    if (Instrument.EpaisseurPrimaire > 0.1)
        c.TextOut(xDroit, y, miroir);
    const std::string distance = TexteDistanceLame(std::string(6, ' '));
    const std::string k = AvecProfil() ? "Coeficient k = " + FormateNombre(Instrument.CoefficientK, "0.#") : "";
    const int finLame = m + c.TextWidth(lame);
    // The room between the end of the plate thickness and the mirror thickness is split into three
    // gaps for the distance and k. The plate thickness is measured even when it is not printed.
    const int ecart = (xDroit - finLame - c.TextWidth(distance) - c.TextWidth(k)) / 3;
    c.TextOut(finLame + ecart, y, distance);
    if (!k.empty())
        c.TextOut(finLame + ecart + c.TextWidth(distance) + ecart, y, k);

    y += Pas();
    int finChamp = m;
    if (ChampConnu())
    {
        const std::string champ =
            "Diamètre du champ = " + FormateNombre(Instrument.DiametreChampPleineLumiere, "#0") + " mm";
        c.TextOut(m, y, champ);
        finChamp += c.TextWidth(champ);
    }
    int debutRelief = c.Largeur() - m;
    if (Validite.InstrumentValide && AvecProfil())
        debutRelief = ImprimeTexteADroite(c, y, TexteReliefLame(false));
    // In print the coefficient is always written, including 0, which the screen box leaves blank.
    const std::string coefficient =
        LibelleCoefficientLame + FormateNombre(Instrument.CoefficientDeformationLame, "#0.000");
    TexteEntre(c, y, finChamp, debutRelief, coefficient);
    EtatFiche.MiseEnPage.OrdonneeCourante = y + Pas();
}

void ImprimeSchmidtReplie(ICanevas& c)
{
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const int finNom = ImprimeNom(c, y);
    // " cc" or " cp" is the collapsed line's short form of the field type.
    const std::string champ = Instrument.ChampCourbe ? " cc" : " cp";
    c.TextOut(finNom, y, champ);
    const std::string rapport =
        PrimaireConnu() ? "F/D = " + FormateNombre(Instrument.FocalePrimaire / D(), "#0.00") : std::string();
    ImprimeRepartis<4>(c, y, finNom + c.TextWidth(champ),
                       {"Diamètre de la lame = " + Valeur8(D()) + " mm",
                        "Diamètre du miroir = " + Valeur8(Instrument.DiametreMiroir) + " mm",
                        "Distance focale = " + Valeur8(Instrument.FocalePrimaire) + " mm", rapport},
                       true);
    // The collapsed printout is followed by a blank line.
    EtatFiche.MiseEnPage.OrdonneeCourante = y + 2 * Pas();
}

void ImprimeSchmidtNewtonDeveloppe(ICanevas& c)
{
    const int m = Marge();
    int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    ImprimeNom(c, y);
    ImprimeLongueur(c, y);

    y += Pas();
    ImprimeRepartis<3>(c, y, m,
                       {"Diamètre de la lame = " + Valeur8(D()) + " mm",
                        "Diamètre du miroir primaire = " + Valeur8(Instrument.DiametreMiroir) + " mm",
                        "Distance Focale = " + Valeur8(Instrument.FocaleResultante) + " mm"},
                       false);

    y += Pas();
    const std::string rayon = "Rayon de courbure du miroir = " + Valeur8(Instrument.RayonCourburePrimaire) + " mm";
    if (PrimaireConnu())
    {
        const std::string rapport = "F/D = " + FormateNombre(Instrument.FocaleResultante / D(), "#0.00");
        c.TextOut(m, y, rapport);
        ImprimeLigneDiffraction(c, y, "", m);
        const int debut = DebutLigneDiffractionImprimee(c);
        const int fin = m + c.TextWidth(rapport);
        TexteEntre(c, y, fin, debut, rayon);
    }
    else
    {
        // Without a ratio or a diffraction line, the radius is centred between the two margins.
        TexteEntre(c, y, m, c.Largeur() - m, rayon);
    }

    ImprimeLame(c, y + Pas());
    y = EtatFiche.MiseEnPage.OrdonneeCourante;
    c.TextOut(m, y, LibelleCoefficientLame + FormateNombre(Instrument.CoefficientDeformationLame, "#0.000"));
    if (Validite.InstrumentValide && AvecProfil())
        ImprimeTexteADroite(c, y, TexteReliefLame(false));

    y += Pas();
    // The distance is right-aligned, and its left edge bounds the small-side text.
    const int xDistance = ImprimeTexteADroite(c, y, TexteDistanceLame(std::string(3, ' ')));
    // The flat's items print only for a flat-to-focus distance above 1 mm.
    if (Instrument.DistanceSecondaireFoyer > 1)
    {
        const std::string plan =
            "Distance Miroir Plan - Foyer = " + FormateNombre(Instrument.DistanceSecondaireFoyer, "#0.#") + " mm";
        c.TextOut(m, y, plan);
        const std::string cote = "Petit côté du miroir plan = " + Valeur3(Instrument.DiametreSecondaire) + " mm";
        const int fin = m + c.TextWidth(plan);
        TexteEntre(c, y, fin, xDistance, cote);
    }

    y += Pas();
    ImprimeRepartis<3>(c, y, m,
                       {"Epaisseur du miroir principal = " + Valeur3(Instrument.EpaisseurPrimaire) + " mm",
                        "Epaisseur du miroir plan = " + Valeur3(Instrument.EpaisseurSecondaire) + " mm",
                        "Epaisseur de la lame = " + Valeur3(Instrument.EpaisseurLame) + " mm"},
                       false);
    EtatFiche.MiseEnPage.OrdonneeCourante = y + Pas();
}

void ImprimeSchmidtNewtonReplie(ICanevas& c)
{
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    const int finNom = ImprimeNom(c, y);
    const std::string rapport =
        PrimaireConnu() ? "F/D = " + FormateNombre(Instrument.FocalePrimaire / D(), "#0.00") : std::string();
    ImprimeRepartis<3>(c, y, finNom,
                       {"Diamètre de la lame = " + Valeur8(D()) + " mm",
                        "Distance focale = " + Valeur8(Instrument.FocalePrimaire) + " mm", rapport},
                       true);
    EtatFiche.MiseEnPage.OrdonneeCourante = y + 2 * Pas();
}

} // namespace

void PlaceTableauEtBoutonLame(int y)
{
    EtatFiche.Controles.TableauSchmidt.Visible = true;
    EtatFiche.Controles.TableauSchmidt.Left = 20;
    EtatFiche.Controles.TableauSchmidt.Top = y - 2;
    EtatFiche.Controles.BoutonLame.Visible = true;
    EtatFiche.Controles.BoutonLame.Left = 54;
    EtatFiche.Controles.BoutonLame.Top = y + 16;
    // The caption is chosen by using ProfilLame as an index into these four texts. A value outside
    // them leaves the previous caption in place.
    static const std::array<const char*, 4> Legendes = {
        "Pas de lame correctrice", "Profil de Schmidt sur la face avant", "Profil de Schmidt sur la face arrière",
        "Profil de Schmidt réparti sur les deux faces"};
    if (Instrument.ProfilLame < Legendes.size())
        EtatFiche.LegendesBoutonsLame.BoutonLame = Legendes[Instrument.ProfilLame];
}

int PlaceCaseArl(ICanevas& c, int x, int y)
{
    TCase& boite = EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationLame];
    // The box is the widest value "10.000" plus 22 pixels wide and 18 pixels high. It is stored in
    // CaseValeur like the other value boxes, and its right edge is returned.
    boite = {x, y - 2, x + c.TextWidth("10.000") + 22, y + 16};
    EtatFiche.Controles.CaseArl.Visible = true;
    EtatFiche.Controles.CaseArl.Left = boite.Left;
    EtatFiche.Controles.CaseArl.Top = boite.Top;
    // A coefficient of 0 is drawn as a blank box.
    DessineCaseArl(TexteCoefficientLame());
    return boite.Right;
}

std::string TexteReliefLame(bool amplitude)
{
    const double coefficient = Instrument.CoefficientDeformationLame;
    // A plate profiled on both faces shows half the relief on each face. Example: a ReliefLame of
    // 0.004 with a coefficient of 1 gives 4.0 µm, or 2.0 µm per face.
    if (Instrument.ProfilLame == ProfilPartage)
        return (amplitude ? "Amplitude de la déformation de chaque face de la lame = "
                          : "Relief de chaque face de la lame = ") +
               FormateNombre(coefficient * Instrument.ReliefLame * 500, "#0.#") + " µm";
    return (amplitude ? "Amplitude de la déformation de la lame = " : "Relief de la lame = ") +
           FormateNombre(Instrument.ReliefLame * 1000 * coefficient, "#0.#") + " µm";
}

void DessineParametresSchmidt(ICanevas& canevas)
{
    // Hides the Klevtsov table and the combo box that other instruments' blocks show on the same
    // form.
    EtatFiche.Controles.TableauKlevtsov.Visible = false;
    EtatFiche.Controles.ComboBox.Visible = false;
    if (Edition.InstrumentDeveloppe)
        DessineSchmidtDeveloppe(canevas);
    else
        DessineSchmidtReplie(canevas);
}

void DessineParametresSchmidtNewton(ICanevas& canevas)
{
    EtatFiche.Controles.ComboBox.Visible = false;
    // The expanded Schmidt-Newton block shows the table and the plate button again through
    // PlaceTableauEtBoutonLame. The curved-field button stays hidden because that block never
    // places it.
    EtatFiche.Controles.TableauSchmidt.Visible = false;
    EtatFiche.Controles.BoutonLame.Visible = false;
    EtatFiche.Controles.BoutonChampCourbe.Visible = false;
    if (Edition.InstrumentDeveloppe)
        DessineSchmidtNewtonDeveloppe(canevas);
    else
        DessineSchmidtNewtonReplie(canevas);
}

void ImprimeParametresSchmidt(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
        ImprimeSchmidtDeveloppe(canevas);
    else
        ImprimeSchmidtReplie(canevas);
}

void ImprimeParametresSchmidtNewton(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
        ImprimeSchmidtNewtonDeveloppe(canevas);
    else
        ImprimeSchmidtNewtonReplie(canevas);
}
