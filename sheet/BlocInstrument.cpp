// The layout rules of the instrument blocks and the diffraction line.
#include "sheet/BlocInstrument.h"

#include "optics/Diffraction.h"
#include "optics/Modele.h"
#include "platform/Format.h"
#include "sheet/EtatFiche.h"
#include "sheet/ImpressionTableau.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

// Changes the canvas's own font in place, so every later TextOut and TextWidth on this canvas uses
// Arial at height -11 in black, with the given weight, until another routine changes it.
void PoliceLigne(ICanevas& canevas, bool gras)
{
    TPolice& police = canevas.Police();
    police.Nom = "Arial";
    police.FixeHauteur(-11);
    police.Gras = gras;
    police.Couleur = clBlack;
}

// Draws 'l' in the Symbol font, which the diffraction line uses as the Greek lambda, then " =" in
// Arial just after it. The caller's font is copied first and put back after each piece, so its
// size, weight and colour come back unchanged.
void EcritLambdaEgal(ICanevas& canevas, int x, int y)
{
    const TPolice police = canevas.Police();
    canevas.Police().Nom = "Symbol";
    canevas.TextOut(x, y, "l");
    // The width is measured while Symbol is still set, so " =" starts exactly where the Greek
    // glyph ends.
    const int apres = x + canevas.TextWidth("l");
    // Restoring before switching to Arial keeps the caller's size and weight for " =".
    canevas.Police() = police;
    canevas.Police().Nom = "Arial";
    canevas.TextOut(apres, y, " =");
    canevas.Police() = police;
}

// A zero value leaves the box empty instead of showing "0".
std::string TexteValeurCase(double valeur)
{
    return valeur == 0 ? std::string() : FormateNombre(valeur, "#0.#");
}

// Any value up to 0.1, negatives included, prints as six spaces, which keeps room on the printed
// line where the number would stand.
std::string TexteValeurImprimee(double valeur)
{
    return valeur <= 0.1 ? std::string(6, ' ') : FormateNombre(valeur, "#0.#");
}

// A zero value is replaced by `blancs` spaces; " mm" is appended in both cases.
std::string TexteImprime(const std::string& libelle, double valeur, int blancs)
{
    return libelle +
           (valeur == 0 ? std::string(static_cast<std::size_t>(blancs), ' ') : FormateNombre(valeur, "#0.#")) + " mm";
}

// Lengths above 1000 mm switch to metres with three decimals: 1450 mm goes through 1450 / 1000 =
// 1.45. Exactly 1000 stays in millimetres with one decimal.
std::string TexteLongueurInstrument(double longueur)
{
    return "Longueur de l'instrument = " +
           (longueur > 1000 ? FormateNombre(longueur / 1000, "0.000") + " m" : FormateNombre(longueur, "0.0") + " mm");
}

// Records the box in the shared layout table at index `numero`, then draws it and returns a
// reference to that stored entry. The width comes from the sample text plus 8 px, and the box runs
// from y - 2 to y + 16. The value is right-aligned 4 px inside the right edge. Example: gauche 100
// and a 50 px sample give Right = 158, so a 30 px value starts at 124.
const TCase& PeintCase(ICanevas& canevas, TNumeroCase numero, int gauche, int y, const std::string& valeur,
                       const std::string& echantillon)
{
    TCase& boite = EtatFiche.MiseEnPage.CaseValeur[static_cast<std::size_t>(numero)];
    boite = {gauche, y - 2, gauche + canevas.TextWidth(echantillon) + 8, y + 16};
    canevas.Rectangle(boite.Left, boite.Top, boite.Right, boite.Bottom);
    canevas.TextOut(boite.Right - 4 - canevas.TextWidth(valeur), y, valeur);
    return boite;
}

namespace {

// Leaves AbscisseFinElement at the right end of what was painted. That is the box edge when there
// is no unit, or 2 px plus the unit's width past it. Later elements on the same line are placed
// from that value.
void PeintCaseEtUnite(ICanevas& canevas, int gaucheCase, int y, TNumeroCase numero, const std::string& valeur,
                      const std::string& echantillon, const std::string& unite)
{
    const TCase& boite = PeintCase(canevas, numero, gaucheCase, y, valeur, echantillon);
    if (unite.empty())
    {
        EtatFiche.MiseEnPage.AbscisseFinElement = boite.Right;
        return;
    }
    canevas.TextOut(boite.Right + 2, y, unite);
    EtatFiche.MiseEnPage.AbscisseFinElement = boite.Right + 2 + canevas.TextWidth(unite);
}

} // namespace

// Puts the label at x and the box right after the label's measured width. AbscisseCourante keeps
// the element's start, and AbscisseFinElement its end, through PeintCaseEtUnite.
void PeintElementGauche(ICanevas& canevas, int x, int y, const std::string& libelle, TNumeroCase numero,
                        const std::string& valeur, const std::string& echantillon, const std::string& unite)
{
    EtatFiche.MiseEnPage.AbscisseCourante = x;
    canevas.TextOut(x, y, libelle);
    PeintCaseEtUnite(canevas, x + canevas.TextWidth(libelle), y, numero, valeur, echantillon, unite);
}

// Lays the element out backwards from 20 px before the window edge: unit, then box (sample width +
// 8), then label with a 1 px gap. The box's right edge therefore lands exactly on xUnite. Example:
// window 800, unit 20 px, sample 50 px and label 150 px give xUnite 760, gaucheCase 702 and
// xLibelle 551. The gap left of the label is stored for PeintElementMilieu, so a left element must
// be painted first.
void PeintElementDroit(ICanevas& canevas, int y, const std::string& libelle, TNumeroCase numero,
                       const std::string& valeur, const std::string& echantillon, const std::string& unite)
{
    const int finUnite = EtatFiche.Controles.LargeurFenetre - 20;
    const int xUnite = finUnite - canevas.TextWidth(unite);
    const int gaucheCase = xUnite - canevas.TextWidth(echantillon) - 8;
    const int xLibelle = gaucheCase - canevas.TextWidth(libelle) - 1;
    // The left element's end is kept and written back, so AbscisseFinElement still points at the
    // left element after this call.
    const int finGauche = EtatFiche.MiseEnPage.AbscisseFinElement;
    canevas.TextOut(xLibelle, y, libelle);
    PeintCase(canevas, numero, gaucheCase, y, valeur, echantillon);
    if (!unite.empty())
        canevas.TextOut(xUnite, y, unite);
    EtatFiche.MiseEnPage.AbscisseFinElement = finGauche;
    EtatFiche.MiseEnPage.LargeurDisponible = xLibelle - finGauche;
}

// Centres an element in the gap left by PeintElementDroit. From LargeurDisponible it subtracts the
// width of `mesure` (a sample of label and unit together), the "10000.0" box sample and the box's
// 8 px, then starts half the remainder after the left element. Example: a 400 px gap, 250 px
// measure and 50 px sample leave 92, so the element starts 46 px after AbscisseFinElement.
// LargeurDisponible is overwritten with that remainder.
void PeintElementMilieu(ICanevas& canevas, int y, const std::string& mesure, const std::string& libelle,
                        TNumeroCase numero, const std::string& valeur, const std::string& echantillon,
                        const std::string& unite)
{
    const int espace =
        EtatFiche.MiseEnPage.LargeurDisponible - canevas.TextWidth(mesure) - canevas.TextWidth("10000.0") - 8;
    EtatFiche.MiseEnPage.LargeurDisponible = espace;
    PeintElementGauche(canevas, EtatFiche.MiseEnPage.AbscisseFinElement + espace / 2, y, libelle, numero, valeur,
                       echantillon, unite);
}

// Paints the name in bold at x = 20 and returns its right end, measured while bold, then sets the
// regular font back.
int PeintNomInstrument(ICanevas& canevas, int y)
{
    PoliceLigne(canevas, true);
    canevas.TextOut(20, y, Instrument.NomInstrument);
    const int fin = 20 + canevas.TextWidth(Instrument.NomInstrument);
    PoliceLigne(canevas);
    return fin;
}

// Works like PeintNomInstrument, but adds the bold width of the word "vide" as a gap after the
// name before the regular font comes back.
int PeintNomReplie(ICanevas& canevas, int y)
{
    PoliceLigne(canevas, true);
    canevas.TextOut(20, y, Instrument.NomInstrument);
    const int x = 20 + canevas.TextWidth(Instrument.NomInstrument) + canevas.TextWidth("vide");
    PoliceLigne(canevas);
    return x;
}

// gc is the free width between `debut` and the F/D text at the right edge, after subtracting both
// labels, one box sample and 40 px. Each of the two elements starts a third of gc after whatever
// ends before it. The second element has no unit, so its box ends the line.
void PeintMiroirReplie(ICanevas& canevas, int y, int debut)
{
    const int gc = (EtatFiche.Controles.LargeurFenetre - canevas.TextWidth("F/D = 00,00") - 20) - debut -
                   canevas.TextWidth("Diamètre miroir =  mm") - canevas.TextWidth("RdC miroir =  mm") -
                   canevas.TextWidth("10000.0") - 40;
    PeintElementGauche(canevas, debut + gc / 3, y, "Diamètre miroir = ", CaseDiametreMiroir,
                       TexteValeurCase(Instrument.DiametreMiroir), "10000.0", " mm");
    PeintElementGauche(canevas, EtatFiche.MiseEnPage.AbscisseFinElement + gc / 3, y,
                       "RdC miroir = ", CaseRayonCourburePrimaire, TexteValeurCase(Instrument.RayonCourburePrimaire),
                       "10000.0", "");
}

// Right-aligns the text 20 px before the window edge and returns its left x, which callers use to
// measure the gap left of it.
int PeintTexteDroit(ICanevas& canevas, int y, const std::string& texte)
{
    const int x = EtatFiche.Controles.LargeurFenetre - 20 - canevas.TextWidth(texte);
    canevas.TextOut(x, y, texte);
    return x;
}

// Printed counterpart of PeintTexteDroit: it aligns against the canvas width minus the print
// margin.
int ImprimeTexteADroite(ICanevas& canevas, int y, const std::string& texte)
{
    const int x = canevas.Largeur() - EtatFiche.ImpressionEtat.MargeImpression - canevas.TextWidth(texte);
    canevas.TextOut(x, y, texte);
    return x;
}

// Centres the text between gauche and droite. A text wider than the span starts left of gauche.
void TexteEntre(ICanevas& canevas, int y, int gauche, int droite, const std::string& texte)
{
    canevas.TextOut(gauche + (droite - gauche - canevas.TextWidth(texte)) / 2, y, texte);
}

std::string DebutQuiTient(ICanevas& canevas, const std::string& texte, int largeur)
{
    // A width of zero or less fits nothing, so the result is empty.
    if (largeur <= 0)
        return {};
    // Where each of the first characters ends in the UTF-8 text, as many as the place has pixels plus one: a character
    // that shows is at least a pixel wide, so a longer start cannot fit.
    std::vector<std::size_t> fins;
    const std::size_t plafond = static_cast<std::size_t>(largeur) + 1;
    // Each pass moves past one lead byte, then past any continuation bytes (those whose top two
    // bits are 10). fins[k] is the byte offset just after character k + 1, so a two-byte letter
    // such as "é" is never split.
    for (std::size_t i = 0; i < texte.size() && fins.size() < plafond;)
    {
        ++i;
        while (i < texte.size() && (static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80)
            ++i;
        fins.push_back(i);
    }
    // debut(n) gives the first n characters; n = 0 gives the empty string.
    const auto debut = [&](std::size_t n) { return texte.substr(0, n == 0 ? 0 : fins[n - 1]); };
    const auto tient = [&](std::size_t n) { return canevas.TextWidth(debut(n)) <= largeur; };
    // When the whole text was scanned before reaching the cap and it fits, it is returned
    // unchanged. Otherwise fins.size() characters is taken not to fit, which holds for a capped
    // scan by the rule stated above.
    if (fins.size() < plafond && tient(fins.size()))
        return texte;
    // The longest start that fits, found from the short ones up: `tenu` characters fit, `trop` do not.
    std::size_t tenu = 0;
    std::size_t trop = fins.size();
    // Doubling from 16 probes a bound with few width measurements. If no probe fails, tenu is the
    // largest size tried and trop stays at the scanned count.
    for (std::size_t n = 16; n < trop; n *= 2)
    {
        if (!tient(n))
        {
            trop = n;
            break;
        }
        tenu = n;
    }
    // Bisection keeps the rule that tenu characters fit and trop do not. Example: width 40 and 7
    // px characters: the probe at 16 fails, then 8 fails, 4 fits, 6 fails and 5 fits, so five
    // characters are returned.
    while (trop - tenu > 1)
    {
        const std::size_t milieu = tenu + (trop - tenu) / 2;
        (tient(milieu) ? tenu : trop) = milieu;
    }
    return debut(tenu);
}

// Draws the toggle box at CaseBasculeInstrument with a horizontal bar at Top + 4. When collapsed,
// it adds a short vertical stroke at x = 10 across that bar. When expanded, it draws a connector
// from the box bottom at x = 10 down to `ye`, then right to the box's right edge.
void PeintBasculeInstrument(ICanevas& canevas, bool developpe, int ye)
{
    const TCase& c = EtatFiche.MiseEnPage.CaseBasculeInstrument;
    canevas.Rectangle(c.Left - 1, c.Top, c.Right + 1, c.Bottom);
    canevas.MoveTo(c.Left + 2, c.Top + 4);
    canevas.LineTo(c.Right - 2, c.Top + 4);
    if (!developpe)
    {
        canevas.MoveTo(10, c.Top + 2);
        canevas.LineTo(10, c.Top + 7);
        return;
    }
    canevas.MoveTo(10, c.Bottom);
    canevas.LineTo(10, ye);
    canevas.LineTo(c.Right, ye);
}

namespace {

// The two texts around the Greek letter lambda.
void PrepareTextesDiffraction(const std::string& suffixe)
{
    // The first text ends with "pour " because the lambda glyph is painted right after it.
    EtatFiche.MiseEnPage.TexteCourant =
        "Rayon de la tache de diffraction = " + FormateNombre(Instrument.TacheDiffractionMicrons, "#0.00") +
        " µm = " + FormateNombre(Instrument.TacheDiffractionSecondes, "#0.00") + "\" pour ";
    // LongueurOndeVerte is used as the table index only when it lies in 1..NombreLongueursOnde;
    // any other value reads entry 0.
    const float lambda = TableLongueursOnde[static_cast<std::size_t>(
        LongueursOnde.LongueurOndeVerte >= 1 && LongueursOnde.LongueurOndeVerte <= NombreLongueursOnde
            ? LongueursOnde.LongueurOndeVerte
            : 0)];
    // A table value of 1 or less gives the fixed " = 550 nm" text. Both texts are kept in
    // EtatFiche.MiseEnPage for the screen and printed lines.
    EtatFiche.MiseEnPage.TexteLongueurOnde =
        lambda > 1 ? " = " + FormateNombre(lambda, "#0.#") + " nm" + suffixe : " = 550 nm" + suffixe;
}

// Only the name, weight and colour change; the size stays as it was, so callers set the height or
// size right after.
void PoliceSymbole(ICanevas& canevas, bool gras)
{
    TPolice& police = canevas.Police();
    police.Nom = "Symbol";
    police.Gras = gras;
    police.Couleur = clBlack;
}

} // namespace

// The lambda of the Airy line stands on the line, in the line's height: the Greek font's lambda, larger and raised,
// ran into the value boxes of the line above.
constexpr int HauteurLambda = -11;

int LigneDiffraction(ICanevas& canevas, int y, const std::string& suffixe)
{
    // Without a valid instrument nothing is painted, and the returned start is the right limit
    // itself, so callers see a line of zero width.
    if (!Validite.InstrumentValide)
        return EtatFiche.Controles.LargeurFenetre - 20;
    PrepareTextesDiffraction(suffixe);
    // Each piece is measured in the font it is painted in, so that the line ends 20 px before the edge.
    // Measured whole in Symbol, as the line once was, the Greek glyphs that stand for its Latin letters
    // here are far wider, and the line ran over the block's heading.
    PoliceSymbole(canevas, false);
    canevas.Police().FixeHauteur(HauteurLambda);
    // The lambda is measured at the height it will be painted in, before the start is worked out.
    const int largeurLambda = canevas.TextWidth("l");
    PoliceLigne(canevas);
    // The start is chosen so the three pieces, each measured in its own font, end 20 px before the
    // window edge.
    const int debut = EtatFiche.Controles.LargeurFenetre - 20 - canevas.TextWidth(EtatFiche.MiseEnPage.TexteCourant) -
                      largeurLambda - canevas.TextWidth(EtatFiche.MiseEnPage.TexteLongueurOnde);
    int x = debut;
    canevas.TextOut(x, y, EtatFiche.MiseEnPage.TexteCourant);
    x += canevas.TextWidth(EtatFiche.MiseEnPage.TexteCourant);
    PoliceSymbole(canevas, false);
    canevas.Police().FixeHauteur(HauteurLambda);
    canevas.TextOut(x, y, "l");
    x += canevas.TextWidth("l");
    // The wavelength text goes back to the line font after the Greek glyph.
    PoliceLigne(canevas);
    canevas.TextOut(x, y, EtatFiche.MiseEnPage.TexteLongueurOnde);
    // The returned start lets callers know where free space on this line ends.
    return debut;
}

// Prints the same three pieces as LigneDiffraction, right-aligned to the canvas width minus
// `marge`. When the instrument is not valid, nothing is printed.
void ImprimeLigneDiffraction(ICanevas& canevas, int y, const std::string& suffixe, int marge)
{
    if (!Validite.InstrumentValide)
        return;
    PrepareTextesDiffraction(suffixe);
    // The caller's print font is copied so that both text pieces keep it; only the lambda uses
    // Symbol at size 11.
    const TPolice texte = canevas.Police();
    PoliceSymbole(canevas, false);
    canevas.Police().FixeTaille(11);
    const int largeurLambda = canevas.TextWidth("l");
    // The lambda is raised by a quarter of its own height. Example: a 40-unit glyph is drawn 10
    // units higher.
    const int montee = canevas.TextHeight("l") / 4;
    canevas.Police() = texte;
    int x = canevas.Largeur() - marge - canevas.TextWidth(EtatFiche.MiseEnPage.TexteCourant) -
            canevas.TextWidth(EtatFiche.MiseEnPage.TexteLongueurOnde) - largeurLambda;
    canevas.TextOut(x, y, EtatFiche.MiseEnPage.TexteCourant);
    x += canevas.TextWidth(EtatFiche.MiseEnPage.TexteCourant);
    PoliceSymbole(canevas, false);
    canevas.Police().FixeTaille(11);
    canevas.TextOut(x, y - montee, "l");
    // The x position moves by the width measured earlier, which is still correct because the same
    // Symbol size 11 font is set.
    x += largeurLambda;
    canevas.Police() = texte;
    canevas.TextOut(x, y, EtatFiche.MiseEnPage.TexteLongueurOnde);
}

namespace {

using TForme = TTypeInstrument;

// Tells whether the current instrument type is one of the listed types; an empty list gives false.
bool EstForme(std::initializer_list<TForme> formes)
{
    for (TForme forme : formes)
        if (Instrument.TypeInstrument == forme)
            return true;
    return false;
}

bool MaksutovCassegrainCoche()
{
    // True only for a Maksutov-Cassegrain with its secondary on the meniscus. This is the same
    // flag that keeps CheckBox1 visible.
    return Instrument.TypeInstrument == TForme::MaksutovCassegrain && Instrument.SecondaireSurMenisque;
}

// The Maksutov-Cassegrain with its secondary on the meniscus shows its focal length once five values are given.
bool CinqValeursDonnees()
{
    // Each value must be strictly above 1, so an empty or zero field stops the focal length from
    // showing.
    return Instrument.DiametreEntree > 1 && Instrument.RayonCourburePrimaire > 1 && Instrument.RayonMenisque2 > 1 &&
           Instrument.DistanceLameMiroir > 1 && Instrument.FocaleResultante > 1;
}

std::string TexteFocaleResultante()
{
    return "Distance focale résultante = " + FormateNombre(Instrument.FocaleResultante, "#0.#") + " mm";
}

int BasConnecteurPrimaire()
{
    // Gives the y where the expanded block's connector ends, as an offset from the toggle box
    // bottom that depends on the type. Klevtsov-Cassegrain is the exception and returns an
    // absolute y. Types handled by break get bas + 92.
    const int bas = EtatFiche.MiseEnPage.CaseBasculeInstrument.Bottom;
    switch (Instrument.TypeInstrument)
    {
    case TForme::SchmidtCassegrain: return bas + 160;
    case TForme::MaksutovCassegrain: return Instrument.SecondaireSurMenisque ? bas + 146 : bas + 162;
    case TForme::KlevtsovCassegrain:
        // Fewer than two surfaces gives 211, the same as 195 + 16 × 1; three surfaces give 195 +
        // 48 = 243.
        return Groupe.NombreDioptresGroupe < 2 ? 211 : 195 + 16 * Groupe.NombreDioptresGroupe;
    // One line per Houghton row plus nine more, 16 px each: two rows give bas + 4 + 176.
    case TForme::HoughtonCassegrain: return bas + 4 + 16 * (EtatFiche.MiseEnPage.NombreLignesHoughton + 9);
    case TForme::Aucun:
    case TForme::Newton:
    case TForme::Cassegrain:
    case TForme::RitcheyChretien:
    case TForme::Gregory:
    case TForme::Schmidt:
    case TForme::Maksutov:
    case TForme::Lunette:
    case TForme::Schwarzschild:
    case TForme::MaksutovNewton:
    case TForme::DallKirkham:
    case TForme::LurieHoughton:
    case TForme::SchmidtNewton: break;
    }
    return bas + 92;
}

std::string LibelleDiametrePrimaire()
{
    // Only the label changes; every type edits the same CaseDiametreEntree value.
    if (EstForme({TForme::SchmidtCassegrain}))
        return "Diamètre de la lame = ";
    if (EstForme({TForme::MaksutovCassegrain, TForme::HoughtonCassegrain}))
        return "Diamètre d'entrée = ";
    if (EstForme({TForme::KlevtsovCassegrain}))
        return "Diamètre du miroir primaire sphérique = ";
    return "Diamètre du miroir primaire = ";
}

} // namespace

void DessineParametresPrimaire(ICanevas& c)
{
    // The connector is drawn first, down to the y that matches this type's number of lines.
    PeintBasculeInstrument(c, true, BasConnecteurPrimaire());
    int y = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    PoliceLigne(c, true);
    c.TextOut(20, y, Instrument.NomInstrument);
    // The check box for the secondary on the meniscus goes 70 px past the bold name, on the same
    // line.
    EtatFiche.MiseEnPage.AbscisseCourante = c.TextWidth(Instrument.NomInstrument) + 70;
    PoliceLigne(c);
    if (Instrument.TypeInstrument == TForme::MaksutovCassegrain)
    {
        EtatFiche.Controles.CheckBox1.Left = EtatFiche.MiseEnPage.AbscisseCourante;
        EtatFiche.Controles.CheckBox1.Top = y;
        // The box can be changed only while the instrument is blank. It stays visible afterwards
        // only if it is ticked.
        EtatFiche.Controles.CheckBox1Active = Validite.InstrumentVierge;
        EtatFiche.Controles.CheckBox1.Visible = Validite.InstrumentVierge || Instrument.SecondaireSurMenisque;
    }
    else
    {
        EtatFiche.Controles.CheckBox1.Visible = false;
    }

    // The second line is 16 px lower, and OrdonneeCourante follows it.
    y += 16;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    PeintElementGauche(c, 20, y, LibelleDiametrePrimaire(), CaseDiametreEntree,
                       TexteValeurCase(Instrument.DiametreEntree), "10000.0", " mm");
    const std::string rayon = "Rayon de courbure du miroir primaire = ";
    if (Instrument.TypeInstrument == TForme::KlevtsovCassegrain)
    {
        PeintElementDroit(c, y, rayon, CaseRayonCourburePrimaire, TexteValeurCase(Instrument.RayonCourburePrimaire),
                          "10000.0", " mm");
        // The Klevtsov focal length is shown only for a valid instrument with diameter and radius
        // above 1, and with any device either valid or absent. It is centred in the gap that
        // PeintElementDroit left.
        if (Validite.InstrumentValide && Instrument.DiametreEntree > 1 && Instrument.RayonCourburePrimaire > 1 &&
            (Validite.DispositifValide || !Validite.DispositifPresent))
        {
            const std::string texte = TexteFocaleResultante();
            c.TextOut(EtatFiche.MiseEnPage.AbscisseFinElement +
                          (EtatFiche.MiseEnPage.LargeurDisponible - c.TextWidth(texte)) / 2,
                      y, texte);
        }
        return;
    }
    // When the box is ticked, the focal length is computed rather than edited. The gap is measured
    // up to where that text would start even when it is not shown, so the middle element keeps its
    // place.
    if (MaksutovCassegrainCoche())
    {
        const std::string texte = TexteFocaleResultante();
        const int x = EtatFiche.Controles.LargeurFenetre - 20 - c.TextWidth(texte);
        if (CinqValeursDonnees())
            c.TextOut(x, y, texte);
        EtatFiche.MiseEnPage.LargeurDisponible = x - EtatFiche.MiseEnPage.AbscisseFinElement;
    }
    else
    {
        PeintElementDroit(c, y, "Distance focale résultante = ", CaseFocaleResultante,
                          TexteValeurCase(Instrument.FocaleResultante), "10000.0", " mm");
    }
    // The middle box holds the primary's radius of curvature for Schmidt-, Maksutov- and
    // Houghton-Cassegrain, and the primary's focal length for every other type.
    if (EstForme({TForme::SchmidtCassegrain, TForme::MaksutovCassegrain, TForme::HoughtonCassegrain}))
        PeintElementMilieu(c, y, "Rayon de courbure du miroir primaire = mm", rayon, CaseRayonCourburePrimaire,
                           TexteValeurCase(Instrument.RayonCourburePrimaire), "10000.0", " mm");
    else
        PeintElementMilieu(c, y, "Distance Focale du miroir primaire = mm",
                           "Distance Focale du miroir primaire = ", CaseFocalePrimaire,
                           TexteValeurCase(Instrument.FocalePrimaire), "10000.0", " mm");
}

namespace {

// A length of the refractor's line: rounded to 0.1 mm, in the shortest form.
std::string DixiemeCourt(double valeur)
{
    // nearbyint follows the current rounding mode; in the default mode 101.25 becomes 1012.5 ×
    // 10⁻¹ → 1012 → 101.2, since ties go to even.
    return FormateGeneral(std::nearbyint(valeur * 10) / 10);
}

} // namespace

// Paints the collapsed one-line header. It hides the eight listed controls first; none of them is
// shown again in this routine.
void DessineEnteteInstrument(ICanevas& c)
{
    for (TControle* controle :
         {&EtatFiche.Controles.TableauSchmidt, &EtatFiche.Controles.BoutonLame, &EtatFiche.Controles.BoutonChampCourbe,
          &EtatFiche.Controles.CheckBox1, &EtatFiche.Controles.LigneMiroir, &EtatFiche.Controles.LigneMiroirActive,
          &EtatFiche.Controles.CaseZf, &EtatFiche.Controles.CaseArl})
        controle->Visible = false;
    PeintBasculeInstrument(c, false, 0);
    const int y = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    PoliceLigne(c, true);

    // For a refractor the whole header is a single bold text. It returns before OrdonneeDispositif
    // is set at the end of this routine.
    if (Instrument.TypeInstrument == TForme::Lunette)
    {
        // The ratio divides by the objective's own diameter, so that diameter is the one that must be known.
        if (Instrument.DiametreObjectif > 1)
        {
            std::string texte =
                Instrument.NomInstrument + " : D = " + DixiemeCourt(Instrument.DiametreObjectif) + " mm";
            if (Instrument.FocalePrimaire > 1)
                texte += " : F = " + DixiemeCourt(Instrument.FocalePrimaire) + " mm : F/D = " +
                         FormateNombre(Instrument.FocalePrimaire / Instrument.DiametreObjectif, "#0.00");
            c.TextOut(20, y, texte);
        }
        PoliceLigne(c);
        return;
    }

    // The diameter element starts after the name plus a gap as wide as the bold word "vide".
    const int x = PeintNomReplie(c, y);
    const std::string libelle = EstForme({TForme::MaksutovCassegrain})   ? "Diamètre de l'ouverture = "
                                : EstForme({TForme::HoughtonCassegrain}) ? "Diamètre d'entrée = "
                                                                         : "Diamètre du miroir primaire = ";
    PeintElementGauche(c, x, y, libelle, CaseDiametreEntree, TexteValeurCase(Instrument.DiametreEntree), "10000.0",
                       " mm");

    if (MaksutovCassegrainCoche())
    {
        if (CinqValeursDonnees())
            PeintTexteDroit(c, y, TexteFocaleResultante());
    }
    else if (Instrument.TypeInstrument == TForme::MaksutovCassegrain)
    {
        PeintElementDroit(c, y, "Distance focale résultante = ", CaseFocaleResultante,
                          TexteValeurCase(Instrument.FocaleResultante), "10000.0", " mm");
    }
    else if (Instrument.TypeInstrument == TForme::KlevtsovCassegrain)
    {
        // The Klevtsov-Cassegrain header shows its focal length as plain text only, and only when
        // the instrument is valid.
        EtatFiche.Controles.EpaisseurOff.Visible = false;
        if (Validite.InstrumentValide)
            PeintTexteDroit(c, y, TexteFocaleResultante());
    }
    else
    {
        // F/D is shown only when both values it divides are above 1. Its left edge, or the window
        // edge when it is absent, bounds the gap in which the focal-length box is centred.
        if (Instrument.DiametreEntree > 1 && Instrument.FocaleResultante > 1)
            EtatFiche.MiseEnPage.LargeurDisponible =
                PeintTexteDroit(
                    c, y, "F/D = " + FormateNombre(Instrument.FocaleResultante / Instrument.DiametreEntree, "#0.00")) -
                EtatFiche.MiseEnPage.AbscisseFinElement;
        else
            EtatFiche.MiseEnPage.LargeurDisponible =
                EtatFiche.Controles.LargeurFenetre - EtatFiche.MiseEnPage.AbscisseFinElement;
        PeintElementMilieu(c, y, "Distance Focale =  mm", "Distance focale résultante = ", CaseFocaleResultante,
                           TexteValeurCase(Instrument.FocaleResultante), "10000.0", " mm");
    }
    // The device block starts two 16 px lines below the header.
    EtatFiche.MiseEnPage.OrdonneeDispositif = y + 32;
}

namespace {

int MargeImprimee()
{
    return EtatFiche.ImpressionEtat.MargeImpression;
}

// The print font is set by point size 9 instead of a pixel height, so it scales with the printer.
void PoliceImprimee(ICanevas& c, bool gras)
{
    TPolice& police = c.Police();
    police.Nom = "Arial";
    police.FixeTaille(9);
    police.Gras = gras;
    police.Couleur = clBlack;
}

} // namespace

// Prints the expanded block from OrdonneeCourante. The name is on the first line, with the
// instrument length at the right when both length and primary thickness are known. The diameter
// goes on the next line, with the focal length or radius at the right and the middle value centred
// between.
void ImprimeParametresPrimaire(ICanevas& c)
{
    const int marge = MargeImprimee();
    const int largeur = c.Largeur();
    int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    PoliceImprimee(c, true);
    c.TextOut(marge, y, Instrument.NomInstrument);
    EtatFiche.MiseEnPage.AbscisseCourante = marge + c.TextWidth(Instrument.NomInstrument);
    PoliceImprimee(c, false);
    // AbscisseFinElement keeps the left edge of the length text, or the right margin when there is
    // no length.
    if (Instrument.LongueurInstrument > 1 && Instrument.EpaisseurPrimaire > 1e-6)
        EtatFiche.MiseEnPage.AbscisseFinElement =
            ImprimeTexteADroite(c, y, TexteLongueurInstrument(Instrument.LongueurInstrument));
    else
        EtatFiche.MiseEnPage.AbscisseFinElement = largeur - marge;
    if (MaksutovCassegrainCoche())
        c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante, y, " avec Secondaire métallisé sur la lame");

    // The printed line step comes from the print state, not the 16 px used on screen.
    y += EtatFiche.ImpressionEtat.PasLigneImpression;
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    const std::string libelle = EstForme({TForme::SchmidtCassegrain})    ? "Diamètre de la lame = "
                                : EstForme({TForme::MaksutovCassegrain}) ? "Diamètre d'entrée = "
                                : EstForme({TForme::KlevtsovCassegrain}) ? "Diamètre du primaire sphérique = "
                                                                         : "Diamètre du miroir primaire = ";
    const std::string diametre = libelle + TexteValeurImprimee(Instrument.DiametreEntree) + " mm";
    c.TextOut(marge, y, diametre);
    EtatFiche.MiseEnPage.AbscisseCourante = marge + c.TextWidth(diametre);

    // The radius is formatted directly, so a zero radius prints as a number rather than as blanks.
    const std::string rayon = FormateNombre(Instrument.RayonCourburePrimaire, "#0.#");
    int xDroite = largeur - marge;
    // Klevtsov-Cassegrain prints its radius at the right and, under the same conditions as on
    // screen, its focal length centred between the diameter and the radius.
    if (Instrument.TypeInstrument == TForme::KlevtsovCassegrain)
    {
        xDroite = ImprimeTexteADroite(c, y, "Rayon de courbure du primaire = " + rayon + " mm");
        if (Validite.InstrumentValide && Instrument.DiametreEntree > 1 && Instrument.RayonCourburePrimaire > 1 &&
            (Validite.DispositifValide || !Validite.DispositifPresent))
        {
            const std::string texte = TexteFocaleResultante();
            c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante +
                          (xDroite - EtatFiche.MiseEnPage.AbscisseCourante - c.TextWidth(texte)) / 2,
                      y, texte);
        }
        EtatFiche.MiseEnPage.LargeurDisponible = xDroite - EtatFiche.MiseEnPage.AbscisseCourante;
        return;
    }
    // The focal length is printed unless the box is ticked without all five values. Without it,
    // the gap runs to the right margin.
    if (!MaksutovCassegrainCoche() || CinqValeursDonnees())
        xDroite = ImprimeTexteADroite(c, y, TexteFocaleResultante());
    EtatFiche.MiseEnPage.LargeurDisponible = xDroite - EtatFiche.MiseEnPage.AbscisseCourante;
    // Schmidt- and Maksutov-Cassegrain print the radius; every other type prints the primary's
    // focal length.
    const std::string milieu =
        EstForme({TForme::SchmidtCassegrain, TForme::MaksutovCassegrain})
            ? "Rayon de courbure du miroir primaire = " + rayon + " mm"
            : "Distance Focale du miroir primaire = " + FormateNombre(Instrument.FocalePrimaire, "#0.#") + " mm";
    c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante +
                  (EtatFiche.MiseEnPage.LargeurDisponible - c.TextWidth(milieu)) / 2,
              y, milieu);
}

// Prints the collapsed header. The name starts at the caller's AbscisseCourante, but the diameter
// is then placed from the margin: name width plus the bold width of "vide". Klevtsov-Cassegrain
// adds a second such gap.
void ImprimeEnteteInstrument(ICanevas& c)
{
    const int marge = MargeImprimee();
    const int largeur = c.Largeur();
    const int y = EtatFiche.MiseEnPage.OrdonneeCourante;
    PoliceImprimee(c, true);
    c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante, y, Instrument.NomInstrument);
    EtatFiche.MiseEnPage.AbscisseCourante = c.TextWidth(Instrument.NomInstrument) + marge + c.TextWidth("vide");
    if (Instrument.TypeInstrument == TForme::KlevtsovCassegrain)
        EtatFiche.MiseEnPage.AbscisseCourante += c.TextWidth("vide");
    PoliceImprimee(c, false);
    const std::string libelle = Instrument.TypeInstrument == TForme::MaksutovCassegrain
                                    ? "Diamètre de l'ouverture = "
                                    : "Diamètre du miroir primaire = ";
    const std::string diametre = libelle + FormateNombre(Instrument.DiametreEntree, "#0.#") + " mm";
    c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante, y, diametre);
    EtatFiche.MiseEnPage.AbscisseCourante += c.TextWidth(diametre);

    // A ticked Maksutov-Cassegrain prints its focal length only when all five values are given,
    // and nothing follows it.
    if (MaksutovCassegrainCoche())
    {
        if (CinqValeursDonnees())
            ImprimeTexteADroite(c, y, TexteFocaleResultante());
        return;
    }
    if (Instrument.TypeInstrument == TForme::MaksutovCassegrain)
    {
        if (Instrument.FocaleResultante > 1)
            ImprimeTexteADroite(c, y, TexteFocaleResultante());
        return;
    }
    if (Instrument.TypeInstrument == TForme::KlevtsovCassegrain)
    {
        if (Validite.InstrumentValide)
            ImprimeTexteADroite(c, y, TexteFocaleResultante());
        return;
    }
    // The ratio divides the resulting focal length by the diameter: both must be known.
    if (Instrument.DiametreEntree > 1 && Instrument.FocaleResultante > 1)
        EtatFiche.MiseEnPage.LargeurDisponible =
            ImprimeTexteADroite(
                c, y, "F/D = " + FormateNombre(Instrument.FocaleResultante / Instrument.DiametreEntree, "#0.00")) -
            EtatFiche.MiseEnPage.AbscisseCourante;
    else
        EtatFiche.MiseEnPage.LargeurDisponible = largeur - EtatFiche.MiseEnPage.AbscisseCourante;
    const std::string focale = TexteFocaleResultante();
    // The focal length is centred in the gap: a 300-unit gap and a 200-unit text start it 50 units
    // after the diameter.
    EtatFiche.MiseEnPage.AbscisseCourante += (EtatFiche.MiseEnPage.LargeurDisponible - c.TextWidth(focale)) / 2;
    c.TextOut(EtatFiche.MiseEnPage.AbscisseCourante, y, focale);
}
